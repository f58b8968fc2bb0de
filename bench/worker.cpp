#include "worker.h"

#include "cases.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSet>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <malloc.h>
#include <memory>
#include <unistd.h>

namespace {

QString componentSource(const ControlCase &c, int count)
{
    QStringList bindings = { c.properties, c.toggle };
    bindings.removeAll(QString());
    QString instance = QStringLiteral("%1 { %2 }").arg(c.type, bindings.join(QLatin1String("; ")));
    if (c.wrapped)
        instance = QStringLiteral("Item { %1 }").arg(instance);
    return QStringLiteral("import QtQuick\n"
                          "import QtQuick.Controls\n"
                          "Item {\n"
                          "    id: root\n"
                          "    property bool flip: false\n"
                          "    width: 1200\n"
                          "    height: 900\n"
                          "    Flow {\n"
                          "        anchors.fill: parent\n"
                          "        Repeater {\n"
                          "            model: %1\n"
                          "            delegate: %2\n"
                          "        }\n"
                          "    }\n"
                          "}\n")
        .arg(count)
        .arg(instance);
}

qint64 heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks) + qint64(info.hblkhd);
}

qint64 residentBytes()
{
    FILE *statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return 0;
    long size = 0;
    long resident = 0;
    const int read = std::fscanf(statm, "%ld %ld", &size, &resident);
    std::fclose(statm);
    return read == 2 ? qint64(resident) * sysconf(_SC_PAGESIZE) : 0;
}

void collect(QQuickItem *item, QSet<QObject *> &objects, int &items)
{
    ++items;
    objects.insert(item);
    const auto children = item->findChildren<QObject *>();
    for (QObject *child : children)
        objects.insert(child);
    const auto childItems = item->childItems();
    for (QQuickItem *child : childItems)
        collect(child, objects, items);
}

// Milliseconds from the change until the window has shown a frame with it; NaN when no frame
// comes within ten seconds.
template<typename Change> double timeToFrame(QQuickWindow &window, Change change)
{
    QEventLoop loop;
    bool swapped = false;
    const auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        swapped = true;
        loop.quit();
    });
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    change();
    window.update();
    timeout.start(10000);
    if (!swapped)
        loop.exec();
    const double elapsed = double(timer.nsecsElapsed()) / 1e6;
    QObject::disconnect(connection);
    return swapped ? elapsed : std::nan("");
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

QJsonObject measure(QQmlEngine &engine, QQuickWindow &window, const ControlCase &c, int count)
{
    QJsonObject result { { QStringLiteral("control"), c.type } };
    QQmlComponent component(&engine);
    component.setData(componentSource(c, count).toUtf8(), QUrl());
    QQmlComponent baselineComponent(&engine);
    baselineComponent.setData(componentSource(c, 0).toUtf8(), QUrl());
    if (component.isError()) {
        result.insert(QStringLiteral("error"), component.errorString().trimmed());
        return result;
    }

    // Warm up: the first instance loads the style's documents and types.
    {
        QQmlComponent warmup(&engine);
        warmup.setData(componentSource(c, 1).toUtf8(), QUrl());
        std::unique_ptr<QObject> object(warmup.create());
        if (!object) {
            result.insert(QStringLiteral("error"), warmup.errorString().trimmed());
            return result;
        }
    }
    settle();

    QSet<QObject *> baselineObjects;
    int baselineItems = 0;
    {
        std::unique_ptr<QObject> baseline(baselineComponent.create());
        collect(qobject_cast<QQuickItem *>(baseline.get()), baselineObjects, baselineItems);
    }
    settle();

    const qint64 heapBefore = heapInUse();
    const qint64 residentBefore = residentBytes();
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<QObject> object(component.create());
    const double createMs = double(timer.nsecsElapsed()) / 1e6;
    auto *root = qobject_cast<QQuickItem *>(object.get());
    if (!root) {
        result.insert(QStringLiteral("error"), component.errorString().trimmed());
        return result;
    }
    const double firstFrameMs = timeToFrame(window, [&] { root->setParentItem(window.contentItem()); });
    const qint64 heapAfter = heapInUse();
    const qint64 residentAfter = residentBytes();
    const double toggleFrameMs = timeToFrame(window, [&] { root->setProperty("flip", true); });

    QSet<QObject *> objects;
    int items = 0;
    collect(root, objects, items);

    result.insert(QStringLiteral("createMs"), createMs);
    result.insert(QStringLiteral("firstFrameMs"), firstFrameMs);
    result.insert(QStringLiteral("toggleFrameMs"), toggleFrameMs);
    result.insert(QStringLiteral("heapBytesPerInstance"), double(heapAfter - heapBefore) / count);
    result.insert(QStringLiteral("residentBytesPerInstance"), double(residentAfter - residentBefore) / count);
    result.insert(QStringLiteral("objectsPerInstance"), double(objects.size() - baselineObjects.size()) / count);
    result.insert(QStringLiteral("itemsPerInstance"), double(items - baselineItems) / count);

    root->setParentItem(nullptr);
    object.reset();
    settle();
    return result;
}

} // namespace

QString qtStyleName(const QString &style)
{
    return style == QLatin1String("coravel") ? QStringLiteral("org.orvik.coravel") : style;
}

int runWorker(const QString &style, const QStringList &controls, int count)
{
    QQuickStyle::setStyle(qtStyleName(style));
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(CORAVEL_QML_DIR));
    QQuickWindow window;
    window.resize(1200, 900);
    window.show();
    settle();

    for (const QString &control : controls) {
        const ControlCase *c = findCase(control);
        QJsonObject result = c ? measure(engine, window, *c, count)
                               : QJsonObject { { QStringLiteral("control"), control },
                                     { QStringLiteral("error"), QStringLiteral("no such control") } };
        result.insert(QStringLiteral("style"), style);
        std::printf("%s\n", QJsonDocument(result).toJson(QJsonDocument::Compact).constData());
        std::fflush(stdout);
    }
    return 0;
}
