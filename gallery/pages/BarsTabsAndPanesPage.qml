import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.orvik.tesra as Tesra

// Tool bars and tab bars heading and ending pages, tab buttons checked at either end and in
// the middle, a crowded tab bar, tool separators, frames, group boxes, panes and pages.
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

    component DemoPage: Page {
        width: 300
        height: 150
    }

    Column {
        id: column
        x: 20
        y: 20
        width: page.width - 40
        spacing: Tesra.Units.largeSpacing * 2

        Section {
            title: "Tool bars"

            Sample {
                caption: "Header and footer of a page"
                DemoPage {
                    header: ToolBar {
                        RowLayout {
                            anchors.fill: parent
                            ToolButton {
                                icon.name: "arrow-left"
                            }
                            ToolSeparator {}
                            ToolButton {
                                text: "Open"
                                icon.name: "document-open"
                            }
                            Item {
                                Layout.fillWidth: true
                            }
                            ToolButton {
                                id: menuButton
                                text: "Menu"
                                // As the framework's tool bars do for buttons that open menus.
                                Component.onCompleted: menuButton.background.showMenuArrow = true
                            }
                        }
                    }
                    footer: ToolBar {
                        RowLayout {
                            anchors.fill: parent
                            Label {
                                text: "3 items"
                                Layout.fillWidth: true
                            }
                            ToolButton {
                                text: "Done"
                            }
                        }
                    }
                    Label {
                        anchors.centerIn: parent
                        text: "Page content"
                    }
                }
            }
            Sample {
                caption: "Separators"
                Row {
                    spacing: Tesra.Units.largeSpacing
                    ToolSeparator {}
                    ToolSeparator {
                        orientation: Qt.Horizontal
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
        }

        Section {
            title: "Tab bars"

            Sample {
                caption: "Header, first tab"
                DemoPage {
                    height: 90
                    header: TabBar {
                        TabButton {
                            text: "General"
                        }
                        TabButton {
                            text: "Colours"
                        }
                        TabButton {
                            text: "Fonts"
                        }
                    }
                }
            }
            Sample {
                caption: "Header, middle tab, keyboard focus"
                DemoPage {
                    height: 90
                    header: TabBar {
                        currentIndex: 1
                        TabButton {
                            text: "General"
                        }
                        TabButton {
                            text: "Colours"
                            Component.onCompleted: forceActiveFocus(Qt.TabFocusReason)
                        }
                        TabButton {
                            text: "Fonts"
                        }
                    }
                }
            }
            Sample {
                caption: "Footer, last tab, icons"
                DemoPage {
                    height: 90
                    footer: TabBar {
                        currentIndex: 2
                        TabButton {
                            text: "Open"
                            icon.name: "document-open"
                        }
                        TabButton {
                            text: "Copy"
                            icon.name: "edit-copy"
                        }
                        TabButton {
                            text: "Save"
                            icon.name: "document-save"
                        }
                    }
                }
            }
            Sample {
                caption: "More tabs than fit"
                TabBar {
                    width: 300
                    currentIndex: 2
                    Repeater {
                        model: 9
                        TabButton {
                            required property int index
                            text: "Document " + (index + 1)
                            width: implicitWidth
                        }
                    }
                }
            }
            Sample {
                caption: "Disabled"
                TabBar {
                    enabled: false
                    TabButton {
                        text: "One"
                    }
                    TabButton {
                        text: "Two"
                    }
                }
            }
        }

        Section {
            title: "Panes"

            Sample {
                caption: "Frame"
                Frame {
                    Label {
                        text: "Framed content"
                    }
                }
            }
            Sample {
                caption: "Group box"
                GroupBox {
                    title: "Options"
                    Column {
                        CheckBox {
                            text: "First"
                            checked: true
                        }
                        CheckBox {
                            text: "Second"
                        }
                    }
                }
            }
            Sample {
                caption: "Group box without a title"
                GroupBox {
                    Label {
                        text: "No title, no room for one"
                    }
                }
            }
            Sample {
                caption: "Pane in the view colours"
                Pane {
                    Tesra.Theme.colorSet: Tesra.Theme.View
                    Tesra.Theme.inherit: false
                    Label {
                        text: "Content on a pane"
                    }
                }
            }
        }
    }
}
