import QtQuick
import QtQuick.Templates as T
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl
import "../harness/pixels.js" as Pixels

// SliderGroove: the groove and its fill under sliders and range sliders.
TestCase {
    id: testCase
    name: "SliderGroove"
    when: windowShown
    // Shown, so that the pieces render and their effective visibility can be read.
    visible: true
    width: 400
    height: 400

    property var realMetrics

    // Both fixtures leave 200 pixels of travel inside a padding of 10, as the style's sliders
    // are laid out: the handle is the slider's, the groove its background.
    Component {
        id: sliderComponent
        T.Slider {
            id: slider
            property bool rtl: false
            LayoutMirroring.enabled: rtl
            LayoutMirroring.childrenInherit: true
            padding: 10
            width: vertical ? 40 : 220
            height: vertical ? 220 : 40
            Tesra.Theme.colorSet: Tesra.Theme.Button
            Tesra.Theme.inherit: false
            handle: Impl.SliderHandle {
                control: slider
            }
            background: Impl.SliderGroove {
                control: slider
            }
        }
    }

    Component {
        id: rangeComponent
        T.RangeSlider {
            id: range
            property bool rtl: false
            property int secondHandleSize: 18
            LayoutMirroring.enabled: rtl
            LayoutMirroring.childrenInherit: true
            padding: 10
            width: vertical ? 40 : 220
            height: vertical ? 220 : 40
            Tesra.Theme.colorSet: Tesra.Theme.Button
            Tesra.Theme.inherit: false
            first.handle: Impl.SliderHandle {
                control: range
                visualPosition: range.first.visualPosition
                hovered: range.first.hovered
                pressed: range.first.pressed
                visualFocus: activeFocus
            }
            second.handle: Impl.SliderHandle {
                control: range
                implicitHeight: range.secondHandleSize
                visualPosition: range.second.visualPosition
                hovered: range.second.hovered
                pressed: range.second.pressed
                visualFocus: activeFocus
            }
            background: Impl.SliderGroove {
                control: range
            }
        }
    }

    // An 18 pixel font: handles of 18, grooves of 6.
    function init() {
        realMetrics = Impl.Units.fontMetrics
        Impl.Units.fontMetrics = {
            height: 18,
            fullWidthCharWidth: 18,
            tightBoundingRect: function() { return Qt.rect(0, 0, 18, 18) }
        }
        compare(Impl.Units.grooveHeight, 6)
        compare(Impl.Units.inlineControlHeight, 18)
    }

    function cleanup() {
        Impl.Units.fontMetrics = realMetrics
        Tesra.Settings.reset()
        Tesra.Units.reset()
    }

    function fillOf(groove) {
        return groove.children[0]
    }

    function compareRect(item, expected, what) {
        const actual = [item.x, item.y, item.width, item.height]
        for (let i = 0; i < 4; ++i)
            verify(Math.abs(actual[i] - expected[i]) < 1e-6, what + ": " + actual + " is not " + expected)
    }

    function test_sliderGeometry_data() {
        return [
            { tag: "horizontal at 0.5", vertical: false, rtl: false, value: 0.5,
              groove: [16, 17, 188, 6], fill: [0, 0, 97, 6], handle: [101, 11] },
            { tag: "horizontal at 0", vertical: false, rtl: false, value: 0,
              groove: [16, 17, 188, 6], fill: [0, 0, 6, 6], handle: [10, 11] },
            { tag: "horizontal at 1", vertical: false, rtl: false, value: 1,
              groove: [16, 17, 188, 6], fill: [0, 0, 188, 6], handle: [192, 11] },
            { tag: "vertical at 0.5", vertical: true, rtl: false, value: 0.5,
              groove: [17, 16, 6, 188], fill: [0, 91, 6, 97], handle: [11, 101] },
            { tag: "vertical at 0", vertical: true, rtl: false, value: 0,
              groove: [17, 16, 6, 188], fill: [0, 182, 6, 6], handle: [11, 192] },
            { tag: "vertical at 1", vertical: true, rtl: false, value: 1,
              groove: [17, 16, 6, 188], fill: [0, 0, 6, 188], handle: [11, 10] },
            { tag: "mirrored at 0.5", vertical: false, rtl: true, value: 0.5,
              groove: [16, 17, 188, 6], fill: [91, 0, 97, 6], handle: [101, 11] },
            { tag: "mirrored at 0.25", vertical: false, rtl: true, value: 0.25,
              groove: [16, 17, 188, 6], fill: [136.5, 0, 51.5, 6], handle: [146.5, 11] },
            { tag: "mirrored at 0", vertical: false, rtl: true, value: 0,
              groove: [16, 17, 188, 6], fill: [182, 0, 6, 6], handle: [192, 11] },
        ]
    }

    // The groove runs from half a groove before the handle's first centre to half a groove past
    // its last; the fill ends half a groove past the handle's centre.
    function test_sliderGeometry(data) {
        const slider = createTemporaryObject(sliderComponent, testCase, {
            orientation: data.vertical ? Qt.Vertical : Qt.Horizontal, rtl: data.rtl, value: data.value })
        compare(slider.mirrored, data.rtl)
        compareRect(slider.background, data.groove, "groove")
        compareRect(fillOf(slider.background), data.fill, "fill")
        compareRect(slider.handle, data.handle.concat([18, 18]), "handle")
    }

    function test_rangeGeometry_data() {
        return [
            { tag: "horizontal", vertical: false, rtl: false, secondSize: 18,
              groove: [16, 17, 188, 6], fill: [36.4, 0, 78.8, 6] },
            { tag: "mirrored", vertical: false, rtl: true, secondSize: 18,
              groove: [16, 17, 188, 6], fill: [72.8, 0, 78.8, 6] },
            { tag: "vertical", vertical: true, rtl: false, secondSize: 18,
              groove: [17, 16, 6, 188], fill: [0, 72.8, 6, 78.8] },
            // The groove's ends follow each handle's own size; the mirrored groove starts at
            // the second handle.
            { tag: "larger second handle", vertical: false, rtl: false, secondSize: 30,
              groove: [16, 17, 182, 6] },
            { tag: "larger second handle, mirrored", vertical: false, rtl: true, secondSize: 30,
              groove: [22, 17, 182, 6] },
            { tag: "larger second handle, vertical", vertical: true, rtl: false, secondSize: 30,
              groove: [17, 22, 6, 182] },
        ]
    }

    function test_rangeGeometry(data) {
        const range = createTemporaryObject(rangeComponent, testCase, {
            orientation: data.vertical ? Qt.Vertical : Qt.Horizontal, rtl: data.rtl,
            secondHandleSize: data.secondSize })
        range.setValues(0.2, 0.6)
        const groove = range.background
        compareRect(groove, data.groove, "groove")
        if (!data.fill)
            return
        const fill = fillOf(groove)
        compareRect(fill, data.fill, "fill")

        // The fill spans from half a groove before one handle's centre to half a groove past
        // the other's.
        const corner = fill.mapToItem(range, 0, 0)
        const start = data.vertical ? corner.y : corner.x
        const end = start + (data.vertical ? fill.height : fill.width)
        const centre = h => data.vertical ? h.y + h.height / 2 : h.x + h.width / 2
        const first = centre(range.first.handle)
        const second = centre(range.second.handle)
        fuzzyCompare(start, Math.min(first, second) - 3, 1e-6)
        fuzzyCompare(end, Math.max(first, second) + 3, 1e-6)
    }

    function test_animationsAfterCreation_data() {
        return [
            { tag: "slider", range: false, vertical: false },
            { tag: "vertical slider", range: false, vertical: true },
            { tag: "range slider start", range: true, vertical: false },
            { tag: "vertical range slider start", range: true, vertical: true },
        ]
    }

    // Positions jump while the pieces are being set up and move smoothly afterwards, except
    // under transient touch input.
    function test_animationsAfterCreation(data) {
        const control = createTemporaryObject(data.range ? rangeComponent : sliderComponent, testCase, {
            orientation: data.vertical ? Qt.Vertical : Qt.Horizontal })
        const node = data.range ? control.first : control
        const handle = node.handle
        const fill = fillOf(control.background)
        const axis = data.vertical ? "y" : "x"
        // The margin that follows the moved position: the start's for the range slider.
        const margin = data.range ? (data.vertical ? "bottomMargin" : "leftMargin")
                                  : (data.vertical ? "topMargin" : "rightMargin")
        const handleAt = v => 10 + (data.vertical ? 1 - v : v) * 182
        const marginAt = v => (data.range ? v : 1 - v) * 182
        const settled = v => Math.abs(handle[axis] - handleAt(v)) < 1e-6
                             && Math.abs(fill.anchors[margin] - marginAt(v)) < 1e-6

        node.value = 0.8
        verify(!handle.loaded && !fill.loaded)
        verify(settled(0.8), "jumps before the pieces are loaded")

        tryVerify(() => handle.loaded && fill.loaded, 1000)
        node.value = 0.3
        verify(!settled(0.3), "moves smoothly once loaded")
        tryVerify(() => settled(0.3), 2000)

        Tesra.Settings.hasTransientTouchInput = true
        node.value = 0.6
        verify(settled(0.6), "follows touch input at once")
    }

    function test_colorSets_data() {
        return [
            { tag: "light", scheme: "light" },
            { tag: "dark", scheme: "dark" },
        ]
    }

    // The pieces take the slider's Button set, not the window's around it.
    function test_colorSets(data) {
        Tesra.Settings.colorScheme = data.scheme
        const slider = createTemporaryObject(sliderComponent, testCase, { value: 0.5 })
        const theme = slider.Tesra.Theme
        verify(!Qt.colorEqual(theme.backgroundColor, testCase.Tesra.Theme.backgroundColor))
        verify(!Qt.colorEqual(theme.alternateBackgroundColor, testCase.Tesra.Theme.alternateBackgroundColor))
        const image = grabImage(slider)
        // The groove spans rows 17 to 22, the fill x 16 to 113, the handle x 101 to 119.
        compare(Pixels.mismatch("groove", image.pixel(170, 20), theme.backgroundColor), "")
        compare(Pixels.mismatch("groove border", image.pixel(170, 17), Impl.Theme.separatorColor()), "")
        compare(Pixels.mismatch("fill", image.pixel(40, 20), theme.alternateBackgroundColor), "")
        compare(Pixels.mismatch("fill border", image.pixel(40, 17), theme.focusColor), "")
        compare(Pixels.mismatch("handle", image.pixel(110, 20), theme.backgroundColor), "")
    }
}
