#include "wheelhandler.h"

#include <QBasicTimer>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPointer>
#include <QStyleHints>
#include <QWheelEvent>

#include <cmath>

namespace {

constexpr qreal NotchAngle = 120;

qreal real(const QObject *object, const char *name)
{
    return object->property(name).toReal();
}

// Moves the content along one axis by delta pixels (positive: towards the content's end),
// bounded to the content and its margins. Returns whether it moved.
bool move(QQuickItem *flickable, qreal delta, bool horizontal)
{
    const char *position = horizontal ? "contentX" : "contentY";
    const qreal viewSize = horizontal ? flickable->width() : flickable->height();
    qreal contentSize = real(flickable, horizontal ? "contentWidth" : "contentHeight");
    if (contentSize < 0) {
        // An unset content size means the content item's own.
        const auto *content = flickable->property("contentItem").value<QQuickItem *>();
        contentSize = content ? (horizontal ? content->width() : content->height()) : 0;
    }
    const qreal origin = real(flickable, horizontal ? "originX" : "originY");
    const qreal lowerMargin = real(flickable, horizontal ? "leftMargin" : "topMargin");
    const qreal upperMargin = real(flickable, horizontal ? "rightMargin" : "bottomMargin");
    const qreal minimum = origin - lowerMargin;
    const qreal maximum = qMax(minimum, origin + contentSize + upperMargin - viewSize);

    const qreal current = real(flickable, position);
    const qreal next = qBound(minimum, current + delta, maximum);
    if (qFuzzyCompare(next + 1, current + 1))
        return false;
    flickable->setProperty(position, next);
    return true;
}

enum Axis { Vertical, Horizontal, AxisCount };

bool flag(const QObject *object, const char *name)
{
    return object->property(name).toBool();
}

// Whether a bar would be active without the wheel, by the rule Qt's scroll bars and scroll
// indicators follow: while their flickable moves along them, or while an interactive bar is
// pressed or hovered.
bool restingActive(const QQuickItem *bar, const QQuickItem *flickable, Axis axis)
{
    if (flickable && flag(flickable, axis == Vertical ? "movingVertically" : "movingHorizontally"))
        return true;
    return flag(bar, "interactive") && (flag(bar, "pressed") || flag(bar, "hovered"));
}

} // namespace

class TesraWheelHandlerPrivate
{
public:
    QPointer<QQuickItem> target;
    QPointer<QQuickItem> bars[AxisCount];
    // The bars this handler made active, to be given back their resting state.
    bool shown[AxisCount] = {};
    QBasicTimer movementEnd;

    void show(Axis axis)
    {
        if (!bars[axis])
            return;
        shown[axis] = true;
        // Written through the property system, so that a binding of the bar's active (such
        // as a scroll view's, showing both bars together) stays in place.
        bars[axis]->setProperty("active", true);
    }

    void rest(Axis axis)
    {
        if (!shown[axis])
            return;
        shown[axis] = false;
        if (bars[axis])
            bars[axis]->setProperty("active", restingActive(bars[axis], target, axis));
    }
};

TesraWheelHandler::TesraWheelHandler(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<TesraWheelHandlerPrivate>())
{
}

TesraWheelHandler::~TesraWheelHandler()
{
    if (d->target)
        d->target->removeEventFilter(this);
}

QQuickItem *TesraWheelHandler::target() const
{
    return d->target;
}

QQuickItem *TesraWheelHandler::verticalScrollBar() const
{
    return d->bars[Vertical];
}

void TesraWheelHandler::setVerticalScrollBar(QQuickItem *bar)
{
    setBar(Vertical, bar);
}

QQuickItem *TesraWheelHandler::horizontalScrollBar() const
{
    return d->bars[Horizontal];
}

void TesraWheelHandler::setHorizontalScrollBar(QQuickItem *bar)
{
    setBar(Horizontal, bar);
}

void TesraWheelHandler::setBar(int axis, QQuickItem *bar)
{
    if (bar == d->bars[axis])
        return;
    // A bar left while shown goes back to rest.
    d->rest(Axis(axis));
    d->bars[axis] = bar;
    if (axis == Vertical)
        Q_EMIT verticalScrollBarChanged();
    else
        Q_EMIT horizontalScrollBarChanged();
}

void TesraWheelHandler::setTarget(QQuickItem *target)
{
    if (target == d->target)
        return;
    if (d->target) {
        d->target->removeEventFilter(this);
        disconnect(d->target, &QObject::destroyed, this, &TesraWheelHandler::targetChanged);
    }
    d->target = target;
    if (d->target) {
        d->target->installEventFilter(this);
        connect(d->target, &QObject::destroyed, this, &TesraWheelHandler::targetChanged);
    }
    Q_EMIT targetChanged();
}

qreal TesraWheelHandler::notchStep()
{
    return QGuiApplication::styleHints()->wheelScrollLines()
        * std::round(QFontMetricsF(QGuiApplication::font()).lineSpacing());
}

bool TesraWheelHandler::eventFilter(QObject *watched, QEvent *event)
{
    // Items other than Flickables keep their own wheel handling.
    if (watched != d->target || event->type() != QEvent::Wheel
        || d->target->metaObject()->indexOfProperty("contentY") < 0)
        return QObject::eventFilter(watched, event);
    auto *wheel = static_cast<QWheelEvent *>(event);
    if (scroll(wheel)) {
        wheel->accept();
    } else {
        // Nothing left to scroll this way: let the items below (an enclosing view) have it.
        wheel->ignore();
    }
    // The Flickable's own wheel handling would scroll a second time.
    return true;
}

bool TesraWheelHandler::scroll(QWheelEvent *event)
{
    QQuickItem *flickable = d->target;
    // Touchpads report pixels and scroll by them; wheels report angles, in notches of 120.
    QPointF delta = event->pixelDelta();
    if (delta.isNull())
        delta = QPointF(event->angleDelta()) / NotchAngle * notchStep();
    // Shift turns a plain vertical wheel sideways.
    if ((event->modifiers() & Qt::ShiftModifier) && qFuzzyIsNull(delta.x()))
        delta = QPointF(delta.y(), 0);
    if (delta.isNull())
        return false;

    // A flick still running would take the content straight back from where the wheel put it.
    if (flickable->property("flicking").toBool())
        QMetaObject::invokeMethod(flickable, "cancelFlick");
    // A positive delta (the wheel turned away from the user) brings the start into view.
    const bool movedVertically = !qFuzzyIsNull(delta.y()) && move(flickable, -delta.y(), false);
    const bool movedHorizontally = !qFuzzyIsNull(delta.x()) && move(flickable, -delta.x(), true);
    if (movedVertically)
        d->show(Vertical);
    if (movedHorizontally)
        d->show(Horizontal);
    if (movedVertically || movedHorizontally)
        d->movementEnd.start(MovementEndDelay, this);
    return movedVertically || movedHorizontally;
}

void TesraWheelHandler::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != d->movementEnd.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    d->movementEnd.stop();
    d->rest(Vertical);
    d->rest(Horizontal);
}
