pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tesra as Tesra
import "../harness/pixels.js" as Pixels

// Column headers: cells as wide as their text plus padding and at least as tall as the view,
// colours of the scheme, the header text rule, and a header that follows a big table as it scrolls.
TestCase {
    id: testCase
    name: "HorizontalHeaderView"
    when: windowShown
    width: 500
    height: 400
    visible: true

    Item {
        id: stage
        anchors.fill: parent
        LayoutMirroring.childrenInherit: true
    }

    Component {
        id: arrayComponent
        HorizontalHeaderView {
            // It takes no size along its table of its own.
            width: 400
            model: ["Name", "A much longer title"]
        }
    }
    Component {
        id: roleComponent
        HorizontalHeaderView {
            width: 400
            textRole: "title"
            model: [{ title: "First" }, { title: "Second" }]
        }
    }
    Component {
        id: syncedComponent
        Item {
            property alias header: header
            property alias table: table
            anchors.fill: parent
            HorizontalHeaderView {
                id: header
                syncView: table
                clip: true
            }
            TableView {
                id: table
                anchors.fill: parent
                anchors.topMargin: header.height
                clip: true
                columnSpacing: 1
                rowSpacing: 1
                delegate: Rectangle {
                    required property var display
                    implicitWidth: 60
                    implicitHeight: 24
                    Text {
                        text: parent.display
                    }
                }
            }
        }
    }

    // A table model of columns x rows cells, "row,column" in each.
    function tableModel(columns, rows) {
        let source = "import QtQuick\nimport Qt.labs.qmlmodels\nTableModel {\n"
        for (let c = 0; c < columns; ++c)
            source += "TableModelColumn { display: 'c" + c + "' }\n"
        let list = []
        for (let r = 0; r < rows; ++r) {
            let row = []
            for (let c = 0; c < columns; ++c)
                row.push("c" + c + ": '" + r + "," + c + "'")
            list.push("{" + row.join(",") + "}")
        }
        source += "rows: [" + list.join(",\n") + "]\n}"
        return Qt.createQmlObject(source, testCase)
    }

    // The button colours of the scheme, as a reference.
    Item {
        id: buttonSet
        Tesra.Theme.colorSet: Tesra.Theme.Button
        Tesra.Theme.inherit: false
    }

    function cleanup() {
        stage.LayoutMirroring.enabled = false
        Tesra.Settings.colorScheme = "light"
    }

    function luminance(c) {
        const channel = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
    }

    function contrast(a, b) {
        const la = luminance(Qt.color(a))
        const lb = luminance(Qt.color(b))
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }

    // Cells and their text follow the colour scheme: the button colours in light and dark,
    // the text readable on the cell, a faint line between cells. Read on pixels.
    function test_schemeColours_data() {
        return [
            { tag: "light", scheme: "light", dark: false },
            { tag: "dark", scheme: "dark", dark: true },
        ]
    }

    function test_schemeColours(data) {
        Tesra.Settings.colorScheme = data.scheme
        const header = createTemporaryObject(arrayComponent, stage)
        waitForRendering(header)
        const image = grabImage(header)
        const fill = buttonSet.Tesra.Theme.backgroundColor
        verify(data.dark ? luminance(fill) < 0.1 : luminance(fill) > 0.8, "the scheme's button colour")
        for (let column = 0; column < 2; ++column) {
            const cell = header.itemAtCell(Qt.point(column, 0))
            const text = textOf(cell)
            const inside = image.pixel(cell.x + 3, cell.y + 3)
            verify(Pixels.near(inside, fill), Pixels.describe("cell fill", inside, fill))
            const edge = image.pixel(cell.x, cell.y + 3)
            verify(!Pixels.near(edge, fill), "a line between the cells")
            verify(contrast(edge, fill) < 1.5, "a faint line: " + edge)
            verify(Pixels.near(text.color, buttonSet.Tesra.Theme.textColor), Pixels.describe("text", text.color, buttonSet.Tesra.Theme.textColor))
            verify(contrast(text.color, inside) >= 4.5, "readable text: " + contrast(text.color, inside))
            // The text is drawn: some pixel of the cell is near the text colour.
            let drawn = false
            for (let y = cell.y; y < cell.y + cell.height && !drawn; ++y) {
                for (let x = cell.x; x < cell.x + cell.width && !drawn; ++x)
                    drawn = Pixels.near(image.pixel(x, y), text.color, Pixels.blended * 3)
            }
            verify(drawn, "text pixels in the text colour")
        }
    }

    function textOf(cell) {
        return cell.children[0]
    }

    function test_cells() {
        const header = createTemporaryObject(arrayComponent, stage)
        waitForRendering(header)
        compare(header.columns, 2)
        // Without a table to follow it takes no width of its own.
        compare(header.implicitWidth, 0)
        for (let column = 0; column < 2; ++column) {
            const cell = header.itemAtCell(Qt.point(column, 0))
            verify(cell)
            const text = textOf(cell)
            compare(cell.cellPadding, 8)
            compare(cell.implicitWidth, text.implicitWidth + 16)
            compare(cell.implicitHeight, Math.max(header.height, text.implicitHeight + 16))
            compare(cell.border.width, 1)
            compare(text.horizontalAlignment, Text.AlignHCenter)
            compare(text.verticalAlignment, Text.AlignVCenter)
            compare(text.width, cell.width)
        }
        compare(textOf(header.itemAtCell(Qt.point(1, 0))).text, "A much longer title")
        compare(header.implicitHeight, header.contentHeight)
        // A taller view makes taller cells.
        header.height = 60
        tryCompare(header.itemAtCell(Qt.point(0, 0)), "implicitHeight", 60)
    }

    function test_textRole() {
        const header = createTemporaryObject(roleComponent, stage)
        waitForRendering(header)
        compare(textOf(header.itemAtCell(Qt.point(0, 0))).text, "First")
        compare(textOf(header.itemAtCell(Qt.point(1, 0))).text, "Second")
    }

    function test_synced_data() {
        return [
            { tag: "left to right", rtl: false },
            { tag: "right to left", rtl: true },
        ]
    }

    function test_synced(data) {
        stage.LayoutMirroring.enabled = data.rtl
        const fixture = createTemporaryObject(syncedComponent, stage)
        const model = tableModel(100, 100)
        fixture.table.model = model
        const header = fixture.header
        const table = fixture.table
        waitForRendering(fixture)
        compare(header.implicitWidth, table.width)
        compare(header.columns, 100)
        // The headers take the table's column widths.
        compare(header.itemAtCell(Qt.point(0, 0)).width, 60)
        compare(textOf(header.itemAtCell(Qt.point(0, 0))).text, "1")
        // Flicking the table moves the header with it.
        mouseDrag(table, 400, 200, -300, -100)
        tryVerify(() => !table.moving)
        verify(table.contentX > 0)
        compare(header.contentX, table.contentX)
        table.contentX = 60 * 50
        compare(header.contentX, table.contentX)
        waitForRendering(fixture)
        verify(header.itemAtCell(Qt.point(51, 0)) !== null, "headers of the columns in view exist")
        compare(textOf(header.itemAtCell(Qt.point(51, 0))).text, "52")
        model.destroy()
    }

    function test_empty() {
        const header = createTemporaryObject(arrayComponent, stage, { model: [] })
        waitForRendering(header)
        compare(header.columns, 0)
        compare(header.implicitWidth, 0)
        const unsynced = createTemporaryObject(syncedComponent, stage)
        unsynced.header.syncView = null
        waitForRendering(unsynced)
        compare(unsynced.header.implicitWidth, 0)
    }
}
