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
    // The page is built afresh for each picture, so that every shot shows it as it starts in
    // that scheme and direction (pages open their popups on start in a headless run).
    function showPage(index: int, scheme: string, rtl: bool) {
        showShot(index, scheme, rtl, "")
    }

    // A page that needs more than one picture names its views in a `shots` list of
    // strings; the headless run takes a picture of each, and `shot` tells the page, as it
    // starts, which one to show.
    property string shot: ""
    function showShot(index: int, scheme: string, rtl: bool, name: string) {
        pageLoader.active = false
        currentIndex = index
        Tesra.Settings.colorScheme = scheme
        rightToLeft = rtl
        shot = name
        pageLoader.active = true
    }
    function shotsOfPage(): var {
        return pageShots
    }
    // Only some pages have shots.
    // qmllint disable
    readonly property var pageShots: pageLoader.item && pageLoader.item.shots !== undefined ? pageLoader.item.shots : []
    // qmllint enable

    // The framework's scheme for the two switches of the tool bar.
    function schemeName(dark: bool, highContrast: bool): string {
        return highContrast ? (dark ? "high-contrast-dark" : "high-contrast") : (dark ? "dark" : "light")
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
                Switch {
                    id: darkToggle
                    text: "Dark"
                    checked: Tesra.Settings.colorScheme.endsWith("dark")
                    anchors.verticalCenter: parent.verticalCenter
                    onToggled: Tesra.Settings.colorScheme = window.schemeName(darkToggle.checked, contrastToggle.checked)
                }
                Switch {
                    id: contrastToggle
                    text: "High contrast"
                    checked: Tesra.Settings.colorScheme.startsWith("high-contrast")
                    anchors.verticalCenter: parent.verticalCenter
                    onToggled: Tesra.Settings.colorScheme = window.schemeName(darkToggle.checked, contrastToggle.checked)
                }
                Switch {
                    id: motionToggle
                    text: "Reduced motion"
                    checked: Tesra.Settings.reducedMotion
                    anchors.verticalCenter: parent.verticalCenter
                    onToggled: Tesra.Settings.reducedMotion = motionToggle.checked
                }
                Switch {
                    id: rtlToggle
                    text: "Right to left"
                    checked: window.rightToLeft
                    anchors.verticalCenter: parent.verticalCenter
                    onToggled: window.rightToLeft = rtlToggle.checked
                }
                Switch {
                    id: tabletToggle
                    text: "Tablet mode"
                    checked: Tesra.Settings.tabletMode
                    anchors.verticalCenter: parent.verticalCenter
                    onToggled: Tesra.Settings.tabletMode = tabletToggle.checked
                }
                Switch {
                    id: enabledToggle
                    text: "Enabled"
                    checked: true
                    anchors.verticalCenter: parent.verticalCenter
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
                delegate: ItemDelegate {
                    required property var modelData
                    required property int index
                    width: ListView.view.width
                    text: modelData.title
                    highlighted: ListView.isCurrentItem
                    onClicked: ListView.view.currentIndex = index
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
