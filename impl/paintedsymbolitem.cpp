#include "paintedsymbolitem.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QtMath>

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

// What a symbol looks like on a raster device: a page of check boxes shows one mark many times
// over, and stroking it once is cheaper than stroking it for each box.
struct RasterKey
{
    int type;
    quint64 color;
    qreal penWidth;
    qreal width;
    qreal height;
    qreal scale;

    bool operator==(const RasterKey &other) const
    {
        return type == other.type && color == other.color && penWidth == other.penWidth && width == other.width
            && height == other.height && scale == other.scale;
    }
};

size_t qHash(const RasterKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.type, key.color, key.penWidth, key.width, key.height, key.scale);
}

// Shared by every symbol of the process; paint() may run on several render threads at once.
struct RasterCache
{
    // Enough for the marks of a few sizes and colours; a window that shows more starts over.
    static constexpr qsizetype capacity = 64;
    // Symbols are icon-sized; a larger one (in device pixels) is stroked where it is drawn,
    // rather than kept as an image.
    static constexpr qreal largestExtent = 512;

    QMutex mutex;
    QHash<RasterKey, QImage> images;
};

RasterCache &rasterCache()
{
    static RasterCache cache;
    return cache;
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
    const qreal w = width() - 2 * p;
    const qreal h = height() - 2 * p;
    if (!(qMin(h, w) > 0))
        return;

    // A raster device, untransformed, drawn on as usual: the stroked symbol is copied from the
    // cache, where it was stroked the same way into a transparent image of the device's pixel
    // ratio. Anything else (another device, a transformation, an opacity) is stroked here.
    const QPaintDevice *device = painter->device();
    const bool raster = device && (device->devType() == QInternal::Image || device->devType() == QInternal::Pixmap);
    const qreal scale = raster ? device->devicePixelRatio() : 1;
    if (raster && d->color.isValid() && painter->transform().isIdentity() && painter->opacity() == 1
        && painter->compositionMode() == QPainter::CompositionMode_SourceOver
        && width() * scale <= RasterCache::largestExtent && height() * scale <= RasterCache::largestExtent) {
        const RasterKey key { type, quint64(d->color.rgba64()), p, width(), height(), scale };
        QImage image;
        {
            RasterCache &cache = rasterCache();
            QMutexLocker locker(&cache.mutex);
            image = cache.images.value(key);
            if (image.isNull()) {
                image = QImage(qCeil(width() * scale), qCeil(height() * scale), QImage::Format_ARGB32_Premultiplied);
                image.setDevicePixelRatio(scale);
                image.fill(Qt::transparent);
                QPainter imagePainter(&image);
                stroke(&imagePainter);
                imagePainter.end();
                if (cache.images.size() >= RasterCache::capacity)
                    cache.images.clear();
                cache.images.insert(key, image);
            }
        }
        // The painter is left as stroking leaves it: translated, with the pen and no brush.
        const QPointF offset = symbolOffset();
        painter->translate(offset);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(d->pen);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->drawImage(-offset, image);
        return;
    }
    stroke(painter);
}

QPointF PaintedSymbolItem::symbolOffset() const
{
    // The vertical arrows sit half a stroke lower.
    const qreal p = d->penWidth;
    const int type = d->symbolType;
    return type == UpArrow || type == DownArrow ? QPointF(p, p + p * 0.5) : QPointF(p, p);
}

void PaintedSymbolItem::stroke(QPainter *painter) const
{
    const qreal p = d->penWidth;
    const qreal e = p * 0.5;
    const qreal w = width() - 2 * p;
    const qreal h = height() - 2 * p;

    // The vertical arrows overhang the inner box by half a stroke at both ends; the left
    // arrow's ends are kept half a stroke inside.
    QPointF points[3];
    switch (d->symbolType) {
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
        points[0] = { -e, h * 0.75 };
        points[1] = { w * 0.5, h * 0.25 - e };
        points[2] = { w + e, h * 0.75 };
        break;
    case DownArrow:
        points[0] = { -e, h * 0.25 };
        points[1] = { w * 0.5, h * 0.75 + e };
        points[2] = { w + e, h * 0.25 };
        break;
    }

    painter->translate(symbolOffset());
    painter->setBrush(Qt::NoBrush);
    painter->setPen(d->pen);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->drawPolyline(points, 3);
}
