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
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return m_bounds; }

private:
    QQuickWindow *m_window = nullptr;
    QRectF m_bounds;
    Tesra::ShadowedPainting m_painting;
};

QSGGeometryNode *meshNode(QSGNode *oldNode, const Tesra::ShadowedMesh &mesh)
{
    auto *node = static_cast<QSGGeometryNode *>(oldNode);
    if (!node) {
        node = new QSGGeometryNode;
        auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0, 0);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        node->setGeometry(geometry);
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(new QSGVertexColorMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
    }
    QSGGeometry *geometry = node->geometry();
    const int vertexCount = int(mesh.vertices.size());
    const int indexCount = int(mesh.indices.size());
    if (geometry->vertexCount() != vertexCount || geometry->indexCount() != indexCount)
        geometry->allocate(vertexCount, indexCount);
    std::memcpy(geometry->vertexDataAsColoredPoint2D(), mesh.vertices.constData(),
        size_t(vertexCount) * sizeof(QSGGeometry::ColoredPoint2D));
    std::memcpy(geometry->indexDataAsUShort(), mesh.indices.constData(), size_t(indexCount) * sizeof(quint16));
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}

} // namespace

TesraCornersGroup::TesraCornersGroup(TesraShadowedRectangle *owner)
    : QObject(owner)
    , m_owner(owner)
{
}

bool TesraCornersGroup::set(Tesra::Corner corner, qreal radius)
{
    if (radius == m_radii[corner])
        return false;
    m_radii[corner] = radius;
    m_owner->update();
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
    , m_owner(owner)
{
}

void TesraBorderGroup::setWidth(qreal width)
{
    if (width == m_width)
        return;
    m_width = width;
    m_owner->update();
    Q_EMIT widthChanged();
}

void TesraBorderGroup::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    m_owner->update();
    Q_EMIT colorChanged();
}

TesraShadowGroup::TesraShadowGroup(TesraShadowedRectangle *owner)
    : QObject(owner)
    , m_owner(owner)
{
}

void TesraShadowGroup::setSize(qreal size)
{
    if (size == m_size)
        return;
    m_size = size;
    m_owner->update();
    Q_EMIT sizeChanged();
}

void TesraShadowGroup::setXOffset(qreal offset)
{
    if (offset == m_xOffset)
        return;
    m_xOffset = offset;
    m_owner->update();
    Q_EMIT xOffsetChanged();
}

void TesraShadowGroup::setYOffset(qreal offset)
{
    if (offset == m_yOffset)
        return;
    m_yOffset = offset;
    m_owner->update();
    Q_EMIT yOffsetChanged();
}

void TesraShadowGroup::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    m_owner->update();
    Q_EMIT colorChanged();
}

TesraShadowedRectangle::TesraShadowedRectangle(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void TesraShadowedRectangle::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
    Q_EMIT colorChanged();
}

void TesraShadowedRectangle::setRadius(qreal radius)
{
    if (radius == m_radius)
        return;
    m_radius = radius;
    update();
    Q_EMIT radiusChanged();
}

TesraCornersGroup *TesraShadowedRectangle::corners()
{
    if (!m_corners)
        m_corners = new TesraCornersGroup(this);
    return m_corners;
}

TesraBorderGroup *TesraShadowedRectangle::border()
{
    if (!m_border)
        m_border = new TesraBorderGroup(this);
    return m_border;
}

TesraShadowGroup *TesraShadowedRectangle::shadow()
{
    if (!m_shadow)
        m_shadow = new TesraShadowGroup(this);
    return m_shadow;
}

Tesra::ShadowedInput TesraShadowedRectangle::input() const
{
    Tesra::ShadowedInput input;
    input.size = size();
    input.radius = m_radius;
    input.color = m_color;
    if (m_corners) {
        for (int corner = 0; corner < Tesra::CornerCount; ++corner)
            input.corners[corner] = m_corners->radius(Tesra::Corner(corner));
    }
    if (m_border) {
        input.borderWidth = m_border->width();
        input.borderColor = m_border->color();
    }
    if (m_shadow) {
        input.shadowSize = m_shadow->size();
        input.shadowOffset = QPointF(m_shadow->xOffset(), m_shadow->yOffset());
        input.shadowColor = m_shadow->color();
    }
    return input;
}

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
