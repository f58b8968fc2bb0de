import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import "." as Impl

// The thumb of scroll bars and scroll indicators. A thumb shown only as needed appears at once
// when its control becomes active and fades out a while after it goes idle.
Rectangle {
    id: root

    property T.Control control: root.parent as T.Control
    property int policy: T.ScrollBar.AsNeeded
    property bool pressed: false

    // Scroll bars and scroll indicators share no base that declares size and active.
    visible: control.size < 1 && policy !== T.ScrollBar.AlwaysOff // qmllint disable type
    implicitWidth: Impl.Units.grooveHeight
    implicitHeight: implicitWidth
    radius: width / 2
    opacity: policy === T.ScrollBar.AsNeeded ? 0 : 1

    Tesra.Theme.inherit: false
    Tesra.Theme.colorSet: Tesra.Theme.Button
    // Declared before the colour, so that a release disables it before the colour changes:
    // the press colour comes in smoothly and goes at once.
    Behavior on color {
        enabled: root.pressed
        ColorAnimation {
            duration: Tesra.Units.shortDuration
            easing.type: Easing.OutCubic
        }
    }
    color: pressed ? Tesra.Theme.focusColor : Impl.Theme.separatorColor()

    states: State {
        name: "active"
        when: root.policy === T.ScrollBar.AlwaysOn || (root.control.active && root.control.size < 1.0) // qmllint disable type
        PropertyChanges {
            root.opacity: root.policy === T.ScrollBar.AsNeeded ? 0.75 : 1
        }
    }
    // Entering "active" has no transition: the thumb shows at once.
    transitions: Transition {
        from: "active"
        SequentialAnimation {
            PauseAnimation {
                duration: Tesra.Units.veryLongDuration
            }
            OpacityAnimator {
                to: 0.0
                duration: Tesra.Units.longDuration
            }
        }
    }
}
