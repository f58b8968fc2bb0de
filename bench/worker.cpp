#include "worker.h"

#include "cases.h"

#include <QAtomicInteger>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSet>
#include <QStyleHints>
#include <QTest>
#include <QTimer>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
// Without valgrind's headers the instruction mode has nothing to switch on (and says so).
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(label)
#define RUNNING_ON_VALGRIND 0
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <malloc.h>
#include <memory>
#include <unistd.h>

// Qt's hooks for tools that follow QObjects (qhooks_p.h): the live QObject count below comes
// from them.
extern Q_DECL_IMPORT quintptr qtHookData[];

namespace {

// Indices into qtHookData, as in qhooks_p.h.
enum HookIndex { AddQObjectHook = 3, RemoveQObjectHook = 4 };

QAtomicInteger<qint64> liveObjects;

void objectAdded(QObject *)
{
    liveObjects.fetchAndAddRelaxed(1);
}

void objectRemoved(QObject *)
{
    liveObjects.fetchAndAddRelaxed(-1);
}

void followObjects()
{
    qtHookData[AddQObjectHook] = reinterpret_cast<quintptr>(&objectAdded);
    qtHookData[RemoveQObjectHook] = reinterpret_cast<quintptr>(&objectRemoved);
}

// Warnings printed while a soak or stress run goes on: any of them fails the run. They are
// reported once each, with a count, instead of once a round (and a repeated warning takes no
// more memory, which the soak would count as growth).
QMap<QString, int> warnings;
QStringList warningOrder;
QtMessageHandler previousHandler = nullptr;

void collectWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg) {
        previousHandler(type, context, message);
        return;
    }
    auto it = warnings.find(message);
    if (it == warnings.end()) {
        warnings.insert(message, 1);
        warningOrder.append(message);
    } else {
        ++it.value();
    }
}

void clearWarnings()
{
    warnings.clear();
    warningOrder.clear();
}

QJsonArray countedWarnings()
{
    QJsonArray list;
    for (const QString &warning : std::as_const(warningOrder)) {
        const int count = warnings.value(warning);
        list.append(count > 1 ? QStringLiteral("%1 (%2 times)").arg(warning).arg(count) : warning);
    }
    return list;
}

QString instanceSource(const ControlCase &c)
{
    QStringList bindings = { c.properties, c.toggle };
    bindings.removeAll(QString());
    QString instance = QStringLiteral("%1 { %2 }").arg(c.type, bindings.join(QLatin1String("; ")));
    if (c.wrapped)
        instance = QStringLiteral("Item { %1 }").arg(instance);
    return instance;
}

// The item the instances stand in: what the controls' scenes declare (`scene`), then a Flow of
// the instances (`flowContents`), in a window-sized root with the flag their state reads.
QString instancesSource(const QString &scene, const QString &flowContents)
{
    return QStringLiteral("import QtQuick\n"
                          "import QtQuick.Controls\n"
                          "Item {\n"
                          "    id: root\n"
                          "    property bool flip: false\n"
                          "    width: 1200\n"
                          "    height: 900\n"
                          "%1"
                          "    Flow {\n"
                          "        anchors.fill: parent\n"
                          "%2"
                          "    }\n"
                          "}\n")
        .arg(scene, flowContents);
}

QString componentSource(const ControlCase &c, int count)
{
    return instancesSource(c.scene + QLatin1Char('\n'),
        QStringLiteral("        Repeater {\n"
                       "            model: %1\n"
                       "            delegate: %2\n"
                       "        }\n")
            .arg(count)
            .arg(instanceSource(c)));
}

QString sceneSource(const QString &contents)
{
    return QStringLiteral("import QtQuick\n"
                          "import QtQuick.Controls\n"
                          "Item {\n"
                          "    id: root\n"
                          "    width: 1200\n"
                          "    height: 900\n"
                          "%1\n"
                          "}\n")
        .arg(contents);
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

// CPU time of the whole process (every thread, the render thread included), in milliseconds.
double cpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double median(QList<double> values)
{
    values.removeIf([](double v) { return std::isnan(v); });
    if (values.isEmpty())
        return std::nan("");
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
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

// Runs the event loop until `done` holds or the time is up; false on time-out.
// Waits for done() with the process asleep between events: a timer wakes it every 5 ms to look
// again. (processEvents with a time limit spins for all of it, so CPU time taken across such a
// wait, as a popup's open is, would count the wait.)
template<typename Done> bool waitUntil(Done done, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    QTimer wake;
    wake.start(5);
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// A display shows a frame every 16 ms or so; the offscreen platform has no such pace, and a
// window that asks for its next frame from within each frame, as running animators do, would
// render thousands of frames a second, each costing CPU time that no screen would spend. While
// a pacer lives, the window renders at most one frame every 16 ms: a request for a frame that
// comes sooner is held and delivered at the 16 ms mark.
class FramePacer : public QObject
{
public:
    explicit FramePacer(QQuickWindow &window)
        : m_window(window)
    {
        m_held.setSingleShot(true);
        QObject::connect(&m_held, &QTimer::timeout, this, [this] { deliver(); });
        QObject::connect(&window, &QQuickWindow::frameSwapped, this, [this] { m_sinceFrame.start(); });
        m_sinceFrame.start();
        window.installEventFilter(this);
    }

    ~FramePacer() override
    {
        m_window.removeEventFilter(this);
        // A frame asked for is never lost: the window gets it now.
        if (m_held.isActive()) {
            m_held.stop();
            deliver();
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != &m_window || event->type() != QEvent::UpdateRequest || m_delivering)
            return false;
        const qint64 left = frameIntervalMs - m_sinceFrame.elapsed();
        if (left <= 0)
            return false;
        if (!m_held.isActive())
            m_held.start(int(left));
        return true;
    }

private:
    static constexpr qint64 frameIntervalMs = 16;

    void deliver()
    {
        m_delivering = true;
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&m_window, &request);
        m_delivering = false;
    }

    QQuickWindow &m_window;
    QTimer m_held;
    QElapsedTimer m_sinceFrame;
    bool m_delivering = false;
};

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Deletes what was scheduled for deletion and lets the JavaScript heap let go of what it held.
void reclaim(QQmlEngine &engine)
{
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        engine.collectGarbage();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Rounds of creation, first frame and toggle frame that a worker times for each control.
constexpr int timedRounds = 3;

// The fastest time so far; a time that never came (NaN) stays NaN.
void keepFastest(double &fastest, double time)
{
    if (std::isnan(time) || std::isnan(fastest))
        fastest = std::nan("");
    else
        fastest = std::min(fastest, time);
}

// The first instance loads the style's documents and types: created once before measuring.
// Given a window, the warm-up makes as many instances as the measurement and shows them for a
// frame: what a process sets up once and keeps (glyphs, shared textures, the tables of the
// engine and renderer grown to that many items) is then not counted as the instances' heap.
bool warmUp(
    QQmlEngine &engine, const ControlCase &c, QJsonObject &result, QQuickWindow *window = nullptr, int count = 1)
{
    QQmlComponent warmup(&engine);
    warmup.setData(componentSource(c, count).toUtf8(), QUrl());
    std::unique_ptr<QObject> object(warmup.create());
    if (!object) {
        result.insert(QStringLiteral("error"), warmup.errorString().trimmed());
        return false;
    }
    if (auto *root = qobject_cast<QQuickItem *>(object.get()); root && window) {
        timeToFrame(*window, [&] { root->setParentItem(window->contentItem()); });
        root->setParentItem(nullptr);
    }
    object.reset();
    reclaim(engine);
    return true;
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
    if (!warmUp(engine, c, result, &window, count))
        return result;
    settle();

    QSet<QObject *> baselineObjects;
    int baselineItems = 0;
    {
        std::unique_ptr<QObject> baseline(baselineComponent.create());
        collect(qobject_cast<QQuickItem *>(baseline.get()), baselineObjects, baselineItems);
    }
    settle();

    // Times on a shared machine only ever come out slower than the work: each process
    // measures a few rounds and keeps the fastest of each time. Memory and counts are the
    // first round's, made from the same state as any other.
    double createMs = std::numeric_limits<double>::infinity();
    double firstFrameMs = createMs;
    double toggleFrameMs = createMs;
    for (int round = 0; round < timedRounds; ++round) {
        const qint64 heapBefore = heapInUse();
        const qint64 residentBefore = residentBytes();
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<QObject> object(component.create());
        keepFastest(createMs, double(timer.nsecsElapsed()) / 1e6);
        auto *root = qobject_cast<QQuickItem *>(object.get());
        if (!root) {
            result.insert(QStringLiteral("error"), component.errorString().trimmed());
            return result;
        }
        keepFastest(firstFrameMs, timeToFrame(window, [&] { root->setParentItem(window.contentItem()); }));
        const qint64 heapAfter = heapInUse();
        const qint64 residentAfter = residentBytes();
        keepFastest(toggleFrameMs, timeToFrame(window, [&] { root->setProperty("flip", true); }));

        if (round == 0) {
            QSet<QObject *> objects;
            int items = 0;
            collect(root, objects, items);
            result.insert(QStringLiteral("heapBytesPerInstance"), double(heapAfter - heapBefore) / count);
            result.insert(QStringLiteral("residentBytesPerInstance"), double(residentAfter - residentBefore) / count);
            result.insert(
                QStringLiteral("objectsPerInstance"), double(objects.size() - baselineObjects.size()) / count);
            result.insert(QStringLiteral("itemsPerInstance"), double(items - baselineItems) / count);
        }

        root->setParentItem(nullptr);
        object.reset();
        reclaim(engine);
        settle();
    }
    result.insert(QStringLiteral("createMs"), createMs);
    result.insert(QStringLiteral("firstFrameMs"), firstFrameMs);
    result.insert(QStringLiteral("toggleFrameMs"), toggleFrameMs);
    return result;
}

// Under callgrind with --instr-atstart=no, four dumps: "baseline" (creating the scene without
// instances) and "instances" (with `count` of them), then "baseline frame" and "frame", the
// first frame that shows each. Nothing else of the process is counted.
QJsonObject measureInstructions(QQmlEngine &engine, QQuickWindow &window, const ControlCase &c, int count)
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
    if (!warmUp(engine, c, result, &window, count))
        return result;
    settle();

    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
    std::unique_ptr<QObject> baseline(baselineComponent.create());
    CALLGRIND_DUMP_STATS_AT("baseline");
    std::unique_ptr<QObject> object(component.create());
    CALLGRIND_DUMP_STATS_AT("instances");
    CALLGRIND_STOP_INSTRUMENTATION;
    auto *baselineRoot = qobject_cast<QQuickItem *>(baseline.get());
    auto *root = qobject_cast<QQuickItem *>(object.get());
    if (!root || !baselineRoot) {
        result.insert(QStringLiteral("error"), component.errorString().trimmed());
        return result;
    }
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
    const double baselineFrame = timeToFrame(window, [&] { baselineRoot->setParentItem(window.contentItem()); });
    CALLGRIND_DUMP_STATS_AT("baseline frame");
    CALLGRIND_STOP_INSTRUMENTATION;
    baselineRoot->setParentItem(nullptr);
    settle();
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
    const double frame = timeToFrame(window, [&] { root->setParentItem(window.contentItem()); });
    CALLGRIND_DUMP_STATS_AT("frame");
    CALLGRIND_STOP_INSTRUMENTATION;
    if (std::isnan(frame) || std::isnan(baselineFrame)) {
        result.insert(QStringLiteral("error"), QStringLiteral("no frame came within ten seconds"));
        root->setParentItem(nullptr);
        return result;
    }
    result.insert(QStringLiteral("underCallgrind"), RUNNING_ON_VALGRIND != 0);
    root->setParentItem(nullptr);
    object.reset();
    baseline.reset();
    settle();
    return result;
}

QObject *findSubject(QObject *root)
{
    return root->findChild<QObject *>(QStringLiteral("subject"));
}

QObject *popupOf(QObject *subject)
{
    if (subject->inherits("QQuickPopup"))
        return subject;
    return subject->property("popup").value<QObject *>();
}

// Waits, asleep, until the popup is fully open or fully closed: each change of its opened and
// visible properties wakes the wait, nothing else does. False after a time-out.
bool waitForPopup(QObject *popup, bool open, int timeoutMs = 5000)
{
    auto done
        = [&] { return popup->property("opened").toBool() == open && popup->property("visible").toBool() == open; };
    if (done())
        return true;
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(popup, SIGNAL(openedChanged()), &loop, SLOT(quit()));
    QObject::connect(popup, SIGNAL(visibleChanged()), &loop, SLOT(quit()));
    timeout.start(timeoutMs);
    while (!done() && timeout.isActive())
        loop.exec();
    return done();
}

struct PopupMove
{
    // Milliseconds from the call to the first frame after it.
    double frameMs = 0;
    // The process's CPU time from the call until the popup is fully open or closed and a frame
    // has shown it so.
    double cpuMs = 0;
    // Frames rendered in that time.
    int frames = 0;
};

// Opens or closes a popup: from the call to open() or close() until the popup says it is fully
// open (opened) or closed (not visible), its transition and a tool tip's delay included, and
// the frame after that, which shows it so. Frames after the first come at a display's pace.
bool cyclePopup(QQuickWindow &window, QObject *popup, bool open, PopupMove &move)
{
    int frames = 0;
    const auto counter = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { ++frames; });
    const double cpuStart = cpuMs();
    move.frameMs = timeToFrame(window, [&] { QMetaObject::invokeMethod(popup, open ? "open" : "close"); });
    bool done = false;
    {
        FramePacer pacer(window);
        done = waitForPopup(popup, open);
    }
    timeToFrame(window, [] {});
    move.cpuMs = cpuMs() - cpuStart;
    QObject::disconnect(counter);
    move.frames = frames;
    return done && !std::isnan(move.frameMs);
}

// Turns the framework's reduced motion on or off: no transitions in our style, none in Qt's.
bool reduceMotion(QQmlEngine &engine, bool reduced)
{
    QQmlComponent setter(&engine);
    setter.setData(QStringLiteral("import QtQml\n"
                                  "import org.orvik.tesra as Tesra\n"
                                  "QtObject { Component.onCompleted: Tesra.Settings.reducedMotion = %1 }\n")
                       .arg(reduced ? QLatin1String("true") : QLatin1String("false"))
                       .toUtf8(),
        QUrl());
    std::unique_ptr<QObject> object(setter.create());
    return object != nullptr;
}

// The start-up window: one of each control that stands in a window (not the popups, the
// button group or the mobile text tool bar, which show nothing until used), each made by a
// Repeater of one as in the other scenes, so that its bindings find an index.
QString startupSource(int &controls)
{
    QString instances;
    QString scenes;
    controls = 0;
    for (const ControlCase &c : controlCases()) {
        if (c.wrapped)
            continue;
        ++controls;
        instances += QStringLiteral("        Repeater { model: 1; delegate: %1 }\n").arg(instanceSource(c));
        scenes += c.scene;
    }
    return instancesSource(scenes, instances);
}

// Loads, makes and shows the start-up window in a process that has made nothing yet: its time
// and CPU time to the first frame, the style's modules loaded on the way. Under callgrind with
// --instr-atstart=no, one dump, "startup", of exactly that.
QJsonObject measureStartup(QQmlEngine &engine, QQuickWindow &window, const ScenarioCase &scenario)
{
    QJsonObject result { { QStringLiteral("control"), scenario.name }, { QStringLiteral("scenario"), true } };
    int controls = 0;
    const QByteArray source = startupSource(controls).toUtf8();
    const qint64 heapBefore = heapInUse();
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
    const double cpuStart = cpuMs();
    QElapsedTimer timer;
    timer.start();
    QQmlComponent component(&engine);
    component.setData(source, QUrl());
    std::unique_ptr<QObject> object(component.create());
    auto *root = qobject_cast<QQuickItem *>(object.get());
    const double createMs = double(timer.nsecsElapsed()) / 1e6;
    double frameMs = std::nan("");
    if (root)
        frameMs = timeToFrame(window, [&] { root->setParentItem(window.contentItem()); });
    const double elapsed = double(timer.nsecsElapsed()) / 1e6;
    const double cpu = cpuMs() - cpuStart;
    CALLGRIND_DUMP_STATS_AT("startup");
    CALLGRIND_STOP_INSTRUMENTATION;
    if (!root) {
        result.insert(QStringLiteral("error"), component.errorString().trimmed());
        return result;
    }
    if (std::isnan(frameMs)) {
        result.insert(QStringLiteral("error"), QStringLiteral("no frame came within ten seconds"));
        root->setParentItem(nullptr);
        return result;
    }
    result.insert(QStringLiteral("createMs"), createMs);
    result.insert(QStringLiteral("startupMs"), elapsed);
    result.insert(QStringLiteral("startupCpuMs"), cpu);
    result.insert(QStringLiteral("heapBytesPerInstance"), double(heapInUse() - heapBefore));
    result.insert(QStringLiteral("controls"), controls);
    root->setParentItem(nullptr);
    object.reset();
    reclaim(engine);
    return result;
}

QJsonObject measureScenario(QQmlEngine &engine, QQuickWindow &window, const ScenarioCase &scenario)
{
    if (scenario.kind == ScenarioCase::Startup)
        return measureStartup(engine, window, scenario);
    QJsonObject result { { QStringLiteral("control"), scenario.name }, { QStringLiteral("scenario"), true } };
    QQmlComponent component(&engine);
    component.setData(sceneSource(scenario.source).toUtf8(), QUrl());
    if (component.isError()) {
        result.insert(QStringLiteral("error"), component.errorString().trimmed());
        return result;
    }
    // Warm up: load the types with a first instance of the whole scene.
    {
        std::unique_ptr<QObject> warmup(component.create());
        if (!warmup) {
            result.insert(QStringLiteral("error"), component.errorString().trimmed());
            return result;
        }
    }
    reclaim(engine);
    settle();

    const qint64 heapBefore = heapInUse();
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<QObject> object(component.create());
    const double createMs = double(timer.nsecsElapsed()) / 1e6;
    auto *root = qobject_cast<QQuickItem *>(object.get());
    if (!root) {
        result.insert(QStringLiteral("error"), component.errorString().trimmed());
        return result;
    }
    result.insert(QStringLiteral("createMs"), createMs);
    result.insert(
        QStringLiteral("firstFrameMs"), timeToFrame(window, [&] { root->setParentItem(window.contentItem()); }));
    result.insert(QStringLiteral("heapBytesPerInstance"), double(heapInUse() - heapBefore));
    settle();

    auto fail = [&](const QString &why) {
        result.insert(QStringLiteral("error"), why);
        root->setParentItem(nullptr);
        return result;
    };

    QObject *subject = findSubject(root);
    if (scenario.kind != ScenarioCase::Frames && !subject)
        return fail(QStringLiteral("the scene has no item named \"subject\""));

    switch (scenario.kind) {
    case ScenarioCase::Frames: {
        // Animations drive the frames: count them for a second and share out the CPU time.
        int frames = 0;
        const auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { ++frames; });
        FramePacer pacer(window);
        const double cpuStart = cpuMs();
        QElapsedTimer wall;
        wall.start();
        {
            // A second of the animations' own frames, with nothing else waking the process.
            QEventLoop loop;
            QTimer::singleShot(1000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        const double cpu = cpuMs() - cpuStart;
        const double elapsed = double(wall.nsecsElapsed()) / 1e6;
        QObject::disconnect(connection);
        if (frames == 0)
            return fail(QStringLiteral("no frame in a second: nothing is animated"));
        result.insert(QStringLiteral("frameCpuMs"), cpu / frames);
        result.insert(QStringLiteral("frameMs"), elapsed / frames);
        break;
    }
    case ScenarioCase::PopupCycle: {
        QObject *popup = popupOf(subject);
        if (!popup)
            return fail(QStringLiteral("the subject is no popup"));
        QList<double> openFrames, openCpu, closeFrames, closeCpu, openFrameCounts, closeFrameCounts, cycleCpu;
        for (int cycle = 0; cycle < 6; ++cycle) {
            PopupMove opening, closing;
            if (!cyclePopup(window, popup, true, opening))
                return fail(QStringLiteral("the popup did not open"));
            if (!cyclePopup(window, popup, false, closing))
                return fail(QStringLiteral("the popup did not close"));
            if (cycle == 0) {
                result.insert(QStringLiteral("firstOpenFrameMs"), opening.frameMs);
                continue;
            }
            openFrames.append(opening.frameMs);
            openCpu.append(opening.cpuMs);
            openFrameCounts.append(opening.frames);
            closeFrames.append(closing.frameMs);
            closeCpu.append(closing.cpuMs);
            closeFrameCounts.append(closing.frames);
            cycleCpu.append(opening.cpuMs + closing.cpuMs);
        }
        result.insert(QStringLiteral("openFrameMs"), median(openFrames));
        result.insert(QStringLiteral("openCpuMs"), median(openCpu));
        result.insert(QStringLiteral("openFrames"), median(openFrameCounts));
        result.insert(QStringLiteral("closeFrameMs"), median(closeFrames));
        result.insert(QStringLiteral("closeCpuMs"), median(closeCpu));
        result.insert(QStringLiteral("closeFrames"), median(closeFrameCounts));
        result.insert(QStringLiteral("cycleCpuMs"), median(cycleCpu));
        // The same cycles with motion reduced: no transition in any style, like with like.
        if (!reduceMotion(engine, true))
            return fail(QStringLiteral("cannot reduce motion"));
        QList<double> stillCycleCpu;
        for (int cycle = 0; cycle < 5; ++cycle) {
            PopupMove opening, closing;
            const bool moved = cyclePopup(window, popup, true, opening) && cyclePopup(window, popup, false, closing);
            if (!moved) {
                reduceMotion(engine, false);
                return fail(QStringLiteral("the popup did not open and close with motion reduced"));
            }
            stillCycleCpu.append(opening.cpuMs + closing.cpuMs);
        }
        reduceMotion(engine, false);
        result.insert(QStringLiteral("stillCycleCpuMs"), median(stillCycleCpu));
        break;
    }
    case ScenarioCase::Typing: {
        auto *item = qobject_cast<QQuickItem *>(subject);
        if (!item)
            return fail(QStringLiteral("the subject is no item"));
        item->forceActiveFocus();
        QList<double> perCharacter;
        QList<double> cpuPerCharacter;
        const QString typed = QStringLiteral("the quick brown fox jumps over the lazy dog");
        for (const QChar character : typed) {
            const int key = character == QLatin1Char(' ') ? int(Qt::Key_Space) : int(character.toUpper().unicode());
            const double cpuStart = cpuMs();
            perCharacter.append(timeToFrame(window, [&] {
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(character));
                QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(character));
                QCoreApplication::sendEvent(item, &press);
                QCoreApplication::sendEvent(item, &release);
            }));
            cpuPerCharacter.append(cpuMs() - cpuStart);
        }
        if (!item->property("text").toString().startsWith(typed))
            return fail(QStringLiteral("the typed characters did not arrive"));
        result.insert(QStringLiteral("typeFrameMs"), median(perCharacter));
        result.insert(QStringLiteral("typeCpuMs"), median(cpuPerCharacter));
        break;
    }
    case ScenarioCase::Startup:
        break;
    case ScenarioCase::OpenAndScroll: {
        QObject *popup = popupOf(subject);
        if (!popup)
            return fail(QStringLiteral("the subject has no popup"));
        PopupMove opening;
        if (!cyclePopup(window, popup, true, opening))
            return fail(QStringLiteral("the popup did not open"));
        result.insert(QStringLiteral("firstOpenFrameMs"), opening.frameMs);
        result.insert(QStringLiteral("openCpuMs"), opening.cpuMs);
        auto *list = popup->property("contentItem").value<QQuickItem *>();
        if (list && list->inherits("QQuickFlickable")) {
            const double range = list->property("contentHeight").toDouble() - list->height();
            if (range > 1) {
                QList<double> frames;
                QList<double> scrollCpu;
                double y = list->property("contentY").toDouble();
                const double step = std::max(20.0, range / 40);
                for (int i = 0; i < 40; ++i) {
                    y = std::fmod(y + step, range);
                    const double cpuStart = cpuMs();
                    frames.append(timeToFrame(window, [&] { list->setProperty("contentY", y); }));
                    scrollCpu.append(cpuMs() - cpuStart);
                }
                result.insert(QStringLiteral("scrollFrameMs"), median(frames));
                result.insert(QStringLiteral("scrollCpuMs"), median(scrollCpu));
            }
        }
        PopupMove closing;
        if (!cyclePopup(window, popup, false, closing))
            return fail(QStringLiteral("the popup did not close"));
        result.insert(QStringLiteral("closeCpuMs"), closing.cpuMs);
        break;
    }
    }
    root->setParentItem(nullptr);
    object.reset();
    reclaim(engine);
    return result;
}

// The instances of a scene: what the Repeaters made in its Flow.
QList<QQuickItem *> instancesOf(QQuickItem *root)
{
    QList<QQuickItem *> instances;
    const auto flows = root->childItems();
    for (QQuickItem *flow : flows) {
        const auto children = flow->childItems();
        for (QQuickItem *child : children)
            if (!child->inherits("QQuickRepeater"))
                instances.append(child);
    }
    return instances;
}

// The popups an instance is or has: a popup, a group of them in a wrapping Item, a combo box's
// list, a menu bar item's menu.
QList<QObject *> popupsOf(QQuickItem *instance)
{
    QList<QObject *> popups;
    const auto children = instance->findChildren<QObject *>(Qt::FindDirectChildrenOnly);
    for (QObject *child : children)
        if (child->inherits("QQuickPopup"))
            popups.append(child);
    for (const char *name : { "popup", "menu" }) {
        if (instance->metaObject()->indexOfProperty(name) < 0)
            continue;
        if (QObject *popup = instance->property(name).value<QObject *>(); popup && popup->inherits("QQuickPopup"))
            popups.append(popup);
    }
    return popups;
}

// A frame of the window, without the timing.
void frame(QQuickWindow &window)
{
    timeToFrame(window, [] {});
}

// Opens or closes every popup of the list at once and waits until all have got there. Returns
// false after a time-out.
bool movePopups(QQuickWindow &window, const QList<QObject *> &popups, bool open)
{
    if (popups.isEmpty())
        return true;
    for (QObject *popup : popups)
        QMetaObject::invokeMethod(popup, open ? "open" : "close");
    const bool done = waitUntil([&] {
        return std::all_of(popups.begin(), popups.end(), [&](QObject *popup) {
            return popup->property("opened").toBool() == open && popup->property("visible").toBool() == open;
        });
    });
    frame(window);
    return done;
}

// Where the pointer rests between two controls: a corner of the window that no instance covers.
QPoint restingPoint(QQuickWindow &window)
{
    return QPoint(window.width() - 2, window.height() - 2);
}

// What a user does to a control: the pointer comes over it, presses and releases it and leaves;
// the keyboard gives it focus (as Tab would) and takes it away; every popup of it opens and
// closes. A frame after each step, so that the parts each state makes are drawn too. The root
// moves up or down so that an instance out of the window comes into reach. Returns false and
// says why when a popup does not get where it was sent.
bool interact(QQuickWindow &window, QQuickItem *root, QQuickItem *instance, QString *error)
{
    if (instance->isVisible() && instance->width() > 0 && instance->height() > 0) {
        const qreal rootY = root->y();
        QPointF centre = instance->mapToScene(QPointF(instance->width() / 2, instance->height() / 2));
        if (centre.y() < 0 || centre.y() >= window.height() - 4) {
            root->setY(rootY - centre.y() + window.height() / 2);
            centre = instance->mapToScene(QPointF(instance->width() / 2, instance->height() / 2));
        }
        const QPoint point = centre.toPoint();
        QTest::mouseMove(&window, point);
        frame(window);
        QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, point);
        frame(window);
        QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, point);
        frame(window);
        QTest::mouseMove(&window, restingPoint(window));
        // Focus the press gave is taken first: the keyboard's focus comes with its own reason.
        instance->setFocus(false, Qt::OtherFocusReason);
        window.contentItem()->forceActiveFocus(Qt::OtherFocusReason);
        instance->forceActiveFocus(Qt::TabFocusReason);
        frame(window);
        window.contentItem()->forceActiveFocus(Qt::TabFocusReason);
        frame(window);
        // A press may have opened a popup (a combo box's list): closed with the others below.
        root->setY(rootY);
    }
    const QList<QObject *> popups = popupsOf(instance);
    if (!movePopups(window, popups, true)) {
        *error
            = QStringLiteral("a popup of %1 did not open").arg(QString::fromUtf8(instance->metaObject()->className()));
        return false;
    }
    // The pointer over each open popup's middle (a combo box's entry, a menu's item), then away.
    for (QObject *popup : popups) {
        auto *popupItem = popup->property("contentItem").value<QQuickItem *>();
        if (!popupItem || popupItem->window() != &window || popupItem->width() <= 0 || popupItem->height() <= 0)
            continue;
        QTest::mouseMove(
            &window, popupItem->mapToScene(QPointF(popupItem->width() / 2, popupItem->height() / 2)).toPoint());
        frame(window);
    }
    if (!popups.isEmpty())
        QTest::mouseMove(&window, restingPoint(window));
    if (!movePopups(window, popups, false)) {
        *error
            = QStringLiteral("a popup of %1 did not close").arg(QString::fromUtf8(instance->metaObject()->className()));
        return false;
    }
    return true;
}

// What soaks in a window of its own: an application window with a tool bar and a control in it.
const QString applicationWindowSource
    = QStringLiteral("import QtQuick\n"
                     "import QtQuick.Controls\n"
                     "ApplicationWindow {\n"
                     "    id: root\n"
                     "    property bool flip: false\n"
                     "    width: 320\n"
                     "    height: 240\n"
                     "    visible: true\n"
                     "    title: root.flip ? \"Flipped\" : \"Window\"\n"
                     "    header: ToolBar { ToolButton { text: \"Tool\" } }\n"
                     "    Flow {\n"
                     "        anchors.fill: parent\n"
                     "        Repeater { model: %1; delegate: Button { text: \"Button \" + index } }\n"
                     "    }\n"
                     "}\n");

// Growth per round over the samples, in three equal stretches: the lowest sample of each
// stretch (what stays allocated, without what a round happens to hold at that moment), the
// smaller of the two steps between them, so that a cache that fills up once does not count
// while a leak shows in both.
double growthPerRound(const QList<qint64> &samples)
{
    const qsizetype third = samples.size() / 3;
    if (third < 3)
        return std::nan("");
    auto lowest = [&](qsizetype stretch) {
        return double(*std::min_element(samples.begin() + stretch * third, samples.begin() + (stretch + 1) * third));
    };
    const double first = lowest(0);
    const double second = lowest(1);
    const double last = lowest(2);
    return std::min(second - first, last - second) / double(third);
}

// Creates and destroys `batch` instances `iterations` times, each time shown for a frame, with
// their state flipped, one instance a round (in turn) hovered, pressed, focused and its popups
// opened and closed. The heap and the live objects are sampled after every round from the
// first third (at least ten) of the rounds on, when caches are warm.
QJsonObject soak(
    QQmlEngine &engine, QQuickWindow &window, const QString &type, int batch, int iterations, double maxHeapGrowth)
{
    QJsonObject result { { QStringLiteral("control"), type } };
    const bool ownWindow = type == QLatin1String("ApplicationWindow");
    QQmlComponent component(&engine);
    if (ownWindow) {
        component.setData(applicationWindowSource.arg(batch).toUtf8(), QUrl());
    } else if (const ControlCase *c = findCase(type)) {
        component.setData(componentSource(*c, batch).toUtf8(), QUrl());
    } else {
        result.insert(QStringLiteral("error"), QStringLiteral("no such control"));
        return result;
    }
    if (component.isError()) {
        result.insert(QStringLiteral("error"), component.errorString().trimmed());
        return result;
    }
    const bool once = iterations == 0;
    const int warm = once ? 0 : std::max(10, iterations / 3);
    const int rounds = once ? 1 : std::max(iterations, warm + 9);
    // Room for every sample beforehand: a list that grows would count as growth itself.
    QList<qint64> heap;
    QList<qint64> objects;
    // A control whose growth looks like a leak soaks on, up to sixteen times as long, its
    // growth taken over the last two thirds of the rounds: the growth of a leak stays, while a
    // cache of the engine that fills slowly (a running animation's, over a few hundred
    // instances) or what the allocator does now and then spreads out over the longer tail.
    const int maxRounds = warm + 16 * (rounds - warm);
    heap.reserve(maxRounds);
    objects.reserve(maxRounds);
    auto tail = [&](const QList<qint64> &samples, int end) {
        return end > rounds ? samples.mid(samples.size() / 3) : samples;
    };
    int end = rounds;
    for (int i = 0; i < end; ++i) {
        std::unique_ptr<QObject> object(component.create());
        QQuickItem *root = nullptr;
        QQuickWindow *shownIn = &window;
        if (ownWindow) {
            shownIn = qobject_cast<QQuickWindow *>(object.get());
            root = shownIn ? shownIn->contentItem() : nullptr;
        } else {
            root = qobject_cast<QQuickItem *>(object.get());
        }
        if (!root) {
            result.insert(QStringLiteral("error"), component.errorString().trimmed());
            return result;
        }
        if (ownWindow) {
            shownIn->requestActivate();
            waitUntil([&] { return shownIn->isActive(); }, 2000);
            frame(*shownIn);
        } else {
            timeToFrame(window, [&] { root->setParentItem(window.contentItem()); });
        }
        // A state change on all of them, as a user would make.
        timeToFrame(*shownIn, [&] { object->setProperty("flip", true); });
        const QList<QQuickItem *> instances = instancesOf(root);
        if (!instances.isEmpty()) {
            QString error;
            if (!interact(*shownIn, root, instances.at(i % instances.size()), &error)) {
                result.insert(QStringLiteral("error"), error);
                return result;
            }
        }
        if (!ownWindow)
            root->setParentItem(nullptr);
        object.reset();
        reclaim(engine);
        if (i + 1 >= warm) {
            heap.append(heapInUse());
            objects.append(liveObjects.loadRelaxed());
        }
        // Judged on every sample taken, the last one included, so that what is reported is what
        // decided whether to soak on.
        if (!once && i + 1 == end && end < maxRounds && !heap.isEmpty()) {
            const double growth = growthPerRound(tail(heap, end));
            if (std::isnan(growth) || growth > maxHeapGrowth * batch)
                end += rounds - warm;
        }
    }
    if (ownWindow) {
        window.requestActivate();
        waitUntil([&] { return window.isActive(); }, 2000);
    }
    result.insert(QStringLiteral("iterations"), end);
    result.insert(QStringLiteral("batch"), batch);
    result.insert(QStringLiteral("heapGrowthPerIteration"), growthPerRound(tail(heap, end)));
    result.insert(QStringLiteral("objectGrowthPerIteration"), growthPerRound(tail(objects, end)));
    return result;
}

// A window of `count` mixed controls, switched `rounds` times through every combination of
// colour scheme, direction, enabled and tablet mode. Growth is compared between two moments in
// the same combination, a whole number of combination cycles apart.
QJsonObject stress(QQmlEngine &engine, QQuickWindow &window, const QStringList &controls, int count, int rounds)
{
    QJsonObject result { { QStringLiteral("control"), QStringLiteral("stress") } };
    QList<const ControlCase *> cases;
    for (const QString &control : controls)
        if (const ControlCase *c = findCase(control))
            cases.append(c);
    if (cases.isEmpty()) {
        result.insert(QStringLiteral("error"), QStringLiteral("no controls to put into the window"));
        return result;
    }
    QString repeaters;
    QString scenes;
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const int share = int((count * (i + 1)) / cases.size() - (count * i) / cases.size());
        repeaters += QStringLiteral("        Repeater { model: %1; delegate: %2 }\n")
                         .arg(share)
                         .arg(instanceSource(*cases.at(i)));
        scenes += cases.at(i)->scene;
    }
    const QString source = QStringLiteral("import QtQuick\n"
                                          "import QtQuick.Controls\n"
                                          "import org.orvik.tesra as Tesra\n"
                                          "Item {\n"
                                          "    id: root\n"
                                          "    property bool flip: false\n"
                                          "    property int round: 0\n"
                                          "    width: 1200\n"
                                          "    height: 900\n"
                                          "    enabled: !(round & 4)\n"
                                          "    LayoutMirroring.enabled: (round & 2) !== 0\n"
                                          "    LayoutMirroring.childrenInherit: true\n"
                                          "    onRoundChanged: {\n"
                                          "        Tesra.Settings.colorScheme = (round & 1) ? \"dark\" : \"light\"\n"
                                          "        Tesra.Settings.tabletMode = (round & 8) !== 0\n"
                                          "    }\n"
                                          "%2"
                                          "    Flow {\n"
                                          "        anchors.fill: parent\n"
                                          // A strip where the pointer rests between controls.
                                          "        anchors.rightMargin: 8\n"
                                          "%1"
                                          "    }\n"
                                          "}\n")
                               .arg(repeaters, scenes);
    QQmlComponent component(&engine);
    component.setData(source.toUtf8(), QUrl());
    std::unique_ptr<QObject> object(component.create());
    auto *root = qobject_cast<QQuickItem *>(object.get());
    if (!root) {
        result.insert(QStringLiteral("error"), component.errorString().trimmed());
        return result;
    }
    timeToFrame(window, [&] { root->setParentItem(window.contentItem()); });
    // Scheme, direction, enabled and tablet mode, each with the controls' state flipped and not.
    constexpr int combinations = 32;
    // The state at the end of each cycle through the combinations (the same combination each
    // time, flip included), from the end of the first cycle on, when every combination has been
    // seen. Parts made on first need may still appear in the second cycle (the first change from
    // flipped back to unflipped comes at its start), so growth needs three of these.
    QList<qint64> heap;
    QList<qint64> objects;
    QList<double> frames;
    // The instances by control: a Repeater's items stand before it among the Flow's children.
    QList<QList<QQuickItem *>> instancesByCase;
    {
        QList<QQuickItem *> group;
        const auto flows = root->childItems();
        for (QQuickItem *flow : flows) {
            const auto children = flow->childItems();
            for (QQuickItem *child : children) {
                if (child->inherits("QQuickRepeater")) {
                    instancesByCase.append(group);
                    group.clear();
                } else {
                    group.append(child);
                }
            }
        }
    }
    for (int round = 1; round <= rounds; ++round) {
        frames.append(timeToFrame(window, [&] {
            root->setProperty("round", round);
            root->setProperty("flip", (round & 16) != 0);
        }));
        // Each control four times a cycle, always the same instance, is hovered, pressed,
        // focused and has its popups opened and closed: in rounds 9 apart, so in both schemes
        // and both directions, and in the same rounds of every cycle, so that the cycles the
        // growth is measured over do the same.
        const int inCycle = round % combinations;
        for (qsizetype k = 0; k < instancesByCase.size(); ++k) {
            const QList<QQuickItem *> &group = instancesByCase.at(k);
            bool turn = false;
            for (int j = 0; j < 4; ++j)
                turn = turn || (k + 9 * j) % combinations == inCycle;
            if (group.isEmpty() || !turn)
                continue;
            QString error;
            if (!interact(window, root, group.first(), &error)) {
                result.insert(QStringLiteral("error"), QStringLiteral("%1 (round %2)").arg(error).arg(round));
                return result;
            }
        }
        reclaim(engine);
        if (round % combinations == combinations - 1) {
            heap.append(heapInUse());
            objects.append(liveObjects.loadRelaxed());
        }
    }
    // Back to the start, so that nothing of the run stays behind in the settings.
    root->setProperty("round", 0);
    result.insert(QStringLiteral("instances"), count);
    result.insert(QStringLiteral("rounds"), rounds);
    result.insert(QStringLiteral("switchFrameMs"), median(frames));
    // Growth per cycle: the smallest step between two cycles (a cache filled once does not
    // count; a leak shows in every step).
    if (heap.size() >= 3) {
        qint64 heapStep = std::numeric_limits<qint64>::max();
        qint64 objectStep = std::numeric_limits<qint64>::max();
        for (qsizetype i = 1; i < heap.size(); ++i) {
            heapStep = std::min(heapStep, heap.at(i) - heap.at(i - 1));
            objectStep = std::min(objectStep, objects.at(i) - objects.at(i - 1));
        }
        result.insert(QStringLiteral("heapGrowthPerCycle"), double(heapStep));
        result.insert(QStringLiteral("objectGrowthPerCycle"), double(objectStep));
    }
    root->setParentItem(nullptr);
    object.reset();
    reclaim(engine);
    return result;
}

void print(QJsonObject result, const QString &style)
{
    result.insert(QStringLiteral("style"), style);
    std::printf("%s\n", QJsonDocument(result).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
}

} // namespace

QString qtStyleName(const QString &style)
{
    return style == QLatin1String("coravel") ? QStringLiteral("org.orvik.coravel") : style;
}

int runWorker(const WorkerOptions &options)
{
    followObjects();
    QQuickStyle::setStyle(qtStyleName(options.style));
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(CORAVEL_QML_DIR));
    QQuickWindow window;
    window.resize(1200, 900);
    window.show();
    settle();

    if (options.mode == WorkerOptions::Soak || options.mode == WorkerOptions::Stress
        || options.mode == WorkerOptions::Once) {
        previousHandler = qInstallMessageHandler(collectWarnings);
        // Hovering counts only where the platform asks for hover effects (headless it does not).
        QGuiApplication::styleHints()->setUseHoverEffects(true);
        // Focus is active focus only in the active window.
        window.requestActivate();
        waitUntil([&] { return window.isActive(); }, 2000);
        // Transitions and delays as short as they go while still running: every popup opens
        // and closes each round, and at their usual length those rounds would take minutes.
        QQmlComponent durations(&engine);
        durations.setData("import QtQml\n"
                          "import org.orvik.tesra as Tesra\n"
                          "QtObject {\n"
                          "    Component.onCompleted: {\n"
                          "        Tesra.Units.shortDuration = 1\n"
                          "        Tesra.Units.longDuration = 1\n"
                          "        Tesra.Units.veryLongDuration = 1\n"
                          "        Tesra.Units.toolTipDelay = 1\n"
                          "    }\n"
                          "}\n",
            QUrl());
        std::unique_ptr<QObject> setter(durations.create());
        if (!setter)
            qWarning("coravel-bench: cannot shorten the durations: %s", qPrintable(durations.errorString()));
    }

    if (options.mode == WorkerOptions::Stress) {
        QJsonObject result = stress(engine, window, options.controls, options.count, options.iterations);
        result.insert(QStringLiteral("warnings"), countedWarnings());
        print(result, options.style);
        return 0;
    }

    for (const QString &control : options.controls) {
        QJsonObject result;
        clearWarnings();
        if (options.mode == WorkerOptions::Scenarios) {
            const ScenarioCase *scenario = findScenario(control);
            result = scenario ? measureScenario(engine, window, *scenario)
                              : QJsonObject { { QStringLiteral("control"), control },
                                    { QStringLiteral("error"), QStringLiteral("no such scene") } };
        } else if (options.mode == WorkerOptions::Soak || options.mode == WorkerOptions::Once) {
            result = soak(engine, window, control, options.count,
                options.mode == WorkerOptions::Once ? 0 : options.iterations, options.maxHeapGrowth);
            result.insert(QStringLiteral("warnings"), countedWarnings());
        } else if (const ControlCase *c = findCase(control)) {
            switch (options.mode) {
            case WorkerOptions::Instructions:
                result = measureInstructions(engine, window, *c, options.count);
                break;
            default:
                result = measure(engine, window, *c, options.count);
                break;
            }
        } else {
            result = { { QStringLiteral("control"), control },
                { QStringLiteral("error"), QStringLiteral("no such control") } };
        }
        print(result, options.style);
    }
    return 0;
}
