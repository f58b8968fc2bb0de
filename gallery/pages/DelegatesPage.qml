pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// Item, check, radio, switch and swipe delegates as rows of lists, and a table. The first list
// has keyboard focus, so its current row shows the hover look; one row of it is pressed.
Flickable {
    id: page

    contentHeight: grid.implicitHeight + 40
    clip: true

    // A framed list or table with a caption above it.
    component Panel: Column {
        id: panel

        property alias title: caption.text
        property real viewHeight
        default property alias view: frame.data

        width: 270
        spacing: Tesra.Units.smallSpacing

        Tesra.Heading {
            id: caption
            width: parent.width
            elide: Text.ElideRight
            // Set explicitly, so that it follows the layout's direction.
            horizontalAlignment: Text.AlignLeft
            level: 5
        }
        Rectangle {
            id: frame
            width: parent.width
            height: panel.viewHeight
            color: Tesra.Theme.backgroundColor
            border.color: Impl.Theme.separatorColor()
            Tesra.Theme.colorSet: Tesra.Theme.View
            Tesra.Theme.inherit: false
        }
    }

    // The views sit inside the frame's one-pixel border.
    component FramedList: ListView {
        anchors.fill: parent
        anchors.margins: 1
        clip: true
        boundsBehavior: Flickable.StopAtBounds
    }

    readonly property var files: [
        { name: "Report.odt", icon: "document-save" },
        { name: "Budget.ods", icon: "document-save-all" },
        { name: "Notes.txt", icon: "document-open" },
        { name: "Slides.odp", icon: "edit-copy" },
        { name: "Archive.tar", icon: "document-revert" },
        { name: "Draft.odt", icon: "edit-paste" },
        { name: "Old draft.odt", icon: "edit-delete" }
    ]

    Grid {
        id: grid
        x: 20
        y: 20
        columns: 3
        columnSpacing: Tesra.Units.largeSpacing * 3
        rowSpacing: Tesra.Units.largeSpacing * 3

        Panel {
            title: "Alternating rows, focused, pressed"
            viewHeight: fileList.contentHeight + 2

            FramedList {
                id: fileList
                model: page.files
                currentIndex: 1
                focus: true
                Component.onCompleted: forceActiveFocus()
                delegate: ItemDelegate {
                    required property var modelData
                    required property int index
                    width: ListView.view.width
                    text: modelData.name
                    icon.name: modelData.icon
                    down: index === 3 || pressed
                    Tesra.Theme.useAlternateBackgroundColor: true
                    onClicked: ListView.view.currentIndex = index
                }
            }
        }

        Panel {
            title: "Highlighted and disabled rows"
            viewHeight: highlightList.contentHeight + 2

            FramedList {
                id: highlightList
                model: page.files
                currentIndex: 2
                delegate: ItemDelegate {
                    required property var modelData
                    required property int index
                    width: ListView.view.width
                    text: modelData.name
                    highlighted: ListView.isCurrentItem
                    enabled: index !== 4
                    onClicked: ListView.view.currentIndex = index
                }
            }
        }

        Panel {
            title: "Check delegates"
            viewHeight: checkList.contentHeight + 2

            FramedList {
                id: checkList
                model: ["Spelling", "Grammar", "Style", "Autocorrect", "Smart quotes", "Hyphenation", "Not checkable"]
                delegate: CheckDelegate {
                    required property string modelData
                    required property int index
                    width: ListView.view.width
                    text: modelData
                    checked: index % 3 !== 1
                    checkable: index !== 6
                    enabled: index !== 5
                    Tesra.Theme.useAlternateBackgroundColor: true
                }
            }
        }

        Panel {
            title: "Radio delegates"
            viewHeight: radioList.contentHeight + 2

            ButtonGroup {
                id: sizes
            }
            FramedList {
                id: radioList
                model: ["Small", "Medium", "Large", "Extra large"]
                delegate: RadioDelegate {
                    required property string modelData
                    required property int index
                    width: ListView.view.width
                    text: modelData
                    checked: index === 1
                    ButtonGroup.group: sizes
                }
            }
        }

        Panel {
            title: "Switch delegates"
            viewHeight: switchList.contentHeight + 2

            FramedList {
                id: switchList
                model: ["Wi-Fi", "Bluetooth", "Airplane mode", "Location"]
                delegate: SwitchDelegate {
                    required property string modelData
                    required property int index
                    width: ListView.view.width
                    text: modelData
                    checked: index !== 2
                    enabled: index !== 3
                }
            }
        }

        Panel {
            title: "Swipe delegates, one swiped open"
            viewHeight: swipeList.contentHeight + 2

            FramedList {
                id: swipeList
                model: ["Meeting notes", "Shopping list", "Ideas", "Travel plans"]
                delegate: SwipeDelegate {
                    id: swipeRow
                    required property string modelData
                    required property int index
                    width: ListView.view.width
                    text: modelData
                    icon.name: "document-open"
                    Tesra.Theme.useAlternateBackgroundColor: true

                    swipe.right: Rectangle {
                        x: swipeRow.width - width
                        width: swipeRow.width / 3
                        height: swipeRow.height
                        color: Tesra.Theme.backgroundColor
                        Tesra.Theme.colorSet: Tesra.Theme.Selection
                        Tesra.Theme.inherit: false

                        Label {
                            anchors.centerIn: parent
                            text: "Delete"
                        }
                    }

                    // Shown open from the start; opening it animated would leave the first
                    // picture mid-way.
                    Component.onCompleted: {
                        if (index !== 1)
                            return
                        const transition = swipe.transition
                        swipe.transition = null
                        swipe.open(SwipeDelegate.Right)
                        swipe.transition = transition
                    }
                }
            }
        }

        Panel {
            title: "Table with alternating rows"
            viewHeight: table.contentHeight + 2

            TableView {
                id: table
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                alternatingRows: true
                boundsBehavior: Flickable.StopAtBounds
                model: 6
                delegate: ItemDelegate {
                    required property int row
                    implicitWidth: TableView.view ? TableView.view.width : 0
                    text: "Invoice " + (1041 + row) + " \u2014 " + ["paid", "open", "overdue"][row % 3]
                }
            }
        }

        Panel {
            title: "Right to left"
            viewHeight: mirroredRows.implicitHeight + 2
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true

            Column {
                id: mirroredRows
                anchors.fill: parent
                anchors.margins: 1
                ItemDelegate {
                    width: parent.width
                    text: "Item delegate"
                    icon.name: "document-save"
                }
                CheckDelegate {
                    width: parent.width
                    text: "Check delegate"
                    checked: true
                }
                RadioDelegate {
                    width: parent.width
                    text: "Radio delegate"
                    checked: true
                }
                SwitchDelegate {
                    width: parent.width
                    text: "Switch delegate"
                    checked: true
                }
            }
        }
    }
}
