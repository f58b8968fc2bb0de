import QtQuick
import QtQuick.Controls
import org.orvik.tesra as Tesra

// Text fields and text areas in their common states: empty with a placeholder, filled,
// selected, keyboard-focused, read-only, disabled, password, right-to-left text, without a
// frame, and a text area that grows inside a scrolling view. In tablet mode the focused
// field shows its selection handles and the cut, copy and paste bar over its selection.
Flickable {
    id: page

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

    // A sample with its caption above it.
    component Sample: Column {
        property alias caption: captionLabel.text
        spacing: Tesra.Units.smallSpacing

        Label {
            id: captionLabel
            opacity: 0.7
        }
    }

    Column {
        id: column
        x: 20
        y: 20
        width: page.width - 40
        spacing: Tesra.Units.largeSpacing * 2

        Section {
            title: "Text fields"

            Sample {
                caption: "Placeholder"
                TextField {
                    placeholderText: "Search…"
                }
            }
            Sample {
                caption: "Text"
                TextField {
                    text: "Some text"
                }
            }
            Sample {
                caption: "Keyboard focus, selection"
                TextField {
                    id: focusedField
                    text: "Selected words here"
                    Component.onCompleted: {
                        forceActiveFocus(Qt.TabFocusReason)
                        select(0, 8)
                    }
                }
            }
            Sample {
                caption: "Selection without focus"
                TextField {
                    text: "Kept selection"
                    persistentSelection: true
                    Component.onCompleted: select(5, 14)
                }
            }
            Sample {
                caption: "Read only"
                TextField {
                    text: "Cannot be changed"
                    readOnly: true
                }
            }
            Sample {
                caption: "Disabled"
                TextField {
                    text: "Disabled"
                    enabled: false
                }
            }
            Sample {
                caption: "Password"
                TextField {
                    text: "secret"
                    echoMode: TextInput.Password
                }
            }
            Sample {
                caption: "Centred placeholder"
                TextField {
                    placeholderText: "Centred"
                    horizontalAlignment: TextInput.AlignHCenter
                }
            }
            Sample {
                caption: "Right-to-left text"
                TextField {
                    text: "שלום עולם"
                }
            }
            Sample {
                caption: "Input mask"
                TextField {
                    inputMask: "99:99"
                    text: "12:30"
                }
            }
            Sample {
                caption: "Without a frame, in a header"
                Rectangle {
                    Tesra.Theme.colorSet: Tesra.Theme.Header
                    Tesra.Theme.inherit: false
                    color: Tesra.Theme.backgroundColor
                    implicitWidth: bareField.implicitWidth + 20
                    implicitHeight: bareField.implicitHeight + 10
                    radius: 3
                    TextField {
                        id: bareField
                        anchors.centerIn: parent
                        background: null
                        text: "Fits its text"
                    }
                }
            }
        }

        Section {
            title: "Text areas"

            Sample {
                caption: "Placeholder"
                TextArea {
                    placeholderText: "Write a note…"
                }
            }
            Sample {
                caption: "Lines of text, wider than its frame"
                TextArea {
                    text: "A text area grows with its content:\nthis line is rather longer than two hundred pixels.\nThird line."
                }
            }
            Sample {
                caption: "Disabled"
                TextArea {
                    text: "Disabled\ntext area"
                    enabled: false
                }
            }
            Sample {
                caption: "In a scrolling view"
                Flickable {
                    id: notes
                    width: 260
                    height: 120
                    contentWidth: width
                    contentHeight: notesArea.implicitHeight
                    clip: true
                    TextArea.flickable: TextArea {
                        id: notesArea
                        wrapMode: TextEdit.Wrap
                        text: Array.from({ length: 20 }, (_, i) => "Line " + (i + 1) + " of the notes").join("\n")
                    }
                    ScrollBar.vertical: ScrollBar {}
                }
            }
        }

        Section {
            title: "Touch"

            Sample {
                caption: "Press and hold a word in tablet mode"
                Row {
                    spacing: Tesra.Units.largeSpacing
                    TextField {
                        id: touchField
                        text: "Press and hold any word"
                    }
                    Button {
                        text: "Select a word"
                        focusPolicy: Qt.NoFocus
                        onClicked: {
                            touchField.forceActiveFocus()
                            touchField.cursorPosition = 10
                            touchField.selectWord()
                        }
                    }
                }
            }
        }
    }
}
