import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tesra as Tesra

// The button box: standard button icons on every change, button widths, its background inside
// and outside popups, and its buttons' signals.
Item {
    id: root
    width: 600
    height: 400

    Component {
        id: boxComponent
        DialogButtonBox {
            width: 400
        }
    }

    Component {
        id: ownIconComponent
        DialogButtonBox {
            width: 400
            Button {
                text: "Keep"
                icon.name: "edit-copy"
            }
        }
    }

    // Standard buttons that come with an icon of their own, from the box's delegate.
    Component {
        id: iconDelegateComponent
        DialogButtonBox {
            id: iconBox
            property string iconName
            property url iconSource
            width: 400
            // Linter gap "ids in components" (CONTRIBUTING.md): the template makes its buttons in
            // a context of its own.
            // qmllint disable unqualified
            delegate: Button {
                icon.name: iconBox.iconName
                icon.source: iconBox.iconSource
            }
            // qmllint enable unqualified
        }
    }

    Component {
        id: dialogComponent
        Dialog {
            standardButtons: Dialog.Ok | Dialog.Cancel
        }
    }

    // Buttons given in the document itself, not set after creation.
    Component {
        id: declaredBoxComponent
        DialogButtonBox {
            standardButtons: Dialog.Save | Dialog.Close
        }
    }

    // Buttons declared inside the box, as Qt's message dialogs and applications write them.
    Component {
        id: childrenBoxComponent
        DialogButtonBox {
            property alias first: first
            Button {
                id: first
                text: "Keep both"
            }
            Button {
                text: "Cancel"
            }
        }
    }

    Component {
        id: narrowDialogComponent
        Dialog {
            width: 300
            standardButtons: Dialog.Ok | Dialog.Cancel
        }
    }

    TestCase {
        name: "DialogButtonBox"
        when: windowShown

        function cleanup() {
            Tesra.Settings.reset()
        }

        function test_standardIcons_data() {
            return [
                { tag: "Ok", buttons: [Dialog.Ok], icons: ["dialog-ok"] },
                { tag: "Retry", buttons: [Dialog.Retry], icons: ["view-refresh"] },
                { tag: "Save, Discard, Cancel", buttons: [Dialog.Save, Dialog.Discard, Dialog.Cancel],
                  icons: ["document-save", "edit-delete", "dialog-cancel"] },
                { tag: "Yes, No", buttons: [Dialog.Yes, Dialog.No], icons: ["dialog-ok-apply", "dialog-cancel"] },
                { tag: "Help, Reset, RestoreDefaults", buttons: [Dialog.Help, Dialog.Reset, Dialog.RestoreDefaults],
                  icons: ["help-contents", "edit-undo", "document-revert"] },
                { tag: "Open, Close, Apply", buttons: [Dialog.Open, Dialog.Close, Dialog.Apply],
                  icons: ["document-open", "dialog-close", "dialog-ok-apply"] },
                { tag: "to all, Abort, Ignore", buttons: [Dialog.YesToAll, Dialog.NoToAll, Dialog.Abort, Dialog.Ignore, Dialog.SaveAll],
                  icons: ["dialog-ok", "dialog-cancel", "dialog-cancel", "dialog-cancel", "document-save-all"] },
            ]
        }
        function test_standardIcons(data) {
            let flags = 0
            for (let i = 0; i < data.buttons.length; ++i)
                flags |= data.buttons[i]
            const box = createTemporaryObject(boxComponent, root, { standardButtons: flags })
            verify(box)
            compare(box.count, data.buttons.length)
            for (let i = 0; i < data.buttons.length; ++i)
                compare(box.standardButton(data.buttons[i]).icon.name, data.icons[i])
        }

        // The icons go on while the box or its dialog is being built.
        function test_iconsOfDeclaredButtons_data() {
            return [
                { tag: "box", component: declaredBoxComponent, buttons: [Dialog.Save, Dialog.Close],
                  icons: ["document-save", "dialog-close"] },
                { tag: "dialog", component: dialogComponent, buttons: [Dialog.Ok, Dialog.Cancel],
                  icons: ["dialog-ok", "dialog-cancel"] },
            ]
        }
        function test_iconsOfDeclaredButtons(data) {
            const owner = createTemporaryObject(data.component, root)
            verify(owner)
            for (let i = 0; i < data.buttons.length; ++i)
                compare(owner.standardButton(data.buttons[i]).icon.name, data.icons[i])
        }

        function test_iconsAfterSwitching() {
            const box = createTemporaryObject(boxComponent, root, { standardButtons: Dialog.Ok })
            compare(box.standardButton(Dialog.Ok).icon.name, "dialog-ok")
            box.standardButtons = Dialog.Ok | Dialog.Cancel
            compare(box.count, 2)
            compare(box.standardButton(Dialog.Ok).icon.name, "dialog-ok")
            compare(box.standardButton(Dialog.Cancel).icon.name, "dialog-cancel")
            box.standardButtons = Dialog.Retry
            compare(box.standardButton(Dialog.Retry).icon.name, "view-refresh")
            box.standardButtons = 0
            compare(box.count, 0)
        }

        function test_ownIconKept() {
            const box = createTemporaryObject(ownIconComponent, root)
            box.standardButtons = Dialog.Ok
            const own = box.itemAt(0).text === "Keep" ? box.itemAt(0) : box.itemAt(1)
            compare(own.icon.name, "edit-copy")
            compare(box.standardButton(Dialog.Ok).icon.name, "dialog-ok")
        }

        function test_delegateIconKept_data() {
            return [
                { tag: "own name", name: "edit-copy", source: "", expected: "edit-copy" },
                { tag: "own source", name: "", source: "file:///nowhere/icon.svg", expected: "" },
                { tag: "neither", name: "", source: "", expected: "dialog-ok" },
            ]
        }
        function test_delegateIconKept(data) {
            const box = createTemporaryObject(iconDelegateComponent, root, { iconName: data.name, iconSource: data.source })
            box.standardButtons = Dialog.Ok
            const button = box.standardButton(Dialog.Ok)
            compare(button.icon.name, data.expected)
            compare(String(button.icon.source), data.source)
            // Switching the buttons makes new ones, which keep theirs again.
            box.standardButtons = Dialog.Ok | Dialog.Retry
            compare(box.standardButton(Dialog.Ok).icon.name, data.expected)
            compare(box.standardButton(Dialog.Retry).icon.name, data.expected === "dialog-ok" ? "view-refresh" : data.expected)
        }

        function test_iconsInOpenDialog() {
            const dialog = createTemporaryObject(dialogComponent, root)
            dialog.open()
            tryCompare(dialog, "opened", true)
            dialog.standardButtons = Dialog.Ok | Dialog.Cancel | Dialog.Apply
            compare(dialog.standardButton(Dialog.Apply).icon.name, "dialog-ok-apply")
            compare(dialog.standardButton(Dialog.Ok).icon.name, "dialog-ok")
            dialog.close()
        }

        function test_buttonWidths() {
            const box = createTemporaryObject(boxComponent, root, { standardButtons: Dialog.Ok | Dialog.Cancel })
            waitForRendering(box)
            for (let i = 0; i < box.count; ++i) {
                const button = box.itemAt(i)
                compare(button.width, Math.round(Math.min(button.implicitWidth,
                    (box.availableWidth - box.spacing * (box.count - 1)) / box.count)))
            }
            // A narrow box squeezes its buttons instead of overflowing.
            box.width = 120
            for (let i = 0; i < box.count; ++i) {
                const button = box.itemAt(i)
                verify(button.width <= box.availableWidth / 2)
                verify(button.width < button.implicitWidth)
            }
        }

        // A dialog as wide as its buttons need shows every button whole.
        function test_buttonsFitTheirDialog() {
            const dialog = createTemporaryObject(dialogComponent, root, { standardButtons: Dialog.Save | Dialog.Discard | Dialog.Cancel })
            dialog.open()
            tryCompare(dialog, "opened", true)
            const box = dialog.footer
            // A frame of what is there now: with nothing left to draw none comes, and the wait
            // would run to its timeout.
            box.Window.window.update()
            waitForRendering(box)
            for (let i = 0; i < box.count; ++i)
                compare(box.itemAt(i).width, box.itemAt(i).implicitWidth)
            dialog.close()
        }

        function test_background() {
            const box = createTemporaryObject(boxComponent, root, { standardButtons: Dialog.Ok })
            // Outside a popup: square and opaque in the colours around it.
            compare(box.background.radius, 0)
            compare(box.background.color, box.Tesra.Theme.backgroundColor)
            compare(box.implicitHeight, Math.max(box.background.implicitHeight, box.contentHeight + box.topPadding + box.bottomPadding))
            // In a dialog's footer: transparent, rounded on its outer corners only.
            const dialog = createTemporaryObject(dialogComponent, root)
            const footer = dialog.footer
            compare(footer.background.color.a, 0)
            compare(footer.background.corners.bottomLeftRadius, footer.background.radius)
            compare(footer.background.corners.topLeftRadius, 0)
            verify(footer.background.radius > 0)
            // As a header it rounds the top instead.
            footer.position = DialogButtonBox.Header
            compare(footer.background.corners.topLeftRadius, footer.background.radius)
            compare(footer.background.corners.topRightRadius, footer.background.radius)
            compare(footer.background.corners.bottomLeftRadius, 0)
        }

        function test_signals() {
            const box = createTemporaryObject(boxComponent, root, { standardButtons: Dialog.Ok | Dialog.Cancel })
            const accepted = createTemporaryObject(signalSpyComponent, root, { target: box, signalName: "accepted" })
            const rejected = createTemporaryObject(signalSpyComponent, root, { target: box, signalName: "rejected" })
            waitForRendering(box)
            mouseClick(box.standardButton(Dialog.Ok))
            compare(accepted.count, 1)
            mouseClick(box.standardButton(Dialog.Cancel))
            compare(rejected.count, 1)
        }

        // The box asks for its buttons and every spacing between them, whenever either changes.
        function test_declaredButtonsAndSpacing() {
            const box = createTemporaryObject(childrenBoxComponent, root)
            waitForRendering(box)
            compare(box.count, 2)
            const asked = () => box.itemAt(0).implicitWidth + box.itemAt(1).implicitWidth + box.spacing
                                + box.leftPadding + box.rightPadding
            compare(box.implicitWidth, asked())
            box.spacing = 20
            compare(box.implicitWidth, asked())
            // Laid out at that width, the last button ends at the end padding.
            box.width = box.implicitWidth
            waitForRendering(box)
            const last = box.itemAt(1).mapToItem(box, 0, 0)
            const first = box.itemAt(0).mapToItem(box, 0, 0)
            verify(Math.max(first.x + box.itemAt(0).width, last.x + box.itemAt(1).width) <= box.width - box.rightPadding + 0.5)
            verify(Math.min(first.x, last.x) >= box.leftPadding - 0.5)
        }

        // Short of room, buttons first give up their minimum width and keep their texts whole;
        // only when even their contents do not fit do they elide, and they never leave the box.
        function test_shortOfRoom() {
            const box = createTemporaryObject(boxComponent, root, { standardButtons: Dialog.Ok | Dialog.Cancel })
            waitForRendering(box)
            const natural = b => Math.max(b.implicitContentWidth, b.implicitIndicatorWidth) + b.leftPadding + b.rightPadding
            const ok = box.standardButton(Dialog.Ok)
            const cancel = box.standardButton(Dialog.Cancel)
            // "OK" is narrower than its minimum width: there is something to give up.
            verify(natural(ok) < ok.implicitWidth)
            const asked = ok.implicitWidth + cancel.implicitWidth + box.spacing
            const naturalWidth = natural(ok) + natural(cancel) + box.spacing
            box.width = Math.ceil((asked + naturalWidth) / 2) + box.leftPadding + box.rightPadding
            waitForRendering(box)
            for (const button of [ok, cancel]) {
                verify(button.width >= natural(button), "whole text: " + button.width + " for " + natural(button))
                const parts = button.contentItem.children
                for (let i = 0; i < parts.length; ++i)
                    verify(parts[i].truncated !== true, button.text + " elided")
            }
            verify(ok.width + cancel.width + box.spacing <= box.availableWidth)
            verify(ok.width < ok.implicitWidth)
            // Below what the contents need: the buttons share the room, still inside the box.
            box.width = naturalWidth / 2
            waitForRendering(box)
            verify(ok.width + cancel.width + box.spacing <= box.availableWidth + 0.5)
            for (const button of [ok, cancel]) {
                const at = button.mapToItem(box, 0, 0)
                verify(at.x >= box.leftPadding - 0.5 && at.x + button.width <= box.width - box.rightPadding + 0.5)
            }
        }

        // A button whose text grows while its dialog is open stays inside a dialog of fixed width,
        // and so does the button beside it.
        function test_textGrowsInOpenDialog() {
            const dialog = createTemporaryObject(narrowDialogComponent, root)
            dialog.open()
            tryCompare(dialog, "opened", true)
            const box = dialog.footer
            const ok = box.standardButton(Dialog.Ok)
            const cancel = box.standardButton(Dialog.Cancel)
            ok.text = "Overwrite every file in the folder"
            waitForRendering(box)
            for (const button of [ok, cancel]) {
                const at = button.mapToItem(box, 0, 0)
                verify(at.x >= box.leftPadding - 0.5, button.text + " starts at " + at.x)
                verify(at.x + button.width <= box.width - box.rightPadding + 0.5, button.text + " ends at " + (at.x + button.width))
            }
            dialog.close()
        }

        Component {
            id: signalSpyComponent
            SignalSpy {}
        }
    }
}
