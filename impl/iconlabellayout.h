#pragma once

#include "qquickicon.h"

#include <QColor>
#include <QFont>
#include <QQmlComponent>
#include <QQuickItem>
#include <QRectF>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

class IconLabelLayoutPrivate;
class QQuickAbstractButton;
Q_MOC_INCLUDE("QtQuickTemplates2/private/qquickabstractbutton_p.h")

// Shows an icon and a text beside or under each other, or only one of them, inside its padded
// box. It creates both items itself, only while they have something to show, and places them
// synchronously on every change that affects them.
//
// Given a control, it shows the control's icon, text, font, spacing, mirroring and display
// itself, each until that property is written; and without a label component it makes a plain
// Text for the label, which glides to each new place once it has stood in its first one.
class IconLabelLayout : public QQuickItem
{
    Q_OBJECT
    // The setters emit the component signals, but bindings are not meant to follow them.
    Q_PROPERTY(QQmlComponent *iconComponent READ iconComponent WRITE setIconComponent REQUIRED FINAL)
    Q_PROPERTY(QQmlComponent *labelComponent READ labelComponent WRITE setLabelComponent FINAL)
    Q_PROPERTY(bool hasIcon READ hasIcon NOTIFY hasIconChanged FINAL)
    Q_PROPERTY(bool hasLabel READ hasLabel NOTIFY hasLabelChanged FINAL)
    Q_PROPERTY(Coravel::QQuickIcon icon READ icon WRITE setIcon NOTIFY iconChanged FINAL)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(QRectF iconRect READ iconRect NOTIFY iconRectChanged FINAL)
    Q_PROPERTY(QRectF labelRect READ labelRect NOTIFY labelRectChanged FINAL)
    Q_PROPERTY(qreal availableWidth READ availableWidth NOTIFY availableWidthChanged FINAL)
    Q_PROPERTY(qreal availableHeight READ availableHeight NOTIFY availableHeightChanged FINAL)
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged FINAL)
    Q_PROPERTY(qreal leftPadding READ leftPadding WRITE setLeftPadding NOTIFY leftPaddingChanged FINAL)
    Q_PROPERTY(qreal rightPadding READ rightPadding WRITE setRightPadding NOTIFY rightPaddingChanged FINAL)
    Q_PROPERTY(qreal topPadding READ topPadding WRITE setTopPadding NOTIFY topPaddingChanged FINAL)
    Q_PROPERTY(qreal bottomPadding READ bottomPadding WRITE setBottomPadding NOTIFY bottomPaddingChanged FINAL)
    Q_PROPERTY(bool mirrored READ isMirrored WRITE setMirrored NOTIFY mirroredChanged FINAL)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment NOTIFY alignmentChanged FINAL)
    Q_PROPERTY(Display display READ display WRITE setDisplay NOTIFY displayChanged FINAL)
    Q_PROPERTY(bool iconOnly READ iconOnly NOTIFY iconOnlyChanged FINAL)
    Q_PROPERTY(bool textOnly READ textOnly NOTIFY textOnlyChanged FINAL)
    Q_PROPERTY(bool textBesideIcon READ textBesideIcon NOTIFY textBesideIconChanged FINAL)
    Q_PROPERTY(bool textUnderIcon READ textUnderIcon NOTIFY textUnderIconChanged FINAL)
    // The button shown; the parent item when it is one and nothing else was set.
    Q_PROPERTY(QQuickAbstractButton *control READ control WRITE setControl NOTIFY controlChanged FINAL)
    // Links in the label made by the layout itself.
    Q_PROPERTY(QColor linkColor READ linkColor WRITE setLinkColor NOTIFY linkColorChanged FINAL)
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

    QQuickAbstractButton *control() const;
    void setControl(QQuickAbstractButton *control);

    QColor linkColor() const;
    void setLinkColor(const QColor &color);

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
    void controlChanged();
    void linkColorChanged();

protected:
    // For a subclass that works out the paddings itself: sets those the item's user has not
    // written (a written one stays as written), and hears when an input of such a rule (the
    // spacing, the mirroring or whether there is an icon) changes.
    void applyPaddings(qreal left, qreal right, qreal top, qreal bottom);
    virtual void paddingInputsChanged() { }
    // The control was replaced (or is gone); only then may a subclass read control().
    virtual void controlReplaced() { }

    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    friend class IconLabelLayoutPrivate;
    const std::unique_ptr<IconLabelLayoutPrivate> d;
};
