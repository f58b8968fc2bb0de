import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl
import "../harness/pixels.js" as Pixels

// The style's ProgressBar: the fill from the reading side, the sliding stripes of an
// indeterminate bar, and no animation for a bar nobody sees.
TestCase {
    id: testCase
    name: "ProgressBar"
    when: windowShown
    visible: true
    width: 400
    height: 400

    Item {
        id: stage
        anchors.fill: parent
        LayoutMirroring.childrenInherit: true
    }

    Component {
        id: barComponent
        ProgressBar {
            x: 20
            y: 20
            width: 200
        }
    }

    function cleanup() {
        stage.LayoutMirroring.enabled = false
        stage.visible = true
        Tesra.Settings.colorScheme = "light"
    }

    function create(properties) {
        const bar = createTemporaryObject(barComponent, stage, properties)
        verify(bar)
        return bar
    }

    function fillOf(bar) {
        return bar.contentItem.children[0]
    }
    function stripesOf(bar) {
        return bar.contentItem.children[1]
    }
    function animatorOf(bar) {
        const data = bar.contentItem.data
        for (let i = 0; i < data.length; ++i) {
            if (data[i] instanceof XAnimator)
                return data[i]
        }
        return null
    }

    function test_size() {
        const bar = create({})
        bar.width = undefined
        compare(bar.implicitWidth, 200)
        compare(bar.implicitHeight, Impl.Units.grooveHeight)
        compare(bar.background.radius, Impl.Units.grooveHeight / 2)
        compare(bar.background.border.color, Impl.Theme.separatorColor())
    }

    function test_fill_data() {
        let rows = []
        for (const rtl of [false, true]) {
            for (const value of [0, 0.25, 0.5, 1])
                rows.push({ tag: value + (rtl ? ", right to left" : ""), value: value, rtl: rtl })
        }
        return rows
    }

    // The fill covers the given share of the groove, from the side the bar reads from.
    function test_fill(data) {
        stage.LayoutMirroring.enabled = data.rtl
        const bar = create({ value: data.value, height: 10 })
        const fill = fillOf(bar)
        compare(fill.visible, data.value > 0)
        compare(fill.width, data.value * bar.contentItem.width)
        compare(fill.height, bar.contentItem.height)
        compare(fill.x, data.rtl ? bar.contentItem.width - fill.width : 0)
        compare(stripesOf(bar).item, null)
        waitForRendering(bar)
        const image = grabImage(bar)
        const y = bar.height / 2
        // Inside the first and the last eighth, clear of the rounded ends.
        const startX = data.rtl ? bar.width - 25 : 25
        const endX = data.rtl ? 25 : bar.width - 25
        compare(Pixels.mismatch("start", image.pixel(startX, y), data.value >= 0.25 ? fill.color : bar.background.color), "")
        compare(Pixels.mismatch("end", image.pixel(endX, y), data.value === 1 ? fill.color : bar.background.color), "")
    }

    function test_indeterminate_data() {
        return [
            { tag: "left to right", rtl: false },
            { tag: "right to left", rtl: true },
        ]
    }

    // An indeterminate bar hides the fill and slides stripes, inset by the groove's border.
    function test_indeterminate(data) {
        stage.LayoutMirroring.enabled = data.rtl
        const bar = create({ value: 0.5, indeterminate: true })
        verify(!fillOf(bar).visible)
        const stripes = stripesOf(bar)
        verify(stripes.item)
        compare(bar.contentItem.width, 200)
        // 228 pixels of stripes, one every 28.
        compare(stripes.item.children.length - 1, 8) // and the repeater
        compare(stripes.y, bar.background.border.width)
        compare(stripes.height, bar.contentItem.height - 2 * bar.background.border.width)
        compare(stripes.width, 228)
        const animator = animatorOf(bar)
        verify(animator.running)
        compare(animator.from, data.rtl ? 0 : -28)
        compare(animator.to, data.rtl ? -28 : 0)
        verify(animator.loops < 0) // for ever
        bar.indeterminate = false
        verify(!animator.running)
        compare(stripes.item, null)
        verify(fillOf(bar).visible)
    }

    function test_stripeCount_data() {
        return [
            { tag: "200", width: 200, count: 8 },
            { tag: "100", width: 100, count: 5 },
            { tag: "14", width: 14, count: 2 },
            { tag: "1000", width: 1000, count: 37 },
        ]
    }

    function test_stripeCount(data) {
        const bar = create({ indeterminate: true, width: data.width })
        compare(stripesOf(bar).item.children.length - 1, data.count)
    }

    function test_nothingRunsUnseen_data() {
        return [
            { tag: "hidden", change: bar => { bar.visible = false } },
            { tag: "parent hidden", change: bar => { stage.visible = false } },
            { tag: "zero width", change: bar => { bar.width = 0 } },
        ]
    }

    // A bar nobody sees has no stripes and no running animation, and gets them back when
    // shown again.
    function test_nothingRunsUnseen(data) {
        const bar = create({ indeterminate: true })
        const animator = animatorOf(bar)
        verify(animator.running)
        data.change(bar)
        verify(!animator.running)
        compare(stripesOf(bar).item, null)
        stage.visible = true
        bar.visible = true
        bar.width = 200
        verify(animator.running)
        verify(stripesOf(bar).item)
    }

    // The stripes follow a change of colour scheme.
    function test_scheme() {
        const bar = create({ indeterminate: true })
        const stripe = stripesOf(bar).item.children[0]
        compare(stripe.color, fillOf(bar).color)
        const before = String(stripe.color)
        Tesra.Settings.colorScheme = "dark"
        verify(String(stripe.color) !== before)
        compare(stripe.color, fillOf(bar).color)
    }

    function test_badValues_data() {
        return [
            { tag: "from above to", properties: { from: 10, to: 0, value: 4 } },
            { tag: "from equals to", properties: { from: 1, to: 1, value: 1 } },
            { tag: "NaN", properties: { value: NaN } },
            { tag: "infinite", properties: { value: Infinity } },
            { tag: "infinite range", properties: { from: -Infinity, to: Infinity, value: 0 } },
            { tag: "zero width", properties: { width: 0 } },
            { tag: "zero width, indeterminate", properties: { width: 0, indeterminate: true } },
            { tag: "negative width", properties: { width: -10, indeterminate: true } },
        ]
    }

    function test_badValues(data) {
        for (const rtl of [false, true]) {
            stage.LayoutMirroring.enabled = rtl
            const bar = create(data.properties)
            waitForRendering(bar)
            const fill = fillOf(bar)
            verify(!fill.visible || (fill.width >= 0 && fill.width <= bar.contentItem.width),
                   "fill " + fill.width + " wide")
            bar.indeterminate = !bar.indeterminate
            wait(10)
        }
    }
}
