import QtQuick
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// The pressed background of a SpinBoxIndicator, its parent, made on its first press: it fills
// the area, in the button colours, with the corners of the spin box's own ends rounded.
Tesra.ShadowedRectangle {
    id: pressedBackground

    // Its host, read once: a part's host never changes.
    readonly property Impl.SpinBoxIndicator indicator: Impl.LazyPart.host as Impl.SpinBoxIndicator

    anchors.fill: parent
    Tesra.Theme.colorSet: Tesra.Theme.Button
    Tesra.Theme.inherit: false
    color: Tesra.Theme.alternateBackgroundColor
    border.width: Impl.Units.smallBorder
    border.color: Tesra.Theme.focusColor
    corners.topLeftRadius: indicator.leftRadius
    corners.bottomLeftRadius: indicator.leftRadius
    corners.topRightRadius: indicator.rightRadius
    corners.bottomRightRadius: indicator.rightRadius
    // Shown at once on press; the release fades it out, then it hides. The behaviour is
    // declared before the opacity so that it is switched for the new state before the
    // opacity changes. An animator of no duration would never land its value.
    Behavior on opacity {
        enabled: !pressedBackground.indicator.pressed && Tesra.Units.shortDuration > 0
        OpacityAnimator {
            duration: Tesra.Units.shortDuration
            easing.type: Easing.OutCubic
        }
    }
    opacity: indicator.pressed ? 1 : 0
    visible: opacity > 0
}
