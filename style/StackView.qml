import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra

// Pages slide sideways: pushed and replacing pages come in from the end side, popping goes
// back towards it. Mirrored, every direction is reversed. An animator of no duration never
// lands its value, so reduced motion turns the transitions off rather than shortening them.
T.StackView {
    id: control

    pushEnter: Transition {
        enabled: !Tesra.Settings.reducedMotion
        XAnimator {
            from: (control.mirrored ? -1 : 1) * control.width
            to: 0
            duration: Tesra.Units.veryLongDuration
            easing.type: Easing.OutCubic
        }
    }
    pushExit: Transition {
        enabled: !Tesra.Settings.reducedMotion
        XAnimator {
            from: 0
            to: (control.mirrored ? -1 : 1) * -control.width
            duration: Tesra.Units.veryLongDuration
            easing.type: Easing.OutCubic
        }
    }
    popEnter: Transition {
        enabled: !Tesra.Settings.reducedMotion
        XAnimator {
            from: (control.mirrored ? -1 : 1) * -control.width
            to: 0
            duration: Tesra.Units.veryLongDuration
            easing.type: Easing.OutCubic
        }
    }
    popExit: Transition {
        enabled: !Tesra.Settings.reducedMotion
        XAnimator {
            from: 0
            to: (control.mirrored ? -1 : 1) * control.width
            duration: Tesra.Units.veryLongDuration
            easing.type: Easing.OutCubic
        }
    }
    replaceEnter: Transition {
        enabled: !Tesra.Settings.reducedMotion
        XAnimator {
            from: (control.mirrored ? -1 : 1) * control.width
            to: 0
            duration: Tesra.Units.veryLongDuration
            easing.type: Easing.OutCubic
        }
    }
    replaceExit: Transition {
        enabled: !Tesra.Settings.reducedMotion
        XAnimator {
            from: 0
            to: (control.mirrored ? -1 : 1) * -control.width
            duration: Tesra.Units.veryLongDuration
            easing.type: Easing.OutCubic
        }
    }
}
