import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// Check boxes, radio buttons and switches: placement, mnemonics and the templates' own
// behaviour, reached through QtQuick.Controls with the style selected.
TestCase {
    id: testCase
    name: "Toggles"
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
        id: checkBoxComponent
        CheckBox {}
    }

    Component {
        id: radioButtonComponent
        RadioButton {}
    }

    Component {
        id: switchComponent
        Switch {}
    }

    Component {
        id: actionBoxComponent
        CheckBox {
            property alias theAction: theAction
            action: Action {
                id: theAction
                text: "Save"
                checkable: true
            }
        }
    }

    Component {
        id: listComponent
        ListView {
            width: 200
            height: 120
            model: 4
            delegate: CheckBox {
                required property int index
                text: "Row " + index
                checked: index % 2 === 1
            }
        }
    }

    Component {
        id: tableComponent
        TableView {
            width: 200
            height: 120
            model: 4
            delegate: Switch {
                required property int row
                text: "Row " + row
            }
        }
    }

    function toggles() {
        return [["check box", checkBoxComponent], ["radio button", radioButtonComponent], ["switch", switchComponent]]
    }

    // Each kind of toggle, in both directions.
    function mirroredRows() {
        const rows = []
        for (const [name, component] of toggles()) {
            rows.push({ tag: name, component: component, rtl: false })
            rows.push({ tag: name + ", mirrored", component: component, rtl: true })
        }
        return rows
    }

    function shortcutOf(control) {
        return Array.from(control.resources).find(object => object instanceof Shortcut)
    }

    function cleanup() {
        Tesra.Units.reset()
        Tesra.Settings.reset()
        Qt.styleHints.useHoverEffects = false
    }

    function test_layout_data() {
        return mirroredRows()
    }

    // The indicator sits at the start of the padding box and the label one spacing after it,
    // at the implicit width and when the control is wider.
    function test_layout(data) {
        const control = createTemporaryObject(data.component, data.rtl ? rtlArea : ltrArea, { text: "Label" })
        const indicator = control.indicator
        const content = control.contentItem
        const medium = Tesra.Units.mediumSpacing
        const verySmall = Impl.Units.verySmallSpacing
        compare(control.mirrored, data.rtl)
        compare([control.leftPadding, control.rightPadding, control.topPadding, control.bottomPadding],
                [medium, medium, verySmall, verySmall])
        compare(control.spacing, medium)
        compare(control.implicitWidth, content.implicitWidth + 2 * medium)
        compare(control.implicitHeight, Math.max(content.implicitHeight, indicator.implicitHeight) + 2 * verySmall)
        verify(content.hasLabel)

        for (const width of [control.implicitWidth, 300]) {
            control.width = width
            const label = content.labelRect
            compare(indicator.x, data.rtl ? width - control.rightPadding - indicator.width : control.leftPadding,
                    "indicator at width " + width)
            compare(indicator.y, control.topPadding + (control.availableHeight - indicator.height) / 2)
            if (data.rtl)
                fuzzyCompare(content.x + label.x + label.width, indicator.x - control.spacing, 0.001,
                             "label end at width " + width)
            else
                compare(content.x + label.x, indicator.x + indicator.width + control.spacing,
                        "label start at width " + width)
        }
    }

    function test_followsUnits_data() {
        return toggles().map(([name, component]) => ({ tag: name, component: component }))
    }

    function test_followsUnits(data) {
        const control = createTemporaryObject(data.component, ltrArea, { text: "Label" })
        Tesra.Units.mediumSpacing = 9
        Tesra.Units.smallSpacing = 6
        Tesra.Units.iconSizes.sizeForLabels = 20
        compare([control.leftPadding, control.rightPadding, control.topPadding, control.spacing], [9, 9, 3, 9])
        compare([control.icon.width, control.icon.height], [20, 20])
        compare(control.contentItem.x + control.contentItem.labelRect.x,
                control.indicator.x + control.indicator.width + 9)
    }

    function test_withoutText_data() {
        return mirroredRows()
    }

    // Nothing but the indicator: no label, no mnemonic, no room beyond the indicator's (no
    // spacing for a label that is not there), and the indicator in the middle.
    function test_withoutText(data) {
        const control = createTemporaryObject(data.component, data.rtl ? rtlArea : ltrArea)
        const indicator = control.indicator
        verify(!control.contentItem.hasLabel)
        compare(control.Tesra.MnemonicData.sequence, "")
        compare(control.implicitWidth, indicator.width + 2 * Tesra.Units.mediumSpacing)
        control.width = 120
        compare(indicator.x, control.leftPadding + (control.availableWidth - indicator.width) / 2)
    }

    // Keyboard focus underlines the label, on whichever side the label is.
    function test_focusUnderline_data() {
        return [{ tag: "left to right", rtl: false }, { tag: "right to left", rtl: true }]
    }

    function test_focusUnderline(data) {
        const control = createTemporaryObject(checkBoxComponent, data.rtl ? rtlArea : ltrArea,
                                              { text: "Underlined", x: 20, y: 20, width: 200 })
        control.forceActiveFocus(Qt.TabFocusReason)
        verify(control.visualFocus)
        // The whole window: a grab of a mirrored item alone comes back blank.
        const image = grabImage(testCase)
        const origin = control.mapToItem(testCase, 0, 0)
        const content = control.contentItem
        const label = content.labelRect
        const lineY = origin.y + Math.round(content.y + label.y + label.height) - 1
        const focus = control.Tesra.Theme.focusColor
        const labelMiddle = origin.x + Math.round(content.x + label.x + label.width / 2)
        verify(Qt.colorEqual(image.pixel(labelMiddle, lineY), focus), "underline under the label")
        // Beyond the label, on the side away from the indicator, there is no line.
        const beyond = origin.x + (data.rtl ? Math.floor(content.x + label.x) - 3
                                            : Math.ceil(content.x + label.x + label.width) + 3)
        verify(!Qt.colorEqual(image.pixel(beyond, lineY), focus), "no underline beyond the label")
    }

    // Mnemonic shortcuts, with real key events. A text that marks its own mnemonic is left to
    // the template, which only emits clicked; "&&" is a literal ampersand and an ampersand at
    // the very end marks nothing.
    function test_mnemonicPattern_data() {
        return [
            { tag: "plain", text: "Save", enabled: true, key: Qt.Key_S, checked: true, clicked: 0 },
            { tag: "own marker", text: "&Open", enabled: false, key: Qt.Key_O, checked: false, clicked: 1 },
            { tag: "ampersand before a space", text: "Save & quit", enabled: false, key: Qt.Key_S, checked: false, clicked: 0 },
            { tag: "two ampersands at the end", text: "Save&&", enabled: true, key: Qt.Key_S, checked: true, clicked: 0 },
            { tag: "one ampersand at the end", text: "Save&", enabled: true, key: Qt.Key_S, checked: true, clicked: 0 }
        ]
    }

    function test_mnemonicPattern(data) {
        const control = createTemporaryObject(checkBoxComponent, ltrArea, { text: data.text })
        const clicked = createTemporaryObject(signalSpyComponent, testCase, { target: control, signalName: "clicked" })
        tryVerify(() => shortcutOf(control) !== undefined, 1000, "a Shortcut once there is a key")
        compare(shortcutOf(control).enabled, data.enabled)
        // With both the template and the style grabbing one key, neither would get it.
        keyClick(data.key, Qt.AltModifier)
        compare(control.checked, data.checked)
        compare(clicked.count, data.clicked)
    }

    function test_mnemonicLabel() {
        const control = createTemporaryObject(checkBoxComponent, ltrArea, { text: "Save" })
        compare(control.Tesra.MnemonicData.sequence, "Alt+S")
        compare(control.contentItem.text, control.Tesra.MnemonicData.richTextLabel)
        verify(control.contentItem.text.indexOf("<u>S</u>") >= 0, control.contentItem.text)
    }

    function test_mnemonicToggles_data() {
        return [
            { tag: "check box", component: checkBoxComponent },
            { tag: "switch", component: switchComponent }
        ]
    }

    function test_mnemonicToggles(data) {
        const control = createTemporaryObject(data.component, ltrArea, { text: "Save" })
        keyClick(Qt.Key_S, Qt.AltModifier)
        verify(control.checked)
        keyClick(Qt.Key_S, Qt.AltModifier)
        verify(!control.checked)
        verify(!control.pressed)
    }

    function test_mnemonicWithAction() {
        const control = createTemporaryObject(actionBoxComponent, ltrArea)
        compare(control.text, "Save")
        keyClick(Qt.Key_S, Qt.AltModifier)
        verify(control.checked)
        verify(control.theAction.checked)
    }

    function test_noMnemonicWhenUnavailable_data() {
        const rows = []
        for (const [name, component] of toggles()) {
            rows.push({ tag: name + ", disabled", component: component, property: "enabled" })
            rows.push({ tag: name + ", hidden", component: component, property: "visible" })
        }
        return rows
    }

    function test_noMnemonicWhenUnavailable(data) {
        const control = createTemporaryObject(data.component, ltrArea, { text: "Save" })
        control[data.property] = false
        compare(control.Tesra.MnemonicData.sequence, "")
        keyClick(Qt.Key_S, Qt.AltModifier)
        verify(!control.checked)
        // Available again, it gets its mnemonic back.
        control[data.property] = true
        tryCompare(control.Tesra.MnemonicData, "sequence", "Alt+S")
        keyClick(Qt.Key_S, Qt.AltModifier)
        verify(control.checked)
    }

    // What the templates do, the style keeps: clicks, Space, touch.
    function test_activation_data() {
        const rows = []
        for (const [name, component] of toggles()) {
            const radio = component === radioButtonComponent
            for (const how of ["mouse", "space", "touch"])
                rows.push({ tag: name + ", " + how, component: component, how: how, secondChecked: radio })
        }
        return rows
    }

    function test_activation(data) {
        const control = createTemporaryObject(data.component, ltrArea, { text: "Toggle" })
        const toggled = createTemporaryObject(signalSpyComponent, testCase, { target: control, signalName: "toggled" })
        const activate = () => {
            if (data.how === "mouse") {
                mouseClick(control)
            } else if (data.how === "space") {
                control.forceActiveFocus(Qt.TabFocusReason)
                keyClick(Qt.Key_Space)
            } else {
                const touch = touchEvent(control)
                touch.press(0, control, control.width / 2, control.height / 2).commit()
                touch.release(0, control, control.width / 2, control.height / 2).commit()
            }
        }
        activate()
        verify(control.checked)
        activate()
        compare(control.checked, data.secondChecked)
        compare(toggled.count, data.secondChecked ? 1 : 2)
    }

    function test_hoverFollowsTheHint_data() {
        return toggles().map(([name, component]) => ({ tag: name, component: component }))
    }

    function test_hoverFollowsTheHint(data) {
        Qt.styleHints.useHoverEffects = true
        const control = createTemporaryObject(data.component, ltrArea, { text: "Hover" })
        if (data.component !== switchComponent) {
            verify(control.hoverEnabled)
            Qt.styleHints.useHoverEffects = false
            verify(!control.hoverEnabled)
            Qt.styleHints.useHoverEffects = true
        }
        mouseMove(control, control.width / 2, control.height / 2)
        compare(control.hovered, control.hoverEnabled)
    }

    // Every state renders without a warning.
    function test_states_data() {
        const states = [
            { tag: "checked", properties: { checked: true } },
            { tag: "disabled", properties: { enabled: false } },
            { tag: "disabled and checked", properties: { enabled: false, checked: true } },
            { tag: "down", properties: { down: true } },
            { tag: "icon", properties: { "icon.name": "document-save" } },
            { tag: "icon only", properties: { "icon.name": "document-save", display: AbstractButton.IconOnly } },
            { tag: "text under icon", properties: { "icon.name": "document-save", display: AbstractButton.TextUnderIcon } },
            { tag: "long text, narrow", properties: { width: 60, text: "A rather long label for a toggle" } },
            { tag: "narrower than its paddings", properties: { width: 4 } }
        ]
        const rows = []
        for (const [name, component] of toggles()) {
            for (const state of states) {
                rows.push({ tag: name + ", " + state.tag, component: component, properties: state.properties, rtl: false })
                rows.push({ tag: name + ", " + state.tag + ", mirrored", component: component, properties: state.properties, rtl: true })
            }
        }
        rows.push({ tag: "check box, partially checked", component: checkBoxComponent,
                    properties: { tristate: true, checkState: Qt.PartiallyChecked }, rtl: false })
        return rows
    }

    function test_states(data) {
        const properties = Object.assign({ text: "Label" }, data.properties)
        const control = createTemporaryObject(data.component, data.rtl ? rtlArea : ltrArea, properties)
        control.forceActiveFocus(Qt.TabFocusReason)
        Tesra.Settings.isMobile = true
        control.toggle()
        Tesra.Settings.isMobile = false
        control.toggle()
        verify(grabImage(control).width >= 0)
    }

    function test_inViews_data() {
        return [{ tag: "list", component: listComponent }, { tag: "table", component: tableComponent }]
    }

    function test_inViews(data) {
        const view = createTemporaryObject(data.component, ltrArea)
        if (view.forceLayout)
            view.forceLayout()
        const first = data.component === tableComponent ? view.itemAtCell(0, 1) : view.itemAtIndex(1)
        verify(first.contentItem.hasLabel)
        mouseClick(first)
        compare(first.checked, data.component === tableComponent)
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }
}
