pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtTest

// Split views: handles six pixels across in the palette's colours; dragging a handle resizes
// within the items' minimum and maximum sizes; the state round-trips; odd setups stay quiet.
TestCase {
    id: testCase
    name: "SplitView"
    when: windowShown
    width: 500
    height: 400
    visible: true

    Item {
        id: stage
        anchors.fill: parent
        LayoutMirroring.childrenInherit: true
    }

    Component {
        id: twoComponent
        SplitView {
            anchors.fill: parent
            Rectangle {
                SplitView.preferredWidth: 150
                SplitView.preferredHeight: 150
                SplitView.minimumWidth: 100
                SplitView.maximumWidth: 250
                SplitView.minimumHeight: 100
                SplitView.maximumHeight: 250
                color: "lightsteelblue"
            }
            Rectangle {
                SplitView.fillWidth: true
                SplitView.fillHeight: true
                color: "wheat"
            }
        }
    }
    Component {
        id: threeComponent
        SplitView {
            anchors.fill: parent
            Rectangle {
                SplitView.preferredWidth: 100
                SplitView.preferredHeight: 100
                color: "lightsteelblue"
            }
            Rectangle {
                SplitView.fillWidth: true
                SplitView.fillHeight: true
                SplitView.minimumWidth: 50
                SplitView.minimumHeight: 50
                color: "wheat"
            }
            Rectangle {
                SplitView.preferredWidth: 100
                SplitView.preferredHeight: 100
                color: "lightgreen"
            }
        }
    }
    Component {
        id: oneComponent
        SplitView {
            anchors.fill: parent
            Rectangle {
                color: "wheat"
            }
        }
    }
    Component {
        id: tooLargeComponent
        SplitView {
            width: 200
            height: 100
            Rectangle {
                SplitView.minimumWidth: 400
                color: "lightsteelblue"
            }
            Rectangle {
                SplitView.fillWidth: true
                color: "wheat"
            }
        }
    }

    function cleanup() {
        stage.LayoutMirroring.enabled = false
        Qt.styleHints.useHoverEffects = false // qmllint disable type
    }

    // The handles are the view's own children beside its content item, in order.
    function handles(view) {
        let result = []
        for (let i = 0; i < view.children.length; ++i) {
            const child = view.children[i]
            if (child !== view.contentItem && child.visible)
                result.push(child)
        }
        return result
    }

    function findHandle(view) {
        return handles(view)[0] ?? null
    }

    function test_drag_data() {
        return [
            { tag: "horizontal", orientation: Qt.Horizontal, rtl: false },
            { tag: "horizontal, right to left", orientation: Qt.Horizontal, rtl: true },
            { tag: "vertical", orientation: Qt.Vertical, rtl: false },
        ]
    }

    function test_drag(data) {
        stage.LayoutMirroring.enabled = data.rtl
        const view = createTemporaryObject(twoComponent, stage, { orientation: data.orientation })
        waitForRendering(view)
        const horizontal = data.orientation === Qt.Horizontal
        const first = view.itemAt(0)
        const size = () => horizontal ? first.width : first.height
        compare(size(), 150)
        // The first handle lies right after the first item.
        const handleItem = findHandle(view)
        compare(horizontal ? handleItem.width : handleItem.height, 6)
        compare(horizontal ? handleItem.height : handleItem.width, horizontal ? view.height : view.width)
        // Qt's split view lays its items out left to right in either direction; the handle
        // lies between them.
        if (horizontal)
            compare(handleItem.x, first.x + first.width)
        else
            compare(handleItem.y, first.y + first.height)
        // Dragging towards the second item grows the first, up to its maximum.
        const towards = view.itemAt(1).x >= first.x ? 1 : -1
        const cx = handleItem.x + handleItem.width / 2
        const cy = handleItem.y + handleItem.height / 2
        mouseDrag(view, cx, cy, horizontal ? towards * 50 : 0, horizontal ? 0 : 50)
        compare(size(), 200)
        const hx = findHandle(view).x + 3
        const hy = findHandle(view).y + 3
        mouseDrag(view, horizontal ? hx : cx, horizontal ? cy : hy, horizontal ? towards * 200 : 0, horizontal ? 0 : 200)
        compare(size(), 250)
        // And back, down to its minimum.
        const h2 = findHandle(view)
        mouseDrag(view, h2.x + h2.width / 2, h2.y + h2.height / 2, horizontal ? -towards * 300 : 0, horizontal ? 0 : -300)
        compare(size(), 100)
    }

    function test_three_data() {
        return [
            { tag: "horizontal", orientation: Qt.Horizontal },
            { tag: "vertical", orientation: Qt.Vertical },
        ]
    }

    function test_three(data) {
        const view = createTemporaryObject(threeComponent, stage, { orientation: data.orientation })
        waitForRendering(view)
        const horizontal = data.orientation === Qt.Horizontal
        const length = item => horizontal ? item.width : item.height
        const total = horizontal ? view.width : view.height
        compare(length(view.itemAt(0)) + length(view.itemAt(1)) + length(view.itemAt(2)) + 12, total)
        // The last handle dragged into the middle item stops at the middle item's minimum.
        const all = handles(view)
        compare(all.length, 2)
        for (const handle of all)
            compare(horizontal ? handle.width : handle.height, 6)
        const last = all[0].x > all[1].x || all[0].y > all[1].y ? all[0] : all[1]
        mouseDrag(view, last.x + last.width / 2, last.y + last.height / 2, horizontal ? -500 : 0, horizontal ? 0 : -500)
        compare(length(view.itemAt(1)), 50)
    }

    function test_state() {
        const view = createTemporaryObject(twoComponent, stage)
        waitForRendering(view)
        const handle = findHandle(view)
        mouseDrag(view, handle.x + 3, 100, 60, 0)
        compare(view.itemAt(0).width, 210)
        const state = view.saveState()
        verify(state)
        view.itemAt(0).SplitView.preferredWidth = 120
        tryCompare(view.itemAt(0), "width", 120)
        verify(view.restoreState(state))
        tryCompare(view.itemAt(0), "width", 210)
        // Rubbish changes nothing.
        view.restoreState(new ArrayBuffer(3))
        wait(0)
        compare(view.itemAt(0).width, 210)
    }

    function test_colours() {
        Qt.styleHints.useHoverEffects = true // qmllint disable type
        const view = createTemporaryObject(twoComponent, stage)
        view.hoverEnabled = true
        waitForRendering(view)
        const handle = findHandle(view)
        compare(handle.color, view.palette.button)
        mouseMove(view, handle.x - 40, 100)
        mouseMove(view, handle.x + 2, 100)
        mouseMove(view, handle.x + 3, 100)
        tryCompare(handle, "color", view.palette.midlight)
        mousePress(view, handle.x + 3, 100)
        compare(handle.color, view.palette.mid)
        mouseRelease(view, handle.x + 3, 100)
    }

    function test_odd() {
        const one = createTemporaryObject(oneComponent, stage)
        waitForRendering(one)
        compare(one.itemAt(0).width, one.width)
        compare(findHandle(one), null)
        one.destroy()
        const tooLarge = createTemporaryObject(tooLargeComponent, stage)
        waitForRendering(tooLarge)
        verify(tooLarge.itemAt(0).width >= 200)
        const handle = findHandle(tooLarge)
        if (handle)
            mouseDrag(tooLarge, handle.x + 3, 50, -100, 0)
    }
}
