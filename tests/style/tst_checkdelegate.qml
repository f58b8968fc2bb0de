import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tesra as Tesra

// CheckDelegate: actions; what every delegate does is in tst_delegates.qml.
TestCase {
    id: testCase
    name: "CheckDelegate"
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
        id: actionDelegateComponent
        CheckDelegate {
            property alias theAction: theAction
            action: Action {
                id: theAction
                text: "Save"
                checkable: true
            }
        }
    }

    function cleanup() {
        Tesra.Units.reset()
        Tesra.Settings.reset()
        Qt.styleHints.useHoverEffects = false
    }

    function test_action() {
        const control = createTemporaryObject(actionDelegateComponent, ltrArea)
        compare(control.text, "Save")
        mouseClick(control)
        verify(control.theAction.checked)
    }
}
