import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// The round handle of sliders and of both ends of a range slider. Placed by x and y so that
// it can be dragged; the position it is given is already mirrored.
Rectangle {
    id: root

    property T.Control control: root.parent as T.Control
    // Sliders and range sliders share no base that declares what is read from them here.
    // qmllint disable type
    property real visualPosition: control.visualPosition
    property bool hovered: control.hovered
    property bool pressed: control.pressed
    property bool visualFocus: control.visualFocus
    // The style's sliders set these from their own typed properties, which compiles.
    property bool vertical: control.vertical
    property bool usePreciseHandle: false
    // Off while the slider is being built, so the handle does not slide to its first position.
    property bool loaded: false

    implicitWidth: implicitHeight
    implicitHeight: Impl.Units.inlineControlHeight

    LayoutMirroring.enabled: false

    // qmllint enable type
    x: control.leftPadding + (!vertical
        ? visualPosition * (control.availableWidth - width)
        : (control.availableWidth - width) / 2)
    y: control.topPadding + (vertical
        ? visualPosition * (control.availableHeight - height)
        : (control.availableHeight - height) / 2)
    rotation: vertical && usePreciseHandle ? -90 : 0

    radius: height / 2
    color: control.Tesra.Theme.backgroundColor
    border.width: Impl.Units.smallBorder
    // Declared before the colour, so that leaving the highlighted states disables it before
    // the colour changes: the highlight comes in smoothly and goes at once.
    Behavior on border.color {
        enabled: root.pressed || root.visualFocus || root.hovered
        ColorAnimation {
            duration: Tesra.Units.shortDuration
            easing.type: Easing.OutCubic
        }
    }
    border.color: pressed || visualFocus || hovered ? control.Tesra.Theme.focusColor : Impl.Theme.separatorColor()

    // Touch input moves the handle with the finger, unsmoothed.
    Behavior on x {
        enabled: root.loaded && !Tesra.Settings.hasTransientTouchInput
        SmoothedAnimation {
            duration: Tesra.Units.longDuration
            velocity: 800
        }
    }
    Behavior on y {
        enabled: root.loaded && !Tesra.Settings.hasTransientTouchInput
        SmoothedAnimation {
            duration: Tesra.Units.longDuration
            velocity: 800
        }
    }

    Impl.SmallBoxShadow {
        opacity: root.pressed ? 0 : 1
        // The handle's own enabled is its control's: read so, it compiles (CONTRIBUTING).
        visible: root.enabled
        radius: root.radius
    }

    Impl.FocusRect {
        baseRadius: root.radius
        visible: root.visualFocus
    }

    Timer {
        id: loadTimer
        interval: 1
        onTriggered: root.loaded = true
    }
    Component.onCompleted: loadTimer.start()
}
