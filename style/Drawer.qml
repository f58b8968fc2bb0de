import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

T.Drawer {
    id: control

    parent: T.Overlay.overlay

    // One pixel on the side that faces the content keeps the content off the separator.
    topPadding: edge === Qt.BottomEdge ? 1 : 0
    leftPadding: edge === Qt.RightEdge ? 1 : 0
    rightPadding: edge === Qt.LeftEdge ? 1 : 0
    bottomPadding: edge === Qt.TopEdge ? 1 : 0

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    background: Tesra.ShadowedRectangle {
        color: Tesra.Theme.backgroundColor
        shadow.color: Qt.rgba(0, 0, 0, 0.2)
        shadow.size: 15

        // Along the side that faces the window content; the dimmed window sets it off instead.
        Tesra.Separator {
            readonly property bool horizontal: control.edge === Qt.LeftEdge || control.edge === Qt.RightEdge

            width: horizontal ? Impl.Units.smallBorder : parent.width
            height: horizontal ? parent.height : Impl.Units.smallBorder
            x: control.edge === Qt.LeftEdge ? parent.width - 1 : 0
            y: control.edge === Qt.TopEdge ? parent.height - 1 : 0
            visible: !control.dim
        }
    }

    // With reduced motion the drawer is at its end at once: a smoothed animation follows no
    // duration, so the shared transition of no duration takes its place.
    enter: Tesra.Settings.reducedMotion ? Impl.Rules.positionJump : slideIn
    exit: Tesra.Settings.reducedMotion ? Impl.Rules.positionJump : slideOut

    Transition {
        id: slideIn
        SmoothedAnimation {
            velocity: 5
        }
    }
    Transition {
        id: slideOut
        SmoothedAnimation {
            velocity: 5
        }
    }

    T.Overlay.modal: Impl.OverlayModalBackground {}
    T.Overlay.modeless: Impl.OverlayDimBackground {}
}
