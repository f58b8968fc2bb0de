// The shape of a ShadowedRectangle, worked out once for both ways of drawing it: a
// vertex-coloured mesh for the hardware scene graph and QPainter fills for the software one.
// Nothing here knows about items or nodes, so the geometry can be checked on its own.
#pragma once

#include <QBrush>
#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QtQuick/qsggeometry.h>

class QPainter;

namespace Tesra {

enum Corner { TopLeft, TopRight, BottomRight, BottomLeft, CornerCount };

// A rectangle with a radius per corner (indexed by Corner).
struct RoundedBox
{
    QRectF rect;
    qreal radii[CornerCount] = { 0, 0, 0, 0 };

    // The contour at distance d outside (inside, for negative d): the rectangle grows by d on
    // every side and every radius by d, never below 0, as an offset curve does.
    RoundedBox adjusted(qreal d) const;
    RoundedBox translated(QPointF offset) const;
};

struct ShadowedInput
{
    QSizeF size;
    qreal radius = 0;
    // By Corner; a negative value takes radius.
    qreal corners[CornerCount] = { -1, -1, -1, -1 };
    QColor color = Qt::white;
    qreal borderWidth = 0;
    QColor borderColor = Qt::black;
    qreal shadowSize = 0;
    QPointF shadowOffset;
    QColor shadowColor = Qt::black;
};

// What is drawn, in item coordinates. A layer that is not drawn has a transparent colour.
struct ShadowedShape
{
    RoundedBox outer; // the item's rectangle, radii clamped to half the smaller side
    RoundedBox inner; // inside the border; equal to outer without one
    qreal borderWidth = 0;
    RoundedBox shadow; // the shape that casts the shadow: outer, offset
    qreal shadowSize = 0;
    QColor fill = Qt::transparent;
    QColor border = Qt::transparent;
    QColor shadowColor = Qt::transparent;
    QRectF bounds; // everything drawn; empty when nothing is

    bool hasFill() const { return fill.alpha() > 0 && inner.rect.width() > 0 && inner.rect.height() > 0; }
    bool hasBorder() const { return border.alpha() > 0; }
    bool hasShadow() const { return shadowColor.alpha() > 0; }
    bool isEmpty() const { return bounds.isEmpty(); }
};

ShadowedShape computeShape(const ShadowedInput &input);

// The shadow's opacity, as a fraction of its colour's, at t = distance outside the casting
// shape / shadow size: full at the edge, falling off smoothly to nothing at t = 1.
qreal shadowFalloff(qreal t);

// Segments per quarter circle that keep an arc of that radius (in device pixels) within a
// fifth of a pixel of its polygon; 0 for a sharp corner.
int cornerSegments(qreal deviceRadius);

// Appends the box's outline clockwise from the top-left corner, segments[corner] + 1 points
// per corner, so that outlines with the same segments can be stitched point by point.
void appendContour(QList<QPointF> &points, const RoundedBox &box, const int segments[CornerCount]);

struct ShadowedMesh
{
    QList<QSGGeometry::ColoredPoint2D> vertices; // premultiplied colours
    QList<quint16> indices; // triangles
};

// The mesh for the hardware scene graph: the shadow as rings of falling opacity, the body as
// concentric outlines with one-device-pixel ramps between outside, border and fill, so that
// edges are anti-aliased and the layers meet without seams, all in one draw.
ShadowedMesh buildMesh(const ShadowedShape &shape, qreal devicePixelRatio);

// The same shape as QPainter fills, for the software scene graph. Prepared once per change;
// paint() only fills.
struct ShadowedPainting
{
    struct Piece
    {
        QPolygonF area;
        QBrush brush;
    };
    struct Layer
    {
        QPainterPath path;
        QColor color;
    };
    QList<Piece> shadow; // tiles of gradients, drawn without anti-aliasing so they abut exactly
    QList<Layer> body; // fill and border, anti-aliased, in the order they are drawn

    void paint(QPainter *painter) const;
};

ShadowedPainting preparePainting(const ShadowedShape &shape, qreal devicePixelRatio);

} // namespace Tesra
