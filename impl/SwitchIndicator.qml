import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// The switch of switches and switch delegates: a rounded track, filled up to a round handle
// that follows the control's visual position.
Item {
    id: root

    property T.AbstractButton control: root.parent as T.AbstractButton
    property bool mirrored: control.mirrored
    readonly property bool controlHasContent: Impl.Rules.hasContentBeside(control)

    implicitWidth: implicitHeight * 2
    implicitHeight: Impl.Units.inlineControlHeight
    x: Impl.Rules.indicatorXBeside(control, width, mirrored, controlHasContent)
    y: Impl.Rules.indicatorY(control, height)

    // The parts below read this colour set from here rather than each attaching their own.
    Tesra.Theme.colorSet: Tesra.Theme.Button
    Tesra.Theme.inherit: false

    Rectangle {
        id: track
        anchors.fill: parent
        anchors.margins: Math.floor(root.height / 6)
        radius: height / 2
        color: root.Tesra.Theme.backgroundColor
        border.width: Impl.Units.smallBorder
        border.color: Impl.Theme.separatorColor()
    }

    Rectangle {
        id: fill
        anchors {
            left: track.left
            top: track.top
            bottom: track.bottom
            right: handle.horizontalCenter
        }
        radius: height / 2
        color: root.Tesra.Theme.alternateBackgroundColor
        border.width: Impl.Units.smallBorder
        border.color: root.Tesra.Theme.focusColor
        // Shorter than this it would only peek out from under the handle's left half.
        visible: width > handle.width / 2
    }

    Rectangle {
        id: handle

        // Set once the handle exists, so that it does not slide to its first position.
        property bool loaded: false

        anchors.top: parent.top
        anchors.bottom: parent.bottom
        // Positioned, not anchored, so that dragging can move it. Switches and switch delegates
        // have a visual position, read through casts, which compile; AbstractButton has none.
        x: Math.max(0, Math.min(root.width - width,
                                ((root.control as T.Switch) ? (root.control as T.Switch).visualPosition
                                 : (root.control as T.SwitchDelegate) ? (root.control as T.SwitchDelegate).visualPosition
                                 : 0) * root.width - width / 2))
        width: height
        radius: height / 2
        color: root.Tesra.Theme.backgroundColor
        border.width: Impl.Units.smallBorder
        border.color: root.control.down || root.control.visualFocus || root.control.hovered
            ? root.Tesra.Theme.focusColor : Impl.Theme.separatorColor()

        Behavior on border.color {
            enabled: root.control.down || root.control.visualFocus || root.control.hovered
            ColorAnimation {
                duration: Tesra.Units.shortDuration
                easing.type: Easing.OutCubic
            }
        }
        // A smoothed animation of no duration still moves at its default velocity.
        Behavior on x {
            enabled: handle.loaded && !Tesra.Settings.reducedMotion
            SmoothedAnimation {
                duration: Tesra.Units.shortDuration
            }
        }

        Impl.SmallBoxShadow {
            opacity: root.control.down ? 0 : 1
            // The indicator's own enabled is its control's; read on the control it stays
            // interpreted (CONTRIBUTING).
            visible: root.enabled
            radius: handle.radius
        }

        Impl.FocusRect {
            baseRadius: handle.radius
            visible: root.control.visualFocus
        }

        Component.onCompleted: loaded = true
    }
}
