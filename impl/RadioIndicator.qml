import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// The circle of radio buttons and radio delegates, with a dot that grows in when checked.
Rectangle {
    id: root

    property T.AbstractButton control: root.parent as T.AbstractButton
    property bool mirrored: control.mirrored
    readonly property bool controlHasContent: Impl.Rules.hasContentBeside(control)

    x: Impl.Rules.indicatorXBeside(control, width, mirrored, controlHasContent)
    y: Impl.Rules.indicatorY(control, height)
    implicitWidth: implicitHeight
    implicitHeight: Impl.Units.inlineControlHeight

    Tesra.Theme.colorSet: Tesra.Theme.Button
    Tesra.Theme.inherit: false

    radius: width / 2
    color: __fillShown ? Tesra.Theme.alternateBackgroundColor : Tesra.Theme.backgroundColor
    border.width: Impl.Units.smallBorder
    border.color: __outlineShown ? Tesra.Theme.focusColor : Impl.Theme.separatorColor()

    // What the circle shows follows the control's state by the handler below, not by bindings:
    // a highlight that goes away goes at once (its colour fading out from what is shown), one
    // that comes shows on the next turn of the event loop. A radio checked and unchecked again
    // in between (a page of radios set from one value in an exclusive group: each is checked,
    // then unchecked by the next) then repaints nothing and starts no animation.
    property bool __fillShown: false
    property bool __outlineShown: false
    property bool __dotShown: false
    property bool __settling: false
    property bool __loaded: false
    // Never 0, the default: the handler runs once while the circle is made, with its first value.
    readonly property int __state: 8 + (control.checked ? 4 : 0) + (control.down ? 2 : 0)
        + (control.visualFocus || control.hovered ? 1 : 0)

    on__StateChanged: {
        if (!__loaded) {
            __load()
            return
        }
        if (__fillShown || __outlineShown || __dotShown)
            __hide()
        if (!__settling) {
            __settling = true
            __settleLater()
        }
    }

    // The fill is highlighted while the control is down or checked; the outline also while it
    // has visual focus or is hovered.
    function __hide(): void {
        if (__fillShown && !control.down && !control.checked) {
            __fillShown = false
            fillFade.enabled = false
        }
        if (__outlineShown && !control.down && !control.checked && !control.visualFocus && !control.hovered) {
            __outlineShown = false
            outlineFade.enabled = false
        }
        if (__dotShown && !control.checked) {
            __dotShown = false
            growIn.enabled = false
            dot.scale = 0.8
        }
    }

    // Apart, so that the handler above compiles to C++. Qt.callLater is a JavaScript value, not
    // a method, to Qt 6.4's tools (scripts/lint).
    function __settleLater(): void {
        Qt.callLater(root.__settle) // qmllint disable type
    }

    // Shows what came since the last turn: the colours at once, the dot growing in.
    function __settle(): void {
        __settling = false
        if (!__fillShown && (control.down || control.checked)) {
            __fillShown = true
            // While shown, a change of colour set animates; leaving the highlight fades out.
            fillFade.enabled = true
        }
        if (!__outlineShown && (control.down || control.checked || control.visualFocus || control.hovered)) {
            __outlineShown = true
            outlineFade.enabled = true
        }
        if (!__dotShown && control.checked) {
            __dotShown = true
            growIn.enabled = true
            dot.scale = 1
        }
    }

    // Made in its state: no animation, and a radio made checked shows its dot at full size.
    function __load(): void {
        __loaded = true
        if (control.down || control.checked) {
            __fillShown = true
            fillFade.enabled = true
        }
        if (control.down || control.checked || control.visualFocus || control.hovered) {
            __outlineShown = true
            outlineFade.enabled = true
        }
        if (control.checked) {
            __dotShown = true
            dot.scale = 1
        }
    }

    Behavior on color {
        id: fillFade
        enabled: false
        ColorAnimation {
            duration: Tesra.Units.shortDuration
            easing.type: Easing.OutCubic
        }
    }
    Behavior on border.color {
        id: outlineFade
        enabled: false
        ColorAnimation {
            duration: Tesra.Units.shortDuration
            easing.type: Easing.OutCubic
        }
    }

    Impl.SmallBoxShadow {
        opacity: root.control.down ? 0 : 1
        // The circle's own enabled is its control's: it sits inside it. Read so, it compiles (CONTRIBUTING).
        visible: root.enabled
        radius: root.radius
    }

    Rectangle {
        id: dot
        anchors.centerIn: parent
        // Always odd, so that the dot has a centre pixel: 0.4 of the circle, down to an even
        // number (exactly), plus one.
        implicitHeight: root.height * 0.4 - root.height * 0.4 % 2 + 1
        implicitWidth: implicitHeight
        radius: height / 2
        color: root.Tesra.Theme.textColor
        visible: root.control.checked
        scale: 0.8

        Behavior on scale {
            id: growIn
            enabled: false
            ScaleAnimator {
                duration: Tesra.Units.shortDuration
                easing.type: Easing.OutQuad
            }
        }
    }

    Impl.FocusRect {
        baseRadius: root.radius
        visible: root.control.visualFocus
    }
}
