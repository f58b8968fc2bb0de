import QtQuick
import QtQuick.Templates as T
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl
import "../harness/pixels.js" as Pixels

TestCase {
    id: testCase
    name: "RadioIndicator"
    width: 300
    height: 200
    visible: true
    when: windowShown

    Component {
        id: radioButton
        T.RadioButton {
            id: control
            width: 200
            height: 50
            padding: 6
            indicator: Impl.RadioIndicator {
                control: control
            }
        }
    }

    // A page of exclusive radios; each counts how often its circle changes colour.
    Component {
        id: radioPage
        Column {
            property alias radios: repeater
            Repeater {
                id: repeater
                model: 20
                T.RadioButton {
                    id: control
                    property int repaints: 0
                    width: 100
                    height: 30
                    indicator: Impl.RadioIndicator {
                        control: control
                        onColorChanged: ++control.repaints
                        border.onColorChanged: ++control.repaints
                    }
                }
            }
        }
    }

    function cleanup() {
        Tesra.Units.reset()
        Tesra.Settings.reset()
    }

    function dotOf(indicator) {
        return indicator.children[1]
    }


    // Always odd, so that the dot has a centre pixel.
    function test_dotSize_data() {
        return [
            { tag: "16", height: 16, dot: 7 },
            { tag: "17", height: 17, dot: 7 },
            { tag: "18", height: 18, dot: 7 },
            { tag: "20", height: 20, dot: 9 },
            { tag: "25", height: 25, dot: 11 },
        ]
    }

    function test_dotSize(data) {
        const control = createTemporaryObject(radioButton, testCase, { checked: true })
        const indicator = control.indicator
        indicator.width = data.height
        indicator.height = data.height
        compare(indicator.radius, data.height / 2)
        const dot = dotOf(indicator)
        compare(dot.width, data.dot)
        compare(dot.height, data.dot)
        compare(dot.radius, data.dot / 2)
        // Centred, on whole pixels.
        verify(Math.abs(dot.x + dot.width / 2 - data.height / 2) <= 0.5)
        compare(dot.x, Math.round(dot.x))
    }

    function test_createdCheckedAtFullScale() {
        Tesra.Units.shortDuration = 1000
        const control = createTemporaryObject(radioButton, testCase, { checked: true })
        const dot = dotOf(control.indicator)
        verify(dot.visible)
        compare(dot.scale, 1)
    }

    // The dot grows in when checked and vanishes at once when unchecked.
    function test_dotGrowsIn() {
        Tesra.Units.shortDuration = 500
        const control = createTemporaryObject(radioButton, testCase)
        const dot = dotOf(control.indicator)
        verify(!dot.visible)
        compare(dot.scale, 0.8)
        control.checked = true
        verify(dot.visible)
        compare(dot.scale, 0.8)
        tryCompare(dot, "scale", 1, 2000)
        control.checked = false
        verify(!dot.visible)
        compare(dot.scale, 0.8)
    }

    // Unlike the check box, the circle shows even for a control that cannot be checked.
    function test_shownWhenNotCheckable() {
        const control = createTemporaryObject(radioButton, testCase)
        control.checkable = false
        verify(control.indicator.visible)
    }

    function test_highlights_data() {
        return [
            { tag: "normal", fill: false, border: false },
            { tag: "checked", checked: true, fill: true, border: true },
            { tag: "pressed", press: true, fill: true, border: true },
            { tag: "hovered", hover: true, fill: false, border: true },
            { tag: "keyboard focus", tabFocus: true, fill: false, border: true },
        ]
    }

    function test_highlights(data) {
        Qt.styleHints.useHoverEffects = !!data.hover
        const control = createTemporaryObject(radioButton, testCase, { checked: !!data.checked })
        Qt.styleHints.useHoverEffects = false
        const indicator = control.indicator
        if (data.hover)
            mouseMove(control, 15, 15)
        if (data.tabFocus)
            control.forceActiveFocus(Qt.TabFocusReason)
        if (data.press)
            mousePress(control, 15, 15)
        const theme = indicator.Tesra.Theme
        tryVerify(() => Pixels.near(indicator.color, data.fill ? theme.alternateBackgroundColor : theme.backgroundColor))
        tryVerify(() => Pixels.near(indicator.border.color, data.border ? theme.focusColor : Impl.Theme.separatorColor()))
        if (data.press)
            mouseRelease(control, 15, 15)
    }

    // Fill, outline and dot in the Button set's colours, read from the rendered circle.
    function test_buttonColors_data() {
        return [
            { tag: "light, unchecked", scheme: "light", checked: false },
            { tag: "light, checked", scheme: "light", checked: true },
            { tag: "dark, unchecked", scheme: "dark", checked: false },
            { tag: "dark, checked", scheme: "dark", checked: true },
        ]
    }

    function test_buttonColors(data) {
        Tesra.Settings.colorScheme = data.scheme
        const control = createTemporaryObject(radioButton, testCase, { checked: data.checked })
        const indicator = control.indicator
        indicator.width = 30
        indicator.height = 30
        const button = indicator.Tesra.Theme
        const window = testCase.Tesra.Theme
        const fill = data.checked ? button.alternateBackgroundColor : button.backgroundColor
        verify(!Pixels.near(fill, data.checked ? window.alternateBackgroundColor : window.backgroundColor))

        const image = grabImage(indicator)
        // Between the dot (11 across) and the outline.
        verify(Pixels.near(image.pixel(7, 15), fill), "fill " + image.pixel(7, 15) + ", expected " + fill)
        // The outline is antialiased: nearer the expected colour than the other one.
        const border = data.checked ? button.focusColor : Impl.Theme.separatorColor()
        const otherBorder = data.checked ? Impl.Theme.separatorColor() : button.focusColor
        const outline = image.pixel(15, 0)
        verify(Pixels.distance(outline, border) < Math.min(Pixels.distance(outline, otherBorder), Pixels.distance(outline, fill)),
               "outline " + outline + ", expected " + border)
        // A circle: the corners are not painted.
        verify(!Pixels.near(image.pixel(2, 2), fill) && !Pixels.near(image.pixel(2, 2), border), "corner " + image.pixel(2, 2))
        verify(Pixels.near(image.pixel(15, 15), data.checked ? button.textColor : fill), "centre " + image.pixel(15, 15))
    }

    function test_shadowAndFocusRing() {
        const control = createTemporaryObject(radioButton, testCase)
        const indicator = control.indicator
        const shadow = indicator.children[0]
        const ring = indicator.children[2]
        compare(shadow.radius, indicator.radius)
        compare(ring.item, null)
        control.forceActiveFocus(Qt.TabFocusReason)
        verify(ring.item)
        compare(ring.baseRadius, indicator.radius)

        mousePress(control, 15, 15)
        compare(shadow.opacity, 0)
        mouseRelease(control, 15, 15)
        compare(shadow.opacity, 1)
        control.enabled = false
        verify(!shadow.visible)
    }

    // Radios that all follow one value (checked: flag) are checked in turn when it changes,
    // each unchecking the one before: only the last one shows it, and none of the others
    // changes colour or grows its dot.
    function test_pageFlipShowsOnlyTheLast() {
        Tesra.Units.shortDuration = 1000
        const page = createTemporaryObject(radioPage, testCase)
        const radios = page.radios
        const last = radios.itemAt(radios.count - 1)
        for (let i = 0; i < radios.count; ++i)
            radios.itemAt(i).repaints = 0
        for (let i = 0; i < radios.count; ++i)
            radios.itemAt(i).checked = true
        verify(last.checked)
        for (let i = 0; i < radios.count - 1; ++i)
            verify(!radios.itemAt(i).checked)
        const theme = last.indicator.Tesra.Theme
        tryVerify(() => Pixels.near(last.indicator.color, theme.alternateBackgroundColor))
        tryVerify(() => Pixels.near(last.indicator.border.color, theme.focusColor))
        tryCompare(dotOf(last.indicator), "scale", 1, 3000)
        // A frame of what is there now: with nothing left to draw none comes, and the wait
        // would run to its timeout.
        page.Window.window.update()
        waitForRendering(page)
        for (let i = 0; i < radios.count - 1; ++i) {
            const radio = radios.itemAt(i)
            compare(radio.repaints, 0, "radio " + i + " changed colour")
            compare(dotOf(radio.indicator).scale, 0.8)
            verify(!dotOf(radio.indicator).visible)
        }
    }

    // Checking shows the highlight at once (by the next turn of the event loop); unchecking
    // fades the fill and the outline back from what was shown.
    function test_highlightComesAtOnceAndFadesOut() {
        Tesra.Units.shortDuration = 1000
        const control = createTemporaryObject(radioButton, testCase)
        const indicator = control.indicator
        const theme = indicator.Tesra.Theme
        control.checked = true
        wait(0)
        verify(Pixels.near(indicator.color, theme.alternateBackgroundColor), "fill " + indicator.color)
        verify(Pixels.near(indicator.border.color, theme.focusColor), "outline " + indicator.border.color)
        control.checked = false
        // Still on its way back.
        wait(100)
        verify(!Pixels.near(indicator.color, theme.backgroundColor), "fill " + indicator.color)
        verify(!Pixels.near(indicator.border.color, Impl.Theme.separatorColor()), "outline " + indicator.border.color)
        tryVerify(() => Pixels.near(indicator.color, theme.backgroundColor), 3000)
        tryVerify(() => Pixels.near(indicator.border.color, Impl.Theme.separatorColor()), 3000)
    }

    // A radio checked and unchecked again before the event loop turns never shows the highlight.
    function test_checkedAndUncheckedInOneGo() {
        Tesra.Units.shortDuration = 1000
        const control = createTemporaryObject(radioButton, testCase)
        const indicator = control.indicator
        // As text: a colour read from a property follows it.
        const fill = "" + indicator.color
        const outline = "" + indicator.border.color
        control.checked = true
        control.checked = false
        wait(50)
        compare("" + indicator.color, fill)
        compare("" + indicator.border.color, outline)
        compare(dotOf(indicator).scale, 0.8)
    }

    // While shown, the highlight follows a change of colour scheme.
    function test_schemeChangeWhileChecked() {
        Tesra.Units.shortDuration = 0
        const control = createTemporaryObject(radioButton, testCase, { checked: true })
        const indicator = control.indicator
        Tesra.Settings.colorScheme = "dark"
        const theme = indicator.Tesra.Theme
        tryVerify(() => Pixels.near(indicator.color, theme.alternateBackgroundColor))
        tryVerify(() => Pixels.near(indicator.border.color, theme.focusColor))
        Tesra.Settings.colorScheme = "light"
        tryVerify(() => Pixels.near(indicator.color, theme.alternateBackgroundColor))
        control.checked = false
        tryVerify(() => Pixels.near(indicator.color, theme.backgroundColor))
    }

    // The first change after the circle is made is one like any other: a radio made checked
    // fades out when unchecked.
    function test_madeCheckedFadesOut() {
        Tesra.Units.shortDuration = 1000
        const control = createTemporaryObject(radioButton, testCase, { checked: true })
        const indicator = control.indicator
        const theme = indicator.Tesra.Theme
        verify(Pixels.near(indicator.color, theme.alternateBackgroundColor))
        control.checked = false
        wait(100)
        verify(!Pixels.near(indicator.color, theme.backgroundColor), "fill " + indicator.color)
        tryVerify(() => Pixels.near(indicator.color, theme.backgroundColor), 3000)
        verify(!dotOf(indicator).visible)
        compare(dotOf(indicator).scale, 0.8)
    }
}
