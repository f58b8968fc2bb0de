#ifndef CORAVEL_ICONLABELLAYOUT_P_H
#define CORAVEL_ICONLABELLAYOUT_P_H

#include "iconlabellayout.h"

#include <QObject>
#include <QPointer>

class IconLabelLayoutPrivate : public QObject
{
    Q_OBJECT

public:
    explicit IconLabelLayoutPrivate(IconLabelLayout *layout);

    bool createIconItem();
    bool createLabelItem();
    bool destroyIconItem();
    bool destroyLabelItem();
    bool syncIconItem();
    bool syncLabelItem();
    void updateIconItem();
    void updateLabelItem();
    void refreshIcon();
    void refreshLabel();

    void updateHasIcon();
    void updateHasLabel();
    void updateImplicitSize();
    void updateAvailableSize();
    void layout();

    void setIconRect(const QRectF &rect);
    void setLabelRect(const QRectF &rect);
    QRectF alignedRect(qreal width, qreal height, const QRectF &box) const;
    QRectF availableBox() const;

    IconLabelLayout *const q;

    QPointer<QQmlComponent> iconComponent;
    QPointer<QQmlComponent> labelComponent;
    QPointer<QQuickItem> iconItem;
    QPointer<QQuickItem> labelItem;
    bool hasIcon = false;
    bool hasLabel = false;
    Coravel::QQuickIcon icon;
    QString text;
    QFont font;
    QColor color;
    qreal availableWidth = 0;
    qreal availableHeight = 0;
    qreal spacing = 0;
    qreal leftPadding = 0;
    qreal rightPadding = 0;
    qreal topPadding = 0;
    qreal bottomPadding = 0;
    bool mirrored = false;
    Qt::Alignment alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    IconLabelLayout::Display display = IconLabelLayout::TextBesideIcon;
    QRectF iconRect;
    QRectF labelRect;
    // The geometry last written to each item; NaN until its first placement, so that the
    // first one is always written.
    QRectF iconPlaced = unplaced();
    QRectF labelPlaced = unplaced();
    bool firstLayoutCompleted = false;

    static QRectF unplaced() { return QRectF(qQNaN(), qQNaN(), qQNaN(), qQNaN()); }
};

#endif // CORAVEL_ICONLABELLAYOUT_P_H
