pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// Spin boxes: the two areas step by click, hold, keys and the wheel and stop at the bounds;
// typed text is validated in either order of bounds and committed on Enter and on focus loss;
// a decimal spin box; colour sets; the focus ring only from the keyboard; mirrored paddings;
// and odd setups that stay quiet.
TestCase {
    id: testCase
    name: "SpinBox"
    when: windowShown
    width: 400
    height: 300
    visible: true

    Item {
        id: stage
        anchors.fill: parent
        LayoutMirroring.childrenInherit: true
        Tesra.Theme.colorSet: Tesra.Theme.Window
        Tesra.Theme.inherit: false
    }
    Item {
        id: viewSet
        Tesra.Theme.colorSet: Tesra.Theme.View
        Tesra.Theme.inherit: false
    }
    Item {
        id: buttonSet
        Tesra.Theme.colorSet: Tesra.Theme.Button
        Tesra.Theme.inherit: false
    }

    Component {
        id: spinComponent
        SpinBox {
            x: 20
            y: 20
            to: 10
        }
    }
    Component {
        id: pairComponent
        Column {
            property alias spin: spin
            property alias other: other
            x: 20
            y: 20
            SpinBox {
                id: spin
                to: 100
            }
            TextField {
                id: other
            }
        }
    }
    // Qt's documented decimal spin box: two decimals, stored times 100.
    Component {
        id: decimalComponent
        SpinBox {
            id: box
            property int decimals: 2
            property real realValue: value / 100
            x: 20
            y: 20
            from: 0
            to: 100 * 100
            value: 110
            stepSize: 100
            validator: DoubleValidator {
                bottom: Math.min(box.from, box.to)
                top: Math.max(box.from, box.to)
            }
            textFromValue: function(value, locale) {
                return Number(value / 100).toLocaleString(locale, 'f', box.decimals)
            }
            valueFromText: function(text, locale) {
                return Number.fromLocaleString(locale, text) * 100
            }
        }
    }

    function init() {
        Tesra.Units.shortDuration = 0
    }

    function cleanup() {
        stage.LayoutMirroring.enabled = false
        Tesra.Units.reset()
        Tesra.Settings.reset()
        Tesra.Settings.colorScheme = "light"
        Qt.styleHints.useHoverEffects = false // qmllint disable type
    }

    function downArea(spin) {
        return spin.down.indicator
    }

    function upArea(spin) {
        return spin.up.indicator
    }

    function test_layout_data() {
        return [
            { tag: "left to right", rtl: false },
            { tag: "right to left", rtl: true },
        ]
    }

    // Decrement at the start, increment at the end; the text lies between them exactly.
    function test_layout(data) {
        stage.LayoutMirroring.enabled = data.rtl
        const spin = createTemporaryObject(spinComponent, stage)
        const down = downArea(spin)
        const up = upArea(spin)
        compare(down.width, Impl.Units.mediumControlHeight)
        compare(up.width, Impl.Units.mediumControlHeight)
        compare(down.height, spin.height)
        compare(down.x, data.rtl ? spin.width - down.width : 0)
        compare(up.x, data.rtl ? 0 : spin.width - up.width)
        compare(spin.leftPadding, data.rtl ? up.width : down.width)
        compare(spin.rightPadding, data.rtl ? down.width : up.width)
        compare(spin.contentItem.x, spin.leftPadding)
        compare(spin.contentItem.width, spin.width - down.width - up.width)
        compare(spin.contentItem.leftPadding, spin.spacing)
        compare(spin.contentItem.horizontalAlignment, Qt.AlignHCenter)
        compare(spin.contentItem.background, null)
        compare(spin.background.implicitWidth, Impl.Units.mediumControlHeight * 3 - Impl.Units.smallBorder * 2)
        compare(spin.implicitHeight, Math.max(Impl.Units.mediumControlHeight,
                                              spin.implicitContentHeight + spin.topPadding + spin.bottomPadding))
        compare(spin.editable, true)
        compare(spin.wheelEnabled, true)
        compare(spin.inputMethodHints, Qt.ImhDigitsOnly)
    }

    function test_clicks_data() {
        return test_layout_data()
    }

    function test_clicks(data) {
        stage.LayoutMirroring.enabled = data.rtl
        const spin = createTemporaryObject(spinComponent, stage, { value: 5 })
        const up = upArea(spin)
        const down = downArea(spin)
        mouseClick(up)
        compare(spin.value, 6)
        mouseClick(down)
        mouseClick(down)
        compare(spin.value, 4)
        // At the bounds the areas do nothing.
        spin.value = 10
        mouseClick(up)
        compare(spin.value, 10)
        spin.value = 0
        mouseClick(down)
        compare(spin.value, 0)
        compare(spin.contentItem.text, "0")
    }

    // Holding an area repeats until the bound.
    function test_autoRepeat() {
        const spin = createTemporaryObject(spinComponent, stage, { value: 2 })
        const up = upArea(spin)
        mousePress(up)
        tryCompare(spin, "value", 10, 5000)
        verify(spin.up.pressed)
        mouseRelease(up)
        compare(spin.value, 10)
        verify(!spin.up.pressed)
    }

    function test_keys() {
        const spin = createTemporaryObject(spinComponent, stage, { value: 5 })
        spin.contentItem.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Up)
        compare(spin.value, 6)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        compare(spin.value, 4)
        for (let i = 0; i < 12; ++i)
            keyClick(Qt.Key_Up)
        compare(spin.value, 10)
    }

    // The page keys step ten times and stop at the bounds, telling of the change as a user's.
    function test_pageKeys() {
        const spin = createTemporaryObject(spinComponent, stage, { to: 100, value: 50 })
        let modified = 0
        spin.valueModified.connect(() => ++modified)
        spin.contentItem.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_PageUp)
        compare(spin.value, 60)
        compare(modified, 1)
        keyClick(Qt.Key_PageDown)
        keyClick(Qt.Key_PageDown)
        compare(spin.value, 40)
        spin.value = 95
        keyClick(Qt.Key_PageUp)
        compare(spin.value, 100)
        keyClick(Qt.Key_PageUp)
        compare(spin.value, 100)
        compare(modified, 4)
        spin.stepSize = 5
        keyClick(Qt.Key_PageDown)
        compare(spin.value, 50)
    }

    function test_wheel() {
        const spin = createTemporaryObject(spinComponent, stage, { value: 5 })
        mouseWheel(spin, spin.width / 2, spin.height / 2, 0, 120)
        compare(spin.value, 6)
        mouseWheel(spin, spin.width / 2, spin.height / 2, 0, -120)
        mouseWheel(spin, spin.width / 2, spin.height / 2, 0, -120)
        compare(spin.value, 4)
        for (let i = 0; i < 8; ++i)
            mouseWheel(spin, spin.width / 2, spin.height / 2, 0, -120)
        compare(spin.value, 0)
    }

    function test_typing_data() {
        return [
            { tag: "in range", from: 0, to: 10, typed: "7", value: 7 },
            { tag: "counting down", from: 10, to: 0, typed: "3", value: 3 },
            { tag: "counting down, top", from: 10, to: 0, typed: "10", value: 10 },
            // Qt's validator lets a number of the top's length through; the value stops at it.
            { tag: "beyond the top", from: 0, to: 10, typed: "42", value: 10 },
            { tag: "letters", from: 0, to: 10, typed: "x8", value: 8 },
            { tag: "negative range", from: -5, to: 5, typed: "-3", value: -3 },
        ]
    }

    // The validator takes the bounds in order; Enter commits.
    function test_typing(data) {
        const spin = createTemporaryObject(spinComponent, stage, { from: data.from, to: data.to, value: 5 })
        const field = spin.contentItem
        compare(spin.validator.bottom, Math.min(data.from, data.to))
        compare(spin.validator.top, Math.max(data.from, data.to))
        mouseDoubleClickSequence(field, field.width / 2, field.height / 2)
        field.selectAll()
        for (const character of data.typed)
            keyClick(character)
        keyClick(Qt.Key_Return)
        compare(spin.value, data.value)
    }

    function test_focusLoss() {
        const pair = createTemporaryObject(pairComponent, stage)
        const field = pair.spin.contentItem
        mouseClick(field)
        verify(field.activeFocus)
        field.selectAll()
        keyClick(Qt.Key_4)
        keyClick(Qt.Key_2)
        compare(pair.spin.value, 0)
        mouseClick(pair.other)
        verify(!field.activeFocus)
        compare(pair.spin.value, 42)
    }

    // Qt's documented decimal spin box works as there.
    function test_decimal() {
        const spin = createTemporaryObject(decimalComponent, stage)
        compare(spin.displayText, Number(1.1).toLocaleString(spin.locale, 'f', 2))
        mouseClick(upArea(spin))
        compare(spin.value, 210)
        compare(spin.contentItem.text, Number(2.1).toLocaleString(spin.locale, 'f', 2))
        const field = spin.contentItem
        mouseClick(field)
        field.selectAll()
        for (const character of Number(3.25).toLocaleString(spin.locale, 'f', 2))
            keyClick(character)
        keyClick(Qt.Key_Enter)
        compare(spin.value, 325)
        fuzzyCompare(spin.realValue, 3.25, 0.0001)
    }

    function test_colourSets_data() {
        return [
            { tag: "light", scheme: "light" },
            { tag: "dark", scheme: "dark" },
        ]
    }

    function test_colourSets(data) {
        Tesra.Settings.colorScheme = data.scheme
        const spin = createTemporaryObject(spinComponent, stage)
        compare(spin.Tesra.Theme.colorSet, Tesra.Theme.View)
        compare(spin.background.color, viewSet.Tesra.Theme.backgroundColor)
        compare(spin.contentItem.color, viewSet.Tesra.Theme.textColor)
        // Read-only, it is a button and its text cannot be edited.
        spin.editable = false
        compare(spin.Tesra.Theme.colorSet, Tesra.Theme.Button)
        compare(spin.background.color, buttonSet.Tesra.Theme.backgroundColor)
        verify(spin.contentItem.readOnly)
        mouseClick(spin.contentItem)
        keyClick(Qt.Key_7)
        compare(spin.value, 0)
        // Without a background it takes its surroundings' colours.
        spin.background = null
        compare(spin.Tesra.Theme.inherit, true)
        compare(spin.Tesra.Theme.colorSet, Tesra.Theme.Window)
    }

    // The ring comes with keyboard focus only.
    function test_focusRing() {
        const pair = createTemporaryObject(pairComponent, stage)
        const spin = pair.spin
        mouseClick(spin.contentItem)
        verify(spin.contentItem.activeFocus)
        verify(!spin.background.visualFocus)
        pair.other.forceActiveFocus(Qt.MouseFocusReason)
        keyClick(Qt.Key_Backtab)
        verify(spin.contentItem.activeFocus)
        verify(spin.background.visualFocus)
        pair.other.forceActiveFocus(Qt.MouseFocusReason)
        spin.contentItem.forceActiveFocus(Qt.TabFocusReason)
        verify(spin.background.visualFocus)
    }

    // The arrow's ink in an area: pixels that differ from the area's middle-left background.
    function arrowInk(image, area) {
        let ink = []
        const cx = Math.round(area.x + area.width / 2)
        const cy = Math.round(area.height / 2)
        for (let dy = -4; dy <= 4; ++dy) {
            for (let dx = -4; dx <= 4; ++dx)
                ink.push(Qt.color(image.pixel(cx + dx, cy + dy)).toString())
        }
        return ink.join(" ")
    }

    // At a bound the area that cannot step is disabled and looks it; the other is unchanged.
    function test_boundAreas() {
        const spin = createTemporaryObject(spinComponent, stage, { value: 5 })
        const down = downArea(spin)
        const up = upArea(spin)
        verify(down.enabled && up.enabled)
        waitForRendering(spin)
        const middle = grabImage(spin)
        spin.value = 0
        verify(!down.enabled)
        verify(up.enabled)
        waitForRendering(spin)
        const bottom = grabImage(spin)
        verify(arrowInk(middle, down) !== arrowInk(bottom, down), "the down arrow changes at the bottom")
        compare(arrowInk(bottom, up), arrowInk(middle, up))
        spin.value = 10
        verify(!up.enabled)
        verify(down.enabled)
    }

    function test_odd_data() {
        return [
            { tag: "from equals to", properties: { from: 3, to: 3, value: 3 } },
            { tag: "value beyond", properties: { from: 0, to: 10, value: 50 } },
            { tag: "value below", properties: { from: 0, to: 10, value: -50 } },
            { tag: "no step", properties: { from: 0, to: 10, value: 5, stepSize: 0 } },
        ]
    }

    function test_odd(data) {
        const spin = createTemporaryObject(spinComponent, stage, data.properties)
        verify(spin.value >= Math.min(spin.from, spin.to) && spin.value <= Math.max(spin.from, spin.to))
        const before = spin.value
        mouseClick(upArea(spin))
        mouseClick(downArea(spin))
        mouseWheel(spin, spin.width / 2, spin.height / 2, 0, 120)
        if (spin.stepSize === 0)
            compare(spin.value, before)
        spin.contentItem.forceActiveFocus()
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Return)
    }
}
