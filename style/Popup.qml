import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

T.Popup {
    id: control

    padding: Impl.Units.veryLargeSpacing

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    enter: Transition {
        OpacityAnimator {
            from: 0
            to: 1
            easing.type: Easing.InOutQuad
            duration: Tesra.Units.shortDuration
        }
    }

    exit: Transition {
        OpacityAnimator {
            from: 1
            to: 0
            easing.type: Easing.InOutQuad
            duration: Tesra.Units.shortDuration
        }
    }

    background: Rectangle {
        radius: Impl.Units.smallRadius
        color: Tesra.Theme.backgroundColor
        border.color: Impl.Theme.separatorColor()
        // The dimmed window behind sets the panel off well enough.
        border.width: control.dim ? 0 : Impl.Units.smallBorder

        Impl.MediumShadow {
            radius: Impl.Units.smallRadius
        }
    }

    T.Overlay.modal: Impl.OverlayModalBackground {}
    T.Overlay.modeless: Impl.OverlayDimBackground {}
}
