pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtTest

// Stack views slide pages sideways: pushed and replacing pages come in from the end side and
// push the old page out towards the start, popping runs the other way; mirrored, all of it is
// reversed. Every transition ends with the pages in place.
TestCase {
    id: testCase
    name: "StackView"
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
        id: stackComponent
        StackView {
            width: 300
            height: 200
        }
    }
    Component {
        id: pageComponent
        Rectangle {
            color: "steelblue"
        }
    }
    Component {
        id: otherPageComponent
        Rectangle {
            color: "orange"
        }
    }

    function cleanup() {
        stage.LayoutMirroring.enabled = false
    }

    function directions_data() {
        return [
            { tag: "left to right", rtl: false, d: 1 },
            { tag: "right to left", rtl: true, d: -1 },
        ]
    }

    // Reads the view's two ends while a slide runs: the end side shows endColour, the start side
    // startColour.
    function verifySlide(stack, endColour, startColour, rtl) {
        wait(60)
        verify(stack.busy, "still sliding")
        const image = grabImage(stack)
        const start = rtl ? stack.width - 3 : 2
        const end = rtl ? 2 : stack.width - 3
        compare(Qt.color(image.pixel(end, 100)).toString(), Qt.color(endColour).toString(), "end side")
        compare(Qt.color(image.pixel(start, 100)).toString(), Qt.color(startColour).toString(), "start side")
    }

    function test_pushPop_data() {
        return directions_data()
    }

    // Where the pages are while a slide runs and where they end.
    function test_pushPop(data) {
        stage.LayoutMirroring.enabled = data.rtl
        const stack = createTemporaryObject(stackComponent, stage)
        const first = stack.push(pageComponent)
        compare(first.x, 0)
        waitForRendering(stack)
        // An item of the test's own, so that it outlives being popped.
        const second = stack.push(createTemporaryObject(otherPageComponent, testCase))
        verify(stack.busy)
        // On the way the new page covers the end side, the old one is still at the start side.
        // The slide runs on the render thread, so it is seen in the pixels.
        verifySlide(stack, "orange", "steelblue", data.rtl)
        tryCompare(stack, "busy", false)
        compare(second.x, 0)
        compare(first.x, -data.d * stack.width)
        verify(!first.visible)
        compare(stack.depth, 2)

        stack.pop()
        verify(stack.busy)
        verifySlide(stack, "orange", "steelblue", data.rtl)
        tryCompare(stack, "busy", false)
        compare(second.x, data.d * stack.width)
        verify(!second.visible)
        compare(first.x, 0)
        verify(first.visible)
        compare(stack.depth, 1)
        compare(stack.currentItem, first)
    }

    function test_replaceClear_data() {
        return directions_data()
    }

    function test_replaceClear(data) {
        stage.LayoutMirroring.enabled = data.rtl
        const stack = createTemporaryObject(stackComponent, stage)
        const first = stack.push(pageComponent)
        const replacing = stack.replace(pageComponent)
        verify(stack.busy)
        tryCompare(stack, "busy", false)
        compare(stack.depth, 1)
        compare(stack.currentItem, replacing)
        compare(replacing.x, 0)
        stack.push(pageComponent)
        stack.push(pageComponent)
        tryCompare(stack, "busy", false)
        compare(stack.depth, 3)
        // Clearing with a transition leaves nothing behind half-way.
        stack.clear(StackView.PopTransition)
        tryCompare(stack, "busy", false)
        compare(stack.depth, 0)
        compare(stack.currentItem, null)
        // The view works again afterwards.
        const again = stack.push(pageComponent)
        tryCompare(stack, "busy", false)
        compare(again.x, 0)
        verify(again.visible)
    }

    // Interrupting a slide with another still leaves every page in its place.
    function test_interrupted() {
        const stack = createTemporaryObject(stackComponent, stage)
        const first = stack.push(pageComponent)
        const second = stack.push(pageComponent)
        wait(50)
        stack.pop()
        tryCompare(stack, "busy", false)
        compare(stack.currentItem, first)
        compare(first.x, 0)
        verify(first.visible)
    }

    function test_popEmpty() {
        const stack = createTemporaryObject(stackComponent, stage)
        compare(stack.pop(), null)
        stack.push(pageComponent)
        // The last page stays.
        compare(stack.pop(), null)
        compare(stack.depth, 1)
        stack.clear()
        compare(stack.depth, 0)
        stack.clear()
    }
}
