import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tesra as Tesra
import "../harness/pixels.js" as Pixels

// MenuSeparator: a one-pixel line in the separator colour, which takes no focus and no hover.
TestCase {
    id: testCase
    name: "MenuSeparator"
    when: windowShown
    width: 300
    height: 100
    visible: true

    Rectangle {
        id: canvas
        anchors.fill: parent
        color: "#00ff00"
    }

    Component {
        id: separatorComponent
        MenuSeparator {
            x: 10
            y: 10
        }
    }

    // The line's colour, worked out by the framework for the set in effect.
    Tesra.Separator {
        id: reference
        visible: false
    }

    function cleanup() {
        Tesra.Settings.colorScheme = "light"
    }

    function test_size() {
        const separator = createTemporaryObject(separatorComponent, canvas)
        compare(separator.implicitWidth, Tesra.Units.gridUnit * 8)
        compare(separator.implicitHeight, 1)
        compare(separator.focusPolicy, Qt.NoFocus)
        verify(!separator.hoverEnabled)
    }

    function test_line_data() {
        return [{ tag: "light", scheme: "light" }, { tag: "dark", scheme: "dark" }]
    }

    function test_line(data) {
        Tesra.Settings.colorScheme = data.scheme
        const separator = createTemporaryObject(separatorComponent, canvas, { width: 100 })
        waitForRendering(separator)
        const image = grabImage(canvas)
        const line = image.pixel(50, 10)
        verify(Pixels.near(line, reference.color), Pixels.describe("line", line, reference.color))
        // Nothing above or below the line.
        verify(Pixels.near(image.pixel(50, 9), canvas.color))
        verify(Pixels.near(image.pixel(50, 11), canvas.color))
        // The line spans the separator's width.
        verify(Pixels.near(image.pixel(109, 10), reference.color))
        verify(Pixels.near(image.pixel(111, 10), canvas.color))
    }

    function test_clicks() {
        const separator = createTemporaryObject(separatorComponent, canvas, { width: 100 })
        mouseClick(separator, 50, 0)
        verify(!separator.activeFocus)
        verify(!separator.hovered)
    }
}
