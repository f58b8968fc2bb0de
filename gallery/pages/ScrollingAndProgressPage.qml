import QtQuick
import QtQuick.Controls
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// Scroll bars on a list, a scroll indicator on a flickable, progress bars, busy indicators and
// page indicators in their common states.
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

    // A framed view, so the bars are seen against the content they scroll.
    component Frame: Rectangle {
        width: 220
        height: 160
        color: Tesra.Theme.backgroundColor
        border.color: Impl.Theme.separatorColor()
        Tesra.Theme.colorSet: Tesra.Theme.View
        Tesra.Theme.inherit: false
    }

    Column {
        id: column
        x: 20
        y: 20
        width: page.width - 40
        spacing: Tesra.Units.largeSpacing * 3

        Section {
            title: "Scroll bars"

            Sample {
                text: "A list with a scroll bar"
                Frame {
                    ListView {
                        anchors.fill: parent
                        anchors.margins: 1
                        clip: true
                        model: 100
                        delegate: ItemDelegate {
                            required property int index
                            width: ListView.view.width
                            text: "Row " + (index + 1)
                        }
                        ScrollBar.vertical: ScrollBar {}
                    }
                }
            }
            Sample {
                text: "A flickable with a scroll indicator"
                Frame {
                    Flickable {
                        id: flickable
                        anchors.fill: parent
                        anchors.margins: 1
                        clip: true
                        contentWidth: grid.width
                        contentHeight: grid.height
                        contentY: 60
                        Grid {
                            id: grid
                            columns: 8
                            spacing: 4
                            Repeater {
                                model: 96
                                Rectangle {
                                    required property int index
                                    width: 36
                                    height: 36
                                    radius: Impl.Units.smallRadius
                                    color: Tesra.ColorUtils.linearInterpolation(Tesra.Theme.backgroundColor,
                                                                                Tesra.Theme.focusColor,
                                                                                0.1 + (index % 9) / 12)
                                }
                            }
                        }
                        ScrollIndicator.vertical: ScrollIndicator {
                            active: true
                        }
                        ScrollIndicator.horizontal: ScrollIndicator {
                            active: true
                        }
                    }
                }
            }
            Sample {
                text: "Horizontal, pressed"
                ScrollBar {
                    orientation: Qt.Horizontal
                    width: 200
                    size: 0.3
                    position: 0.4
                    pressed: true
                }
            }
            Sample {
                text: "As needed, active"
                ScrollBar {
                    orientation: Qt.Horizontal
                    width: 200
                    size: 0.5
                    position: 0.1
                    policy: ScrollBar.AsNeeded
                    active: true
                }
            }
            Sample {
                text: "Disabled"
                ScrollBar {
                    height: 120
                    size: 0.4
                    position: 0.3
                    enabled: false
                }
            }
        }

        Section {
            title: "Progress bars"

            Sample {
                text: "Empty"
                ProgressBar {
                    value: 0
                }
            }
            Sample {
                text: "Half"
                ProgressBar {
                    value: 0.5
                }
            }
            Sample {
                text: "Full"
                ProgressBar {
                    value: 1
                }
            }
            Sample {
                text: "Indeterminate"
                ProgressBar {
                    indeterminate: true
                }
            }
            Sample {
                text: "Disabled"
                ProgressBar {
                    value: 0.3
                    enabled: false
                }
            }
        }

        Section {
            title: "Busy indicators"

            Sample {
                text: "Running"
                BusyIndicator {}
            }
            Sample {
                text: "Stopped"
                BusyIndicator {
                    running: false
                }
            }
            Sample {
                text: "Disabled"
                BusyIndicator {
                    enabled: false
                }
            }
            Sample {
                text: "Large"
                BusyIndicator {
                    width: 96
                    height: 96
                }
            }
        }

        Section {
            title: "Page indicators"

            Sample {
                text: "Five pages, the third current"
                PageIndicator {
                    count: 5
                    currentIndex: 2
                }
            }
            Sample {
                text: "Interactive"
                PageIndicator {
                    count: 8
                    currentIndex: 0
                    interactive: true
                }
            }
            Sample {
                text: "One page"
                PageIndicator {
                    count: 1
                }
            }
            Sample {
                text: "Disabled"
                PageIndicator {
                    count: 4
                    currentIndex: 1
                    enabled: false
                }
            }
        }
    }
}
