#include "paintedsymbolitem.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace {

// A width of exactly 1 is never stored: the raster engine strokes pens no wider than a pixel
// with its thin-line stroker, and 1.001 keeps the arrows on the same stroker as the check mark.
constexpr qreal thinWidth = 1.001;

qreal requestedWidth(int type)
{
    return type == PaintedSymbolItem::Checkmark ? 2 : 1;
}

bool isDrawable(int type)
{
    return type >= PaintedSymbolItem::Checkmark && type <= PaintedSymbolItem::DownArrow;
}

} // namespace

class PaintedSymbolItemPrivate
{
public:
    QColor color;
    qreal penWidth = thinWidth;
    int symbolType = PaintedSymbolItem::None;
    QPen pen { QBrush(QColor(), Qt::SolidPattern), thinWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin };
    QFontMetricsF fontMetrics { QGuiApplication::font() };
};

PaintedSymbolItem::PaintedSymbolItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , d(std::make_unique<PaintedSymbolItemPrivate>())
{
    // Deprecated, but items get no QEvent::ApplicationFontChange of their own, and an
    // application-wide event filter per symbol would sit in the path of every event.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    connect(qGuiApp, &QGuiApplication::fontChanged, this, [this](const QFont &font) {
        d->fontMetrics = QFontMetricsF(font);
        update();
    });
    QT_WARNING_POP

    // Two thirds of the font height, after an odd height is raised to even and the result
    // rounded down to a multiple of six.
    const qreal height = d->fontMetrics.height();
    const qreal even = height + std::fmod(height, 2.0);
    const qreal sixes = even - std::fmod(even, 6.0);
    setImplicitSize(sixes + sixes / -3, height);
    setBaselineOffset(d->fontMetrics.ascent());
}

PaintedSymbolItem::~PaintedSymbolItem() = default;

QColor PaintedSymbolItem::color() const
{
    return d->color;
}

void PaintedSymbolItem::setColor(const QColor &color)
{
    if (d->color == color)
        return;
    d->color = color;
    d->pen.setColor(color);
    update();
    Q_EMIT colorChanged();
}

qreal PaintedSymbolItem::penWidth() const
{
    return d->penWidth;
}

PaintedSymbolItem::SymbolType PaintedSymbolItem::symbolType() const
{
    return SymbolType(d->symbolType);
}

void PaintedSymbolItem::setSymbolType(SymbolType type)
{
    if (d->symbolType == type)
        return;
    d->symbolType = type;
    // The stroke width follows the symbol here, on the GUI thread, rather than in paint():
    // paint() may run on the render thread, where no change signal may be emitted, and a
    // binding on penWidth settles before the first frame instead of one frame late.
    if (isDrawable(type))
        setPenWidth(requestedWidth(type));
    update();
    Q_EMIT symbolTypeChanged();
}

void PaintedSymbolItem::setPenWidth(qreal width)
{
    if (d->penWidth == width)
        return;
    if (width == 1 && d->penWidth == thinWidth)
        return;
    d->penWidth = width == 1 ? thinWidth : width;
    d->pen.setWidthF(d->penWidth);
    Q_EMIT penWidthChanged();
}

void PaintedSymbolItem::paint(QPainter *painter)
{
    // Runs on the render thread while the GUI thread waits: reads the state, changes none.
    const int type = d->symbolType;
    if (!isDrawable(type))
        return;

    const qreal p = d->penWidth;
    const qreal e = p * 0.5;
    const qreal w = width() - 2 * p;
    const qreal h = height() - 2 * p;
    if (!(qMin(h, w) > 0))
        return;

    // The vertical arrows sit half a stroke lower and overhang the inner box by half a stroke
    // at both ends; the left arrow's ends are kept half a stroke inside.
    QPointF points[3];
    QPointF offset(p, p);
    switch (type) {
    case Checkmark:
        points[0] = { e, h / 2 + e };
        points[1] = { w / 3, h / 1.2 };
        points[2] = { w - e, h / 6 + e };
        break;
    case LeftArrow:
        points[0] = { w / 1.5 - e, e };
        points[1] = { w * 0.25, h * 0.5 };
        points[2] = { w / 1.5 - e, h - e };
        break;
    case RightArrow:
        points[0] = { w / 3, 0 };
        points[1] = { w * 0.75, h * 0.5 };
        points[2] = { w / 3, h };
        break;
    case UpArrow:
        offset.ry() += e;
        points[0] = { -e, h * 0.75 };
        points[1] = { w * 0.5, h * 0.25 - e };
        points[2] = { w + e, h * 0.75 };
        break;
    case DownArrow:
        offset.ry() += e;
        points[0] = { -e, h * 0.25 };
        points[1] = { w * 0.5, h * 0.75 + e };
        points[2] = { w + e, h * 0.25 };
        break;
    }

    painter->translate(offset);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(d->pen);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->drawPolyline(points, 3);
}
