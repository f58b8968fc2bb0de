/*
 * Turns the properties of a rectangle item and of its corner, border and shadow groups into scene
 * graph nodes. The setters store a changed value, call update() on the item and emit their signal.
 * At the next sync updatePaintNode() gathers the values through input(), has computeShape() bring
 * them into range, and fills either a painter node or a triangle mesh, depending on the graphics
 * API. The groups are children of the item, made on first access, and point back to it to schedule
 * repaints.
 */
#include "shadowedrectangle.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QSGVertexColorMaterial>

#include <cstring>

namespace {

// Software scene graph: there is no geometry rendering, but a render node is handed the
// painter the window is drawn with.
class ShadowedPainterNode : public QSGRenderNode
{
public:
    // Called while the scene graph syncs with the item, so the whole painting is prepared here and
    // render() needs nothing from the item itself.
    void update(QQuickWindow *window, const Tesra::ShadowedShape &shape, qreal devicePixelRatio)
    {
        m_window = window;
        m_bounds = shape.bounds;
        m_painting = Tesra::preparePainting(shape, devicePixelRatio);
    }

    void render(const RenderState *state) override
    {
        auto *painter = static_cast<QPainter *>(
            m_window->rendererInterface()->getResource(m_window, QSGRendererInterface::PainterResource));
        if (!painter)
            return;
        // paint() leaves its own pen, brush and anti-aliasing hint set, so the painter shared with
        // the rest of the window is bracketed by save and restore.
        painter->save();
        // The clip is in window coordinates, so it goes before the item's transform.
        if (const QRegion *clip = state->clipRegion(); clip && !clip->isEmpty())
            painter->setClipRegion(*clip, Qt::IntersectClip);
        painter->setTransform(matrix()->toTransform());
        painter->setOpacity(inheritedOpacity());
        m_painting.paint(painter);
        painter->restore();
    }

    StateFlags changedStates() const override { return {}; }
    // A promise to draw only inside rect(), which holds because computeShape() widens the bounds
    // to cover the shadow and the anti-aliasing margin.
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return m_bounds; }

private:
    QQuickWindow *m_window = nullptr;
    QRectF m_bounds;
    Tesra::ShadowedPainting m_painting;
};

// Reuses the old node when there is one. The cast is unchecked, so the caller must already have
// dropped a node of another type.
QSGGeometryNode *meshNode(QSGNode *oldNode, const Tesra::ShadowedMesh &mesh)
{
    auto *node = static_cast<QSGGeometryNode *>(oldNode);
    if (!node) {
        node = new QSGGeometryNode;
        auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0, 0);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        node->setGeometry(geometry);
        // This flag and OwnsMaterial below make the node delete its geometry and material along
        // with itself.
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(new QSGVertexColorMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
    }
    QSGGeometry *geometry = node->geometry();
    const int vertexCount = int(mesh.vertices.size());
    const int indexCount = int(mesh.indices.size());
    // Equal counts keep the buffers, as when the fill goes from red to blue. allocate() discards
    // the contents, so the copies must come after it.
    if (geometry->vertexCount() != vertexCount || geometry->indexCount() != indexCount)
        geometry->allocate(vertexCount, indexCount);
    // A raw copy works because the mesh already stores its vertices in the geometry's own layout,
    // a position plus premultiplied colour bytes.
    std::memcpy(geometry->vertexDataAsColoredPoint2D(), mesh.vertices.constData(),
        size_t(vertexCount) * sizeof(QSGGeometry::ColoredPoint2D));
    std::memcpy(geometry->indexDataAsUShort(), mesh.indices.constData(), size_t(indexCount) * sizeof(quint16));
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}

} // namespace

class TesraCornersGroupPrivate
{
public:
    // Not owned. The group is this item's child and is deleted with it, and only the constructor
    // sets the pointer.
    TesraShadowedRectangle *owner;
    // These stay negative until set. computeShape() resolves them against the rectangle's radius,
    // so a later change of that radius still reaches the unset corners.
    qreal radii[Tesra::CornerCount] = { -1, -1, -1, -1 };
};

class TesraBorderGroupPrivate
{
public:
    TesraShadowedRectangle *owner;
    // Zero keeps the border off, so creating the group merely by reading it draws nothing new.
    qreal width = 0;
    QColor color = Qt::black;
};

class TesraShadowGroupPrivate
{
public:
    TesraShadowedRectangle *owner;
    qreal size = 0;
    qreal xOffset = 0;
    qreal yOffset = 0;
    QColor color = Qt::black;
};

class TesraShadowedRectanglePrivate
{
public:
    QColor color = Qt::white;
    qreal radius = 0;
    // The three groups are null until first accessed, and input() tests for that. The item owns
    // them as QObject children.
    TesraCornersGroup *corners = nullptr;
    TesraBorderGroup *border = nullptr;
    TesraShadowGroup *shadow = nullptr;
};

TesraCornersGroup::TesraCornersGroup(TesraShadowedRectangle *owner)
    : QObject(owner)
    , d(std::make_unique<TesraCornersGroupPrivate>())
{
    d->owner = owner;
}

TesraCornersGroup::~TesraCornersGroup() = default;

qreal TesraCornersGroup::topLeftRadius() const
{
    return d->radii[Tesra::TopLeft];
}
qreal TesraCornersGroup::topRightRadius() const
{
    return d->radii[Tesra::TopRight];
}
qreal TesraCornersGroup::bottomLeftRadius() const
{
    return d->radii[Tesra::BottomLeft];
}
qreal TesraCornersGroup::bottomRightRadius() const
{
    return d->radii[Tesra::BottomRight];
}
qreal TesraCornersGroup::radius(Tesra::Corner corner) const
{
    return d->radii[corner];
}

// Returns whether the value changed, since each corner has its own signal and only the calling
// setter knows which one to emit. The value is kept as given, even when it is too large; the limit
// is applied in computeShape().
bool TesraCornersGroup::set(Tesra::Corner corner, qreal radius)
{
    if (radius == d->radii[corner])
        return false;
    d->radii[corner] = radius;
    d->owner->update();
    return true;
}

void TesraCornersGroup::setTopLeftRadius(qreal radius)
{
    if (set(Tesra::TopLeft, radius))
        Q_EMIT topLeftRadiusChanged();
}

void TesraCornersGroup::setTopRightRadius(qreal radius)
{
    if (set(Tesra::TopRight, radius))
        Q_EMIT topRightRadiusChanged();
}

void TesraCornersGroup::setBottomLeftRadius(qreal radius)
{
    if (set(Tesra::BottomLeft, radius))
        Q_EMIT bottomLeftRadiusChanged();
}

void TesraCornersGroup::setBottomRightRadius(qreal radius)
{
    if (set(Tesra::BottomRight, radius))
        Q_EMIT bottomRightRadiusChanged();
}

TesraBorderGroup::TesraBorderGroup(TesraShadowedRectangle *owner)
    : QObject(owner)
    , d(std::make_unique<TesraBorderGroupPrivate>())
{
    d->owner = owner;
}

TesraBorderGroup::~TesraBorderGroup() = default;

qreal TesraBorderGroup::width() const
{
    return d->width;
}
QColor TesraBorderGroup::color() const
{
    return d->color;
}

// Stored unclamped: a width beyond half the shorter side reads back as it was set and is limited
// only when the shape is computed.
void TesraBorderGroup::setWidth(qreal width)
{
    if (width == d->width)
        return;
    d->width = width;
    d->owner->update();
    Q_EMIT widthChanged();
}

void TesraBorderGroup::setColor(const QColor &color)
{
    if (color == d->color)
        return;
    d->color = color;
    d->owner->update();
    Q_EMIT colorChanged();
}

TesraShadowGroup::TesraShadowGroup(TesraShadowedRectangle *owner)
    : QObject(owner)
    , d(std::make_unique<TesraShadowGroupPrivate>())
{
    d->owner = owner;
}

TesraShadowGroup::~TesraShadowGroup() = default;

qreal TesraShadowGroup::size() const
{
    return d->size;
}
qreal TesraShadowGroup::xOffset() const
{
    return d->xOffset;
}
qreal TesraShadowGroup::yOffset() const
{
    return d->yOffset;
}
QColor TesraShadowGroup::color() const
{
    return d->color;
}

void TesraShadowGroup::setSize(qreal size)
{
    if (size == d->size)
        return;
    d->size = size;
    d->owner->update();
    Q_EMIT sizeChanged();
}

void TesraShadowGroup::setXOffset(qreal offset)
{
    if (offset == d->xOffset)
        return;
    d->xOffset = offset;
    d->owner->update();
    Q_EMIT xOffsetChanged();
}

void TesraShadowGroup::setYOffset(qreal offset)
{
    if (offset == d->yOffset)
        return;
    d->yOffset = offset;
    d->owner->update();
    Q_EMIT yOffsetChanged();
}

void TesraShadowGroup::setColor(const QColor &color)
{
    if (color == d->color)
        return;
    d->color = color;
    d->owner->update();
    Q_EMIT colorChanged();
}

TesraShadowedRectangle::TesraShadowedRectangle(QQuickItem *parent)
    : QQuickItem(parent)
    , d(std::make_unique<TesraShadowedRectanglePrivate>())
{
    // Without this flag Qt Quick never calls updatePaintNode().
    setFlag(ItemHasContents);
}

TesraShadowedRectangle::~TesraShadowedRectangle() = default;

QColor TesraShadowedRectangle::color() const
{
    return d->color;
}

qreal TesraShadowedRectangle::radius() const
{
    return d->radius;
}

void TesraShadowedRectangle::setColor(const QColor &color)
{
    if (color == d->color)
        return;
    d->color = color;
    update();
    Q_EMIT colorChanged();
}

void TesraShadowedRectangle::setRadius(qreal radius)
{
    if (radius == d->radius)
        return;
    d->radius = radius;
    update();
    Q_EMIT radiusChanged();
}

// The group is created once and then kept, which is what allows the property to be CONSTANT. No
// update() is needed, as a fresh group leaves the corners on the rectangle's radius.
TesraCornersGroup *TesraShadowedRectangle::corners()
{
    if (!d->corners)
        d->corners = new TesraCornersGroup(this);
    return d->corners;
}

TesraBorderGroup *TesraShadowedRectangle::border()
{
    if (!d->border)
        d->border = new TesraBorderGroup(this);
    return d->border;
}

TesraShadowGroup *TesraShadowedRectangle::shadow()
{
    if (!d->shadow)
        d->shadow = new TesraShadowGroup(this);
    return d->shadow;
}

// Reads the group pointers directly instead of calling corners(), border() and shadow(), so
// painting a plain rectangle creates none of them. For a missing group the input keeps its own
// defaults.
Tesra::ShadowedInput TesraShadowedRectangle::input() const
{
    Tesra::ShadowedInput input;
    input.size = size();
    input.radius = d->radius;
    input.color = d->color;
    if (d->corners) {
        for (int corner = 0; corner < Tesra::CornerCount; ++corner)
            input.corners[corner] = d->corners->radius(Tesra::Corner(corner));
    }
    if (d->border) {
        input.borderWidth = d->border->width();
        input.borderColor = d->border->color();
    }
    if (d->shadow) {
        input.shadowSize = d->shadow->size();
        input.shadowOffset = QPointF(d->shadow->xOffset(), d->shadow->yOffset());
        input.shadowColor = d->shadow->color();
    }
    return input;
}

// Qt Quick hands in the node returned last time and keeps whatever is returned now, so an old node
// that is not reused must be deleted here.
QSGNode *TesraShadowedRectangle::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    const Tesra::ShadowedShape shape = Tesra::computeShape(input());
    QQuickWindow *window = this->window();
    if (shape.isEmpty() || !window) {
        delete oldNode;
        return nullptr;
    }
    const qreal dpr = window->effectiveDevicePixelRatio();

    if (window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        ShadowedPainterNode *node = nullptr;
        if (oldNode && oldNode->type() == QSGNode::RenderNodeType) {
            node = static_cast<ShadowedPainterNode *>(oldNode);
        } else {
            delete oldNode;
            node = new ShadowedPainterNode;
        }
        node->update(window, shape, dpr);
        // Makes the renderer draw the node again, as it does not notice the replaced painting by
        // itself.
        node->markDirty(QSGNode::DirtyMaterial);
        return node;
    }

    if (oldNode && oldNode->type() != QSGNode::GeometryNodeType) {
        delete oldNode;
        oldNode = nullptr;
    }
    return meshNode(oldNode, Tesra::buildMesh(shape, dpr));
}

void TesraShadowedRectangle::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Moving needs no new shape; resizing does.
    if (newGeometry.size() != oldGeometry.size())
        update();
}

void TesraShadowedRectangle::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // Arcs and anti-aliasing ramps are sized in device pixels.
    if (change == ItemDevicePixelRatioHasChanged)
        update();
}
