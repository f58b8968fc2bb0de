import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tesra as Tesra

// RadioButton: exclusivity and its mnemonic; what every toggle does is in tst_toggles.qml.
TestCase {
    id: testCase
    name: "RadioButton"
    when: windowShown
    width: 400
    height: 300
    visible: true

    Item {
        id: ltrArea
        width: 400
        height: 150
    }

    Component {
        id: radioPairComponent
        Column {
            property alias first: first
            property alias second: second
            RadioButton {
                id: first
                text: "Save"
                checked: true
            }
            RadioButton {
                id: second
                text: "Open"
            }
        }
    }

    Component {
        id: boundRadioComponent
        RadioButton {
            property int mode: 0
            text: "Save"
            checked: mode === 1
        }
    }

    Component {
        id: groupComponent
        Row {
            property alias group: group
            property alias first: first
            property alias second: second
            ButtonGroup {
                id: group
            }
            RadioButton {
                id: first
                text: "Save"
                ButtonGroup.group: group
            }
            RadioButton {
                id: second
                text: "Open"
                ButtonGroup.group: group
            }
        }
    }

    function cleanup() {
        Tesra.Units.reset()
        Tesra.Settings.reset()
        Qt.styleHints.useHoverEffects = false
    }

    // A radio button's mnemonic checks it and never unchecks it; its group follows.
    function test_mnemonicChecksRadio() {
        const pair = createTemporaryObject(radioPairComponent, ltrArea)
        compare(pair.second.Tesra.MnemonicData.sequence, "Alt+O")
        keyClick(Qt.Key_O, Qt.AltModifier)
        verify(pair.second.checked)
        verify(!pair.first.checked)
        keyClick(Qt.Key_O, Qt.AltModifier)
        verify(pair.second.checked)
        keyClick(Qt.Key_S, Qt.AltModifier)
        verify(pair.first.checked)
        verify(!pair.second.checked)
    }

    // Checked by its mnemonic as by a click: an application's binding on checked still holds.
    function test_mnemonicKeepsBinding() {
        const control = createTemporaryObject(boundRadioComponent, ltrArea)
        keyClick(Qt.Key_S, Qt.AltModifier)
        verify(control.checked)
        control.mode = 1
        control.mode = 2
        verify(!control.checked)
    }

    function test_mnemonicInButtonGroup() {
        const row = createTemporaryObject(groupComponent, ltrArea)
        keyClick(Qt.Key_O, Qt.AltModifier)
        compare(row.group.checkedButton, row.second)
        keyClick(Qt.Key_S, Qt.AltModifier)
        compare(row.group.checkedButton, row.first)
        verify(!row.second.checked)
    }

    function test_autoExclusive() {
        const pair = createTemporaryObject(radioPairComponent, ltrArea)
        mouseClick(pair.second)
        verify(pair.second.checked)
        verify(!pair.first.checked)
    }
}
