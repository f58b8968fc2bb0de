import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// The style's RangeSlider: both handles under the pointer and the keyboard, each with its own
// focus ring, drawn where the template maps them.
TestCase {
    id: testCase
    name: "RangeSlider"
    when: windowShown
    visible: true
    width: 400
    height: 400

    Component {
        id: sliderComponent
        RangeSlider {
            property bool rtl: false
            LayoutMirroring.enabled: rtl
            LayoutMirroring.childrenInherit: true
            x: 20
            y: 20
            width: horizontal ? 300 : implicitWidth
            height: horizontal ? implicitHeight : 300
        }
    }
    // The bare template with the same geometry, out of the style's slider's way.
    Component {
        id: templateComponent
        T.RangeSlider {
            property bool rtl: false
            LayoutMirroring.enabled: rtl
            x: horizontal ? 20 : 360
            y: horizontal ? 360 : 20
            width: horizontal ? 300 : Impl.Units.inlineControlHeight
            height: horizontal ? Impl.Units.inlineControlHeight : 300
            first.handle: Item {
                implicitWidth: Impl.Units.inlineControlHeight
                implicitHeight: Impl.Units.inlineControlHeight
            }
            second.handle: Item {
                implicitWidth: Impl.Units.inlineControlHeight
                implicitHeight: Impl.Units.inlineControlHeight
            }
        }
    }

    function cleanup() {
        Tesra.Settings.reset()
    }

    function layouts() {
        let rows = []
        for (const vertical of [false, true]) {
            for (const rtl of [false, true]) {
                for (const tablet of [false, true]) {
                    rows.push({ tag: (vertical ? "vertical" : "horizontal") + (rtl ? ", right to left" : "")
                                     + (tablet ? ", tablet" : ""),
                                vertical: vertical, rtl: rtl, tablet: tablet })
                }
            }
        }
        return rows
    }

    function centre(slider, handle) {
        return slider.horizontal ? handle.x + handle.width / 2 : handle.y + handle.height / 2
    }

    function expectedCentre(slider, node) {
        const h = node.handle
        return slider.horizontal
            ? slider.leftPadding + h.width / 2 + node.visualPosition * (slider.availableWidth - h.width)
            : slider.topPadding + h.height / 2 + node.visualPosition * (slider.availableHeight - h.height)
    }

    function settle(slider) {
        for (const node of [slider.first, slider.second]) {
            tryVerify(() => Math.abs(centre(slider, node.handle) - expectedCentre(slider, node)) < 0.01, 2000,
                      "handle at " + centre(slider, node.handle) + ", expected " + expectedCentre(slider, node))
        }
    }

    // The point along the axis whose value is the position p.
    function pointFor(slider, p) {
        const size = Impl.Units.inlineControlHeight
        if (slider.horizontal) {
            const extent = slider.availableWidth - size
            return slider.mirrored ? slider.width - slider.rightPadding - size / 2 - p * extent
                                   : slider.leftPadding + size / 2 + p * extent
        }
        return slider.topPadding + size / 2 + (1 - p) * (slider.availableHeight - size)
    }

    function at(slider, along) {
        return slider.horizontal ? Qt.point(along, slider.height / 2) : Qt.point(slider.width / 2, along)
    }

    function drag(control, fromP, toP) {
        const from = at(control, pointFor(control, fromP))
        const to = at(control, pointFor(control, toP))
        mousePress(control, from.x, from.y)
        mouseMove(control, (from.x + to.x) / 2, (from.y + to.y) / 2)
        mouseMove(control, to.x, to.y)
        mouseRelease(control, to.x, to.y)
    }

    function focusRingOf(handle) {
        for (let i = 0; i < handle.children.length; ++i) {
            if (handle.children[i] instanceof Impl.FocusRect)
                return handle.children[i]
        }
        return null
    }

    function test_size() {
        const slider = createTemporaryObject(sliderComponent, testCase)
        compare(slider.implicitWidth, 200)
        compare(slider.implicitHeight, Impl.Units.inlineControlHeight)
        Tesra.Settings.tabletMode = true
        compare(slider.padding, Tesra.Units.mediumSpacing)
        compare(slider.implicitHeight, Impl.Units.inlineControlHeight + 2 * Tesra.Units.mediumSpacing)
    }

    function test_drag_data() {
        let rows = []
        for (const layout of layouts()) {
            for (const move of [["first up", 0.2, 0.4], ["first past second", 0.2, 0.9], ["second down", 0.7, 0.5],
                                ["second past first", 0.7, 0.05], ["on the track", 0.45, 0.45],
                                ["beyond the end", 0.7, 1.5]]) {
                rows.push(Object.assign({}, layout, { tag: layout.tag + ", " + move[0], from: move[1], to: move[2] }))
            }
        }
        return rows
    }

    // Dragging a handle (or pressing the track) moves what the template moves, as far as it
    // allows, and the handles come to rest where the template maps them.
    function test_drag(data) {
        Tesra.Settings.tabletMode = data.tablet
        const properties = { orientation: data.vertical ? Qt.Vertical : Qt.Horizontal, rtl: data.rtl,
                             "first.value": 0.2, "second.value": 0.7 }
        const slider = createTemporaryObject(sliderComponent, testCase, properties)
        const reference = createTemporaryObject(templateComponent, testCase, properties)
        reference.padding = slider.padding
        compare(slider.mirrored, data.rtl)
        drag(reference, data.from, data.to)
        drag(slider, data.from, data.to)
        compare(slider.first.value, reference.first.value)
        compare(slider.second.value, reference.second.value)
        verify(slider.first.value <= slider.second.value)
        settle(slider)
    }

    function test_fill_data() {
        return layouts().filter(row => !row.tablet)
    }

    // The fill spans the two handles' centres plus half a groove thickness at each end.
    function test_fill(data) {
        const slider = createTemporaryObject(sliderComponent, testCase,
            { orientation: data.vertical ? Qt.Vertical : Qt.Horizontal, rtl: data.rtl,
              "first.value": 0.25, "second.value": 0.75 })
        settle(slider)
        const groove = slider.background
        const fill = groove.children[0]
        const half = Impl.Units.grooveHeight / 2
        const a = slider.horizontal ? groove.x + fill.x : groove.y + fill.y
        const b = a + (slider.horizontal ? fill.width : fill.height)
        const ends = [centre(slider, slider.first.handle), centre(slider, slider.second.handle)].sort((x, y) => x - y)
        fuzzyCompare(a, ends[0] - half, 0.5)
        fuzzyCompare(b, ends[1] + half, 0.5)
    }

    // Each handle shows its own ring, only while it has active focus; Tab goes from one to the
    // other, and keys move the focused one.
    function test_focus() {
        const slider = createTemporaryObject(sliderComponent, testCase,
                                             { "first.value": 0.2, "second.value": 0.7, stepSize: 0.1 })
        const first = slider.first.handle
        const second = slider.second.handle
        const firstRing = focusRingOf(first)
        const secondRing = focusRingOf(second)
        verify(firstRing && secondRing)
        compare(firstRing.item, null)
        compare(secondRing.item, null)
        first.forceActiveFocus(Qt.TabFocusReason)
        verify(firstRing.item !== null)
        compare(secondRing.item, null)
        keyClick(Qt.Key_Right)
        fuzzyCompare(slider.first.value, 0.3, 1e-9)
        compare(slider.second.value, 0.7)
        keyClick(Qt.Key_Tab)
        verify(second.activeFocus)
        compare(firstRing.item, null)
        verify(secondRing.item !== null)
        keyClick(Qt.Key_Left)
        fuzzyCompare(slider.second.value, 0.6, 1e-9)
        keyClick(Qt.Key_Backtab)
        verify(first.activeFocus)
        slider.focus = false
        testCase.forceActiveFocus()
        compare(firstRing.item, null)
        compare(secondRing.item, null)
    }

    function test_keys_data() {
        let rows = []
        for (const layout of layouts().filter(row => !row.tablet)) {
            for (const key of [["right", Qt.Key_Right], ["left", Qt.Key_Left], ["up", Qt.Key_Up], ["down", Qt.Key_Down],
                               ["page up", Qt.Key_PageUp], ["home", Qt.Key_Home], ["end", Qt.Key_End]]) {
                for (const which of ["first", "second"])
                    rows.push(Object.assign({}, layout, { tag: layout.tag + ", " + which + ", " + key[0], key: key[1], which: which }))
            }
        }
        return rows
    }

    // Keys move the focused handle exactly as in the template.
    function test_keys(data) {
        const properties = { orientation: data.vertical ? Qt.Vertical : Qt.Horizontal, rtl: data.rtl,
                             "first.value": 0.3, "second.value": 0.6 }
        const slider = createTemporaryObject(sliderComponent, testCase, properties)
        const reference = createTemporaryObject(templateComponent, testCase, properties)
        for (const control of [reference, slider]) {
            control[data.which].handle.forceActiveFocus(Qt.TabFocusReason)
            for (let i = 0; i < 4; ++i)
                keyClick(data.key)
        }
        compare(slider.first.value, reference.first.value)
        compare(slider.second.value, reference.second.value)
        settle(slider)
    }

    // Two fingers, one on each handle.
    function test_touch() {
        Tesra.Settings.hasTransientTouchInput = true
        const slider = createTemporaryObject(sliderComponent, testCase, { "first.value": 0.2, "second.value": 0.7 })
        const a = at(slider, pointFor(slider, 0.2))
        const b = at(slider, pointFor(slider, 0.7))
        const touch = touchEvent(slider)
        touch.press(0, slider, a.x, a.y).press(1, slider, b.x, b.y).commit()
        touch.move(0, slider, a.x + 30, a.y).move(1, slider, b.x + 30, b.y).commit()
        touch.release(0, slider, a.x + 30, a.y).release(1, slider, b.x + 30, b.y).commit()
        verify(slider.first.value > 0.25)
        verify(slider.second.value > 0.75)
        settle(slider)
    }

    function test_badValues_data() {
        return [
            { tag: "from above to", properties: { from: 10, to: 0, "first.value": 8, "second.value": 2 } },
            { tag: "first above second", properties: { "first.value": 0.9, "second.value": 0.1 } },
            { tag: "negative step", properties: { stepSize: -1, snapMode: RangeSlider.SnapAlways } },
            { tag: "NaN", properties: { "first.value": NaN, "second.value": NaN } },
            { tag: "infinite", properties: { "first.value": -Infinity, "second.value": Infinity } },
            { tag: "zero size", properties: { width: 0, height: 0 } },
        ]
    }

    function test_badValues(data) {
        for (const vertical of [false, true]) {
            const slider = createTemporaryObject(sliderComponent, testCase,
                Object.assign({ orientation: vertical ? Qt.Vertical : Qt.Horizontal }, data.properties))
            drag(slider, 0.2, 0.5)
            slider.first.handle.forceActiveFocus()
            keyClick(Qt.Key_Right)
            wait(20)
            for (const handle of [slider.first.handle, slider.second.handle])
                verify(isFinite(handle.x) && isFinite(handle.y), "handle at " + handle.x + ", " + handle.y)
        }
    }
}
