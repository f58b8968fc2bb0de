import QtQuick
import QtQuick.Controls
import org.orvik.tesra as Tesra
import org.orvik.arcplot as Charts

// The framework's drawing primitives (icons, separators, headings) and the charting module's
// pie chart, which the busy indicator spins.
Flickable {
    id: page

    readonly property int margin: Tesra.Units.largeSpacing * 2
    readonly property var iconNames: ["arrow-up", "arrow-down", "arrow-left", "arrow-right", "view-refresh",
        "edit-cut", "edit-copy", "edit-paste", "edit-delete", "edit-undo", "dialog-ok", "dialog-ok-apply",
        "dialog-cancel", "dialog-close", "document-save", "document-save-all", "document-open",
        "document-revert", "help-contents"]

    contentHeight: column.implicitHeight + margin * 2
    clip: true

    // One icon at the three sizes, untinted and tinted in the focus colour.
    component IconBand: Rectangle {
        id: band
        required property string name
        implicitWidth: bandRow.implicitWidth + Tesra.Units.mediumSpacing * 2
        implicitHeight: 32 + Tesra.Units.mediumSpacing * 2
        Tesra.Theme.inherit: false
        color: Tesra.Theme.backgroundColor

        Row {
            id: bandRow
            anchors.centerIn: parent
            spacing: Tesra.Units.smallSpacing

            Repeater {
                model: [{ size: 16, tinted: false, name: band.name }, { size: 22, tinted: false, name: band.name },
                    { size: 32, tinted: false, name: band.name }, { size: 16, tinted: true, name: band.name },
                    { size: 22, tinted: true, name: band.name }, { size: 32, tinted: true, name: band.name }]
                delegate: Tesra.Icon {
                    required property var modelData
                    anchors.verticalCenter: parent.verticalCenter
                    width: modelData.size
                    height: modelData.size
                    source: modelData.name
                    color: modelData.tinted ? Tesra.Theme.focusColor : "transparent"
                }
            }
        }
    }

    // A busy-indicator-like ring: six arms over a full turn, the first split over the start.
    component Spinner: Charts.PieChart {
        id: spinner
        required property ListModel rows
        implicitWidth: 48
        implicitHeight: 48
        thickness: 6
        valueSources: Charts.ModelSource { roleName: "value"; model: spinner.rows }
        colorSource: Charts.ModelSource { roleName: "color"; model: spinner.rows }
    }

    component Caption: Label {
        font.pointSize: Tesra.Theme.defaultFont.pointSize * 0.85
        color: Tesra.Theme.disabledTextColor
    }

    // Colours are copied into the rows, so the rows are written again when the scheme changes.
    readonly property var spinnerColors: [Tesra.Theme.focusColor]
    readonly property var pieColors: [Tesra.Theme.focusColor, Tesra.Theme.textColor, "transparent",
        Tesra.Theme.disabledTextColor, Tesra.Theme.hoverColor]
    onSpinnerColorsChanged: fillModels()
    onPieColorsChanged: fillModels()
    Component.onCompleted: fillModels()

    function fillModels() {
        spinnerModel.clear()
        spinnerModel.append({ value: 1, color: Tesra.Theme.focusColor })
        for (let row = 2; row <= 12; ++row)
            spinnerModel.append({ value: 2, color: row % 2 === 0 ? "transparent" : Tesra.Theme.focusColor })
        spinnerModel.append({ value: 1, color: Tesra.Theme.focusColor })

        pieModel.clear()
        const values = [4, 3, 1, 2, 2]
        for (let row = 0; row < values.length; ++row)
            pieModel.append({ value: values[row], color: pieColors[row] })
    }

    ListModel {
        id: spinnerModel
        dynamicRoles: true
    }
    ListModel {
        id: pieModel
        dynamicRoles: true
    }

    Column {
        id: column
        x: page.margin
        y: page.margin
        width: page.width - page.margin * 2
        spacing: Tesra.Units.largeSpacing

        Label {
            text: "Icons: 16, 22 and 32 px, untinted and tinted, in the Window and Selection sets"
            font.bold: true
        }

        Flow {
            width: parent.width
            spacing: Tesra.Units.mediumSpacing

            Repeater {
                model: page.iconNames
                delegate: Column {
                    id: card
                    required property string modelData
                    spacing: 2

                    IconBand {
                        name: card.modelData
                        Tesra.Theme.colorSet: Tesra.Theme.View
                        border.color: Tesra.Theme.alternateBackgroundColor
                    }
                    IconBand {
                        name: card.modelData
                        Tesra.Theme.colorSet: Tesra.Theme.Selection
                    }
                    Caption {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: card.modelData
                        color: Tesra.Theme.textColor
                    }
                }
            }
        }

        Row {
            spacing: Tesra.Units.largeSpacing * 3

            Column {
                spacing: Tesra.Units.smallSpacing

                Label {
                    text: "Headings"
                    font.bold: true
                }
                Repeater {
                    model: 5
                    delegate: Tesra.Heading {
                        required property int index
                        level: index + 1
                        text: "Heading level " + level
                    }
                }
            }

            Column {
                spacing: Tesra.Units.mediumSpacing

                Label {
                    text: "Separators"
                    font.bold: true
                }
                Repeater {
                    model: [{ name: "Light", weight: Tesra.Separator.Weight.Light },
                        { name: "Normal", weight: Tesra.Separator.Weight.Normal }]
                    delegate: Column {
                        id: separatorEntry
                        required property var modelData
                        spacing: Tesra.Units.smallSpacing
                        Caption {
                            text: separatorEntry.modelData.name
                        }
                        Tesra.Separator {
                            width: 180
                            weight: separatorEntry.modelData.weight
                        }
                    }
                }
                Rectangle {
                    width: 180
                    height: 56
                    Tesra.Theme.colorSet: Tesra.Theme.View
                    Tesra.Theme.inherit: false
                    color: Tesra.Theme.backgroundColor

                    Row {
                        anchors.centerIn: parent
                        spacing: Tesra.Units.largeSpacing
                        Caption {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "View set"
                        }
                        Tesra.Separator {
                            height: 40
                            weight: Tesra.Separator.Weight.Light
                        }
                        Tesra.Separator {
                            height: 40
                        }
                        Caption {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Light, Normal"
                        }
                    }
                }
            }

            Column {
                spacing: Tesra.Units.smallSpacing

                Label {
                    text: "Pie charts"
                    font.bold: true
                }
                Row {
                    spacing: Tesra.Units.largeSpacing

                    Repeater {
                        model: [{ name: "ring", filled: false, rows: pieModel }, { name: "disc", filled: true, rows: pieModel }]
                        delegate: Column {
                            id: pieEntry
                            required property var modelData
                            spacing: Tesra.Units.smallSpacing
                            Charts.PieChart {
                                width: 72
                                height: 72
                                thickness: 12
                                filled: pieEntry.modelData.filled
                                valueSources: Charts.ModelSource { roleName: "value"; model: pieEntry.modelData.rows }
                                colorSource: Charts.ModelSource { roleName: "color"; model: pieEntry.modelData.rows }
                            }
                            Caption {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: pieEntry.modelData.name
                            }
                        }
                    }
                    Column {
                        spacing: Tesra.Units.smallSpacing
                        Item {
                            width: 72
                            height: 72
                            Spinner {
                                anchors.centerIn: parent
                                rows: spinnerModel
                                SequentialAnimation on toAngle {
                                    loops: Animation.Infinite
                                    NumberAnimation { from: 0; to: 360; duration: 1000 }
                                    PauseAnimation { duration: 1000 }
                                }
                                RotationAnimator on rotation {
                                    from: 0
                                    to: 360
                                    duration: 2000
                                    loops: Animation.Infinite
                                }
                            }
                        }
                        Caption {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: "spinning"
                        }
                    }
                }
                Row {
                    spacing: Tesra.Units.largeSpacing

                    Repeater {
                        model: [{ from: 0, to: 90, rows: spinnerModel }, { from: 0, to: 180, rows: spinnerModel },
                            { from: 90, to: 300, rows: spinnerModel }, { from: 0, to: 360, rows: spinnerModel }]
                        delegate: Column {
                            id: spanEntry
                            required property var modelData
                            spacing: Tesra.Units.smallSpacing
                            Spinner {
                                anchors.horizontalCenter: parent.horizontalCenter
                                rows: spanEntry.modelData.rows
                                fromAngle: spanEntry.modelData.from
                                toAngle: spanEntry.modelData.to
                            }
                            Caption {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: spanEntry.modelData.from + "° to " + spanEntry.modelData.to + "°"
                            }
                        }
                    }
                }
            }
        }
    }
}
