pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.qmlmodels
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl
import Gallery

// A tree of folders with its current row and a selected row, a table with a selection drawn
// by a selection rectangle, and months with their weekday names and week numbers. In the
// headless run the table is dragged over (the selection's handles show) and a day of the
// second month is held pressed.
Flickable {
    id: page

    contentHeight: column.implicitHeight + 40
    clip: true
    // A drag over the table selects; the page moves only when it does not fit.
    interactive: contentHeight > height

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

    // A view in the View colours inside a one-pixel frame.
    component Frame: Rectangle {
        color: Tesra.Theme.backgroundColor
        border.color: Impl.Theme.separatorColor()
        Tesra.Theme.colorSet: Tesra.Theme.View
        Tesra.Theme.inherit: false
    }

    // A month with its weekday names above and its week numbers beside it.
    component Month: GridLayout {
        id: month

        property alias month: grid.month
        property alias year: grid.year
        // The cell held pressed in the headless run, or -1.
        property int pressedIndex: -1

        columns: 2
        rowSpacing: 0
        columnSpacing: 0

        Label {
            Layout.columnSpan: 2
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: grid.title
            font.bold: true
        }
        Item {
            implicitWidth: 1
            implicitHeight: 1
        }
        DayOfWeekRow {
            Layout.fillWidth: true
        }
        WeekNumberColumn {
            month: grid.month
            year: grid.year
            Layout.fillHeight: true
        }
        MonthGrid {
            id: grid
            objectName: month.pressedIndex >= 0 ? "galleryPointer" : ""
            readonly property var points: {
                const cell = month.pressedIndex >= 0 ? contentItem.children[month.pressedIndex] : null
                return cell ? [Qt.point(contentItem.x + cell.x + cell.width / 2, contentItem.y + cell.y + cell.height / 2)] : []
            }
            readonly property bool release: false
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }

    Column {
        id: column
        x: 20
        y: 20
        width: page.width - 40
        spacing: Tesra.Units.largeSpacing * 2

        Row {
            spacing: Tesra.Units.largeSpacing * 4
            Section {
                title: "Tree view"
                width: 320

                Sample {
                    caption: "Folders, focused: the current row and a selected one"
                    Frame {
                        width: 300
                        height: 260
                        TreeView {
                            id: tree
                            anchors.fill: parent
                            anchors.margins: 1
                            clip: true
                            model: FolderModel {}
                            selectionModel: ItemSelectionModel {}
                            // One column as wide as the view, as a file manager's folder tree.
                            columnWidthProvider: () => tree.width
                            delegate: TreeViewDelegate {}
                            Component.onCompleted: {
                                expand(0)
                                expand(2)
                                forceLayout()
                                selectionModel.select(modelIndex(Qt.point(0, 5)), ItemSelectionModel.Select)
                                selectionModel.setCurrentIndex(modelIndex(Qt.point(0, 1)), ItemSelectionModel.NoUpdate)
                                forceActiveFocus()
                            }
                        }
                    }
                }
            }

            Section {
                title: "Selection rectangle"
                width: 360

                Sample {
                    caption: "A table with a selection (drag to select)"
                    Frame {
                        width: 330
                        height: 180
                        TableView {
                            id: table
                            objectName: "galleryPointer"
                            // Dragged over in the headless run, from the second row's first
                            // cell to the fourth row's second.
                            readonly property var points: [Qt.point(20, 40), Qt.point(60, 60), Qt.point(140, 90), Qt.point(180, 100)]
                            anchors.fill: parent
                            anchors.margins: 1
                            clip: true
                            interactive: false
                            selectionModel: ItemSelectionModel {}
                            model: TableModel {
                                TableModelColumn {
                                    display: "name"
                                }
                                TableModelColumn {
                                    display: "colour"
                                }
                                TableModelColumn {
                                    display: "size"
                                }
                                rows: [
                                    { name: "Apple", colour: "Red", size: "Medium" },
                                    { name: "Banana", colour: "Yellow", size: "Long" },
                                    { name: "Cherry", colour: "Dark red", size: "Small" },
                                    { name: "Grape", colour: "Green", size: "Small" },
                                    { name: "Lemon", colour: "Yellow", size: "Medium" },
                                    { name: "Plum", colour: "Purple", size: "Medium" }
                                ]
                            }
                            delegate: ItemDelegate {
                                required property var model
                                required property bool selected
                                implicitWidth: 108
                                text: model.display
                                highlighted: selected
                            }
                        }
                        SelectionRectangle {
                            target: table
                        }
                    }
                }
            }
        }

        Section {
            title: "Calendar"

            Sample {
                caption: "This month: today outlined"
                Month {
                    readonly property date today: new Date()
                    month: today.getMonth()
                    year: today.getFullYear()
                }
            }
            Sample {
                caption: "A day pressed (disabled months: the Enabled switch)"
                Month {
                    month: Calendar.June
                    year: 2026
                    pressedIndex: 23
                }
            }
        }
    }
}
