import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tesra as Tesra

// ItemDelegate: rows in views; what every delegate does is in tst_delegates.qml.
TestCase {
    id: testCase
    name: "ItemDelegate"
    when: windowShown
    width: 400
    height: 400
    visible: true

    Item {
        id: ltrArea
        width: 400
        height: 200
        Tesra.Theme.colorSet: Tesra.Theme.View
        Tesra.Theme.inherit: false

        // A colour no row has, to see what is drawn beside a row.
        Rectangle {
            id: canvas
            anchors.fill: parent
            color: "#00ff00"
        }
    }

    Component {
        id: listComponent
        ListView {
            width: 200
            height: 160
            model: 4
            delegate: ItemDelegate {
                required property int index
                width: ListView.view.width
                text: "Row " + index
                Tesra.Theme.useAlternateBackgroundColor: true
            }
        }
    }

    // Delegates that take the view's index from their context rather than a required property.
    Component {
        id: contextListComponent
        ListView {
            width: 200
            height: 160
            model: ["Save", "Open", "Close", "Quit"]
            delegate: CheckDelegate {
                width: ListView.view.width
                text: modelData // qmllint disable unqualified
                Tesra.Theme.useAlternateBackgroundColor: true
            }
        }
    }

    Component {
        id: tableComponent
        TableView {
            width: 200
            height: 160
            alternatingRows: true
            model: 4
            delegate: ItemDelegate {
                required property int row
                text: "Row " + row
            }
        }
    }

    function cleanup() {
        Tesra.Units.reset()
        Tesra.Settings.reset()
        Qt.styleHints.useHoverEffects = false
    }

    // The row takes the colour set of its view, edge to edge, alternating where asked.
    function test_alternatingRows_data() {
        return [
            { tag: "list, required index", component: listComponent },
            { tag: "list, index from the context", component: contextListComponent },
            { tag: "table", component: tableComponent }
        ]
    }

    function test_alternatingRows(data) {
        const view = createTemporaryObject(data.component, ltrArea)
        if (data.component === tableComponent)
            view.forceLayout()
        const image = grabImage(testCase)
        const theme = ltrArea.Tesra.Theme
        for (let row = 0; row < 4; ++row) {
            const item = data.component === tableComponent ? view.itemAtCell(0, row) : view.itemAtIndex(row)
            const point = item.mapToItem(testCase, 1, 1)
            const expected = row % 2 === 1 ? theme.alternateBackgroundColor : theme.backgroundColor
            verify(Qt.colorEqual(image.pixel(point.x, point.y), expected),
                   "row " + row + ": " + image.pixel(point.x, point.y) + " is not " + expected)
        }
    }
}
