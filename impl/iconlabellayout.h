#ifndef CORAVEL_ICONLABELLAYOUT_H
#define CORAVEL_ICONLABELLAYOUT_H

#include "qquickicon.h"

#include <QColor>
#include <QFont>
#include <QQmlComponent>
#include <QQuickItem>
#include <QRectF>
#include <QString>
#include <QtQml/qqmlregistration.h>

class IconLabelLayoutPrivate;

// Shows an icon and a text beside or under each other, or only one of them, inside its padded
// box. It creates both items itself from the two components, only while they have something
// to show, and places them synchronously on every change that affects them.
class IconLabelLayout : public QQuickItem
{
    Q_OBJECT
    // The setters emit the component signals, but bindings are not meant to follow them.
    Q_PROPERTY(QQmlComponent *iconComponent READ iconComponent WRITE setIconComponent REQUIRED)
    Q_PROPERTY(QQmlComponent *labelComponent READ labelComponent WRITE setLabelComponent REQUIRED)
    Q_PROPERTY(bool hasIcon READ hasIcon NOTIFY hasIconChanged)
    Q_PROPERTY(bool hasLabel READ hasLabel NOTIFY hasLabelChanged)
    Q_PROPERTY(Coravel::QQuickIcon icon READ icon WRITE setIcon NOTIFY iconChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QRectF iconRect READ iconRect NOTIFY iconRectChanged)
    Q_PROPERTY(QRectF labelRect READ labelRect NOTIFY labelRectChanged)
    Q_PROPERTY(qreal availableWidth READ availableWidth NOTIFY availableWidthChanged)
    Q_PROPERTY(qreal availableHeight READ availableHeight NOTIFY availableHeightChanged)
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)
    Q_PROPERTY(qreal leftPadding READ leftPadding WRITE setLeftPadding NOTIFY leftPaddingChanged)
    Q_PROPERTY(qreal rightPadding READ rightPadding WRITE setRightPadding NOTIFY rightPaddingChanged)
    Q_PROPERTY(qreal topPadding READ topPadding WRITE setTopPadding NOTIFY topPaddingChanged)
    Q_PROPERTY(qreal bottomPadding READ bottomPadding WRITE setBottomPadding NOTIFY bottomPaddingChanged)
    Q_PROPERTY(bool mirrored READ isMirrored WRITE setMirrored NOTIFY mirroredChanged)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment NOTIFY alignmentChanged)
    Q_PROPERTY(Display display READ display WRITE setDisplay NOTIFY displayChanged)
    Q_PROPERTY(bool iconOnly READ iconOnly NOTIFY iconOnlyChanged)
    Q_PROPERTY(bool textOnly READ textOnly NOTIFY textOnlyChanged)
    Q_PROPERTY(bool textBesideIcon READ textBesideIcon NOTIFY textBesideIconChanged)
    Q_PROPERTY(bool textUnderIcon READ textUnderIcon NOTIFY textUnderIconChanged)
    QML_NAMED_ELEMENT(IconLabelLayout)

public:
    // A fixed underlying type: QML may write any integer, and values outside the four are
    // laid out as a row.
    enum Display : int {
        IconOnly = 0,
        TextOnly = 1,
        TextBesideIcon = 2,
        TextUnderIcon = 3,
    };
    Q_ENUM(Display)

    explicit IconLabelLayout(QQuickItem *parent = nullptr);
    ~IconLabelLayout() override;

    QQmlComponent *iconComponent() const;
    void setIconComponent(QQmlComponent *component);

    QQmlComponent *labelComponent() const;
    void setLabelComponent(QQmlComponent *component);

    bool hasIcon() const;
    bool hasLabel() const;

    Coravel::QQuickIcon icon() const;
    void setIcon(const Coravel::QQuickIcon &icon);

    QString text() const;
    void setText(const QString &text);

    QFont font() const;
    void setFont(const QFont &font);

    QColor color() const;
    void setColor(const QColor &color);

    QRectF iconRect() const;
    QRectF labelRect() const;

    qreal availableWidth() const;
    qreal availableHeight() const;

    qreal spacing() const;
    void setSpacing(qreal spacing);

    qreal leftPadding() const;
    void setLeftPadding(qreal padding);

    qreal rightPadding() const;
    void setRightPadding(qreal padding);

    qreal topPadding() const;
    void setTopPadding(qreal padding);

    qreal bottomPadding() const;
    void setBottomPadding(qreal padding);

    bool isMirrored() const;
    void setMirrored(bool mirrored);

    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);

    Display display() const;
    void setDisplay(Display display);

    bool iconOnly() const;
    bool textOnly() const;
    bool textBesideIcon() const;
    bool textUnderIcon() const;

public Q_SLOTS:
    void relayout();

Q_SIGNALS:
    void iconComponentChanged();
    void labelComponentChanged();
    void hasIconChanged();
    void hasLabelChanged();
    void iconChanged();
    void textChanged(const QString &text);
    void fontChanged(const QFont &font);
    void colorChanged();
    void iconRectChanged();
    void labelRectChanged();
    void availableWidthChanged();
    void availableHeightChanged();
    void spacingChanged();
    void topPaddingChanged();
    void leftPaddingChanged();
    void rightPaddingChanged();
    void bottomPaddingChanged();
    void mirroredChanged();
    void alignmentChanged();
    void displayChanged();
    void iconOnlyChanged();
    void textOnlyChanged();
    void textBesideIconChanged();
    void textUnderIconChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    friend class IconLabelLayoutPrivate;
    IconLabelLayoutPrivate *const d;
};

#endif // CORAVEL_ICONLABELLAYOUT_H
