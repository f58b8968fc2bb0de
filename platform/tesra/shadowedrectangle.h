// Tesra.ShadowedRectangle: a rectangle with a radius per corner, a border and a soft shadow.
// It is the background of most controls, so it draws in the scene graph without textures: one
// vertex-coloured mesh on the hardware scene graph, QPainter fills on the software one; the
// shape for both comes from shadowshape.h. The grouped properties exist only once used.
#pragma once

#include <QColor>
#include <QObject>
#include <QQuickItem>
#include <QtQml/qqml.h>

#include <memory>

#include "shadowshape.h"

class TesraShadowedRectangle;
class TesraShadowedRectanglePrivate;
class TesraCornersGroupPrivate;
class TesraBorderGroupPrivate;
class TesraShadowGroupPrivate;

class TesraCornersGroup : public QObject
{
    Q_OBJECT
    // Negative (the default): the rectangle's radius; 0 is a square corner.
    Q_PROPERTY(qreal topLeftRadius READ topLeftRadius WRITE setTopLeftRadius NOTIFY topLeftRadiusChanged FINAL)
    Q_PROPERTY(qreal topRightRadius READ topRightRadius WRITE setTopRightRadius NOTIFY topRightRadiusChanged FINAL)
    Q_PROPERTY(
        qreal bottomLeftRadius READ bottomLeftRadius WRITE setBottomLeftRadius NOTIFY bottomLeftRadiusChanged FINAL)
    Q_PROPERTY(
        qreal bottomRightRadius READ bottomRightRadius WRITE setBottomRightRadius NOTIFY bottomRightRadiusChanged FINAL)
    QML_ANONYMOUS

public:
    explicit TesraCornersGroup(TesraShadowedRectangle *owner);
    ~TesraCornersGroup() override;

    qreal topLeftRadius() const;
    qreal topRightRadius() const;
    qreal bottomLeftRadius() const;
    qreal bottomRightRadius() const;
    void setTopLeftRadius(qreal radius);
    void setTopRightRadius(qreal radius);
    void setBottomLeftRadius(qreal radius);
    void setBottomRightRadius(qreal radius);

    qreal radius(Tesra::Corner corner) const;

Q_SIGNALS:
    void topLeftRadiusChanged();
    void topRightRadiusChanged();
    void bottomLeftRadiusChanged();
    void bottomRightRadiusChanged();

private:
    bool set(Tesra::Corner corner, qreal radius);

    std::unique_ptr<TesraCornersGroupPrivate> d;
};

class TesraBorderGroup : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY widthChanged FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
    QML_ANONYMOUS

public:
    explicit TesraBorderGroup(TesraShadowedRectangle *owner);
    ~TesraBorderGroup() override;

    qreal width() const;
    void setWidth(qreal width);
    QColor color() const;
    void setColor(const QColor &color);

Q_SIGNALS:
    void widthChanged();
    void colorChanged();

private:
    std::unique_ptr<TesraBorderGroupPrivate> d;
};

class TesraShadowGroup : public QObject
{
    Q_OBJECT
    // How far the shadow reaches beyond the shape; 0 is no shadow.
    Q_PROPERTY(qreal size READ size WRITE setSize NOTIFY sizeChanged FINAL)
    Q_PROPERTY(qreal xOffset READ xOffset WRITE setXOffset NOTIFY xOffsetChanged FINAL)
    Q_PROPERTY(qreal yOffset READ yOffset WRITE setYOffset NOTIFY yOffsetChanged FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
    QML_ANONYMOUS

public:
    explicit TesraShadowGroup(TesraShadowedRectangle *owner);
    ~TesraShadowGroup() override;

    qreal size() const;
    void setSize(qreal size);
    qreal xOffset() const;
    void setXOffset(qreal offset);
    qreal yOffset() const;
    void setYOffset(qreal offset);
    QColor color() const;
    void setColor(const QColor &color);

Q_SIGNALS:
    void sizeChanged();
    void xOffsetChanged();
    void yOffsetChanged();
    void colorChanged();

private:
    std::unique_ptr<TesraShadowGroupPrivate> d;
};

class TesraShadowedRectangle : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged FINAL)
    Q_PROPERTY(TesraCornersGroup *corners READ corners CONSTANT FINAL)
    Q_PROPERTY(TesraBorderGroup *border READ border CONSTANT FINAL)
    Q_PROPERTY(TesraShadowGroup *shadow READ shadow CONSTANT FINAL)
    QML_NAMED_ELEMENT(ShadowedRectangle)

public:
    explicit TesraShadowedRectangle(QQuickItem *parent = nullptr);
    ~TesraShadowedRectangle() override;

    QColor color() const;
    void setColor(const QColor &color);
    qreal radius() const;
    void setRadius(qreal radius);

    TesraCornersGroup *corners();
    TesraBorderGroup *border();
    TesraShadowGroup *shadow();

    // Everything the shape depends on, as the scene graph update reads it.
    Tesra::ShadowedInput input() const;

Q_SIGNALS:
    void colorChanged();
    void radiusChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    std::unique_ptr<TesraShadowedRectanglePrivate> d;
};
