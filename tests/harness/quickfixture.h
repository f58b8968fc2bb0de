// QuickFixture: a QML scene in a window of its own, for the C++ suites.
#pragma once

#include <QColor>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSize>
#include <QUrl>
#include <QtTest/QTest>

#include <memory>

class QuickFixture
{
public:
    // The engine finds the build's modules; it lives as long as the fixture.
    QuickFixture() { m_engine.addImportPath(QStringLiteral(CORAVEL_QML_DIR)); }

    QQmlEngine *engine() { return &m_engine; }
    QQuickWindow *window() const { return m_window.get(); }

    // Builds the QML as the root item of a fresh window of the given size and colour, shows it
    // and waits until it is exposed. On a QML error it says why and returns nullptr. base is the
    // document's URL, against which relative sources resolve.
    QQuickItem *show(const QByteArray &qml, QSize size, const QColor &color = Qt::white, const QUrl &base = QUrl())
    {
        QQmlComponent component(&m_engine);
        component.setData(qml, base.isEmpty() ? QUrl(QStringLiteral("file:///fixture.qml")) : base);
        auto *root = qobject_cast<QQuickItem *>(component.create());
        if (!root) {
            qCritical().noquote() << component.errorString();
            return nullptr;
        }
        m_window = std::make_unique<QQuickWindow>();
        m_window->setColor(color);
        m_window->resize(size);
        root->setParentItem(m_window->contentItem());
        root->setParent(m_window.get());
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            return nullptr;
        return root;
    }

    // Drops the window and everything in it.
    void reset() { m_window.reset(); }

    // Any warning fails the running test function; call it from init().
    static void failOnAnyWarning() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

private:
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

// Headless machines often lack a runtime directory, and Qt warns about that at start; a suite's
// main() calls this before it makes its application.
inline void useScratchRuntimeDir()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QString runtimeDir = QDir::tempPath() + QStringLiteral("/coravel-runtime-tests");
    QDir().mkpath(runtimeDir);
    QFile::setPermissions(runtimeDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtimeDir.toUtf8());
}
