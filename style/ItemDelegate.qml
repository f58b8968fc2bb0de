import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

T.ItemDelegate {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding,
                            implicitIndicatorWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    padding: Tesra.Units.mediumSpacing
    // Text gets the wider padding where it meets the row's edge.
    leftPadding: __startPadding()
    rightPadding: __endPadding()
    spacing: Tesra.Units.mediumSpacing

    icon.width: Tesra.Units.iconSizes.sizeForLabels
    icon.height: Tesra.Units.iconSizes.sizeForLabels

    contentItem: Impl.IconLabelContent {
        control: control
        alignment: Qt.AlignLeft | Qt.AlignVCenter
    }

    background: Impl.DelegateBackground {
        control: control
    }

    function __startPadding(): real {
        const content = contentItem as Impl.IconLabelContent
        return (content !== null && !content.hasIcon && content.textBesideIcon)
            || display === T.AbstractButton.TextOnly || display === T.AbstractButton.TextUnderIcon
            ? Impl.Units.mediumHorizontalPadding : horizontalPadding
    }
    function __endPadding(): real {
        const content = contentItem as Impl.IconLabelContent
        return content !== null && content.hasLabel && display !== T.AbstractButton.IconOnly
            ? Impl.Units.mediumHorizontalPadding : horizontalPadding
    }
}
