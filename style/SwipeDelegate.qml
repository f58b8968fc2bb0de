import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

T.SwipeDelegate {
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

    // A swipe moves the content and background out past the row's edge.
    clip: true
    // Released, opened or closed, the swipe settles smoothly: a whole swipe takes a third of a
    // second.
    swipe.transition: Transition {
        SmoothedAnimation {
            velocity: 3
            easing.type: Easing.InOutCubic
        }
    }

    contentItem: Impl.IconLabelContent {
        control: control
        text: control.text
        alignment: Qt.AlignLeft | Qt.AlignVCenter
    }

    background: Impl.DelegateBackground {
        control: control
    }
}
