import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tesra as Tesra

// RadioDelegate: exclusivity; what every delegate does is in tst_delegates.qml.
TestCase {
    id: testCase
    name: "RadioDelegate"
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
        id: radioGroupComponent
        Column {
            property alias group: group
            property alias first: first
            property alias second: second
            ButtonGroup {
                id: group
            }
            RadioDelegate {
                id: first
                text: "First"
                ButtonGroup.group: group
            }
            RadioDelegate {
                id: second
                text: "Second"
                ButtonGroup.group: group
            }
        }
    }

    function cleanup() {
        Tesra.Units.reset()
        Tesra.Settings.reset()
        Qt.styleHints.useHoverEffects = false
    }

    function test_radioGroup() {
        const column = createTemporaryObject(radioGroupComponent, ltrArea)
        mouseClick(column.first)
        mouseClick(column.second)
        compare(column.group.checkedButton, column.second)
        verify(!column.first.checked)
    }
}
