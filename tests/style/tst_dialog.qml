pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tesra as Tesra

// Dialogs: the heading and the button box come and go with the title and the buttons, the size
// holds both, and the buttons, Escape and presses outside run the template's signals.
Item {
    id: root
    width: 800
    height: 600

    Component {
        id: dialogComponent
        Dialog {
            x: 50
            y: 50
        }
    }

    Component {
        id: contentComponent
        Rectangle {
            implicitWidth: 10.3
            implicitHeight: 20.2
        }
    }

    // A heading and a footer of the application's own, in place of the style's.
    Component {
        id: ownPartsComponent
        Dialog {
            x: 50
            y: 50
            title: "Ignored"
            header: Rectangle {
                implicitWidth: 420
                implicitHeight: 24
            }
            footer: Rectangle {
                implicitWidth: 380
                implicitHeight: 36
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        name: "Dialog"
        when: windowShown

        function cleanup() {
            Tesra.Settings.reset()
        }

        function createDialog(properties) {
            const dialog = createTemporaryObject(dialogComponent, root, properties || {})
            verify(dialog)
            return dialog
        }

        function openDialog(dialog) {
            dialog.open()
            tryCompare(dialog, "opened", true)
        }

        function test_headingAndFooter_data() {
            return [
                { tag: "nothing", title: "", buttons: 0 },
                { tag: "title", title: "Delete files", buttons: 0 },
                { tag: "buttons", title: "", buttons: Dialog.Ok },
                { tag: "both", title: "Delete files", buttons: Dialog.Ok | Dialog.Cancel },
            ]
        }
        function test_headingAndFooter(data) {
            const dialog = createDialog({ title: data.title, standardButtons: data.buttons })
            openDialog(dialog)
            compare(dialog.header.visible, data.title !== "")
            compare(dialog.footer.visible, data.buttons !== 0)
            if (data.title !== "") {
                compare(dialog.header.text, data.title)
                compare(dialog.header.level, 2)
                compare(dialog.header.bottomPadding, 0)
                compare(dialog.header.topPadding, Tesra.Units.gridUnit)
            }
            const headerHeight = dialog.header.visible ? dialog.implicitHeaderHeight + dialog.spacing : 0
            const footerHeight = dialog.footer.visible ? dialog.implicitFooterHeight + dialog.spacing : 0
            compare(dialog.implicitHeight, Math.max(dialog.implicitBackgroundHeight + dialog.topInset + dialog.bottomInset,
                Math.ceil(dialog.contentHeight) + dialog.topPadding + dialog.bottomPadding + headerHeight + footerHeight))
            // The hidden parts take no room.
            if (data.title === "")
                compare(dialog.implicitHeaderHeight, 0)
            if (data.buttons === 0)
                compare(dialog.implicitFooterHeight, 0)
        }

        function test_minimumWidth() {
            const dialog = createDialog({ title: "A title much wider than what the dialog shows",
                                          standardButtons: Dialog.Ok | Dialog.Cancel | Dialog.Apply | Dialog.Help })
            // The template counts the heading and the box only while they show.
            openDialog(dialog)
            verify(dialog.implicitHeaderWidth > 0)
            verify(dialog.implicitFooterWidth > 0)
            verify(dialog.implicitWidth >= dialog.implicitHeaderWidth)
            verify(dialog.implicitWidth >= dialog.implicitFooterWidth)
            verify(dialog.implicitHeaderWidth > Math.ceil(dialog.contentWidth) + dialog.leftPadding + dialog.rightPadding)
            compare(dialog.width, dialog.implicitWidth)
        }

        function test_fractionalContent() {
            const dialog = createDialog()
            const content = contentComponent.createObject(dialog.contentItem)
            dialog.contentWidth = 10.3
            dialog.contentHeight = 20.2
            compare(dialog.implicitWidth, Math.max(dialog.implicitBackgroundWidth, 11 + dialog.leftPadding + dialog.rightPadding))
            compare(dialog.implicitHeight, Math.max(dialog.implicitBackgroundHeight, 21 + dialog.topPadding + dialog.bottomPadding))
            compare(dialog.padding, Tesra.Units.gridUnit)
            content.destroy()
        }

        function test_buttons_data() {
            return [
                { tag: "Ok", button: Dialog.Ok, signal: "accepted" },
                { tag: "Cancel", button: Dialog.Cancel, signal: "rejected" },
                { tag: "Escape", button: -1, signal: "rejected" },
            ]
        }
        function test_buttons(data) {
            const dialog = createDialog({ standardButtons: Dialog.Ok | Dialog.Cancel, modal: true, focus: true })
            const spy = createTemporaryObject(spyComponent, root, { target: dialog, signalName: data.signal })
            openDialog(dialog)
            if (data.button === -1) {
                keyClick(Qt.Key_Escape)
            } else {
                const button = dialog.standardButton(data.button)
                // A frame of what is there now: with nothing left to draw none comes, and the wait
                // would run to its timeout.
                button.Window.window.update()
                waitForRendering(button)
                mouseClick(button)
            }
            compare(spy.count, 1)
            tryCompare(dialog, "visible", false)
        }

        function test_standardButtonsWhileOpen() {
            const dialog = createDialog({ standardButtons: Dialog.Ok })
            openDialog(dialog)
            compare(dialog.standardButton(Dialog.Ok).icon.name, "dialog-ok")
            dialog.standardButtons = Dialog.Ok | Dialog.Cancel
            compare(dialog.standardButton(Dialog.Ok).icon.name, "dialog-ok")
            compare(dialog.standardButton(Dialog.Cancel).icon.name, "dialog-cancel")
            verify(dialog.footer.visible)
        }

        function test_panel_data() {
            return [
                { tag: "modeless", modal: false, border: 1 },
                { tag: "modal", modal: true, border: 0 },
            ]
        }
        function test_panel(data) {
            const dialog = createDialog({ modal: data.modal, title: "Panel" })
            openDialog(dialog)
            compare(dialog.background.border.width, data.border)
            compare(dialog.background.radius, 3)
            // The large shadow is there while the dialog shows.
            const shadow = dialog.background.children[0]
            verify(shadow.item)
            compare(shadow.item.shadow.size, 15)
            dialog.close()
            tryCompare(dialog, "visible", false)
        }

        // A dialog is as large closed as open: it does not lay its buttons out anew as it opens,
        // and their labels stand in their places from the first frame, without gliding there.
        function test_sameSizeClosedAndOpen_data() {
            return [
                { tag: "title and buttons", title: "Delete files", buttons: Dialog.Ok | Dialog.Cancel },
                { tag: "buttons", title: "", buttons: Dialog.Save | Dialog.Discard | Dialog.Cancel },
                { tag: "title", title: "Delete files", buttons: 0 },
                { tag: "nothing", title: "", buttons: 0 },
            ]
        }
        function test_sameSizeClosedAndOpen(data) {
            const dialog = createDialog({ title: data.title, standardButtons: data.buttons })
            const content = contentComponent.createObject(dialog.contentItem)
            const closedWidth = dialog.implicitWidth
            const closedHeight = dialog.implicitHeight
            const buttons = []
            for (let i = 0; i < dialog.footer.count; ++i)
                buttons.push({ button: dialog.footer.itemAt(i), width: dialog.footer.itemAt(i).width })
            dialog.open()
            waitForRendering(dialog.contentItem)
            compare(dialog.implicitWidth, closedWidth)
            compare(dialog.implicitHeight, closedHeight)
            for (const entry of buttons) {
                compare(entry.button.width, entry.width, entry.button.text)
                const layout = entry.button.contentItem
                const label = Array.from(layout.children).find(child => child.objectName === "labelItem")
                compare(label.x, layout.labelRect.x, entry.button.text + " glides")
            }
            tryCompare(dialog, "opened", true)
            dialog.close()
            tryCompare(dialog, "visible", false)
            compare(dialog.implicitWidth, closedWidth)
            content.destroy()
        }

        // Parts of the application's own count as the template counts them: while they show.
        function test_applicationParts() {
            const dialog = createTemporaryObject(ownPartsComponent, root)
            verify(dialog)
            compare(dialog.implicitHeaderWidth, 0)
            verify(dialog.implicitWidth < 380)
            openDialog(dialog)
            compare(dialog.implicitHeaderWidth, 420)
            compare(dialog.implicitWidth, 420)
            compare(dialog.implicitHeight, Math.max(dialog.implicitBackgroundHeight,
                Math.ceil(dialog.contentHeight) + dialog.topPadding + dialog.bottomPadding
                + 24 + dialog.spacing + 36 + dialog.spacing))
            dialog.footer.visible = false
            compare(dialog.implicitHeight, Math.max(dialog.implicitBackgroundHeight,
                Math.ceil(dialog.contentHeight) + dialog.topPadding + dialog.bottomPadding + 24 + dialog.spacing))
            dialog.close()
            tryCompare(dialog, "visible", false)
        }

        // No content, no title, no buttons: still a dialog, and no warning.
        function test_empty() {
            const dialog = createDialog()
            openDialog(dialog)
            verify(dialog.width > 0)
            dialog.close()
            tryCompare(dialog, "visible", false)
        }
    }
}
