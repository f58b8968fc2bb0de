import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// The style's Slider under real pointer, key, wheel and touch input: the value under the
// pointer, the handle drawn where the template maps it, and the template's own stepping.
TestCase {
    id: testCase
    name: "Slider"
    when: windowShown
    visible: true
    width: 400
    height: 400

    Component {
        id: sliderComponent
        Slider {
            property bool rtl: false
            LayoutMirroring.enabled: rtl
            LayoutMirroring.childrenInherit: true
            x: 20
            y: 20
            width: horizontal ? 300 : implicitWidth
            height: horizontal ? implicitHeight : 300
        }
    }
    // The bare template with the same geometry: what the style must not change in behaviour.
    Component {
        id: templateComponent
        T.Slider {
            property bool rtl: false
            LayoutMirroring.enabled: rtl
            // Out of the way of the style's slider, so each gets its own pointer events.
            x: horizontal ? 20 : 360
            y: horizontal ? 360 : 20
            width: horizontal ? 300 : Impl.Units.inlineControlHeight
            height: horizontal ? Impl.Units.inlineControlHeight : 300
            handle: Item {
                implicitWidth: Impl.Units.inlineControlHeight
                implicitHeight: Impl.Units.inlineControlHeight
            }
        }
    }

    function cleanup() {
        Tesra.Settings.reset()
        Tesra.Units.reset()
        Qt.styleHints.useHoverEffects = false // qmllint disable type
    }

    function create(properties) {
        const slider = createTemporaryObject(sliderComponent, testCase, properties)
        verify(slider)
        return slider
    }

    function settle(slider) {
        // Handle and fill slide to new positions; wait until they arrive.
        const handle = slider.handle
        tryVerify(() => Math.abs(handleCentre(slider) - expectedCentre(slider)) < 0.01, 2000,
                  "handle at " + handleCentre(slider) + ", expected " + expectedCentre(slider))
    }

    // The handle's centre along the slider's axis, in the slider's coordinates.
    function handleCentre(slider) {
        const h = slider.handle
        return slider.horizontal ? h.x + h.width / 2 : h.y + h.height / 2
    }

    // Where the template puts the centre for its visual position.
    function expectedCentre(slider) {
        const h = slider.handle
        return slider.horizontal
            ? slider.leftPadding + h.width / 2 + slider.visualPosition * (slider.availableWidth - h.width)
            : slider.topPadding + h.height / 2 + slider.visualPosition * (slider.availableHeight - h.height)
    }

    // The point along the axis whose value is the position p.
    function pointFor(slider, p) {
        const h = slider.handle
        if (slider.horizontal) {
            const extent = slider.availableWidth - h.width
            return slider.mirrored ? slider.width - slider.rightPadding - h.width / 2 - p * extent
                                   : slider.leftPadding + h.width / 2 + p * extent
        }
        return slider.topPadding + h.height / 2 + (1 - p) * (slider.availableHeight - h.height)
    }

    function click(slider, p) {
        const along = pointFor(slider, p)
        if (slider.horizontal)
            mouseClick(slider, along, slider.height / 2)
        else
            mouseClick(slider, slider.width / 2, along)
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

    function test_size() {
        const slider = create({})
        compare(slider.handle.width, Impl.Units.inlineControlHeight)
        compare(slider.implicitHeight, Impl.Units.inlineControlHeight)
        compare(slider.implicitWidth, 200)
        compare(slider.padding, 0)
        Tesra.Settings.tabletMode = true
        compare(slider.padding, Tesra.Units.mediumSpacing)
        compare(slider.implicitHeight, Impl.Units.inlineControlHeight + 2 * Tesra.Units.mediumSpacing)
        const vertical = create({ orientation: Qt.Vertical })
        compare(vertical.implicitWidth, Impl.Units.inlineControlHeight + 2 * Tesra.Units.mediumSpacing)
        compare(vertical.implicitHeight, 200)
    }

    // Hover follows the platform's hint; a hovered slider's handle takes the focus colour.
    function test_hover() {
        Qt.styleHints.useHoverEffects = true // qmllint disable type
        const slider = create({ value: 0.5 })
        verify(slider.hoverEnabled)
        const rest = String(slider.handle.border.color)
        mouseMove(slider, slider.width / 2, slider.height / 2)
        verify(slider.hovered)
        tryCompare(slider.handle.border, "color", slider.handle.Tesra.Theme.focusColor)
        mouseMove(testCase, testCase.width - 5, testCase.height - 5)
        verify(!slider.hovered)
        compare(String(slider.handle.border.color), rest)
        Qt.styleHints.useHoverEffects = false // qmllint disable type
        const plain = create({})
        verify(!plain.hoverEnabled)
    }

    function test_valueUnderPointer_data() {
        return layouts()
    }

    // A click anywhere on the track takes the value under the pointer, and the handle comes to
    // rest centred under it, also at both ends.
    function test_valueUnderPointer(data) {
        Tesra.Settings.tabletMode = data.tablet
        const slider = create({ orientation: data.vertical ? Qt.Vertical : Qt.Horizontal, rtl: data.rtl })
        compare(slider.mirrored, data.rtl)
        for (const p of [0.25, 0, 1, 0.7]) {
            click(slider, p)
            fuzzyCompare(slider.value, p, 0.01)
            settle(slider)
            fuzzyCompare(handleCentre(slider), pointFor(slider, p), 1)
        }
    }

    function test_drag_data() {
        return layouts()
    }

    // A drag from one end to past the other follows the pointer and stops at the end.
    function test_drag(data) {
        Tesra.Settings.tabletMode = data.tablet
        const slider = create({ orientation: data.vertical ? Qt.Vertical : Qt.Horizontal, rtl: data.rtl,
                                value: 0.5 })
        settle(slider)
        const start = handleCentre(slider)
        const along = pointFor(slider, 0.8) - start
        const across = slider.horizontal ? slider.height / 2 : slider.width / 2
        if (slider.horizontal) {
            mousePress(slider, start, across)
            mouseMove(slider, start + along / 2, across)
            mouseMove(slider, start + along, across)
            fuzzyCompare(slider.value, 0.8, 0.01)
            mouseMove(slider, start + along * 10, across)
            mouseRelease(slider, start + along * 10, across)
        } else {
            mousePress(slider, across, start)
            mouseMove(slider, across, start + along / 2)
            mouseMove(slider, across, start + along)
            fuzzyCompare(slider.value, 0.8, 0.01)
            mouseMove(slider, across, start + along * 10)
            mouseRelease(slider, across, start + along * 10)
        }
        compare(slider.value, 1)
        settle(slider)
    }

    function test_touch_data() {
        return layouts()
    }

    // A finger sets the value like the mouse does; with transient touch input the handle
    // follows at once, unsmoothed.
    function test_touch(data) {
        Tesra.Settings.tabletMode = data.tablet
        Tesra.Settings.hasTransientTouchInput = true
        const slider = create({ orientation: data.vertical ? Qt.Vertical : Qt.Horizontal, rtl: data.rtl })
        wait(5) // past the handle's start-up delay, so any animation would show
        const along = pointFor(slider, 0.6)
        const at = slider.horizontal ? Qt.point(along, slider.height / 2) : Qt.point(slider.width / 2, along)
        const touch = touchEvent(slider)
        touch.press(0, slider, at.x, at.y).commit()
        touch.release(0, slider, at.x, at.y).commit()
        fuzzyCompare(slider.value, 0.6, 0.01)
        fuzzyCompare(handleCentre(slider), along, 1)
    }

    function test_keys_data() {
        let rows = []
        const keys = [["right", Qt.Key_Right], ["left", Qt.Key_Left], ["up", Qt.Key_Up], ["down", Qt.Key_Down],
                      ["page up", Qt.Key_PageUp], ["page down", Qt.Key_PageDown], ["home", Qt.Key_Home],
                      ["end", Qt.Key_End]]
        for (const layout of layouts()) {
            if (layout.tablet)
                continue
            for (const key of keys) {
                rows.push({ tag: layout.tag + ", " + key[0], vertical: layout.vertical, rtl: layout.rtl,
                            key: key[1], stepSize: 0 })
                rows.push({ tag: layout.tag + ", " + key[0] + ", step 0.25", vertical: layout.vertical,
                            rtl: layout.rtl, key: key[1], stepSize: 0.25 })
            }
        }
        return rows
    }

    // Keys step the style's slider exactly as they step the bare template.
    function test_keys(data) {
        const properties = { orientation: data.vertical ? Qt.Vertical : Qt.Horizontal, rtl: data.rtl,
                             value: 0.5, stepSize: data.stepSize }
        const slider = create(properties)
        const reference = createTemporaryObject(templateComponent, testCase, properties)
        for (const control of [reference, slider]) {
            control.forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            keyClick(data.key)
        }
        compare(slider.value, reference.value)
        compare(slider.visualFocus, true)
        verify(slider.handle.children.length > 0) // a focus ring
        settle(slider)
    }

    function test_arrowSteps() {
        const slider = create({ stepSize: 0.2, value: 0.4 })
        slider.forceActiveFocus()
        keyClick(Qt.Key_Right)
        fuzzyCompare(slider.value, 0.6, 1e-9)
        const mirrored = create({ stepSize: 0.2, value: 0.4, rtl: true })
        mirrored.forceActiveFocus()
        keyClick(Qt.Key_Right)
        fuzzyCompare(mirrored.value, 0.2, 1e-9)
    }

    function test_wheel_data() {
        return layouts().filter(row => !row.tablet)
    }

    function test_wheel(data) {
        const properties = { orientation: data.vertical ? Qt.Vertical : Qt.Horizontal, rtl: data.rtl,
                             value: 0.5, stepSize: 0.1, wheelEnabled: true }
        const slider = create(properties)
        const reference = createTemporaryObject(templateComponent, testCase, properties)
        for (const control of [reference, slider]) {
            mouseWheel(control, control.width / 2, control.height / 2, 0, 120)
            mouseWheel(control, control.width / 2, control.height / 2, 0, 120)
            mouseWheel(control, control.width / 2, control.height / 2, 0, -120)
        }
        compare(slider.value, reference.value)
        verify(slider.value !== 0.5)
        settle(slider)
    }

    function test_snap_data() {
        return [
            { tag: "snap always", snapMode: Slider.SnapAlways },
            { tag: "snap on release", snapMode: Slider.SnapOnRelease },
            { tag: "no snap", snapMode: Slider.NoSnap },
        ]
    }

    // Snapping works as in the template, and the handle shows the snapped position.
    function test_snap(data) {
        const properties = { stepSize: 0.25, snapMode: data.snapMode }
        const slider = create(properties)
        const reference = createTemporaryObject(templateComponent, testCase, properties)
        const along = pointFor(slider, 0.4)
        let during = []
        for (const control of [reference, slider]) {
            mousePress(control, along, control.height / 2)
            during.push(control.position)
            mouseRelease(control, along, control.height / 2)
        }
        compare(during[1], during[0])
        compare(slider.value, reference.value)
        compare(slider.position, reference.position)
        verify(data.snapMode === Slider.NoSnap || slider.position === 0.5)
        settle(slider)
    }

    // Not live: the handle follows the drag, the value waits for the release.
    function test_notLive() {
        const slider = create({ live: false })
        const from = pointFor(slider, 0)
        const to = pointFor(slider, 0.6)
        mousePress(slider, from, slider.height / 2)
        mouseMove(slider, (from + to) / 2, slider.height / 2)
        mouseMove(slider, to, slider.height / 2)
        compare(slider.value, 0)
        fuzzyCompare(slider.position, 0.6, 0.01)
        settle(slider)
        mouseRelease(slider, to, slider.height / 2)
        fuzzyCompare(slider.value, 0.6, 0.01)
    }

    // The fill runs from the start to the handle, in the direction the slider reads.
    function test_fill_data() {
        return layouts().filter(row => !row.tablet)
    }

    function test_fill(data) {
        const slider = create({ orientation: data.vertical ? Qt.Vertical : Qt.Horizontal, rtl: data.rtl,
                                value: 0.5 })
        settle(slider)
        const groove = slider.background
        const fill = groove.children[0]
        tryVerify(() => {
            const start = slider.horizontal ? (slider.mirrored ? groove.width - fill.x - fill.width : fill.x)
                                            : groove.height - fill.y - fill.height
            return Math.abs(start) < 0.01
        })
        const end = slider.horizontal ? groove.x + (slider.mirrored ? fill.x : fill.x + fill.width)
                                      : groove.y + fill.y
        // The fill reaches half a groove thickness past the handle's centre.
        fuzzyCompare(end, handleCentre(slider) + (slider.horizontal && !slider.mirrored ? 1 : -1)
                     * Impl.Units.grooveHeight / 2, 0.5)
    }

    function test_badValues_data() {
        return [
            { tag: "from above to", properties: { from: 10, to: 0, value: 3 } },
            { tag: "from equals to", properties: { from: 5, to: 5, value: 5 } },
            { tag: "step 0", properties: { stepSize: 0, snapMode: Slider.SnapAlways } },
            { tag: "negative step", properties: { stepSize: -0.3, snapMode: Slider.SnapAlways } },
            { tag: "NaN value", properties: { value: NaN } },
            { tag: "infinite value", properties: { value: Infinity } },
            { tag: "infinite range", properties: { from: -Infinity, to: Infinity, value: 1 } },
            { tag: "NaN range", properties: { from: NaN, to: NaN } },
            { tag: "zero size", properties: { width: 0, height: 0 } },
        ]
    }

    // Nonsense from the application draws something sensible and never warns.
    function test_badValues(data) {
        for (const vertical of [false, true]) {
            let properties = Object.assign({ orientation: vertical ? Qt.Vertical : Qt.Horizontal }, data.properties)
            const slider = create(properties)
            click(slider, 0.3)
            slider.forceActiveFocus()
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Home)
            mouseWheel(slider, slider.width / 2, slider.height / 2, 0, 120)
            slider.increase()
            wait(20)
            const handle = slider.handle
            verify(isFinite(handle.x) && isFinite(handle.y), "handle at " + handle.x + ", " + handle.y)
            verify(isFinite(slider.background.width) && isFinite(slider.background.height))
        }
    }
}
