import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tesra as Tesra

// The base controls, reached through QtQuick.Controls with the style selected.
TestCase {
    id: testCase
    name: "BaseControls"
    when: windowShown
    width: 300
    height: 300

    Item {
        id: buttonSet
        Tesra.Theme.colorSet: Tesra.Theme.Button
        Tesra.Theme.inherit: false
        Label {
            id: buttonSetLabel
            text: "in the Button set"
        }
    }
    Item {
        id: viewSet
        Tesra.Theme.colorSet: Tesra.Theme.View
        Tesra.Theme.inherit: false
    }

    Component {
        id: windowComponent
        ApplicationWindow {
            width: 100
            height: 100
        }
    }
    Component {
        id: controlComponent
        Control {}
    }
    Component {
        id: abstractButtonComponent
        AbstractButton {}
    }
    Component {
        id: containerComponent
        Container {
            contentItem: Item {
                implicitWidth: 500
                implicitHeight: 500
            }
        }
    }
    Component {
        id: sizedItem
        Item {
            implicitWidth: 50
            implicitHeight: 20
        }
    }

    function sameColor(actual, expected, what) {
        verify(Qt.colorEqual(actual, expected), what + ": " + actual + " is not " + expected)
    }

    function cleanup() {
        Tesra.Settings.colorScheme = "light"
    }

    function test_labelTakesTheSetWhereItIs() {
        sameColor(buttonSetLabel.color, buttonSet.Tesra.Theme.textColor, "text colour")
        sameColor(buttonSetLabel.linkColor, buttonSet.Tesra.Theme.linkColor, "link colour")
        buttonSetLabel.parent = viewSet
        sameColor(buttonSetLabel.color, viewSet.Tesra.Theme.textColor, "text colour after moving")
        sameColor(buttonSetLabel.linkColor, viewSet.Tesra.Theme.linkColor, "link colour after moving")
        buttonSetLabel.parent = buttonSet
        buttonSetLabel.enabled = false
        sameColor(buttonSetLabel.color, buttonSet.Tesra.Theme.disabledTextColor, "disabled")
        buttonSetLabel.enabled = true
    }

    function test_applicationWindowFollowsTheWindowSet() {
        const window = createTemporaryObject(windowComponent, testCase)
        compare(window.Tesra.Theme.colorSet, Tesra.Theme.Window)
        const reference = window.Tesra.Theme
        sameColor(window.color, reference.backgroundColor, "light")
        const light = window.color.toString()
        Tesra.Settings.colorScheme = "dark"
        verify(!Qt.colorEqual(window.color, light), "the colour followed the scheme")
        sameColor(window.color, reference.backgroundColor, "dark")
    }

    function test_twoTermRule_data() {
        return [
            { tag: "Control", component: controlComponent },
            { tag: "AbstractButton", component: abstractButtonComponent },
        ]
    }

    function test_twoTermRule(data) {
        const control = createTemporaryObject(data.component, testCase, { padding: 0 })
        compare(control.implicitWidth, 0)
        compare(control.implicitHeight, 0)
        control.leftPadding = 3
        control.rightPadding = 4
        control.topPadding = 5
        control.bottomPadding = 6
        compare(control.implicitWidth, 7)
        compare(control.implicitHeight, 11)

        control.background = sizedItem.createObject(control)
        compare(control.implicitWidth, 50)
        compare(control.implicitHeight, 20)
        control.leftInset = 10
        control.topInset = 2
        compare(control.implicitWidth, 60)
        compare(control.implicitHeight, 22)

        const content = sizedItem.createObject(control, { implicitWidth: 80, implicitHeight: 30 })
        control.contentItem = content
        compare(control.implicitWidth, 87)
        compare(control.implicitHeight, 41)
    }

    function test_containerUsesItsContentSize() {
        const container = createTemporaryObject(containerComponent, testCase, { padding: 2 })
        container.contentWidth = 40
        container.contentHeight = 30
        compare(container.implicitWidth, 44)
        compare(container.implicitHeight, 34)
        container.background = sizedItem.createObject(container, { implicitWidth: 100, implicitHeight: 10 })
        compare(container.implicitWidth, 100)
        compare(container.implicitHeight, 34)
    }

    ButtonGroup {
        id: group
    }
    AbstractButton {
        id: grouped
        checkable: true
        ButtonGroup.group: group
    }

    function test_buttonGroup() {
        compare(group.buttons.length, 1)
        grouped.toggle()
        compare(group.checkedButton, grouped)
    }
}
