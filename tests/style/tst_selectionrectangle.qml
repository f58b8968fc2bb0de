pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtTest
import Qt.labs.qmlmodels
import org.orvik.tesra as Tesra
import "../harness/pixels.js" as Pixels

// SelectionRectangle: a drag over a table selects its cells, and a handle drawn as the text
// controls' touch handles stands on each corner of the selection, whichever way the drag
// went, in either direction and scheme; the handles exist only while there is a selection.
TestCase {
    id: testCase
    name: "SelectionRectangle"
    when: windowShown
    width: 400
    height: 300
    visible: true

    Item {
        id: stage
        anchors.fill: parent
        LayoutMirroring.childrenInherit: true

        Rectangle {
            anchors.fill: parent
            color: "#00ff00"
        }
    }

    Component {
        id: tableComponent
        Item {
            readonly property alias table: table
            readonly property alias selection: selection

            anchors.fill: parent

            TableView {
                id: table
                x: 20
                y: 20
                width: 340
                height: 240
                interactive: false
                model: TableModel {
                    TableModelColumn {
                        display: "a"
                    }
                    TableModelColumn {
                        display: "b"
                    }
                    TableModelColumn {
                        display: "c"
                    }
                    TableModelColumn {
                        display: "d"
                    }
                    rows: [{ a: 1, b: 2, c: 3, d: 4 }, { a: 1, b: 2, c: 3, d: 4 }, { a: 1, b: 2, c: 3, d: 4 },
                           { a: 1, b: 2, c: 3, d: 4 }, { a: 1, b: 2, c: 3, d: 4 }]
                }
                selectionModel: ItemSelectionModel {}
                columnWidthProvider: () => 80
                delegate: Rectangle {
                    required property bool selected
                    implicitHeight: 40
                    color: selected ? "#0000ff" : "#ffffff"
                }
            }
            SelectionRectangle {
                id: selection
                target: table
            }
        }
    }

    function cleanup() {
        Tesra.Units.reset()
        Tesra.Settings.reset()
        stage.LayoutMirroring.enabled = false
    }

    function makeScene(rtl) {
        stage.LayoutMirroring.enabled = rtl === true
        const scene = createTemporaryObject(tableComponent, stage)
        verify(scene)
        scene.table.forceLayout()
        return scene
    }

    function drag(item, from, to) {
        mousePress(item, from.x, from.y)
        const steps = 8
        for (let i = 1; i <= steps; ++i)
            mouseMove(item, from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps, -1, Qt.LeftButton)
        mouseRelease(item, to.x, to.y)
    }

    function handles(table) {
        return Array.from(table.contentItem.children).filter(child => child.z === 100 && child.radius > 0)
    }

    // The handles' centres stand on the corners of the selected cells, whether the drag went
    // down and to the right or up and to the left, with the table mirrored or not.
    function test_dragSelects_data() {
        return [
            { tag: "down and right", from: Qt.point(10, 50), to: Qt.point(170, 130), rtl: false },
            { tag: "up and left", from: Qt.point(170, 130), to: Qt.point(10, 50), rtl: false },
            { tag: "down and right, right to left", from: Qt.point(10, 50), to: Qt.point(170, 130), rtl: true },
            { tag: "up and left, right to left", from: Qt.point(170, 130), to: Qt.point(10, 50), rtl: true }
        ]
    }

    function test_dragSelects(data) {
        const scene = makeScene(data.rtl)
        const table = scene.table
        compare(handles(table).length, 0)
        drag(table, data.from, data.to)
        // Columns 0 to 2, rows 1 to 3.
        compare(table.selectionModel.selectedIndexes.length, 9)
        verify(scene.selection.active)
        const shown = handles(table)
        compare(shown.length, 2)
        const first = table.itemAtCell(0, 1)
        const last = table.itemAtCell(2, 3)
        const centres = shown.map(handle => Qt.point(handle.x + handle.width / 2, handle.y + handle.height / 2))
        const topLeft = Qt.point(first.x, first.y)
        const bottomRight = Qt.point(last.x + last.width, last.y + last.height)
        verify(centres.some(c => c.x === topLeft.x && c.y === topLeft.y), "a handle on " + topLeft)
        verify(centres.some(c => c.x === bottomRight.x && c.y === bottomRight.y), "a handle on " + bottomRight)
        for (const handle of shown)
            verify(handle.visible)
    }

    // Each handle is an even grid unit wide (on whole pixels at its corner), a disc of the selection colour whose quarter
    // towards the inside of the selection is squared off into a point, in either scheme.
    function test_looks_data() {
        return [
            { tag: "light", scheme: "light", gridUnit: 18, size: 18 },
            { tag: "dark", scheme: "dark", gridUnit: 17, size: 16 }
        ]
    }

    function test_looks(data) {
        Tesra.Settings.colorScheme = data.scheme
        Tesra.Units.gridUnit = data.gridUnit
        const scene = makeScene()
        const table = scene.table
        drag(table, Qt.point(90, 50), Qt.point(170, 130))
        const shown = handles(table)
        compare(shown.length, 2)
        const image = grabImage(testCase)
        const colour = stage.Tesra.Theme.highlightColor
        for (const handle of shown) {
            compare(handle.width, data.size)
            compare(handle.height, data.size)
            compare(handle.x, Math.round(handle.x))
            const topLeftHandle = handle.y < 80
            const pixel = (x, y) => {
                const point = handle.mapToItem(testCase, x, y)
                return image.pixel(Math.floor(point.x), Math.floor(point.y))
            }
            const centre = pixel(handle.width / 2, handle.height / 2)
            verify(Pixels.near(centre, colour), Pixels.describe("centre", centre, colour))
            // The corner towards the selection is the point; the opposite one is rounded off.
            const inner = topLeftHandle ? pixel(handle.width - 1, handle.height - 1) : pixel(0.5, 0.5)
            const outer = topLeftHandle ? pixel(0.5, 0.5) : pixel(handle.width - 1, handle.height - 1)
            verify(Pixels.near(inner, colour), Pixels.describe("point", inner, colour))
            verify(!Pixels.near(outer, colour, Pixels.blended), Pixels.describe("rounded corner", outer, "not " + colour))
        }
    }

    // A click elsewhere clears the selection and hides the handles; nothing warns while
    // there is no target.
    function test_cleared() {
        const scene = makeScene()
        const table = scene.table
        drag(table, Qt.point(10, 10), Qt.point(90, 50))
        compare(table.selectionModel.selectedIndexes.length, 4)
        mouseClick(table, 300, 200)
        tryVerify(() => !scene.selection.active)
        compare(table.selectionModel.selectedIndexes.length, 0)
        for (const handle of handles(table))
            verify(!handle.visible)
        scene.selection.target = null
    }
}
