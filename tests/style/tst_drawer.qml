pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tesra as Tesra
import "../harness/pixels.js" as Pixels

// Drawers: the one-pixel padding and the separator on the side that faces the content, on
// every edge, dimmed or not; opening by dragging from the edge and closing by a press outside;
// the colours of where the drawer is declared, though it is shown in the window's overlay.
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

    // A drawer declared inside an item whose colour set is not the window's.
    Component {
        id: holderComponent
        Item {
            property alias drawer: drawer
            property int colorSet: Tesra.Theme.View
            anchors.fill: parent
            Tesra.Theme.colorSet: colorSet
            Tesra.Theme.inherit: false

            Drawer {
                id: drawer
                width: 200
                height: 200
            }
        }
    }

    Item {
        id: viewReference
        Tesra.Theme.colorSet: Tesra.Theme.View
        Tesra.Theme.inherit: false
    }
    Item {
        id: selectionReference
        Tesra.Theme.colorSet: Tesra.Theme.Selection
        Tesra.Theme.inherit: false
    }
    Item {
        id: windowReference
        Tesra.Theme.colorSet: Tesra.Theme.Window
        Tesra.Theme.inherit: false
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

        function test_colorsOfWhereDeclared_data() {
            return [
                { tag: "View", colorSet: Tesra.Theme.View, reference: viewReference },
                { tag: "Selection", colorSet: Tesra.Theme.Selection, reference: selectionReference },
            ]
        }

        // Shown in the overlay, drawn in the declaring item's colours; a scheme switched while
        // it is open recolours it.
        function test_colorsOfWhereDeclared(data) {
            const holder = createTemporaryObject(holderComponent, root, { colorSet: data.colorSet })
            verify(holder)
            const drawer = holder.drawer
            compare(drawer.parent, drawer.Overlay.overlay)
            drawer.open()
            tryCompare(drawer, "position", 1)
            for (let scheme of ["light", "dark", "light"]) {
                Tesra.Settings.colorScheme = scheme
                const expected = data.reference.Tesra.Theme.backgroundColor
                verify(!Qt.colorEqual(expected, windowReference.Tesra.Theme.backgroundColor),
                    "the set differs from the window's in the " + scheme + " scheme")
                verify(Qt.colorEqual(drawer.background.color, expected),
                    Pixels.describe(scheme + ", bound", drawer.background.color, expected))
                const centre = drawer.background.mapToItem(root, drawer.background.width / 2,
                    drawer.background.height / 2)
                const shown = grabImage(root).pixel(Math.round(centre.x), Math.round(centre.y))
                verify(Pixels.near(shown, expected), Pixels.describe(scheme + ", on screen", shown, expected))
            }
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
