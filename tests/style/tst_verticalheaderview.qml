pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtTest

// Row headers: cells as tall as their text plus padding and at least as wide as the view,
// fixed colours, the header text rule, and a header that follows a big table as it scrolls.
TestCase {
    id: testCase
    name: "VerticalHeaderView"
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
        VerticalHeaderView {
            // It takes no size along its table of its own.
            height: 300
            model: ["Name", "A much longer title"]
        }
    }
    Component {
        id: roleComponent
        VerticalHeaderView {
            height: 300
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
            VerticalHeaderView {
                id: header
                syncView: table
                clip: true
            }
            TableView {
                id: table
                anchors.fill: parent
                anchors.leftMargin: header.width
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

    function cleanup() {
        stage.LayoutMirroring.enabled = false
    }

    function textOf(cell) {
        return cell.children[0]
    }

    function test_cells() {
        const header = createTemporaryObject(arrayComponent, stage)
        waitForRendering(header)
        compare(header.rows, 2)
        // Without a table to follow it takes no height of its own.
        compare(header.implicitHeight, 0)
        for (let row = 0; row < 2; ++row) {
            const cell = header.itemAtCell(Qt.point(0, row))
            verify(cell)
            const text = textOf(cell)
            compare(cell.cellPadding, 8)
            compare(cell.implicitHeight, text.implicitHeight + 16)
            compare(cell.implicitWidth, Math.max(header.width, text.implicitWidth + 16))
            compare(cell.color, Qt.color("#f6f6f6"))
            compare(cell.border.color, Qt.color("#e4e4e4"))
            compare(cell.border.width, 1)
            compare(text.color, Qt.color("#ff26282a"))
            compare(text.horizontalAlignment, Text.AlignHCenter)
            compare(text.verticalAlignment, Text.AlignVCenter)
            compare(text.height, cell.height)
        }
        compare(textOf(header.itemAtCell(Qt.point(0, 1))).text, "A much longer title")
        compare(header.implicitWidth, header.contentWidth)
        // A wider view makes wider cells.
        header.width = 300
        tryCompare(header.itemAtCell(Qt.point(0, 0)), "implicitWidth", 300)
    }

    function test_textRole() {
        const header = createTemporaryObject(roleComponent, stage)
        waitForRendering(header)
        compare(textOf(header.itemAtCell(Qt.point(0, 0))).text, "First")
        compare(textOf(header.itemAtCell(Qt.point(0, 1))).text, "Second")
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
        compare(header.implicitHeight, table.height)
        compare(header.rows, 100)
        // The headers take the table's row heights.
        compare(header.itemAtCell(Qt.point(0, 0)).height, 24)
        compare(textOf(header.itemAtCell(Qt.point(0, 0))).text, "1")
        // Flicking the table moves the header with it.
        mouseDrag(table, 400, 200, -300, -100)
        tryVerify(() => !table.moving)
        verify(table.contentY > 0)
        compare(header.contentY, table.contentY)
        table.contentY = 25 * 50
        compare(header.contentY, table.contentY)
        waitForRendering(fixture)
        verify(header.itemAtCell(Qt.point(0, 51)) !== null, "headers of the rows in view exist")
        compare(textOf(header.itemAtCell(Qt.point(0, 51))).text, "52")
        model.destroy()
    }

    function test_empty() {
        const header = createTemporaryObject(arrayComponent, stage, { model: [] })
        waitForRendering(header)
        compare(header.rows, 0)
        compare(header.implicitHeight, 0)
        const unsynced = createTemporaryObject(syncedComponent, stage)
        unsynced.header.syncView = null
        waitForRendering(unsynced)
        compare(unsynced.header.implicitHeight, 0)
    }
}
