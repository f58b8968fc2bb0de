import QtQuick
import QtQuick.Controls
import org.orvik.tesra as Tesra

// Spin boxes in their common states (at a bound, keyboard-focused, read-only, counting down,
// decimal, disabled) and tumblers, on their own, without wrapping and as a date picker.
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
            title: "Spin boxes"

            Sample {
                caption: "Editable"
                SpinBox {
                    to: 100
                    value: 42
                }
            }
            Sample {
                caption: "At the bottom"
                SpinBox {
                    to: 10
                    value: 0
                }
            }
            Sample {
                caption: "At the top"
                SpinBox {
                    to: 10
                    value: 10
                }
            }
            Sample {
                caption: "Keyboard focus"
                SpinBox {
                    to: 100
                    value: 7
                    Component.onCompleted: contentItem.forceActiveFocus(Qt.TabFocusReason)
                }
            }
            Sample {
                caption: "Read-only"
                SpinBox {
                    to: 100
                    value: 12
                    editable: false
                }
            }
            Sample {
                caption: "Counting down"
                SpinBox {
                    from: 10
                    to: 0
                    value: 3
                }
            }
            Sample {
                caption: "Decimal"
                SpinBox {
                    id: decimalBox
                    from: 0
                    to: 10000
                    value: 325
                    stepSize: 25
                    validator: DoubleValidator {
                        bottom: Math.min(decimalBox.from, decimalBox.to)
                        top: Math.max(decimalBox.from, decimalBox.to)
                    }
                    textFromValue: function(value, locale) {
                        return Number(value / 100).toLocaleString(locale, 'f', 2)
                    }
                    valueFromText: function(text, locale) {
                        return Number.fromLocaleString(locale, text) * 100
                    }
                }
            }
            Sample {
                caption: "Disabled"
                SpinBox {
                    to: 100
                    value: 5
                    enabled: false
                }
            }
        }

        Section {
            title: "Tumblers"

            Sample {
                caption: "Wrapping"
                Tumbler {
                    model: 24
                    currentIndex: 9
                }
            }
            Sample {
                caption: "Not wrapping"
                Tumbler {
                    model: ["Small", "Medium", "Large", "Huge"]
                    wrap: false
                    currentIndex: 1
                }
            }
            Sample {
                caption: "Keyboard focus"
                Tumbler {
                    model: 60
                    currentIndex: 30
                    Component.onCompleted: forceActiveFocus(Qt.TabFocusReason)
                }
            }
            Sample {
                caption: "Date"
                Row {
                    id: datePicker
                    readonly property int daysInMonth: new Date(2020 + yearTumbler.currentIndex, monthTumbler.currentIndex + 1, 0).getDate()
                    Tumbler {
                        model: datePicker.daysInMonth
                        currentIndex: 23
                        delegate: Text {
                            required property int modelData
                            required property int index
                            text: modelData + 1
                            color: palette.text
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            opacity: 1.0 - Math.abs(Tumbler.displacement) / 2.5
                        }
                    }
                    Tumbler {
                        id: monthTumbler
                        model: ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
                        currentIndex: 11
                    }
                    Tumbler {
                        id: yearTumbler
                        model: 20
                        currentIndex: 6
                        wrap: false
                        delegate: Text {
                            required property int modelData
                            required property int index
                            text: 2020 + modelData
                            color: palette.text
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            opacity: 1.0 - Math.abs(Tumbler.displacement) / 2.5
                        }
                    }
                }
            }
            Sample {
                caption: "Disabled"
                Tumbler {
                    model: 10
                    enabled: false
                }
            }
        }
    }
}
