import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel
// The directory alone does not carry the module's native types, such as PaintedSymbol.
import org.orvik.coravel.impl as Impl

// The box of check boxes, check delegates and checkable menu items: a rounded square with a
// check mark or three dots for the partial state, uncovered from left to right when it appears.
Rectangle {
    id: root

    property T.AbstractButton control: root.parent as T.AbstractButton
    property bool mirrored: control.mirrored
    readonly property bool controlHasContent: Impl.Units.hasContentBeside(control)

    // The controls served (check boxes, check delegates, menu items) have checkState and
    // highlighted; AbstractButton has neither.
    property int checkState: control.checkState // qmllint disable type
    property int symbolSize: Impl.Units.symbolSize(Math.min(width, height))
    // A check delegate is pressed on its whole row; only its border answers that.
    property bool highlightBackground: checkState !== Qt.Unchecked || (control.down && !(control instanceof T.CheckDelegate))
    property bool highlightBorder: control.down || checkState !== Qt.Unchecked || control.highlighted || control.visualFocus || control.hovered // qmllint disable type
    // No reveal while the control is being built: a box created checked shows its mark at once.
    property bool loaded: false

    x: Impl.Units.indicatorXBeside(control, width, mirrored, controlHasContent)
    y: Impl.Units.indicatorY(control, height)
    implicitWidth: implicitHeight
    implicitHeight: Impl.Units.inlineControlHeight

    Tesra.Theme.colorSet: Tesra.Theme.Button
    Tesra.Theme.inherit: false

    visible: control.checkable
    color: highlightBackground ? Tesra.Theme.alternateBackgroundColor : Tesra.Theme.backgroundColor
    radius: Impl.Units.smallRadius
    border.width: Impl.Units.smallBorder
    border.color: highlightBorder ? Tesra.Theme.focusColor : Impl.Theme.separatorColor()

    Behavior on color {
        enabled: root.highlightBackground
        ColorAnimation {
            duration: Tesra.Units.shortDuration
            easing.type: Easing.OutCubic
        }
    }
    Behavior on border.color {
        enabled: root.highlightBorder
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
            - (Math.trunc(checkmark.width) % 2 ? (checkmark.width + 1) / 2 : checkmark.width / 2)
        readonly property real centredY: (Math.trunc(root.height) % 2 ? (root.height + 1) / 2 : root.height / 2)
            - (Math.trunc(checkmark.height) % 2 ? (checkmark.height + 1) / 2 : checkmark.height / 2)

        x: centredX
        y: centredY
        width: checkmark.width * revealed
        height: checkmark.height
        clip: revealed < 1
        visible: root.checkState === Qt.Checked

        Impl.PaintedSymbol {
            id: checkmark
            // Room for the stroke on every side of the symbol's box.
            height: root.symbolSize + penWidth * 2
            width: height
            symbolType: Impl.PaintedSymbol.Checkmark
            color: Tesra.Theme.textColor
        }
    }

    Item {
        id: partialCheckmark
        anchors.centerIn: parent
        width: root.symbolSize
        height: 2
        visible: root.checkState === Qt.PartiallyChecked

        Rectangle {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height
            width: height
            color: Tesra.Theme.textColor
        }
        Rectangle {
            anchors.centerIn: parent
            height: parent.height
            width: height
            color: Tesra.Theme.textColor
        }
        Rectangle {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height
            width: height
            color: Tesra.Theme.textColor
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

    // The dots are uncovered by a cover of the fill's colour that shrinks towards their right end.
    Rectangle {
        id: revealCover
        anchors {
            right: checkmarkBox.right
            top: checkmarkBox.top
            bottom: checkmarkBox.bottom
        }
        width: 0
        visible: width > 0
        antialiasing: true
        color: root.color
    }

    NumberAnimation {
        id: partialRevealAnimation
        target: revealCover
        property: "width"
        from: checkmark.width
        to: 0
        duration: Tesra.Units.shortDuration
    }

    states: [
        State {
            name: "unchecked"
            when: root.checkState === Qt.Unchecked
        },
        State {
            name: "checked"
            when: root.checkState === Qt.Checked
        },
        State {
            name: "partiallychecked"
            when: root.checkState === Qt.PartiallyChecked
        }
    ]

    onStateChanged: {
        if (!loaded || Tesra.Settings.isMobile)
            return
        if (state === "checked") {
            partialRevealAnimation.stop()
            revealCover.width = 0
            revealAnimation.restart()
        } else if (state === "partiallychecked") {
            revealAnimation.stop()
            checkmarkBox.revealed = 1
            partialRevealAnimation.restart()
        }
    }

    Component.onCompleted: loaded = true
}
