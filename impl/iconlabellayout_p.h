#pragma once

#include "iconlabellayout.h"

#include <QObject>
#include <QPointer>
#include <QtQuick/private/qquicktext_p.h>

class QQuickAnimator;

// The label the layout makes when it has no label component: a plain Text, with the flag that
// a label from a component declares for its own behaviours.
class IconLabelText : public QQuickText
{
    Q_OBJECT
    Q_PROPERTY(bool firstLayoutCompleted READ firstLayoutCompleted NOTIFY firstLayoutCompletedChanged FINAL)

public:
    explicit IconLabelText(QQuickItem *parent = nullptr);

    bool firstLayoutCompleted() const { return m_firstLayoutCompleted; }
    void setFirstLayoutCompleted();

    // Whether the layout has given it the context it needs for markup (or found there was none).
    bool hasContext() const { return m_hasContext; }
    void setHasContext() { m_hasContext = true; }

Q_SIGNALS:
    void firstLayoutCompletedChanged();

private:
    bool m_firstLayoutCompleted = false;
    bool m_hasContext = false;
};

class IconLabelLayoutPrivate : public QObject
{
    Q_OBJECT

public:
    explicit IconLabelLayoutPrivate(IconLabelLayout *layout);

    bool createIconItem();
    bool createLabelItem();
    void prepareLabelFor(IconLabelText *label, const QString &value) const;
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
    void placeLabel(const QRectF &rect);
    void glide(QPointer<QQuickAnimator> &animator, bool vertical, qreal to);
    int glideDuration() const;

    void setIconRect(const QRectF &rect);
    void setLabelRect(const QRectF &rect);
    QRectF alignedRect(qreal width, qreal height, const QRectF &box) const;
    QRectF availableBox() const;

    // The values shown, whoever gave them: the setters below store them without marking them
    // as written by the layout's user.
    void applyIcon(const Coravel::QQuickIcon &value);
    void applyText(const QString &value);
    void applyFont(const QFont &value);
    void applySpacing(qreal value);
    void applyMirrored(bool value);
    void applyDisplay(IconLabelLayout::Display value);

    void connectControl();
    void followControl();
    void followIcon();
    void setControl(QObject *value);
    QQuickAbstractButton *button() const;

    IconLabelLayout *const q;

    QPointer<QQmlComponent> iconComponent;
    QPointer<QQmlComponent> labelComponent;
    QPointer<QQuickItem> iconItem;
    QPointer<QQuickItem> labelItem;
    // Set while the label item is the layout's own Text.
    QPointer<IconLabelText> ownLabel;
    QPointer<QQuickAnimator> xGlide;
    QPointer<QQuickAnimator> yGlide;
    bool hasIcon = false;
    bool hasLabel = false;
    Coravel::QQuickIcon icon;
    QString text;
    QFont font;
    QColor color;
    QColor linkColor;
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
    // The label kept its own height at its first placement, as the control was still settling.
    bool labelHeightPending = false;

    // Held as a plain object and cast only when read: the layout hears of a new parent while
    // its old one is being destroyed, when that is no longer a button.
    QPointer<QObject> control;
    QMetaObject::Connection controlDestroyed;
    bool controlWritten = false;
    QList<QMetaObject::Connection> controlConnections;
    // What the layout's user wrote, which the control no longer overrides. The icon counts by
    // field, as a QML group assignment writes one field at a time.
    enum Written : unsigned {
        IconName = 1 << 0,
        IconSource = 1 << 1,
        IconWidth = 1 << 2,
        IconHeight = 1 << 3,
        IconColor = 1 << 4,
        IconCache = 1 << 5,
        Text = 1 << 6,
        Font = 1 << 7,
        Spacing = 1 << 8,
        Mirrored = 1 << 9,
        DisplayMode = 1 << 10,
        LeftPadding = 1 << 11,
        RightPadding = 1 << 12,
        TopPadding = 1 << 13,
        BottomPadding = 1 << 14,
    };
    unsigned written = 0;

    static QRectF unplaced() { return QRectF(qQNaN(), qQNaN(), qQNaN(), qQNaN()); }
};
