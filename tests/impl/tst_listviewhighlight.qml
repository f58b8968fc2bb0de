import QtQuick
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl
import "../harness/pixels.js" as Pixels

TestCase {
    id: testCase
    name: "ListViewHighlight"
    when: windowShown
    width: 200
    height: 200
    visible: true

    Rectangle {
        id: canvas
        width: 100
        height: 60
        color: "white"

        Impl.ListViewHighlight {
            id: highlight
            x: 10
            y: 10
            width: 80
            height: 30
        }
        Item {
            id: selection
            Tesra.Theme.colorSet: Tesra.Theme.Selection
            Tesra.Theme.inherit: false
        }
    }

    function init() {
        highlight.currentIndex = -1
        highlight.count = 0
        highlight.alwaysCurveCorners = false
    }

    function cleanup() {
        Tesra.Settings.colorScheme = "light"
    }

    function test_corners_data() {
        return [
            { tag: "defaults", currentIndex: -1, count: 0, always: false, top: 0, bottom: 0 },
            { tag: "empty list, row 0", currentIndex: 0, count: 0, always: false, top: 3, bottom: 3 },
            { tag: "single row", currentIndex: 0, count: 1, always: false, top: 3, bottom: 3 },
            { tag: "first of five", currentIndex: 0, count: 5, always: false, top: 3, bottom: 0 },
            { tag: "middle of five", currentIndex: 2, count: 5, always: false, top: 0, bottom: 0 },
            { tag: "last of five", currentIndex: 4, count: 5, always: false, top: 0, bottom: 3 },
            { tag: "always curved", currentIndex: 2, count: 5, always: true, top: 3, bottom: 3 },
        ]
    }

    function test_corners(data) {
        highlight.currentIndex = data.currentIndex
        highlight.count = data.count
        highlight.alwaysCurveCorners = data.always
        const c = highlight.corners
        compare([c.topLeftRadius, c.topRightRadius], [data.top, data.top])
        compare([c.bottomLeftRadius, c.bottomRightRadius], [data.bottom, data.bottom])
    }

    // The selection set's colours, whatever set is in effect around it; no size of its own.
    function test_selectionColours_data() {
        return [
            { tag: "light", scheme: "light" },
            { tag: "dark", scheme: "dark" },
        ]
    }

    function test_selectionColours(data) {
        Tesra.Settings.colorScheme = data.scheme
        const theme = selection.Tesra.Theme
        verify(!Qt.colorEqual(theme.alternateBackgroundColor, canvas.Tesra.Theme.alternateBackgroundColor))
        const image = grabImage(canvas)
        verify(Pixels.near(image.pixel(50, 25), theme.alternateBackgroundColor), "fill")
        verify(Pixels.near(image.pixel(10, 25), theme.focusColor), "border")
        compare(highlight.border.width, Impl.Units.smallBorder)
        compare([highlight.implicitWidth, highlight.implicitHeight], [0, 0])
    }
}
