import QtQuick
import QtQuick.Controls
import org.orvik.tesra as Tesra

// Labels, the colour sets and a window frame.
Flickable {
    id: page
    contentHeight: column.implicitHeight + 40
    clip: true

    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 20 }
        spacing: 14

        Label {
            text: "Labels"
            font.bold: true
        }
        Label {
            text: "A label in the colours of the window set, with a <a href=\"https://example.org\">link</a>."
            textFormat: Text.StyledText
        }
        Label {
            text: "A label in a disabled item"
            enabled: false
        }

        Label {
            text: "Colour sets"
            font.bold: true
        }
        Flow {
            width: parent.width
            spacing: 10

            Repeater {
                model: [
                    { name: "Window", set: Tesra.Theme.Window },
                    { name: "Button", set: Tesra.Theme.Button },
                    { name: "View", set: Tesra.Theme.View },
                    { name: "Selection", set: Tesra.Theme.Selection },
                    { name: "Tooltip", set: Tesra.Theme.Tooltip },
                    { name: "Header", set: Tesra.Theme.Header }
                ]
                delegate: Rectangle {
                    id: pane
                    required property var modelData
                    width: 250
                    height: paneColumn.implicitHeight + 20
                    radius: 3
                    Tesra.Theme.colorSet: modelData.set
                    Tesra.Theme.inherit: false
                    color: Tesra.Theme.backgroundColor
                    border.color: Tesra.Theme.alternateBackgroundColor

                    Column {
                        id: paneColumn
                        x: 10
                        y: 10
                        spacing: 6
                        Label {
                            text: pane.modelData.name + " set"
                            font.bold: true
                        }
                        Label {
                            text: "Text with a <a href=\"#\">link</a>"
                            textFormat: Text.StyledText
                        }
                        Row {
                            spacing: 4
                            Repeater {
                                model: ["alternateBackgroundColor", "focusColor", "hoverColor", "highlightColor", "disabledTextColor"]
                                delegate: Rectangle {
                                    required property string modelData
                                    width: 22
                                    height: 16
                                    radius: 2
                                    color: Tesra.Theme[modelData]
                                    border.color: Tesra.Theme.textColor
                                    border.width: 1
                                }
                            }
                        }
                        Rectangle {
                            width: highlighted.implicitWidth + 12
                            height: highlighted.implicitHeight + 6
                            radius: 2
                            color: Tesra.Theme.highlightColor
                            Label {
                                id: highlighted
                                anchors.centerIn: parent
                                text: "Highlighted text"
                                color: Tesra.Theme.highlightedTextColor
                            }
                        }
                    }
                }
            }
        }

        Label {
            text: "A window"
            font.bold: true
        }
        Rectangle {
            width: 340
            height: 160
            Tesra.Theme.colorSet: Tesra.Theme.Window
            Tesra.Theme.inherit: false
            color: Tesra.Theme.backgroundColor
            border.color: Tesra.Theme.alternateBackgroundColor
            radius: 4

            Rectangle {
                id: titleBar
                width: parent.width
                height: 28
                radius: 4
                Tesra.Theme.colorSet: Tesra.Theme.Header
                Tesra.Theme.inherit: false
                color: Tesra.Theme.backgroundColor
                Label {
                    anchors.centerIn: parent
                    text: "Window title"
                }
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; top: titleBar.bottom; margins: 10 }
                Tesra.Theme.colorSet: Tesra.Theme.View
                Tesra.Theme.inherit: false
                color: Tesra.Theme.backgroundColor
                border.color: Tesra.Theme.alternateBackgroundColor
                Label {
                    anchors.centerIn: parent
                    text: "A view inside the window"
                }
            }
        }
    }
}
