import QtQuick
import QtTest
import org.orvik.tesra as Tesra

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
}
