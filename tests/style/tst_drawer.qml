pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tesra as Tesra

// Drawers: the one-pixel padding and the separator on the side that faces the content, on
// every edge, dimmed or not; opening by dragging from the edge and closing by a press outside.
Item {
    id: root
    width: 600
    height: 400

    Component {
        id: drawerComponent
        Drawer {
            width: 200
            height: 200
        }
    }

    TestCase {
        name: "Drawer"
        when: windowShown

        function cleanup() {
            Tesra.Settings.reset()
        }

        function separatorOf(drawer) {
            return drawer.background.children[0]
        }

        function test_edges_data() {
            return [
                { tag: "left", edge: Qt.LeftEdge, padding: "rightPadding", x: "right", y: "top", horizontal: true },
                { tag: "right", edge: Qt.RightEdge, padding: "leftPadding", x: "left", y: "top", horizontal: true },
                { tag: "top", edge: Qt.TopEdge, padding: "bottomPadding", x: "left", y: "bottom", horizontal: false },
                { tag: "bottom", edge: Qt.BottomEdge, padding: "topPadding", x: "left", y: "top", horizontal: false },
            ]
        }
        function test_edges(data) {
            for (let dim of [false, true]) {
                const drawer = createTemporaryObject(drawerComponent, root, { edge: data.edge, dim: dim })
                verify(drawer)
                drawer.open()
                tryCompare(drawer, "position", 1)
                const names = ["leftPadding", "rightPadding", "topPadding", "bottomPadding"]
                for (let name of names)
                    compare(drawer[name], name === data.padding ? 1 : 0, name)
                const separator = separatorOf(drawer)
                const background = drawer.background
                compare(separator.visible, !dim)
                compare(separator.x, data.x === "right" ? background.width - 1 : 0)
                compare(separator.y, data.y === "bottom" ? background.height - 1 : 0)
                compare(separator.width, data.horizontal ? 1 : background.width)
                compare(separator.height, data.horizontal ? background.height : 1)
                compare(background.color, drawer.Tesra.Theme.backgroundColor)
                compare(background.shadow.size, 15)
                drawer.close()
                tryCompare(drawer, "visible", false)
                drawer.destroy()
            }
        }

        function test_edgeChangedWhileOpen() {
            const drawer = createTemporaryObject(drawerComponent, root, { edge: Qt.LeftEdge })
            drawer.open()
            tryCompare(drawer, "position", 1)
            drawer.edge = Qt.BottomEdge
            compare(drawer.topPadding, 1)
            compare(drawer.rightPadding, 0)
            compare(separatorOf(drawer).y, 0)
            drawer.edge = Qt.RightEdge
            compare(drawer.leftPadding, 1)
            drawer.close()
            tryCompare(drawer, "visible", false)
        }

        function test_dragOpenAndPressOutside() {
            const drawer = createTemporaryObject(drawerComponent, root, { edge: Qt.LeftEdge, height: root.height })
            // A drag from the window's edge pulls it out.
            mouseDrag(root, 2, 100, 300, 0, Qt.LeftButton, Qt.NoModifier, 10)
            tryCompare(drawer, "position", 1)
            verify(drawer.opened)
            // The dimmed window behind takes a press as a request to close.
            mouseClick(root, 500, 100)
            tryCompare(drawer, "visible", false)
        }
    }
}
