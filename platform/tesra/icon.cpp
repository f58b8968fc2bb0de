#include "icon.h"

#include "theme.h"

#include <QCache>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QPointer>
#include <QQmlContext>
#include <QQmlFile>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <QSharedPointer>
#include <QSvgRenderer>
#include <QUrl>

#include <cmath>

namespace {

constexpr int DefaultSize = 16;
// The longest side, in device pixels, that an icon is ever rasterised at, however large the
// item or its window: an image and its texture of this size take 64 MB each.
constexpr int LargestSide = 4096;

enum class Kind { None, Theme, Own, Svg, Raster };

struct ResolvedSource
{
    Kind kind = Kind::None;
    QString location; // theme name, or a local or resource path
};

int rasterizations = 0;

bool looksLikeUrl(const QString &source)
{
    if (source.contains(QLatin1Char('/')) || source.contains(QLatin1Char(':')))
        return true;
    static const QStringList suffixes = { QStringLiteral("svg"), QStringLiteral("svgz"), QStringLiteral("png"),
        QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("bmp"), QStringLiteral("gif"),
        QStringLiteral("webp"), QStringLiteral("ico"), QStringLiteral("xpm") };
    return suffixes.contains(QFileInfo(source).suffix().toLower());
}

bool isSvg(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("svg") || suffix == QLatin1String("svgz");
}

ResolvedSource resolveFile(const QString &source, const QObject *item)
{
    QString path;
    if (source.startsWith(QLatin1Char('/')) || source.startsWith(QLatin1String(":/"))) {
        path = source;
    } else {
        QUrl url(source);
        if (url.isRelative()) {
            const QQmlContext *context = qmlContext(item);
            url = context ? context->resolvedUrl(url) : QUrl::fromLocalFile(QFileInfo(source).absoluteFilePath());
        }
        // Anything that is neither a local file nor a resource (http, image providers) is
        // not something this item loads.
        path = QQmlFile::urlToLocalFileOrQrc(url);
    }
    // Checked first so that a missing file stays silent: the loaders below warn about it.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    if (isSvg(path)) {
        if (!QSvgRenderer(path).isValid())
            return {};
        return { Kind::Svg, path };
    }
    if (!QImageReader(path).canRead())
        return {};
    return { Kind::Raster, path };
}

ResolvedSource resolve(const QString &source, const QObject *item)
{
    if (source.isEmpty())
        return {};
    if (looksLikeUrl(source))
        return resolveFile(source, item);
    if (QIcon::hasThemeIcon(source))
        return { Kind::Theme, source };
    const QString own = QStringLiteral(":/qt/qml/org/orvik/tesra/icons/%1.svg").arg(source);
    if (QFile::exists(own))
        return { Kind::Own, own };
    return {};
}

// The size in device pixels to rasterise an item of the given logical size at: its own, but no
// larger than the window can show (an image whose longest side is the window's) nor than
// LargestSide, scaled down as a whole so that it keeps its shape. Empty for nothing to draw.
QSize rasterSize(const QSizeF &logical, qreal dpr, const QSize &window, bool *limited)
{
    *limited = false;
    qreal width = logical.width() * dpr;
    qreal height = logical.height() * dpr;
    if (!std::isfinite(width) || !std::isfinite(height) || width < 0.5 || height < 0.5)
        return {};
    qreal limit = LargestSide;
    const qreal windowSide = qMax(window.width(), window.height()) * dpr;
    if (windowSide >= 1)
        limit = qMin(limit, windowSide);
    const qreal longest = qMax(width, height);
    if (longest > limit) {
        *limited = true;
        width = qMax(qreal(1), width * limit / longest);
        height = qMax(qreal(1), height * limit / longest);
    }
    return QSize(qRound(width), qRound(height));
}

// Places an image of any size into a transparent canvas of the given pixel size, scaled to fit
// and centred on whole pixels, so every icon fills its item the same way.
QImage fitInto(const QImage &image, const QSize &pixels)
{
    if (image.isNull())
        return {};
    if (image.size() == pixels)
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QSize target = image.size().scaled(pixels, Qt::KeepAspectRatio);
    QImage canvas(pixels, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(
        QRect(QPoint((pixels.width() - target.width()) / 2, (pixels.height() - target.height()) / 2), target), image);
    return canvas;
}

QImage renderSvg(const QString &path, const QSize &pixels)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QSizeF natural = renderer.viewBoxF().size();
    if (natural.isEmpty())
        natural = renderer.defaultSize();
    const QSize target = natural.isEmpty() ? pixels : natural.scaled(pixels, Qt::KeepAspectRatio).toSize();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter,
        QRectF(QPointF((pixels.width() - target.width()) / 2, (pixels.height() - target.height()) / 2), target));
    return image;
}

QImage renderRaster(const QString &path, const QSize &pixels)
{
    QImageReader reader(path);
    const QSize natural = reader.size();
    if (natural.isValid() && reader.supportsOption(QImageIOHandler::ScaledSize))
        reader.setScaledSize(natural.scaled(pixels, Qt::KeepAspectRatio));
    return fitInto(reader.read(), pixels);
}

QImage renderTheme(const QString &name, const QSize &pixels, qreal dpr, bool enabled)
{
    const QSize logical(qMax(1, qRound(pixels.width() / dpr)), qMax(1, qRound(pixels.height() / dpr)));
    const QPixmap pixmap = QIcon::fromTheme(name).pixmap(logical, dpr, enabled ? QIcon::Normal : QIcon::Disabled);
    return fitInto(pixmap.toImage(), pixels);
}

// A glyph is an image in one colour on transparency, as monochrome symbol icons are drawn: it
// means its shape, not its colour, and takes the text colour like our own icons. Judged on the
// image's most opaque pixels, where the colour is exact after antialiasing and where the light
// fringe some exporters leave around a shape does not reach; an image without any transparency
// is a picture, whatever its colours.
bool isGlyphImage(const QImage &source)
{
    if (source.isNull() || !source.hasAlphaChannel())
        return false;
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    int mostOpaque = 0;
    bool transparent = false;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            mostOpaque = qMax(mostOpaque, qAlpha(line[x]));
            transparent = transparent || qAlpha(line[x]) < 255;
        }
    }
    if (!transparent || mostOpaque < 32)
        return false;
    const int opaqueEnough = qMax(32, mostOpaque * 3 / 4);
    constexpr int tolerance = 12;
    bool seen = false;
    QRgb first = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            if (qAlpha(pixel) < opaqueEnough)
                continue;
            if (!seen) {
                seen = true;
                first = pixel;
            } else if (qAbs(qRed(pixel) - qRed(first)) > tolerance || qAbs(qGreen(pixel) - qGreen(first)) > tolerance
                || qAbs(qBlue(pixel) - qBlue(first)) > tolerance) {
                return false;
            }
        }
    }
    return seen;
}

// The image of a file, small but enough to judge its colours by: a raster file at its own size
// (smaller if it is large), a drawing at 64 to 256 pixels, so that thin strokes have opaque cores.
QImage sampleOf(const ResolvedSource &resolved)
{
    constexpr int largest = 256;
    constexpr int smallest = 64;
    if (resolved.kind == Kind::Svg) {
        QSvgRenderer renderer(resolved.location);
        QSizeF natural = renderer.viewBoxF().size();
        if (natural.isEmpty())
            natural = renderer.defaultSize();
        if (natural.isEmpty())
            natural = QSizeF(smallest, smallest);
        const qreal longest = qMax(natural.width(), natural.height());
        const qreal side = qBound(qreal(smallest), longest, qreal(largest));
        const QSize pixels = (natural * (side / longest)).toSize().expandedTo(QSize(1, 1));
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter, QRectF(QPointF(0, 0), pixels));
        return image;
    }
    QImageReader reader(resolved.location);
    const QSize natural = reader.size();
    if (natural.isValid() && (natural.width() > largest || natural.height() > largest)
        && reader.supportsOption(QImageIOHandler::ScaledSize))
        reader.setScaledSize(natural.scaled(largest, largest, Qt::KeepAspectRatio));
    return reader.read();
}

// Whether a file is a glyph, judged once per file for the process, on the GUI thread.
bool isGlyph(const ResolvedSource &resolved)
{
    if (resolved.kind != Kind::Svg && resolved.kind != Kind::Raster)
        return false;
    static QHash<QString, bool> judged;
    const auto found = judged.constFind(resolved.location);
    if (found != judged.constEnd())
        return *found;
    const bool glyph = isGlyphImage(sampleOf(resolved));
    judged.insert(resolved.location, glyph);
    return glyph;
}

void tint(QImage &image, const QColor &color)
{
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
}

// Rasterised images of cached icons, process wide, on the GUI thread. The cost is in bytes.
QCache<QString, QImage> &imageCache()
{
    static QCache<QString, QImage> cache(4 * 1024 * 1024);
    return cache;
}

// Textures of cached icons, shared by the nodes of one window. Entries are weak, so a texture
// lives exactly as long as a node shows it and dies with it on the render thread; each window
// may render on a thread of its own, hence the lock.
class SharedTextures
{
public:
    static SharedTextures &instance()
    {
        static SharedTextures textures;
        return textures;
    }

    QSharedPointer<QSGTexture> texture(QQuickWindow *window, const QString &imageKey, const QImage &image)
    {
        const QString key = QString::number(quintptr(window), 16) + QLatin1Char('|') + imageKey;
        QMutexLocker locker(&m_mutex);
        if (QSharedPointer<QSGTexture> texture = m_textures.value(key).toStrongRef())
            return texture;
        QSharedPointer<QSGTexture> texture(window->createTextureFromImage(image));
        if (m_textures.size() >= m_purgeAt) {
            m_textures.removeIf([](const auto &entry) { return entry.value().isNull(); });
            m_purgeAt = qMax(64, int(m_textures.size()) * 2);
        }
        m_textures.insert(key, texture);
        return texture;
    }

private:
    QMutex m_mutex;
    QHash<QString, QWeakPointer<QSGTexture>> m_textures;
    int m_purgeAt = 64;
};

class IconNode : public QSGNode
{
public:
    explicit IconNode(QSGImageNode *imageNode)
        : image(imageNode)
    {
        appendChildNode(image);
    }

    QSGImageNode *image;
    QSharedPointer<QSGTexture> texture; // released after the image node stops showing it
};

} // namespace

class TesraIconPrivate
{
public:
    explicit TesraIconPrivate(TesraIcon *icon)
        : q(icon)
    {
    }

    QColor tintColor();
    void rasterize();
    QImage render(const QSize &pixels, qreal dpr, const QColor &tint) const;

    TesraIcon *q;
    QString source;
    QColor color = Qt::transparent;
    QColor glyphColor;
    bool cache = true;
    ResolvedSource resolved;
    // Attached only once a single-colour icon is drawn untinted and without a glyph colour,
    // since only those follow it.
    QPointer<TesraTheme> theme;

    // Read by the render thread during synchronisation, while the GUI thread waits.
    QImage image;
    QString imageKey;
    bool textureDirty = false;

    bool rasterizeWhenShown = false;

    // Set while the image is smaller than the item, for a window too small to show it all:
    // the window growing is then a reason to rasterise again.
    void followWindowSize(QQuickWindow *window, bool follow);
    QPointer<QQuickWindow> followedWindow;
    QMetaObject::Connection windowWidth;
    QMetaObject::Connection windowHeight;
};

void TesraIconPrivate::followWindowSize(QQuickWindow *window, bool follow)
{
    if (follow && followedWindow == window)
        return;
    QObject::disconnect(windowWidth);
    QObject::disconnect(windowHeight);
    followedWindow = follow ? window : nullptr;
    if (!follow)
        return;
    windowWidth = QObject::connect(window, &QWindow::widthChanged, q, [this] { q->polish(); });
    windowHeight = QObject::connect(window, &QWindow::heightChanged, q, [this] { q->polish(); });
}

QColor TesraIconPrivate::tintColor()
{
    if (color.isValid() && color.alpha() > 0)
        return color;
    // Icons of the platform's theme are drawn as the theme made them.
    if (resolved.kind != Kind::Own && !isGlyph(resolved))
        return {};
    if (glyphColor.isValid())
        return glyphColor;
    if (!theme) {
        theme = qobject_cast<TesraTheme *>(qmlAttachedPropertiesObject<TesraTheme>(q, true));
        if (!theme)
            return QColor(Qt::black);
        QObject::connect(theme, &TesraTheme::colorsChanged, q, [this] { q->polish(); });
    }
    return theme->textColor();
}

QImage TesraIconPrivate::render(const QSize &pixels, qreal dpr, const QColor &tint) const
{
    QImage result;
    switch (resolved.kind) {
    case Kind::None:
        return {};
    case Kind::Theme:
        result = renderTheme(resolved.location, pixels, dpr, q->isEnabled());
        break;
    case Kind::Own:
    case Kind::Svg:
        result = renderSvg(resolved.location, pixels);
        break;
    case Kind::Raster:
        result = renderRaster(resolved.location, pixels);
        break;
    }
    if (!result.isNull() && tint.isValid())
        ::tint(result, tint);
    ++rasterizations;
    return result;
}

// Runs in the polish step, on the GUI thread, so that a burst of property changes costs one
// rasterisation at most, and none while the item is hidden.
void TesraIconPrivate::rasterize()
{
    QQuickWindow *window = q->window();
    if (!window)
        return;
    if (!q->isVisible()) {
        rasterizeWhenShown = true;
        return;
    }
    rasterizeWhenShown = false;

    const qreal dpr = window->effectiveDevicePixelRatio();
    bool limited = false;
    const QSize pixels = rasterSize(q->size(), dpr, window->size(), &limited);
    followWindowSize(window, limited && !pixels.isEmpty() && resolved.kind != Kind::None);
    if (resolved.kind == Kind::None || pixels.isEmpty()) {
        if (!image.isNull() || !imageKey.isEmpty()) {
            image = QImage();
            imageKey.clear();
            q->update();
        }
        return;
    }

    const QColor tint = tintColor();
    QString key = QString::number(int(resolved.kind)) + QLatin1Char('|') + resolved.location + QLatin1Char('|')
        + QString::number(pixels.width()) + QLatin1Char('x') + QString::number(pixels.height()) + QLatin1Char('|')
        + (tint.isValid() ? QString::number(tint.rgba(), 16) : QStringLiteral("-"));
    if (resolved.kind == Kind::Theme)
        key += QLatin1Char('|') + QIcon::themeName() + (q->isEnabled() ? QLatin1String("") : QLatin1String("|off"));
    if (!cache)
        key += QLatin1String("|private");
    if (key == imageKey)
        return;

    QImage next;
    if (cache) {
        if (const QImage *hit = imageCache().object(key))
            next = *hit;
    }
    if (next.isNull()) {
        next = render(pixels, dpr, tint);
        if (cache && !next.isNull())
            imageCache().insert(key, new QImage(next), qMax<qsizetype>(1, next.sizeInBytes()));
    }
    image = next;
    imageKey = key;
    textureDirty = true;
    q->update();
}

TesraIcon::TesraIcon(QQuickItem *parent)
    : QQuickItem(parent)
    , d(std::make_unique<TesraIconPrivate>(this))
{
    setFlag(ItemHasContents);
    setImplicitSize(DefaultSize, DefaultSize);
    connect(this, &QQuickItem::smoothChanged, this, &QQuickItem::update);
}

TesraIcon::~TesraIcon()
{
    // The attached theme outlives this part of the item: taking the item out of its parent,
    // further down the destruction, makes it announce new colours, and nothing may polish
    // what is half destroyed.
    if (d->theme)
        QObject::disconnect(d->theme, nullptr, this, nullptr);
}

QString TesraIcon::source() const
{
    return d->source;
}

void TesraIcon::setSource(const QString &source)
{
    if (source == d->source)
        return;
    d->source = source;
    const bool wasValid = isValid();
    d->resolved = resolve(source, this);
    polish();
    Q_EMIT sourceChanged();
    if (wasValid != isValid())
        Q_EMIT validChanged();
}

QColor TesraIcon::color() const
{
    return d->color;
}

void TesraIcon::setColor(const QColor &color)
{
    if (color == d->color)
        return;
    d->color = color;
    polish();
    Q_EMIT colorChanged();
}

QColor TesraIcon::glyphColor() const
{
    return d->glyphColor;
}

void TesraIcon::setGlyphColor(const QColor &color)
{
    if (color == d->glyphColor)
        return;
    d->glyphColor = color;
    // Only single-colour icons show it; for others the next polish finds nothing to do.
    if (d->resolved.kind != Kind::None)
        polish();
    Q_EMIT glyphColorChanged();
}

void TesraIcon::resetGlyphColor()
{
    setGlyphColor(QColor());
}

bool TesraIcon::cache() const
{
    return d->cache;
}

void TesraIcon::setCache(bool cache)
{
    if (cache == d->cache)
        return;
    d->cache = cache;
    polish();
    Q_EMIT cacheChanged();
}

bool TesraIcon::isValid() const
{
    return d->resolved.kind != Kind::None;
}

int TesraIcon::rasterizationCount()
{
    return rasterizations;
}

void TesraIcon::updatePolish()
{
    d->rasterize();
}

QSGNode *TesraIcon::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (d->image.isNull() || width() <= 0 || height() <= 0) {
        delete oldNode;
        return nullptr;
    }
    auto *node = static_cast<IconNode *>(oldNode);
    if (!node) {
        node = new IconNode(window()->createImageNode());
        d->textureDirty = true;
    }
    if (d->textureDirty) {
        QSharedPointer<QSGTexture> texture = d->cache
            ? SharedTextures::instance().texture(window(), d->imageKey, d->image)
            : QSharedPointer<QSGTexture>(window()->createTextureFromImage(d->image));
        node->image->setTexture(texture.data());
        node->image->setSourceRect(QRectF(QPointF(0, 0), texture->textureSize()));
        node->texture = texture;
        d->textureDirty = false;
    }
    node->image->setRect(boundingRect());
    node->image->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    return node;
}

void TesraIcon::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        polish();
        update();
    }
}

void TesraIcon::itemChange(ItemChange change, const ItemChangeData &value)
{
    switch (change) {
    case ItemSceneChange:
        // The new window may have another device pixel ratio.
        if (value.window)
            polish();
        break;
    case ItemDevicePixelRatioHasChanged:
        polish();
        break;
    case ItemVisibleHasChanged:
        if (value.boolValue && d->rasterizeWhenShown)
            polish();
        break;
    case ItemEnabledHasChanged:
        if (d->resolved.kind == Kind::Theme)
            polish();
        break;
    default:
        break;
    }
    QQuickItem::itemChange(change, value);
}
