/*
 * Computes the outline, border and shadow of a rounded rectangle and turns them into either a
 * triangle mesh or a list of painter fills. computeShape() comes first: it replaces non-finite
 * numbers, limits radii and border width and works out the bounds, and buildMesh() and
 * preparePainting() rely on those ranges. Both trace their outlines with appendContour(), which
 * walks the corners in a fixed clockwise order using segment counts chosen by the caller. The mesh
 * gets its soft edges by blending vertex colours, the painter route from gradients and QPainter's
 * anti-aliasing.
 */
#include "shadowshape.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace Tesra {

namespace {

qreal finiteOr(qreal value, qreal fallback)
{
    return std::isfinite(value) ? value : fallback;
}

// A device pixel ratio to scale by: positive and finite, else 1.
qreal validRatio(qreal ratio)
{
    return ratio > 0 && std::isfinite(ratio) ? ratio : 1;
}

QColor withOpacity(QColor color, qreal factor)
{
    color.setAlphaF(float(color.alphaF() * factor));
    return color;
}

// QSGVertexColorMaterial expects premultiplied colours. Adding 127 rounds to the nearest value: a
// channel of 200 at alpha 128 becomes 25727 / 255 = 100.
QSGGeometry::ColoredPoint2D vertex(QPointF point, const QColor &color)
{
    const QRgb rgb = color.rgba();
    const int alpha = qAlpha(rgb);
    auto premultiply = [alpha](int channel) { return uchar((channel * alpha + 127) / 255); };
    QSGGeometry::ColoredPoint2D v;
    v.set(float(point.x()), float(point.y()), premultiply(qRed(rgb)), premultiply(qGreen(rgb)), premultiply(qBlue(rgb)),
        uchar(alpha));
    return v;
}

// An arc of n segments has n + 1 points, so 4 segments in each corner make an outline of 20.
// stitch() and fan() index by this count, so it has to match what appendContour() adds.
int contourSize(const int segments[CornerCount])
{
    int size = 0;
    for (int corner = 0; corner < CornerCount; ++corner)
        size += segments[corner] + 1;
    return size;
}

// Steps of the falloff that the mesh's rings and the painter's gradient stops sample.
constexpr int falloffStops = 8;

// Appends vertices and triangles to a mesh it does not own. The indices are 16-bit, which is
// enough: at 64 segments a corner an outline has 260 points, and nine shadow outlines, four body
// outlines and two centres come to 3382 vertices.
class MeshBuilder
{
public:
    explicit MeshBuilder(ShadowedMesh &mesh)
        : m_mesh(mesh)
    {
    }

    int addContour(const RoundedBox &box, const int segments[CornerCount], const QColor &color)
    {
        m_points.clear();
        appendContour(m_points, box, segments);
        const int first = int(m_mesh.vertices.size());
        for (const QPointF &point : std::as_const(m_points))
            m_mesh.vertices.append(vertex(point, color));
        return first;
    }

    // Quads between two outlines of the same point count.
    void stitch(int outer, int inner, int count)
    {
        for (int j = 0; j < count; ++j) {
            const int k = (j + 1) % count;
            triangle(outer + j, outer + k, inner + k);
            triangle(outer + j, inner + k, inner + j);
        }
    }

    // The inside of a convex outline.
    void fan(int first, int count, QPointF center, const QColor &color)
    {
        const int middle = int(m_mesh.vertices.size());
        m_mesh.vertices.append(vertex(center, color));
        for (int j = 0; j < count; ++j)
            triangle(middle, first + j, first + (j + 1) % count);
    }

private:
    void triangle(int a, int b, int c)
    {
        m_mesh.indices.append(quint16(a));
        m_mesh.indices.append(quint16(b));
        m_mesh.indices.append(quint16(c));
    }

    ShadowedMesh &m_mesh;
    QList<QPointF> m_points;
};

// Spreads the falloff over the part of the gradient between from and to. From 0.25 to 1, the
// middle stop (t = 0.5) lands at 0.625 with a quarter of the colour's opacity.
void setFalloffStops(QGradient &gradient, qreal from, qreal to, const QColor &color)
{
    for (int k = 0; k <= falloffStops; ++k) {
        const qreal t = qreal(k) / falloffStops;
        gradient.setColorAt(from + (to - from) * t, withOpacity(color, shadowFalloff(t)));
    }
}

// QPainter's raster engine turns coordinates into integers and fixed point numbers; far
// beyond any screen they overflow, and it crashes. What lies out there is never seen, so the
// software painting keeps its polygons within a few million pixels of the item.
constexpr qreal paintLimit = 1 << 22;

QPolygonF bounded(QPolygonF polygon)
{
    for (QPointF &point : polygon)
        point = QPointF(std::clamp(point.x(), -paintLimit, paintLimit), std::clamp(point.y(), -paintLimit, paintLimit));
    return polygon;
}

void addPiece(QList<ShadowedPainting::Piece> &pieces, const QRectF &rect, const QBrush &brush)
{
    const QRectF shown = rect & QRectF(-paintLimit, -paintLimit, 2 * paintLimit, 2 * paintLimit);
    if (shown.width() > 0 && shown.height() > 0)
        pieces.append({ QPolygonF(shown), brush });
}

// The shadow as abutting tiles: a solid middle, a linear gradient along each straight edge
// and a radial one around each corner, which together give the exact distance falloff of
// the rounded shape.
void addShadowPieces(QList<ShadowedPainting::Piece> &pieces, const RoundedBox &box, qreal size, const QColor &color)
{
    const qreal l = box.rect.left();
    const qreal t = box.rect.top();
    const qreal r = box.rect.right();
    const qreal b = box.rect.bottom();
    const qreal *radii = box.radii;
    // Its gradients cannot be computed that far out (the raster engine crashes), and a
    // shadow reaching there is not seen in any window.
    if (!(std::max({ std::abs(l), std::abs(t), std::abs(r), std::abs(b) }) + size < paintLimit))
        return;

    const QPointF centers[CornerCount]
        = { { l + radii[TopLeft], t + radii[TopLeft] }, { r - radii[TopRight], t + radii[TopRight] },
              { r - radii[BottomRight], b - radii[BottomRight] }, { l + radii[BottomLeft], b - radii[BottomLeft] } };
    const QRectF cornerTiles[CornerCount] = { QRectF(QPointF(l - size, t - size), centers[TopLeft]),
        QRectF(QPointF(centers[TopRight].x(), t - size), QPointF(r + size, centers[TopRight].y())),
        QRectF(centers[BottomRight], QPointF(r + size, b + size)),
        QRectF(QPointF(l - size, centers[BottomLeft].y()), QPointF(centers[BottomLeft].x(), b + size)) };
    for (int corner = 0; corner < CornerCount; ++corner) {
        // The gradient spans the arc and the shadow beyond it. With a radius of 4 and a size of 12
        // the outer radius is 16, and the colour stays solid up to 4 / 16 = 0.25 before it starts
        // to fall.
        const qreal outerRadius = radii[corner] + size;
        QRadialGradient gradient(centers[corner], outerRadius);
        const qreal start = radii[corner] / outerRadius;
        if (start > 0)
            gradient.setColorAt(0, color);
        setFalloffStops(gradient, start, 1, color);
        addPiece(pieces, cornerTiles[corner], gradient);
    }

    // from lies on the box's edge and to one shadow size outside it. Only the direction across the
    // edge matters, so the other coordinate can be 0.
    auto edge = [&](const QRectF &rect, QPointF from, QPointF to) {
        QLinearGradient gradient(from, to);
        setFalloffStops(gradient, 0, 1, color);
        addPiece(pieces, rect, gradient);
    };
    edge(QRectF(QPointF(centers[TopLeft].x(), t - size), QPointF(centers[TopRight].x(), t)), { 0, t }, { 0, t - size });
    edge(QRectF(QPointF(r, centers[TopRight].y()), QPointF(r + size, centers[BottomRight].y())), { r, 0 },
        { r + size, 0 });
    edge(QRectF(QPointF(centers[BottomLeft].x(), b), QPointF(centers[BottomRight].x(), b + size)), { 0, b },
        { 0, b + size });
    edge(QRectF(QPointF(l - size, centers[TopLeft].y()), QPointF(l, centers[BottomLeft].y())), { l, 0 },
        { l - size, 0 });

    // The box without its four corner squares.
    const QPolygonF middle({ { centers[TopLeft].x(), t }, { centers[TopRight].x(), t }, centers[TopRight],
        { r, centers[TopRight].y() }, { r, centers[BottomRight].y() }, centers[BottomRight],
        { centers[BottomRight].x(), b }, { centers[BottomLeft].x(), b }, centers[BottomLeft],
        { l, centers[BottomLeft].y() }, { l, centers[TopLeft].y() }, centers[TopLeft] });
    pieces.append({ bounded(middle), QBrush(color) });
}

QPolygonF contourPolygon(const RoundedBox &box, const int segments[CornerCount])
{
    QList<QPointF> points;
    appendContour(points, box, segments);
    return bounded(QPolygonF(points));
}

} // namespace

// A positive d grows the box and a negative one shrinks it, and the radii follow so that the
// outlines stay parallel. A box shrunk past nothing collapses onto its centre line instead of
// turning inside out: 10 by 4 with d = -3 becomes 4 by 0, and its radii are clamped to 0.
RoundedBox RoundedBox::adjusted(qreal d) const
{
    RoundedBox box;
    box.rect = rect.adjusted(-d, -d, d, d);
    if (box.rect.width() < 0)
        box.rect = QRectF(rect.center().x(), box.rect.y(), 0, box.rect.height());
    if (box.rect.height() < 0)
        box.rect = QRectF(box.rect.x(), rect.center().y(), box.rect.width(), 0);
    const qreal maxRadius = std::min(box.rect.width(), box.rect.height()) / 2;
    for (int corner = 0; corner < CornerCount; ++corner)
        box.radii[corner] = std::clamp(radii[corner] + d, qreal(0), maxRadius);
    return box;
}

RoundedBox RoundedBox::translated(QPointF offset) const
{
    RoundedBox box = *this;
    box.rect.translate(offset);
    return box;
}

// A NaN or infinite number falls back to a default instead of spreading into the geometry, and a
// width or height that is not positive gives the empty shape.
ShadowedShape computeShape(const ShadowedInput &input)
{
    ShadowedShape shape;
    const qreal width = finiteOr(input.size.width(), 0);
    const qreal height = finiteOr(input.size.height(), 0);
    if (width <= 0 || height <= 0)
        return shape;

    // Half the shorter side, so that two arcs on one side cannot overlap: in a 40 by 20 item a
    // radius of 30 becomes 10. The border width shares this limit.
    const qreal maxRadius = std::min(width, height) / 2;
    const qreal radius = std::max(finiteOr(input.radius, 0), qreal(0));
    shape.outer.rect = QRectF(0, 0, width, height);
    for (int corner = 0; corner < CornerCount; ++corner) {
        const qreal own = finiteOr(input.corners[corner], -1);
        shape.outer.radii[corner] = std::min(own < 0 ? radius : own, maxRadius);
    }

    // As with Qt's Rectangle, a transparent border is no border: the fill reaches the edge.
    shape.borderWidth = std::clamp(finiteOr(input.borderWidth, 0), qreal(0), maxRadius);
    if (shape.borderWidth > 0 && input.borderColor.alpha() > 0) {
        shape.border = input.borderColor;
        shape.inner = shape.outer.adjusted(-shape.borderWidth);
    } else {
        shape.borderWidth = 0;
        shape.inner = shape.outer;
    }
    shape.fill = input.color.alpha() > 0 ? input.color : QColor(Qt::transparent);

    const qreal shadowSize = std::max(finiteOr(input.shadowSize, 0), qreal(0));
    const QPointF offset(finiteOr(input.shadowOffset.x(), 0), finiteOr(input.shadowOffset.y(), 0));
    if (shadowSize > 0 && input.shadowColor.alpha() > 0) {
        shape.shadowSize = shadowSize;
        shape.shadowColor = input.shadowColor;
        shape.shadow = shape.outer.translated(offset);
    }

    // One pixel of margin holds the anti-aliasing ramp outside the edge.
    if (shape.hasFill() || shape.hasBorder())
        shape.bounds = shape.outer.rect.adjusted(-1, -1, 1, 1);
    if (shape.hasShadow()) {
        const qreal reach = shadowSize + 1;
        shape.bounds |= shape.shadow.rect.adjusted(-reach, -reach, reach, reach);
    }
    return shape;
}

// Full strength at the shape's edge (t = 0) and none at the shadow's reach (t = 1). The square
// makes it drop fast at first: halfway out a quarter is left.
qreal shadowFalloff(qreal t)
{
    if (t <= 0)
        return 1;
    if (t >= 1)
        return 0;
    return (1 - t) * (1 - t);
}

int cornerSegments(qreal deviceRadius)
{
    // Written as a negation so that NaN ends up here as well.
    if (!(deviceRadius > 0.01))
        return 0;
    const qreal tolerance = 0.2;
    const qreal halfStep = std::acos(std::clamp(1 - tolerance / deviceRadius, qreal(-1), qreal(1)));
    // For a huge radius the quotient vanishes next to 1 and acos gives 0, which must not become a
    // divisor.
    if (halfStep <= 0)
        return 64;
    return std::clamp(int(std::ceil((M_PI / 2) / (2 * halfStep))), 1, 64);
}

// Adds segments + 1 points per corner, or a single one for a corner without segments. Outlines
// traced with the same counts therefore match point for point, which is what lets the mesh stitch
// them together.
void appendContour(QList<QPointF> &points, const RoundedBox &box, const int segments[CornerCount])
{
    const QRectF &rect = box.rect;
    const qreal *radii = box.radii;
    const QPointF centers[CornerCount] = { { rect.left() + radii[TopLeft], rect.top() + radii[TopLeft] },
        { rect.right() - radii[TopRight], rect.top() + radii[TopRight] },
        { rect.right() - radii[BottomRight], rect.bottom() - radii[BottomRight] },
        { rect.left() + radii[BottomLeft], rect.bottom() - radii[BottomLeft] } };
    // Clockwise on screen (y down): each corner's arc starts where the previous edge ends.
    const qreal startAngles[CornerCount] = { M_PI, 1.5 * M_PI, 0, 0.5 * M_PI };
    for (int corner = 0; corner < CornerCount; ++corner) {
        const int n = segments[corner];
        if (n <= 0) {
            points.append(centers[corner]);
            continue;
        }
        for (int i = 0; i <= n; ++i) {
            const qreal angle = startAngles[corner] + (M_PI / 2) * i / n;
            points.append(centers[corner] + radii[corner] * QPointF(std::cos(angle), std::sin(angle)));
        }
    }
}

ShadowedMesh buildMesh(const ShadowedShape &shape, qreal devicePixelRatio)
{
    ShadowedMesh mesh;
    if (shape.isEmpty())
        return mesh;
    const qreal dpr = validRatio(devicePixelRatio);
    MeshBuilder builder(mesh);

    // The shadow goes in first, since triangles later in the index list are drawn over earlier
    // ones.
    if (shape.hasShadow()) {
        const qreal size = shape.shadowSize;
        int segments[CornerCount];
        // Sized for the widest ring and shared by all of them. The minimum of one segment gives a
        // square corner two coinciding points on the shadow's own outline, which spread apart as
        // the rings grow round.
        for (int corner = 0; corner < CornerCount; ++corner)
            segments[corner] = std::max(1, cornerSegments((shape.shadow.radii[corner] + size) * dpr));
        const int count = contourSize(segments);
        // Clamped before the conversion: a huge shadow has no more rings than stops.
        const int rings = int(std::clamp(std::ceil(size * dpr / 2), qreal(2), qreal(falloffStops)));
        int previous = builder.addContour(shape.shadow, segments, shape.shadowColor);
        builder.fan(previous, count, shape.shadow.rect.center(), shape.shadowColor);
        // A size of 10 at ratio 1 gives 5 rings, 2 apart. The last one has t = 1 and so no
        // opacity, which lets the shadow fade out completely.
        for (int k = 1; k <= rings; ++k) {
            const qreal t = qreal(k) / rings;
            const int ring = builder.addContour(
                shape.shadow.adjusted(size * t), segments, withOpacity(shape.shadowColor, shadowFalloff(t)));
            builder.stitch(previous, ring, count);
            previous = ring;
        }
    }

    if (!shape.hasFill() && !shape.hasBorder())
        return mesh;

    // Outlines at these distances inside the edge, each with its colour; between two of them
    // the colours blend, which is the anti-aliasing.
    const qreal aa = 1 / dpr;
    const QColor fill = shape.hasFill() ? shape.fill : QColor(Qt::transparent);
    struct Step
    {
        qreal inset;
        QColor color;
    };
    // The first outline lies half a device pixel outside the edge and the next one half a pixel
    // inside, so the ramp is one pixel wide and centred on the edge. At ratio 1 a border of 2
    // gives insets of -0.5, 0.5, 1.5 and 2.5.
    QList<Step> steps { { -aa / 2, Qt::transparent } };
    if (shape.hasBorder()) {
        qreal width = shape.borderWidth;
        QColor border = shape.border;
        // Thinner than a device pixel: one pixel of proportionally less opacity.
        if (width < aa) {
            // At ratio 1 a width of 0.25 becomes a width of 1 with a quarter of the opacity.
            border = withOpacity(border, width / aa);
            width = aa;
        }
        steps.append({ aa / 2, border });
        // At exactly one pixel this outline would coincide with the previous one.
        if (width > aa)
            steps.append({ width - aa / 2, border });
        steps.append({ width + aa / 2, fill });
    } else {
        steps.append({ aa / 2, fill });
    }

    int segments[CornerCount];
    for (int corner = 0; corner < CornerCount; ++corner)
        segments[corner] = std::max(1, cornerSegments((shape.outer.radii[corner] + aa / 2) * dpr));
    const int count = contourSize(segments);
    int previous = -1;
    RoundedBox innermost;
    for (const Step &step : std::as_const(steps)) {
        innermost = shape.outer.adjusted(-step.inset);
        const int outline = builder.addContour(innermost, segments, step.color);
        if (previous >= 0)
            builder.stitch(previous, outline, count);
        previous = outline;
    }
    if (fill.alpha() > 0)
        builder.fan(previous, count, innermost.rect.center(), fill);
    return mesh;
}

ShadowedPainting preparePainting(const ShadowedShape &shape, qreal devicePixelRatio)
{
    ShadowedPainting painting;
    if (shape.isEmpty())
        return painting;
    const qreal dpr = validRatio(devicePixelRatio);
    if (shape.hasShadow())
        addShadowPieces(painting.shadow, shape.shadow, shape.shadowSize, shape.shadowColor);

    int segments[CornerCount];
    // Taken from the outer radii and reused for the inner outlines, whose radii are no larger.
    // Unlike in the mesh, zero segments will do, because nothing pairs up points between outlines.
    for (int corner = 0; corner < CornerCount; ++corner)
        segments[corner] = cornerSegments(shape.outer.radii[corner] * dpr);
    auto path = [&](const RoundedBox &box, const RoundedBox *hole = nullptr) {
        QPainterPath path;
        path.addPolygon(contourPolygon(box, segments));
        path.closeSubpath();
        if (hole && hole->rect.width() > 0 && hole->rect.height() > 0) {
            path.addPolygon(contourPolygon(*hole, segments));
            path.closeSubpath();
            // Both outlines run clockwise, so a winding fill would cover the hole as well.
            path.setFillRule(Qt::OddEvenFill);
        }
        return path;
    };

    if (!shape.hasBorder()) {
        if (shape.hasFill())
            painting.body.append({ path(shape.outer), shape.fill });
        return painting;
    }
    // Two anti-aliased edges that meet leave a seam of background between them, so one layer
    // always lies whole beneath the other's edge: an opaque fill goes over the whole shape in
    // the border colour; an opaque border over a fill that reaches well under it. Only when
    // both are translucent, neither may cover the other, and they abut.
    if (!shape.hasFill()) {
        painting.body.append({ path(shape.outer, &shape.inner), shape.border });
    } else if (shape.fill.alpha() == 255) {
        painting.body.append({ path(shape.outer), shape.border });
        painting.body.append({ path(shape.inner), shape.fill });
    } else if (shape.border.alpha() == 255) {
        // The fill reaches one device pixel under the border: with a border of 3 at ratio 1 it
        // starts 2 inside the edge, while the border ends at 3. Under a border of a pixel or less
        // it starts at the outer edge.
        const qreal reach = std::max(shape.borderWidth - 1 / dpr, qreal(0));
        painting.body.append({ path(shape.outer.adjusted(-reach)), shape.fill });
        painting.body.append({ path(shape.outer, &shape.inner), shape.border });
    } else {
        painting.body.append({ path(shape.inner), shape.fill });
        painting.body.append({ path(shape.outer, &shape.inner), shape.border });
    }
    return painting;
}

void ShadowedPainting::paint(QPainter *painter) const
{
    painter->setPen(Qt::NoPen);
    if (!shadow.isEmpty()) {
        // With anti-aliasing, the shared edges of the abutting tiles would each be blended and
        // show as seams.
        painter->setRenderHint(QPainter::Antialiasing, false);
        for (const Piece &piece : shadow) {
            painter->setBrush(piece.brush);
            painter->drawPolygon(piece.area);
        }
    }
    painter->setRenderHint(QPainter::Antialiasing, true);
    for (const Layer &layer : body)
        painter->fillPath(layer.path, layer.color);
}

} // namespace Tesra
