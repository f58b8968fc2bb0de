import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.orvik.tesra as Tesra
import Qt.labs.qmlmodels

// Scroll views around a list, a text area and a large image; split views with two and three
// items; a stack view, a swipe view with its page indicator, and header views on a table.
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
            title: "Scroll views"

            Sample {
                caption: "List"
                ScrollView {
                    width: 200
                    height: 160
                    ListView {
                        model: 40
                        delegate: ItemDelegate {
                            required property int index
                            width: ListView.view.width
                            text: "Row " + (index + 1)
                        }
                    }
                }
            }
            Sample {
                caption: "Text area"
                ScrollView {
                    width: 220
                    height: 160
                    TextArea {
                        text: Array.from({ length: 30 }, (_, i) => "Line " + (i + 1) + " of a long text").join("\n")
                    }
                }
            }
            Sample {
                caption: "Large image"
                ScrollView {
                    width: 200
                    height: 160
                    Rectangle {
                        implicitWidth: 600
                        implicitHeight: 500
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop {
                                position: 0
                                color: "#3b6ea8"
                            }
                            GradientStop {
                                position: 1
                                color: "#e0a030"
                            }
                        }
                    }
                }
            }
        }

        Section {
            title: "Split views"

            Sample {
                caption: "Two items"
                SplitView {
                    width: 300
                    height: 120
                    Rectangle {
                        SplitView.preferredWidth: 120
                        SplitView.minimumWidth: 60
                        color: Tesra.Theme.alternateBackgroundColor
                        Label {
                            anchors.centerIn: parent
                            text: "Side"
                        }
                    }
                    Rectangle {
                        SplitView.fillWidth: true
                        color: Tesra.Theme.backgroundColor
                        Label {
                            anchors.centerIn: parent
                            text: "Main"
                        }
                    }
                }
            }
            Sample {
                caption: "Three items, vertical"
                SplitView {
                    width: 200
                    height: 160
                    orientation: Qt.Vertical
                    Repeater {
                        model: 3
                        Rectangle {
                            required property int index
                            SplitView.preferredHeight: 40
                            SplitView.fillHeight: index === 1
                            color: index === 1 ? Tesra.Theme.backgroundColor : Tesra.Theme.alternateBackgroundColor
                        }
                    }
                }
            }
        }

        Section {
            title: "Stack and swipe views"

            Sample {
                caption: "Stack view, two pages deep"
                Column {
                    spacing: Tesra.Units.smallSpacing
                    StackView {
                        id: stack
                        width: 200
                        height: 100
                        clip: true
                        Component.onCompleted: {
                            push(stackPage, { text: "First page" }, StackView.Immediate)
                            push(stackPage, { text: "Second page" }, StackView.Immediate)
                        }
                    }
                    Row {
                        spacing: Tesra.Units.smallSpacing
                        Button {
                            text: "Push"
                            onClicked: stack.push(stackPage, { text: "Page " + (stack.depth + 1) })
                        }
                        Button {
                            text: "Pop"
                            onClicked: stack.pop()
                        }
                    }
                }
            }
            Sample {
                caption: "Swipe view"
                Column {
                    spacing: Tesra.Units.smallSpacing
                    Item {
                        width: 200
                        height: 100
                        SwipeView {
                            id: swipe
                            anchors.fill: parent
                            clip: true
                            currentIndex: 1
                            Repeater {
                                model: 3
                                Pane {
                                    id: swipePage
                                    required property int index
                                    Label {
                                        anchors.centerIn: parent
                                        text: "Swipe page " + (swipePage.index + 1)
                                    }
                                }
                            }
                        }
                    }
                    PageIndicator {
                        count: swipe.count
                        currentIndex: swipe.currentIndex
                        anchors.horizontalCenter: parent.horizontalCenter
                    }
                }
            }
        }

        Section {
            title: "Header views"

            Sample {
                caption: "Table with column and row headers"
                GridLayout {
                    columns: 2
                    rowSpacing: 0
                    columnSpacing: 0
                    Item {
                        implicitWidth: 1
                        implicitHeight: 1
                    }
                    HorizontalHeaderView {
                        syncView: table
                        clip: true
                        Layout.fillWidth: true
                    }
                    VerticalHeaderView {
                        syncView: table
                        clip: true
                        Layout.fillHeight: true
                    }
                    TableView {
                        id: table
                        implicitWidth: 320
                        implicitHeight: 150
                        clip: true
                        columnSpacing: 1
                        rowSpacing: 1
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
                        delegate: Rectangle {
                            required property var display
                            implicitWidth: 100
                            implicitHeight: 28
                            color: Tesra.Theme.backgroundColor
                            Label {
                                anchors.fill: parent
                                anchors.leftMargin: Tesra.Units.smallSpacing
                                verticalAlignment: Text.AlignVCenter
                                text: parent.display
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: stackPage
        Pane {
            property alias text: pageLabel.text
            Label {
                id: pageLabel
                anchors.centerIn: parent
            }
        }
    }
}
