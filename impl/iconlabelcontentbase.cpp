#include "iconlabelcontentbase.h"

#include <QQmlEngine>
#include <QtQml/private/qqmlengine_p.h>
#include <QtQml/private/qqmlmetatype_p.h>
#include <QtQuickTemplates2/private/qquickabstractbutton_p.h>
#include <QtQuickTemplates2/private/qquickicon_p.h>
#include <QtQuickTemplates2/private/qquickmenuitem_p.h>

namespace {
// The implementation module's metrics, for the room an absent indicator keeps. Its documents
// are always loaded from the module's resources.
QObject *unitsOf(const QObject *item)
{
    QQmlEngine *engine = qmlEngine(item);
    if (!engine)
        return nullptr;
    QList<QQmlError> errors;
    const QQmlType type = QQmlMetaType::typeForUrl(QStringLiteral("qrc:/qt/qml/org/orvik/coravel/impl/Units.qml"),
        QHashedStringRef(QStringLiteral("Units")), true, &errors, QTypeRevision::fromVersion(254, 0));
    return type.isValid() ? QQmlEnginePrivate::get(engine)->singletonInstance<QObject *>(type) : nullptr;
}
} // namespace

IconLabelContentBase::IconLabelContentBase(QQuickItem *parent)
    : IconLabelLayout(parent)
{
}

void IconLabelContentBase::setReserveSpaceForIndicator(bool reserve)
{
    if (reserve == m_reserveIndicator)
        return;
    m_reserveIndicator = reserve;
    Q_EMIT reserveSpaceForIndicatorChanged();
    followUnits();
    updatePaddings();
}

void IconLabelContentBase::setReserveSpaceForIcon(bool reserve)
{
    if (reserve == m_reserveIcon)
        return;
    m_reserveIcon = reserve;
    Q_EMIT reserveSpaceForIconChanged();
    followIconWidth();
    updatePaddings();
}

void IconLabelContentBase::setReserveSpaceForArrow(bool reserve)
{
    if (reserve == m_reserveArrow)
        return;
    m_reserveArrow = reserve;
    Q_EMIT reserveSpaceForArrowChanged();
    updatePaddings();
}

void IconLabelContentBase::setOppositeSideIndicator(bool opposite)
{
    const bool followed = !(m_written & Opposite);
    m_written |= Opposite;
    if (opposite == m_opposite)
        return;
    m_opposite = opposite;
    Q_EMIT oppositeSideIndicatorChanged();
    if (followed)
        followIndicator();
    updatePaddings();
}

void IconLabelContentBase::setPadding(qreal padding)
{
    if (padding == m_padding)
        return;
    m_padding = padding;
    Q_EMIT paddingChanged();
    if (!(m_written & Horizontal) && padding != m_horizontalPadding) {
        m_horizontalPadding = padding;
        Q_EMIT horizontalPaddingChanged();
    }
    if (!(m_written & Vertical) && padding != m_verticalPadding) {
        m_verticalPadding = padding;
        Q_EMIT verticalPaddingChanged();
    }
    updatePaddings();
}

void IconLabelContentBase::setHorizontalPadding(qreal padding)
{
    m_written |= Horizontal;
    if (padding == m_horizontalPadding)
        return;
    m_horizontalPadding = padding;
    Q_EMIT horizontalPaddingChanged();
    updatePaddings();
}

void IconLabelContentBase::setVerticalPadding(qreal padding)
{
    m_written |= Vertical;
    if (padding == m_verticalPadding)
        return;
    m_verticalPadding = padding;
    Q_EMIT verticalPaddingChanged();
    updatePaddings();
}

void IconLabelContentBase::componentComplete()
{
    // The control and every value set in the document are known now: the paddings and the size
    // are worked out once, before the layout's first layout.
    m_complete = true;
    m_control = control();
    m_controlItem = m_control.data();
    followControl();
    IconLabelLayout::componentComplete();
}

// Called also while the control is being destroyed (its indicator leaves the scene with it):
// nothing here reads more of the control than its item part.
void IconLabelContentBase::paddingInputsChanged()
{
    if (!m_complete)
        return;
    updateOpposite();
    updatePaddings();
}

void IconLabelContentBase::controlReplaced()
{
    if (!m_complete)
        return;
    m_control = control();
    m_controlItem = m_control.data();
    followControl();
}

// What the rules read from the control: its size for the content (available width and height),
// its indicator and, for a menu item, its arrow.
void IconLabelContentBase::followControl()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_controlConnections))
        disconnect(connection);
    m_controlConnections.clear();
    if (QQuickAbstractButton *button = m_control.data()) {
        m_controlConnections.append(
            connect(button, &QQuickControl::availableWidthChanged, this, &IconLabelContentBase::updateSize));
        m_controlConnections.append(
            connect(button, &QQuickControl::availableHeightChanged, this, &IconLabelContentBase::updateSize));
        m_controlConnections.append(
            connect(button, &QQuickAbstractButton::indicatorChanged, this, &IconLabelContentBase::followIndicator));
        if (auto *item = qobject_cast<QQuickMenuItem *>(button))
            m_controlConnections.append(
                connect(item, &QQuickMenuItem::arrowChanged, this, &IconLabelContentBase::followArrow));
    }
    updateSize();
    m_following = true;
    followIconWidth();
    followIndicator();
    followArrow();
    m_following = false;
    updateOpposite();
    updatePaddings();
}

void IconLabelContentBase::followIndicator()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_indicatorConnections))
        disconnect(connection);
    m_indicatorConnections.clear();
    m_indicator = m_control ? m_control->indicator() : nullptr;
    if (QQuickItem *indicator = m_indicator.data()) {
        m_indicatorConnections.append(
            connect(indicator, &QQuickItem::widthChanged, this, &IconLabelContentBase::paddingInputsChanged));
        m_indicatorConnections.append(
            connect(indicator, &QQuickItem::visibleChanged, this, &IconLabelContentBase::paddingInputsChanged));
        // Where it stands matters only while its side is found from its place.
        if (!(m_written & Opposite)) {
            m_indicatorConnections.append(
                connect(indicator, &QQuickItem::xChanged, this, &IconLabelContentBase::paddingInputsChanged));
            m_indicatorConnections.append(connect(
                m_control.data(), &QQuickItem::widthChanged, this, &IconLabelContentBase::paddingInputsChanged));
        }
    }
    updateOpposite();
    updatePaddings();
}

void IconLabelContentBase::followArrow()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_arrowConnections))
        disconnect(connection);
    m_arrowConnections.clear();
    auto *item = qobject_cast<QQuickMenuItem *>(m_control.data());
    m_arrow = item ? item->arrow() : nullptr;
    if (QQuickItem *arrow = m_arrow.data()) {
        m_arrowConnections.append(
            connect(arrow, &QQuickItem::widthChanged, this, &IconLabelContentBase::updatePaddings));
        m_arrowConnections.append(
            connect(arrow, &QQuickItem::visibleChanged, this, &IconLabelContentBase::updatePaddings));
    }
    updatePaddings();
}

// The control's icon width counts only for the room kept for an icon.
void IconLabelContentBase::followIconWidth()
{
    disconnect(m_iconConnection);
    m_iconConnection = {};
    QQuickAbstractButton *button = m_control.data();
    m_iconWidth = m_reserveIcon && button ? button->icon().width() : 0;
    if (m_reserveIcon && button)
        m_iconConnection = connect(button, &QQuickAbstractButton::iconChanged, this, [this, button] {
            m_iconWidth = button->icon().width();
            updatePaddings();
        });
}

// The metrics count only for the room kept for an absent indicator.
void IconLabelContentBase::followUnits()
{
    if (!m_reserveIndicator || m_units)
        return;
    m_units = unitsOf(this);
    if (!m_units)
        return;
    const QMetaObject *meta = m_units->metaObject();
    const int index = meta->indexOfProperty("inlineControlHeight");
    if (index >= 0 && meta->property(index).hasNotifySignal())
        m_unitsConnection = connect(m_units.data(), meta->property(index).notifySignal(), this,
            staticMetaObject.method(staticMetaObject.indexOfSlot("updatePaddings()")));
}

void IconLabelContentBase::updateOpposite()
{
    if (m_following)
        return;
    if (m_written & Opposite)
        return;
    bool opposite = false;
    if (QQuickItem *indicator = m_indicator.data()) {
        const qreal centre = indicator->x() + indicator->width() / 2;
        const qreal middle = m_controlItem ? m_controlItem->width() / 2 : 0;
        opposite = isMirrored() ? centre <= middle : centre > middle;
    }
    if (opposite == m_opposite)
        return;
    m_opposite = opposite;
    Q_EMIT oppositeSideIndicatorChanged();
}

qreal IconLabelContentBase::indicatorRoom() const
{
    if (QQuickItem *indicator = m_indicator.data(); indicator && indicator->isVisible() && indicator->width() > 0)
        return indicator->width() + spacing();
    if (!m_reserveIndicator)
        return 0;
    const qreal height = m_units ? m_units->property("inlineControlHeight").toReal() : 0;
    return height + spacing();
}

qreal IconLabelContentBase::arrowRoom() const
{
    QQuickItem *arrow = m_arrow.data();
    if (arrow && (arrow->isVisible() || m_reserveArrow) && arrow->width() > 0)
        return arrow->width() + spacing();
    return 0;
}

// "left" and "right" are the start and end paddings: the layout swaps them when mirrored.
void IconLabelContentBase::updatePaddings()
{
    if (!m_complete || m_following)
        return;
    const qreal indicator = indicatorRoom();
    qreal left = m_horizontalPadding + (m_opposite ? 0 : indicator);
    if (m_reserveIcon && !hasIcon() && m_iconWidth > 0)
        left += m_iconWidth + spacing();
    const qreal right = m_horizontalPadding + (m_opposite ? indicator : 0) + arrowRoom();
    applyPaddings(left, right, m_verticalPadding, m_verticalPadding);
}

// The size the control gives its content item, known already while this item is being
// completed: the control itself sizes it only after the first layout, which would make the
// label glide from a provisional place.
void IconLabelContentBase::updateSize()
{
    if (QQuickAbstractButton *button = m_control.data())
        setSize(QSizeF(button->availableWidth(), button->availableHeight()));
}
