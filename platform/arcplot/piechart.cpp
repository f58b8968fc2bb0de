/*
 * Draws the rows of several model sources as concentric rings, in a data step and a drawing step.
 * rebuild() turns the sources' values and colours into rings whenever a source is added, cleared,
 * replaced, destroyed or reports new data. paint() lays the stored rings out with the current
 * angles, thickness and size, so the setters for those just ask for a repaint. watch() and
 * unwatch() keep one set of connections per source, even if it supplies both values and colours;
 * unwatch() must run after the source has been taken out of the place it held.
 */
#include "piechart.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

struct Segment
{
    qreal value;
    QColor color;
};

struct Ring
{
    QList<Segment> segments;
    // Sum of the segments' values, the divisor for each share in paint().
    qreal total = 0;
};

// Text goes through QColor's own parser. What cannot be read, a missing row included, gives an
// invalid colour, which paint() leaves as a gap.
QColor toColor(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QColor)
        return value.value<QColor>();
    if (value.metaType().id() == QMetaType::QString)
        return QColor(value.toString());
    return value.canConvert<QColor>() ? value.value<QColor>() : QColor();
}

// Negative, non-finite and non-numeric values become 0, so no segment runs against the direction
// of the span: 3, -1 and 1 take shares of 3/4, 0 and 1/4.
qreal toValue(const QVariant &value)
{
    bool ok = false;
    const qreal number = value.toReal(&ok);
    return ok && std::isfinite(number) && number > 0 ? number : 0;
}

// The part of the annulus between the two radii from angle over sweep, in degrees with 0 at
// 12 o'clock and clockwise positive. An inner radius of 0 makes it a sector.
QPainterPath segmentPath(const QPointF &centre, qreal outer, qreal inner, qreal angle, qreal sweep)
{
    // QPainter counts from 3 o'clock, anticlockwise.
    const qreal start = 90 - angle;
    const QRectF outerRect(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer);
    QPainterPath path;
    // Out along the outer arc, then back along the inner one: angle 0 and sweep 90 start at 90,
    // follow the outer arc to 0 (3 o'clock) and return on the inner arc from 0 to 90. arcTo()
    // itself draws the straight edge to the start of the second arc.
    path.arcMoveTo(outerRect, start);
    path.arcTo(outerRect, start, -sweep);
    if (inner > 0) {
        const QRectF innerRect(centre.x() - inner, centre.y() - inner, 2 * inner, 2 * inner);
        path.arcTo(innerRect, start - sweep, sweep);
    } else {
        path.lineTo(centre);
    }
    path.closeSubpath();
    return path;
}

} // namespace

class ArcplotPieChartPrivate
{
public:
    explicit ArcplotPieChartPrivate(ArcplotPieChart *chart)
        : q(chart)
    {
    }

    static void append(QQmlListProperty<ArcplotModelSource> *list, ArcplotModelSource *source);
    static qsizetype count(QQmlListProperty<ArcplotModelSource> *list);
    static ArcplotModelSource *at(QQmlListProperty<ArcplotModelSource> *list, qsizetype index);
    static void clear(QQmlListProperty<ArcplotModelSource> *list);

    void watch(ArcplotModelSource *source);
    void unwatch(ArcplotModelSource *source);
    // Reads values and colours into rings: done when the data changes, never per frame, so
    // animating the angles only recomputes where the segments lie.
    void rebuild();

    ArcplotPieChart *q;
    // Not owned; the destroyed handler in watch() removes dead ones. A source listed twice makes
    // two rings.
    QList<ArcplotModelSource *> valueSources;
    ArcplotModelSource *colorSource = nullptr;
    qreal fromAngle = 0;
    qreal toAngle = 360;
    qreal thickness = 10;
    bool filled = false;
    QList<Ring> rings;
    // Keyed by QObject because that is all the destroyed signal hands over; one entry per source
    // in use.
    QHash<QObject *, QList<QMetaObject::Connection>> watched;
};

void ArcplotPieChartPrivate::append(QQmlListProperty<ArcplotModelSource> *list, ArcplotModelSource *source)
{
    // data is the private object that valueSources() put into the list property.
    auto *self = static_cast<ArcplotPieChartPrivate *>(list->data);
    if (!source)
        return;
    self->valueSources.append(source);
    self->watch(source);
    self->rebuild();
    Q_EMIT self->q->valueSourcesChanged();
}

qsizetype ArcplotPieChartPrivate::count(QQmlListProperty<ArcplotModelSource> *list)
{
    return static_cast<ArcplotPieChartPrivate *>(list->data)->valueSources.size();
}

ArcplotModelSource *ArcplotPieChartPrivate::at(QQmlListProperty<ArcplotModelSource> *list, qsizetype index)
{
    return static_cast<ArcplotPieChartPrivate *>(list->data)->valueSources.value(index);
}

void ArcplotPieChartPrivate::clear(QQmlListProperty<ArcplotModelSource> *list)
{
    auto *self = static_cast<ArcplotPieChartPrivate *>(list->data);
    if (self->valueSources.isEmpty())
        return;
    // unwatch() ignores a source that is still listed, so the list is emptied first and a copy is
    // walked.
    const QList<ArcplotModelSource *> sources = self->valueSources;
    self->valueSources.clear();
    for (ArcplotModelSource *source : sources)
        self->unwatch(source);
    self->rebuild();
    Q_EMIT self->q->valueSourcesChanged();
}

void ArcplotPieChartPrivate::watch(ArcplotModelSource *source)
{
    // A source may serve as a value source and the colour source at once; connect it once.
    if (watched.contains(source))
        return;
    watched.insert(source,
        {
            QObject::connect(source, &ArcplotModelSource::dataChanged, q, [this] { rebuild(); }),
            QObject::connect(source, &QObject::destroyed, q,
                [this](QObject *object) {
                    // The source is already past its own destructor, so the pointer is only
                    // compared, never followed. It has to leave the list and colorSource before
                    // rebuild(), which reads the sources still held.
                    watched.remove(object);
                    const bool wasValueSource = valueSources.removeAll(object) > 0;
                    const bool wasColorSource = colorSource == object;
                    if (wasColorSource)
                        colorSource = nullptr;
                    rebuild();
                    if (wasValueSource)
                        Q_EMIT q->valueSourcesChanged();
                    if (wasColorSource)
                        Q_EMIT q->colorSourceChanged();
                }),
        });
}

void ArcplotPieChartPrivate::unwatch(ArcplotModelSource *source)
{
    // A source still in use as the other kind, or listed again, keeps its connections.
    if (source == colorSource || valueSources.contains(source))
        return;
    const QList<QMetaObject::Connection> connections = watched.take(source);
    for (const QMetaObject::Connection &connection : connections)
        QObject::disconnect(connection);
}

void ArcplotPieChartPrivate::rebuild()
{
    rings.clear();
    const QVariantList colors = colorSource ? colorSource->items() : QVariantList();
    for (const ArcplotModelSource *source : std::as_const(valueSources)) {
        Ring ring;
        const QVariantList &values = source->items();
        ring.segments.reserve(values.size());
        for (qsizetype row = 0; row < values.size(); ++row) {
            // value() gives an invalid variant past the end, so a row without a colour still takes
            // its share: values 1, 1, 2 with two colours leave half the span empty.
            const Segment segment { toValue(values.at(row)), toColor(colors.value(row)) };
            ring.total += segment.value;
            ring.segments.append(segment);
        }
        rings.append(ring);
    }
    q->update();
}

ArcplotPieChart::ArcplotPieChart(QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , d(std::make_unique<ArcplotPieChartPrivate>(this))
{
    setAntialiasing(true);
}

ArcplotPieChart::~ArcplotPieChart() = default;

QQmlListProperty<ArcplotModelSource> ArcplotPieChart::valueSources()
{
    return QQmlListProperty<ArcplotModelSource>(this, d.get(), &ArcplotPieChartPrivate::append,
        &ArcplotPieChartPrivate::count, &ArcplotPieChartPrivate::at, &ArcplotPieChartPrivate::clear);
}

ArcplotModelSource *ArcplotPieChart::colorSource() const
{
    return d->colorSource;
}

void ArcplotPieChart::setColorSource(ArcplotModelSource *source)
{
    if (source == d->colorSource)
        return;
    // The new source is stored before unwatch() runs, which would otherwise still find the
    // previous one in use.
    ArcplotModelSource *previous = d->colorSource;
    d->colorSource = source;
    if (previous)
        d->unwatch(previous);
    if (source)
        d->watch(source);
    d->rebuild();
    Q_EMIT colorSourceChanged();
}

qreal ArcplotPieChart::fromAngle() const
{
    return d->fromAngle;
}

void ArcplotPieChart::setFromAngle(qreal angle)
{
    if (qFuzzyCompare(angle, d->fromAngle))
        return;
    d->fromAngle = angle;
    update();
    Q_EMIT fromAngleChanged();
}

qreal ArcplotPieChart::toAngle() const
{
    return d->toAngle;
}

void ArcplotPieChart::setToAngle(qreal angle)
{
    if (qFuzzyCompare(angle, d->toAngle))
        return;
    d->toAngle = angle;
    update();
    Q_EMIT toAngleChanged();
}

qreal ArcplotPieChart::thickness() const
{
    return d->thickness;
}

void ArcplotPieChart::setThickness(qreal thickness)
{
    if (qFuzzyCompare(thickness, d->thickness))
        return;
    d->thickness = thickness;
    update();
    Q_EMIT thicknessChanged();
}

bool ArcplotPieChart::filled() const
{
    return d->filled;
}

void ArcplotPieChart::setFilled(bool filled)
{
    if (filled == d->filled)
        return;
    d->filled = filled;
    update();
    Q_EMIT filledChanged();
}

void ArcplotPieChart::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // paint() depends on the size and not the position, so a mere move needs no repaint.
    if (newGeometry.size() != oldGeometry.size())
        update();
}

void ArcplotPieChart::paint(QPainter *painter)
{
    // The sign survives the clamp and gives the direction: 0 to 450 becomes 360, 90 to 0 becomes
    // -90.
    const qreal span = qBound<qreal>(-360, d->toAngle - d->fromAngle, 360);
    const qreal radius = qMin(width(), height()) / 2;
    if (qFuzzyIsNull(span) || radius <= 0)
        return;
    const QPointF centre(width() / 2, height() / 2);
    const qreal thickness = qMax<qreal>(0, d->thickness);

    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    for (qsizetype index = 0; index < d->rings.size(); ++index) {
        const Ring &ring = d->rings.at(index);
        // Each ring starts where the previous one ends: a 100 by 80 item with thickness 10 has
        // radius 40, so the rings cover 40 to 30, 30 to 20 and so on. Once no radius is left, the
        // rings further in have no room either.
        const qreal outer = radius - index * thickness;
        if (outer <= 0)
            break;
        const bool innermost = index == d->rings.size() - 1;
        // Filling takes the last ring to the centre; a ring thicker than the radius left to it
        // stops there.
        const qreal inner = d->filled && innermost ? 0 : qMax<qreal>(0, outer - thickness);
        // A total of 0 would divide by zero below; equal radii, from a thickness of 0, leave
        // nothing to fill.
        if (ring.total <= 0 || (inner >= outer))
            continue;

        qreal angle = d->fromAngle;
        for (qsizetype row = 0; row < ring.segments.size();) {
            // Neighbours of one colour are one shape: no antialiased seam between them.
            const QColor color = ring.segments.at(row).color;
            qreal sweep = 0;
            // The body runs at least once, so row always advances. Values 1, 1, 2 over 360 degrees
            // sweep 90, 90 and 180; if the first two share a colour, they become one shape of 180
            // degrees.
            do {
                sweep += span * ring.segments.at(row).value / ring.total;
                ++row;
            } while (row < ring.segments.size() && ring.segments.at(row).color == color);
            if (color.isValid() && color.alpha() > 0 && !qFuzzyIsNull(sweep))
                painter->fillPath(segmentPath(centre, outer, inner, angle, sweep), color);
            // Advances past unpainted runs too, which is what leaves the gap.
            angle += sweep;
        }
    }
}
