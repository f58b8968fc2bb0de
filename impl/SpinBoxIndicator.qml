import QtQuick
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// The decrement or increment area at one end of a spin box: a separator on its inner edge, a
// background that lights up while the button is pressed, and an arrow for the button's role.
//
// Most areas are never pressed: the pressed background (SpinBoxPressedBackground) is made on
// the first press and kept from then on. It lies between the separator and the arrow.
Item {
    id: root

    // The spin box's up or down object; its type has no QML name, so pressed and hovered are
    // read from it untyped.
    property QtObject button
    // The button's state; a spin box that names its button's type passes it typed.
    property bool pressed: button ? button.pressed : false // qmllint disable type
    property bool hovered: button ? button.hovered : false // qmllint disable type
    property bool mirrored: false
    property int alignment: Qt.AlignLeft
    property bool leftAligned: alignment === Qt.AlignLeft
    property bool rightAligned: alignment === Qt.AlignRight
    // Only the corners at the spin box's own ends are rounded.
    property real leftRadius: (leftAligned && !mirrored) || (rightAligned && mirrored) ? Impl.Units.smallRadius : 0
    property real rightRadius: (rightAligned && !mirrored) || (leftAligned && mirrored) ? Impl.Units.smallRadius : 0
    // Null until the first press.
    property Item pressedBackground: null

    x: (leftAligned && !mirrored) || (rightAligned && mirrored) ? 0 : parent.width - width
    height: parent.height
    implicitWidth: implicitHeight
    implicitHeight: Impl.Units.mediumControlHeight

    Rectangle {
        width: Impl.Units.smallBorder
        x: (root.leftAligned && !root.mirrored) || (root.rightAligned && root.mirrored) ? root.width - width : 0
        y: Tesra.Units.smallSpacing
        height: root.height - Tesra.Units.smallSpacing * 2
        // Declared before the colour, so that leaving the highlighted states disables it
        // before the colour changes: the highlight comes in smoothly and goes at once.
        Behavior on color {
            enabled: root.pressed || root.hovered
            ColorAnimation {
                duration: Tesra.Units.shortDuration
                easing.type: Easing.OutCubic
            }
        }
        color: root.pressed || root.hovered ? Tesra.Theme.focusColor : Impl.Theme.separatorColor()
    }

    Tesra.Icon {
        // Above the pressed background, which is made after it.
        z: 1
        anchors.centerIn: parent
        implicitWidth: Tesra.Units.iconSizes.sizeForLabels
        implicitHeight: Tesra.Units.iconSizes.sizeForLabels
        // The arrow follows the button's role, not the side it sits on.
        source: root.leftAligned ? "arrow-down" : "arrow-up"
    }

    onPressedChanged: {
        if (pressed && !pressedBackground)
            __makePressedBackground()
    }

    // Apart, so that the handler compiles to C++: what Parts.make() returns is a plain QObject
    // to Qt 6.4's compiler.
    function __makePressedBackground() {
        pressedBackground = Impl.Parts.make(root, "SpinBoxPressedBackground") as Item
    }
}
