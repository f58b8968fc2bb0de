import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl
import "../harness/pixels.js" as Pixels

// The style's Dial: the knob size rule, the dot and the groove fill at the same angle, and
// turning it by mouse, finger and keys.
TestCase {
    id: testCase
    name: "Dial"
    when: windowShown
    visible: true
    width: 400
    height: 400

    property var realMetrics

    Component {
        id: dialComponent
        Dial {
            property bool rtl: false
            LayoutMirroring.enabled: rtl
            LayoutMirroring.childrenInherit: true
            x: 20
            y: 20
        }
    }
    Component {
        id: templateComponent
        T.Dial {
            x: 250
            y: 250
            width: 100
            height: 100
        }
    }

    function init() {
        realMetrics = Impl.Units.fontMetrics
    }

    function cleanup() {
        Impl.Units.fontMetrics = realMetrics
        Tesra.Settings.reset()
        Tesra.Settings.colorScheme = "light"
        Tesra.Units.reset()
        Qt.styleHints.useHoverEffects = false // qmllint disable type
    }

    // An 18 pixel font: grooves of 6, so the knob's groove offset is 24.
    function useFontHeight18() {
        Impl.Units.fontMetrics = {
            height: 18,
            fullWidthCharWidth: 18,
            tightBoundingRect: function() { return Qt.rect(0, 0, 18, 18) }
        }
        compare(Impl.Units.grooveHeight, 6)
    }

    function face(dial) {
        return dial.handle.children[0]
    }
    function dot(dial) {
        return face(dial).children[0]
    }
    function sheen(dial) {
        return dial.handle.children[2]
    }

    function settle(dial) {
        tryVerify(() => Math.abs(dial.background.angle - dial.angle) < 1e-6
                        && Math.abs(face(dial).rotation - dial.angle) < 1e-6, 3000,
                  "groove at " + dial.background.angle + ", face at " + face(dial).rotation + ", dial at " + dial.angle)
    }

    function test_knobSize_data() {
        return [
            { tag: "100 by 100", width: 100, height: 100, knob: 78 },
            { tag: "60 by 60", width: 60, height: 60, knob: 50 },
            { tag: "72 by 72", width: 72, height: 72, knob: 62 },
            { tag: "73 by 73", width: 73, height: 73, knob: 51 },
            { tag: "160 by 100", width: 160, height: 100, knob: 78 },
            { tag: "zero", width: 0, height: 0, knob: 0 },
            { tag: "tiny", width: 4, height: 4, knob: 0 },
        ]
    }

    function test_knobSize(data) {
        useFontHeight18()
        const dial = createTemporaryObject(dialComponent, testCase, { width: data.width, height: data.height })
        compare(dial.handle.height, data.knob)
        compare(dial.handle.width, data.knob)
        // Centred on the groove.
        compare(dial.handle.x + dial.handle.width / 2, dial.background.x + dial.background.width / 2)
        compare(dial.handle.y + dial.handle.height / 2, dial.background.y + dial.background.height / 2)
        compare(dial.handle.radius, data.knob / 2)
    }

    function test_implicitSize() {
        useFontHeight18()
        const dial = createTemporaryObject(dialComponent, testCase)
        compare(dial.implicitWidth, 100)
        compare(dial.implicitHeight, 100)
        compare(dial.handle.implicitHeight, 78)
    }

    function test_angles_data() {
        return [
            { tag: "start", value: 0, angle: -140 },
            { tag: "top", value: 0.5, angle: 0 },
            { tag: "end", value: 1, angle: 140 },
            { tag: "start, right to left", value: 0, angle: -140, rtl: true },
            { tag: "end, right to left", value: 1, angle: 140, rtl: true },
        ]
    }

    // The dot and the end of the groove's fill sit at the same angle, read from the pixels.
    function test_angles(data) {
        useFontHeight18()
        const dial = createTemporaryObject(dialComponent, testCase, { width: 160, height: 160, rtl: !!data.rtl })
        dial.value = data.value
        settle(dial)
        compare(dial.angle, data.angle)

        const image = grabImage(dial)
        const colors = dial.background
        const radians = data.angle * Math.PI / 180
        const cx = dial.width / 2
        const cy = dial.height / 2
        // The dot: its centre is 4 pixels inside the face's edge, turned with the face.
        const faceRadius = face(dial).width / 2
        const r = faceRadius - 4
        // The sheen over the knob darkens what is under it by up to a sixteenth: painted.
        const dot = image.pixel(Math.round(cx + r * Math.sin(radians) - 0.5), Math.round(cy - r * Math.cos(radians) - 0.5))
        compare(Pixels.mismatch("dot", dot, colors.fillBorderColor, Pixels.painted), "")
        // The groove: filled up to the angle, empty beyond it.
        const g = (Math.min(dial.width, dial.height) - colors.grooveThickness) / 2
        const pointAt = (degrees) => {
            const a = degrees * Math.PI / 180
            return image.pixel(Math.round(cx + g * Math.sin(a) - 0.5), Math.round(cy - g * Math.cos(a) - 0.5))
        }
        // Looked at in the upper half, clear of the knob's shadow.
        if (data.angle > -140)
            compare(Pixels.mismatch("fill before the angle", pointAt(data.angle === 0 ? -10 : 60), colors.fillColor, Pixels.painted), "")
        if (data.angle < 140)
            compare(Pixels.mismatch("groove after the angle", pointAt(data.angle === 0 ? 10 : -60), colors.backgroundColor, Pixels.painted), "")
    }

    // Desktop: dragging up turns the dial up, a click alone does not jump.
    function test_verticalDrag() {
        const dial = createTemporaryObject(dialComponent, testCase, { value: 0.5 })
        compare(dial.inputMode, Dial.Vertical)
        mouseClick(dial, dial.width - 5, dial.height / 2)
        compare(dial.value, 0.5)
        mousePress(dial, dial.width / 2, dial.height / 2)
        for (let i = 1; i <= 4; ++i)
            mouseMove(dial, dial.width / 2, dial.height / 2 - i * 10)
        mouseRelease(dial, dial.width / 2, dial.height / 2 - 40)
        verify(dial.value > 0.5, "value " + dial.value)
        settle(dial)
    }

    function test_circular_data() {
        return [
            { tag: "to the right", dx: 40, dy: 0 },
            { tag: "to the left", dx: -40, dy: 0 },
            { tag: "up", dx: 0, dy: -40 },
            { tag: "to the right, touch", dx: 40, dy: 0, touch: true },
            { tag: "to the left, touch", dx: -40, dy: 0, touch: true },
        ]
    }

    // Tablet: the dial follows the pointer round its centre, as the template maps it; with
    // transient touch input the groove and the face follow at once.
    function test_circular(data) {
        Tesra.Settings.tabletMode = true
        Tesra.Settings.hasTransientTouchInput = !!data.touch
        const dial = createTemporaryObject(dialComponent, testCase, { value: 0.5, width: 100, height: 100 })
        const reference = createTemporaryObject(templateComponent, testCase, { value: 0.5, inputMode: Dial.Circular })
        compare(dial.inputMode, Dial.Circular)
        for (const control of [reference, dial]) {
            // From just right of the top, round to the target.
            const cx = control.width / 2
            const cy = control.height / 2
            const path = [[5, -40], [data.dx * 0.7 + 5, data.dy * 0.7 - 12], [data.dx, data.dy]]
            if (data.touch) {
                const touch = touchEvent(control)
                touch.press(0, control, cx + path[0][0], cy + path[0][1]).commit()
                for (let i = 1; i < path.length; ++i)
                    touch.move(0, control, cx + path[i][0], cy + path[i][1]).commit()
                touch.release(0, control, cx + data.dx, cy + data.dy).commit()
            } else {
                mousePress(control, cx + path[0][0], cy + path[0][1])
                for (let i = 1; i < path.length; ++i)
                    mouseMove(control, cx + path[i][0], cy + path[i][1])
                mouseRelease(control, cx + data.dx, cy + data.dy)
            }
        }
        compare(dial.value, reference.value)
        if (data.dx > 0)
            verify(dial.value > 0.7, "value " + dial.value)
        else if (data.dx < 0)
            verify(dial.value < 0.3, "value " + dial.value)
        if (data.touch) {
            compare(dial.background.angle, dial.angle)
            compare(face(dial).rotation, dial.angle)
        }
        settle(dial)
    }

    function test_keys_data() {
        return [
            { tag: "right", key: Qt.Key_Right },
            { tag: "left", key: Qt.Key_Left },
            { tag: "up", key: Qt.Key_Up },
            { tag: "down", key: Qt.Key_Down },
            { tag: "home", key: Qt.Key_Home },
            { tag: "end", key: Qt.Key_End },
            { tag: "page up", key: Qt.Key_PageUp },
        ]
    }

    // Keys step the dial as they step the template, and the focus ring shows.
    function test_keys(data) {
        const dial = createTemporaryObject(dialComponent, testCase, { value: 0.5, stepSize: 0.1 })
        const reference = createTemporaryObject(templateComponent, testCase, { value: 0.5, stepSize: 0.1 })
        for (const control of [reference, dial]) {
            control.forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            keyClick(data.key)
        }
        compare(dial.value, reference.value)
        verify(dial.visualFocus)
        verify(dial.handle.children[1].item !== null, "focus ring")
        settle(dial)
    }

    function test_wheel() {
        const dial = createTemporaryObject(dialComponent, testCase, { value: 0.5, stepSize: 0.1, wheelEnabled: true })
        const reference = createTemporaryObject(templateComponent, testCase, { value: 0.5, stepSize: 0.1, wheelEnabled: true })
        for (const control of [reference, dial])
            mouseWheel(control, control.width / 2, control.height / 2, 0, 120)
        compare(dial.value, reference.value)
        settle(dial)
    }

    function test_states() {
        Qt.styleHints.useHoverEffects = true // qmllint disable type
        const dial = createTemporaryObject(dialComponent, testCase, { hoverEnabled: true })
        const knob = dial.handle
        compare(knob.shadow.color, Qt.rgba(0, 0, 0, 0.2))
        verify(knob.shadow.size > 0)
        compare(sheen(dial).opacity, 1)
        compare(dot(dial).color, dial.background.fillBorderColor)
        compare(knob.border.color, dial.background.backgroundBorderColor)

        mouseMove(dial, dial.width / 2, dial.height / 2)
        verify(dial.hovered)
        tryCompare(knob.border, "color", dial.background.fillBorderColor)
        tryCompare(sheen(dial), "opacity", 0)

        mousePress(dial, dial.width / 2, dial.height / 2)
        tryVerify(() => knob.shadow.color.a === 0)
        mouseRelease(dial, dial.width / 2, dial.height / 2)
        compare(knob.shadow.color, Qt.rgba(0, 0, 0, 0.2))
        mouseMove(testCase, 390, 390)

        dial.enabled = false
        compare(knob.shadow.size, 0)
        verify(!sheen(dial).visible)
        compare(dot(dial).color, dial.background.backgroundBorderColor)
        // Back to rest: the highlight goes at once.
        compare(knob.border.color, dial.background.backgroundBorderColor)
    }

    // A scheme switch reaches every part of the dial.
    function test_scheme() {
        const dial = createTemporaryObject(dialComponent, testCase)
        const before = String(dial.background.backgroundColor)
        Tesra.Settings.colorScheme = Tesra.Settings.colorScheme === "dark" ? "light" : "dark"
        verify(String(dial.background.backgroundColor) !== before)
        compare(dial.handle.color, dial.background.backgroundColor)
        compare(dot(dial).color, dial.background.fillBorderColor)
    }

    function test_badValues_data() {
        return [
            { tag: "zero size", properties: { width: 0, height: 0 } },
            { tag: "from above to", properties: { from: 10, to: 0, value: 3 } },
            { tag: "NaN", properties: { value: NaN } },
            { tag: "infinite range", properties: { from: -Infinity, to: Infinity } },
            { tag: "negative step", properties: { stepSize: -0.5, snapMode: Dial.SnapAlways } },
        ]
    }

    function test_badValues(data) {
        for (const tablet of [false, true]) {
            Tesra.Settings.tabletMode = tablet
            const dial = createTemporaryObject(dialComponent, testCase, data.properties)
            mousePress(dial, dial.width / 2, dial.height / 2)
            mouseMove(dial, dial.width / 2 + 10, dial.height / 2 - 20)
            mouseRelease(dial, dial.width / 2 + 10, dial.height / 2 - 20)
            dial.forceActiveFocus()
            keyClick(Qt.Key_Right)
            wait(20)
            verify(dial.handle.width >= 0)
        }
    }
}
