import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// The style's ScrollIndicator on a Flickable: hidden at rest, shown while the view moves by
// mouse, wheel or finger, faded out afterwards; hidden when the content fits.
TestCase {
    id: testCase
    name: "ScrollIndicator"
    when: windowShown
    visible: true
    width: 400
    height: 400

    Component {
        id: flickableComponent
        Flickable {
            property bool rtl: false
            LayoutMirroring.enabled: rtl
            LayoutMirroring.childrenInherit: true
            width: 300
            height: 300
            contentWidth: 300
            contentHeight: 3000
            clip: true
            ScrollIndicator.vertical: ScrollIndicator {}
            ScrollIndicator.horizontal: ScrollIndicator {}
        }
    }
    Component {
        id: indicatorComponent
        ScrollIndicator {
            size: 0.3
            width: 10
            height: 200
        }
    }

    function init() {
        // Quick fades, so the tests need not wait long.
        Tesra.Units.veryLongDuration = 20
        Tesra.Units.longDuration = 20
    }

    function cleanup() {
        Tesra.Settings.reset()
        Tesra.Units.reset()
    }

    function test_rest() {
        const indicator = createTemporaryObject(indicatorComponent, testCase)
        compare(indicator.padding, Impl.Units.verySmallSpacing)
        compare(indicator.z, 9999)
        compare(indicator.minimumSize, 10 / 200)
        compare(indicator.contentItem.opacity, 0)
        verify(indicator.visible)
        indicator.size = 1
        verify(!indicator.visible)
        compare(indicator.contentItem.implicitWidth, Impl.Units.grooveHeight)
        compare(indicator.implicitWidth, Impl.Units.grooveHeight + 2 * indicator.padding)
    }

    function test_fits() {
        const flickable = createTemporaryObject(flickableComponent, testCase, { contentHeight: 100 })
        verify(!flickable.ScrollIndicator.vertical.visible)
        verify(!flickable.ScrollIndicator.horizontal.visible)
        flickable.contentHeight = 3000
        verify(flickable.ScrollIndicator.vertical.visible)
    }

    function test_flick_data() {
        return [
            { tag: "mouse", input: "mouse" },
            { tag: "mouse, right to left", input: "mouse", rtl: true },
            { tag: "wheel", input: "wheel" },
            { tag: "touch", input: "touch" },
            { tag: "touch, right to left", input: "touch", rtl: true },
            { tag: "horizontal wheel", input: "wheel", horizontal: true },
        ]
    }

    function test_flick(data) {
        const flickable = createTemporaryObject(flickableComponent, testCase,
            data.horizontal ? { contentWidth: 3000, contentHeight: 300, rtl: !!data.rtl } : { rtl: !!data.rtl })
        const indicator = data.horizontal ? flickable.ScrollIndicator.horizontal : flickable.ScrollIndicator.vertical
        const thumb = indicator.contentItem
        waitForRendering(flickable)
        compare(thumb.opacity, 0)
        if (data.input === "mouse") {
            mousePress(flickable, 150, 250)
            for (let y = 230; y >= 50; y -= 20) {
                mouseMove(flickable, 150, y)
                wait(16)
            }
            tryCompare(thumb, "opacity", 0.75)
            mouseRelease(flickable, 150, 50)
        } else if (data.input === "touch") {
            const touch = touchEvent(flickable)
            touch.press(0, flickable, 150, 250).commit()
            for (let y = 230; y >= 50; y -= 20) {
                touch.move(0, flickable, 150, y).commit()
                wait(16)
            }
            tryCompare(thumb, "opacity", 0.75)
            touch.release(0, flickable, 150, 50).commit()
        } else {
            mouseWheel(flickable, 150, 150, data.horizontal ? -120 : 0, data.horizontal ? 0 : -120)
            tryCompare(thumb, "opacity", 0.75)
        }
        tryVerify(() => indicator.position > 0)
        // The thumb stands where the view is.
        if (data.horizontal)
            fuzzyCompare(thumb.x, indicator.leftPadding + indicator.position * indicator.availableWidth, 1)
        else
            fuzzyCompare(thumb.y, indicator.topPadding + indicator.position * indicator.availableHeight, 1)
        tryCompare(thumb, "opacity", 0, 5000)
    }

    // Activity during the fade-out shows the thumb again, and it stays.
    function test_activeAgain() {
        Tesra.Units.veryLongDuration = 100
        Tesra.Units.longDuration = 400
        const indicator = createTemporaryObject(indicatorComponent, testCase)
        const thumb = indicator.contentItem
        indicator.active = true
        compare(thumb.opacity, 0.75)
        indicator.active = false
        tryVerify(() => thumb.opacity < 0.7)
        indicator.active = true
        compare(thumb.opacity, 0.75)
        wait(600)
        compare(thumb.opacity, 0.75)
        indicator.active = false
        tryCompare(thumb, "opacity", 0, 2000)
    }

    // However long the content, the thumb stays at least as long as it is thick.
    function test_hugeContent() {
        const flickable = createTemporaryObject(flickableComponent, testCase, { contentHeight: 3e6 })
        const indicator = flickable.ScrollIndicator.vertical
        const thumb = indicator.contentItem
        verify(thumb.height >= thumb.width, "thumb " + thumb.height + " long and " + thumb.width + " thick")
    }

    function test_badValues_data() {
        return [
            { tag: "zero size", properties: { width: 0, height: 0 } },
            { tag: "NaN size", properties: { size: NaN } },
            { tag: "NaN position", properties: { position: NaN } },
            { tag: "negative size", properties: { size: -2 } },
            { tag: "infinite position", properties: { position: -Infinity } },
        ]
    }

    function test_badValues(data) {
        for (const horizontal of [false, true]) {
            const indicator = createTemporaryObject(indicatorComponent, testCase,
                Object.assign({ orientation: horizontal ? Qt.Horizontal : Qt.Vertical, active: true }, data.properties))
            wait(10)
            indicator.active = false
            wait(50)
        }
    }
}
