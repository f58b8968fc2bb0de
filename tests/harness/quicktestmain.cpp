// QML test runner: puts build/qml on the import path and selects the style.
//
// Any warning fails the test function during which it is printed: the runner makes warnings
// fatal, Qt Test then records the failure against the running function (after logging the
// warning itself) and the run ends there. Qt Test's own message handler replaces any handler
// installed before it and does not chain, so a fatal warning is the one hook it honours for
// every message, from QML and C++ alike.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQuickTest/quicktest.h>

#include <csignal>
#include <unistd.h>

namespace {

// Warnings abort the process; say why instead of leaving a bare core dump.
extern "C" void reportAbort(int)
{
    static const char text[] = "FAIL!  : the warning logged above fails this test (warnings are fatal here)\n";
    (void)!write(STDERR_FILENO, text, sizeof(text) - 1);
    _exit(1);
}

class Setup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable() { QQuickStyle::setStyle(QStringLiteral("org.orvik.coravel")); }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        // CORAVEL_TEST_QML_DIR points the tests at another tree of modules, an installed one.
        const QString modules = qEnvironmentVariable("CORAVEL_TEST_QML_DIR", QStringLiteral(CORAVEL_QML_DIR));
        engine->addImportPath(modules);
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FATAL_WARNINGS", "1");
    // Headless machines often have no runtime directory; Qt warns about that at start.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtimeDir = QDir::tempPath() + QStringLiteral("/coravel-runtime-%1").arg(getuid());
        QDir().mkpath(runtimeDir);
        QFile::setPermissions(runtimeDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtimeDir.toUtf8());
    }
    std::signal(SIGABRT, reportAbort);
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "coravel", nullptr, &setup);
}

#include "quicktestmain.moc"
