import QtQuick
import QtQuick.Templates as T
import QtTest
import org.orvik.tesra as Tesra
import "../../harness/pixels.js" as Pixels

// Colour sets attached to items: inheritance, disabled colours and notification.
TestCase {
    id: testCase
    name: "TesraTheme"
    when: windowShown
    width: 200
    height: 200

    Component {
        id: treeComponent

        Item {
            id: root
            property alias middle: middle
            property alias leaf: leaf
            property alias own: own
            Tesra.Theme.colorSet: Tesra.Theme.View
            Tesra.Theme.inherit: false

            Item {
                id: middle
                Item {
                    id: leaf
                    property color text: Tesra.Theme.textColor
                    property color background: Tesra.Theme.backgroundColor
                }
            }
            Item {
                id: own
                Tesra.Theme.colorSet: Tesra.Theme.Selection
                Tesra.Theme.inherit: false
                property color background: Tesra.Theme.backgroundColor
            }
        }
    }

    Item {
        id: viewReference
        Tesra.Theme.colorSet: Tesra.Theme.View
        Tesra.Theme.inherit: false
    }
    Item {
        id: buttonReference
        Tesra.Theme.colorSet: Tesra.Theme.Button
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
    Item {
        id: tooltipReference
        Tesra.Theme.colorSet: Tesra.Theme.Tooltip
        Tesra.Theme.inherit: false
    }

    // A popup of each kind, declared inside an item with a colour set of its own. Their items
    // read the colours the way the style's documents do.
    component PopupBackground: Rectangle {
        color: Tesra.Theme.backgroundColor
    }
    component PopupContent: Rectangle {
        property alias inner: inner
        implicitWidth: 40
        implicitHeight: 40
        color: Tesra.Theme.alternateBackgroundColor
        Rectangle {
            id: inner
            width: 10
            height: 10
            color: Tesra.Theme.textColor
        }
    }
    Component {
        id: popupComponent
        T.Popup {
            x: 20
            y: 20
            width: 100
            height: 80
            padding: 10
            background: PopupBackground {}
            contentItem: PopupContent {}
        }
    }
    Component {
        id: dialogComponent
        T.Dialog {
            x: 20
            y: 20
            width: 100
            height: 80
            padding: 10
            background: PopupBackground {}
            contentItem: PopupContent {}
        }
    }
    Component {
        id: drawerComponent
        T.Drawer {
            edge: Qt.LeftEdge
            width: 80
            height: 100
            // As Qt's styles slide it in; the template alone leaves it closed on screen.
            enter: Transition {
                NumberAnimation { property: "position"; to: 1.0; duration: 0 }
            }
            padding: 10
            background: PopupBackground {}
            contentItem: PopupContent {}
        }
    }
    Component {
        id: toolTipComponent
        T.ToolTip {
            x: 20
            y: 20
            width: 100
            height: 80
            padding: 10
            // What the style's tool tip sets on itself.
            Tesra.Theme.colorSet: Tesra.Theme.Tooltip
            Tesra.Theme.inherit: false
            background: PopupBackground {}
            contentItem: PopupContent {}
        }
    }
    Component {
        id: holderComponent
        Item {
            width: 150
            height: 150
            Tesra.Theme.colorSet: Tesra.Theme.View
            Tesra.Theme.inherit: false
        }
    }

    function sameColor(actual, expected, what) {
        verify(Qt.colorEqual(actual, expected), what + ": " + actual + " is not " + expected)
    }

    function cleanup() {
        Tesra.Settings.colorScheme = "light"
    }

    function test_inheritsThroughPlainItems() {
        const tree = createTemporaryObject(treeComponent, testCase)
        compare(tree.leaf.Tesra.Theme.colorSet, Tesra.Theme.View)
        sameColor(tree.leaf.background, viewReference.Tesra.Theme.backgroundColor, "leaf background")
        sameColor(tree.own.background, selectionReference.Tesra.Theme.backgroundColor, "own set")
    }

    function test_followsAncestorChanges() {
        const tree = createTemporaryObject(treeComponent, testCase)
        sameColor(tree.leaf.background, viewReference.Tesra.Theme.backgroundColor, "before")
        tree.Tesra.Theme.colorSet = Tesra.Theme.Button
        compare(tree.leaf.Tesra.Theme.colorSet, Tesra.Theme.Button)
        sameColor(tree.leaf.background, buttonReference.Tesra.Theme.backgroundColor, "after the ancestor's set changed")
        // A theme that appears in between, after the leaf has resolved, takes over.
        tree.middle.Tesra.Theme.colorSet = Tesra.Theme.Selection
        tree.middle.Tesra.Theme.inherit = false
        sameColor(tree.leaf.background, selectionReference.Tesra.Theme.backgroundColor, "a nearer theme appeared")
    }

    function test_reparenting() {
        const tree = createTemporaryObject(treeComponent, testCase)
        const other = createTemporaryObject(treeComponent, testCase)
        other.Tesra.Theme.colorSet = Tesra.Theme.Button
        sameColor(tree.leaf.background, viewReference.Tesra.Theme.backgroundColor, "before")
        tree.leaf.parent = other.middle
        sameColor(tree.leaf.background, buttonReference.Tesra.Theme.backgroundColor, "moved under the Button set")
        // Moving an ancestor counts as well.
        tree.middle.parent = tree.own
        tree.leaf.parent = tree.middle
        sameColor(tree.leaf.background, selectionReference.Tesra.Theme.backgroundColor, "moved under the Selection set")
    }

    // Only the part of the chain that changed is watched anew: moving an ancestor back and
    // forth, or dropping one, leaves the leaf following whatever is above it now.
    function test_reparentingAncestorsRepeatedly() {
        const tree = createTemporaryObject(treeComponent, testCase)
        const other = createTemporaryObject(treeComponent, testCase)
        other.Tesra.Theme.colorSet = Tesra.Theme.Button
        sameColor(tree.leaf.background, viewReference.Tesra.Theme.backgroundColor, "before")
        tree.middle.parent = other.middle
        sameColor(tree.leaf.background, buttonReference.Tesra.Theme.backgroundColor, "ancestor moved over")
        tree.middle.parent = tree
        sameColor(tree.leaf.background, viewReference.Tesra.Theme.backgroundColor, "ancestor moved back")
        // The set left behind no longer reaches the leaf; the one above it now does.
        other.Tesra.Theme.colorSet = Tesra.Theme.Selection
        sameColor(tree.leaf.background, viewReference.Tesra.Theme.backgroundColor, "old ancestor's set changed")
        tree.Tesra.Theme.colorSet = Tesra.Theme.Button
        sameColor(tree.leaf.background, buttonReference.Tesra.Theme.backgroundColor, "new ancestor's set changed")
        // A link that goes away and comes back in another place.
        const holder = Qt.createQmlObject("import QtQuick; Item {}", other.middle)
        tree.middle.parent = holder
        sameColor(tree.leaf.background, selectionReference.Tesra.Theme.backgroundColor, "under a new link")
        tree.middle.parent = tree
        holder.destroy()
        wait(0)
        sameColor(tree.leaf.background, buttonReference.Tesra.Theme.backgroundColor, "the new link is gone")
        tree.middle.parent = other.own
        sameColor(tree.leaf.background, selectionReference.Tesra.Theme.backgroundColor, "under the other own set")
        other.own.Tesra.Theme.colorSet = Tesra.Theme.Window
        sameColor(tree.leaf.background, windowReference.Tesra.Theme.backgroundColor, "that set changed")
    }

    function test_ownSetIgnoresAncestors() {
        const tree = createTemporaryObject(treeComponent, testCase)
        tree.Tesra.Theme.colorSet = Tesra.Theme.Button
        sameColor(tree.own.background, selectionReference.Tesra.Theme.backgroundColor, "not inherited")
        tree.own.Tesra.Theme.inherit = true
        sameColor(tree.own.background, buttonReference.Tesra.Theme.backgroundColor, "inherited once inherit is on")
    }

    function test_minusOneTakesTheSetAround() {
        const tree = createTemporaryObject(treeComponent, testCase)
        tree.own.Tesra.Theme.colorSet = -1
        compare(tree.own.Tesra.Theme.colorSet, Tesra.Theme.View)
        sameColor(tree.own.background, viewReference.Tesra.Theme.backgroundColor, "-1 follows the parent")
    }

    function test_rootWithoutAncestorsUsesItsOwnSet() {
        const lone = createTemporaryObject(treeComponent, null)
        lone.Tesra.Theme.inherit = true
        compare(lone.Tesra.Theme.colorSet, Tesra.Theme.View)
        lone.Tesra.Theme.colorSet = -1
        compare(lone.Tesra.Theme.colorSet, Tesra.Theme.Window)
    }

    function test_disabledColors() {
        const tree = createTemporaryObject(treeComponent, testCase)
        const enabledText = tree.leaf.text.toString()
        tree.enabled = false
        sameColor(tree.leaf.text, viewReference.Tesra.Theme.disabledTextColor, "text under a disabled ancestor")
        tree.enabled = true
        sameColor(tree.leaf.text, enabledText, "enabled again")
    }

    function test_schemeSwitch() {
        const tree = createTemporaryObject(treeComponent, testCase)
        const light = tree.leaf.background.toString()
        Tesra.Settings.colorScheme = "dark"
        verify(!Qt.colorEqual(tree.leaf.background, light), "the binding followed the scheme")
        sameColor(tree.leaf.background, viewReference.Tesra.Theme.backgroundColor, "dark View background")
    }

    function test_windowTheme() {
        // The test window carries no theme: an item at the top falls back to the Window set.
        sameColor(testCase.Tesra.Theme.backgroundColor, windowReference.Tesra.Theme.backgroundColor, "top item")
    }

    // A popup declared in `holder`, opened and shown; `inOverlay` shows it from the window's
    // overlay, as drawers are.
    function openPopup(component, holder, inOverlay) {
        const popup = createTemporaryObject(component, holder, inOverlay ? { parent: overlay() } : {})
        verify(popup)
        if (inOverlay)
            compare(popup.parent, overlay())
        popup.open()
        tryCompare(popup, "opened", true)
        return popup
    }

    function overlay() {
        return testCase.T.Overlay.overlay
    }

    function pixelAt(item, x, y) {
        const point = item.mapToItem(testCase, x, y)
        const image = grabImage(testCase)
        return image.pixel(Math.round(point.x), Math.round(point.y))
    }

    function verifyPopupColors(popup, reference, what) {
        sameColor(popup.background.color, reference.Tesra.Theme.backgroundColor, what + ", background")
        sameColor(popup.contentItem.color, reference.Tesra.Theme.alternateBackgroundColor, what + ", content")
        sameColor(popup.contentItem.inner.color, reference.Tesra.Theme.textColor, what + ", inside the content")
        // What is drawn, not just what is bound: the overlay must not lend its colours.
        const shown = pixelAt(popup.background, 5, 5)
        verify(Pixels.near(shown, reference.Tesra.Theme.backgroundColor),
            Pixels.describe(what + ", background on screen", shown, reference.Tesra.Theme.backgroundColor))
    }

    function test_popupTheme_data() {
        return [
            { tag: "popup", component: popupComponent },
            { tag: "dialog", component: dialogComponent },
            { tag: "drawer", component: drawerComponent },
        ]
    }

    // A theme set on the popup object reaches the items it shows.
    function test_popupTheme(data) {
        const holder = createTemporaryObject(holderComponent, testCase)
        const popup = createTemporaryObject(data.component, holder)
        popup.Tesra.Theme.colorSet = Tesra.Theme.Selection
        popup.Tesra.Theme.inherit = false
        popup.open()
        tryCompare(popup, "opened", true)
        verifyPopupColors(popup, selectionReference, data.tag)
        popup.Tesra.Theme.colorSet = Tesra.Theme.Button
        verifyPopupColors(popup, buttonReference, data.tag + " after its set changed")
    }

    function test_popupInheritsWhereDeclared_data() {
        const rows = test_popupTheme_data()
        for (const row of test_popupTheme_data())
            rows.push({ tag: row.tag + " in the overlay", component: row.component, inOverlay: true })
        return rows
    }

    // Colours come from the item the popup is declared in, not from the overlay it is shown
    // in, and follow that item's changes while open.
    function test_popupInheritsWhereDeclared(data) {
        const holder = createTemporaryObject(holderComponent, testCase)
        const popup = openPopup(data.component, holder, data.inOverlay)
        verifyPopupColors(popup, viewReference, data.tag)
        holder.Tesra.Theme.colorSet = Tesra.Theme.Button
        verifyPopupColors(popup, buttonReference, data.tag + " after the holder's set changed")
        Tesra.Settings.colorScheme = "dark"
        verifyPopupColors(popup, buttonReference, data.tag + " in the dark scheme")
        popup.close()
        tryCompare(popup, "visible", false)
        holder.Tesra.Theme.colorSet = Tesra.Theme.Selection
        popup.open()
        tryCompare(popup, "opened", true)
        verifyPopupColors(popup, selectionReference, data.tag + " opened again")
    }

    function test_toolTipTakesTheTooltipSet_data() {
        return [
            { tag: "shown from the holder", inOverlay: false },
            { tag: "in the overlay", inOverlay: true },
        ]
    }

    function test_toolTipTakesTheTooltipSet(data) {
        const holder = createTemporaryObject(holderComponent, testCase)
        const toolTip = openPopup(toolTipComponent, holder, data.inOverlay)
        verifyPopupColors(toolTip, tooltipReference, "tool tip")
        holder.Tesra.Theme.colorSet = Tesra.Theme.Button
        verifyPopupColors(toolTip, tooltipReference, "tool tip after the holder's set changed")
        const light = toolTip.background.color.toString()
        Tesra.Settings.colorScheme = "dark"
        verify(!Qt.colorEqual(toolTip.background.color, light), "the open tool tip took the dark scheme")
        verifyPopupColors(toolTip, tooltipReference, "tool tip in the dark scheme")
    }

    function test_popupMovesToAnotherParent() {
        const holder = createTemporaryObject(holderComponent, testCase)
        const other = createTemporaryObject(holderComponent, testCase)
        other.Tesra.Theme.colorSet = Tesra.Theme.Selection
        const popup = openPopup(popupComponent, holder)
        verifyPopupColors(popup, viewReference, "declared in the holder")
        popup.parent = other
        verifyPopupColors(popup, selectionReference, "shown from the other item")
        // The overlay lends nothing: the item it is declared in counts again.
        popup.parent = overlay()
        verifyPopupColors(popup, viewReference, "shown in the overlay")
        popup.parent = other
        verifyPopupColors(popup, selectionReference, "shown from the other item again")
        // Without a parent item of its own, a popup falls back to the Window set.
        popup.parent = testCase
        verifyPopupColors(popup, windowReference, "shown from the test window")
    }

    // Moving the item a popup in the overlay is declared in takes the popup along.
    function test_declaringItemMoves() {
        const holder = createTemporaryObject(holderComponent, testCase)
        const other = createTemporaryObject(holderComponent, testCase)
        other.Tesra.Theme.colorSet = Tesra.Theme.Selection
        const plain = createTemporaryObject(plainItemComponent, holder)
        const popup = openPopup(drawerComponent, plain, true)
        verifyPopupColors(popup, viewReference, "declared under the holder")
        plain.parent = other
        verifyPopupColors(popup, selectionReference, "its item moved under the other item")
    }

    // Without anything it is declared in, a popup in the overlay takes the window's colours.
    function test_undeclaredPopupInOverlay() {
        const holder = createTemporaryObject(holderComponent, testCase)
        const popup = createTemporaryObject(popupComponent, null, { parent: overlay() })
        verify(popup)
        popup.open()
        tryCompare(popup, "opened", true)
        verifyPopupColors(popup, windowReference, "no declaring item")
        // Shown from an item again, it takes that item's.
        popup.parent = holder
        verifyPopupColors(popup, viewReference, "shown from the holder")
    }

    function test_themeAppearsAbovePopup_data() {
        return [
            { tag: "shown from the item", inOverlay: false },
            { tag: "in the overlay", inOverlay: true },
        ]
    }

    // A theme that appears on the declaring item after the popup's items resolved takes over,
    // though the popup is shown elsewhere.
    function test_themeAppearsAbovePopup(data) {
        const plain = createTemporaryObject(plainItemComponent, testCase)
        const popup = openPopup(popupComponent, plain, data.inOverlay)
        verifyPopupColors(popup, windowReference, "no theme around")
        plain.Tesra.Theme.colorSet = Tesra.Theme.View
        plain.Tesra.Theme.inherit = false
        verifyPopupColors(popup, viewReference, "a theme appeared on the declaring item")
    }

    Component {
        id: plainItemComponent
        Item {
            width: 150
            height: 150
        }
    }

    // A popup declared in another popup's content takes that popup's colours.
    function test_nestedPopups() {
        const holder = createTemporaryObject(holderComponent, testCase)
        const outer = openPopup(toolTipComponent, holder)
        const inner = openPopup(popupComponent, outer.contentItem)
        verifyPopupColors(inner, tooltipReference, "inside the tool tip")
        outer.Tesra.Theme.colorSet = Tesra.Theme.Selection
        verifyPopupColors(inner, selectionReference, "after the outer popup's set changed")
    }

    function test_nestedPopupsInOverlay_data() {
        return [
            { tag: "declared in the content", inContent: true },
            { tag: "declared in the popup", inContent: false },
        ]
    }

    // A popup in the overlay declared in another popup, or in its content, takes that popup's
    // colours; so does one that appears on the outer popup afterwards.
    function test_nestedPopupsInOverlay(data) {
        const holder = createTemporaryObject(holderComponent, testCase)
        const outer = openPopup(popupComponent, holder, true)
        const inner = openPopup(drawerComponent, data.inContent ? outer.contentItem : outer, true)
        verifyPopupColors(inner, viewReference, "inside the outer popup")
        outer.Tesra.Theme.colorSet = Tesra.Theme.Selection
        outer.Tesra.Theme.inherit = false
        verifyPopupColors(inner, selectionReference, "after the outer popup took a set")
        Tesra.Settings.colorScheme = "dark"
        verifyPopupColors(inner, selectionReference, "in the dark scheme")
    }

    // Two popups that lead up to each other: one declared in the other's content and shown in
    // the overlay, the other then shown from the first one's content.
    function test_popupsInsideEachOther() {
        const holder = createTemporaryObject(holderComponent, testCase)
        const outer = openPopup(popupComponent, holder, true)
        const inner = openPopup(popupComponent, outer.contentItem, true)
        verifyPopupColors(inner, viewReference, "before")
        outer.parent = inner.contentItem
        for (const popup of [inner, outer]) {
            sameColor(popup.background.color, windowReference.Tesra.Theme.backgroundColor, "no way out of the ring")
            sameColor(popup.contentItem.color, windowReference.Tesra.Theme.alternateBackgroundColor, "nor from the content")
        }
        outer.parent = overlay()
        verifyPopupColors(outer, viewReference, "the outer popup back in the overlay")
        verifyPopupColors(inner, viewReference, "the inner popup, its way out open again")
    }

    // A popup shown from inside its own content leads back to itself: nothing to inherit.
    function test_popupInsideItself() {
        const holder = createTemporaryObject(holderComponent, testCase)
        const popup = openPopup(popupComponent, holder)
        verifyPopupColors(popup, viewReference, "before")
        popup.parent = popup.contentItem
        sameColor(popup.background.color, windowReference.Tesra.Theme.backgroundColor, "no way out of the loop")
        popup.parent = holder
        sameColor(popup.background.color, viewReference.Tesra.Theme.backgroundColor, "back in the holder")
    }

    // The item a popup is shown from may go away while the popup stays.
    function test_declaringItemDestroyed() {
        const holder = holderComponent.createObject(testCase)
        const popup = createTemporaryObject(popupComponent, testCase)
        popup.parent = holder
        popup.open()
        tryCompare(popup, "opened", true)
        verifyPopupColors(popup, viewReference, "before")
        const children = testCase.children.length
        holder.destroy()
        tryCompare(testCase.children, "length", children - 1)
        sameColor(popup.background.color, windowReference.Tesra.Theme.backgroundColor, "nothing left to inherit")
    }

    // An open popup in the overlay goes away with the item it is declared in, and the one
    // declared beside that item stays as it was.
    function test_declaringItemOfOverlayPopupDestroyed() {
        const holder = createTemporaryObject(holderComponent, testCase)
        const doomed = plainItemComponent.createObject(holder)
        const popup = openPopup(drawerComponent, doomed, true)
        const survivor = openPopup(popupComponent, holder, true)
        verifyPopupColors(popup, viewReference, "before")
        const shown = overlay().children.length
        doomed.destroy()
        // The drawer's item, and the modal dimming behind it, leave the overlay.
        tryCompare(overlay().children, "length", shown - 2)
        verifyPopupColors(survivor, viewReference, "the popup beside it")
        holder.Tesra.Theme.colorSet = Tesra.Theme.Button
        verifyPopupColors(survivor, buttonReference, "the popup beside it, after the holder's set changed")
    }

    // A window's theme reaches the items at its top, and windows shown for it.
    function test_windowsTheme() {
        const window = createTemporaryQmlObject("import QtQuick; import org.orvik.tesra as Tesra; Window { "
            + "width: 50; height: 50; Tesra.Theme.colorSet: Tesra.Theme.Selection; Tesra.Theme.inherit: false; "
            + "property alias top: top; Item { id: top; property color background: Tesra.Theme.backgroundColor } }",
            testCase)
        sameColor(window.top.background, selectionReference.Tesra.Theme.backgroundColor, "item at the top")
        window.Tesra.Theme.colorSet = Tesra.Theme.Button
        sameColor(window.top.background, buttonReference.Tesra.Theme.backgroundColor, "after the window's set changed")
    }

    Component {
        id: unloadingComponent
        Item {
            id: root
            property alias loader: loader
            Tesra.Theme.colorSet: Tesra.Theme.View
            Tesra.Theme.inherit: false
            // Reads the set first, so its change signal runs before the loaded item's turn.
            Item {
                id: watcher
                property int set: Tesra.Theme.colorSet
            }
            Loader {
                id: loader
                active: watcher.set === Tesra.Theme.View
                sourceComponent: Rectangle {
                    color: Tesra.Theme.backgroundColor
                }
            }
        }
    }

    // A change handed down the tree may unload items that follow the same theme.
    function test_changeUnloadsFollowers() {
        const tree = createTemporaryObject(unloadingComponent, testCase)
        sameColor(tree.loader.item.color, viewReference.Tesra.Theme.backgroundColor, "loaded")
        tree.Tesra.Theme.colorSet = Tesra.Theme.Button
        compare(tree.loader.item, null)
        tree.Tesra.Theme.colorSet = Tesra.Theme.View
        sameColor(tree.loader.item.color, viewReference.Tesra.Theme.backgroundColor, "loaded again")
    }
}
