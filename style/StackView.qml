import QtQuick
import QtQuick.Templates as T

// Pages slide sideways: pushed and replacing pages come in from the end side, popping goes
// back towards it. Mirrored, every direction is reversed.
T.StackView {
    id: control

    pushEnter: Transition {
        XAnimator {
            from: (control.mirrored ? -1 : 1) * control.width
            to: 0
            duration: 400
            easing.type: Easing.OutCubic
        }
    }
    pushExit: Transition {
        XAnimator {
            from: 0
            to: (control.mirrored ? -1 : 1) * -control.width
            duration: 400
            easing.type: Easing.OutCubic
        }
    }
    popEnter: Transition {
        XAnimator {
            from: (control.mirrored ? -1 : 1) * -control.width
            to: 0
            duration: 400
            easing.type: Easing.OutCubic
        }
    }
    popExit: Transition {
        XAnimator {
            from: 0
            to: (control.mirrored ? -1 : 1) * control.width
            duration: 400
            easing.type: Easing.OutCubic
        }
    }
    replaceEnter: Transition {
        XAnimator {
            from: (control.mirrored ? -1 : 1) * control.width
            to: 0
            duration: 400
            easing.type: Easing.OutCubic
        }
    }
    replaceExit: Transition {
        XAnimator {
            from: 0
            to: (control.mirrored ? -1 : 1) * -control.width
            duration: 400
            easing.type: Easing.OutCubic
        }
    }
}
