#pragma once

#include "iconlabellayout.h"

#include <QPointer>

class QQuickItem;

// The icon and label of a button-like control with the room its indicator and menu arrow take
// (IconLabelContent). The paddings, and the size the control gives its content, are worked out
// here from the control itself rather than by bindings, which every button would otherwise
// make and evaluate while it is built. A padding written by the item's user is kept.
class IconLabelContentBase : public IconLabelLayout
{
    Q_OBJECT
    // Keep room for an indicator even when the control shows none.
    Q_PROPERTY(bool reserveSpaceForIndicator READ reserveSpaceForIndicator WRITE setReserveSpaceForIndicator NOTIFY
            reserveSpaceForIndicatorChanged FINAL)
    // Keep room for an icon even when this item shows none.
    Q_PROPERTY(bool reserveSpaceForIcon READ reserveSpaceForIcon WRITE setReserveSpaceForIcon NOTIFY
            reserveSpaceForIconChanged FINAL)
    // Keep room for the control's arrow even when it is hidden.
    Q_PROPERTY(bool reserveSpaceForArrow READ reserveSpaceForArrow WRITE setReserveSpaceForArrow NOTIFY
            reserveSpaceForArrowChanged FINAL)
    // Whether the control's indicator stands on the end side, so that its room goes into the end
    // padding: found from the indicator's place until it is written.
    Q_PROPERTY(bool oppositeSideIndicator READ oppositeSideIndicator WRITE setOppositeSideIndicator NOTIFY
            oppositeSideIndicatorChanged FINAL)
    Q_PROPERTY(qreal padding READ padding WRITE setPadding NOTIFY paddingChanged FINAL)
    // padding until written.
    Q_PROPERTY(
        qreal horizontalPadding READ horizontalPadding WRITE setHorizontalPadding NOTIFY horizontalPaddingChanged FINAL)
    Q_PROPERTY(qreal verticalPadding READ verticalPadding WRITE setVerticalPadding NOTIFY verticalPaddingChanged FINAL)
    QML_NAMED_ELEMENT(IconLabelContentBase)

public:
    explicit IconLabelContentBase(QQuickItem *parent = nullptr);

    bool reserveSpaceForIndicator() const { return m_reserveIndicator; }
    void setReserveSpaceForIndicator(bool reserve);
    bool reserveSpaceForIcon() const { return m_reserveIcon; }
    void setReserveSpaceForIcon(bool reserve);
    bool reserveSpaceForArrow() const { return m_reserveArrow; }
    void setReserveSpaceForArrow(bool reserve);
    bool oppositeSideIndicator() const { return m_opposite; }
    void setOppositeSideIndicator(bool opposite);
    qreal padding() const { return m_padding; }
    void setPadding(qreal padding);
    qreal horizontalPadding() const { return m_horizontalPadding; }
    void setHorizontalPadding(qreal padding);
    qreal verticalPadding() const { return m_verticalPadding; }
    void setVerticalPadding(qreal padding);

Q_SIGNALS:
    void reserveSpaceForIndicatorChanged();
    void reserveSpaceForIconChanged();
    void reserveSpaceForArrowChanged();
    void oppositeSideIndicatorChanged();
    void paddingChanged();
    void horizontalPaddingChanged();
    void verticalPaddingChanged();

protected:
    void componentComplete() override;
    void paddingInputsChanged() override;
    void controlReplaced() override;

private Q_SLOTS:
    void updatePaddings();

private:
    enum Written : unsigned {
        Opposite = 1 << 0,
        Horizontal = 1 << 1,
        Vertical = 1 << 2,
    };

    void followControl();
    void followIndicator();
    void followArrow();
    void followIconWidth();
    void followUnits();
    void updateOpposite();
    void updateSize();
    qreal indicatorRoom() const;
    qreal arrowRoom() const;

    QPointer<QQuickAbstractButton> m_control;
    // The same, as the item it is: what the rules read while it is being destroyed.
    QPointer<QQuickItem> m_controlItem;
    QPointer<QQuickItem> m_indicator;
    QPointer<QQuickItem> m_arrow;
    QPointer<QObject> m_units;
    QList<QMetaObject::Connection> m_controlConnections;
    QList<QMetaObject::Connection> m_indicatorConnections;
    QList<QMetaObject::Connection> m_arrowConnections;
    QMetaObject::Connection m_iconConnection;
    QMetaObject::Connection m_unitsConnection;
    qreal m_padding = 0;
    qreal m_horizontalPadding = 0;
    qreal m_verticalPadding = 0;
    // The control's icon width, kept while room is reserved for an icon: the rules may run
    // while the control is being destroyed, when only its item part may still be read.
    qreal m_iconWidth = 0;
    unsigned m_written = 0;
    bool m_reserveIndicator = false;
    bool m_reserveIcon = false;
    bool m_reserveArrow = false;
    bool m_opposite = false;
    // From completion on the rules follow their inputs; before it they are still arriving.
    bool m_complete = false;
    // Set while the control's parts are taken up, which then works the rules out once.
    bool m_following = false;
};
