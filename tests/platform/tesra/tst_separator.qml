import QtQuick
import QtTest
import org.orvik.tesra as Tesra
import "../../harness/pixels.js" as Pixels

// Tesra.Separator: a one-pixel line in the separator colour of its colour set.
TestCase {
    id: testCase
    name: "Separator"
    when: windowShown
    visible: true
    width: 200
    height: 200

    Component {
        id: paneComponent

        // A pane of one colour set with a vertical separator drawn over its background.
        Rectangle {
            property alias separator: separator
            width: 40
            height: 40
            color: Tesra.Theme.backgroundColor
            Tesra.Theme.colorSet: Tesra.Theme.Window
            Tesra.Theme.inherit: false

            Tesra.Separator {
                id: separator
                x: 20
                height: parent.height
            }
        }
    }

    function init() {
        failOnWarning(/.*/)
    }

    function cleanup() {
        Tesra.Settings.colorScheme = "light"
    }

    function expectedColor(item: Item, ratio: real): color {
        return Tesra.ColorUtils.linearInterpolation(item.Tesra.Theme.backgroundColor, item.Tesra.Theme.textColor, ratio)
    }

    function drawnColor(pane) {
        const image = grabImage(pane)
        return image.pixel(20, 20)
    }

    function test_implicitSizeIsItsThickness() {
        const pane = createTemporaryObject(paneComponent, testCase)
        compare(pane.separator.implicitWidth, 1)
        compare(pane.separator.implicitHeight, 1)
        compare(pane.separator.weight, Tesra.Separator.Weight.Normal)
        verify(Tesra.Separator.Weight.Light !== Tesra.Separator.Weight.Normal)
    }

    function test_weights_data() {
        return [
            { tag: "normal in Window", weight: Tesra.Separator.Weight.Normal, ratio: 0.2, set: Tesra.Theme.Window, scheme: "light" },
            { tag: "light in Window", weight: Tesra.Separator.Weight.Light, ratio: 0.1, set: Tesra.Theme.Window, scheme: "light" },
            { tag: "normal in View, dark", weight: Tesra.Separator.Weight.Normal, ratio: 0.2, set: Tesra.Theme.View, scheme: "dark" },
            { tag: "light in Selection", weight: Tesra.Separator.Weight.Light, ratio: 0.1, set: Tesra.Theme.Selection, scheme: "light" },
            { tag: "normal in Header, dark", weight: Tesra.Separator.Weight.Normal, ratio: 0.2, set: Tesra.Theme.Header, scheme: "dark" }
        ]
    }

    function test_weights(data) {
        Tesra.Settings.colorScheme = data.scheme
        const pane = createTemporaryObject(paneComponent, testCase)
        pane.Tesra.Theme.colorSet = data.set
        pane.separator.weight = data.weight
        const expected = expectedColor(pane.separator, data.ratio)
        compare(Pixels.mismatch("property", pane.separator.color, expected), "")
        compare(Pixels.mismatch("drawn", drawnColor(pane), expected), "")
        verify(!Qt.colorEqual(drawnColor(pane), pane.color), "the line differs from its background")
    }

    function test_followsSchemeSetAndEnabled() {
        const pane = createTemporaryObject(paneComponent, testCase)
        const lightWindow = drawnColor(pane)
        compare(Pixels.mismatch("light window", lightWindow, expectedColor(pane.separator, 0.2)), "")

        Tesra.Settings.colorScheme = "dark"
        compare(Pixels.mismatch("dark window", pane.separator.color, expectedColor(pane.separator, 0.2)), "")
        compare(Pixels.mismatch("dark window drawn", drawnColor(pane), expectedColor(pane.separator, 0.2)), "")
        verify(!Qt.colorEqual(drawnColor(pane), lightWindow))

        pane.Tesra.Theme.colorSet = Tesra.Theme.Selection
        compare(Pixels.mismatch("selection", drawnColor(pane), expectedColor(pane.separator, 0.2)), "")

        pane.enabled = false
        compare(Pixels.mismatch("disabled", pane.separator.color, expectedColor(pane.separator, 0.2)), "")
        compare(pane.separator.Tesra.Theme.textColor, pane.separator.Tesra.Theme.disabledTextColor)
    }
}
