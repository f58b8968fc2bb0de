import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// The style's PageIndicator: one even-sized dot a page, the current one opaque, and a click or
// tap on a dot choosing its page when interactive, in both directions.
TestCase {
    id: testCase
    name: "PageIndicator"
    when: windowShown
    visible: true
    width: 400
    height: 400

    property var realMetrics

    Component {
        id: indicatorComponent
        PageIndicator {
            property bool rtl: false
            LayoutMirroring.enabled: rtl
            LayoutMirroring.childrenInherit: true
            x: 20
            y: 20
        }
    }

    function init() {
        realMetrics = Impl.Units.fontMetrics
    }

    function cleanup() {
        Impl.Units.fontMetrics = realMetrics
        Tesra.Settings.colorScheme = "light"
    }

    function useFontHeight(height) {
        Impl.Units.fontMetrics = {
            height: height,
            fullWidthCharWidth: height,
            tightBoundingRect: function() { return Qt.rect(0, 0, height, height) }
        }
        compare(Impl.Units.inlineControlHeight, Math.trunc(height))
    }

    function dotsOf(indicator) {
        let dots = []
        const row = indicator.contentItem
        for (let i = 0; i < row.children.length; ++i) {
            if (!(row.children[i] instanceof Repeater))
                dots.push(row.children[i])
        }
        return dots
    }

    // The centre of dot i in the indicator's coordinates.
    function centreOf(indicator, i) {
        const dot = dotsOf(indicator)[i]
        return indicator.contentItem.mapToItem(indicator, dot.x + dot.width / 2, dot.y + dot.height / 2)
    }

    function test_dotSize_data() {
        return [
            { tag: "18", font: 18, dot: 8 },
            { tag: "17", font: 17, dot: 8 },
            { tag: "20", font: 20, dot: 10 },
            { tag: "13", font: 13, dot: 6 },
        ]
    }

    function test_dotSize(data) {
        useFontHeight(data.font)
        const indicator = createTemporaryObject(indicatorComponent, testCase, { count: 3 })
        for (const dot of dotsOf(indicator)) {
            compare(dot.width, data.dot)
            compare(dot.height, data.dot)
            compare(dot.radius, data.dot / 2)
        }
    }

    function test_count_data() {
        return [
            { tag: "none", count: 0, dots: 0 },
            { tag: "one", count: 1, dots: 1 },
            { tag: "five", count: 5, dots: 5 },
            { tag: "two hundred", count: 200, dots: 200 },
            { tag: "negative", count: -3, dots: 0 },
            { tag: "huge", count: 2000000000, dots: 1000 },
        ]
    }

    function test_count(data) {
        const indicator = createTemporaryObject(indicatorComponent, testCase, { count: data.count })
        const dots = dotsOf(indicator)
        compare(dots.length, data.dots)
        const spacing = Tesra.Units.mediumSpacing
        compare(indicator.padding, spacing)
        const size = data.dots > 0 ? dots[0].width : 0
        compare(indicator.implicitWidth, data.dots * size + Math.max(0, data.dots - 1) * spacing + 2 * spacing)
        compare(indicator.implicitHeight, size + 2 * spacing)
        for (let i = 0; i < dots.length; ++i)
            compare(dots[i].opacity, i === 0 ? 1 : 0.33)
    }

    function test_click_data() {
        let rows = []
        for (const rtl of [false, true]) {
            for (const input of ["mouse", "touch"]) {
                for (const interactive of [true, false])
                    rows.push({ tag: input + (interactive ? "" : ", not interactive") + (rtl ? ", right to left" : ""),
                                rtl: rtl, input: input, interactive: interactive })
            }
        }
        return rows
    }

    // A click or tap on a dot makes its page current, only when interactive; the dots read in
    // the layout's direction.
    function test_click(data) {
        const indicator = createTemporaryObject(indicatorComponent, testCase,
                                                { count: 5, interactive: data.interactive, rtl: data.rtl })
        const first = centreOf(indicator, 0)
        const last = centreOf(indicator, 4)
        verify(data.rtl ? first.x > last.x : first.x < last.x)
        const at = centreOf(indicator, 3)
        if (data.input === "mouse") {
            mouseClick(indicator, at.x, at.y)
        } else {
            const touch = touchEvent(indicator)
            touch.press(0, indicator, at.x, at.y).commit()
            touch.release(0, indicator, at.x, at.y).commit()
        }
        compare(indicator.currentIndex, data.interactive ? 3 : 0)
        const dots = dotsOf(indicator)
        tryCompare(dots[3], "opacity", data.interactive ? 1 : 0.33)
        tryCompare(dots[0], "opacity", data.interactive ? 0.33 : 1)
    }

    // A pressed dot brightens until released.
    function test_pressed() {
        const indicator = createTemporaryObject(indicatorComponent, testCase, { count: 5, interactive: true })
        const dots = dotsOf(indicator)
        const at = centreOf(indicator, 2)
        mousePress(indicator, at.x, at.y)
        tryCompare(dots[2], "opacity", 0.67)
        compare(dots[1].opacity, 0.33)
        mouseRelease(indicator, at.x, at.y)
        tryCompare(dots[2], "opacity", 1)
    }

    function test_colour() {
        const indicator = createTemporaryObject(indicatorComponent, testCase, { count: 2 })
        const dot = dotsOf(indicator)[0]
        compare(dot.color, indicator.Tesra.Theme.textColor)
        const before = String(dot.color)
        Tesra.Settings.colorScheme = "dark"
        verify(String(dot.color) !== before)
        compare(dot.color, indicator.Tesra.Theme.textColor)
    }

    function test_badValues() {
        const indicator = createTemporaryObject(indicatorComponent, testCase, { count: 5, interactive: true })
        indicator.currentIndex = 12
        indicator.currentIndex = -4
        indicator.count = -1
        mouseClick(indicator, indicator.width / 2, indicator.height / 2)
        indicator.count = 3
        indicator.currentIndex = NaN
        mouseClick(indicator, indicator.width / 2, indicator.height / 2)
        compare(dotsOf(indicator).length, 3)
    }
}
