import QtQuick
import QtQuick.Templates as T
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl
import "../harness/pixels.js" as Pixels

// The thumb of scroll bars and scroll indicators: when it shows, how it fades, its colours.
TestCase {
    id: testCase
    name: "ScrollHandle"
    when: windowShown
    visible: true
    width: 300
    height: 300

    // A scroll bar set up as the style's: always shown on the desktop, shown as needed on
    // mobiles and under transient touch input, where it does not take input either.
    Component {
        id: barComponent
        T.ScrollBar {
            id: bar
            orientation: Qt.Vertical
            width: 20
            height: 200
            size: 0.3
            interactive: !Tesra.Settings.hasTransientTouchInput
            policy: Tesra.Settings.isMobile || !interactive ? T.ScrollBar.AsNeeded : T.ScrollBar.AlwaysOn
            contentItem: Impl.ScrollHandle {
                control: bar
                policy: bar.policy
                pressed: bar.pressed
            }
        }
    }
    Component {
        id: indicatorComponent
        T.ScrollIndicator {
            id: indicator
            orientation: Qt.Vertical
            width: 20
            height: 200
            size: 0.3
            contentItem: Impl.ScrollHandle {
                control: indicator
            }
        }
    }

    // Surroundings in a set whose focus colour differs from the Button set's.
    Rectangle {
        id: selectionSet
        width: 100
        height: 300
        Tesra.Theme.colorSet: Tesra.Theme.Selection
        Tesra.Theme.inherit: false
        color: Tesra.Theme.backgroundColor
    }

    function cleanup() {
        Tesra.Settings.reset()
        Tesra.Units.reset()
    }

    function test_visibility_data() {
        return [
            { tag: "content fits", size: 1, policy: T.ScrollBar.AlwaysOn, visible: false },
            { tag: "always off", size: 0.3, policy: T.ScrollBar.AlwaysOff, visible: false },
            { tag: "always on", size: 0.3, policy: T.ScrollBar.AlwaysOn, visible: true },
            { tag: "as needed", size: 0.3, policy: T.ScrollBar.AsNeeded, visible: true },
        ]
    }

    function test_visibility(data) {
        const bar = createTemporaryObject(barComponent, testCase, { size: data.size, policy: data.policy })
        compare(bar.contentItem.visible, data.visible)
        bar.size = 0.5
        compare(bar.contentItem.visible, data.policy !== T.ScrollBar.AlwaysOff)
    }

    function test_cases_data() {
        return [
            { tag: "no transient touch input, not mobile", touch: false, mobile: false,
              policy: T.ScrollBar.AlwaysOn, rest: 1, active: 1 },
            { tag: "no transient touch input, mobile", touch: false, mobile: true,
              policy: T.ScrollBar.AsNeeded, rest: 0, active: 0.75 },
            { tag: "transient touch input", touch: true, mobile: false,
              policy: T.ScrollBar.AsNeeded, rest: 0, active: 0.75 },
        ]
    }

    // Shown at once on activity; once idle, held for the very long duration, then faded out.
    function test_cases(data) {
        Tesra.Units.veryLongDuration = 1500
        Tesra.Settings.hasTransientTouchInput = data.touch
        Tesra.Settings.isMobile = data.mobile
        const bar = createTemporaryObject(barComponent, testCase)
        const thumb = bar.contentItem
        compare(bar.policy, data.policy)
        verify(thumb.visible)
        compare(thumb.opacity, data.rest)

        bar.active = true
        compare(thumb.opacity, data.active)
        bar.active = false
        wait(300)
        compare(thumb.opacity, data.active)
        tryCompare(thumb, "opacity", data.rest, 4000)
        wait(Tesra.Units.longDuration + 100)
        compare(thumb.opacity, data.rest)
    }

    function test_indicator() {
        const indicator = createTemporaryObject(indicatorComponent, testCase)
        const thumb = indicator.contentItem
        verify(thumb.visible)
        compare(thumb.opacity, 0)
        indicator.active = true
        compare(thumb.opacity, 0.75)
        indicator.size = 1
        verify(!thumb.visible)
    }

    // The thumb takes the Button set's focus colour while pressed, smoothly, and drops it at
    // once on release; at rest it has the separator colour.
    function test_pressColor() {
        const bar = createTemporaryObject(barComponent, selectionSet)
        const thumb = bar.contentItem
        const buttonFocus = thumb.Tesra.Theme.focusColor
        verify(!Qt.colorEqual(buttonFocus, selectionSet.Tesra.Theme.focusColor))
        compare(Pixels.mismatch("at rest", grabImage(bar).pixel(10, 30), Impl.Theme.separatorColor()), "")

        mousePress(bar, 10, 30)
        verify(bar.pressed)
        verify(!Qt.colorEqual(thumb.color, buttonFocus), "pressing animates")
        tryVerify(() => Qt.colorEqual(thumb.color, buttonFocus), 1000)
        compare(Pixels.mismatch("pressed", grabImage(bar).pixel(10, 30), buttonFocus), "")

        mouseRelease(bar, 10, 30)
        verify(Qt.colorEqual(thumb.color, Impl.Theme.separatorColor()), "released: " + thumb.color)
    }
}
