pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import org.orvik.tesra as Tesra

// Mnemonics of the push buttons, driven by real key events in the window.
Item {
    id: root
    width: 400
    height: 300

    Component {
        id: buttonComponent
        Button {}
    }
    Component {
        id: toolButtonComponent
        ToolButton {}
    }
    Component {
        id: roundButtonComponent
        RoundButton {}
    }
    Component {
        id: delayButtonComponent
        DelayButton {}
    }
    Component {
        id: hiddenParentComponent
        Item {
            property alias button: child
            visible: false
            Button {
                id: child
            }
        }
    }
    Component {
        id: actionComponent
        Action {
            property int triggers: 0
            onTriggered: triggers++
        }
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }
    // A delegate that marks its own mnemonic, beside a dialog button that gets one from the
    // framework: Qt's template takes the delegate's key itself.
    Component {
        id: switchDelegateComponent
        SwitchDelegate {
            y: 100
            text: "&Sync"
        }
    }
    Component {
        id: buttonBoxComponent
        DialogButtonBox {
            y: 200
            standardButtons: Dialog.Save
        }
    }

    TestCase {
        id: testCase
        name: "Mnemonics"
        when: windowShown

        function spy(target, signalName) {
            return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
        }

        // The control's Shortcut appears with its first key, announced once the framework's
        // assignment pass has run.
        function shortcutOf(control) {
            return Array.from(control.resources).find(object => object instanceof Shortcut)
        }

        // The framework's key clicks the button directly: no press, no delay, no toggle.
        function test_activates_data() {
            return [
                { tag: "button", component: buttonComponent },
                { tag: "tool button", component: toolButtonComponent },
                { tag: "round button", component: roundButtonComponent },
                { tag: "delay button", component: delayButtonComponent },
                { tag: "checkable button", component: buttonComponent, props: { checkable: true } },
                { tag: "checked button", component: buttonComponent, props: { checkable: true, checked: true } },
                { tag: "checked tool button", component: toolButtonComponent, props: { checkable: true, checked: true } },
            ]
        }

        function test_activates(data) {
            const control = createTemporaryObject(data.component, root, Object.assign({ text: "Save" }, data.props ?? {}))
            tryCompare(control.Tesra.MnemonicData, "sequence", "Alt+S")
            compare(control.contentItem.text, "<u>S</u>ave")
            const clicks = spy(control, "clicked")
            const presses = spy(control, "pressedChanged")
            const wasChecked = control.checked
            keyClick(Qt.Key_S, Qt.AltModifier)
            compare(clicks.count, 1)
            compare(presses.count, 0)
            compare(control.checked, wasChecked)
            if (control instanceof T.DelayButton)
                compare(control.progress, 0)
        }

        function test_eachButtonItsOwnKey() {
            const save = createTemporaryObject(buttonComponent, root, { text: "Save" })
            const send = createTemporaryObject(toolButtonComponent, root, { text: "Send", y: 50 })
            tryCompare(send.Tesra.MnemonicData, "sequence", "Alt+E")
            compare(save.Tesra.MnemonicData.sequence, "Alt+S")
            const saveClicks = spy(save, "clicked")
            const sendClicks = spy(send, "clicked")
            keyClick(Qt.Key_E, Qt.AltModifier)
            compare([saveClicks.count, sendClicks.count], [0, 1])
            keyClick(Qt.Key_S, Qt.AltModifier)
            compare([saveClicks.count, sendClicks.count], [1, 1])
        }

        // A text that marks its own mnemonic is left to the template; only an ampersand before
        // a character other than an ampersand counts as a mark.
        function test_ownMarks_data() {
            return [
                { tag: "ampersand before a letter", text: "&Save", enabled: false, clicks: 1, label: "<u>S</u>ave" },
                { tag: "ampersand before a space", text: "Save & close", enabled: false, clicks: 0, label: "<u>S</u>ave &amp; close" },
                { tag: "two ampersands at the end", text: "Save&&", enabled: true, clicks: 1, label: "<u>S</u>ave&amp;" },
                { tag: "no ampersand", text: "Save", enabled: true, clicks: 1, label: "<u>S</u>ave" },
            ]
        }

        function test_ownMarks(data) {
            const control = createTemporaryObject(buttonComponent, root, { text: data.text, checkable: true })
            tryCompare(control.Tesra.MnemonicData, "sequence", "Alt+S")
            compare(control.contentItem.text, data.label)
            tryVerify(() => shortcutOf(control) !== undefined, 1000, "a Shortcut once there is a key")
            const shortcut = shortcutOf(control)
            compare(shortcut.enabled, data.enabled)
            compare(shortcut.sequence, "Alt+S")
            const clicks = spy(control, "clicked")
            keyClick(Qt.Key_S, Qt.AltModifier)
            compare(clicks.count, data.clicks)
            verify(!control.checked)
        }

        // A hidden or disabled button has no mnemonic, nor one whose text is not shown; it
        // gets one back once it can be used again.
        function test_noMnemonic_data() {
            return [
                { tag: "disabled", props: { enabled: false }, restore: control => control.enabled = true },
                { tag: "hidden", props: { visible: false }, restore: control => control.visible = true },
                { tag: "text shown as icon only", props: { display: T.AbstractButton.IconOnly, "icon.name": "document-save" },
                  restore: control => control.display = T.AbstractButton.TextBesideIcon },
            ]
        }

        function test_noMnemonic(data) {
            const control = createTemporaryObject(buttonComponent, root, Object.assign({ text: "Save" }, data.props))
            const clicks = spy(control, "clicked")
            compare(control.Tesra.MnemonicData.sequence, "")
            // No key, no Shortcut: most controls of a big window never get one.
            wait(0)
            compare(shortcutOf(control), undefined)
            keyClick(Qt.Key_S, Qt.AltModifier)
            compare(clicks.count, 0)

            data.restore(control)
            tryCompare(control.Tesra.MnemonicData, "sequence", "Alt+S")
            keyClick(Qt.Key_S, Qt.AltModifier)
            compare(clicks.count, 1)
        }

        function test_noMnemonicInAHiddenParent() {
            const holder = createTemporaryObject(hiddenParentComponent, root)
            holder.button.text = "Save"
            compare(holder.button.Tesra.MnemonicData.sequence, "")
            holder.visible = true
            tryCompare(holder.button.Tesra.MnemonicData, "sequence", "Alt+S")
        }

        // A button driven by an action runs it, once, and reports the click.
        function test_runsItsAction_data() {
            return [
                { tag: "button", component: buttonComponent },
                { tag: "tool button", component: toolButtonComponent },
            ]
        }

        function test_runsItsAction(data) {
            const action = createTemporaryObject(actionComponent, testCase, { text: "Save" })
            const control = createTemporaryObject(data.component, root, { action: action })
            tryCompare(control.Tesra.MnemonicData, "sequence", "Alt+S")
            const clicks = spy(control, "clicked")
            keyClick(Qt.Key_S, Qt.AltModifier)
            compare(action.triggers, 1)
            compare(clicks.count, 1)
        }
    
        // A text that marks its own mnemonic keeps its key; an automatic mnemonic takes
        // another, whichever comes first, also when the marked one comes or is marked later.
        function test_ownMarkKeepsItsKey_data() {
            return [
                { tag: "delegate first", order: "delegate first" },
                { tag: "button box first", order: "box first" },
                { tag: "delegate made later", order: "delegate later" },
                { tag: "delegate marked later", order: "marked later" },
            ]
        }

        function test_ownMarkKeepsItsKey(data) {
            let delegate = null
            let box = null
            if (data.order === "delegate first") {
                delegate = createTemporaryObject(switchDelegateComponent, root)
                box = createTemporaryObject(buttonBoxComponent, root)
            } else {
                box = createTemporaryObject(buttonBoxComponent, root)
                if (data.order === "box first")
                    delegate = createTemporaryObject(switchDelegateComponent, root)
            }
            const save = box.standardButton(Dialog.Save)
            tryVerify(() => save.Tesra.MnemonicData.sequence !== "")
            wait(0)
            if (data.order === "delegate later") {
                delegate = createTemporaryObject(switchDelegateComponent, root)
            } else if (data.order === "marked later") {
                delegate = createTemporaryObject(switchDelegateComponent, root, { text: "Sync" })
                wait(0)
                delegate.text = "&Sync"
            }
            const delegateClicks = spy(delegate, "clicked")
            const saveClicks = spy(save, "clicked")
            // The delegate's key reaches the delegate alone.
            keyClick(Qt.Key_S, Qt.AltModifier)
            compare(delegateClicks.count, 1, "Alt+S reaches the delegate")
            compare(saveClicks.count, 0)
            const sequence = save.Tesra.MnemonicData.sequence
            verify(sequence !== "" && sequence !== "Alt+S", "the button's own key: " + sequence)
            compare(sequence, "Alt+A")
            compare(save.contentItem.text, "S<u>a</u>ve")
            keyClick(Qt.Key_A, Qt.AltModifier)
            compare(saveClicks.count, 1)
            compare(delegateClicks.count, 1)
        }
    }
}
