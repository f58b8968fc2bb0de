import QtQuick
import QtQuick.Controls
import org.orvik.tesra as Tesra

ApplicationWindow {
    id: window

    required property var pages
    required property bool headless
    property alias currentIndex: pageList.currentIndex
    property bool rightToLeft: false

    // Used by the headless run: one page, one scheme, one direction.
    function showPage(index: int, scheme: string, rtl: bool) {
        currentIndex = index
        Tesra.Settings.colorScheme = scheme
        rightToLeft = rtl
    }

    width: 1100
    height: 760
    visible: true
    title: "Coravel gallery"

    Item {
        anchors.fill: parent
        LayoutMirroring.enabled: window.rightToLeft
        LayoutMirroring.childrenInherit: true

        Rectangle {
            id: toolBar
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: toolRow.implicitHeight + Tesra.Units.largeSpacing * 2
            Tesra.Theme.colorSet: Tesra.Theme.Header
            Tesra.Theme.inherit: false
            color: Tesra.Theme.backgroundColor

            Row {
                id: toolRow
                anchors { left: parent.left; leftMargin: Tesra.Units.largeSpacing; verticalCenter: parent.verticalCenter }
                spacing: Tesra.Units.largeSpacing * 2

                Label {
                    text: window.pages.length > 0 ? window.pages[window.currentIndex].title : ""
                    font.bold: true
                    anchors.verticalCenter: parent.verticalCenter
                }
                GalleryToggle {
                    id: darkToggle
                    text: "Dark"
                    checked: Tesra.Settings.colorScheme === "dark"
                    onToggled: Tesra.Settings.colorScheme = darkToggle.checked ? "dark" : "light"
                }
                GalleryToggle {
                    id: rtlToggle
                    text: "Right to left"
                    checked: window.rightToLeft
                    onToggled: window.rightToLeft = rtlToggle.checked
                }
                GalleryToggle {
                    id: tabletToggle
                    text: "Tablet mode"
                    checked: Tesra.Settings.tabletMode
                    onToggled: Tesra.Settings.tabletMode = tabletToggle.checked
                }
                GalleryToggle {
                    id: enabledToggle
                    text: "Enabled"
                    checked: true
                }
            }
        }

        Rectangle {
            id: sideBar
            anchors { left: parent.left; top: toolBar.bottom; bottom: parent.bottom }
            width: 190
            Tesra.Theme.colorSet: Tesra.Theme.View
            Tesra.Theme.inherit: false
            color: Tesra.Theme.backgroundColor

            ListView {
                id: pageList
                anchors.fill: parent
                anchors.topMargin: Tesra.Units.smallSpacing
                model: window.pages
                delegate: Rectangle {
                    id: pageEntry
                    required property var modelData
                    required property int index
                    readonly property bool current: ListView.isCurrentItem
                    width: ListView.view.width
                    height: entryLabel.implicitHeight + Tesra.Units.mediumSpacing * 2
                    Tesra.Theme.colorSet: current ? Tesra.Theme.Selection : Tesra.Theme.View
                    Tesra.Theme.inherit: false
                    color: current ? Tesra.Theme.backgroundColor : "transparent"

                    Label {
                        id: entryLabel
                        anchors { left: parent.left; leftMargin: Tesra.Units.largeSpacing; verticalCenter: parent.verticalCenter }
                        text: pageEntry.modelData.title
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: pageEntry.ListView.view.currentIndex = pageEntry.index
                    }
                }
            }
        }

        Loader {
            id: pageLoader
            anchors { left: sideBar.right; right: parent.right; top: toolBar.bottom; bottom: parent.bottom }
            enabled: enabledToggle.checked
            source: window.pages.length > 0 ? window.pages[window.currentIndex].source : ""
        }
    }
}
