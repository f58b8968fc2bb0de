pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl
import "../harness/pixels.js" as Pixels

// ToolButton: flat looks, paddings and the menu arrow.
TestCase {
    id: testCase
    name: "ToolButton"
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
        id: toolButtonComponent
        ToolButton {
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

    function contentTerm(control) {
        return control.implicitContentWidth + control.leftPadding + control.rightPadding
    }

    function test_implicitWidth_data() {
        return [
            { tag: "short text", props: { text: "OK" }, width: -1 },
        ]
    }

    function test_implicitWidth(data) {
        const control = createTemporaryObject(toolButtonComponent, canvas, data.props)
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
        const control = createTemporaryObject(toolButtonComponent, canvas, props)
        compare(control.leftPadding, data.left, "left")
        compare(control.rightPadding, data.right, "right")
        compare([control.topPadding, control.bottomPadding], [5, 5], "top and bottom")
        compare(control.spacing, Tesra.Units.mediumSpacing)
        compare([control.icon.width, control.icon.height], [16, 16])
    }

    function test_colourSets_data() {
        return [
            { tag: "plain", props: {}, set: Tesra.Theme.Button, inherit: false },
        ]
    }

    function test_colourSets(data) {
        const control = createTemporaryObject(toolButtonComponent, canvas, data.props)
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
}
