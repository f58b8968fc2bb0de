pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tesra as Tesra
import "../harness/pixels.js" as Pixels

// Scroll views: bars at the edges (the start edge mirrored), content kept off a bar shown for
// good and under a bar shown only while scrolling, the framework's wheel handling, dragging
// the bars and the keyboard, around a list, a text area and a large image.
TestCase {
    id: testCase
    name: "ScrollView"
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
        id: listComponent
        ScrollView {
            width: 200
            height: 150
            ListView {
                model: 100
                // No rows made ahead of the visible ones: the view makes those asynchronously,
                // and one still being made when the engine goes warns at its destruction (with
                // Qt's own styles too), even after its view is gone.
                cacheBuffer: 0
                delegate: ItemDelegate {
                    required property int index
                    width: ListView.view.width
                    text: "Row " + index
                }
            }
        }
    }
    Component {
        id: textComponent
        ScrollView {
            width: 200
            height: 150
            TextArea {
                text: Array.from({ length: 60 }, (_, i) => "Line " + i).join("\n")
            }
        }
    }
    Component {
        id: imageComponent
        ScrollView {
            width: 200
            height: 150
            Rectangle {
                implicitWidth: 800
                implicitHeight: 600
                gradient: Gradient {
                    GradientStop { position: 0; color: "navy" }
                    GradientStop { position: 1; color: "gold" }
                }
            }
        }
    }

    function cleanup() {
        stage.LayoutMirroring.enabled = false
        Tesra.Settings.reset()
        Tesra.Units.reset()
        Tesra.Settings.colorScheme = "light"
    }

    function directions_data() {
        return [
            { tag: "left to right", rtl: false },
            { tag: "right to left", rtl: true },
        ]
    }

    function test_permanentBar_data() {
        return directions_data()
    }

    // A bar shown for good keeps the content off itself, at the end edge (the start mirrored).
    function test_permanentBar(data) {
        stage.LayoutMirroring.enabled = data.rtl
        const view = createTemporaryObject(listComponent, stage)
        const bar = view.ScrollBar.vertical
        compare(bar.policy, ScrollBar.AlwaysOn)
        verify(bar.background.visible)
        const barWidth = bar.background.width
        verify(barWidth > 0)
        // The room follows once the event loop has run.
        tryCompare(view, data.rtl ? "leftPadding" : "rightPadding", barWidth)
        compare(bar.x, data.rtl ? 0 : view.width - bar.width)
        compare(data.rtl ? view.leftPadding : view.rightPadding, barWidth)
        compare(data.rtl ? view.rightPadding : view.leftPadding, view.horizontalPadding)
        compare(bar.y, view.topPadding)
        compare(bar.height, view.availableHeight)
        // The content ends where the bar begins.
        const list = view.contentItem
        const listX = list.mapToItem(view, 0, 0).x
        if (data.rtl)
            verify(listX >= bar.x + bar.width, "content right of the bar")
        else
            verify(listX + list.width <= bar.x, "content left of the bar")
        // The horizontal bar has nothing to scroll and takes no room.
        compare(view.ScrollBar.horizontal.visible, false)
        tryCompare(view, "bottomPadding", view.verticalPadding)
    }

    function test_floatingBar_data() {
        return directions_data()
    }

    // A bar shown only while scrolling floats over the content.
    function test_floatingBar(data) {
        stage.LayoutMirroring.enabled = data.rtl
        Tesra.Settings.isMobile = true
        const view = createTemporaryObject(listComponent, stage)
        const bar = view.ScrollBar.vertical
        compare(bar.policy, ScrollBar.AsNeeded)
        verify(!bar.background.visible)
        compare(view.rightPadding, view.horizontalPadding)
        compare(view.leftPadding, view.horizontalPadding)
        compare(view.contentItem.width, view.width - view.leftPadding - view.rightPadding)
        compare(bar.x, data.rtl ? 0 : view.width - bar.width)
    }

    function test_wheel() {
        const view = createTemporaryObject(listComponent, stage)
        waitForRendering(view)
        const list = view.contentItem
        compare(list.contentY, 0)
        mouseWheel(view, 80, 70, 0, -120)
        tryVerify(() => list.contentY > 0)
        const scrolled = list.contentY
        // Scrolling activates both bars together.
        mouseWheel(view, 80, 70, 0, 120)
        tryVerify(() => list.contentY < scrolled)
    }

    function test_wheelShowsBars_data() {
        const rows = []
        for (const [name, setUp] of [["phone", () => { Tesra.Settings.isMobile = true }],
                                     ["touch", () => { Tesra.Settings.hasTransientTouchInput = true }],
                                     ["as needed by the application", () => {}]]) {
            rows.push({ tag: name + ", down", setUp: setUp, component: listComponent, vertical: true })
            rows.push({ tag: name + ", sideways", setUp: setUp, component: imageComponent, vertical: false })
        }
        return rows
    }

    // A bar shown only as needed shows while the wheel scrolls, as while the view moves, and
    // fades out after; the content scrolls as before.
    function test_wheelShowsBars(data) {
        data.setUp()
        Tesra.Units.veryLongDuration = 10
        Tesra.Units.longDuration = 10
        const view = createTemporaryObject(data.component, stage)
        const bar = data.vertical ? view.ScrollBar.vertical : view.ScrollBar.horizontal
        bar.policy = ScrollBar.AsNeeded
        const flickable = view.contentItem
        const thumb = bar.contentItem
        // A bar the application turns from shown for good fades out, and gives up its room.
        tryCompare(thumb, "opacity", 0)
        tryVerify(() => (data.vertical ? view.rightPadding : view.bottomPadding) === view.horizontalPadding)
        // A frame of what is there now: with nothing left to draw none comes, and the wait
        // would run to its timeout.
        view.Window.window.update()
        waitForRendering(view)
        const spot = () => thumb.mapToItem(view, thumb.width / 2, thumb.height / 2)
        const pixel = () => grabImage(view).pixel(Math.floor(spot().x), Math.floor(spot().y))
        const before = pixel()

        mouseWheel(view, 80, 70, data.vertical ? 0 : -120, data.vertical ? -120 : 0)
        verify((data.vertical ? flickable.contentY : flickable.contentX) > 0)
        verify(bar.active)
        verify((data.vertical ? view.ScrollBar.horizontal : view.ScrollBar.vertical).active, "both bars")
        compare(thumb.opacity, 0.75)
        waitForRendering(view)
        const shown = pixel()
        verify(!Pixels.near(shown, before, Pixels.blended), "thumb drawn: " + shown + " over " + before)

        tryVerify(() => !bar.active)
        tryCompare(thumb, "opacity", 0)
        tryVerify(() => Pixels.near(pixel(), before, Pixels.blended), 5000, "thumb faded")

        // Each bar is still active while the other one is.
        const other = data.vertical ? view.ScrollBar.horizontal : view.ScrollBar.vertical
        other.active = true
        verify(bar.active)
        other.active = false
        verify(!bar.active)
    }

    function test_dragBar_data() {
        return directions_data()
    }

    function test_dragBar(data) {
        stage.LayoutMirroring.enabled = data.rtl
        const view = createTemporaryObject(listComponent, stage)
        waitForRendering(view)
        const bar = view.ScrollBar.vertical
        const list = view.contentItem
        const thumb = bar.contentItem
        mouseDrag(bar, bar.width / 2, thumb.y + thumb.height / 2, 0, 60)
        verify(list.contentY > 0, "dragged the content to " + list.contentY)
        verify(bar.position > 0)
        // The other bar is active while this one is.
        mousePress(bar, bar.width / 2, thumb.y + thumb.height / 2)
        verify(view.ScrollBar.horizontal.active)
        mouseRelease(bar, bar.width / 2, thumb.y + thumb.height / 2)
    }

    function test_keys() {
        const view = createTemporaryObject(listComponent, stage)
        waitForRendering(view)
        const list = view.contentItem
        list.forceActiveFocus()
        for (let i = 0; i < 20; ++i)
            keyClick(Qt.Key_Down)
        tryVerify(() => list.contentY > 0)
        // The bar scrolls by its own steps too.
        const bar = view.ScrollBar.vertical
        const position = bar.position
        bar.increase()
        verify(bar.position > position)
    }

    function test_textArea() {
        const view = createTemporaryObject(textComponent, stage)
        waitForRendering(view)
        const area = view.contentItem.contentItem.children[0]
        const flickable = view.contentItem
        verify(flickable.contentHeight > view.height)
        mouseWheel(view, 80, 70, 0, -240)
        tryVerify(() => flickable.contentY > 0)
        // The text never runs under the bar.
        const bar = view.ScrollBar.vertical
        verify(flickable.width <= bar.x)
        // Typing at the end brings the caret into view.
        mouseClick(view, 40, 20)
        keyClick(Qt.Key_End, Qt.ControlModifier)
        tryVerify(() => flickable.contentY + flickable.height >= flickable.contentHeight - 1)
    }

    function test_image() {
        const view = createTemporaryObject(imageComponent, stage)
        waitForRendering(view)
        const flickable = view.contentItem
        compare(flickable.contentWidth, 800)
        compare(flickable.contentHeight, 600)
        verify(view.ScrollBar.horizontal.visible)
        verify(view.ScrollBar.vertical.visible)
        // Both bars keep the content off themselves.
        tryCompare(view, "bottomPadding", view.ScrollBar.horizontal.background.height)
        compare(view.bottomPadding, view.ScrollBar.horizontal.background.height)
        compare(view.ScrollBar.horizontal.width, view.availableWidth)
        compare(view.ScrollBar.horizontal.y, view.height - view.ScrollBar.horizontal.height)
        mouseWheel(view, 80, 70, -120, 0)
        tryVerify(() => flickable.contentX > 0)
        mouseWheel(view, 80, 70, 0, -120)
        tryVerify(() => flickable.contentY > 0)
        // A finger drags the content.
        const before = flickable.contentY
        const touch = touchEvent(view)
        touch.press(0, view, 100, 120).commit()
        for (let y = 110; y >= 40; y -= 10)
            touch.move(0, view, 100, y).commit()
        touch.release(0, view, 100, 40).commit()
        tryVerify(() => !flickable.moving)
        verify(flickable.contentY > before, "dragged from " + before + " to " + flickable.contentY)
    }

    function test_look_data() {
        return [
            { tag: "light", scheme: "light" },
            { tag: "dark", scheme: "dark" },
        ]
    }

    // The list's rows stop short of the bar's separator line.
    function test_look(data) {
        Tesra.Settings.colorScheme = data.scheme
        const view = createTemporaryObject(listComponent, stage)
        waitForRendering(view)
        const image = grabImage(view)
        const bar = view.ScrollBar.vertical
        const line = Qt.color(image.pixel(bar.x, 5))
        const row = Qt.color(image.pixel(bar.x - 2, 5))
        verify(line.toString() !== row.toString() || bar.background.width === 0, "a line between content and bar")
    }
}
