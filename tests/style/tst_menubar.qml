import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tesra as Tesra
import "../harness/pixels.js" as Pixels

// MenuBar: the header colours, Alt plus a mnemonic, moving between menus and closing.
TestCase {
    id: testCase
    name: "MenuBar"
    when: windowShown
    width: 400
    height: 300
    visible: true

    Rectangle {
        id: canvas
        anchors.fill: parent
        color: "#00ff00"
    }

    Component {
        id: barComponent
        MenuBar {
            property alias file: file
            property alias edit: edit
            property alias view: view
            width: 400
            Menu {
                id: file
                title: "File"
                MenuItem {
                    text: "Open"
                }
                MenuItem {
                    text: "Save"
                }
            }
            Menu {
                id: edit
                title: "Edit"
                MenuItem {
                    text: "Copy"
                }
            }
            Menu {
                id: view
                title: "View"
                MenuItem {
                    text: "Zoom"
                }
            }
        }
    }

    // The header set's colours, independent of any control.
    Item {
        id: headerSet
        Tesra.Theme.colorSet: Tesra.Theme.Header
        Tesra.Theme.inherit: false
    }

    function cleanup() {
        Tesra.Units.reset()
        Tesra.Settings.reset()
        Qt.styleHints.useHoverEffects = false // qmllint disable type
    }

    // Hovering an item of the bar highlights it, under a label in the highlighted text colour.
    function test_hover() {
        Qt.styleHints.useHoverEffects = true // qmllint disable type
        const bar = createTemporaryObject(barComponent, canvas)
        const item = bar.itemAt(2)
        mouseMove(item, item.width / 2, item.height / 2)
        tryCompare(item, "highlighted", true)
        compare(item.contentItem.color, headerSet.Tesra.Theme.highlightedTextColor)
        tryCompare(item.background, "opacity", 0.7)
        mouseMove(canvas, 300, 250)
        tryCompare(item, "highlighted", false)
    }

    function test_look_data() {
        return [{ tag: "light", scheme: "light" }, { tag: "dark", scheme: "dark" }]
    }

    function test_look(data) {
        Tesra.Settings.colorScheme = data.scheme
        const bar = createTemporaryObject(barComponent, canvas)
        compare(bar.Tesra.Theme.colorSet, Tesra.Theme.Header)
        verify(!bar.Tesra.Theme.inherit)
        compare(bar.count, 3)
        compare(bar.implicitHeight, Math.max(bar.implicitBackgroundHeight, bar.contentHeight + bar.topPadding + bar.bottomPadding))
        // The bar's items sit in a row, each as wide as its label and paddings.
        const first = bar.itemAt(0)
        const second = bar.itemAt(1)
        compare(second.x, first.x + first.width + bar.spacing)
        waitForRendering(bar)
        const image = grabImage(bar)
        const paper = image.pixel(bar.width - 5, bar.height / 2)
        verify(Pixels.near(paper, headerSet.Tesra.Theme.backgroundColor), Pixels.describe("bar", paper, headerSet.Tesra.Theme.backgroundColor))
        compare(first.contentItem.color, headerSet.Tesra.Theme.textColor)
    }

    // Alt plus the marked letter opens that menu.
    function test_mnemonic() {
        const bar = createTemporaryObject(barComponent, canvas)
        const item = bar.itemAt(1)
        tryCompare(item.Tesra.MnemonicData, "sequence", "Alt+E")
        keyClick(Qt.Key_E, Qt.AltModifier)
        tryCompare(bar.edit, "opened", true)
        verify(!bar.file.visible)
        keyClick(Qt.Key_Escape)
        tryCompare(bar.edit, "visible", false)
    }

    function test_leftRight() {
        const bar = createTemporaryObject(barComponent, canvas)
        mouseClick(bar.itemAt(0))
        tryCompare(bar.file, "opened", true)
        keyClick(Qt.Key_Right)
        tryCompare(bar.edit, "opened", true)
        tryCompare(bar.file, "visible", false)
        verify(bar.itemAt(1).highlighted)
        keyClick(Qt.Key_Right)
        tryCompare(bar.view, "opened", true)
        keyClick(Qt.Key_Left)
        tryCompare(bar.edit, "opened", true)
        tryCompare(bar.view, "visible", false)
        // A click elsewhere closes the open menu.
        mouseClick(canvas, 300, 250)
        tryCompare(bar.edit, "visible", false)
        verify(!bar.itemAt(1).highlighted)
    }

    function test_clickTogglesMenu() {
        const bar = createTemporaryObject(barComponent, canvas)
        const item = bar.itemAt(0)
        mouseClick(item)
        tryCompare(bar.file, "opened", true)
        // Below its item.
        const origin = bar.file.contentItem.parent.mapToItem(bar, 0, 0)
        compare(origin.x, item.x)
        compare(origin.y, bar.height)
        mouseClick(item)
        tryCompare(bar.file, "visible", false)
    }
}
