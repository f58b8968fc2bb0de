pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl
import "../harness/pixels.js" as Pixels

// DelayButton: paddings, colours, the progress fill and its transitions.
TestCase {
    id: testCase
    name: "DelayButton"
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
        id: delayButtonComponent
        DelayButton {
            x: 20
            y: 20
        }
    }

    Component {
        id: plainContentComponent
        Item {
            implicitWidth: 30
            implicitHeight: 10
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
        const control = createTemporaryObject(delayButtonComponent, canvas, data.props)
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

    // The wider unit pads text where it meets the frame; icons keep the base padding.
    function test_sidePaddings_data() {
        const base = 5
        const wide = Impl.Units.mediumHorizontalPadding
        return [
            { tag: "text", props: { text: "Text" }, left: wide, right: wide },
            { tag: "icon and text", props: { text: "Text", "icon.name": "document-save" }, left: base, right: wide },
            { tag: "icon", props: { "icon.name": "document-save" }, left: base, right: base },
            { tag: "text shown as icon only", props: { text: "Text", "icon.name": "document-save", display: T.AbstractButton.IconOnly },
              left: base, right: base },
            { tag: "text only despite an icon", props: { text: "Text", "icon.name": "document-save", display: T.AbstractButton.TextOnly },
              left: wide, right: wide },
            { tag: "text under icon", props: { text: "Text", "icon.name": "document-save", display: T.AbstractButton.TextUnderIcon },
              left: wide, right: wide },
            { tag: "foreign content", props: { text: "Text" }, foreign: true, left: base, right: base },
            { tag: "foreign content, text only", props: { text: "Text", display: T.AbstractButton.TextOnly }, foreign: true,
              left: wide, right: base },
        ]
    }

    function test_sidePaddings(data) {
        const props = Object.assign({}, data.props)
        if (data.foreign)
            props.contentItem = createTemporaryObject(plainContentComponent, testCase)
        const control = createTemporaryObject(delayButtonComponent, canvas, props)
        compare(control.leftPadding, data.left, "left")
        compare(control.rightPadding, data.right, "right")
        compare([control.topPadding, control.bottomPadding], [5, 5], "top and bottom")
        compare(control.spacing, Tesra.Units.mediumSpacing)
        compare([control.icon.width, control.icon.height], [16, 16])
    }

    function test_colourSets_data() {
        return [
            { tag: "plain", props: {}, set: Tesra.Theme.Button, inherit: false },
            { tag: "highlighted", props: { highlighted: true }, set: Tesra.Theme.Selection, inherit: false },
            { tag: "highlighted, disabled", props: { highlighted: true, enabled: false }, set: Tesra.Theme.Button,
              inherit: false },
        ]
    }

    function test_colourSets(data) {
        const control = createTemporaryObject(delayButtonComponent, canvas, data.props)
        compare(control.Tesra.Theme.colorSet, data.set)
        compare(control.Tesra.Theme.inherit, data.inherit)
    }

    // The delay button's fill is the palette's button colour and its progress shows in the
    // selection set's colours when highlighted.
    function test_delayButtonColours_data() {
        return [
            { tag: "normal", highlighted: false },
            { tag: "highlighted", highlighted: true },
        ]
    }

    function test_delayButtonColours(data) {
        const control = createTemporaryObject(delayButtonComponent, canvas,
                                              { highlighted: data.highlighted, width: 100, height: 30, progress: 0.5 })
        const set = data.highlighted ? selectionSet : buttonSet
        verify(!Qt.colorEqual(selectionSet.Tesra.Theme.alternateBackgroundColor, buttonSet.Tesra.Theme.alternateBackgroundColor))
        const image = grabImage(canvas)
        verifyPixel(image, control.x + 25, control.y + 4, set.Tesra.Theme.alternateBackgroundColor, "progress")
        verifyPixel(image, control.x + 75, control.y + 4, control.palette.button, "rest")
        verifyPixel(image, control.x + 75, control.y, data.highlighted ? set.Tesra.Theme.focusColor : Impl.Theme.separatorColor(), "outline")
    }

    // Letting go halfway runs the fill back in 30 % of the time it took to build.
    function test_delayButtonReleasedHalfway() {
        const delay = 2000
        const control = createTemporaryObject(delayButtonComponent, canvas, { text: "Hold", delay: delay })
        mousePress(control)
        tryVerify(() => control.progress >= 0.5, delay * 2)
        mouseRelease(control)
        const progress = control.progress
        verify(progress < 1)
        const released = Date.now()
        tryCompare(control, "progress", 0, delay)
        const elapsed = Date.now() - released
        const expected = delay * 0.3 * progress
        verify(elapsed >= expected / 2 && elapsed < expected + 500, "ran back in " + elapsed + " ms, not " + expected)
    }

    function test_delayButtonActivates() {
        const control = createTemporaryObject(delayButtonComponent, canvas, { text: "Hold", delay: 100 })
        const spy = createTemporaryObject(signalSpyComponent, testCase, { target: control, signalName: "activated" })
        mousePress(control)
        spy.wait(2000)
        mouseRelease(control)
        compare(control.progress, 1)
    }

    // A sliver thinner than the corner radius stays inside the outline; from the radius on it
    // takes the full height; its trailing corners round only at the far end.
    function test_progressFill_data() {
        return [
            { tag: "empty", progress: 0, shown: false, reduced: true, trailing: 0 },
            { tag: "sliver", progress: 0.02, shown: true, reduced: true, trailing: 0 },
            { tag: "half", progress: 0.5, shown: true, reduced: false, trailing: 0 },
            { tag: "almost full", progress: 0.99, shown: true, reduced: false, trailing: 2 },
            { tag: "full", progress: 1, shown: true, reduced: false, trailing: 3 },
            { tag: "half, mirrored", progress: 0.5, rtl: true, shown: true, reduced: false, trailing: 0 },
            { tag: "full, mirrored", progress: 1, rtl: true, shown: true, reduced: false, trailing: 3 },
        ]
    }

    function test_progressFill(data) {
        const control = createTemporaryObject(delayButtonComponent, canvas, { width: 100, height: 30, delay: 0 })
        control.LayoutMirroring.enabled = data.rtl ?? false
        control.progress = data.progress
        const background = control.background
        const fill = Array.from(background.children).find(child => child.radiusThreshold !== undefined)
        compare(fill.visible, data.shown)
        compare(fill.width, data.progress * 100)
        compare(fill.x, data.rtl ? (1 - data.progress) * 100 : 0)
        compare(fill.state, data.reduced ? "reducedHeight" : "normalHeight")
        tryCompare(fill, "height", data.reduced ? 30 - 3 : 30)
        tryCompare(fill, "y", data.reduced ? 1.5 : 0)
        const leading = data.rtl ? [fill.corners.topRightRadius, fill.corners.bottomRightRadius]
                                 : [fill.corners.topLeftRadius, fill.corners.bottomLeftRadius]
        const trailing = data.rtl ? [fill.corners.topLeftRadius, fill.corners.bottomLeftRadius]
                                  : [fill.corners.topRightRadius, fill.corners.bottomRightRadius]
        compare(leading, [3, 3])
        fuzzyCompare(trailing[0], data.trailing, 1e-9)
        fuzzyCompare(trailing[1], data.trailing, 1e-9)
        verify(Qt.colorEqual(fill.border.color, control.Tesra.Theme.focusColor))
        compare(fill.border.width, background.border.width)
    }

    // Reaching the corner radius, the fill grows to its full height over its share of the delay.
    function test_progressFillGrowsToFullHeight() {
        const control = createTemporaryObject(delayButtonComponent, canvas, { width: 100, height: 30, delay: 2000 })
        const fill = Array.from(control.background.children).find(child => child.radiusThreshold !== undefined)
        control.progress = 0.01
        compare(fill.height, 27)
        control.progress = 0.04
        compare(fill.state, "normalHeight")
        verify(fill.height < 30, "grows, does not jump")
        tryCompare(fill, "height", 30, 2000)
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }
}
