pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// The four push buttons: implicit sizes, paddings, colour sets and what they draw.
TestCase {
    id: testCase
    name: "Buttons"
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
        id: buttonComponent
        Button {
            x: 20
            y: 20
        }
    }
    Component {
        id: toolButtonComponent
        ToolButton {
            x: 20
            y: 20
        }
    }
    Component {
        id: roundButtonComponent
        RoundButton {
            x: 20
            y: 20
        }
    }
    Component {
        id: delayButtonComponent
        DelayButton {
            x: 20
            y: 20
        }
    }
    // A container that gives its button other colours before the button is complete.
    Component {
        id: recolouredComponent
        Item {
            property alias button: inner
            property alias toolButton: innerTool
            Button {
                id: inner
                Tesra.Theme.colorSet: Tesra.Theme.View
                Tesra.Theme.inherit: true
            }
            ToolButton {
                id: innerTool
                Tesra.Theme.colorSet: Tesra.Theme.View
                Tesra.Theme.inherit: true
            }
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

    function near(actual, expected) {
        const a = Qt.color(actual)
        const e = Qt.color(expected)
        return Math.abs(a.r - e.r) < 0.02 && Math.abs(a.g - e.g) < 0.02 && Math.abs(a.b - e.b) < 0.02
    }

    function verifyPixel(image, x, y, expected, what) {
        verify(near(image.pixel(x, y), expected), what + ": " + image.pixel(x, y) + ", not " + expected)
    }

    function labelOf(control) {
        return Array.from(control.contentItem.children).find(child => child.objectName === "labelItem") ?? null
    }

    function contentTerm(control) {
        return control.implicitContentWidth + control.leftPadding + control.rightPadding
    }

    // Only Button keeps five label icons of width for a text, whatever it displays.
    function test_implicitWidth_data() {
        const five = 16 * 5
        return [
            { tag: "short text", component: buttonComponent, props: { text: "OK" }, width: five },
            { tag: "short text, icon only", component: buttonComponent,
              props: { text: "OK", "icon.name": "document-save", display: T.AbstractButton.IconOnly }, width: five },
            { tag: "icon, no text", component: buttonComponent, props: { "icon.name": "document-save" }, width: 16 + 6 * 2 },
            { tag: "long text", component: buttonComponent, props: { text: "A button with a long label" }, width: -1 },
            { tag: "tool button, short text", component: toolButtonComponent, props: { text: "OK" }, width: -1 },
            { tag: "round button, short text", component: roundButtonComponent, props: { text: "OK" }, width: -1 },
            { tag: "delay button, short text", component: delayButtonComponent, props: { text: "OK" }, width: -1 },
        ]
    }

    function test_implicitWidth(data) {
        const control = createTemporaryObject(data.component, canvas, data.props)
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

    function test_minimumFollowsTheLabelIconSize() {
        const button = createTemporaryObject(buttonComponent, canvas, { text: "OK" })
        Tesra.Units.iconSizes.sizeForLabels = 24
        compare(button.implicitWidth, 24 * 5)
        compare(button.icon.width, 24)
        button.text = ""
        compare(button.implicitWidth, Math.max(Impl.Units.mediumControlHeight, contentTerm(button)))
    }

    // The wider unit pads text where it meets the frame; icons keep the base padding.
    function test_sidePaddings_data() {
        const rows = []
        const controls = [
            { name: "button", component: buttonComponent, base: 6, wide: Impl.Units.largeHorizontalPadding, vertical: 6 },
            { name: "tool button", component: toolButtonComponent, base: 5, wide: Impl.Units.largeHorizontalPadding, vertical: 5 },
            { name: "delay button", component: delayButtonComponent, base: 5, wide: Impl.Units.mediumHorizontalPadding, vertical: 5 },
        ]
        for (const c of controls) {
            const cases = [
                { tag: "text", props: { text: "Text" }, left: c.wide, right: c.wide },
                { tag: "icon and text", props: { text: "Text", "icon.name": "document-save" }, left: c.base, right: c.wide },
                { tag: "icon", props: { "icon.name": "document-save" }, left: c.base, right: c.base },
                { tag: "text shown as icon only", props: { text: "Text", "icon.name": "document-save", display: T.AbstractButton.IconOnly },
                  left: c.base, right: c.base },
                { tag: "text only despite an icon", props: { text: "Text", "icon.name": "document-save", display: T.AbstractButton.TextOnly },
                  left: c.wide, right: c.wide },
                { tag: "text under icon", props: { text: "Text", "icon.name": "document-save", display: T.AbstractButton.TextUnderIcon },
                  left: c.wide, right: c.wide },
                { tag: "foreign content", props: { text: "Text" }, foreign: true, left: c.base, right: c.base },
                { tag: "foreign content, text only", props: { text: "Text", display: T.AbstractButton.TextOnly }, foreign: true,
                  left: c.wide, right: c.base },
            ]
            for (const row of cases)
                rows.push(Object.assign(row, { tag: c.name + ", " + row.tag, component: c.component, vertical: c.vertical }))
        }
        rows.push({ tag: "round button, text", component: roundButtonComponent, props: { text: "Text" }, left: 5, right: 5, vertical: 5 })
        rows.push({ tag: "round button, icon and text", component: roundButtonComponent,
                    props: { text: "Text", "icon.name": "document-save" }, left: 5, right: 5, vertical: 5 })
        return rows
    }

    function test_sidePaddings(data) {
        const props = Object.assign({}, data.props)
        if (data.foreign)
            props.contentItem = createTemporaryObject(plainContentComponent, testCase)
        const control = createTemporaryObject(data.component, canvas, props)
        compare(control.leftPadding, data.left, "left")
        compare(control.rightPadding, data.right, "right")
        compare([control.topPadding, control.bottomPadding], [data.vertical, data.vertical], "top and bottom")
        compare(control.spacing, Tesra.Units.mediumSpacing)
        compare([control.icon.width, control.icon.height], [16, 16])
    }

    // Every button shows a text with an icon beside it in a row, icon first in either direction.
    function test_iconAndLabelPlacement_data() {
        return [
            { tag: "left to right", rtl: false },
            { tag: "right to left", rtl: true },
        ]
    }

    function test_iconAndLabelPlacement(data) {
        const button = createTemporaryObject(buttonComponent, canvas, { text: "Open", "icon.name": "document-open" })
        button.LayoutMirroring.enabled = data.rtl
        const content = button.contentItem
        compare(content.mirrored, data.rtl)
        compare([content.x, content.width], [button.leftPadding, button.availableWidth])
        const icon = content.iconRect
        const label = content.labelRect
        if (data.rtl)
            verify(icon.x >= label.x + label.width, "icon at the right")
        else
            verify(icon.x + icon.width <= label.x, "icon at the left")
    }

    // The label stands in its place from the start, also when the button sizes itself.
    function test_labelDoesNotGlideIntoPlace() {
        const button = createTemporaryObject(buttonComponent, canvas, { text: "Go" })
        const label = labelOf(button)
        compare(label.x, button.contentItem.labelRect.x)
        const wide = createTemporaryObject(buttonComponent, canvas, { text: "Go", width: 300 })
        compare(labelOf(wide).x, wide.contentItem.labelRect.x)
    }

    function test_colourSets_data() {
        return [
            { tag: "button", component: buttonComponent, props: {}, set: Tesra.Theme.Button, inherit: false },
            { tag: "button, highlighted", component: buttonComponent, props: { highlighted: true }, set: Tesra.Theme.Button, inherit: false },
            { tag: "tool button", component: toolButtonComponent, props: {}, set: Tesra.Theme.Button, inherit: false },
            { tag: "round button", component: roundButtonComponent, props: {}, set: Tesra.Theme.Button, inherit: false },
            { tag: "round button, highlighted", component: roundButtonComponent, props: { highlighted: true }, set: Tesra.Theme.Selection, inherit: false },
            { tag: "round button, flat", component: roundButtonComponent, props: { flat: true }, set: Tesra.Theme.Button, inherit: true },
            { tag: "round button, flat, pressed", component: roundButtonComponent, props: { flat: true, down: true }, set: Tesra.Theme.Button, inherit: false },
            { tag: "round button, flat, checked", component: roundButtonComponent, props: { flat: true, checkable: true, checked: true },
              set: Tesra.Theme.Button, inherit: false },
            { tag: "delay button", component: delayButtonComponent, props: {}, set: Tesra.Theme.Button, inherit: false },
            { tag: "delay button, highlighted", component: delayButtonComponent, props: { highlighted: true }, set: Tesra.Theme.Selection, inherit: false },
        ]
    }

    function test_colourSets(data) {
        const control = createTemporaryObject(data.component, canvas, data.props)
        compare(control.Tesra.Theme.colorSet, data.set)
        compare(control.Tesra.Theme.inherit, data.inherit)
    }

    function test_colourSetReassertedOnCompletion() {
        const holder = createTemporaryObject(recolouredComponent, canvas)
        for (const control of [holder.button, holder.toolButton]) {
            compare(control.Tesra.Theme.colorSet, Tesra.Theme.Button)
            compare(control.Tesra.Theme.inherit, false)
            verify(Qt.colorEqual(control.Tesra.Theme.backgroundColor, buttonSet.Tesra.Theme.backgroundColor))
        }
    }

    // Fill and outline on pixels: a highlighted round button fills with the selection colours,
    // a highlighted push button keeps the button colours and only rings itself in focus colour.
    function test_highlightedLooks_data() {
        return [
            { tag: "button", component: buttonComponent, selection: false },
            { tag: "round button", component: roundButtonComponent, selection: true },
            { tag: "light, round button", component: roundButtonComponent, selection: true, scheme: "light" },
            { tag: "dark, round button", component: roundButtonComponent, selection: true, scheme: "dark" },
        ]
    }

    function test_highlightedLooks(data) {
        if (data.scheme)
            Tesra.Settings.colorScheme = data.scheme
        const control = createTemporaryObject(data.component, canvas, { highlighted: true, width: 40, height: 30 })
        const set = data.selection ? selectionSet : buttonSet
        verify(!Qt.colorEqual(selectionSet.Tesra.Theme.backgroundColor, buttonSet.Tesra.Theme.backgroundColor))
        const image = grabImage(canvas)
        verifyPixel(image, control.x + 20, control.y + 4, set.Tesra.Theme.backgroundColor, "fill")
        verifyPixel(image, control.x + 20, control.y, set.Tesra.Theme.focusColor, "outline")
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

    // A tool button is flat: nothing at rest; hovered an outline around no fill and no shadow;
    // pressed or checked the alternate fill.
    function test_flatToolButton_data() {
        return [
            { tag: "at rest", hover: false, props: {}, background: false },
            { tag: "hovered", hover: true, props: {}, background: true, fill: "paper", outline: "focusColor" },
            { tag: "pressed", hover: false, props: { down: true }, background: true, fill: "alternateBackgroundColor", outline: "focusColor" },
            { tag: "checked", hover: false, props: { checkable: true, checked: true }, background: true, fill: "alternateBackgroundColor", outline: "focusColor" },
            { tag: "dark, hovered", scheme: "dark", hover: true, props: {}, background: true, fill: "paper", outline: "focusColor" },
        ]
    }

    function test_flatToolButton(data) {
        if (data.scheme)
            Tesra.Settings.colorScheme = data.scheme
        Qt.styleHints.useHoverEffects = data.hover
        const control = createTemporaryObject(toolButtonComponent, canvas, Object.assign({ width: 40, height: 30 }, data.props))
        verify(control.flat)
        compare(control.hoverEnabled, data.hover)
        if (data.hover) {
            mouseMove(control, 20, 15)
            tryCompare(control, "hovered", true)
        }
        compare(control.background.visible, data.background)
        const theme = buttonSet.Tesra.Theme
        const image = grabImage(canvas)
        const x = control.x
        const y = control.y
        verifyPixel(image, x + 20, y + 4, data.background && data.fill !== "paper" ? theme[data.fill] : paper, "fill")
        verifyPixel(image, x + 20, y, data.background ? theme[data.outline] : paper, "outline")
        verifyPixel(image, x + 20, y + 30, paper, "no shadow below")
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

    // Tool bars show the arrow through the background; it sits at the end inside the padding on
    // its side, and the content makes room for it, in either direction.
    function test_menuArrow_data() {
        return [
            { tag: "left to right", rtl: false, inherit: false, arrowAtLeft: false },
            { tag: "right to left", rtl: true, inherit: true, arrowAtLeft: true },
            { tag: "control mirrored on its own", rtl: true, inherit: false, arrowAtLeft: true },
        ]
    }

    function test_menuArrow(data) {
        const control = createTemporaryObject(toolButtonComponent, canvas, { text: "Menu" })
        control.LayoutMirroring.enabled = data.rtl
        control.LayoutMirroring.childrenInherit = data.inherit
        compare(control.mirrored, data.rtl)
        const indicator = control.indicator
        verify(!indicator.visible)
        verify(!indicator.active)
        const narrow = control.implicitWidth

        control.background.showMenuArrow = true
        verify(control.__showMenuArrow)
        verify(indicator.visible)
        compare(indicator.item.source, "arrow-down")
        compare([indicator.width, indicator.height], [16, 16])
        compare(control.implicitWidth, narrow + 16 + control.spacing)
        compare(indicator.y + indicator.height / 2, control.height / 2)
        if (data.arrowAtLeft)
            compare(indicator.x, control.leftPadding)
        else
            compare(indicator.x + indicator.width, control.width - control.rightPadding)

        const content = control.contentItem
        const label = content.labelRect
        const labelLeft = content.x + label.x
        if (data.arrowAtLeft)
            verify(labelLeft >= indicator.x + indicator.width, "label after the arrow")
        else
            verify(labelLeft + label.width <= indicator.x, "label before the arrow")

        control.background.showMenuArrow = false
        verify(!indicator.active)
        compare(control.implicitWidth, narrow)
    }

    // Turning the direction round moves the arrow and the room for it together.
    function test_menuArrowFollowsTheDirection() {
        const control = createTemporaryObject(toolButtonComponent, canvas, { text: "Save", "icon.name": "document-save" })
        control.background.showMenuArrow = true
        const width = control.width
        for (const rtl of [true, false, true]) {
            control.LayoutMirroring.enabled = rtl
            control.LayoutMirroring.childrenInherit = rtl
            compare(control.width, width)
            const indicator = control.indicator
            const content = control.contentItem
            const icon = content.iconRect
            const label = content.labelRect
            if (rtl) {
                compare(indicator.x, control.leftPadding)
                verify(content.x + label.x >= indicator.x + indicator.width, "label after the arrow")
                verify(icon.x > label.x, "icon at the start")
            } else {
                compare(indicator.x + indicator.width, control.width - control.rightPadding)
                verify(content.x + label.x + label.width <= indicator.x, "label before the arrow")
                verify(icon.x < label.x, "icon at the start")
            }
        }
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
