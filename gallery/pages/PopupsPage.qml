import QtQuick
import QtQuick.Controls
import org.orvik.tesra as Tesra

// Buttons that open each kind of popup, dialog and drawer, and tool tips on hover and on a
// press. The screenshot run shows a plain popup, a modeless dialog, a bottom drawer and two tool
// tips open at once; "Dialogs" shows a modal one over the dimmed window.
Flickable {
    id: page

    // Set by the gallery when it renders screenshots.
    // qmllint disable type
    readonly property bool headless: ApplicationWindow.window ? ApplicationWindow.window.headless : false
    // qmllint enable type

    contentHeight: column.implicitHeight + 40
    clip: true

    component Section: Column {
        property alias title: heading.text
        default property alias samples: flow.data

        width: parent ? parent.width : 0
        spacing: Tesra.Units.largeSpacing

        Tesra.Heading {
            id: heading
            level: 4
        }
        Flow {
            id: flow
            width: parent.width
            spacing: Tesra.Units.largeSpacing * 2
        }
    }

    Column {
        id: column
        x: 20
        y: 20
        width: page.width - 40
        spacing: Tesra.Units.largeSpacing * 2

        Section {
            title: "Popups and dialogs"

            Button {
                text: "Popup"
                onClicked: popup.open()
            }
            Button {
                text: "Dimming popup"
                onClicked: dimmingPopup.open()
            }
            Button {
                text: "Modal dialog"
                onClicked: modalDialog.open()
            }
            Button {
                text: "Modeless dialog"
                onClicked: modelessDialog.open()
            }
            Button {
                text: "Dialog without a title"
                onClicked: untitledDialog.open()
            }
        }

        Section {
            title: "Drawers"

            Button {
                text: "Left drawer"
                onClicked: leftDrawer.open()
            }
            Button {
                text: "Right drawer"
                onClicked: rightDrawer.open()
            }
            Button {
                text: "Bottom drawer, not dimmed"
                onClicked: bottomDrawer.open()
            }
        }

        Section {
            title: "Tool tips"

            Button {
                id: hoverButton
                text: "Hover for a tool tip"

                ToolTip {
                    text: "Shown on hover"
                    visible: hoverButton.hovered || page.headless
                }
            }
            Button {
                id: pressButton
                text: "Press for a tool tip"
                // Asked for by a press, the tip shows at once rather than after the hover delay.
                ToolTip.delay: -1
                onClicked: ToolTip.show("Shown for three seconds after a press", 3000)
            }
            Button {
                text: "A long tool tip"
                ToolTip.text: "A longer tool tip wraps at the width of its first line, which stays the longest: "
                    + "no line of the text is ever wider than the first one, and none wider than two and a half inches."
                ToolTip.visible: hovered
            }
        }

        Label {
            text: "Result: " + page.lastResult
        }
    }

    property string lastResult: "none"

    Popup {
        id: popup
        x: 40
        y: 200
        width: 240
        Column {
            spacing: Tesra.Units.smallSpacing
            Label {
                text: "A plain popup"
                font.bold: true
            }
            Label {
                text: "Escape or a press outside closes it."
            }
        }
    }

    Popup {
        id: dimmingPopup
        anchors.centerIn: parent
        dim: true
        Label {
            text: "The window behind is dimmed"
        }
    }

    Dialog {
        id: modalDialog
        anchors.centerIn: parent
        modal: true
        title: "Delete three files?"
        standardButtons: Dialog.Ok | Dialog.Cancel
        onAccepted: page.lastResult = "accepted"
        onRejected: page.lastResult = "rejected"
        Label {
            text: "They will be moved to the wastebasket."
        }
    }

    Dialog {
        id: modelessDialog
        x: page.width - 400
        y: 180
        title: "Modeless dialog"
        standardButtons: Dialog.Save | Dialog.Discard | Dialog.Cancel
        onAccepted: page.lastResult = "saved"
        onRejected: page.lastResult = "rejected"
        Column {
            spacing: Tesra.Units.smallSpacing
            Label {
                text: "Save the changes to the document?"
            }
            TextField {
                placeholderText: "File name"
            }
        }
    }

    Dialog {
        id: untitledDialog
        anchors.centerIn: parent
        modal: true
        standardButtons: Dialog.Retry | Dialog.Abort
        Label {
            text: "The connection was lost."
        }
    }

    Drawer {
        id: leftDrawer
        width: 240
        height: page.height
        Column {
            padding: Tesra.Units.largeSpacing
            spacing: Tesra.Units.smallSpacing
            Label {
                text: "A drawer on the left"
            }
            Button {
                text: "Close"
                onClicked: leftDrawer.close()
            }
        }
    }

    Drawer {
        id: rightDrawer
        edge: Qt.RightEdge
        width: 240
        height: page.height
        Label {
            padding: Tesra.Units.largeSpacing
            text: "A drawer on the right"
        }
    }

    Drawer {
        id: bottomDrawer
        edge: Qt.BottomEdge
        modal: false
        dim: false
        width: ApplicationWindow.window ? ApplicationWindow.window.width : 400
        height: 110
        Label {
            padding: Tesra.Units.largeSpacing
            text: "A bottom drawer that leaves the window undimmed: its separator faces the content."
        }
    }

    Component.onCompleted: {
        if (!headless)
            return
        popup.open()
        modelessDialog.open()
        bottomDrawer.open()
        pressButton.ToolTip.show("Shown after a press", -1)
    }
}
