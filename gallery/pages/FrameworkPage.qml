import QtQuick
import QtQuick.Controls
import org.orvik.tesra as Tesra

// Two facilities of the framework every control is drawn with: mnemonics and shadowed
// rectangles.
Flickable {
    id: page
    contentHeight: column.implicitHeight + 40
    clip: true

    // A button face of the framework's own: shadowed background, label with its mnemonic.
    component MnemonicButton: Tesra.ShadowedRectangle {
        id: button
        property string text
        property int type: Tesra.MnemonicData.ActionElement

        Tesra.Theme.colorSet: Tesra.Theme.Button
        Tesra.Theme.inherit: false
        Tesra.MnemonicData.label: text
        Tesra.MnemonicData.enabled: enabled && visible
        Tesra.MnemonicData.controlType: type

        implicitWidth: Math.max(buttonColumn.implicitWidth + Tesra.Units.largeSpacing * 2, Tesra.Units.gridUnit * 6)
        implicitHeight: buttonColumn.implicitHeight + Tesra.Units.mediumSpacing * 2
        radius: 3
        color: Tesra.Theme.backgroundColor
        border.width: 1
        border.color: Qt.rgba(Tesra.Theme.textColor.r, Tesra.Theme.textColor.g, Tesra.Theme.textColor.b, 0.25)
        shadow.size: 3
        shadow.yOffset: 1
        shadow.color: Qt.rgba(0, 0, 0, 0.15)

        Column {
            id: buttonColumn
            anchors.centerIn: parent
            spacing: 2
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: button.Tesra.MnemonicData.richTextLabel
                textFormat: Text.StyledText
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: button.Tesra.MnemonicData.sequence || "no mnemonic"
                color: Tesra.Theme.disabledTextColor
                font.pointSize: Math.max(6, Tesra.Theme.defaultFont.pointSize - 2)
            }
        }
    }

    // One sample of the shadowed rectangle with its caption.
    component Sample: Column {
        id: sample
        property string caption
        default property alias content: holder.data
        spacing: Tesra.Units.smallSpacing
        width: 120

        Item {
            id: holder
            width: sample.width
            height: 64
        }
        Label {
            width: sample.width
            text: sample.caption
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }

    // The same set of samples, in the colours of a set.
    component SampleSet: Rectangle {
        id: set
        property string title
        property int colorSet

        Tesra.Theme.colorSet: colorSet
        Tesra.Theme.inherit: false
        width: parent ? parent.width : 0
        height: setColumn.implicitHeight + Tesra.Units.largeSpacing * 2
        radius: 4
        color: Tesra.Theme.backgroundColor
        border.color: Tesra.Theme.alternateBackgroundColor

        readonly property color shadowColor: Qt.rgba(0, 0, 0, 0.2)
        readonly property color face: Tesra.Theme.alternateBackgroundColor
        readonly property color outline: Tesra.Theme.focusColor

        Column {
            id: setColumn
            x: Tesra.Units.largeSpacing
            y: Tesra.Units.largeSpacing
            width: parent.width - x * 2
            spacing: Tesra.Units.largeSpacing

            Label {
                text: set.title
                font.bold: true
            }
            Flow {
                width: parent.width
                spacing: Tesra.Units.largeSpacing

                Sample {
                    caption: "radius 0"
                    Tesra.ShadowedRectangle { anchors.fill: parent; anchors.margins: 8; color: set.face }
                }
                Sample {
                    caption: "radius 6"
                    Tesra.ShadowedRectangle { anchors.fill: parent; anchors.margins: 8; color: set.face; radius: 6 }
                }
                Sample {
                    caption: "radius 100 (clamped)"
                    Tesra.ShadowedRectangle { anchors.fill: parent; anchors.margins: 8; color: set.face; radius: 100 }
                }
                Sample {
                    caption: "top left square"
                    Tesra.ShadowedRectangle {
                        anchors.fill: parent; anchors.margins: 8; color: set.face
                        radius: 14
                        corners.topLeftRadius: 0
                    }
                }
                Sample {
                    caption: "each corner its own"
                    Tesra.ShadowedRectangle {
                        anchors.fill: parent; anchors.margins: 8; color: set.face
                        corners.topLeftRadius: 2
                        corners.topRightRadius: 10
                        corners.bottomRightRadius: 20
                        corners.bottomLeftRadius: 0
                    }
                }
                Sample {
                    caption: "border 1"
                    Tesra.ShadowedRectangle {
                        anchors.fill: parent; anchors.margins: 8; color: set.face; radius: 4
                        border.width: 1
                        border.color: set.outline
                    }
                }
                Sample {
                    caption: "border 3, per corner"
                    Tesra.ShadowedRectangle {
                        anchors.fill: parent; anchors.margins: 8; color: set.face
                        radius: 12
                        corners.bottomLeftRadius: 0
                        corners.topRightRadius: 0
                        border.width: 3
                        border.color: set.outline
                    }
                }
                Sample {
                    caption: "shadow 3, offset 1"
                    Tesra.ShadowedRectangle {
                        anchors.fill: parent; anchors.margins: 12; color: set.face; radius: 4
                        shadow.size: 3
                        shadow.yOffset: 1
                        shadow.color: set.shadowColor
                    }
                }
                Sample {
                    caption: "shadow 9, offset 2"
                    Tesra.ShadowedRectangle {
                        anchors.fill: parent; anchors.margins: 12; color: set.face; radius: 4
                        shadow.size: 9
                        shadow.yOffset: 2
                        shadow.color: set.shadowColor
                    }
                }
                Sample {
                    caption: "shadow 15, offset 3"
                    Tesra.ShadowedRectangle {
                        anchors.fill: parent; anchors.margins: 14; color: set.face; radius: 4
                        border.width: 1
                        border.color: Tesra.Theme.alternateBackgroundColor
                        shadow.size: 15
                        shadow.yOffset: 3
                        shadow.color: set.shadowColor
                    }
                }
                Sample {
                    caption: "transparent fill, shadow 9"
                    Tesra.ShadowedRectangle {
                        anchors.fill: parent; anchors.margins: 12; radius: 8
                        color: "transparent"
                        shadow.size: 9
                        shadow.color: set.shadowColor
                    }
                }
                Sample {
                    caption: "round knob"
                    Tesra.ShadowedRectangle {
                        anchors.centerIn: parent
                        width: 40
                        height: 40
                        radius: 20
                        color: Tesra.Theme.backgroundColor
                        border.width: 1
                        border.color: set.outline
                        shadow.size: 5
                        shadow.yOffset: 1
                        shadow.color: set.shadowColor
                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 5
                            width: 4
                            height: 4
                            radius: 2
                            color: set.outline
                        }
                    }
                }
            }
        }
    }

    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 20 }
        spacing: 14

        Label {
            text: "Mnemonics"
            font.bold: true
        }
        Label {
            width: parent.width
            wrapMode: Text.Wrap
            text: "Each label gets a key unique in this window: dialog buttons choose first, then menu items, then the rest, "
                  + "word starts before other letters. \"&x\" asks for x, \"&&\" is an ampersand."
        }
        Flow {
            width: parent.width
            spacing: Tesra.Units.largeSpacing

            MnemonicButton { text: "Save" }
            MnemonicButton { text: "Save as…" }
            MnemonicButton { text: "Send" }
            MnemonicButton { text: "Open &recent" }
            MnemonicButton { text: "Fish && chips" }
            MnemonicButton { text: "a < b & c" }
            MnemonicButton { text: "!!!" }
            MnemonicButton { text: "OK"; type: Tesra.MnemonicData.DialogButton }
            MnemonicButton { text: "Cancel"; type: Tesra.MnemonicData.DialogButton }
            MnemonicButton { text: "Disabled"; enabled: false }
        }

        Label {
            text: "Shadowed rectangles"
            font.bold: true
        }
        SampleSet {
            title: "Window set"
            colorSet: Tesra.Theme.Window
        }
        SampleSet {
            title: "Button set"
            colorSet: Tesra.Theme.Button
        }
    }
}
