import QtQuick
import QtQuick.Templates as T
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl
import "../harness/pixels.js" as Pixels

// The decrement and increment areas of spin boxes.
TestCase {
    id: testCase
    name: "SpinBoxIndicator"
    when: windowShown
    visible: true
    width: 300
    height: 300

    // The colours of the Button set, which the pressed background takes.
    Item {
        id: buttonSet
        Tesra.Theme.colorSet: Tesra.Theme.Button
        Tesra.Theme.inherit: false
    }

    Component {
        id: spinBoxComponent
        T.SpinBox {
            id: spinBox
            property bool rtl: false
            property int colorSet: Tesra.Theme.View
            LayoutMirroring.enabled: rtl
            width: 200
            height: 40
            value: 50
            hoverEnabled: true
            Tesra.Theme.colorSet: colorSet
            Tesra.Theme.inherit: false
            down.indicator: Impl.SpinBoxIndicator {
                button: spinBox.down
                alignment: Qt.AlignLeft
                mirrored: spinBox.mirrored
            }
            up.indicator: Impl.SpinBoxIndicator {
                button: spinBox.up
                alignment: Qt.AlignRight
                mirrored: spinBox.mirrored
            }
            background: Rectangle {
                color: Tesra.Theme.backgroundColor
            }
        }
    }

    function cleanup() {
        Tesra.Settings.reset()
    }

    function parts(indicator) {
        return { separator: indicator.children[0], icon: indicator.children[1], background: indicator.pressedBackground }
    }

    function test_placement_data() {
        return [
            { tag: "left to right", rtl: false, downAtLeft: true },
            // Mirrored, the decrement area moves to the right end, rounds its right corners,
            // keeps its separator on its inner edge and still points down.
            { tag: "right to left", rtl: true, downAtLeft: false },
        ]
    }

    function test_placement(data) {
        const spinBox = createTemporaryObject(spinBoxComponent, testCase, { rtl: data.rtl })
        compare(spinBox.mirrored, data.rtl)
        const size = Impl.Units.mediumControlHeight
        const spacing = Tesra.Units.smallSpacing
        const radius = Impl.Units.smallRadius
        const cases = [
            { indicator: spinBox.down.indicator, atLeft: data.downAtLeft, icon: "arrow-down" },
            { indicator: spinBox.up.indicator, atLeft: !data.downAtLeft, icon: "arrow-up" },
        ]
        for (const c of cases) {
            const indicator = c.indicator
            const p = parts(indicator)
            compare(indicator.parent, spinBox)
            compare(indicator.width, size)
            compare(indicator.height, 40)
            compare(indicator.x, c.atLeft ? 0 : 200 - size)
            compare(indicator.leftRadius, c.atLeft ? radius : 0)
            compare(indicator.rightRadius, c.atLeft ? 0 : radius)
            compare(p.separator.x, c.atLeft ? size - 1 : 0)
            compare(p.separator.y, spacing)
            compare(p.separator.height, 40 - 2 * spacing)
            compare(p.icon.source, c.icon)
            compare(p.icon.width, Tesra.Units.iconSizes.sizeForLabels)
            // Centred on whole pixels.
            verify(Math.abs(p.icon.x - (size - p.icon.width) / 2) <= 0.5, "icon at " + p.icon.x)
        }
    }

    function test_pressedBackground_data() {
        return [
            { tag: "decrement", rtl: false, up: false },
            { tag: "increment", rtl: false, up: true },
            { tag: "decrement, mirrored", rtl: true, up: false },
        ]
    }

    // Pressing shows the background at once, in the Button set whatever the spin box's set;
    // releasing fades it out, then hides it. Only the corners at the spin box's ends are round.
    // It is made on the first press, beneath the arrow, and kept for the next.
    function test_pressedBackground(data) {
        const spinBox = createTemporaryObject(spinBoxComponent, testCase, { rtl: data.rtl })
        const button = data.up ? spinBox.up : spinBox.down
        const indicator = button.indicator
        compare(indicator.pressedBackground, null)

        const centreX = indicator.x + indicator.width / 2
        mousePress(spinBox, centreX, 20)
        verify(button.pressed)
        const background = parts(indicator).background
        verify(background !== null)
        verify(background.visible)
        compare(background.opacity, 1)
        verify(background.z < parts(indicator).icon.z, "beneath the arrow")
        compare(background.corners.topLeftRadius, indicator.leftRadius)
        compare(background.corners.bottomLeftRadius, indicator.leftRadius)
        compare(background.corners.topRightRadius, indicator.rightRadius)
        compare(background.corners.bottomRightRadius, indicator.rightRadius)

        const theme = background.Tesra.Theme
        verify(!Qt.colorEqual(theme.alternateBackgroundColor, spinBox.Tesra.Theme.alternateBackgroundColor))
        const image = grabImage(spinBox)
        const left = indicator.x
        const right = indicator.x + indicator.width - 1
        const atLeft = indicator.x === 0
        compare(Pixels.mismatch("pressed background", image.pixel(centreX, 8), theme.alternateBackgroundColor), "")
        // The square corners are all border; of the round ones, little of the corner pixel is
        // covered.
        compare(Pixels.mismatch("square corner", image.pixel(atLeft ? right : left, 0), theme.focusColor), "")
        compare(Pixels.mismatch("square corner", image.pixel(atLeft ? right : left, 39), theme.focusColor), "")
        compare(Pixels.mismatch("outer edge", image.pixel(atLeft ? left : right, 20), theme.focusColor), "")
        verify(!Qt.colorEqual(image.pixel(atLeft ? left : right, 0), theme.focusColor), "round corner")

        mouseRelease(spinBox, centreX, 20)
        verify(!button.pressed)
        verify(background.visible)
        tryCompare(background, "visible", false, 1000)
        compare(background.opacity, 0)

        mousePress(spinBox, centreX, 20)
        verify(indicator.pressedBackground === background, "kept")
        compare(background.opacity, 1)
        mouseRelease(spinBox, centreX, 20)
    }

    // The separator keeps to the spin box's colour set; the pressed background takes the
    // Button set.
    function test_separatorColors() {
        const spinBox = createTemporaryObject(spinBoxComponent, testCase, { colorSet: Tesra.Theme.Selection })
        const separator = parts(spinBox.up.indicator).separator
        const x = spinBox.up.indicator.x
        const y = 20
        compare(Pixels.mismatch("at rest", grabImage(spinBox).pixel(x, y), Impl.Theme.separatorColor()), "")

        const focus = spinBox.Tesra.Theme.focusColor
        verify(!Qt.colorEqual(focus, buttonSet.Tesra.Theme.focusColor))
        mouseMove(spinBox, x + 10, y)
        verify(spinBox.up.hovered)
        tryVerify(() => Qt.colorEqual(separator.color, focus), 1000)
        compare(Pixels.mismatch("hovered", grabImage(spinBox).pixel(x, y), focus), "")

        // The highlight goes at once.
        mouseMove(spinBox, 100, y)
        verify(!spinBox.up.hovered)
        verify(Qt.colorEqual(separator.color, Impl.Theme.separatorColor()))
    }
}
