import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// The check, radio and switch indicators and the text cursor parts, on template controls in
// their common states. A screenshot has no mouse and one keyboard focus: hover and focus are
// forced through the fixtures' own properties, as the pieces would show them. The page's real
// focus sits in the text area, whose selection handles are shown as in tablet mode.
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

    component SampleCheckBox: T.CheckBox {
        id: box

        property bool showHovered: false
        property bool showFocus: false

        spacing: Tesra.Units.smallSpacing
        // The label leaves the indicator's room in its own padding.
        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        implicitHeight: Math.max(implicitIndicatorHeight, implicitContentHeight) + topPadding + bottomPadding
        padding: Tesra.Units.smallSpacing
        text: "Option"
        contentItem: Label {
            leftPadding: box.mirrored ? 0 : box.indicator.width + box.spacing
            rightPadding: box.mirrored ? box.indicator.width + box.spacing : 0
            text: box.text
            verticalAlignment: Text.AlignVCenter
        }
        indicator: Impl.CheckIndicator {
            control: box
            highlightBorder: box.down || box.checkState !== Qt.Unchecked || box.visualFocus || box.hovered
                || box.showHovered || box.showFocus

            Impl.FocusRect {
                baseRadius: parent.radius
                visible: box.showFocus
            }
        }
    }

    component SampleRadioButton: T.RadioButton {
        id: radio

        property bool showHovered: false
        property bool showFocus: false

        spacing: Tesra.Units.smallSpacing
        // The label leaves the indicator's room in its own padding.
        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        implicitHeight: Math.max(implicitIndicatorHeight, implicitContentHeight) + topPadding + bottomPadding
        padding: Tesra.Units.smallSpacing
        text: "Choice"
        // Each sample is a group of its own.
        autoExclusive: false
        contentItem: Label {
            leftPadding: radio.mirrored ? 0 : radio.indicator.width + radio.spacing
            rightPadding: radio.mirrored ? radio.indicator.width + radio.spacing : 0
            text: radio.text
            verticalAlignment: Text.AlignVCenter
        }
        indicator: Impl.RadioIndicator {
            control: radio
            border.color: radio.down || radio.checked || radio.visualFocus || radio.hovered || radio.showHovered
                || radio.showFocus ? Tesra.Theme.focusColor : Impl.Theme.separatorColor()

            Impl.FocusRect {
                baseRadius: parent.radius
                visible: radio.showFocus
            }
        }
    }

    component SampleSwitch: T.Switch {
        id: toggle

        property bool showHovered: false
        property bool showFocus: false
        // The outline and the ring that hovering and focus give are the handle's own.
        readonly property Item handle: indicator.children[2]

        spacing: Tesra.Units.smallSpacing
        // The label leaves the indicator's room in its own padding.
        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        implicitHeight: Math.max(implicitIndicatorHeight, implicitContentHeight) + topPadding + bottomPadding
        padding: Tesra.Units.smallSpacing
        text: "Setting"
        contentItem: Label {
            leftPadding: toggle.mirrored ? 0 : toggle.indicator.width + toggle.spacing
            rightPadding: toggle.mirrored ? toggle.indicator.width + toggle.spacing : 0
            text: toggle.text
            verticalAlignment: Text.AlignVCenter
        }
        indicator: Impl.SwitchIndicator {
            control: toggle
        }

        Binding {
            target: toggle.handle
            property: "border.color"
            value: toggle.indicator.Tesra.Theme.focusColor
            when: toggle.showHovered || toggle.showFocus
        }
        Impl.FocusRect {
            parent: toggle.handle
            baseRadius: toggle.handle.height / 2
            visible: toggle.showFocus
        }
    }

    Column {
        id: column
        x: 20
        y: 20
        width: page.width - 40
        spacing: 14

        Label {
            text: "Check indicator"
            font.bold: true
        }
        Flow {
            width: parent.width
            spacing: 18

            Sample {
                text: "Unchecked"
                SampleCheckBox {}
            }
            Sample {
                text: "Checked"
                SampleCheckBox {
                    checked: true
                }
            }
            Sample {
                text: "Partially checked"
                SampleCheckBox {
                    tristate: true
                    checkState: Qt.PartiallyChecked
                }
            }
            Sample {
                text: "Hovered"
                SampleCheckBox {
                    showHovered: true
                }
            }
            Sample {
                text: "Pressed"
                SampleCheckBox {
                    down: true
                }
            }
            Sample {
                text: "Focused"
                SampleCheckBox {
                    checked: true
                    showFocus: true
                }
            }
            Sample {
                text: "Disabled"
                SampleCheckBox {
                    enabled: false
                }
            }
            Sample {
                text: "Disabled, checked"
                SampleCheckBox {
                    enabled: false
                    checked: true
                }
            }
            Sample {
                text: "No label"
                SampleCheckBox {
                    text: ""
                    checked: true
                }
            }
        }

        Label {
            text: "Radio indicator"
            font.bold: true
        }
        Flow {
            width: parent.width
            spacing: 18

            Sample {
                text: "Unchecked"
                SampleRadioButton {}
            }
            Sample {
                text: "Checked"
                SampleRadioButton {
                    checked: true
                }
            }
            Sample {
                text: "Hovered"
                SampleRadioButton {
                    showHovered: true
                }
            }
            Sample {
                text: "Pressed"
                SampleRadioButton {
                    down: true
                }
            }
            Sample {
                text: "Focused"
                SampleRadioButton {
                    checked: true
                    showFocus: true
                }
            }
            Sample {
                text: "Disabled"
                SampleRadioButton {
                    enabled: false
                }
            }
            Sample {
                text: "Disabled, checked"
                SampleRadioButton {
                    enabled: false
                    checked: true
                }
            }
        }

        Label {
            text: "Switch indicator"
            font.bold: true
        }
        Flow {
            width: parent.width
            spacing: 18

            Sample {
                text: "Off"
                SampleSwitch {}
            }
            Sample {
                text: "On"
                SampleSwitch {
                    checked: true
                }
            }
            Sample {
                text: "Hovered"
                SampleSwitch {
                    showHovered: true
                }
            }
            Sample {
                text: "Pressed"
                SampleSwitch {
                    down: true
                }
            }
            Sample {
                text: "Focused"
                SampleSwitch {
                    checked: true
                    showFocus: true
                }
            }
            Sample {
                text: "Disabled"
                SampleSwitch {
                    enabled: false
                }
            }
            Sample {
                text: "Disabled, on"
                SampleSwitch {
                    enabled: false
                    checked: true
                }
            }
        }

        Label {
            text: "Text cursor and selection handles"
            font.bold: true
        }
        Flow {
            width: parent.width
            spacing: 18

            Sample {
                text: "Cursor"
                T.TextField {
                    id: field
                    width: 220
                    height: Impl.Units.mediumControlHeight
                    leftPadding: Tesra.Units.mediumSpacing
                    text: "A text with a cursor"
                    verticalAlignment: TextInput.AlignVCenter
                    color: Tesra.Theme.textColor
                    Tesra.Theme.colorSet: Tesra.Theme.View
                    Tesra.Theme.inherit: false
                    background: Rectangle {
                        color: Tesra.Theme.backgroundColor
                        border.color: Impl.Theme.buttonSeparatorColor()
                        radius: Impl.Units.smallRadius
                    }
                    // Shown without focus, the page's focus being in the text area.
                    cursorVisible: true
                    cursorDelegate: Loader {
                        sourceComponent: Impl.CursorDelegate {
                            target: field // qmllint disable unqualified
                        }
                    }
                    Component.onCompleted: cursorPosition = 7
                }
            }
            Sample {
                text: "Selection over two lines (handles as in tablet mode)"
                T.TextArea {
                    id: area
                    width: 260
                    implicitHeight: contentHeight + topPadding + bottomPadding
                    padding: Tesra.Units.mediumSpacing
                    text: "The upper handle is a ring,\nthe lower one is solid."
                    color: Tesra.Theme.textColor
                    selectionColor: Tesra.Theme.highlightColor
                    selectedTextColor: Tesra.Theme.highlightedTextColor
                    selectByMouse: true
                    Tesra.Theme.colorSet: Tesra.Theme.View
                    Tesra.Theme.inherit: false
                    background: Rectangle {
                        color: Tesra.Theme.backgroundColor
                        border.color: Impl.Theme.buttonSeparatorColor()
                        radius: Impl.Units.smallRadius
                    }

                    Impl.CursorHandle {
                        target: area
                        visible: area.activeFocus
                    }
                    Impl.CursorHandle {
                        target: area
                        isSelectionEnd: true
                        visible: area.activeFocus && area.selectionStart !== area.selectionEnd
                    }

                    Component.onCompleted: {
                        forceActiveFocus()
                        select(4, 36)
                    }
                }
            }
        }
    }
}
