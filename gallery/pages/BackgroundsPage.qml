import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// Focus rings, shadows, overlay dimming and the control backgrounds, on template controls in
// their common states. A screenshot has no mouse and one keyboard focus: hover and focus are
// forced through the pieces' own properties, as the pieces would show them; the focused list
// row has the page's real focus, which looks as hovering would.
Flickable {
    id: page

    contentHeight: column.implicitHeight + 40
    clip: true

    component Caption: Label {
        opacity: 0.8
    }

    component Sample: Column {
        property alias text: caption.text
        spacing: 4
        Caption {
            id: caption
        }
    }

    component SampleButton: T.Button {
        id: button

        property bool showHovered: false
        property bool showFocus: false

        width: 90
        height: Impl.Units.mediumControlHeight
        text: "Button"
        Tesra.Theme.colorSet: Tesra.Theme.Button
        Tesra.Theme.inherit: false
        contentItem: Label {
            text: button.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Impl.ButtonBackground {
            control: button
            highlightBorder: (button.enabled && button.down) || button.checked || button.highlighted
                || button.visualFocus || button.hovered || button.showHovered || button.showFocus
            visible: !button.flat || button.down || button.checked || button.highlighted || button.visualFocus
                || button.hovered || button.showHovered || button.showFocus

            Impl.FocusRect {
                baseRadius: Impl.Units.smallRadius
                visible: button.showFocus
            }
        }
    }

    component GroupedButton: SampleButton {
        width: 70
        checkable: true
    }

    component SampleGroup: Row {
        T.ButtonGroup {
            id: buttonGroup
        }
        GroupedButton {
            text: "Item 1"
            checked: true
            T.ButtonGroup.group: buttonGroup
        }
        GroupedButton {
            text: "Item 2"
            T.ButtonGroup.group: buttonGroup
        }
        GroupedButton {
            text: "Item 3"
            T.ButtonGroup.group: buttonGroup
        }
    }

    component SingleGroup: Row {
        T.ButtonGroup {
            id: buttonGroup
        }
        GroupedButton {
            text: "Item 1"
            checked: true
            T.ButtonGroup.group: buttonGroup
        }
    }

    component SampleMenuItem: T.MenuItem {
        id: menuItem
        width: 170
        height: Impl.Units.mediumControlHeight
        contentItem: Label {
            leftPadding: Tesra.Units.largeSpacing
            text: menuItem.text
            // The current row of a list sits on the list's selection-coloured highlight.
            color: menuItem.ListView.isCurrentItem ? Tesra.Theme.highlightedTextColor : Tesra.Theme.textColor
            verticalAlignment: Text.AlignVCenter
        }
        background: Impl.MenuItemBackground {
            control: menuItem
        }
    }

    component SampleCombo: T.ComboBox {
        id: combo

        property bool showHovered: false
        property bool showFocus: false

        width: 150
        height: Impl.Units.mediumControlHeight
        displayText: "A choice"
        Tesra.Theme.colorSet: Tesra.Theme.Button
        Tesra.Theme.inherit: false
        contentItem: Label {
            leftPadding: Tesra.Units.largeSpacing
            text: combo.displayText
            verticalAlignment: Text.AlignVCenter
        }
        background: Impl.ComboBoxBackground {
            control: combo
            highlightBorder: combo.down || combo.visualFocus || combo.hovered || combo.showHovered || combo.showFocus
            visible: !combo.flat || combo.editable || combo.down || combo.visualFocus || combo.hovered
                || combo.showHovered || combo.showFocus

            Impl.FocusRect {
                baseRadius: Impl.Units.smallRadius
                visible: combo.showFocus
            }
        }
    }

    component SampleField: T.TextField {
        id: field

        property bool showHovered: false
        property bool showFocus: false
        property bool showKeyboardFocus: false

        width: 150
        height: Impl.Units.mediumControlHeight
        leftPadding: Tesra.Units.largeSpacing
        text: "Some text"
        color: Tesra.Theme.textColor
        verticalAlignment: TextInput.AlignVCenter
        Tesra.Theme.colorSet: Tesra.Theme.View
        Tesra.Theme.inherit: false
        background: Impl.TextEditBackground {
            control: field
            visualFocus: field.showKeyboardFocus
            border.color: field.activeFocus || field.hovered || field.showHovered || field.showFocus
                || field.showKeyboardFocus ? Tesra.Theme.focusColor : Impl.Theme.buttonSeparatorColor()
        }
    }

    component Surface: Rectangle {
        width: 90
        height: 40
        radius: Impl.Units.smallRadius
        color: Tesra.Theme.backgroundColor
        border.color: Impl.Theme.separatorColor()
        border.width: Impl.Units.smallBorder
    }

    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 20 }
        spacing: 14

        Label {
            text: "Focus ring, shadows and dimming"
            font.bold: true
        }
        Flow {
            width: parent.width
            spacing: 24

            Sample {
                text: "Focus ring"
                Rectangle {
                    width: 90
                    height: 40
                    color: Tesra.Theme.alternateBackgroundColor
                    Impl.FocusRect {}
                }
            }
            Sample {
                text: "Rounded ring"
                Surface {
                    Impl.FocusRect {
                        baseRadius: Impl.Units.smallRadius
                    }
                }
            }
            Sample {
                text: "Box shadow"
                Surface {
                    Impl.SmallBoxShadow {
                        radius: Impl.Units.smallRadius
                    }
                }
            }
            Sample {
                text: "Medium shadow"
                Surface {
                    Impl.MediumShadow {}
                }
            }
            Sample {
                text: "Large shadow"
                Surface {
                    Impl.LargeShadow {}
                }
            }
            Sample {
                text: "Dimmed, modeless"
                Rectangle {
                    width: 120
                    height: 40
                    color: Tesra.Theme.backgroundColor
                    Label {
                        anchors.centerIn: parent
                        text: "Behind a popup"
                    }
                    Impl.OverlayDimBackground {
                        anchors.fill: parent
                    }
                }
            }
            Sample {
                text: "Dimmed, modal"
                Rectangle {
                    width: 120
                    height: 40
                    color: Tesra.Theme.backgroundColor
                    Label {
                        anchors.centerIn: parent
                        text: "Behind a dialog"
                    }
                    Impl.OverlayModalBackground {
                        anchors.fill: parent
                    }
                }
            }
        }

        Label {
            text: "Buttons"
            font.bold: true
        }
        Flow {
            width: parent.width
            spacing: 16

            Sample {
                text: "Normal"
                SampleButton {}
            }
            Sample {
                text: "Hovered"
                SampleButton { showHovered: true }
            }
            Sample {
                text: "Pressed"
                SampleButton { down: true }
            }
            Sample {
                text: "Checked"
                SampleButton { checkable: true; checked: true }
            }
            Sample {
                text: "Focused"
                SampleButton { showFocus: true }
            }
            Sample {
                text: "Disabled"
                SampleButton { enabled: false }
            }
        }
        Flow {
            width: parent.width
            spacing: 16

            Sample {
                text: "Flat"
                SampleButton { flat: true }
            }
            Sample {
                text: "Flat, hovered"
                SampleButton { flat: true; showHovered: true }
            }
            Sample {
                text: "Flat, pressed"
                SampleButton { flat: true; down: true }
            }
            Sample {
                text: "Flat, checked"
                SampleButton { flat: true; checkable: true; checked: true }
            }
            Sample {
                text: "Flat, focused"
                SampleButton { flat: true; showFocus: true }
            }
        }
        Flow {
            width: parent.width
            spacing: 24

            Sample {
                text: "Group, spacing 0"
                SampleGroup {}
            }
            Sample {
                text: "Group, spacing 6"
                SampleGroup { spacing: 6 }
            }
            Sample {
                text: "Group of one"
                SingleGroup {}
            }
        }

        Label {
            text: "Delegates and menu items"
            font.bold: true
        }
        Flow {
            width: parent.width
            spacing: 24

            Sample {
                text: "List with alternating rows"
                Rectangle {
                    width: 240
                    height: list.contentHeight
                    Tesra.Theme.colorSet: Tesra.Theme.View
                    Tesra.Theme.inherit: false
                    color: Tesra.Theme.backgroundColor

                    ListView {
                        id: list
                        anchors.fill: parent
                        interactive: false
                        currentIndex: 4
                        Component.onCompleted: forceActiveFocus()
                        model: [
                            { text: "Normal" },
                            { text: "Alternate row" },
                            { text: "Highlighted", highlighted: true },
                            { text: "Pressed", down: true },
                            { text: "Focused (as hovered)" },
                            { text: "Disabled", enabled: false },
                        ]
                        delegate: T.ItemDelegate {
                            id: row
                            required property var modelData
                            width: ListView.view.width
                            height: Impl.Units.mediumControlHeight + Tesra.Units.smallSpacing
                            text: modelData.text
                            highlighted: modelData.highlighted ?? false
                            down: modelData.down ?? false
                            enabled: modelData.enabled ?? true
                            Tesra.Theme.useAlternateBackgroundColor: true
                            contentItem: Label {
                                leftPadding: Tesra.Units.largeSpacing
                                text: row.text
                                color: row.highlighted || row.down ? Tesra.Theme.highlightedTextColor : Tesra.Theme.textColor
                                verticalAlignment: Text.AlignVCenter
                            }
                            background: Impl.DelegateBackground {
                                control: row
                            }
                        }
                    }
                }
            }
            Sample {
                text: "Menu items"
                Rectangle {
                    width: 190
                    height: menuColumn.height + 2 * Tesra.Units.smallSpacing
                    radius: Impl.Units.smallRadius
                    color: Tesra.Theme.backgroundColor
                    border.color: Impl.Theme.separatorColor()

                    Column {
                        id: menuColumn
                        x: Tesra.Units.smallSpacing
                        y: Tesra.Units.smallSpacing
                        SampleMenuItem { text: "Normal" }
                        SampleMenuItem { text: "Highlighted"; highlighted: true }
                        SampleMenuItem { text: "Pressed"; down: true }
                        SampleMenuItem { text: "Disabled, highlighted"; highlighted: true; enabled: false }
                    }
                }
            }
            Sample {
                text: "List highlight"
                Rectangle {
                    width: 190
                    height: menuList.contentHeight + 2 * Tesra.Units.smallSpacing
                    radius: Impl.Units.smallRadius
                    color: Tesra.Theme.backgroundColor
                    border.color: Impl.Theme.separatorColor()

                    ListView {
                        id: menuList
                        anchors.fill: parent
                        anchors.margins: Tesra.Units.smallSpacing
                        interactive: false
                        currentIndex: 1
                        highlightMoveDuration: 0
                        model: ["Open", "Save", "Close"]
                        highlight: Impl.ListViewHighlight {
                            currentIndex: ListView.view ? ListView.view.currentIndex : -1
                            count: ListView.view ? ListView.view.count : 0
                            alwaysCurveCorners: true
                        }
                        delegate: SampleMenuItem {
                            required property string modelData
                            text: modelData
                            highlighted: ListView.isCurrentItem
                        }
                    }
                }
            }
        }

        Label {
            text: "Combo boxes and text fields"
            font.bold: true
        }
        Flow {
            width: parent.width
            spacing: 16

            Sample {
                text: "Normal"
                SampleCombo {}
            }
            Sample {
                text: "Hovered"
                SampleCombo { showHovered: true }
            }
            Sample {
                text: "Pressed"
                SampleCombo { down: true }
            }
            Sample {
                text: "Focused"
                SampleCombo { showFocus: true }
            }
            Sample {
                text: "Flat, hovered"
                SampleCombo { flat: true; showHovered: true }
            }
            Sample {
                text: "Disabled"
                SampleCombo { enabled: false }
            }
        }
        Flow {
            width: parent.width
            spacing: 16

            Sample {
                text: "Normal"
                SampleField {}
            }
            Sample {
                text: "Hovered"
                SampleField { showHovered: true }
            }
            Sample {
                text: "Focused by a click"
                SampleField { showFocus: true }
            }
            Sample {
                text: "Focused by the keyboard"
                SampleField { showKeyboardFocus: true }
            }
            Sample {
                text: "Disabled"
                SampleField { enabled: false }
            }
        }
    }
}
