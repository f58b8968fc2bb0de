import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tesra as Tesra
import "../harness/pixels.js" as Pixels

// MenuBarItem: paddings, the label and its colours, and the highlight that fades in and out.
TestCase {
    id: testCase
    name: "MenuBarItem"
    when: windowShown
    width: 300
    height: 200
    visible: true

    Rectangle {
        id: canvas
        anchors.fill: parent
        color: "white"
        Tesra.Theme.colorSet: Tesra.Theme.Header
        Tesra.Theme.inherit: false
    }

    Component {
        id: itemComponent
        MenuBarItem {
            x: 20
            y: 20
        }
    }

    function cleanup() {
        Tesra.Units.reset()
        Tesra.Settings.reset()
        Qt.styleHints.useHoverEffects = false // qmllint disable type
    }

    function test_size() {
        const item = createTemporaryObject(itemComponent, canvas, { text: "File" })
        compare(item.topPadding, Tesra.Units.smallSpacing)
        compare(item.bottomPadding, Tesra.Units.smallSpacing)
        compare(item.leftPadding, Tesra.Units.largeSpacing)
        compare(item.rightPadding, Tesra.Units.largeSpacing)
        verify(item.hoverEnabled)
        compare(item.implicitWidth, Math.max(40, item.contentItem.implicitWidth + item.leftPadding + item.rightPadding))
        compare(item.implicitHeight, Math.max(Tesra.Units.gridUnit + 2 * Tesra.Units.smallSpacing,
                                              item.contentItem.implicitHeight + item.topPadding + item.bottomPadding))
        compare(item.contentItem.horizontalAlignment, Text.AlignHCenter)
        compare(item.contentItem.elide, Text.ElideRight)
    }

    function test_emptyText() {
        const item = createTemporaryObject(itemComponent, canvas)
        verify(!item.contentItem.visible)
        compare(item.implicitWidth, 40)
        item.text = "Edit"
        verify(item.contentItem.visible)
        compare(item.contentItem.text, item.Tesra.MnemonicData.richTextLabel)
    }

    // Inherits its bar's colours; hovered and not pressed, its text takes the highlighted text
    // colour, over the highlight.
    function test_colours() {
        Qt.styleHints.useHoverEffects = true // qmllint disable type
        const item = createTemporaryObject(itemComponent, canvas, { text: "File" })
        compare(item.contentItem.color, canvas.Tesra.Theme.textColor)
        compare(item.background.color, canvas.Tesra.Theme.highlightColor)
        compare(item.background.opacity, 0)
        mouseMove(item, item.width / 2, item.height / 2)
        tryCompare(item, "hovered", true)
        compare(item.contentItem.color, canvas.Tesra.Theme.highlightedTextColor)
        mousePress(item, item.width / 2, item.height / 2)
        compare(item.contentItem.color, canvas.Tesra.Theme.textColor)
        mouseRelease(item, item.width / 2, item.height / 2)
    }

    function test_highlight() {
        const item = createTemporaryObject(itemComponent, canvas, { text: "File" })
        item.highlighted = true
        // It fades in.
        verify(item.background.opacity < 0.7)
        tryCompare(item.background, "opacity", 0.7)
        // A frame of what is there now: with nothing left to draw none comes, and the wait
        // would run to its timeout.
        item.Window.window.update()
        waitForRendering(item)
        const image = grabImage(canvas)
        const expected = Pixels.over(canvas.Tesra.Theme.highlightColor, 0.7, canvas.color)
        const pixel = image.pixel(item.x + 3, item.y + 3)
        verify(Pixels.near(pixel, expected, Pixels.blended), Pixels.describe("highlight", pixel, expected))
        item.highlighted = false
        tryCompare(item.background, "opacity", 0)
    }
}
