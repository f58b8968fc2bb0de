// QML test runner: puts build/qml on the import path and selects the style.
//
// Any warning fails the test function during which it is printed, and the run goes on with the
// next function, so that one failure never hides the rest. Qt Test clears its fail-on-warning
// patterns after every function and installs its message handler only once logging starts, so
// the runner starts logging itself, puts its own handler in front of Qt Test's, and arms the
// pattern again for each message before handing it on. Messages a test expects with
// ignoreWarning() are swallowed by Qt Test first, as usual.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQuickTest/quicktest.h>

#include <QQmlComponent>
#include <QRegularExpression>
#include <QtTest/QTest>

#include <memory>
#include <unistd.h>

namespace {

QtMessageHandler qtTestHandler = nullptr;

void failOnAnyWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg)
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    qtTestHandler(type, context, message);
}

// Qt Quick Test starts logging, and with it Qt Test's message handler, when the first test
// case runs; its TestResult type does the same on request, once per process.
void startLoggingNow(QQmlEngine *engine)
{
    QQmlComponent component(engine);
    component.setData("import QtTest\nTestResult {}\n", QUrl());
    std::unique_ptr<QObject> result(component.create());
    if (!result)
        qFatal("cannot start Qt Test's logging: %s", qPrintable(component.errorString()));
    QMetaObject::invokeMethod(result.get(), "startLogging");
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
        if (!qtTestHandler) {
            startLoggingNow(engine);
            qtTestHandler = qInstallMessageHandler(failOnAnyWarning);
        }
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Headless machines often have no runtime directory; Qt warns about that at start.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtimeDir = QDir::tempPath() + QStringLiteral("/coravel-runtime-%1").arg(getuid());
        QDir().mkpath(runtimeDir);
        QFile::setPermissions(runtimeDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtimeDir.toUtf8());
    }
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "coravel", nullptr, &setup);
}

#include "quicktestmain.moc"
