// Charts.PieChart: the values of its sources as consecutive segments of a ring or a disc.
#pragma once

#include "modelsource.h"

#include <QQuickPaintedItem>
#include <QtQml/qqml.h>

#include <memory>

class ArcplotPieChartPrivate;

// Each row of a value source takes a share of the span from fromAngle to toAngle proportional
// to its value, in row order, painted in the colour the colour source gives for the same row;
// a transparent (or missing) colour leaves a gap. Angles are in degrees, 0 at 12 o'clock,
// growing clockwise; a toAngle below fromAngle runs the segments anticlockwise, and a span is
// at most one full turn. Every further value source is a ring of its own inside the previous.
class ArcplotPieChart : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<ArcplotModelSource> valueSources READ valueSources NOTIFY valueSourcesChanged FINAL)
    Q_PROPERTY(ArcplotModelSource *colorSource READ colorSource WRITE setColorSource NOTIFY colorSourceChanged FINAL)
    Q_PROPERTY(qreal fromAngle READ fromAngle WRITE setFromAngle NOTIFY fromAngleChanged FINAL)
    Q_PROPERTY(qreal toAngle READ toAngle WRITE setToAngle NOTIFY toAngleChanged FINAL)
    // Width of the ring, in pixels.
    Q_PROPERTY(qreal thickness READ thickness WRITE setThickness NOTIFY thicknessChanged FINAL)
    // True draws the innermost ring down to the centre: a disc of sectors.
    Q_PROPERTY(bool filled READ filled WRITE setFilled NOTIFY filledChanged FINAL)
    QML_NAMED_ELEMENT(PieChart)

public:
    explicit ArcplotPieChart(QQuickItem *parent = nullptr);
    ~ArcplotPieChart() override;

    QQmlListProperty<ArcplotModelSource> valueSources();
    ArcplotModelSource *colorSource() const;
    void setColorSource(ArcplotModelSource *source);
    qreal fromAngle() const;
    void setFromAngle(qreal angle);
    qreal toAngle() const;
    void setToAngle(qreal angle);
    qreal thickness() const;
    void setThickness(qreal thickness);
    bool filled() const;
    void setFilled(bool filled);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void valueSourcesChanged();
    void colorSourceChanged();
    void fromAngleChanged();
    void toAngleChanged();
    void thicknessChanged();
    void filledChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    friend class ArcplotPieChartPrivate;
    std::unique_ptr<ArcplotPieChartPrivate> d;
};
