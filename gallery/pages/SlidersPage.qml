import QtQuick
import QtQuick.Controls
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// Sliders, range sliders and dials in their common states. Hover cannot be had without a
// pointer, so the hovered samples show their handle's hover look directly; keyboard focus goes
// to one slider.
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

    // A sample with its caption underneath.
    component Sample: Column {
        property alias text: caption.text
        default property alias control: holder.data

        spacing: Tesra.Units.smallSpacing

        Item {
            id: holder
            width: childrenRect.width
            height: childrenRect.height
        }
        Label {
            id: caption
            opacity: 0.7
        }
    }

    Column {
        id: column
        x: 20
        y: 20
        width: page.width - 40
        spacing: Tesra.Units.largeSpacing * 3

        Section {
            title: "Sliders"

            Sample {
                text: "Normal"
                Slider {
                    width: 160
                    value: 0.3
                }
            }
            Sample {
                text: "Hovered"
                Slider {
                    id: hoveredSlider
                    width: 160
                    value: 0.5
                    handle: Impl.SliderHandle {
                        control: hoveredSlider
                        hovered: true
                    }
                }
            }
            Sample {
                text: "Pressed"
                Slider {
                    width: 160
                    value: 0.7
                    pressed: true
                }
            }
            Sample {
                text: "Focused"
                Slider {
                    width: 160
                    value: 0.4
                    Component.onCompleted: forceActiveFocus(Qt.TabFocusReason)
                }
            }
            Sample {
                text: "Disabled"
                Slider {
                    width: 160
                    value: 0.6
                    enabled: false
                }
            }
            Sample {
                text: "Empty and full"
                Column {
                    Slider {
                        width: 160
                        value: 0
                    }
                    Slider {
                        width: 160
                        value: 1
                    }
                }
            }
            Sample {
                text: "Vertical"
                Row {
                    spacing: Tesra.Units.largeSpacing
                    Slider {
                        orientation: Qt.Vertical
                        height: 120
                        value: 0.25
                    }
                    Slider {
                        orientation: Qt.Vertical
                        height: 120
                        value: 0.75
                    }
                    Slider {
                        orientation: Qt.Vertical
                        height: 120
                        value: 0.5
                        enabled: false
                    }
                }
            }
        }

        Section {
            title: "Range sliders"

            Sample {
                text: "Normal"
                RangeSlider {
                    width: 160
                    first.value: 0.2
                    second.value: 0.7
                }
            }
            Sample {
                text: "Handles together"
                RangeSlider {
                    width: 160
                    first.value: 0.5
                    second.value: 0.5
                }
            }
            Sample {
                text: "Second pressed"
                RangeSlider {
                    width: 160
                    first.value: 0.1
                    second.value: 0.9
                    second.pressed: true
                }
            }
            Sample {
                text: "Disabled"
                RangeSlider {
                    width: 160
                    first.value: 0.3
                    second.value: 0.6
                    enabled: false
                }
            }
            Sample {
                text: "Vertical"
                RangeSlider {
                    orientation: Qt.Vertical
                    height: 120
                    first.value: 0.25
                    second.value: 0.8
                }
            }
        }

        Section {
            title: "Dials"

            Sample {
                text: "At the start"
                Dial {
                    value: 0
                }
            }
            Sample {
                text: "Half way"
                Dial {
                    value: 0.5
                }
            }
            Sample {
                text: "At the end"
                Dial {
                    value: 1
                }
            }
            Sample {
                text: "Disabled"
                Dial {
                    value: 0.7
                    enabled: false
                }
            }
            Sample {
                text: "Small"
                Dial {
                    width: 60
                    height: 60
                    value: 0.6
                }
            }
            Sample {
                text: "Large"
                Dial {
                    width: 160
                    height: 160
                    value: 0.4
                }
            }
        }
    }
}
