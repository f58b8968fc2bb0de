pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl
import "../harness/pixels.js" as Pixels

// Button: implicit size, paddings, colour set and what it draws.
TestCase {
    id: testCase
    name: "Button"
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

    // An application that chooses its buttons' colour set.
    Component {
        id: recolouredComponent
        Item {
            property int set: Tesra.Theme.View
            property alias button: inner
            property alias toolButton: innerTool
            Button {
                id: inner
                x: 20
                y: 20
                text: "Go"
                Tesra.Theme.colorSet: parent.set
                Tesra.Theme.inherit: false
            }
            ToolButton {
                id: innerTool
                x: 20
                y: 80
                text: "Go"
                checkable: true
                checked: true
                Tesra.Theme.colorSet: parent.set
                Tesra.Theme.inherit: false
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

    function verifyPixel(image, x, y, expected, what) {
        verify(Pixels.near(image.pixel(x, y), expected, Pixels.blended), Pixels.describe(what, image.pixel(x, y), expected))
    }

    function labelOf(control) {
        return Array.from(control.contentItem.children).find(child => child.objectName === "labelItem") ?? null
    }

    function contentTerm(control) {
        return control.implicitContentWidth + control.leftPadding + control.rightPadding
    }

    // Only Button keeps five label icons of width for a text, whatever it displays.
    function test_implicitWidth_data() {
        return [
            { tag: "short text", props: { text: "OK" }, width: 16 * 5 },
            { tag: "short text, icon only", props: { text: "OK", "icon.name": "document-save", display: T.AbstractButton.IconOnly }, width: 16 * 5 },
            { tag: "icon, no text", props: { "icon.name": "document-save" }, width: 16 + 6 * 2 },
            { tag: "long text", props: { text: "A button with a long label" }, width: -1 },
        ]
    }

    function test_implicitWidth(data) {
        const control = createTemporaryObject(buttonComponent, canvas, data.props)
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

    // The minimum is the background's width: what sets that lower (Qt's file dialogs' path bar
    // does) gets a narrower button, never narrower than its content.
    function test_minimumIsTheBackgrounds() {
        const control = createTemporaryObject(buttonComponent, canvas, { text: "usr" })
        compare(control.implicitWidth, 16 * 5)
        compare(control.background.implicitWidth, 16 * 5)
        control.background.implicitWidth = 40
        compare(control.implicitWidth, Math.max(40, contentTerm(control)))
        verify(control.implicitWidth < 16 * 5)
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
        const base = 6
        const wide = Impl.Units.largeHorizontalPadding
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
        const control = createTemporaryObject(buttonComponent, canvas, props)
        compare(control.leftPadding, data.left, "left")
        compare(control.rightPadding, data.right, "right")
        compare([control.topPadding, control.bottomPadding], [6, 6], "top and bottom")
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
            { tag: "plain", props: {}, set: Tesra.Theme.Button, inherit: false },
            { tag: "highlighted", props: { highlighted: true }, set: Tesra.Theme.Button, inherit: false },
        ]
    }

    function test_colourSets(data) {
        const control = createTemporaryObject(buttonComponent, canvas, data.props)
        compare(control.Tesra.Theme.colorSet, data.set)
        compare(control.Tesra.Theme.inherit, data.inherit)
    }

    // The application's own choice of colour set wins over the style's, as for every other
    // control; the button then draws in that set's colours.
    function test_applicationColourSet_data() {
        return [
            { tag: "view colours, dark", set: Tesra.Theme.View, scheme: "dark" },
            { tag: "tool tip colours, light", set: Tesra.Theme.Tooltip, scheme: "light" },
        ]
    }

    function test_applicationColourSet(data) {
        Tesra.Settings.colorScheme = data.scheme
        const holder = createTemporaryObject(recolouredComponent, canvas, { set: data.set })
        const reference = createTemporaryObject(referenceSetComponent, canvas, { set: data.set })
        waitForRendering(holder)
        const image = grabImage(canvas)
        for (const control of [holder.button, holder.toolButton]) {
            compare(control.Tesra.Theme.colorSet, data.set)
            compare(control.Tesra.Theme.inherit, false)
            // The push button fills with the background colour, the checked tool button with
            // the alternate one.
            const fill = control === holder.button ? reference.Tesra.Theme.backgroundColor
                                                   : reference.Tesra.Theme.alternateBackgroundColor
            verify(!Qt.colorEqual(fill, control === holder.button ? buttonSet.Tesra.Theme.backgroundColor
                                                                 : buttonSet.Tesra.Theme.alternateBackgroundColor))
            verifyPixel(image, control.x + 4, control.y + control.height / 2, fill, "fill")
        }
    }

    Component {
        id: referenceSetComponent
        Item {
            property int set
            Tesra.Theme.colorSet: set
            Tesra.Theme.inherit: false
        }
    }

    // A highlighted push button keeps the button colours and only rings itself in focus colour.
    // Fill and outline on pixels.
    function test_highlightedLooks_data() {
        return [
            { tag: "default", scheme: "" },
        ]
    }

    function test_highlightedLooks(data) {
        if (data.scheme)
            Tesra.Settings.colorScheme = data.scheme
        const control = createTemporaryObject(buttonComponent, canvas, { highlighted: true, width: 40, height: 30 })
        const set = buttonSet
        verify(!Qt.colorEqual(selectionSet.Tesra.Theme.backgroundColor, buttonSet.Tesra.Theme.backgroundColor))
        const image = grabImage(canvas)
        verifyPixel(image, control.x + 20, control.y + 4, set.Tesra.Theme.backgroundColor, "fill")
        verifyPixel(image, control.x + 20, control.y, set.Tesra.Theme.focusColor, "outline")
    }
}
