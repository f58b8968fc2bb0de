pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtTest

// Swipe views page one item at a time: swiping by mouse and touch, setting the index from code,
// a view that does not react to swiping, and the flick velocity limit, in both directions.
TestCase {
    id: testCase
    name: "SwipeView"
    when: windowShown
    width: 500
    height: 300
    visible: true

    Item {
        id: stage
        anchors.fill: parent
        LayoutMirroring.childrenInherit: true
    }

    // Sized by anchors: Qt 6.4's swipe view sizes its pages only when its own size changes
    // after they were added, and anchors apply at completion.
    Component {
        id: viewComponent
        SwipeView {
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.right: parent.right
            height: 200
            Repeater {
                model: 4
                Rectangle {
                    required property int index
                    color: Qt.hsla(index / 4, 0.5, 0.5, 1)
                }
            }
        }
    }

    function cleanup() {
        stage.LayoutMirroring.enabled = false
    }

    function directions_data() {
        return [
            { tag: "left to right", rtl: false },
            { tag: "right to left", rtl: true },
        ]
    }

    // The current page lies exactly in the view, whatever brought it there.
    function verifyAligned(view) {
        const list = view.contentItem
        tryVerify(() => !list.moving && !list.flicking, 5000, "settles")
        const page = view.currentItem
        tryVerify(() => page.mapToItem(view, 0, 0).x === 0, 2000,
                  "page " + view.currentIndex + " in place, not at " + page.mapToItem(view, 0, 0).x)
        compare(page.width, view.width)
    }

    function test_settings() {
        const view = createTemporaryObject(viewComponent, stage)
        const list = view.contentItem
        // 4 times the list's width: 2000 pixels per second here.
        compare(list.maximumFlickVelocity, 2000)
        compare(list.highlightMoveDuration, 250)
        compare(list.snapMode, ListView.SnapOneItem)
        compare(list.highlightRangeMode, ListView.StrictlyEnforceRange)
        view.orientation = Qt.Vertical
        compare(list.maximumFlickVelocity, 4 * list.height)
    }

    function test_swipe_data() {
        return directions_data()
    }

    function test_swipe(data) {
        stage.LayoutMirroring.enabled = data.rtl
        const view = createTemporaryObject(viewComponent, stage)
        waitForRendering(view)
        // Towards the start side brings the next page.
        const towardsStart = data.rtl ? 300 : -300
        const startX = data.rtl ? 100 : 400
        mouseDrag(view, startX, 100, towardsStart, 0)
        tryCompare(view, "currentIndex", 1)
        verifyAligned(view)
        // A short, slow drag falls back to the page it started on.
        mouseDrag(view, 250, 100, data.rtl ? 40 : -40, 0, Qt.LeftButton, Qt.NoModifier, 200)
        verifyAligned(view)
        compare(view.currentIndex, 1)
        // Back.
        mouseDrag(view, 500 - startX, 100, -towardsStart, 0)
        tryCompare(view, "currentIndex", 0)
        verifyAligned(view)
        // Nothing beyond the first page.
        mouseDrag(view, 500 - startX, 100, -towardsStart, 0)
        verifyAligned(view)
        compare(view.currentIndex, 0)
    }

    // A fast flick still moves by one page only.
    function test_fastFlick() {
        const view = createTemporaryObject(viewComponent, stage)
        waitForRendering(view)
        const touch = touchEvent(view)
        touch.press(0, view, 450, 100).commit()
        for (let x = 430; x >= 50; x -= 60)
            touch.move(0, view, x, 100).commit()
        touch.release(0, view, 50, 100).commit()
        verifyAligned(view)
        compare(view.currentIndex, 1)
    }

    function test_fromCode_data() {
        return directions_data()
    }

    function test_fromCode(data) {
        stage.LayoutMirroring.enabled = data.rtl
        const view = createTemporaryObject(viewComponent, stage)
        view.currentIndex = 3
        verifyAligned(view)
        view.setCurrentIndex(1)
        verifyAligned(view)
        view.decrementCurrentIndex()
        verifyAligned(view)
        compare(view.currentIndex, 0)
    }

    function test_notInteractive() {
        const view = createTemporaryObject(viewComponent, stage, { interactive: false })
        waitForRendering(view)
        mouseDrag(view, 400, 100, -300, 0)
        compare(view.currentIndex, 0)
        compare(view.contentItem.contentX, 0)
        view.currentIndex = 2
        verifyAligned(view)
    }

    function test_empty() {
        const view = createTemporaryObject(viewComponent, stage)
        while (view.count > 0)
            view.removeItem(view.itemAt(0))
        compare(view.currentIndex, -1)
        mouseDrag(view, 400, 100, -300, 0)
    }
}
