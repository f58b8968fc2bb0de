import QtQuick
import QtQuick.Controls
import QtTest
import Coravel.Testing
import org.orvik.tesra as Tesra

// Every control the style has, in its common states, both directions and a scheme switch: no
// warning may come out of any of them. New controls are picked up from the module's qmldir.
TestCase {
    id: testCase
    name: "EveryControl"
    when: windowShown
    visible: true
    width: 400
    height: 300

    // Windows, groups and popups are not placed in a scene like the others.
    readonly property var notPlaced: ["ApplicationWindow", "ButtonGroup", "Dialog", "Drawer", "Menu", "Popup",
                                      "ToolTip", "MobileTextActionsToolBar"]

    Item {
        id: stage
        anchors.fill: parent
        LayoutMirroring.childrenInherit: true
    }

    function cleanup() {
        Qt.styleHints.useHoverEffects = false // qmllint disable type
        stage.LayoutMirroring.enabled = false
        Tesra.Settings.colorScheme = "light"
    }

    function exercise(control, data) {
        if ("text" in control)
            control.text = "Save"
        if ("icon" in control)
            control.icon.name = "document-save"
        if ("checkable" in control)
            control.checkable = true
        mouseMove(control, control.width / 2, control.height / 2)
        mousePress(control, control.width / 2, control.height / 2)
        mouseRelease(control, control.width / 2, control.height / 2)
        if ("checked" in control)
            control.checked = !control.checked
        if ("highlighted" in control)
            control.highlighted = true
        if ("flat" in control)
            control.flat = true
        control.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        if ("display" in control) {
            for (const display of [AbstractButton.IconOnly, AbstractButton.TextUnderIcon, AbstractButton.TextOnly])
                control.display = display
        }
        control.enabled = false
        control.enabled = true
        Tesra.Settings.colorScheme = data.scheme === "dark" ? "light" : "dark"
        control.width = 0
        control.width = 200
        wait(0)
    }

    function test_everyControl_data() {
        let rows = []
        for (const type of TestSupport.moduleTypes("org.orvik.coravel")) {
            if (notPlaced.indexOf(type) >= 0)
                continue
            for (const rtl of [false, true])
                rows.push({ tag: type + (rtl ? ", right to left" : ""), type: type, rtl: rtl, scheme: rtl ? "dark" : "light" })
        }
        return rows
    }

    function test_everyControl(data) {
        Qt.styleHints.useHoverEffects = true // qmllint disable type
        stage.LayoutMirroring.enabled = data.rtl
        Tesra.Settings.colorScheme = data.scheme
        const control = Qt.createQmlObject("import QtQuick.Controls\n" + data.type + " {}", stage)
        verify(control)
        exercise(control, data)
        control.destroy()
        wait(0)
    }
}
