import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra

// The Shortcut of a control's mnemonic (Rules.updateMnemonicShortcut makes it on the first key
// the framework gives the control). It follows the framework's sequence and does the control's
// action without a press.
Shortcut {
    // What a control's mnemonic does when its key is pressed.
    enum Action {
        Click, // runs the control's action, or emits clicked
        Toggle, // toggle()
        Check, // checks, never unchecks
        ToggleOrClick // like a click: runs the action, or moves the check state on and emits clicked
    }

    property T.AbstractButton control
    property int action

    objectName: "mnemonicShortcut"
    sequence: control.Tesra.MnemonicData.sequence
    // A text with its own "&x" marker is left to the template's mnemonic handling.
    enabled: !/\&[^\&]/.test(control.text)
    onActivated: {
        switch (action) {
        case MnemonicShortcut.Toggle:
            control.toggle()
            break
        case MnemonicShortcut.Check:
            // Like a click on a radio button, through the template, so that a binding on
            // checked survives.
            if (!control.checked)
                control.toggle()
            break
        case MnemonicShortcut.ToggleOrClick: {
            // Like a click (menu items): an action runs once, toggling itself but never
            // unchecking the checked action of an exclusive group, and the template then
            // emits clicked; a menu item reports that as triggered, which closes its menu.
            // Without an action the check state moves on as a click's does.
            if (control.action !== null) {
                control.action.trigger(control)
                break
            }
            var group = control.T.ButtonGroup.group
            if (control.checkable && !(control.checked && (control.autoExclusive || (group ? group.exclusive : false))))
                control.toggle()
            control.clicked()
            break
        }
        default:
            // A control driven by an action runs it, and the template then emits clicked
            // itself.
            if (control.action !== null)
                control.action.trigger(control)
            else
                control.clicked()
        }
    }
}
