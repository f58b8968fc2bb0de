pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import org.orvik.tesra as Tesra

// What the templates do must keep working in the style: clicks, the keyboard, toggling,
// auto-repeat, touch, groups, actions and views; and no state prints a warning.
Item {
    id: root
    width: 500
    height: 400

    Component {
        id: buttonComponent
        Button {
            x: 20
            y: 20
        }
    }
    Component {
        id: toolButtonComponent
        ToolButton {
            x: 20
            y: 20
        }
    }
    Component {
        id: roundButtonComponent
        RoundButton {
            x: 20
            y: 20
        }
    }
    Component {
        id: delayButtonComponent
        DelayButton {
            x: 20
            y: 20
        }
    }
    Component {
        id: groupComponent
        Row {
            id: row
            property alias group: buttonGroup
            property bool rightToLeft: false
            LayoutMirroring.enabled: rightToLeft
            LayoutMirroring.childrenInherit: true
            spacing: 0
            ButtonGroup {
                id: buttonGroup
            }
            Repeater {
                model: ["Left", "Middle", "Right"]
                delegate: Button {
                    required property string modelData
                    text: modelData
                    checkable: true
                    ButtonGroup.group: buttonGroup
                }
            }
        }
    }
    Component {
        id: listComponent
        ListView {
            width: 300
            height: 200
            model: 40
            delegate: Row {
                id: entry
                required property int index
                spacing: 2
                Button {
                    text: "Open " + entry.index
                    icon.name: "document-open"
                    highlighted: entry.index % 3 === 0
                }
                ToolButton {
                    icon.name: "edit-copy"
                    checkable: true
                    checked: entry.index % 2 === 0
                }
                RoundButton {
                    text: String(entry.index)
                }
                DelayButton {
                    text: "Hold"
                    enabled: entry.index % 4 !== 0
                }
            }
        }
    }
    Component {
        id: actionComponent
        Action {
            property int triggers: 0
            text: "Copy"
            icon.name: "edit-copy"
            onTriggered: triggers++
        }
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        id: testCase
        name: "ButtonBehaviour"
        when: windowShown

        function cleanup() {
            Qt.styleHints.useHoverEffects = false
            Tesra.Settings.reset()
        }

        function spy(target, signalName) {
            return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
        }

        function controls_data() {
            return [
                { tag: "button", component: buttonComponent },
                { tag: "tool button", component: toolButtonComponent },
                { tag: "round button", component: roundButtonComponent },
                { tag: "delay button", component: delayButtonComponent },
            ]
        }

        function test_mouseClick_data() {
            return controls_data()
        }

        function test_mouseClick(data) {
            const control = createTemporaryObject(data.component, root, { text: "Click" })
            const clicks = spy(control, "clicked")
            mousePress(control)
            verify(control.pressed)
            verify(control.down)
            mouseRelease(control)
            verify(!control.pressed)
            compare(clicks.count, 1)
        }

        function test_spaceKey_data() {
            return controls_data()
        }

        function test_spaceKey(data) {
            const control = createTemporaryObject(data.component, root, { text: "Press" })
            control.forceActiveFocus(Qt.TabFocusReason)
            verify(control.visualFocus)
            const clicks = spy(control, "clicked")
            keyPress(Qt.Key_Space)
            verify(control.pressed)
            keyRelease(Qt.Key_Space)
            compare(clicks.count, 1)
        }

        function test_toggling_data() {
            return [
                { tag: "button", component: buttonComponent },
                { tag: "tool button", component: toolButtonComponent },
                { tag: "round button", component: roundButtonComponent },
            ]
        }

        function test_toggling(data) {
            const control = createTemporaryObject(data.component, root, { text: "Toggle", checkable: true })
            const toggles = spy(control, "toggled")
            mouseClick(control)
            verify(control.checked)
            control.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            verify(!control.checked)
            compare(toggles.count, 2)
        }

        function test_autoRepeat() {
            const control = createTemporaryObject(buttonComponent, root, { text: "Repeat", autoRepeat: true,
                                                                           autoRepeatDelay: 50, autoRepeatInterval: 20 })
            const clicks = spy(control, "clicked")
            mousePress(control)
            tryVerify(() => clicks.count >= 3, 2000)
            mouseRelease(control)
        }

        function test_touch_data() {
            return controls_data()
        }

        function test_touch(data) {
            const control = createTemporaryObject(data.component, root, { text: "Touch" })
            const clicks = spy(control, "clicked")
            const touch = touchEvent(control)
            touch.press(0, control, control.width / 2, control.height / 2).commit()
            verify(control.pressed)
            touch.release(0, control, control.width / 2, control.height / 2).commit()
            verify(!control.pressed)
            compare(clicks.count, 1)
        }

        function test_buttonGroup_data() {
            return [
                { tag: "left to right", rtl: false },
                { tag: "right to left", rtl: true },
            ]
        }

        function test_buttonGroup(data) {
            const row = createTemporaryObject(groupComponent, root, { rightToLeft: data.rtl })
            const group = row.group
            compare(group.buttons.length, 3)
            mouseClick(group.buttons[0])
            compare(group.checkedButton, group.buttons[0])
            mouseClick(group.buttons[2])
            compare(group.checkedButton, group.buttons[2])
            verify(!group.buttons[0].checked)
            grabImage(row)
        }

        function test_action() {
            const action = createTemporaryObject(actionComponent, testCase, { checkable: true })
            const control = createTemporaryObject(toolButtonComponent, root, { action: action })
            compare(control.text, "Copy")
            compare(control.contentItem.hasIcon, true)
            mouseClick(control)
            compare(action.triggers, 1)
            verify(control.checked)
            action.enabled = false
            verify(!control.enabled)
            grabImage(control)
        }

        function test_inAListView() {
            const list = createTemporaryObject(listComponent, root)
            verify(list.count > 0)
            list.positionViewAtEnd()
            wait(0)
            list.positionViewAtBeginning()
            grabImage(list)
        }

        // Every control in every common state, in both schemes and directions, renders without
        // a word from the engine.
        function test_statesAreQuiet_data() {
            const states = [
                { tag: "normal", props: {} },
                { tag: "hovered", props: {}, hover: true },
                { tag: "pressed", props: { down: true } },
                { tag: "checked", props: { checkable: true, checked: true } },
                { tag: "focused", props: {}, focus: true },
                { tag: "disabled", props: { enabled: false } },
                { tag: "flat", props: { flat: true } },
                { tag: "highlighted", props: { highlighted: true } },
                { tag: "icon", props: { "icon.name": "document-save" } },
                { tag: "icon only", props: { "icon.name": "document-save", display: T.AbstractButton.IconOnly } },
                { tag: "text under icon", props: { "icon.name": "document-save", display: T.AbstractButton.TextUnderIcon } },
                { tag: "missing icon", props: { "icon.name": "no-such-icon" } },
                { tag: "no text", props: { text: "" } },
            ]
            const rows = []
            for (const control of controls_data()) {
                for (const state of states) {
                    if (state.props.flat !== undefined && control.component === delayButtonComponent)
                        continue
                    for (const scheme of ["light", "dark"])
                        rows.push({ tag: [control.tag, state.tag, scheme].join(", "), component: control.component,
                                    props: state.props, hover: state.hover, focus: state.focus, scheme: scheme,
                                    rtl: scheme === "dark" })
                }
            }
            rows.push({ tag: "tool button, menu arrow", component: toolButtonComponent, props: {}, menuArrow: true,
                        scheme: "light", rtl: false })
            rows.push({ tag: "tool button, menu arrow, right to left", component: toolButtonComponent, props: {},
                        menuArrow: true, scheme: "dark", rtl: true })
            return rows
        }

        function test_statesAreQuiet(data) {
            Tesra.Settings.colorScheme = data.scheme
            Qt.styleHints.useHoverEffects = data.hover ?? false
            const control = createTemporaryObject(data.component, root, Object.assign({ text: "Save" }, data.props))
            control.LayoutMirroring.enabled = data.rtl
            control.LayoutMirroring.childrenInherit = data.rtl
            if (data.hover) {
                mouseMove(control, control.width / 2, control.height / 2)
                tryCompare(control, "hovered", true)
            }
            if (data.focus) {
                control.forceActiveFocus(Qt.TabFocusReason)
                verify(control.visualFocus)
            }
            if (data.menuArrow)
                control.background.showMenuArrow = true
            grabImage(control)
            Tesra.Settings.colorScheme = data.scheme === "light" ? "dark" : "light"
            grabImage(control)
        }
    }
}
