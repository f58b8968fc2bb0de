#include "coraveldial.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

class CoravelDialPrivate
{
public:
    QColor backgroundBorderColor;
    QColor backgroundColor;
    QColor fillBorderColor;
    QColor fillColor;
    double angle = -140;
    double grooveThickness = 0;
    bool notchesVisible = false;
};

namespace {

// In sixteenths of a degree, counter-clockwise from three o'clock: the groove starts at the
// lower left and runs 280 degrees clockwise, leaving the gap centred on six o'clock.
constexpr int grooveStart = -130 * 16;
constexpr int grooveSpan = -280 * 16;

QPen arcPen(const QColor &color, double width)
{
    return QPen(QBrush(color, Qt::SolidPattern), width, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
}

} // namespace

CoravelDial::CoravelDial(QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , d(std::make_unique<CoravelDialPrivate>())
{
}

CoravelDial::~CoravelDial() = default;

QColor CoravelDial::backgroundBorderColor() const
{
    return d->backgroundBorderColor;
}

void CoravelDial::setBackgroundBorderColor(const QColor &color)
{
    if (d->backgroundBorderColor == color)
        return;
    d->backgroundBorderColor = color;
    update();
    Q_EMIT backgroundBorderColorChanged();
}

QColor CoravelDial::backgroundColor() const
{
    return d->backgroundColor;
}

void CoravelDial::setBackgroundColor(const QColor &color)
{
    if (d->backgroundColor == color)
        return;
    d->backgroundColor = color;
    update();
    Q_EMIT backgroundColorChanged();
}

QColor CoravelDial::fillBorderColor() const
{
    return d->fillBorderColor;
}

void CoravelDial::setFillBorderColor(const QColor &color)
{
    if (d->fillBorderColor == color)
        return;
    d->fillBorderColor = color;
    update();
    Q_EMIT fillBorderColorChanged();
}

QColor CoravelDial::fillColor() const
{
    return d->fillColor;
}

void CoravelDial::setFillColor(const QColor &color)
{
    if (d->fillColor == color)
        return;
    d->fillColor = color;
    update();
    Q_EMIT fillColorChanged();
}

double CoravelDial::angle() const
{
    return d->angle;
}

void CoravelDial::setAngle(double angle)
{
    if (d->angle == angle)
        return;
    d->angle = angle;
    update();
    Q_EMIT angleChanged();
}

double CoravelDial::grooveThickness() const
{
    return d->grooveThickness;
}

void CoravelDial::setGrooveThickness(double thickness)
{
    if (d->grooveThickness == thickness)
        return;
    d->grooveThickness = thickness;
    update();
    Q_EMIT grooveThicknessChanged();
}

bool CoravelDial::notchesVisible() const
{
    return d->notchesVisible;
}

void CoravelDial::setNotchesVisible(bool visible)
{
    if (d->notchesVisible == visible)
        return;
    d->notchesVisible = visible;
    update();
    Q_EMIT notchesVisibleChanged();
}

void CoravelDial::paint(QPainter *painter)
{
    const double w = width();
    const double h = height();
    const double t = d->grooveThickness;
    if (!(w > 0) || !(h > 0) || !(t > 0))
        return;

    // The stroke is centred on the arc: a square t smaller than the item lets the outer edge
    // of the border touch the nearer pair of edges.
    const double side = std::min(w - t, h - t);
    if (!(side > 0))
        return;
    const QRectF arcRect(w / 2 - side / 2, h / 2 - side / 2, side, side);

    // Negative is clockwise. Beyond the groove (or before its start) the fill stays inside
    // it; converting the clamped value to int is then always defined.
    const double fill = std::clamp((-140 - d->angle) * 16, double(grooveSpan), 0.0);
    const int fillSpan = std::isnan(fill) ? 0 : int(fill);

    painter->setRenderHint(QPainter::Antialiasing);
    // The narrower body over the full-width border leaves a one-pixel border each side; a
    // groove of 2 pixels or less has no body.
    const bool hasBody = t > 2;
    painter->setPen(arcPen(d->backgroundBorderColor, t));
    painter->drawArc(arcRect, grooveStart, grooveSpan);
    if (hasBody) {
        painter->setPen(arcPen(d->backgroundColor, t - 2));
        painter->drawArc(arcRect, grooveStart, grooveSpan);
    }
    if (fillSpan == 0)
        return;
    painter->setPen(arcPen(d->fillBorderColor, t));
    painter->drawArc(arcRect, grooveStart, fillSpan);
    if (hasBody) {
        painter->setPen(arcPen(d->fillColor, t - 2));
        painter->drawArc(arcRect, grooveStart, fillSpan);
    }
}
