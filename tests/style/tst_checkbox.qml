import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tesra as Tesra

// CheckBox: what only a check box does; what every toggle does is in tst_toggles.qml.
TestCase {
    id: testCase
    name: "CheckBox"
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
        id: checkBoxComponent
        CheckBox {}
    }

    function cleanup() {
        Tesra.Units.reset()
        Tesra.Settings.reset()
        Qt.styleHints.useHoverEffects = false
    }

    function test_triState() {
        const control = createTemporaryObject(checkBoxComponent, ltrArea, { text: "Three states", tristate: true })
        const states = []
        for (let i = 0; i < 3; ++i) {
            mouseClick(control)
            states.push(control.checkState)
        }
        compare(states, [Qt.PartiallyChecked, Qt.Checked, Qt.Unchecked])
        control.checkState = Qt.PartiallyChecked
        verify(control.indicator.visible)
    }
}
