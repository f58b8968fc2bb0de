// PaintedSymbol: one stroked symbol, a check mark or an arrow head, drawn as a three-point
// polyline scaled to the item. Each symbol has its own stroke width, published in penWidth so
// that whoever places the item can leave room for the stroke.
#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqml.h>

#include <memory>

class PaintedSymbolItemPrivate;

class PaintedSymbolItem : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(qreal penWidth READ penWidth NOTIFY penWidthChanged FINAL)
    Q_PROPERTY(SymbolType symbolType READ symbolType WRITE setSymbolType NOTIFY symbolTypeChanged FINAL)
    QML_NAMED_ELEMENT(PaintedSymbol)

public:
    enum SymbolType : int {
        Checkmark = 0,
        LeftArrow = 1,
        RightArrow = 2,
        UpArrow = 3,
        DownArrow = 4,
        NSymbolTypes = 5, // the number of drawable symbols; paints nothing
        None = 0xFFFF,
    };
    Q_ENUM(SymbolType)

    explicit PaintedSymbolItem(QQuickItem *parent = nullptr);
    ~PaintedSymbolItem() override;

    QColor color() const;
    void setColor(const QColor &color);
    qreal penWidth() const;
    SymbolType symbolType() const;
    void setSymbolType(SymbolType type);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void colorChanged();
    void penWidthChanged();
    void symbolTypeChanged();

private:
    void setPenWidth(qreal width);
    QPointF symbolOffset() const;
    void stroke(QPainter *painter) const;

    std::unique_ptr<PaintedSymbolItemPrivate> d;
};
