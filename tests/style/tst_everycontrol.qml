import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import Coravel.Testing
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// Every control the style has, in its common states, both directions and a scheme switch: no
// warning may come out of any of them; and every one against the rules that tools and Qt's
// templates rely on. New controls are picked up from the module's qmldir.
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

    function source(type) {
        return TestSupport.standaloneControlSource(type)
    }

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
        // A combo box's highlighted is a signal.
        if ("highlighted" in control && typeof control.highlighted !== "function")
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
        const control = Qt.createQmlObject(source(data.type), stage)
        verify(control)
        exercise(control, data)
        control.destroy()
        wait(0)
    }

    // Conformance with Qt's own styles. Each rule runs over every placed control of the module
    // and skips those it does not concern.
    function placedTypes_data() {
        let rows = []
        for (const type of TestSupport.moduleTypes("org.orvik.coravel")) {
            if (notPlaced.indexOf(type) < 0)
                rows.push({ tag: type, type: type })
        }
        return rows
    }

    function placed(type) {
        const control = createTemporaryQmlObject(source(type), stage)
        verify(control)
        return control
    }

    function typeName(object) {
        return String(object).split("(")[0]
    }

    function test_resolvesToTheStyle_data() {
        return placedTypes_data()
    }

    // With the style selected, QtQuick.Controls gives the style's own document for each of
    // its types (another style's document of the same name is another type).
    function test_resolvesToTheStyle(data) {
        const viaControls = placed(data.type)
        const own = createTemporaryQmlObject(
            source(data.type).replace("import QtQuick.Controls", "import org.orvik.coravel"), stage)
        verify(own)
        compare(typeName(viaControls), typeName(own))
        // Basic's tree row reads its view without asking whether it has one.
        if (data.type === "TreeViewDelegate") {
            ignoreWarning(/Basic\/TreeViewDelegate\.qml:\d+: TypeError: Cannot read property 'alternatingRows' of null/)
            ignoreWarning(/Basic\/TreeViewDelegate\.qml:\d+: TypeError: Cannot read property 'selectionBehavior' of null/)
        }
        const basic = createTemporaryQmlObject(
            source(data.type).replace("import QtQuick.Controls", "import QtQuick.Controls.Basic"), stage)
        verify(typeName(basic) !== typeName(own), typeName(basic) + " is the style's own type")
    }

    function iconLabelContent(control) {
        if (!("text" in control) || !("icon" in control) || !(control.contentItem instanceof Impl.IconLabelLayout))
            skip("no icon-and-label content")
        return control.contentItem
    }

    function isToggle(control) {
        return control instanceof T.CheckBox || control instanceof T.RadioButton || control instanceof T.Switch
            || control instanceof T.CheckDelegate || control instanceof T.RadioDelegate
            || control instanceof T.SwitchDelegate
    }

    function test_implicitWidthWithoutIcon_data() {
        return placedTypes_data()
    }

    // Spacing adds nothing until there is an icon beside the label.
    function test_implicitWidthWithoutIcon(data) {
        const control = placed(data.type)
        const content = iconLabelContent(control)
        control.text = "Save"
        const label = Array.from(content.children).find(child => child instanceof Text && child.visible)
        verify(label !== undefined)
        compare(content.implicitWidth - content.leftPadding - content.rightPadding, Math.ceil(label.implicitWidth))
    }

    function test_namedPieces_data() {
        return placedTypes_data()
    }

    // Test drivers find the icon and the label by name: each exists only while it is shown,
    // and one that is going away is no longer found.
    function test_namedPieces(data) {
        const control = placed(data.type)
        const content = iconLabelContent(control)
        const shown = [
            { text: "Save", icon: "", display: T.AbstractButton.TextBesideIcon, label: true, image: false },
            { text: "Save", icon: "document-save", display: T.AbstractButton.TextBesideIcon, label: true, image: true },
            { text: "Save", icon: "document-save", display: T.AbstractButton.IconOnly, label: false, image: true },
            { text: "", icon: "document-save", display: T.AbstractButton.TextBesideIcon, label: false, image: true },
            { text: "Save", icon: "document-save", display: T.AbstractButton.TextOnly, label: true, image: false },
        ]
        for (const step of shown) {
            control.text = step.text
            control.icon.name = step.icon
            control.display = step.display
            // Labelled controls take their text through the mnemonic, which settles in a
            // queued pass.
            const what = JSON.stringify(step)
            tryVerify(() => (TestSupport.findChild(content, "labelItem") !== null) === step.label, 1000,
                      "label item, " + what)
            tryVerify(() => (TestSupport.findChild(content, "iconItem") !== null) === step.image, 1000,
                      "icon item, " + what)
        }
    }

    function test_emptyToggleCentred_data() {
        let rows = []
        for (const row of placedTypes_data()) {
            rows.push(row)
            rows.push({ tag: row.tag + ", right to left", type: row.type, rtl: true })
        }
        return rows
    }

    // Without text and icon a toggle's indicator stands in the middle of its padding box, and
    // its implicit width keeps no spacing for the label that is not there.
    function test_emptyToggleCentred(data) {
        stage.LayoutMirroring.enabled = data.rtl === true
        const control = placed(data.type)
        if (!isToggle(control))
            skip("not a toggle")
        const indicator = control.indicator
        compare(control.implicitWidth, Math.max(control.implicitBackgroundWidth + control.leftInset + control.rightInset,
                                                indicator.implicitWidth + control.leftPadding + control.rightPadding))
        control.width = 200
        control.height = 60
        compare(indicator.x, control.leftPadding + (control.availableWidth - indicator.width) / 2)
        compare(indicator.y, control.topPadding + (control.availableHeight - indicator.height) / 2)
    }

    // The template maps a drag through the indicator's geometry: dragged to the middle of the
    // control, a text-less switch stands half-way, whatever its paddings.
    function test_switchDraggedToItsMiddle_data() {
        return [
            { tag: "switch", type: "Switch", props: "" },
            { tag: "switch delegate, paddings of 100", type: "SwitchDelegate", props: "leftPadding: 100; rightPadding: 100" },
        ]
    }

    function test_switchDraggedToItsMiddle(data) {
        const control = createTemporaryQmlObject("import QtQuick.Controls\n" + data.type + " { width: 300; "
                                                 + data.props + " }", stage)
        const indicator = control.indicator
        compare(indicator.x + indicator.width / 2, control.width / 2)
        const y = indicator.y + indicator.height / 2
        // From the control's start edge, so that the drag is well past the drag threshold.
        const start = 4
        mousePress(control, start, y)
        for (let x = start; x < control.width / 2; x += 4)
            mouseMove(control, x, y, -1, Qt.LeftButton)
        mouseMove(control, control.width / 2, y, -1, Qt.LeftButton)
        verify(control.pressed)
        fuzzyCompare(control.position, 0.5, 0.01)
        mouseRelease(control, control.width / 2, y)
    }
}
