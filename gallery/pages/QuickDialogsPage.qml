import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import org.orvik.tesra as Tesra

// Qt Quick Dialogs' own dialogs, drawn with this style where no platform dialog takes over:
// files, folders, a message with details, fonts and colours. The screenshot run takes a
// picture of each, open.
Item {
    id: page

    // Set by the gallery when it renders screenshots.
    // qmllint disable type
    readonly property bool headless: ApplicationWindow.window ? ApplicationWindow.window.headless : false
    readonly property string shot: ApplicationWindow.window ? ApplicationWindow.window.shot : ""
    // qmllint enable type
    readonly property list<string> shots: ["file", "folder", "message", "font", "color"]

    Column {
        x: 20
        y: 20
        spacing: Tesra.Units.largeSpacing * 2

        Tesra.Heading {
            level: 4
            text: "Qt Quick Dialogs"
        }
        Row {
            spacing: Tesra.Units.largeSpacing
            Button {
                text: "Open a file"
                onClicked: fileDialog.open()
            }
            Button {
                text: "Choose a folder"
                onClicked: folderDialog.open()
            }
            Button {
                text: "Close with changes"
                onClicked: messageDialog.open()
            }
            Button {
                text: "Choose a font"
                onClicked: fontDialog.open()
            }
            Button {
                text: "Choose a colour"
                onClicked: colorDialog.open()
            }
        }
    }

    FileDialog {
        id: fileDialog
        title: "Open a file"
        currentFolder: "file:///usr/share"
        nameFilters: ["All files (*)", "Text files (*.txt)"]
    }
    FolderDialog {
        id: folderDialog
        title: "Choose a folder"
        currentFolder: "file:///usr"
    }
    MessageDialog {
        id: messageDialog
        title: "Unsaved changes"
        text: "The document has been modified."
        informativeText: "Do you want to save your changes?"
        detailedText: "Three paragraphs were added and one image was moved since the last save."
        buttons: Dialog.Save | Dialog.Discard | Dialog.Cancel
    }
    FontDialog {
        id: fontDialog
        title: "Choose a font"
    }
    ColorDialog {
        id: colorDialog
        title: "Choose a colour"
        selectedColor: "#3a74d6"
    }

    Component.onCompleted: {
        if (!headless)
            return
        const dialogs = { file: fileDialog, folder: folderDialog, message: messageDialog, font: fontDialog, color: colorDialog }
        if (dialogs[shot] !== undefined)
            dialogs[shot].open()
    }
    // Qt's dialogs outlive the objects that open them and would stay on screen over the next
    // page.
    Component.onDestruction: {
        fileDialog.close()
        folderDialog.close()
        messageDialog.close()
        fontDialog.close()
        colorDialog.close()
    }
}
