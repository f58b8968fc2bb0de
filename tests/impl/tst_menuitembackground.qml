pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl
import "../harness/pixels.js" as Pixels

TestCase {
    id: testCase
    name: "MenuItemBackground"
    when: windowShown
    width: 400
    height: 300
    visible: true

    readonly property color paper: "white"

    Rectangle {
        id: canvas
        width: 200
        height: 200
        color: testCase.paper
    }

    Component {
        id: columnComponent
        Column {
            property alias item: control
            x: 20
            y: 20
            T.MenuItem {
                id: control
                width: 120
                height: 30
                background: Impl.MenuItemBackground {
                    control: control
                }
            }
        }
    }

    Component {
        id: listComponent
        ListView {
            property bool withHighlight: false
            width: 120
            height: 120
            model: 4
            highlight: withHighlight ? highlightComponent : null
            delegate: T.MenuItem {
                id: control
                width: 120
                height: 30
                highlighted: ListView.isCurrentItem
                background: Impl.MenuItemBackground {
                    control: control
                }
            }
        }
    }

    Component {
        id: highlightComponent
        Rectangle {
            color: "transparent"
        }
    }

    function cornerRadii(shape) {
        const c = shape.corners
        return [c.topLeftRadius, c.topRightRadius, c.bottomLeftRadius, c.bottomRightRadius]
    }

    // Standalone and highlighted: all corners rounded, the alternate fill inside a focus border.
    function test_standaloneHighlighted() {
        const item = createTemporaryObject(columnComponent, canvas).item
        const background = item.background
        verify(!background.visible)
        compare(background.item, null)
        item.highlighted = true
        verify(background.visible)
        const shape = background.item
        compare(cornerRadii(shape), [3, 3, 3, 3])
        compare(shape.border.width, Impl.Units.smallBorder)
        tryVerify(() => Qt.colorEqual(shape.color, item.Tesra.Theme.alternateBackgroundColor))
        const image = grabImage(canvas)
        verify(Pixels.near(image.pixel(80, 35), item.Tesra.Theme.alternateBackgroundColor), "fill " + image.pixel(80, 35))
        verify(Pixels.near(image.pixel(20, 35), item.Tesra.Theme.focusColor), "border")
        verify(Pixels.near(image.pixel(20, 20), paper), "rounded corner")
    }

    // The shape stays while its colours fade out, and is gone afterwards.
    function test_fadesOutThenUnloads() {
        const item = createTemporaryObject(columnComponent, canvas).item
        const background = item.background
        item.highlighted = true
        tryVerify(() => !background.backgroundAnimationRunning && !background.borderAnimationRunning)
        item.highlighted = false
        verify(background.backgroundAnimationRunning)
        verify(background.visible)
        verify(background.item !== null)
        tryCompare(background, "visible", false)
        compare(background.item, null)
    }

    function test_pressedShows() {
        const item = createTemporaryObject(columnComponent, canvas).item
        item.down = true
        verify(item.background.visible)
        compare(item.background.border.width, Impl.Units.smallBorder)
    }

    // What is set on the loader reaches the shape.
    function test_rectangleLikeProperties() {
        const item = createTemporaryObject(columnComponent, canvas).item
        const background = item.background
        item.highlighted = true
        background.radius = 6
        background.border.width = 2
        background.border.color = "red"
        background.color = "green"
        const shape = background.item
        compare(shape.radius, 6)
        compare(cornerRadii(shape), [6, 6, 6, 6])
        compare(shape.border.width, 2)
        tryVerify(() => Qt.colorEqual(shape.border.color, "red"))
        tryVerify(() => Qt.colorEqual(shape.color, "green"))
    }

    // A list that draws its own highlight marks the current row itself.
    function test_hiddenInAListWithHighlight() {
        const list = createTemporaryObject(listComponent, canvas, { withHighlight: true })
        const item = list.itemAtIndex(0)
        verify(item.highlighted)
        verify(!item.background.visible)
        compare(item.background.item, null)
    }

    // In a list without a highlight only the list's outer corners are rounded.
    function test_cornersInAList_data() {
        return [
            { tag: "first row", currentIndex: 0, corners: [3, 3, 0, 0] },
            { tag: "middle row", currentIndex: 1, corners: [0, 0, 0, 0] },
            { tag: "last row", currentIndex: 3, corners: [0, 0, 3, 3] },
        ]
    }

    function test_cornersInAList(data) {
        const list = createTemporaryObject(listComponent, canvas, { currentIndex: data.currentIndex })
        const item = list.itemAtIndex(data.currentIndex)
        verify(item.background.visible)
        compare(cornerRadii(item.background.item), data.corners)
        verify(!list.itemAtIndex((data.currentIndex + 1) % 4).background.visible)
    }
}
