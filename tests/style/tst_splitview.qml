pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tesra as Tesra

// Split views: handles six pixels across in the palette's colours, visible in both schemes; dragging a handle resizes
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
        Tesra.Settings.colorScheme = "light"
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

    // Items in the colours a window shows them in: the window's, the view's and the buttons'.
    Component {
        id: schemedComponent
        SplitView {
            anchors.fill: parent
            orientation: Qt.Horizontal
            Rectangle {
                SplitView.preferredWidth: 150
                SplitView.preferredHeight: 150
                Tesra.Theme.colorSet: Tesra.Theme.Window
                Tesra.Theme.inherit: false
                color: Tesra.Theme.backgroundColor
            }
            Rectangle {
                SplitView.preferredWidth: 150
                SplitView.preferredHeight: 150
                Tesra.Theme.colorSet: Tesra.Theme.View
                Tesra.Theme.inherit: false
                color: Tesra.Theme.backgroundColor
            }
            Rectangle {
                SplitView.fillWidth: true
                SplitView.fillHeight: true
                Tesra.Theme.colorSet: Tesra.Theme.Window
                Tesra.Theme.inherit: false
                color: Tesra.Theme.alternateBackgroundColor
            }
        }
    }

    function luminance(c) {
        const channel = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
    }

    function contrast(a, b) {
        const la = luminance(Qt.color(a))
        const lb = luminance(Qt.color(b))
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }

    // A handle stands out at 3:1 or more from the items on both its sides and from the
    // window, in both schemes and orientations, on pixels.
    function test_handlesVisible_data() {
        let rows = []
        for (const scheme of ["light", "dark"]) {
            for (const vertical of [false, true])
                rows.push({ tag: scheme + (vertical ? ", vertical" : ""), scheme: scheme, vertical: vertical })
        }
        return rows
    }

    function test_handlesVisible(data) {
        Tesra.Settings.colorScheme = data.scheme
        const view = createTemporaryObject(schemedComponent, stage,
                                           { orientation: data.vertical ? Qt.Vertical : Qt.Horizontal })
        waitForRendering(view)
        const image = grabImage(view)
        const found = handles(view)
        compare(found.length, 2)
        for (const handle of found) {
            const across = data.vertical ? handle.height : handle.width
            compare(across, 6)
            const middle = data.vertical ? Qt.point(100, handle.y + 3) : Qt.point(handle.x + 3, 100)
            const before = data.vertical ? Qt.point(100, handle.y - 2) : Qt.point(handle.x - 2, 100)
            const after = data.vertical ? Qt.point(100, handle.y + 8) : Qt.point(handle.x + 8, 100)
            const colour = image.pixel(middle.x, middle.y)
            for (const side of [before, after]) {
                const around = image.pixel(side.x, side.y)
                verify(contrast(colour, around) >= 3, "handle " + colour + " against " + around + ": "
                       + contrast(colour, around).toFixed(2))
            }
            verify(contrast(colour, view.palette.window) >= 3, "against the window")
            verify(contrast(colour, view.palette.button) >= 3, "against the buttons")
        }
    }

    // Hovered, a handle stands out more; pressed, it takes the highlight colour.
    function test_colours() {
        Qt.styleHints.useHoverEffects = true // qmllint disable type
        const view = createTemporaryObject(twoComponent, stage)
        view.hoverEnabled = true
        waitForRendering(view)
        const handle = findHandle(view)
        // A copy: a colour read from a property follows the property.
        const atRest = Qt.color(String(handle.color))
        mouseMove(view, handle.x - 40, 100)
        mouseMove(view, handle.x + 2, 100)
        mouseMove(view, handle.x + 3, 100)
        tryVerify(() => !Qt.colorEqual(handle.color, atRest))
        verify(contrast(handle.color, view.palette.window) > contrast(atRest, view.palette.window))
        mousePress(view, handle.x + 3, 100)
        compare(handle.color, view.palette.highlight)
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
