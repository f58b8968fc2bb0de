import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// The box of check boxes, check delegates and checkable menu items: a rounded square with a
// check mark or three dots for the partial state, uncovered from left to right when it appears.
//
// Most boxes in a window are never partially checked and never lose a highlight: the dots
// (PartialCheckmark) and the colour fades (CheckFades) are made the first time they are needed,
// from the handlers that need them, and kept from then on. The check mark is made with the
// box, so that checking it makes nothing.
Rectangle {
    id: root

    property T.AbstractButton control: root.parent as T.AbstractButton
    property bool mirrored: control.mirrored
    readonly property bool controlHasContent: Impl.Rules.hasContentBeside(control)

    // The controls served (check boxes, check delegates, menu items) have checkState and
    // highlighted; AbstractButton has neither.
    property int checkState: control.checkState // qmllint disable type
    property int symbolSize: Impl.Units.symbolSize(width < height ? width : height)
    // A check delegate is pressed on its whole row; only its border answers that.
    property bool highlightBackground: checkState !== Qt.Unchecked || (control.down && !(control as T.CheckDelegate))
    property bool highlightBorder: control.down || checkState !== Qt.Unchecked || control.highlighted || control.visualFocus || control.hovered // qmllint disable type
    // No reveal while the control is being built: a box created checked shows its mark at once.
    property bool loaded: false

    // Where the check mark stands (PartialCheckmark's cover starts over it).
    readonly property alias markBox: checkmarkBox
    // The parts made on first need; null until then.
    // The dots, which follow the state themselves once made; untyped, as they name this type.
    property Item __partialCheckmark: null
    property NumberAnimation __fillFade: null
    property NumberAnimation __borderFade: null
    // How far the fill and the border have faded back from their highlighted colours; 1 at rest.
    property real __fillFaded: 1
    property real __borderFaded: 1

    x: Impl.Rules.indicatorXBeside(control, width, mirrored, controlHasContent)
    y: Impl.Rules.indicatorY(control, height)
    implicitWidth: implicitHeight
    implicitHeight: Impl.Units.inlineControlHeight

    Tesra.Theme.colorSet: Tesra.Theme.Button
    Tesra.Theme.inherit: false

    visible: control.checkable
    color: __fillFaded < 1 ? mix(fillColor(true), fillColor(false), __fillFaded) : fillColor(highlightBackground)
    radius: Impl.Units.smallRadius
    border.width: Impl.Units.smallBorder
    border.color: __borderFaded < 1 ? mix(borderColor(true), borderColor(false), __borderFaded) : borderColor(highlightBorder)

    function fillColor(highlight: bool): color {
        return highlight ? Tesra.Theme.alternateBackgroundColor : Tesra.Theme.backgroundColor
    }
    function borderColor(highlight: bool): color {
        return highlight ? Tesra.Theme.focusColor : Impl.Theme.separatorColor()
    }
    // The colour a part of the way from one colour to another, as a colour animation makes it.
    function mix(from: color, to: color, part: real): color {
        return Qt.rgba(from.r + (to.r - from.r) * part, from.g + (to.g - from.g) * part,
                       from.b + (to.b - from.b) * part, from.a + (to.a - from.a) * part)
    }

    Impl.SmallBoxShadow {
        opacity: root.control.down ? 0 : 1
        // The box's own enabled is its control's: it sits inside it. Read so, it compiles (CONTRIBUTING).
        visible: root.enabled
        radius: root.radius
    }

    // The mark is uncovered from left to right as it appears: it sits in a box, centred as
    // anchors would centre it, that clips it to the part revealed so far. A clip, rather than
    // a cover over the mark, keeps the software renderer from cutting one more opaque
    // rectangle out of the dirty region of every check box that turns on.
    Item {
        id: checkmarkBox

        // The part of the mark shown, from the left; 1 at rest.
        property real revealed: 1
        // Where anchors.centerIn would put the mark: an odd whole size takes the lower middle.
        readonly property real centredX: (Math.trunc(root.width) % 2 ? (root.width + 1) / 2 : root.width / 2)
            - (Math.trunc(height) % 2 ? (height + 1) / 2 : height / 2)
        readonly property real centredY: (Math.trunc(root.height) % 2 ? (root.height + 1) / 2 : root.height / 2)
            - (Math.trunc(height) % 2 ? (height + 1) / 2 : height / 2)

        objectName: "checkmark"
        x: centredX
        y: centredY
        // The mark's square, with room for the stroke on every side of the symbol's box; the
        // dots' cover starts over it.
        height: root.symbolSize + checkmark.penWidth * 2
        width: height * revealed
        clip: revealed < 1
        // Nothing of the mark shows before its reveal moves: a page of boxes that turn on at
        // once draws them from the next frame on.
        visible: root.checkState === Qt.Checked && revealed > 0

        Impl.PaintedSymbol {
            id: checkmark
            // No size while hidden: a painted item with a size gets a texture of its own on
            // the first frame, shown or not.
            height: root.checkState === Qt.Checked ? checkmarkBox.height : 0
            width: height
            symbolType: Impl.PaintedSymbol.Checkmark
            color: root.Tesra.Theme.textColor
        }
    }

    Impl.FocusRect {
        baseRadius: root.radius
        visible: root.control.visualFocus
    }

    NumberAnimation {
        id: revealAnimation
        target: checkmarkBox
        property: "revealed"
        from: 0
        to: 1
        duration: Tesra.Units.shortDuration
    }

    // A handler rather than states: a page of boxes that follow one value all change at once.
    onCheckStateChanged: {
        if (!loaded)
            return
        var animated = !Tesra.Settings.isMobile
        if (checkState === Qt.Checked) {
            revealAnimation.stop()
            checkmarkBox.revealed = 1
            if (animated)
                revealAnimation.start()
        } else if (checkState === Qt.PartiallyChecked) {
            revealAnimation.stop()
            checkmarkBox.revealed = 1
            if (!__partialCheckmark)
                __makePartialCheckmark()
        }
    }

    // Entering a highlight snaps to it; leaving one fades back over the short duration. The
    // colours follow the fades' progress, so that they never depend on whether the colour's
    // binding or this handler hears of a change first.
    onHighlightBackgroundChanged: {
        if (!loaded)
            return
        if (__fillFade)
            __fillFade.stop()
        if (highlightBackground) {
            if (__fillFaded < 1)
                __fillFaded = 1
            return
        }
        if (!__fillFade)
            __makeFades()
        __fillFade.start()
    }
    onHighlightBorderChanged: {
        if (!loaded)
            return
        if (__borderFade)
            __borderFade.stop()
        if (highlightBorder) {
            if (__borderFaded < 1)
                __borderFaded = 1
            return
        }
        if (!__borderFade)
            __makeFades()
        __borderFade.start()
    }

    Component.onCompleted: {
        if (checkState === Qt.PartiallyChecked)
            __makePartialCheckmark()
        loaded = true
    }

    // Apart, so that the handlers above compile to C++: what Parts.make() returns is a plain
    // QObject to Qt 6.4's compiler.
    function __makePartialCheckmark() {
        __partialCheckmark = Impl.Parts.make(root, "PartialCheckmark") as Item
    }
    function __makeFades() {
        var fades = Impl.Parts.make(root, "CheckFades") as Impl.CheckFades
        __fillFade = fades.fill
        __borderFade = fades.border
    }
}
