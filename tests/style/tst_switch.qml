import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tesra as Tesra

// Switch: dragging the handle; what every toggle does is in tst_toggles.qml.
TestCase {
    id: testCase
    name: "Switch"
    when: windowShown
    width: 400
    height: 300
    visible: true

    Item {
        id: ltrArea
        width: 400
        height: 150
    }

    Item {
        id: rtlArea
        y: 150
        width: 400
        height: 150
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true
    }

    Component {
        id: switchComponent
        Switch {}
    }

    function cleanup() {
        Tesra.Units.reset()
        Tesra.Settings.reset()
        Qt.styleHints.useHoverEffects = false
    }

    function test_switchDrag_data() {
        return [{ tag: "left to right", rtl: false }, { tag: "right to left", rtl: true }]
    }

    // Dragging the handle to the far end checks the switch; back again unchecks it.
    function test_switchDrag(data) {
        const control = createTemporaryObject(switchComponent, data.rtl ? rtlArea : ltrArea, { text: "Drag" })
        const indicator = control.indicator
        const y = indicator.y + indicator.height / 2
        const off = data.rtl ? indicator.x + indicator.width - 2 : indicator.x + 2
        const on = data.rtl ? indicator.x - 10 : indicator.x + indicator.width + 10
        mouseDrag(control, off, y, on - off, 0)
        verify(control.checked)
        compare(control.position, 1)
        mouseDrag(control, on, y, off - on, 0)
        verify(!control.checked)
    }
}
