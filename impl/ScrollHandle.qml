import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// The thumb of scroll bars and scroll indicators. A thumb shown only as needed appears at once
// when its control becomes active and fades out a while after it goes idle.
Rectangle {
    id: root

    property T.Control control: root.parent as T.Control
    property int policy: T.ScrollBar.AsNeeded
    property bool pressed: false

    // Scroll bars and scroll indicators share no base that declares size and active: each is
    // read through the type that has it.
    readonly property real __size: (control as T.ScrollBar) ? (control as T.ScrollBar).size
                                 : (control as T.ScrollIndicator) ? (control as T.ScrollIndicator).size : 1
    visible: __size < 1 && policy !== T.ScrollBar.AlwaysOff
    implicitWidth: Impl.Units.grooveHeight
    implicitHeight: implicitWidth
    radius: width / 2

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

    // Shown at once when the control becomes active; once idle, held a while, then faded out.
    // Declared before the opacity, so that the change of state enables it first. With reduced
    // motion it goes at once: an animator of no duration never lands its value.
    readonly property bool __active: policy === T.ScrollBar.AlwaysOn
        || (((control as T.ScrollBar) ? (control as T.ScrollBar).active
             : (control as T.ScrollIndicator) ? (control as T.ScrollIndicator).active : false) && __size < 1.0)
    Behavior on opacity {
        enabled: !root.__active && !Tesra.Settings.reducedMotion
        SequentialAnimation {
            PauseAnimation {
                duration: Tesra.Units.veryLongDuration
            }
            OpacityAnimator {
                target: root
                duration: Tesra.Units.longDuration
            }
        }
    }
    opacity: __active ? (policy === T.ScrollBar.AsNeeded && !Impl.Theme.highContrast ? 0.75 : 1) : (policy === T.ScrollBar.AsNeeded ? 0 : 1)
}
