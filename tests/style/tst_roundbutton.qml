pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl
import "../harness/pixels.js" as Pixels

// RoundButton: a circle, its paddings and colour sets.
TestCase {
    id: testCase
    name: "RoundButton"
    when: windowShown
    width: 400
    height: 300
    visible: true

    readonly property color paper: "white"

    Rectangle {
        id: canvas
        width: 400
        height: 300
        color: testCase.paper
    }

    // Reference colours of two sets, independent of any control.
    Item {
        id: buttonSet
        Tesra.Theme.colorSet: Tesra.Theme.Button
        Tesra.Theme.inherit: false
    }

    Item {
        id: selectionSet
        Tesra.Theme.colorSet: Tesra.Theme.Selection
        Tesra.Theme.inherit: false
    }

    Component {
        id: roundButtonComponent
        RoundButton {
            x: 20
            y: 20
        }
    }

    function init() {
        // Colours switch at once, so pixels can be read right after a change.
        Tesra.Units.shortDuration = 0
    }

    function cleanup() {
        Tesra.Units.reset()
        Tesra.Settings.reset()
        Qt.styleHints.useHoverEffects = false
    }

    function verifyPixel(image, x, y, expected, what) {
        verify(Pixels.near(image.pixel(x, y), expected, Pixels.blended), Pixels.describe(what, image.pixel(x, y), expected))
    }

    function contentTerm(control) {
        return control.implicitContentWidth + control.leftPadding + control.rightPadding
    }

    function test_implicitWidth_data() {
        return [
            { tag: "short text", props: { text: "OK" }, width: -1 },
        ]
    }

    function test_implicitWidth(data) {
        const control = createTemporaryObject(roundButtonComponent, canvas, data.props)
        const natural = Math.max(control.implicitBackgroundWidth, contentTerm(control))
        if (data.width < 0) {
            compare(control.implicitWidth, natural)
            verify(natural > Impl.Units.mediumControlHeight, "content decides")
        } else {
            compare(control.implicitWidth, data.width)
        }
        compare(control.implicitHeight, Math.max(Impl.Units.mediumControlHeight,
                                                 control.implicitContentHeight + control.topPadding + control.bottomPadding))
    }

    function test_sidePaddings_data() {
        return [
            { tag: "text", props: { text: "Text" } },
            { tag: "icon and text", props: { text: "Text", "icon.name": "document-save" } },
        ]
    }

    // Round buttons pad evenly on every side.
    function test_sidePaddings(data) {
        const control = createTemporaryObject(roundButtonComponent, canvas, data.props)
        compare([control.leftPadding, control.rightPadding, control.topPadding, control.bottomPadding], [5, 5, 5, 5])
    }

    function test_colourSets_data() {
        return [
            { tag: "plain", props: {}, set: Tesra.Theme.Button, inherit: false },
            { tag: "highlighted", props: { highlighted: true }, set: Tesra.Theme.Selection, inherit: false },
            { tag: "highlighted, disabled", props: { highlighted: true, enabled: false }, set: Tesra.Theme.Button, inherit: false },
            { tag: "flat", props: { flat: true }, set: Tesra.Theme.Button, inherit: true },
            { tag: "flat, pressed", props: { flat: true, down: true }, set: Tesra.Theme.Button, inherit: false },
            { tag: "flat, checked", props: { flat: true, checkable: true, checked: true },
              set: Tesra.Theme.Button, inherit: false },
        ]
    }

    function test_colourSets(data) {
        const control = createTemporaryObject(roundButtonComponent, canvas, data.props)
        compare(control.Tesra.Theme.colorSet, data.set)
        compare(control.Tesra.Theme.inherit, data.inherit)
    }

    // A highlighted round button fills with the selection colours.
    // Fill and outline on pixels.
    function test_highlightedLooks_data() {
        return [
            { tag: "default", scheme: "" },
            { tag: "light", scheme: "light" },
            { tag: "dark", scheme: "dark" },
        ]
    }

    function test_highlightedLooks(data) {
        if (data.scheme)
            Tesra.Settings.colorScheme = data.scheme
        const control = createTemporaryObject(roundButtonComponent, canvas, { highlighted: true, width: 40, height: 30 })
        const set = selectionSet
        verify(!Qt.colorEqual(selectionSet.Tesra.Theme.backgroundColor, buttonSet.Tesra.Theme.backgroundColor))
        const image = grabImage(canvas)
        verifyPixel(image, control.x + 20, control.y + 4, set.Tesra.Theme.backgroundColor, "fill")
        verifyPixel(image, control.x + 20, control.y, set.Tesra.Theme.focusColor, "outline")
    }

    function test_roundButtonIsRound() {
        const control = createTemporaryObject(roundButtonComponent, canvas, { "icon.name": "document-save" })
        compare(control.implicitWidth, control.implicitHeight)
        compare(control.radius, control.width / 2)
        compare(control.background.radius, control.radius)
        control.width = 60
        compare(control.background.radius, control.height / 2)
        const image = grabImage(canvas)
        verifyPixel(image, control.x + 1, control.y + 1, paper, "corner outside the circle")
        verifyPixel(image, control.x + 30, control.y + 3, buttonSet.Tesra.Theme.backgroundColor, "inside")
    }

    // A disabled highlighted button looks disabled: not the strong selection fill of an
    // enabled one, but the disabled button colours, its label in the disabled text colour.
    function test_highlightedDisabledLooks_data() {
        return [
            { tag: "light", scheme: "light" },
            { tag: "dark", scheme: "dark" },
        ]
    }

    function test_highlightedDisabledLooks(data) {
        Tesra.Settings.colorScheme = data.scheme
        const enabled = createTemporaryObject(roundButtonComponent, canvas, { highlighted: true, text: "+", width: 40, height: 30 })
        const disabled = createTemporaryObject(roundButtonComponent, canvas,
                                               { highlighted: true, enabled: false, text: "+", x: 80, width: 40, height: 30 })
        const image = grabImage(canvas)
        let differing = 0
        for (let y = 0; y < 30; ++y) {
            for (let x = 0; x < 40; ++x) {
                if (!Pixels.near(image.pixel(enabled.x + x, enabled.y + y), image.pixel(disabled.x + x, disabled.y + y)))
                    ++differing
            }
        }
        verify(differing > 100, "a disabled highlighted button differs from an enabled one: " + differing + " pixels")
        verifyPixel(image, disabled.x + 20, disabled.y + 4, buttonSet.Tesra.Theme.backgroundColor, "fill")
        verify(Qt.colorEqual(disabled.Tesra.Theme.textColor, buttonSet.Tesra.Theme.disabledTextColor),
               "label in the disabled text colour: " + disabled.Tesra.Theme.textColor)
        // It is highlighted again once enabled.
        disabled.enabled = true
        compare(disabled.Tesra.Theme.colorSet, Tesra.Theme.Selection)
    }

    // Taking the content item away leaves a button without a label, and says nothing.
    function test_withoutContentItem() {
        const control = createTemporaryObject(roundButtonComponent, canvas, { text: "+" })
        control.contentItem = null
        compare(control.baselineOffset, 0)
        control.text = "-"
        control.highlighted = true
        waitForRendering(control)
    }
}
