import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// The groove, handles, scroll thumbs and spin box areas on template controls, in their common
// states. The states a mouse would give are forced through the pieces' own properties.
Flickable {
    id: page

    contentHeight: column.implicitHeight + 40
    clip: true

    component PartSlider: T.Slider {
        id: slider

        property bool showHovered: false
        property bool showPressed: false
        property bool showFocus: false

        width: horizontal ? 180 : 30
        height: horizontal ? 30 : 150
        value: 0.4
        Tesra.Theme.colorSet: Tesra.Theme.Button
        Tesra.Theme.inherit: false
        handle: Impl.SliderHandle {
            control: slider
            hovered: slider.hovered || slider.showHovered
            pressed: slider.pressed || slider.showPressed
            visualFocus: slider.visualFocus || slider.showFocus
        }
        background: Impl.SliderGroove {
            control: slider
        }
    }

    component PartRangeSlider: T.RangeSlider {
        id: range

        width: horizontal ? 180 : 30
        height: horizontal ? 30 : 150
        first.value: 0.25
        second.value: 0.7
        Tesra.Theme.colorSet: Tesra.Theme.Button
        Tesra.Theme.inherit: false
        first.handle: Impl.SliderHandle {
            control: range
            visualPosition: range.first.visualPosition
            hovered: range.first.hovered
            pressed: range.first.pressed
            visualFocus: activeFocus
        }
        second.handle: Impl.SliderHandle {
            control: range
            visualPosition: range.second.visualPosition
            hovered: range.second.hovered
            pressed: range.second.pressed
            visualFocus: activeFocus
        }
        background: Impl.SliderGroove {
            control: range
        }
    }

    component PartScrollBar: T.ScrollBar {
        id: bar

        property bool showPressed: false

        width: horizontal ? 150 : 6 + 2 * padding
        height: horizontal ? 6 + 2 * padding : 150
        padding: Tesra.Units.smallSpacing
        size: 0.35
        position: 0.2
        policy: T.ScrollBar.AlwaysOn
        contentItem: Impl.ScrollHandle {
            control: bar
            policy: bar.policy
            pressed: bar.pressed || bar.showPressed
        }
    }

    component PartSpinBox: T.SpinBox {
        id: spinBox

        width: 150
        height: Impl.Units.mediumControlHeight
        value: 42
        leftPadding: mirrored ? up.indicator.width : down.indicator.width
        rightPadding: mirrored ? down.indicator.width : up.indicator.width
        Tesra.Theme.colorSet: Tesra.Theme.View
        Tesra.Theme.inherit: false
        contentItem: Label {
            text: spinBox.displayText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        down.indicator: Impl.SpinBoxIndicator {
            button: spinBox.down
            alignment: Qt.AlignLeft
            mirrored: spinBox.mirrored
        }
        up.indicator: Impl.SpinBoxIndicator {
            button: spinBox.up
            alignment: Qt.AlignRight
            mirrored: spinBox.mirrored
        }
        background: Impl.TextEditBackground {
            control: spinBox
        }
    }

    component Caption: Label {
        opacity: 0.8
    }

    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 20 }
        spacing: 14

        Label {
            text: "Sliders"
            font.bold: true
        }
        Flow {
            width: parent.width
            spacing: 20

            Column {
                spacing: 4
                Caption { text: "Normal" }
                PartSlider {}
            }
            Column {
                spacing: 4
                Caption { text: "Hovered" }
                PartSlider { showHovered: true }
            }
            Column {
                spacing: 4
                Caption { text: "Pressed" }
                PartSlider { showPressed: true }
            }
            Column {
                spacing: 4
                Caption { text: "Focused" }
                PartSlider { showFocus: true }
            }
            Column {
                spacing: 4
                Caption { text: "Disabled" }
                PartSlider { enabled: false }
            }
            Column {
                spacing: 4
                Caption { text: "At 0 and at 1" }
                PartSlider { value: 0 }
                PartSlider { value: 1 }
            }
            Column {
                spacing: 4
                Caption { text: "Range" }
                PartRangeSlider {}
            }
        }

        Label {
            text: "Vertical sliders"
            font.bold: true
        }
        Row {
            spacing: 30

            PartSlider { orientation: Qt.Vertical }
            PartSlider { orientation: Qt.Vertical; value: 0.8; showFocus: true }
            PartSlider { orientation: Qt.Vertical; value: 0.1; enabled: false }
            PartRangeSlider { orientation: Qt.Vertical }
        }

        Label {
            text: "Scroll thumbs"
            font.bold: true
        }
        Row {
            spacing: 30

            Column {
                spacing: 4
                Caption { text: "Always on" }
                PartScrollBar {}
            }
            Column {
                spacing: 4
                Caption { text: "Pressed" }
                PartScrollBar { showPressed: true }
            }
            Column {
                spacing: 4
                Caption { text: "As needed, active" }
                PartScrollBar {
                    policy: T.ScrollBar.AsNeeded
                    active: true
                }
            }
            Column {
                spacing: 4
                Caption { text: "Indicator, active" }
                T.ScrollIndicator {
                    id: indicator
                    width: 6 + 2 * padding
                    height: 150
                    padding: Tesra.Units.smallSpacing
                    size: 0.5
                    position: 0.4
                    active: true
                    contentItem: Impl.ScrollHandle {
                        control: indicator
                    }
                }
            }
            Column {
                spacing: 4
                Caption { text: "Horizontal" }
                PartScrollBar { orientation: Qt.Horizontal }
                PartScrollBar { orientation: Qt.Horizontal; showPressed: true; position: 0.5 }
            }
        }

        Label {
            text: "Spin boxes"
            font.bold: true
        }
        Flow {
            width: parent.width
            spacing: 20

            Column {
                spacing: 4
                Caption { text: "Normal" }
                PartSpinBox {}
            }
            Column {
                spacing: 4
                Caption { text: "Decrement pressed" }
                PartSpinBox { down.pressed: true }
            }
            Column {
                spacing: 4
                Caption { text: "Increment pressed" }
                PartSpinBox { up.pressed: true }
            }
            Column {
                spacing: 4
                Caption { text: "Increment hovered" }
                PartSpinBox { up.hovered: true }
            }
            Column {
                spacing: 4
                Caption { text: "Disabled" }
                PartSpinBox { enabled: false }
            }
        }
    }
}
