import QtQuick
import QtQuick.Templates as T
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl
import "../harness/pixels.js" as Pixels

TestCase {
    id: testCase
    name: "CursorHandle"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Component {
        id: textField
        T.TextField {
            id: field
            readonly property alias startHandle: startHandle
            readonly property alias endHandle: endHandle
            x: 20
            y: 30
            width: 300
            height: 30
            text: "hello world, hello again"
            selectByMouse: true
            color: "black"
            selectionColor: "#2060d0"
            selectedTextColor: "#ffffff"

            Impl.CursorHandle {
                id: startHandle
                target: field
            }
            Impl.CursorHandle {
                id: endHandle
                target: field
                isSelectionEnd: true
            }
        }
    }
    Component {
        id: textArea
        T.TextArea {
            id: area
            readonly property alias startHandle: startHandle
            readonly property alias endHandle: endHandle
            x: 20
            y: 30
            width: 300
            height: 120
            text: "first line\nsecond line\nthird line"
            selectByMouse: true
            color: "black"
            selectionColor: "#2060d0"
            selectedTextColor: "#ffffff"

            Impl.CursorHandle {
                id: startHandle
                target: area
            }
            Impl.CursorHandle {
                id: endHandle
                target: area
                isSelectionEnd: true
            }
        }
    }

    function init() {
        Tesra.Settings.tabletMode = true
    }

    function cleanup() {
        Tesra.Settings.reset()
        Tesra.Units.reset()
    }


    // The cursor rectangle of the text item, in window coordinates.
    function cursorInWindow(textItem, position) {
        const rect = textItem.positionToRectangle(position)
        const topLeft = textItem.mapToItem(null, rect.x, rect.y)
        return Qt.rect(topLeft.x, topLeft.y, rect.width, rect.height)
    }

    // Drags a handle by its centre to x in the text item's coordinates, as far below the text
    // as the handle's point sits above its centre, so that the point lies on the text line.
    function dragHandle(handle, textItem, x) {
        const start = handle.mapToItem(textItem, handle.width / 2, handle.height / 2)
        const y = textItem.height / 2 + handle.height + handle.pointyBitVerticalOffset
        mousePress(handle, handle.width / 2, handle.height / 2)
        // The handle moves under the pointer: the later points are given in the text item's
        // coordinates, which stay put.
        mouseMove(textItem, (start.x + x) / 2, y)
        mouseMove(textItem, x, y)
        mouseRelease(textItem, x, y)
    }

    function test_onlyInTabletMode() {
        Tesra.Settings.tabletMode = false
        const field = createTemporaryObject(textField, testCase)
        field.forceActiveFocus()
        field.select(2, 5)
        verify(!field.startHandle.visible)
        compare(field.startHandle.item, null)
        compare(field.endHandle.item, null)

        Tesra.Settings.tabletMode = true
        verify(field.startHandle.item)
        verify(field.endHandle.item)

        field.deselect()
        verify(field.startHandle.item)
        compare(field.endHandle.item, null)

        field.selectByMouse = false
        compare(field.startHandle.item, null)
        field.selectByMouse = true
        verify(field.startHandle.item)

        field.focus = false
        compare(field.startHandle.item, null)
    }

    function test_size_data() {
        return [
            { tag: "18", gridUnit: 18, size: 17 },
            { tag: "17", gridUnit: 17, size: 17 },
            { tag: "20", gridUnit: 20, size: 19 },
        ]
    }

    function test_size(data) {
        Tesra.Units.gridUnit = data.gridUnit
        const field = createTemporaryObject(textField, testCase)
        field.forceActiveFocus()
        const handle = field.startHandle.item
        compare(handle.width, data.size)
        compare(handle.height, data.size)
        compare(handle.radius, data.size / 2)
    }

    // In the window's overlay, above popups, centred under the cursor, its point reaching up
    // to the text line.
    function test_placement() {
        const field = createTemporaryObject(textField, testCase)
        field.forceActiveFocus()
        field.cursorPosition = 5
        const handle = field.startHandle.item
        compare(handle.parent, field.T.Overlay.overlay)
        compare(handle.z, 999)
        const cursor = cursorInWindow(field, 5)
        compare(Qt.inputMethod.cursorRectangle, cursor) // qmllint disable type
        compare(handle.x, Math.floor(cursor.x + (cursor.width - handle.width) / 2))
        compare(handle.y, Math.floor(cursor.y + cursor.height + handle.pointyBitVerticalOffset))
        verify(handle.pointyBitVerticalOffset > 0)

        // The tip of the turned square, half its diagonal above its centre.
        const pointy = handle.children[0]
        const tip = pointy.mapToItem(null, pointy.width / 2, pointy.height / 2).y - pointy.width * Math.SQRT1_2
        verify(Math.abs(tip - (cursor.y + cursor.height)) < 1, "tip at " + tip)

        // The end handle follows the cursor, the start handle the anchor.
        field.select(2, 8)
        const anchor = cursorInWindow(field, 2)
        const end = cursorInWindow(field, 8)
        compare(handle.x, Math.floor(anchor.x + (anchor.width - handle.width) / 2))
        const endHandle = field.endHandle.item
        compare(endHandle.x, Math.floor(end.x + (end.width - endHandle.width) / 2))
        compare(endHandle.y, handle.y)
    }

    function test_dragMovesCursor() {
        const field = createTemporaryObject(textField, testCase)
        field.forceActiveFocus()
        field.cursorPosition = 2
        const handle = field.startHandle.item
        const to = field.positionToRectangle(15)
        dragHandle(handle, field, to.x + 1)
        compare(field.cursorPosition, 15)
        compare(field.selectedText, "")
    }

    // At least one character stays selected; the handles never cross.
    function test_dragLimits_data() {
        return [
            { tag: "start handle to the end", end: false, to: 20, start: 7, stop: 8 },
            { tag: "start handle to the start", end: false, to: 0, start: 0, stop: 8 },
            { tag: "end handle to the start", end: true, to: 0, start: 4, stop: 5 },
            { tag: "end handle to the end", end: true, to: 20, start: 4, stop: 20 },
        ]
    }

    function test_dragLimits(data) {
        const field = createTemporaryObject(textField, testCase)
        field.forceActiveFocus()
        field.select(4, 8)
        const handle = data.end ? field.endHandle.item : field.startHandle.item
        dragHandle(handle, field, field.positionToRectangle(data.to).x + 1)
        compare(field.selectionStart, data.start)
        compare(field.selectionEnd, data.stop)
    }

    // A selection over two lines: the upper handle is a ring, the lower one solid.
    function test_hollowUpperHandle_data() {
        return [
            { tag: "two lines", from: 3, to: 15, hollowStart: true },
            { tag: "one line", from: 1, to: 6, hollowStart: false },
        ]
    }

    function test_hollowUpperHandle(data) {
        const area = createTemporaryObject(textArea, testCase)
        area.forceActiveFocus()
        area.select(data.from, data.to)
        const start = area.startHandle.item
        const end = area.endHandle.item
        compare(start.children[1].visible, data.hollowStart)
        compare(end.children[1].visible, false)

        // The rendered handles: a disc of the selected text colour inside a ring of the
        // selection colour, or a disc of the selection colour throughout.
        const centre = Math.floor(start.width / 2)
        let image = grabImage(start)
        verify(Pixels.near(image.pixel(centre, centre), data.hollowStart ? area.selectedTextColor : area.selectionColor),
               "start handle centre " + image.pixel(centre, centre))
        // The outermost pixels are antialiased.
        const edge = image.pixel(0, centre)
        verify(Pixels.distance(edge, area.selectionColor) < Pixels.distance(edge, area.selectedTextColor), "start handle ring " + edge)
        image = grabImage(end)
        verify(Pixels.near(image.pixel(centre, centre), area.selectionColor), "end handle centre " + image.pixel(centre, centre))
    }
}
