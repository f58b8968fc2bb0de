/*
 * Holds an icon's values in one reference-counted block that copies share until one of them is
 * written. Setters go through the non-const pointer, which detaches first, so other copies keep
 * their values. A relative source gains a second, resolved form, which readers get in place of the
 * raw one; writing the source discards it, so set the source before the resolved form.
 */
#include "qquickicon.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace Coravel {

class QQuickIconPrivate : public QSharedData
{
public:
    QString name;
    QUrl source;
    // Empty until a relative source is resolved.
    QUrl resolvedSource;
    int width = 0;
    int height = 0;
    QColor color = Qt::transparent;
    bool cache = true;
};

QQuickIcon::QQuickIcon()
    : d(new QQuickIconPrivate)
{
}

QQuickIcon::QQuickIcon(const QQuickIcon &other) = default;
// Defaulted here because releasing the block needs the complete private type, which the header
// only forward-declares.
QQuickIcon::~QQuickIcon() = default;
QQuickIcon &QQuickIcon::operator=(const QQuickIcon &other) = default;

bool QQuickIcon::operator==(const QQuickIcon &other) const
{
    const QQuickIconPrivate *a = d.constData();
    const QQuickIconPrivate *b = other.d.constData();
    // Copies not written since they were made share one block, so the field comparison is skipped.
    if (a == b)
        return true;
    return a->name == b->name && a->source == b->source && a->resolvedSource == b->resolvedSource
        && a->width == b->width && a->height == b->height && a->color == b->color && a->cache == b->cache;
}

bool QQuickIcon::isEmpty() const
{
    return d->name.isEmpty() && d->source.isEmpty();
}

QString QQuickIcon::name() const
{
    return d->name;
}

void QQuickIcon::setName(const QString &name)
{
    d->name = name;
}

void QQuickIcon::resetName()
{
    d->name = QString();
}

QUrl QQuickIcon::source() const
{
    return d->source;
}

void QQuickIcon::setSource(const QUrl &source)
{
    d->source = source;
    // A stale form would hide the new source in resolvedSource() and stop
    // ensureRelativeSourceResolved() from resolving it.
    d->resolvedSource = QUrl();
}

void QQuickIcon::resetSource()
{
    d->source = QUrl();
    d->resolvedSource = QUrl();
}

QUrl QQuickIcon::resolvedSource() const
{
    return d->resolvedSource.isEmpty() ? d->source : d->resolvedSource;
}

void QQuickIcon::ensureRelativeSourceResolved(const QObject *owner)
{
    // Read without detaching: most icons need nothing written here.
    const QQuickIconPrivate *data = d.constData();
    if (!data->resolvedSource.isEmpty() || data->source.isEmpty() || !data->source.isRelative())
        return;
    const QQmlContext *context = owner ? qmlContext(owner) : nullptr;
    if (!context)
        return;
    // For example, "a.png" used in qrc:/ui/Main.qml becomes qrc:/ui/a.png.
    const QUrl resolved = context->resolvedUrl(data->source);
    if (resolved != data->source)
        d->resolvedSource = resolved;
}

void QQuickIcon::setResolvedSource(const QUrl &resolved)
{
    // A form equal to the source is stored as empty, so operator== does not tell apart two icons
    // that differ only in that. Reading through constData() avoids a detach when nothing changes.
    const QUrl value = resolved == d.constData()->source ? QUrl() : resolved;
    if (value != d.constData()->resolvedSource)
        d->resolvedSource = value;
}

int QQuickIcon::width() const
{
    return d->width;
}

void QQuickIcon::setWidth(int width)
{
    d->width = width;
}

void QQuickIcon::resetWidth()
{
    d->width = 0;
}

int QQuickIcon::height() const
{
    return d->height;
}

void QQuickIcon::setHeight(int height)
{
    d->height = height;
}

void QQuickIcon::resetHeight()
{
    d->height = 0;
}

QColor QQuickIcon::color() const
{
    return d->color;
}

void QQuickIcon::setColor(const QColor &color)
{
    d->color = color;
}

void QQuickIcon::resetColor()
{
    d->color = Qt::transparent;
}

bool QQuickIcon::cache() const
{
    return d->cache;
}

void QQuickIcon::setCache(bool cache)
{
    d->cache = cache;
}

void QQuickIcon::resetCache()
{
    d->cache = true;
}

} // namespace Coravel
