import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// The circle of radio buttons and radio delegates, with a dot that grows in when checked.
Rectangle {
    id: root

    property T.AbstractButton control: root.parent as T.AbstractButton
    property bool mirrored: control.mirrored
    readonly property bool controlHasContent: Impl.Units.hasContentBeside(control)

    x: Impl.Units.indicatorXBeside(control, width, mirrored, controlHasContent)
    y: Impl.Units.indicatorY(control, height)
    implicitWidth: implicitHeight
    implicitHeight: Impl.Units.inlineControlHeight

    Tesra.Theme.colorSet: Tesra.Theme.Button
    Tesra.Theme.inherit: false

    radius: width / 2
    color: control.down || control.checked ? Tesra.Theme.alternateBackgroundColor : Tesra.Theme.backgroundColor
    border.width: Impl.Units.smallBorder
    border.color: control.down || control.checked || control.visualFocus || control.hovered
        ? Tesra.Theme.focusColor : Impl.Theme.separatorColor()

    Behavior on color {
        enabled: root.control.down || root.control.checked
        ColorAnimation {
            duration: Tesra.Units.shortDuration
            easing.type: Easing.OutCubic
        }
    }
    Behavior on border.color {
        enabled: root.control.down || root.control.checked || root.control.visualFocus || root.control.hovered
        ColorAnimation {
            duration: Tesra.Units.shortDuration
            easing.type: Easing.OutCubic
        }
    }

    Impl.SmallBoxShadow {
        opacity: root.control.down ? 0 : 1
        visible: root.control.enabled
        radius: root.radius
    }

    Rectangle {
        id: dot
        anchors.centerIn: parent
        // Always odd, so that the dot has a centre pixel.
        implicitHeight: {
            let h = root.height * 0.4
            h = h - (h % 2)
            return Math.round(h + 1)
        }
        implicitWidth: implicitHeight
        radius: height / 2
        color: Tesra.Theme.textColor
        visible: root.control.checked
        // Grows in when checked; a radio created checked shows its dot at full size at once.
        scale: root.control.checked ? 1 : 0.8

        readonly property bool checked: root.control.checked
        // Until then the binding above holds: nothing grows in while the radio is being built.
        property bool loaded: false
        // A handler rather than states and a transition: an exclusive group flips two radios at
        // every click, and a page of them at once when they follow one value.
        onCheckedChanged: {
            if (!loaded)
                return
            growIn.stop()
            scale = 0.8
            if (checked)
                growIn.start()
        }
        Component.onCompleted: loaded = true

        ScaleAnimator {
            id: growIn
            target: dot
            from: 0.8
            to: 1
            duration: Tesra.Units.shortDuration
            easing.type: Easing.OutQuad
        }
    }

    Impl.FocusRect {
        baseRadius: root.radius
        visible: root.control.visualFocus
    }
}
