import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

T.RadioDelegate {
    id: control

    padding: Tesra.Units.mediumSpacing
    // Text gets the wider padding where it meets the row's edge.
    leftPadding: Impl.Rules.leftSidePadding(control, Impl.Units.mediumHorizontalPadding)
    rightPadding: Impl.Rules.rightSidePadding(control, Impl.Units.mediumHorizontalPadding, true)
    spacing: Tesra.Units.mediumSpacing

    implicitWidth: Math.max(Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                     implicitContentWidth + leftPadding + rightPadding),
                            implicitIndicatorWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                      implicitContentHeight + topPadding + bottomPadding),
                             implicitIndicatorHeight + topPadding + bottomPadding)

    icon.width: Tesra.Units.iconSizes.sizeForLabels
    icon.height: Tesra.Units.iconSizes.sizeForLabels

    // At the trailing edge, opposite to where a check box has it.
    indicator: Impl.RadioIndicator {
        control: control
        // Centred while the control shows neither text nor icon.
        x: Impl.Rules.indicatorX(control, width, mirrored)
        mirrored: !control.mirrored
    }

    contentItem: Impl.IconLabelContent {
        control: control
        spacing: Impl.Rules.toggleContentSpacing(control)
        // Added rather than or-ed: the two flags share no bit (CONTRIBUTING).
        alignment: Qt.AlignLeft + Qt.AlignVCenter
        // On the highlight the text takes the colour made to be read there, as a menu item's.
        color: control.highlighted || control.down ? control.Tesra.Theme.highlightedTextColor : control.Tesra.Theme.textColor
        // The indicator stands at the trailing edge. Finding that out from its position would
        // feed the delegate's width back into its own implicit width.
        oppositeSideIndicator: true
    }

    background: Impl.DelegateBackground {
        control: control
    }
}
