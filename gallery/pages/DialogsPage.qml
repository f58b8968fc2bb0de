import QtQuick
import QtQuick.Controls
import org.orvik.tesra as Tesra

// A modal dialog over the dimmed window, with a heading, content and standard buttons with
// their icons; and a button box placed directly in a page. The screenshot run opens the dialog.
Item {
    id: page

    // Set by the gallery when it renders screenshots.
    // qmllint disable type
    readonly property bool headless: ApplicationWindow.window ? ApplicationWindow.window.headless : false
    // qmllint enable type

    Column {
        x: 20
        y: 20
        width: page.width - 40
        spacing: Tesra.Units.largeSpacing * 2

        Tesra.Heading {
            level: 4
            text: "A button box in a page"
        }
        DialogButtonBox {
            width: 520
            standardButtons: Dialog.Apply | Dialog.Reset | Dialog.RestoreDefaults
        }
        Button {
            text: "Open the dialog"
            onClicked: dialog.open()
        }
    }

    Dialog {
        id: dialog
        anchors.centerIn: parent
        modal: true
        title: "Connect to server"
        standardButtons: Dialog.Ok | Dialog.Cancel | Dialog.Help
        Column {
            spacing: Tesra.Units.mediumSpacing
            Label {
                text: "Enter the server's address and your name."
            }
            TextField {
                width: 280
                placeholderText: "Address"
            }
            TextField {
                width: 280
                text: "guest"
            }
        }
    }

    Component.onCompleted: {
        if (headless)
            dialog.open()
    }
}
