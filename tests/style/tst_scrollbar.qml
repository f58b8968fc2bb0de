import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// The style's ScrollBar on real views: its three cases, the thumb's least length, and
// scrolling by drag, track click, wheel and touch, in both orientations and directions.
TestCase {
    id: testCase
    name: "ScrollBar"
    when: windowShown
    visible: true
    width: 400
    height: 400

    Component {
        id: listComponent
        ListView {
            property bool rtl: false
            LayoutMirroring.enabled: rtl
            LayoutMirroring.childrenInherit: true
            width: 300
            height: 300
            clip: true
            model: 200
            orientation: ListView.Vertical
            delegate: Rectangle {
                required property int index
                width: 30
                height: 30
                color: index % 2 ? "#ddd" : "#eee"
            }
            ScrollBar.vertical: ScrollBar {}
            ScrollBar.horizontal: ScrollBar {}
        }
    }
    Component {
        id: barComponent
        ScrollBar {
            size: 0.3
            width: 10
            height: 200
        }
    }

    function cleanup() {
        Tesra.Settings.reset()
        Tesra.Units.reset()
    }

    function barOf(list) {
        return list.orientation === ListView.Vertical ? list.ScrollBar.vertical : list.ScrollBar.horizontal
    }

    function createList(properties) {
        const list = createTemporaryObject(listComponent, testCase, properties)
        verify(list)
        waitForRendering(list)
        return list
    }

    function offset(list) {
        return list.orientation === ListView.Vertical ? list.contentY - list.originY : list.contentX - list.originX
    }

    function test_cases_data() {
        return [
            { tag: "desktop", transient: false, mobile: false, interactive: true, policy: ScrollBar.AlwaysOn,
              padding: "medium", separator: true, opacity: 1 },
            { tag: "mobile", transient: false, mobile: true, interactive: true, policy: ScrollBar.AsNeeded,
              padding: "medium", separator: false, opacity: 0 },
            { tag: "transient touch", transient: true, mobile: false, interactive: false,
              policy: ScrollBar.AsNeeded, padding: "very small", separator: false, opacity: 0 },
            { tag: "transient touch, mobile", transient: true, mobile: true, interactive: false,
              policy: ScrollBar.AsNeeded, padding: "very small", separator: false, opacity: 0 },
        ]
    }

    function test_cases(data) {
        Tesra.Settings.hasTransientTouchInput = data.transient
        Tesra.Settings.isMobile = data.mobile
        const bar = createTemporaryObject(barComponent, testCase)
        compare(bar.interactive, data.interactive)
        compare(bar.policy, data.policy)
        const padding = data.padding === "medium" ? Tesra.Units.mediumSpacing : Impl.Units.verySmallSpacing
        compare(bar.topPadding, padding)
        compare(bar.rightPadding, padding)
        compare(bar.background.visible, data.separator)
        // The separator runs along the side facing the content and adds to the left padding.
        compare(bar.leftPadding, padding + (data.separator ? 1 : 0))
        compare(bar.contentItem.opacity, data.opacity)
        compare(bar.z, 9999)
        if (data.separator) {
            const separator = bar.background.children[0]
            compare(separator.x, 0)
            compare(separator.height, bar.height)
            compare(separator.width, 1)
        }
    }

    function test_mirroredSeparator_data() {
        return [
            { tag: "vertical", horizontal: false, inherited: false },
            { tag: "vertical, inherited", horizontal: false, inherited: true },
            { tag: "horizontal", horizontal: true, inherited: false },
            { tag: "horizontal, inherited", horizontal: true, inherited: true },
        ]
    }

    // Right to left, a vertical bar stands at the view's left: its separator and the room for
    // it move to its right side, towards the content, however the mirroring reaches the bar.
    function test_mirroredSeparator(data) {
        const bar = createTemporaryObject(barComponent, testCase, data.horizontal
            ? { orientation: Qt.Horizontal, width: 200, height: 10, "LayoutMirroring.enabled": true,
                "LayoutMirroring.childrenInherit": data.inherited }
            : { "LayoutMirroring.enabled": true, "LayoutMirroring.childrenInherit": data.inherited })
        verify(bar.mirrored)
        const separator = bar.background.children[0]
        const padding = Tesra.Units.mediumSpacing
        compare(bar.leftPadding, padding)
        compare(bar.rightPadding, padding + 1)
        if (data.horizontal) {
            compare(separator.x, 0)
            compare(separator.width, bar.width)
        } else {
            compare(separator.x, bar.width - 1)
            compare(separator.height, bar.height)
        }
    }

    function test_horizontalSeparator() {
        const bar = createTemporaryObject(barComponent, testCase, { orientation: Qt.Horizontal, width: 200, height: 10 })
        const separator = bar.background.children[0]
        compare(separator.y, 0)
        compare(separator.width, bar.width)
        compare(separator.height, 1)
        compare(bar.leftPadding, Tesra.Units.mediumSpacing + 1)
    }

    // A bar 10 wide is given a least thumb length of its width.
    function test_minimumSize() {
        const bar = createTemporaryObject(barComponent, testCase, { size: 0.001 })
        compare(bar.minimumSize, 10 / 200)
        fuzzyCompare(bar.visualSize * bar.height, bar.width, 1e-9)
        bar.orientation = Qt.Horizontal
        bar.width = 300
        bar.height = 12
        compare(bar.minimumSize, 12 / 300)
    }

    function test_hugeList_data() {
        return [
            { tag: "vertical", orientation: ListView.Vertical },
            { tag: "horizontal", orientation: ListView.Horizontal },
        ]
    }

    // However long the list, the thumb stays at least as long as it is thick.
    function test_hugeList(data) {
        const list = createList({ model: 100000, orientation: data.orientation })
        const bar = barOf(list)
        verify(bar.visible)
        const thumb = bar.contentItem
        verify(thumb.visible)
        const length = data.orientation === ListView.Vertical ? thumb.height : thumb.width
        const thickness = data.orientation === ListView.Vertical ? thumb.width : thumb.height
        verify(length >= thickness, "thumb " + length + " long and " + thickness + " thick")
        verify(bar.visualSize * (data.orientation === ListView.Vertical ? bar.height : bar.width)
               >= (data.orientation === ListView.Vertical ? bar.width : bar.height) - 1e-9)
        list.positionViewAtEnd()
        wait(20)
        verify(isFinite(thumb.x) && isFinite(thumb.y))
    }

    function test_fits() {
        const list = createList({ model: 3 })
        verify(!list.ScrollBar.vertical.visible)
        verify(!list.ScrollBar.horizontal.visible)
        list.model = 200
        verify(list.ScrollBar.vertical.visible)
        list.ScrollBar.vertical.policy = ScrollBar.AlwaysOff
        verify(!list.ScrollBar.vertical.visible)
        list.ScrollBar.vertical.policy = ScrollBar.AlwaysOn
        verify(list.ScrollBar.vertical.visible)
    }

    function views() {
        let rows = []
        for (const vertical of [true, false]) {
            for (const rtl of [false, true])
                rows.push({ tag: (vertical ? "vertical" : "horizontal") + (rtl ? ", right to left" : ""),
                            orientation: vertical ? ListView.Vertical : ListView.Horizontal, rtl: rtl })
        }
        return rows
    }

    function test_dragThumb_data() {
        return views()
    }

    // The share of the content scrolled past, as the bar shows it; a right-to-left horizontal
    // list starts at its right end.
    function progress(list) {
        return list.orientation === ListView.Vertical ? list.visibleArea.yPosition : list.visibleArea.xPosition
    }

    // Dragging the thumb by a tenth of the bar scrolls a tenth of the content.
    function test_dragThumb(data) {
        const list = createList({ orientation: data.orientation, rtl: data.rtl })
        const bar = barOf(list)
        const thumb = bar.contentItem
        const vertical = data.orientation === ListView.Vertical
        const before = bar.position
        fuzzyCompare(before, progress(list), 1e-6)
        const start = Qt.point(thumb.x + thumb.width / 2, thumb.y + thumb.height / 2)
        // Towards the other end, from wherever the thumb starts.
        const along = (vertical ? bar.height : bar.width) / 10 * (before > 0.5 ? -1 : 1)
        mousePress(bar, start.x, start.y)
        tryCompare(thumb, "color", thumb.Tesra.Theme.focusColor)
        for (let i = 1; i <= 4; ++i)
            mouseMove(bar, start.x + (vertical ? 0 : along * i / 4), start.y + (vertical ? along * i / 4 : 0))
        mouseRelease(bar, start.x + (vertical ? 0 : along), start.y + (vertical ? along : 0))
        fuzzyCompare(bar.position - before, along / (vertical ? bar.availableHeight : bar.availableWidth), 0.02)
        fuzzyCompare(bar.position, progress(list), 1e-6)
        compare(thumb.color, Impl.Theme.separatorColor())
    }

    function test_trackClick_data() {
        return views()
    }

    // A click on the track beyond the thumb scrolls towards the click.
    function test_trackClick(data) {
        const list = createList({ orientation: data.orientation, rtl: data.rtl })
        const bar = barOf(list)
        const vertical = data.orientation === ListView.Vertical
        const before = bar.position
        const farEnd = before > 0.5 ? 10 : (vertical ? bar.height : bar.width) - 10
        if (vertical)
            mouseClick(bar, bar.width / 2, farEnd)
        else
            mouseClick(bar, farEnd, bar.height / 2)
        tryVerify(() => before > 0.5 ? bar.position < before : bar.position > before)
        tryVerify(() => Math.abs(bar.position - progress(list)) < 1e-6)
    }

    function test_wheel_data() {
        return views()
    }

    // The wheel over the view scrolls it, and the bar follows.
    function test_wheel(data) {
        const list = createList({ orientation: data.orientation, rtl: data.rtl })
        const bar = barOf(list)
        const vertical = data.orientation === ListView.Vertical
        const before = bar.position
        const delta = before > 0.5 ? 120 : -120
        mouseWheel(list, 100, 100, vertical ? 0 : delta, vertical ? delta : 0)
        tryVerify(() => bar.position !== before)
        tryVerify(() => Math.abs(bar.position - progress(list)) < 1e-6)
    }

    // With transient touch input the bar is not interactive; flicking the view shows its thumb,
    // which fades out once the view rests.
    function test_touchFlick() {
        Tesra.Settings.hasTransientTouchInput = true
        Tesra.Units.veryLongDuration = 10
        Tesra.Units.longDuration = 10
        const list = createList({})
        const bar = list.ScrollBar.vertical
        const thumb = bar.contentItem
        compare(bar.interactive, false)
        compare(thumb.opacity, 0)
        const touch = touchEvent(list)
        touch.press(0, list, 100, 250).commit()
        for (let y = 230; y >= 50; y -= 20) {
            touch.move(0, list, 100, y).commit()
            wait(16)
        }
        tryCompare(thumb, "opacity", 0.75)
        touch.release(0, list, 100, 50).commit()
        verify(list.contentY > 0)
        tryCompare(thumb, "opacity", 0, 5000)
    }

    function test_badValues_data() {
        return [
            { tag: "zero size", properties: { width: 0, height: 0 } },
            { tag: "NaN size", properties: { size: NaN } },
            { tag: "NaN position", properties: { position: NaN } },
            { tag: "infinite position", properties: { position: Infinity } },
            { tag: "negative size", properties: { size: -1 } },
            { tag: "huge step", properties: { stepSize: 1e300 } },
        ]
    }

    function test_badValues(data) {
        for (const horizontal of [false, true]) {
            const bar = createTemporaryObject(barComponent, testCase,
                Object.assign({ orientation: horizontal ? Qt.Horizontal : Qt.Vertical }, data.properties))
            mouseClick(bar, bar.width / 2, bar.height / 2)
            bar.increase()
            wait(10)
        }
    }
}
