import QtQuick

// The text cursor: a line in the text colour that stays solid for half a flash period after
// every move, then fades out and in for as long as it stands still.
Item {
    id: root

    // Assigning the text item moves this item into it.
    property alias target: root.parent

    // The target is any text item (a TextInput or a TextEdit), which the linter knows only as
    // an Item, and it types Qt.styleHints as a plain QObject.
    // qmllint disable type

    Rectangle {
        id: cursorLine
        // In the text item's own coordinates, wherever the text item puts the delegate.
        parent: root.target
        implicitWidth: root.target.cursorRectangle.width
        implicitHeight: root.target.cursorRectangle.height
        x: Math.floor(root.target.cursorRectangle.x)
        y: Math.floor(root.target.cursorRectangle.y)
        color: root.target.color
    }

    SequentialAnimation {
        id: blinkAnimation
        running: root.visible && Qt.styleHints.cursorFlashTime !== 0
            && root.target.selectionStart === root.target.selectionEnd

        PropertyAction {
            target: cursorLine
            property: "opacity"
            value: 1
        }
        PauseAnimation {
            duration: Qt.styleHints.cursorFlashTime / 2
        }
        SequentialAnimation {
            loops: Animation.Infinite
            OpacityAnimator {
                target: cursorLine
                from: 1
                to: 0
                duration: Qt.styleHints.cursorFlashTime / 2
                easing.type: Easing.OutCubic
            }
            OpacityAnimator {
                target: cursorLine
                from: 0
                to: 1
                duration: Qt.styleHints.cursorFlashTime / 2
                easing.type: Easing.OutCubic
            }
        }
    }

    // qmllint enable type

    Connections {
        target: root.target
        // Only where the blink may run at all: restarting a stopped one would start it
        // against its own condition, and with a flash time of 0 the line would flicker.
        function onCursorPositionChanged() {
            if (blinkAnimation.running)
                blinkAnimation.restart()
        }
    }
}
