import QtQuick
import QtQuick.Templates as T
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl
import "../harness/pixels.js" as Pixels

TestCase {
    id: testCase
    name: "SwitchIndicator"
    width: 300
    height: 200
    visible: true
    when: windowShown

    property var savedFontMetrics

    Component {
        id: switchButton
        T.Switch {
            id: control
            property bool rightToLeft: false
            LayoutMirroring.enabled: rightToLeft
            LayoutMirroring.childrenInherit: true
            width: 200
            height: 50
            padding: 6
            indicator: Impl.SwitchIndicator {
                control: control
            }
        }
    }

    // A font 18 pixels high gives an inline control height of 18.
    function init() {
        savedFontMetrics = Impl.Units.fontMetrics
        Impl.Units.fontMetrics = {
            height: 18,
            fullWidthCharWidth: 9,
            tightBoundingRect: function() { return Qt.rect(0, 0, 9, 18) }
        }
        compare(Impl.Units.inlineControlHeight, 18)
    }

    function cleanup() {
        Impl.Units.fontMetrics = savedFontMetrics
        Tesra.Units.reset()
        Tesra.Settings.reset()
        Qt.styleHints.useHoverEffects = false
    }

    function parts(indicator) {
        return { track: indicator.children[0], fill: indicator.children[1], handle: indicator.children[2] }
    }


    // In a mirrored layout the fill's anchors mirror with it and run from the track's right end.
    function test_geometry_data() {
        return [
            { tag: "off", checked: false, handleX: 0, fillX: 3, fillWidth: 6, fillVisible: false },
            { tag: "on", checked: true, handleX: 18, fillX: 3, fillWidth: 24, fillVisible: true },
            { tag: "off, mirrored", rightToLeft: true, checked: false, handleX: 18, fillX: 27, fillWidth: 6, fillVisible: false },
            { tag: "on, mirrored", rightToLeft: true, checked: true, handleX: 0, fillX: 9, fillWidth: 24, fillVisible: true },
        ]
    }

    function test_geometry(data) {
        const control = createTemporaryObject(switchButton, testCase, { checked: data.checked, rightToLeft: !!data.rightToLeft })
        const indicator = control.indicator
        compare(indicator.width, 36)
        compare(indicator.height, 18)
        const p = parts(indicator)
        compare(Qt.rect(p.track.x, p.track.y, p.track.width, p.track.height), Qt.rect(3, 3, 30, 12))
        compare(p.track.radius, 6)
        compare(p.handle.width, 18)
        compare(p.handle.height, 18)
        compare(p.handle.radius, 9)
        compare(p.handle.y, 0)
        // Created in place: the handle does not slide to its first position.
        compare(p.handle.x, data.handleX)
        // The fill reaches from the track's start to the handle's centre.
        compare(p.fill.x, data.fillX)
        compare(p.fill.width, data.fillWidth)
        compare(Qt.rect(p.fill.y, p.fill.height, p.fill.radius, 0), Qt.rect(3, 12, 6, 0))
        compare(p.fill.visible, data.fillVisible)
    }

    // The handle's centre follows the visual position and stays inside the indicator.
    function test_handleFollowsPosition_data() {
        return [
            { tag: "left to right", mirrored: false },
            { tag: "right to left", mirrored: true },
        ]
    }

    function test_handleFollowsPosition(data) {
        Tesra.Units.shortDuration = 300
        const control = createTemporaryObject(switchButton, testCase, { rightToLeft: data.mirrored })
        const handle = parts(control.indicator).handle
        const fill = parts(control.indicator).fill
        compare(handle.x, data.mirrored ? 18 : 0)
        control.checked = true
        compare(control.visualPosition, data.mirrored ? 0 : 1)
        // It slides there.
        verify(handle.x !== (data.mirrored ? 0 : 18))
        tryCompare(handle, "x", data.mirrored ? 0 : 18, 2000)
        verify(fill.visible)
    }

    function test_narrowIndicator() {
        const control = createTemporaryObject(switchButton, testCase)
        const indicator = control.indicator
        indicator.width = 10
        const handle = parts(indicator).handle
        compare(handle.x, 0)
        control.checked = true
        tryCompare(handle, "x", 0)
    }

    function test_handleBorder_data() {
        return [
            { tag: "normal", highlighted: false },
            { tag: "pressed", press: true, highlighted: true },
            { tag: "hovered", hover: true, highlighted: true },
            { tag: "keyboard focus", tabFocus: true, highlighted: true },
            // Checked alone leaves the handle's outline plain; the fill says it.
            { tag: "checked", checked: true, highlighted: false },
        ]
    }

    function test_handleBorder(data) {
        Qt.styleHints.useHoverEffects = !!data.hover
        const control = createTemporaryObject(switchButton, testCase, { checked: !!data.checked })
        const handle = parts(control.indicator).handle
        if (data.hover)
            mouseMove(control, 12, 15)
        if (data.tabFocus)
            control.forceActiveFocus(Qt.TabFocusReason)
        if (data.press)
            mousePress(control, 12, 15)
        const theme = control.indicator.Tesra.Theme
        tryVerify(() => Pixels.near(handle.border.color, data.highlighted ? theme.focusColor : Impl.Theme.separatorColor()))
        if (data.press)
            mouseRelease(control, 12, 15)
    }

    // Track, fill and handle in the Button set's colours, read from the rendered switch.
    function test_buttonColors_data() {
        return [
            { tag: "light", scheme: "light" },
            { tag: "dark", scheme: "dark" },
        ]
    }

    function test_buttonColors(data) {
        Tesra.Settings.colorScheme = data.scheme
        const control = createTemporaryObject(switchButton, testCase)
        const button = control.indicator.Tesra.Theme
        const window = testCase.Tesra.Theme
        verify(!Pixels.near(button.backgroundColor, window.backgroundColor))
        verify(!Pixels.near(button.alternateBackgroundColor, window.alternateBackgroundColor))

        // Off: the track's inside at the far end, its outline, and the handle's centre.
        let image = grabImage(control.indicator)
        verify(Pixels.near(image.pixel(28, 9), button.backgroundColor), "track " + image.pixel(28, 9))
        verify(Pixels.near(image.pixel(20, 3), Impl.Theme.separatorColor()), "track outline " + image.pixel(20, 3))
        verify(Pixels.near(image.pixel(9, 9), button.backgroundColor), "handle " + image.pixel(9, 9))
        // Above the track, beside the handle, nothing is painted.
        verify(!Pixels.near(image.pixel(28, 1), button.backgroundColor))

        // On: the fill up to the handle, outlined in the focus colour.
        control.checked = true
        tryCompare(parts(control.indicator).handle, "x", 18)
        image = grabImage(control.indicator)
        verify(Pixels.near(image.pixel(10, 9), button.alternateBackgroundColor), "fill " + image.pixel(10, 9))
        verify(Pixels.near(image.pixel(10, 3), button.focusColor), "fill outline " + image.pixel(10, 3))
        verify(Pixels.near(image.pixel(27, 9), button.backgroundColor), "handle " + image.pixel(27, 9))
    }

    function test_shadowAndFocusRing() {
        const control = createTemporaryObject(switchButton, testCase)
        const handle = parts(control.indicator).handle
        const shadow = handle.children[0]
        const ring = handle.children[1]
        compare(shadow.radius, handle.radius)
        compare(ring.item, null)
        control.forceActiveFocus(Qt.TabFocusReason)
        verify(ring.item)
        compare(ring.baseRadius, handle.radius)
        mousePress(control, 12, 15)
        compare(shadow.opacity, 0)
        mouseRelease(control, 12, 15)
        compare(shadow.opacity, 1)
        control.enabled = false
        verify(!shadow.visible)
    }
}
