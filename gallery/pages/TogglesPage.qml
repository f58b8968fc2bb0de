import QtQuick
import QtQuick.Controls
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// Check boxes, radio buttons and switches in their common states, and a settings panel that
// uses them together. Hover cannot be had without a pointer, so the hovered samples show their
// indicators' hover look directly; keyboard focus goes to one check box.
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
            width: parent.width
            // Set explicitly, so that it follows the layout's direction.
            horizontalAlignment: Text.AlignLeft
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
        spacing: Tesra.Units.largeSpacing * 3

        Section {
            title: "Check boxes"

            CheckBox {
                text: "Unchecked"
            }
            CheckBox {
                text: "Checked"
                checked: true
            }
            CheckBox {
                text: "Partially checked"
                tristate: true
                checkState: Qt.PartiallyChecked
            }
            CheckBox {
                id: hoveredBox
                text: "Hovered"
                indicator: Impl.CheckIndicator {
                    control: hoveredBox
                    highlightBorder: true
                }
            }
            CheckBox {
                text: "Pressed"
                down: true
            }
            CheckBox {
                text: "Focused"
                checked: true
                Component.onCompleted: forceActiveFocus(Qt.TabFocusReason)
            }
            CheckBox {
                text: "Disabled"
                enabled: false
            }
            CheckBox {
                text: "Disabled, checked"
                enabled: false
                checked: true
            }
            CheckBox {
                text: "With an icon"
                icon.name: "document-save"
                checked: true
            }
            CheckBox {}
            CheckBox {
                checked: true
            }
        }

        Section {
            title: "Radio buttons"

            RadioButton {
                text: "Unchecked"
                autoExclusive: false
            }
            RadioButton {
                text: "Checked"
                autoExclusive: false
                checked: true
            }
            RadioButton {
                id: hoveredRadio
                text: "Hovered"
                autoExclusive: false
                indicator: Impl.RadioIndicator {
                    control: hoveredRadio
                    border.color: Tesra.Theme.focusColor
                }
            }
            RadioButton {
                text: "Pressed"
                autoExclusive: false
                down: true
            }
            RadioButton {
                text: "Disabled"
                autoExclusive: false
                enabled: false
            }
            RadioButton {
                text: "Disabled, checked"
                autoExclusive: false
                enabled: false
                checked: true
            }
            RadioButton {
                autoExclusive: false
            }
            RadioButton {
                autoExclusive: false
                checked: true
            }
        }

        Section {
            title: "Switches"

            Switch {
                text: "Off"
            }
            Switch {
                text: "On"
                checked: true
            }
            Switch {
                text: "Pressed"
                down: true
            }
            Switch {
                text: "Pressed, on"
                down: true
                checked: true
            }
            Switch {
                text: "Disabled"
                enabled: false
            }
            Switch {
                text: "Disabled, on"
                enabled: false
                checked: true
            }
            Switch {}
            Switch {
                checked: true
            }
        }

        Section {
            title: "Right to left"
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true

            CheckBox {
                text: "Check box"
                checked: true
            }
            RadioButton {
                text: "Radio button"
                checked: true
            }
            Switch {
                text: "Switch"
                checked: true
            }
        }

        Section {
            title: "Together"

            Rectangle {
                width: settings.implicitWidth + Tesra.Units.largeSpacing * 4
                height: settings.implicitHeight + Tesra.Units.largeSpacing * 4
                radius: Impl.Units.smallRadius
                color: Tesra.Theme.backgroundColor
                border.color: Impl.Theme.separatorColor()
                Tesra.Theme.colorSet: Tesra.Theme.View
                Tesra.Theme.inherit: false

                // Fixed column widths with toggles that fill them: mirrored, they line up on the
                // right as they do on the left.
                Row {
                    id: settings
                    anchors.centerIn: parent
                    spacing: Tesra.Units.largeSpacing * 4

                    Column {
                        width: 180
                        spacing: Tesra.Units.smallSpacing
                        Label {
                            width: parent.width
                            horizontalAlignment: Text.AlignLeft
                            text: "When saving"
                            font.bold: true
                        }
                        CheckBox {
                            width: parent.width
                            text: "Keep a backup copy"
                            checked: true
                        }
                        CheckBox {
                            width: parent.width
                            text: "Strip trailing spaces"
                        }
                        CheckBox {
                            width: parent.width
                            text: "Compress large files"
                            enabled: false
                        }
                    }
                    Column {
                        width: 180
                        spacing: Tesra.Units.smallSpacing
                        ButtonGroup {
                            id: lineEndings
                        }
                        Label {
                            width: parent.width
                            horizontalAlignment: Text.AlignLeft
                            text: "Line endings"
                            font.bold: true
                        }
                        RadioButton {
                            width: parent.width
                            text: "Unix"
                            checked: true
                            ButtonGroup.group: lineEndings
                        }
                        RadioButton {
                            width: parent.width
                            text: "Windows"
                            ButtonGroup.group: lineEndings
                        }
                        RadioButton {
                            width: parent.width
                            text: "Classic Mac"
                            ButtonGroup.group: lineEndings
                        }
                    }
                    Column {
                        width: 180
                        spacing: Tesra.Units.smallSpacing
                        Label {
                            width: parent.width
                            horizontalAlignment: Text.AlignLeft
                            text: "Editor"
                            font.bold: true
                        }
                        Switch {
                            width: parent.width
                            text: "Word wrap"
                            checked: true
                        }
                        Switch {
                            width: parent.width
                            text: "Line numbers"
                        }
                        Switch {
                            width: parent.width
                            text: "Spell checking"
                            checked: true
                        }
                    }
                }
            }
        }
    }
}
