import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl
import "../harness/pixels.js" as Pixels

// Item, check, radio, switch and swipe delegates: paddings, the trailing indicator, views and
// swiping, reached through QtQuick.Controls with the style selected.
TestCase {
    id: testCase
    name: "Delegates"
    when: windowShown
    width: 400
    height: 400
    visible: true

    Item {
        id: ltrArea
        width: 400
        height: 200
        Tesra.Theme.colorSet: Tesra.Theme.View
        Tesra.Theme.inherit: false

        // A colour no row has, to see what is drawn beside a row.
        Rectangle {
            id: canvas
            anchors.fill: parent
            color: "#00ff00"
        }
    }

    Item {
        id: rtlArea
        y: 200
        width: 400
        height: 200
        Tesra.Theme.colorSet: Tesra.Theme.View
        Tesra.Theme.inherit: false
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true
    }

    Component {
        id: itemComponent
        ItemDelegate {}
    }

    Component {
        id: checkComponent
        CheckDelegate {}
    }

    Component {
        id: radioComponent
        RadioDelegate {}
    }

    Component {
        id: switchComponent
        SwitchDelegate {}
    }

    Component {
        id: swipeComponent
        SwipeDelegate {
            width: 200
            swipe.right: Rectangle {
                width: parent.width
                height: parent.height
                color: "#ff0000"
            }
        }
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }

    function delegates() {
        return [["item", itemComponent], ["check", checkComponent], ["radio", radioComponent],
                ["switch", switchComponent], ["swipe", swipeComponent]]
    }

    function cleanup() {
        Tesra.Units.reset()
        Tesra.Settings.reset()
        Tesra.Settings.colorScheme = "light"
        Qt.styleHints.useHoverEffects = false
    }

    // The wider padding where text meets the row's left or right edge, the plain one beside an
    // icon or an indicator; the rule names physical sides, mirrored or not.
    function test_paddings_data() {
        const wide = Impl.Units.mediumHorizontalPadding
        const plain = Tesra.Units.mediumSpacing
        const icon = { "icon.name": "document-save" }
        const cases = [
            { tag: "item, text", component: itemComponent, properties: {}, start: wide, end: wide },
            { tag: "item, text and icon", component: itemComponent, properties: icon, start: plain, end: wide },
            { tag: "item, icon only", component: itemComponent,
              properties: Object.assign({ display: AbstractButton.IconOnly }, icon), start: plain, end: plain },
            { tag: "item, text only", component: itemComponent,
              properties: Object.assign({ display: AbstractButton.TextOnly }, icon), start: wide, end: wide },
            { tag: "item, text under icon", component: itemComponent,
              properties: Object.assign({ display: AbstractButton.TextUnderIcon }, icon), start: wide, end: wide },
            { tag: "item, nothing", component: itemComponent, properties: { text: "" }, start: wide, end: plain },
            { tag: "check, text", component: checkComponent, properties: {}, start: wide, end: plain },
            { tag: "check, text and icon", component: checkComponent, properties: icon, start: plain, end: plain },
            { tag: "check, not checkable", component: checkComponent, properties: { checkable: false }, start: wide, end: wide },
            { tag: "radio, text", component: radioComponent, properties: {}, start: wide, end: plain },
            { tag: "switch, text", component: switchComponent, properties: {}, start: wide, end: plain },
            { tag: "swipe, text", component: swipeComponent, properties: {}, start: wide, end: wide },
            { tag: "swipe, text and icon", component: swipeComponent, properties: icon, start: plain, end: wide }
        ]
        const rows = []
        for (const row of cases) {
            rows.push(Object.assign({ rtl: false }, row))
            rows.push(Object.assign({}, row, { tag: row.tag + ", mirrored", rtl: true }))
        }
        return rows
    }

    function test_paddings(data) {
        const properties = Object.assign({ text: "Label" }, data.properties)
        const control = createTemporaryObject(data.component, data.rtl ? rtlArea : ltrArea, properties)
        compare(control.mirrored, data.rtl)
        compare([control.leftPadding, control.rightPadding], [data.start, data.end])
        compare([control.topPadding, control.bottomPadding], [Tesra.Units.mediumSpacing, Tesra.Units.mediumSpacing])
        compare(control.spacing, Tesra.Units.mediumSpacing)
        compare([control.icon.width, control.icon.height],
                [Tesra.Units.iconSizes.sizeForLabels, Tesra.Units.iconSizes.sizeForLabels])
        compare(control.implicitWidth, control.contentItem.implicitWidth + control.leftPadding + control.rightPadding)
    }

    function test_trailingIndicator_data() {
        const rows = []
        for (const [name, component] of [["check", checkComponent], ["radio", radioComponent], ["switch", switchComponent]]) {
            rows.push({ tag: name, component: component, rtl: false })
            rows.push({ tag: name + ", mirrored", component: component, rtl: true })
        }
        return rows
    }

    // The indicator stands at the trailing edge inside the padding and the label ends one
    // spacing before it, at the implicit width and in a wider row.
    function test_trailingIndicator(data) {
        const control = createTemporaryObject(data.component, data.rtl ? rtlArea : ltrArea,
                                              { text: "Label", "icon.name": "document-save" })
        const indicator = control.indicator
        const content = control.contentItem
        verify(indicator.visible)
        compare(control.implicitHeight,
                Math.max(content.implicitHeight, indicator.implicitHeight) + 2 * Tesra.Units.mediumSpacing)
        for (const width of [control.implicitWidth, 300]) {
            control.width = width
            const label = content.labelRect
            const icon = content.iconRect
            // The content's end edge: its end padding is on the left when mirrored.
            if (data.rtl) {
                compare(indicator.x, control.leftPadding, "indicator at width " + width)
                compare(content.x + content.rightPadding, indicator.x + indicator.width + control.spacing,
                        "content end at width " + width)
                verify(content.x + label.x >= content.x + content.rightPadding, "label inside")
                verify(icon.x > label.x, "icon at the start")
            } else {
                compare(indicator.x + indicator.width, width - control.rightPadding, "indicator at width " + width)
                compare(content.x + content.width - content.rightPadding, indicator.x - control.spacing,
                        "content end at width " + width)
                verify(content.x + label.x + label.width <= indicator.x - control.spacing, "label inside")
                verify(icon.x < label.x, "icon at the start")
            }
            compare(indicator.y, control.topPadding + (control.availableHeight - indicator.height) / 2)
        }
    }

    function test_clickToggles_data() {
        return [
            { tag: "check", component: checkComponent, twice: false },
            { tag: "switch", component: switchComponent, twice: false },
            { tag: "radio", component: radioComponent, twice: true }
        ]
    }

    // What the templates do, the style keeps: clicks anywhere on the row, Space and touch.
    function test_clickToggles(data) {
        const control = createTemporaryObject(data.component, ltrArea, { text: "Toggle", width: 200 })
        const clicked = createTemporaryObject(signalSpyComponent, testCase, { target: control, signalName: "clicked" })
        mouseClick(control, 20, control.height / 2)
        verify(control.checked)
        control.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        compare(control.checked, data.twice)
        const touch = touchEvent(control)
        touch.press(0, control, 20, control.height / 2).commit()
        touch.release(0, control, 20, control.height / 2).commit()
        verify(control.checked)
        compare(clicked.count, 3)
    }

    // Delegates have no mnemonic of their own.
    function test_noMnemonic() {
        const control = createTemporaryObject(checkComponent, ltrArea, { text: "Save" })
        keyClick(Qt.Key_S, Qt.AltModifier)
        verify(!control.checked)
        compare(control.contentItem.text, "Save")
    }

    // Every state renders without a warning.
    function test_states_data() {
        const states = [
            { tag: "highlighted", properties: { highlighted: true } },
            { tag: "down", properties: { down: true } },
            { tag: "checked", properties: { checked: true } },
            { tag: "disabled", properties: { enabled: false, checked: true } },
            { tag: "icon", properties: { "icon.name": "document-save" } },
            { tag: "missing icon", properties: { "icon.name": "no-such-icon" } },
            { tag: "icon only", properties: { "icon.name": "document-save", display: AbstractButton.IconOnly } },
            { tag: "narrower than its paddings", properties: { width: 4 } },
            { tag: "long text, narrow", properties: { width: 80, text: "A rather long label for a row" } }
        ]
        const rows = []
        for (const [name, component] of delegates()) {
            for (const state of states) {
                rows.push({ tag: name + ", " + state.tag, component: component, properties: state.properties, rtl: false })
                rows.push({ tag: name + ", " + state.tag + ", mirrored", component: component, properties: state.properties, rtl: true })
            }
        }
        return rows
    }

    function test_states(data) {
        Qt.styleHints.useHoverEffects = true
        const properties = Object.assign({ text: "Label" }, data.properties)
        const control = createTemporaryObject(data.component, data.rtl ? rtlArea : ltrArea, properties)
        control.forceActiveFocus(Qt.TabFocusReason)
        mouseMove(control, 2, 2)
        control.toggle()
        verify(grabImage(testCase).width > 0)
    }

    function luminance(color) {
        const c = Qt.color(color)
        const channel = v => v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
    }

    function contrast(a, b) {
        const [la, lb] = [luminance(a), luminance(b)]
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }

    function test_highlightedText_data() {
        const rows = []
        for (const [name, component] of delegates()) {
            for (const scheme of ["light", "dark"]) {
                rows.push({ tag: name + ", highlighted, " + scheme, component: component, scheme: scheme,
                            properties: { highlighted: true } })
                rows.push({ tag: name + ", pressed, " + scheme, component: component, scheme: scheme,
                            properties: { down: true } })
                rows.push({ tag: name + ", at rest, " + scheme, component: component, scheme: scheme,
                            properties: {}, rest: true })
            }
        }
        return rows
    }

    // On the highlight the text is drawn in the highlighted-text colour, readable there in both
    // schemes; a row at rest keeps the plain text colour.
    function test_highlightedText(data) {
        Tesra.Settings.colorScheme = data.scheme
        const properties = Object.assign({ text: "MMMM", width: 200, "font.pixelSize": 20, "font.bold": true },
                                         data.properties)
        const control = createTemporaryObject(data.component, ltrArea, properties)
        const theme = control.contentItem.Tesra.Theme
        const fill = data.rest ? theme.backgroundColor : control.Tesra.Theme.highlightColor
        const expected = data.rest ? theme.textColor : theme.highlightedTextColor
        verify(Pixels.near(control.contentItem.color, expected), Pixels.describe("text colour", control.contentItem.color, expected))
        verify(contrast(control.contentItem.color, fill) >= 4.5, "contrast " + contrast(control.contentItem.color, fill))

        // The label's pixel that stands out most from the fill has the text colour.
        waitForRendering(control)
        const image = grabImage(control)
        const label = control.contentItem.labelRect
        const x0 = Math.round(control.contentItem.x + label.x)
        const y0 = Math.round(control.contentItem.y + label.y)
        let strongest = fill
        for (let y = y0; y < y0 + label.height; ++y) {
            for (let x = x0; x < x0 + label.width; ++x) {
                const pixel = image.pixel(x, y)
                if (Pixels.distance(pixel, fill) > Pixels.distance(strongest, fill))
                    strongest = pixel
            }
        }
        verify(Pixels.near(strongest, expected, Pixels.painted), Pixels.describe("text pixel", strongest, expected))
    }
}
