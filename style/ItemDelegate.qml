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
    leftPadding: Impl.Units.leftSidePadding(control, Impl.Units.mediumHorizontalPadding)
    rightPadding: Impl.Units.rightSidePadding(control, Impl.Units.mediumHorizontalPadding, false)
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
}
