// Tesra.WheelHandler: wheel and touchpad input over a Flickable scrolls it, bounded to the
// content, passes on what it cannot use, and shows the bars along which it scrolls.
#include "wheelhandler.h"

#include "quickfixture.h"

#include <QDir>
#include <QGuiApplication>
#include <QPointingDevice>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

// Shows a QML scene in a small window, sends made-up wheel events to that window and reads scroll
// positions and bar states back from the items' properties. show() loads the scene into m_fixture
// and wheel() sends to that fixture's window, so a test calls show() first. Positions are read
// right after the event with no wait, so the handler has to scroll at once, while the resting of
// the bars is waited for. The length of a notch and the delay before the bars rest come from
// TesraWheelHandler itself.
class WheelHandlerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init() before and cleanup() after each test function, and again for each data
    // row, so rows don't inherit a scene from one another.
    void init();
    void cleanup();

    // Qt Test pairs a slot with its "_data" slot by name and runs it once per row. QFETCH finds a
    // column by its variable's name, so the two must be spelled alike.
    void scrolls_data();
    void scrolls();
    void passesOnWhatItCannotScroll();
    void followsTargetChanges();
    void showsBars_data();
    void showsBars();
    void keepsHeldBarShown();
    void restsBarItLeaves();

private:
    QQuickItem *show(const QByteArray &qml);
    // Sends a wheel event to the window at pos; returns whether an item accepted it.
    bool wheel(QPointF pos, QPoint angleDelta, QPoint pixelDelta = {}, Qt::KeyboardModifiers modifiers = {});

    QuickFixture m_fixture;
};

void WheelHandlerTest::init()
{
    QuickFixture::failOnAnyWarning();
}

void WheelHandlerTest::cleanup()
{
    m_fixture.reset();
}

QQuickItem *WheelHandlerTest::show(const QByteArray &qml)
{
    // The imports come first, so a snippet may open with further imports of its own, as
    // flickableWithBars does, before its root object.
    return m_fixture.show("import QtQuick\nimport org.orvik.tesra as Tesra\n" + qml, QSize(200, 200));
}

bool WheelHandlerTest::wheel(QPointF pos, QPoint angleDelta, QPoint pixelDelta, Qt::KeyboardModifiers modifiers)
{
    // The constructor takes the pixel delta before the angle delta, the reverse of this function's
    // own parameters. Both are QPoint, so a swap would compile unnoticed.
    QWheelEvent event(pos, m_fixture.window()->mapToGlobal(pos), pixelDelta, angleDelta, Qt::NoButton, modifiers,
        Qt::NoScrollPhase, false);
    // sendEvent() delivers before it returns, so the event can live on the stack and its accepted
    // flag is final on the next line.
    QCoreApplication::sendEvent(m_fixture.window(), &event);
    return event.isAccepted();
}

namespace {

// Content of 1000 in a view of 200 leaves contentX and contentY a range of 0 to 800, room for the
// steps that scrolls() makes from its starting points.
const QByteArray flickable = R"(
    Flickable {
        id: flickable
        width: 200; height: 200
        contentWidth: 1000; contentHeight: 1000
        Rectangle { width: 1000; height: 1000; color: "green" }
        Tesra.WheelHandler { target: flickable }
    })";

} // namespace

void WheelHandlerTest::scrolls_data()
{
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<QPoint>("angleDelta");
    QTest::addColumn<QPoint>("pixelDelta");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QPointF>("expected"); // in notches; pixel cases use pixels below
    QTest::addColumn<bool>("inPixels");

    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    // One notch is 120 units of angle, and a negative delta moves the content position forward:
    // -120 gives +1 notch, -30 gives +0.25.
    QTest::newRow("notch down") << QPointF() << QPoint(0, -120) << QPoint() << none << QPointF(0, 1) << false;
    QTest::newRow("two notches down") << QPointF() << QPoint(0, -240) << QPoint() << none << QPointF(0, 2) << false;
    QTest::newRow("fine wheel") << QPointF() << QPoint(0, -30) << QPoint() << none << QPointF(0, 0.25) << false;
    QTest::newRow("notch up") << QPointF(0, 500) << QPoint(0, 120) << QPoint() << none << QPointF(0, -1) << false;
    QTest::newRow("shift turns it sideways")
        << QPointF() << QPoint(0, -120) << QPoint() << shift << QPointF(1, 0) << false;
    QTest::newRow("horizontal wheel") << QPointF() << QPoint(-120, 0) << QPoint() << none << QPointF(1, 0) << false;
    // Both deltas are set here and the pixels must win: the content moves by exactly 3 and 7, not
    // by the notch that the angle stands for.
    QTest::newRow("touchpad pixels") << QPointF() << QPoint(0, -120) << QPoint(-3, -7) << none << QPointF(3, 7) << true;
    // With no angle at all the pixels alone scroll: from 50, 50 to 45, 39.
    QTest::newRow("touchpad back") << QPointF(50, 50) << QPoint() << QPoint(5, 11) << none << QPointF(-5, -11) << true;
}

void WheelHandlerTest::scrolls()
{
    QFETCH(QPointF, start);
    QFETCH(QPoint, angleDelta);
    QFETCH(QPoint, pixelDelta);
    QFETCH(int, modifiers);
    QFETCH(QPointF, expected);
    QFETCH(bool, inPixels);

    QQuickItem *view = show(flickable);
    QVERIFY(view);
    view->setProperty("contentX", start.x());
    view->setProperty("contentY", start.y());
    QVERIFY(wheel(QPointF(100, 100), angleDelta, pixelDelta, Qt::KeyboardModifiers(modifiers)));
    // Pixel rows count one to one, the others in notches: "two notches down" expects 0 + 2 *
    // notchStep().
    const qreal step = inPixels ? 1 : TesraWheelHandler::notchStep();
    QCOMPARE(view->property("contentX").toReal(), start.x() + expected.x() * step);
    QCOMPARE(view->property("contentY").toReal(), start.y() + expected.y() * step);
}

void WheelHandlerTest::passesOnWhatItCannotScroll()
{
    // A short inner list in a long outer one: at its ends the inner one lets the outer scroll.
    QQuickItem *outer = show(R"(
        Flickable {
            id: outer
            width: 200; height: 200
            contentHeight: 2000
            property alias inner: inner
            Flickable {
                id: inner
                y: 0; width: 200; height: 100
                contentHeight: 130
                topMargin: 10
                Rectangle { width: 200; height: 130; color: "red" }
                Tesra.WheelHandler { target: inner }
            }
            Tesra.WheelHandler { target: outer }
        })");
    QVERIFY(outer);
    auto *inner = outer->property("inner").value<QQuickItem *>();
    const qreal step = TesraWheelHandler::notchStep();
    QVERIFY(step > 30); // the inner list has less than a notch to go

    // The inner list runs from -10, its top margin above the content, to 30, which is 130 of
    // content less 100 of height.
    inner->setProperty("contentY", -10.0);
    // Up at the top (including its margin): nothing for the inner list, nor for the outer.
    QVERIFY(!wheel(QPointF(100, 50), QPoint(0, 120)));
    QCOMPARE(inner->property("contentY").toReal(), -10.0);
    QCOMPARE(outer->property("contentY").toReal(), 0.0);

    // Down: the inner list stops at its end.
    QVERIFY(wheel(QPointF(100, 50), QPoint(0, -120)));
    // The step is cut off at 30 and what is left of it is not handed on: the event counts as used,
    // and the outer list stays at 0.
    QCOMPARE(inner->property("contentY").toReal(), 30.0);
    QCOMPARE(outer->property("contentY").toReal(), 0.0);

    // Down again: the inner list is at its end, so the outer one scrolls.
    QVERIFY(wheel(QPointF(100, 50), QPoint(0, -120)));
    QCOMPARE(inner->property("contentY").toReal(), 30.0);
    // The outer list gets the whole step although the pointer is over the inner one, because the
    // inner handler left the event unaccepted.
    QCOMPARE(outer->property("contentY").toReal(), step);

    // Far down, the outer list stops at its own end.
    outer->setProperty("contentY", 1790.0);
    // Three notches, but the outer list ends at 2000 - 200 = 1800, only 10 further on.
    QVERIFY(wheel(QPointF(100, 150), QPoint(0, -360)));
    QCOMPARE(outer->property("contentY").toReal(), 1800.0);
}

void WheelHandlerTest::followsTargetChanges()
{
    // The handler is a child of the root, not of either Flickable, so target alone decides which
    // one it serves. The MouseArea lies over the lower quarter of the first Flickable: events at y
    // 100 miss it, the one at y 175 hits it.
    QQuickItem *root = show(R"(
        Item {
            width: 200; height: 200
            property alias first: first
            property alias second: second
            property alias handler: handler
            property alias area: area
            property int wheels: 0
            Flickable { id: first; width: 100; height: 200; contentHeight: 1000 }
            MouseArea { id: area; y: 150; width: 100; height: 50; onWheel: ++parent.wheels }
            Flickable { id: second; x: 100; width: 100; height: 200; contentHeight: 1000 }
            Tesra.WheelHandler { id: handler; target: first }
        })");
    QVERIFY(root);
    auto *first = root->property("first").value<QQuickItem *>();
    auto *second = root->property("second").value<QQuickItem *>();
    auto *handler = root->property("handler").value<QObject *>();
    const qreal step = TesraWheelHandler::notchStep();

    QVERIFY(wheel(QPointF(50, 100), QPoint(0, -120)));
    QCOMPARE(first->property("contentY").toReal(), step);

    handler->setProperty("target", QVariant::fromValue(second));
    QVERIFY(wheel(QPointF(150, 100), QPoint(0, -120)));
    QCOMPARE(second->property("contentY").toReal(), step);
    // The first one is on its own again: Qt's handling, whatever it scrolls, not ours.
    first->setProperty("contentY", 0.0);
    // The first Flickable still stood at one step from the earlier event, so without the reset to
    // 0 the check below could fail even if nothing scrolled. Whether Qt accepts this event is left
    // open.
    wheel(QPointF(50, 100), QPoint(0, -120));
    QVERIFY(first->property("contentY").toReal() != step);

    // A target that goes away leaves the handler harmless.
    delete second;
    // The property must read as null once its item is deleted, and the handler must then take a
    // new target and scroll it as before.
    QCOMPARE(handler->property("target").value<QQuickItem *>(), nullptr);
    handler->setProperty("target", QVariant::fromValue(first));
    first->setProperty("contentY", 0.0);
    QVERIFY(wheel(QPointF(50, 100), QPoint(0, -120)));
    QCOMPARE(first->property("contentY").toReal(), step);

    // Something that is not a Flickable keeps its own wheel handling.
    handler->setProperty("target", root->property("area"));
    // Exactly one call of onWheel shows that the event reached the MouseArea, even though it is
    // now the handler's target.
    QVERIFY(wheel(QPointF(50, 175), QPoint(0, -120)));
    QCOMPARE(root->property("wheels").toInt(), 1);
}

namespace {

// Qt's own bars, which are active only while the flickable moves or they are held.
const QByteArray flickableWithBars = R"(
    import QtQuick.Templates as T
    Flickable {
        id: flickable
        width: 200; height: 200
        contentWidth: 1000; contentHeight: 1000
        property alias vertical: vertical
        property alias horizontal: horizontal
        property alias spare: spare
        property alias handler: handler
        T.ScrollBar.vertical: T.ScrollBar { id: vertical; width: 10 }
        T.ScrollBar.horizontal: T.ScrollBar { id: horizontal; height: 10 }
        T.ScrollBar { id: spare }
        Tesra.WheelHandler {
            id: handler
            target: flickable
            verticalScrollBar: vertical
            horizontalScrollBar: horizontal
        }
    })";

// The bar is named by its alias on the root object. The name must exist there, since the pointer
// is used without a null check.
bool active(QQuickItem *root, const char *bar)
{
    return root->property(bar).value<QQuickItem *>()->property("active").toBool();
}

} // namespace

void WheelHandlerTest::showsBars_data()
{
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<QPoint>("angleDelta");
    QTest::addColumn<QPoint>("pixelDelta");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("horizontal");

    QTest::newRow("down") << QPointF() << QPoint(0, -120) << QPoint() << true << false;
    QTest::newRow("sideways") << QPointF() << QPoint(-120, 0) << QPoint() << false << true;
    QTest::newRow("touchpad, both ways") << QPointF(50, 50) << QPoint() << QPoint(5, 11) << true << true;
    // Nothing can move, so no bar may show and the event must go unaccepted.
    QTest::newRow("at the start, up") << QPointF() << QPoint(0, 120) << QPoint() << false << false;
    // Only one direction has room: contentX is already 0, while contentY can go back from 50. The
    // bar of the blocked direction must stay at rest.
    QTest::newRow("at the start, up and across") << QPointF(0, 50) << QPoint(120, 120) << QPoint() << true << false;
}

void WheelHandlerTest::showsBars()
{
    QFETCH(QPointF, start);
    QFETCH(QPoint, angleDelta);
    QFETCH(QPoint, pixelDelta);
    QFETCH(bool, vertical);
    QFETCH(bool, horizontal);

    QQuickItem *view = show(flickableWithBars);
    QVERIFY(view);
    view->setProperty("contentX", start.x());
    view->setProperty("contentY", start.y());
    // Setting the content position by property must not wake the bars, or the checks after the
    // wheel event would prove nothing.
    QVERIFY(!active(view, "vertical"));
    QVERIFY(!active(view, "horizontal"));

    // The event must be accepted exactly when at least one direction scrolls.
    QCOMPARE(wheel(QPointF(100, 100), angleDelta, pixelDelta), vertical || horizontal);
    QCOMPARE(active(view, "vertical"), vertical);
    QCOMPARE(active(view, "horizontal"), horizontal);
    // Steps in quick succession keep the bars shown.
    QTest::qWait(TesraWheelHandler::MovementEndDelay / 2);
    // After the second wait a full MovementEndDelay has passed since the first step, but only half
    // of it since this one. A bar that is still shown means that the later step started the delay
    // anew.
    wheel(QPointF(100, 100), angleDelta, pixelDelta);
    QTest::qWait(TesraWheelHandler::MovementEndDelay / 2);
    QCOMPARE(active(view, "vertical"), vertical);
    QCOMPARE(active(view, "horizontal"), horizontal);

    // The movement ends a moment after the last step.
    QTRY_VERIFY(!active(view, "vertical") && !active(view, "horizontal"));
}

void WheelHandlerTest::keepsHeldBarShown()
{
    QQuickItem *view = show(flickableWithBars);
    QVERIFY(view);
    auto *vertical = view->property("vertical").value<QQuickItem *>();
    // Setting these two properties stands in for a user holding the bar, with no mouse events
    // needed.
    vertical->setProperty("pressed", true);
    vertical->setProperty("active", true);
    QVERIFY(wheel(QPointF(100, 100), QPoint(0, -120)));
    // Three times the delay leaves ample time for the movement to end, which must not put a
    // pressed bar to rest.
    QTest::qWait(TesraWheelHandler::MovementEndDelay * 3);
    QVERIFY(active(view, "vertical"));
}

void WheelHandlerTest::restsBarItLeaves()
{
    QQuickItem *view = show(flickableWithBars);
    QVERIFY(view);
    auto *handler = view->property("handler").value<QObject *>();
    QVERIFY(wheel(QPointF(100, 100), QPoint(0, -120)));
    QVERIFY(active(view, "vertical"));
    // The bar is exchanged while the movement still runs. The old one must rest at once, as no
    // wait follows, and the new one must not show until the next step.
    handler->setProperty("verticalScrollBar", view->property("spare"));
    QVERIFY(!active(view, "vertical"));
    QVERIFY(!active(view, "spare"));
    QVERIFY(wheel(QPointF(100, 100), QPoint(0, -120)));
    QVERIFY(active(view, "spare"));
    // This bar is still attached to the Flickable as its vertical one, yet a step must no longer
    // wake it.
    QVERIFY(!active(view, "vertical"));
    QTRY_VERIFY(!active(view, "spare"));
}

int main(int argc, char **argv)
{
    // The application object is made before the test and destroyed after it, so the fixture's
    // window never outlives it.
    useScratchRuntimeDir();
    QGuiApplication app(argc, argv);
    WheelHandlerTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wheelhandler.moc"
