// CoravelDial: the groove of a dial, a 280-degree arc open at the bottom, with the part from
// its start up to the dial's angle filled. The knob is not part of it.
#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqml.h>

#include <memory>

class CoravelDialPrivate;

class CoravelDial : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QColor backgroundBorderColor READ backgroundBorderColor WRITE setBackgroundBorderColor NOTIFY
            backgroundBorderColorChanged FINAL)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged FINAL)
    Q_PROPERTY(QColor fillBorderColor READ fillBorderColor WRITE setFillBorderColor NOTIFY fillBorderColorChanged FINAL)
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY fillColorChanged FINAL)
    Q_PROPERTY(double angle READ angle WRITE setAngle NOTIFY angleChanged FINAL)
    Q_PROPERTY(double grooveThickness READ grooveThickness WRITE setGrooveThickness NOTIFY grooveThicknessChanged FINAL)
    Q_PROPERTY(bool notchesVisible READ notchesVisible WRITE setNotchesVisible NOTIFY notchesVisibleChanged FINAL)
    QML_NAMED_ELEMENT(CoravelDial)

public:
    explicit CoravelDial(QQuickItem *parent = nullptr);
    ~CoravelDial() override;

    QColor backgroundBorderColor() const;
    void setBackgroundBorderColor(const QColor &color);
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor &color);
    QColor fillBorderColor() const;
    void setFillBorderColor(const QColor &color);
    QColor fillColor() const;
    void setFillColor(const QColor &color);
    // Degrees: -140 at the start of the groove, 0 at the top, 140 at its end.
    double angle() const;
    void setAngle(double angle);
    // Pixels; nothing is painted while it is 0 or less.
    double grooveThickness() const;
    void setGrooveThickness(double thickness);
    // Kept for the dial control; no notches are drawn.
    bool notchesVisible() const;
    void setNotchesVisible(bool visible);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void backgroundBorderColorChanged();
    void backgroundColorChanged();
    void fillBorderColorChanged();
    void fillColorChanged();
    void angleChanged();
    void grooveThicknessChanged();
    void notchesVisibleChanged();

private:
    std::unique_ptr<CoravelDialPrivate> d;
};
