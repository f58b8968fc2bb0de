import QtQuick
import QtQuick.Templates as T
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl
import "../harness/pixels.js" as Pixels

TestCase {
    id: testCase
    name: "CheckIndicator"
    width: 300
    height: 200
    visible: true
    when: windowShown

    // The fixtures' box is 36 square, so that the check mark's strokes have pixels to read: the
    // mark is 28 square at (4, 4); its strokes run (7, 19) to (14, 26) to (29, 11). grabImage()
    // crops by an item's own x and y: the fixtures sit at the window's origin.
    readonly property point leftStroke: Qt.point(10, 22)
    readonly property point rightStroke: Qt.point(25, 14)
    // Inside the box, off the mark and clear of the rounded corners.
    readonly property point fillPoint: Qt.point(2, 18)

    Component {
        id: checkBox
        T.CheckBox {
            id: control
            width: 200
            height: 50
            padding: 6
            indicator: Impl.CheckIndicator {
                control: control
                width: 36
                height: 36
            }
        }
    }
    Component {
        id: checkDelegate
        T.CheckDelegate {
            id: control
            width: 200
            height: 50
            padding: 6
            indicator: Impl.CheckIndicator {
                control: control
            }
        }
    }

    function cleanup() {
        Tesra.Units.reset()
        Tesra.Settings.reset()
        Qt.styleHints.useHoverEffects = false
    }


    // Nearer the mark's colour than the fill's.
    function inkAt(image, indicator, point) {
        const pixel = image.pixel(point.x, point.y)
        const theme = indicator.Tesra.Theme
        return Pixels.distance(pixel, theme.textColor) < Pixels.distance(pixel, theme.alternateBackgroundColor)
    }

    // A part of the indicator found by what it is, wherever it stands among the children.
    function child(indicator, test) {
        for (let i = 0; i < indicator.children.length; ++i) {
            if (test(indicator.children[i]))
                return indicator.children[i]
        }
        return null
    }

    function marks(indicator) {
        const image = grabImage(indicator)
        return { left: inkAt(image, indicator, leftStroke), right: inkAt(image, indicator, rightStroke) }
    }

    function test_visibleOnlyWhenCheckable() {
        const control = createTemporaryObject(checkBox, testCase)
        verify(control.indicator.visible)
        control.checkable = false
        verify(!control.indicator.visible)
    }

    function test_highlights_data() {
        return [
            { tag: "unchecked", component: checkBox, state: Qt.Unchecked, fill: false, border: false },
            { tag: "checked", component: checkBox, state: Qt.Checked, fill: true, border: true },
            { tag: "partially checked", component: checkBox, state: Qt.PartiallyChecked, fill: true, border: true },
            { tag: "pressed box", component: checkBox, state: Qt.Unchecked, press: true, fill: true, border: true },
            // The whole row of a delegate is pressed: only the border answers.
            { tag: "pressed delegate", component: checkDelegate, state: Qt.Unchecked, press: true, fill: false, border: true },
            { tag: "highlighted delegate", component: checkDelegate, state: Qt.Unchecked, highlighted: true, fill: false, border: true },
            { tag: "hovered", component: checkBox, state: Qt.Unchecked, hover: true, fill: false, border: true },
            { tag: "keyboard focus", component: checkBox, state: Qt.Unchecked, tabFocus: true, fill: false, border: true },
            { tag: "mouse focus", component: checkBox, state: Qt.Unchecked, mouseFocus: true, fill: false, border: false },
        ]
    }

    function test_highlights(data) {
        Qt.styleHints.useHoverEffects = !!data.hover
        const control = createTemporaryObject(data.component, testCase, { tristate: true, checkState: data.state })
        const indicator = control.indicator
        if (data.highlighted)
            control.highlighted = true
        if (data.hover)
            mouseMove(control, 20, 20)
        if (data.tabFocus)
            control.forceActiveFocus(Qt.TabFocusReason)
        if (data.mouseFocus)
            control.forceActiveFocus(Qt.MouseFocusReason)
        if (data.press)
            mousePress(control, 20, 20)

        compare(indicator.highlightBackground, data.fill)
        compare(indicator.highlightBorder, data.border)
        const theme = indicator.Tesra.Theme
        tryVerify(() => Qt.colorEqual(indicator.color, data.fill ? theme.alternateBackgroundColor : theme.backgroundColor))
        tryVerify(() => Pixels.near(indicator.border.color, data.border ? theme.focusColor : Impl.Theme.separatorColor()))
        if (data.press)
            mouseRelease(control, 20, 20)
    }

    // The colours come from the Button set, not from the Window set the control sits in.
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
        const control = createTemporaryObject(checkBox, testCase, { checked: data.checked })
        const indicator = control.indicator
        const button = indicator.Tesra.Theme
        const window = testCase.Tesra.Theme
        compare(button.colorSet, Tesra.Theme.Button)
        compare(window.colorSet, Tesra.Theme.Window)
        const fill = data.checked ? button.alternateBackgroundColor : button.backgroundColor
        verify(!Qt.colorEqual(fill, data.checked ? window.alternateBackgroundColor : window.backgroundColor))

        const image = grabImage(indicator)
        verify(Pixels.near(image.pixel(fillPoint.x, fillPoint.y), fill),
               "fill " + image.pixel(fillPoint.x, fillPoint.y) + ", expected " + fill)
        const border = data.checked ? button.focusColor : Impl.Theme.separatorColor()
        verify(Pixels.near(image.pixel(0, fillPoint.y), border),
               "border " + image.pixel(0, fillPoint.y) + ", expected " + border)
        if (data.checked)
            verify(Pixels.near(image.pixel(leftStroke.x, leftStroke.y), button.textColor))
    }

    // Entering a highlight snaps to it; leaving fades back over the short duration.
    function test_fillSnapsInAndFadesOut() {
        Tesra.Units.shortDuration = 1000
        const control = createTemporaryObject(checkBox, testCase)
        const indicator = control.indicator
        const theme = indicator.Tesra.Theme
        control.checked = true
        verify(Qt.colorEqual(indicator.color, theme.alternateBackgroundColor))
        verify(Qt.colorEqual(indicator.border.color, theme.focusColor))
        control.checked = false
        verify(!Qt.colorEqual(indicator.color, theme.backgroundColor))
        tryVerify(() => Qt.colorEqual(indicator.color, theme.backgroundColor), 3000)
        tryVerify(() => Pixels.near(indicator.border.color, Impl.Theme.separatorColor()))
    }

    // The fades are made when a highlight first goes and serve every later one; coming back
    // in the middle of a fade snaps to the highlight.
    function test_fadesAgain() {
        Tesra.Units.shortDuration = 1000
        const control = createTemporaryObject(checkBox, testCase)
        const indicator = control.indicator
        const theme = indicator.Tesra.Theme
        for (let round = 0; round < 2; ++round) {
            control.checked = true
            verify(Qt.colorEqual(indicator.color, theme.alternateBackgroundColor), "round " + round)
            control.checked = false
            verify(!Qt.colorEqual(indicator.color, theme.backgroundColor), "round " + round)
            control.checked = true
            verify(Qt.colorEqual(indicator.color, theme.alternateBackgroundColor), "round " + round)
            verify(Qt.colorEqual(indicator.border.color, theme.focusColor), "round " + round)
            control.checked = false
            tryVerify(() => Qt.colorEqual(indicator.color, theme.backgroundColor), 3000)
            tryVerify(() => Pixels.near(indicator.border.color, Impl.Theme.separatorColor()))
        }
        // The colours still follow the colour set once the fades are over. A fade's colour
        // matches its end a little before the fade has ended: wait for the end itself.
        tryVerify(() => !indicator.__fillFade.running && !indicator.__borderFade.running)
        Tesra.Settings.colorScheme = Tesra.Settings.colorScheme === "dark" ? "light" : "dark"
        verify(Qt.colorEqual(indicator.color, indicator.Tesra.Theme.backgroundColor))
        control.checked = true
        verify(Qt.colorEqual(indicator.color, indicator.Tesra.Theme.alternateBackgroundColor))
    }

    // Focus moving from one box to the next moves the ring with it.
    function test_focusMoves() {
        const control = createTemporaryObject(checkBox, testCase, { checked: true })
        control.forceActiveFocus(Qt.TabFocusReason)
        const ring = child(control.indicator, (item) => item instanceof Impl.FocusRect)
        verify(ring && ring.item)
        const other = createTemporaryObject(checkBox, testCase)
        other.forceActiveFocus(Qt.TabFocusReason)
        verify(!ring.item)
        verify(child(other.indicator, (item) => item instanceof Impl.FocusRect).item)
    }

    function test_symbolSize_data() {
        return [
            { tag: "16", size: 16, symbol: 8 },
            { tag: "18", size: 18, symbol: 12 },
            { tag: "36", size: 36, symbol: 24 },
        ]
    }

    function test_symbolSize(data) {
        const control = createTemporaryObject(checkBox, testCase, { checked: true })
        const indicator = control.indicator
        indicator.width = data.size
        indicator.height = data.size
        compare(indicator.symbolSize, data.symbol)
        // The mark leaves room for its stroke of 2 on every side.
        const mark = child(indicator, (item) => item.objectName === "checkmark")
        compare(mark.width, data.symbol + 4)
        compare(mark.height, data.symbol + 4)
        compare(mark.x, (data.size - mark.width) / 2)
    }

    // Three dots on the centre row, not a bar.
    function test_partialMark() {
        const control = createTemporaryObject(checkBox, testCase, { tristate: true, checkState: Qt.PartiallyChecked })
        const indicator = control.indicator
        const image = grabImage(indicator)
        // 24 wide and 2 high, centred: dots at x 6, 17 and 28, on rows 17 and 18.
        for (const x of [6, 7, 17, 18, 28, 29])
            verify(inkAt(image, indicator, Qt.point(x, 17)), "dot at " + x)
        for (const x of [10, 14, 21, 25])
            verify(!inkAt(image, indicator, Qt.point(x, 17)), "gap at " + x)
        verify(!inkAt(image, indicator, leftStroke))
        verify(!inkAt(image, indicator, rightStroke))
    }

    function test_noRevealAtCreation() {
        Tesra.Units.shortDuration = 2000
        const control = createTemporaryObject(checkBox, testCase, { checked: true })
        compare(marks(control.indicator), { left: true, right: true })
    }

    // The mark is uncovered from left to right, each time it appears.
    function test_revealOnCheck() {
        Tesra.Units.shortDuration = 2000
        const control = createTemporaryObject(checkBox, testCase)
        const indicator = control.indicator
        control.checked = true
        compare(marks(indicator), { left: false, right: false })
        tryVerify(() => { const m = marks(indicator); return m.left && !m.right }, 3000, "half uncovered")
        tryVerify(() => marks(indicator).right, 3000, "uncovered")

        // Unchecking hides the mark at once; checking again reveals it again.
        control.checked = false
        compare(marks(indicator), { left: false, right: false })
        control.checked = true
        compare(marks(indicator), { left: false, right: false })
        tryVerify(() => { const m = marks(indicator); return m.left && m.right }, 3000)
    }

    function test_revealAgainFromPartiallyChecked() {
        Tesra.Units.shortDuration = 1000
        const control = createTemporaryObject(checkBox, testCase, { tristate: true })
        const indicator = control.indicator
        control.checkState = Qt.PartiallyChecked
        // The dots are uncovered like the mark: the right one is still covered.
        let image = grabImage(indicator)
        verify(!inkAt(image, indicator, Qt.point(28, 17)))
        tryVerify(() => inkAt(grabImage(indicator), indicator, Qt.point(28, 17)), 2000)

        control.checkState = Qt.Checked
        compare(marks(indicator), { left: false, right: false })
        tryVerify(() => { const m = marks(indicator); return m.left && m.right }, 2000)
    }

    function test_noRevealOnMobile() {
        Tesra.Settings.isMobile = true
        Tesra.Units.shortDuration = 2000
        const control = createTemporaryObject(checkBox, testCase)
        control.checked = true
        compare(marks(control.indicator), { left: true, right: true })
    }

    function test_shadowAndFocusRing() {
        const control = createTemporaryObject(checkBox, testCase)
        const indicator = control.indicator
        const shadow = child(indicator, (item) => item instanceof Impl.SmallBoxShadow)
        const ring = () => child(indicator, (item) => item instanceof Impl.FocusRect)
        compare(shadow.radius, indicator.radius)
        compare(shadow.opacity, 1)
        verify(shadow.visible)
        // No rings until the box has visual focus.
        verify(!ring() || !ring().item)

        control.forceActiveFocus(Qt.TabFocusReason)
        verify(ring().item)
        compare(ring().baseRadius, indicator.radius)
        control.focus = false
        compare(ring().item, null)
        control.forceActiveFocus(Qt.TabFocusReason)
        verify(ring().item)
        indicator.radius = 5
        compare(ring().baseRadius, 5)
        control.focus = false
        compare(ring().item, null)
        // Focus by the mouse shows none.
        control.forceActiveFocus(Qt.MouseFocusReason)
        compare(ring().item, null)
        control.focus = false

        mousePress(control, 20, 20)
        compare(shadow.opacity, 0)
        mouseRelease(control, 20, 20)
        compare(shadow.opacity, 1)


        control.enabled = false
        verify(!shadow.visible)
    }
}
