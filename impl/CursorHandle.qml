import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// A touch handle under one end of the selection (or under the cursor when nothing is
// selected): a drop pointing up at the text, dragged to move that end.
Loader {
    id: root

    property Item target
    // false: the handle at the selection's anchor; true: the one at the cursor.
    property bool isSelectionEnd: false

    // The target is a TextInput or a TextEdit, which the linter knows only as an Item; it types
    // Qt.inputMethod as a plain QObject and does not see this document's ids inside the
    // component below.
    // qmllint disable type unqualified

    visible: Tesra.Settings.tabletMode && target.selectByMouse && target.activeFocus
        && (!isSelectionEnd || target.selectionStart !== target.selectionEnd)
    active: visible

    sourceComponent: Tesra.ShadowedRectangle {
        id: handle

        // How far the pointed square pokes out above the disc.
        property real pointyBitVerticalOffset: Math.abs(pointyBit.y * 2)
        // The input method's rectangles are in window coordinates, as is the overlay.
        property real selectionStartX: Math.floor(Qt.inputMethod.anchorRectangle.x + (Qt.inputMethod.cursorRectangle.width - width) / 2)
        property real selectionStartY: Math.floor(Qt.inputMethod.anchorRectangle.y + Qt.inputMethod.cursorRectangle.height + pointyBitVerticalOffset)
        property real selectionEndX: Math.floor(Qt.inputMethod.cursorRectangle.x + (Qt.inputMethod.cursorRectangle.width - width) / 2)
        property real selectionEndY: Math.floor(Qt.inputMethod.cursorRectangle.y + Qt.inputMethod.cursorRectangle.height + pointyBitVerticalOffset)

        parent: T.Overlay.overlay
        // Above popups in the overlay that hold text fields themselves.
        z: 999
        x: root.isSelectionEnd ? selectionEndX : selectionStartX
        y: root.isSelectionEnd ? selectionEndY : selectionStartY
        // Always odd, so that the point sits on a centre pixel.
        implicitHeight: Tesra.Units.gridUnit % 2 !== 0 ? Tesra.Units.gridUnit : Tesra.Units.gridUnit - 1
        implicitWidth: implicitHeight
        radius: width / 2
        color: root.target.selectionColor
        shadow.color: Qt.rgba(0, 0, 0, 0.2)
        shadow.size: 3
        shadow.yOffset: 1

        Rectangle {
            id: pointyBit
            implicitHeight: handle.implicitHeight / 2
            implicitWidth: implicitHeight
            x: (handle.width - width) / 2
            // The offset lines the turned square's sides up with the disc's edge.
            y: -height / 4 + 0.2
            rotation: 45
            antialiasing: true
            color: handle.color
        }

        // Hollows the handle of the upper end of a selection that spans lines.
        Tesra.ShadowedRectangle {
            id: inner
            anchors.fill: parent
            anchors.margins: Impl.Units.smallBorder
            radius: height / 2
            color: root.target.selectedTextColor
            visible: root.target.selectionStart !== root.target.selectionEnd
                && (handle.y < handle.selectionStartY || handle.y < handle.selectionEndY)

            Rectangle {
                implicitHeight: pointyBit.implicitHeight
                implicitWidth: implicitHeight
                x: (inner.width - width) / 2
                y: -height / 4 + 0.8
                rotation: 45
                antialiasing: true
                color: inner.color
            }
        }

        MouseArea {
            anchors.fill: parent
            enabled: handle.visible
            onPositionChanged: mouse => {
                var target = root.target
                var point = mapToItem(target, mouse.x, mouse.y)
                // The text line above the handle, where its point is.
                var position = target.positionAt(point.x, point.y - handle.height - handle.pointyBitVerticalOffset)
                if (target.selectionStart !== target.selectionEnd) {
                    // At least one character stays selected; the handles never cross.
                    if (root.isSelectionEnd)
                        target.select(target.selectionStart, Math.max(position, target.selectionStart + 1))
                    else
                        target.select(Math.min(position, target.selectionEnd - 1), target.selectionEnd)
                } else {
                    target.cursorPosition = position
                }
            }
        }
    }
}
