import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

T.RadioDelegate {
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

    // At the trailing edge, opposite to where a check box has it.
    indicator: Impl.RadioIndicator {
        control: control
        mirrored: !control.mirrored
    }

    contentItem: Impl.IconLabelContent {
        control: control
        alignment: Qt.AlignLeft | Qt.AlignVCenter
        // The indicator stands at the trailing edge. Finding that out from its position would
        // feed the delegate's width back into its own implicit width.
        oppositeSideIndicator: true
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
            && !(indicator && indicator.visible)
            ? Impl.Units.mediumHorizontalPadding : horizontalPadding
    }
}
