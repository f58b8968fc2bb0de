import QtQuick
import QtQuick.Controls
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// Push, tool, round and delay buttons in their common states, with icons, menu arrows and in a
// button group. Hover cannot be had without a pointer, so the hovered samples show the
// background's hover look directly; keyboard focus goes to one button, the other focused
// samples draw the ring themselves.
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

    component HoveredButton: Button {
        id: hoveredButton
        background: Impl.ButtonBackground {
            control: hoveredButton
            highlightBorder: true
            visible: true
        }
    }

    component HoveredToolButton: ToolButton {
        id: hoveredToolButton
        background: Impl.ButtonBackground {
            control: hoveredToolButton
            highlightBorder: true
            visible: true
        }
    }

    component FocusedButton: Button {
        id: focusedButton
        background: Impl.ButtonBackground {
            control: focusedButton
            highlightBorder: true

            Impl.FocusRect {
                baseRadius: Impl.Units.smallRadius
                visible: true
            }
        }
    }

    // The button colour set, for the palette of the delay buttons.
    Item {
        id: buttonSet
        Tesra.Theme.colorSet: Tesra.Theme.Button
        Tesra.Theme.inherit: false
    }

    Column {
        id: column
        x: 20
        y: 20
        width: page.width - 40
        spacing: Tesra.Units.largeSpacing * 3

        Section {
            title: "Buttons"

            Sample {
                caption: "Normal"
                Button {
                    text: "Save"
                }
            }
            Sample {
                caption: "Hovered"
                HoveredButton {
                    text: "Open"
                }
            }
            Sample {
                caption: "Pressed"
                Button {
                    text: "Close"
                    down: true
                }
            }
            Sample {
                caption: "Checked"
                Button {
                    text: "Bold"
                    checkable: true
                    checked: true
                }
            }
            Sample {
                caption: "Focused"
                Button {
                    text: "Apply"
                    Component.onCompleted: forceActiveFocus(Qt.TabFocusReason)
                }
            }
            Sample {
                caption: "Disabled"
                Button {
                    text: "Print"
                    enabled: false
                }
            }
            Sample {
                caption: "Highlighted"
                Button {
                    text: "Continue"
                    highlighted: true
                }
            }
            Sample {
                caption: "Flat"
                Button {
                    text: "Details"
                    flat: true
                }
            }
            Sample {
                caption: "Flat, hovered"
                HoveredButton {
                    text: "More"
                    flat: true
                }
            }
        }

        Section {
            title: "Buttons with icons"

            Sample {
                caption: "Icon and text"
                Button {
                    text: "Save all"
                    icon.name: "document-save-all"
                }
            }
            Sample {
                caption: "Icon only"
                Button {
                    icon.name: "edit-copy"
                }
            }
            Sample {
                caption: "Icon only, with text"
                Button {
                    text: "Paste"
                    icon.name: "edit-paste"
                    display: AbstractButton.IconOnly
                }
            }
            Sample {
                caption: "Text under icon"
                Button {
                    text: "Refresh"
                    icon.name: "view-refresh"
                    display: AbstractButton.TextUnderIcon
                }
            }
            Sample {
                caption: "Checked, with icon"
                Button {
                    text: "Cut"
                    icon.name: "edit-cut"
                    checkable: true
                    checked: true
                }
            }
            Sample {
                caption: "Focused, with icon"
                FocusedButton {
                    text: "Undo"
                    icon.name: "edit-undo"
                }
            }
            Sample {
                caption: "Disabled, with icon"
                Button {
                    text: "Delete"
                    icon.name: "edit-delete"
                    enabled: false
                }
            }
        }

        Section {
            title: "Tool buttons"

            Sample {
                caption: "At rest"
                ToolButton {
                    text: "Open"
                    icon.name: "document-open"
                }
            }
            Sample {
                caption: "Hovered"
                HoveredToolButton {
                    text: "Copy"
                    icon.name: "edit-copy"
                }
            }
            Sample {
                caption: "Pressed"
                ToolButton {
                    text: "Cut"
                    icon.name: "edit-cut"
                    down: true
                }
            }
            Sample {
                caption: "Checked"
                ToolButton {
                    icon.name: "edit-paste"
                    checkable: true
                    checked: true
                }
            }
            Sample {
                caption: "Icon only"
                ToolButton {
                    icon.name: "help-contents"
                }
            }
            Sample {
                caption: "Text under icon"
                ToolButton {
                    text: "Revert"
                    icon.name: "document-revert"
                    display: AbstractButton.TextUnderIcon
                }
            }
            Sample {
                caption: "With menu arrow"
                ToolButton {
                    id: menuToolButton
                    text: "Save"
                    icon.name: "document-save"
                    Component.onCompleted: menuToolButton.background.showMenuArrow = true
                }
            }
            Sample {
                caption: "Disabled"
                ToolButton {
                    text: "Undo"
                    icon.name: "edit-undo"
                    enabled: false
                }
            }
        }

        Section {
            title: "Round buttons"

            Sample {
                caption: "Normal"
                RoundButton {
                    icon.name: "edit-copy"
                }
            }
            Sample {
                caption: "Text"
                RoundButton {
                    text: "+"
                }
            }
            Sample {
                caption: "Pressed"
                RoundButton {
                    icon.name: "edit-cut"
                    down: true
                }
            }
            Sample {
                caption: "Checked"
                RoundButton {
                    icon.name: "edit-paste"
                    checkable: true
                    checked: true
                }
            }
            Sample {
                caption: "Highlighted"
                RoundButton {
                    icon.name: "dialog-ok"
                    highlighted: true
                }
            }
            Sample {
                caption: "Flat"
                RoundButton {
                    icon.name: "dialog-close"
                    flat: true
                }
            }
            Sample {
                caption: "Disabled"
                RoundButton {
                    icon.name: "edit-delete"
                    enabled: false
                }
            }
            Sample {
                caption: "With text and icon"
                RoundButton {
                    text: "Reload"
                    icon.name: "view-refresh"
                }
            }
            Sample {
                caption: "Highlighted, disabled"
                RoundButton {
                    icon.name: "dialog-ok"
                    highlighted: true
                    enabled: false
                }
            }
        }

        Section {
            title: "Delay buttons"
            // A delay button fills with Qt's palette; the framework stand-in leaves that palette
            // at Qt's defaults, where a platform theme would follow the colour scheme.
            palette.button: buttonSet.Tesra.Theme.backgroundColor
            palette.buttonText: buttonSet.Tesra.Theme.textColor

            Sample {
                caption: "At rest"
                DelayButton {
                    text: "Hold to delete"
                }
            }
            Sample {
                caption: "Just pressed"
                DelayButton {
                    text: "Hold to delete"
                    progress: 0.02
                }
            }
            Sample {
                caption: "Half way"
                DelayButton {
                    text: "Hold to delete"
                    progress: 0.5
                }
            }
            Sample {
                caption: "Activated"
                DelayButton {
                    text: "Hold to delete"
                    progress: 1
                }
            }
            Sample {
                caption: "Disabled"
                DelayButton {
                    text: "Hold to delete"
                    enabled: false
                }
            }
        }

        Section {
            title: "Button groups"

            Sample {
                caption: "Spacing 0"
                Row {
                    ButtonGroup {
                        id: alignmentGroup
                    }
                    Button {
                        text: "Left"
                        checkable: true
                        checked: true
                        ButtonGroup.group: alignmentGroup
                    }
                    Button {
                        text: "Centre"
                        checkable: true
                        ButtonGroup.group: alignmentGroup
                    }
                    Button {
                        text: "Right"
                        checkable: true
                        ButtonGroup.group: alignmentGroup
                    }
                }
            }
            Sample {
                caption: "Spacing 0, icons"
                Row {
                    ButtonGroup {
                        id: editGroup
                    }
                    Button {
                        icon.name: "edit-cut"
                        checkable: true
                        ButtonGroup.group: editGroup
                    }
                    Button {
                        icon.name: "edit-copy"
                        checkable: true
                        checked: true
                        ButtonGroup.group: editGroup
                    }
                    Button {
                        icon.name: "edit-paste"
                        checkable: true
                        ButtonGroup.group: editGroup
                    }
                }
            }
            Sample {
                caption: "Spaced apart"
                Row {
                    spacing: Tesra.Units.smallSpacing
                    ButtonGroup {
                        id: viewGroup
                    }
                    Button {
                        text: "List"
                        checkable: true
                        checked: true
                        ButtonGroup.group: viewGroup
                    }
                    Button {
                        text: "Grid"
                        checkable: true
                        ButtonGroup.group: viewGroup
                    }
                }
            }
        }
    }
}
