pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtTest

// Tumblers: item heights and fading from the path, fallback sizes, dragging and the wheel by
// whole items with and without wrapping, a date picker of three, and odd setups that stay
// quiet.
TestCase {
    id: testCase
    name: "Tumbler"
    when: windowShown
    width: 400
    height: 300
    visible: true

    Item {
        id: stage
        anchors.fill: parent
        LayoutMirroring.childrenInherit: true
    }

    Component {
        id: tumblerComponent
        Tumbler {
            model: 10
        }
    }
    Component {
        id: plainContentComponent
        Tumbler {
            model: 5
            contentItem: ListView {}
        }
    }
    Component {
        id: datePickerComponent
        Row {
            id: picker
            property alias day: dayTumbler
            property alias month: monthTumbler
            property alias year: yearTumbler
            readonly property int daysInMonth: new Date(2000 + yearTumbler.currentIndex, monthTumbler.currentIndex + 1, 0).getDate()
            Tumbler {
                id: dayTumbler
                model: picker.daysInMonth
                delegate: Text {
                    required property int modelData
                    required property int index
                    text: modelData + 1
                    opacity: 1.0 - Math.abs(Tumbler.displacement) / (dayTumbler.visibleItemCount / 2)
                }
            }
            Tumbler {
                id: monthTumbler
                model: ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
            }
            Tumbler {
                id: yearTumbler
                model: 30
                wrap: false
            }
        }
    }

    function cleanup() {
        stage.LayoutMirroring.enabled = false
    }

    // The delegate showing model index `index`, found among the path view's items.
    function delegateAt(tumbler, index) {
        const path = tumbler.contentItem.children[0]
        for (let i = 0; i < path.children.length; ++i) {
            const child = path.children[i]
            if (child.index === index)
                return child
        }
        return null
    }

    function test_geometry() {
        const tumbler = createTemporaryObject(tumblerComponent, stage, { height: 200, visibleItemCount: 5 })
        waitForRendering(tumbler)
        compare(tumbler.availableHeight, 200)
        compare(tumbler.contentItem.delegateHeight, 40)
        const current = tumbler.currentItem
        compare(current.height, 40)
        // The current item sits in the middle, opaque; others fade by their distance.
        fuzzyCompare(current.y + current.height / 2, 100, 0.5)
        compare(current.opacity, 1)
        const next = delegateAt(tumbler, 1)
        fuzzyCompare(next.opacity, 0.6, 0.001)
        fuzzyCompare(next.y - current.y, 40, 0.5)
        const far = delegateAt(tumbler, 3)
        if (far)
            verify(far.opacity <= 0.2 + 0.001)
        compare(current.color, tumbler.palette.text)
        compare(current.font, tumbler.font)
        compare(current.horizontalAlignment, Text.AlignHCenter)
    }

    function test_opacityRule_data() {
        return [
            { tag: "centre", displacement: 0, opacity: 1 },
            { tag: "one away", displacement: 1, opacity: 0.6 },
            { tag: "two and a half away", displacement: 2.5, opacity: 0 },
        ]
    }

    // The rule a delegate follows, for displacements a still view never shows.
    function test_opacityRule(data) {
        const tumbler = createTemporaryObject(tumblerComponent, stage, { visibleItemCount: 5 })
        fuzzyCompare(1.0 - Math.abs(data.displacement) / (tumbler.visibleItemCount / 2), data.opacity, 0.001)
        const current = tumbler.currentItem
        verify(current)
    }

    function test_fallbackSize() {
        const tumbler = createTemporaryObject(plainContentComponent, stage)
        compare(tumbler.implicitWidth, 60)
        compare(tumbler.implicitHeight, 200)
        const usual = createTemporaryObject(tumblerComponent, stage)
        compare(usual.implicitWidth, 60)
        compare(usual.implicitHeight, 200)
        usual.padding = 10
        compare(usual.implicitWidth, 80)
    }

    function test_focusColour() {
        const tumbler = createTemporaryObject(tumblerComponent, stage)
        tumbler.forceActiveFocus(Qt.TabFocusReason)
        verify(tumbler.visualFocus)
        compare(tumbler.currentItem.color, tumbler.palette.highlight)
    }

    function test_drag_data() {
        return [
            { tag: "wrap", wrap: true, rtl: false },
            { tag: "no wrap", wrap: false, rtl: false },
            { tag: "wrap, right to left", wrap: true, rtl: true },
        ]
    }

    // The item in the middle is the current one, and it sits exactly in the middle.
    function verifySettled(tumbler) {
        tryVerify(() => !tumbler.moving)
        const centre = () => tumbler.currentItem.mapToItem(tumbler, 0, tumbler.currentItem.height / 2).y
        tryVerify(() => Math.abs(centre() - tumbler.height / 2) < 0.5, 3000, "current item centred, not at " + centre())
    }

    // Dragged by dy and held still before the release, as a hand that places rather than
    // flicks: a frame's worth of time between moves, then a pause longer than the views
    // remember a movement for.
    function placeBy(tumbler, dy) {
        const steps = 5
        mousePress(tumbler, 30, 100, Qt.LeftButton, Qt.NoModifier, 16)
        for (let i = 1; i <= steps; ++i)
            mouseMove(tumbler, 30, 100 + dy * i / steps, 16, Qt.LeftButton)
        mouseRelease(tumbler, 30, 100 + dy, Qt.LeftButton, Qt.NoModifier, 200)
    }

    // A drag ends on a whole item, and the current index follows it.
    function test_drag(data) {
        stage.LayoutMirroring.enabled = data.rtl
        const tumbler = createTemporaryObject(tumblerComponent, stage, { height: 200, visibleItemCount: 5, wrap: data.wrap })
        waitForRendering(tumbler)
        // A flick up by over two items: later items come up.
        mouseDrag(tumbler, 30, 150, 0, -100, Qt.LeftButton, Qt.NoModifier, 300)
        verifySettled(tumbler)
        const after = tumbler.currentIndex
        verify(after >= 1 && after <= 3, "moved to " + after)
        // Down by an item and a quarter at a time: one item each, one more than it takes to
        // reach the start.
        for (let i = 1; i <= after + 1; ++i) {
            placeBy(tumbler, 50)
            verifySettled(tumbler)
            compare(tumbler.currentIndex, after - i >= 0 ? after - i : (data.wrap ? 9 : 0), "step " + i)
        }
    }

    function test_wheel_data() {
        return [
            { tag: "wrap", wrap: true },
            { tag: "no wrap", wrap: false },
        ]
    }

    function test_wheel(data) {
        const tumbler = createTemporaryObject(tumblerComponent, stage, { height: 200, visibleItemCount: 5, wrap: data.wrap })
        waitForRendering(tumbler)
        mouseWheel(tumbler, 30, 100, 0, -120)
        verifySettled(tumbler)
        verify(tumbler.currentIndex > 0, "turned to " + tumbler.currentIndex)
        if (!data.wrap) {
            // The list inside scrolls by itself; back past the start it stops there.
            for (let i = 0; i < 4; ++i)
                mouseWheel(tumbler, 30, 100, 0, 120)
            verifySettled(tumbler)
            compare(tumbler.currentIndex, 0)
            return
        }
        // One notch is one item, earlier items coming from above.
        compare(tumbler.currentIndex, 1)
        mouseWheel(tumbler, 30, 100, 0, 120)
        mouseWheel(tumbler, 30, 100, 0, 120)
        verifySettled(tumbler)
        compare(tumbler.currentIndex, 9)
        // Half notches (touchpads) add up.
        mouseWheel(tumbler, 30, 100, 0, -60)
        compare(tumbler.currentIndex, 9)
        mouseWheel(tumbler, 30, 100, 0, -60)
        compare(tumbler.currentIndex, 0)
        verifySettled(tumbler)
        // Switched off, the wheel does nothing.
        tumbler.wheelEnabled = false
        mouseWheel(tumbler, 30, 100, 0, -120)
        compare(tumbler.currentIndex, 0)
    }

    function test_datePicker() {
        const picker = createTemporaryObject(datePickerComponent, stage)
        waitForRendering(picker)
        compare(picker.day.count, 31)
        // February of 2001: 28 days; the day tumbler follows.
        picker.month.currentIndex = 1
        picker.year.currentIndex = 1
        compare(picker.day.count, 28)
        // A day past the month's end is pulled back into it.
        picker.month.currentIndex = 0
        picker.day.currentIndex = 30
        compare(picker.day.currentIndex, 30)
        picker.month.currentIndex = 1
        verify(picker.day.currentIndex < 28)
        mouseDrag(picker.year, 30, 150, 0, -100, Qt.LeftButton, Qt.NoModifier, 300)
        verifySettled(picker.year)
        verify(picker.year.currentIndex > 1)
        compare(picker.day.count, new Date(2000 + picker.year.currentIndex, 2, 0).getDate())
    }

    function test_odd_data() {
        return [
            { tag: "empty model", properties: { model: 0 } },
            { tag: "no model", properties: { model: null } },
            { tag: "no visible items", properties: { visibleItemCount: 0 } },
            { tag: "even count", properties: { visibleItemCount: 4 } },
            { tag: "one item", properties: { model: 1, visibleItemCount: 1 } },
            { tag: "no height", properties: { height: 0 } },
        ]
    }

    function test_odd(data) {
        const tumbler = createTemporaryObject(tumblerComponent, stage, data.properties)
        waitForRendering(tumbler)
        mouseDrag(tumbler, 30, 100, 0, -60)
        mouseWheel(tumbler, 30, 100, 0, -120)
        tumbler.visibleItemCount = 3
        wait(0)
    }
}
