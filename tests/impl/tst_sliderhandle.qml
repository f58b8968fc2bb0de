import QtQuick
import QtQuick.Templates as T
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// SliderHandle: the handle of sliders and range sliders, its states and turning.
TestCase {
    id: testCase
    name: "SliderHandle"
    when: windowShown
    width: 400
    height: 400
    visible: true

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
        id: parentedHandleComponent
        T.Slider {
            handle: Impl.SliderHandle {}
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

    function test_handleDefaultsToParent() {
        const slider = createTemporaryObject(parentedHandleComponent, testCase)
        compare(slider.handle.control, slider)
    }

    function test_handleRotation_data() {
        return [
            { tag: "horizontal, precise", vertical: false, precise: true, rotation: 0 },
            { tag: "vertical", vertical: true, precise: false, rotation: 0 },
            { tag: "vertical, precise", vertical: true, precise: true, rotation: -90 },
        ]
    }

    function test_handleRotation(data) {
        const slider = createTemporaryObject(sliderComponent, testCase, {
            orientation: data.vertical ? Qt.Vertical : Qt.Horizontal })
        slider.handle.usePreciseHandle = data.precise
        compare(slider.handle.rotation, data.rotation)
    }

    function test_handleStates_data() {
        return [
            { tag: "at rest", set: {}, highlighted: false, shadow: true, shadowOpacity: 1, ring: false },
            { tag: "hovered", set: { hovered: true }, highlighted: true, shadow: true, shadowOpacity: 1, ring: false },
            { tag: "pressed", set: { pressed: true }, highlighted: true, shadow: true, shadowOpacity: 0, ring: false },
            { tag: "focused", set: { visualFocus: true }, highlighted: true, shadow: true, shadowOpacity: 1, ring: true },
            { tag: "disabled", set: {}, disabled: true, highlighted: false, shadow: false, shadowOpacity: 1, ring: false },
        ]
    }

    function test_handleStates(data) {
        const slider = createTemporaryObject(sliderComponent, testCase, { enabled: !data.disabled })
        const handle = slider.handle
        for (const key in data.set)
            handle[key] = data.set[key]
        const expected = data.highlighted ? slider.Tesra.Theme.focusColor : Impl.Theme.separatorColor()
        tryVerify(() => Qt.colorEqual(handle.border.color, expected), 1000, "border " + handle.border.color)
        const shadow = handle.children[0]
        const ring = handle.children[1]
        compare(shadow.visible, data.shadow)
        compare(shadow.opacity, data.shadowOpacity)
        compare(shadow.radius, 9)
        compare(ring.baseRadius, 9)
        compare(ring.item !== null, data.ring)

        // The highlight goes at once.
        for (const key in data.set)
            handle[key] = false
        verify(Qt.colorEqual(handle.border.color, Impl.Theme.separatorColor()), "back to " + handle.border.color)
        compare(ring.item, null)
    }
}
