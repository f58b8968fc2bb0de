pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtTest
import Coravel.Testing
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl
import "../harness/pixels.js" as Pixels

// TreeViewDelegate: rows of a tree view, indented by depth, with an arrow that expands them;
// the current and the selected rows highlighted; the view's keys and the template's press on
// the arrow.
TestCase {
    id: testCase
    name: "TreeViewDelegate"
    when: windowShown
    width: 400
    height: 400
    visible: true

    Item {
        id: stage
        anchors.fill: parent
        Tesra.Theme.colorSet: Tesra.Theme.View
        Tesra.Theme.inherit: false
        LayoutMirroring.childrenInherit: true

        // A colour no row has, to see what is drawn beside a row.
        Rectangle {
            anchors.fill: parent
            color: "#00ff00"
        }
    }

    readonly property var folders: [
        { display: "Documents", rows: [
            { display: "Letters" },
            { display: "Invoices", rows: [{ display: "2026" }] }
        ] },
        { display: "Music", rows: [{ display: "Albums" }] },
        { display: "Projects" }
    ]

    Component {
        id: treeComponent
        TreeView {
            width: 300
            height: 300
            model: TestSupport.treeModel(testCase.folders, this)
            selectionModel: ItemSelectionModel {}
            // One column as wide as the view.
            columnWidthProvider: () => width
            delegate: TreeViewDelegate {}
        }
    }

    // A row on its own, as a test driver or an application's own view may make one.
    Component {
        id: loneComponent
        TreeViewDelegate {
            treeView: null
            isTreeNode: true
            hasChildren: true
            expanded: false
            depth: 1
            current: false
            selected: false
            row: 0
            model: ({ display: "Lone" })
            width: 200
        }
    }

    Component {
        id: itemDelegateComponent
        ItemDelegate {
            text: "Documents"
        }
    }

    function cleanup() {
        Tesra.Units.reset()
        Tesra.Settings.reset()
        Qt.styleHints.useHoverEffects = false // qmllint disable type
        stage.LayoutMirroring.enabled = false
    }

    function makeTree(rtl) {
        stage.LayoutMirroring.enabled = rtl === true
        const tree = createTemporaryObject(treeComponent, stage)
        verify(tree)
        tree.forceLayout()
        return tree
    }

    function rowOf(tree, text) {
        for (let row = 0; row < tree.rows; ++row) {
            const item = tree.itemAtCell(0, row)
            if (item && item.contentItem.text === text)
                return item
        }
        return null
    }

    function pixelIn(image, item, x, y) {
        const point = item.mapToItem(testCase, x, y)
        return image.pixel(Math.floor(point.x), Math.floor(point.y))
    }

    // Paddings and height as an item delegate's with text; each level of depth indents the arrow and
    // the text by one arrow's width.
    function test_geometry() {
        const tree = makeTree()
        tree.expand(0)
        tree.forceLayout()
        const top = rowOf(tree, "Documents")
        const child = rowOf(tree, "Invoices")
        verify(top && child)
        const plain = createTemporaryObject(itemDelegateComponent, stage)
        compare(top.implicitHeight, plain.implicitHeight)
        compare(top.topPadding, plain.topPadding)
        compare(top.bottomPadding, plain.bottomPadding)

        const arrow = Tesra.Units.iconSizes.sizeForLabels
        compare(top.indicator.width, arrow)
        compare(top.indentation, arrow)
        compare(top.leftMargin, top.horizontalPadding)
        compare(top.indicator.x, top.leftMargin)
        compare(child.indicator.x, top.leftMargin + arrow)
        compare(top.leftPadding, top.leftMargin + arrow + top.spacing)
        compare(child.leftPadding, top.leftMargin + 2 * arrow + top.spacing)
        // The text meets the end edge as in an item delegate.
        compare(top.rightPadding, Impl.Units.mediumHorizontalPadding)
        compare(top.implicitWidth, top.leftPadding + top.implicitContentWidth + top.rightPadding)
        // The arrow's press area is the row's height, beside the text.
        compare(top.indicator.height, top.height)
        verify(top.indicator.x + top.indicator.width <= top.leftPadding)
    }

    function test_mirrored() {
        const tree = makeTree(true)
        tree.expand(0)
        tree.forceLayout()
        const top = rowOf(tree, "Documents")
        const child = rowOf(tree, "Invoices")
        verify(top.mirrored)
        const arrow = Tesra.Units.iconSizes.sizeForLabels
        compare(top.indicator.x, top.width - top.leftMargin - arrow)
        compare(child.indicator.x, top.width - top.leftMargin - 2 * arrow)
        compare(top.rightPadding, top.leftMargin + arrow + top.spacing)
        compare(top.leftPadding, top.rightMargin)
        // The text stands at the end of the content, beside the arrow.
        const content = top.contentItem
        compare(content.x + content.width, top.width - top.rightPadding)
        compare(content.effectiveHorizontalAlignment, Text.AlignRight)
    }

    // Collapsed the arrow points to the reading end, expanded down; only rows with children
    // show it, and it is drawn where it stands.
    function test_indicatorDirection_data() {
        return [
            { tag: "left to right", rtl: false, collapsed: "arrow-right" },
            { tag: "right to left", rtl: true, collapsed: "arrow-left" }
        ]
    }

    function test_indicatorDirection(data) {
        const tree = makeTree(data.rtl)
        const documents = rowOf(tree, "Documents")
        const projects = rowOf(tree, "Projects")
        compare(documents.indicator.source, data.collapsed)
        verify(documents.indicator.visible)
        verify(!projects.indicator.visible)
        tree.expand(0)
        tree.forceLayout()
        compare(documents.indicator.source, "arrow-down")

        const image = grabImage(testCase)
        const background = stage.Tesra.Theme.backgroundColor
        const indicator = documents.indicator
        let ink = 0
        for (let y = 0; y < indicator.height; ++y) {
            for (let x = 0; x < indicator.width; ++x) {
                if (!Pixels.near(pixelIn(image, indicator, x, y), background, Pixels.blended))
                    ++ink
            }
        }
        verify(ink > 4, "the arrow is drawn in its place: " + ink + " pixels")
    }

    // Rows take the View set's colours, alternating as the tree asks; the current and the
    // selected rows show the highlight, with highlighted text.
    function test_colours_data() {
        return [
            { tag: "light", scheme: "light" },
            { tag: "dark", scheme: "dark" }
        ]
    }

    function test_colours(data) {
        Tesra.Settings.colorScheme = data.scheme
        const tree = makeTree()
        tree.alternatingRows = true
        tree.forceLayout()
        const theme = stage.Tesra.Theme
        let image = grabImage(testCase)
        for (let row = 0; row < 3; ++row) {
            const item = tree.itemAtCell(0, row)
            const expected = row % 2 === 1 ? theme.alternateBackgroundColor : theme.backgroundColor
            verify(Qt.colorEqual(pixelIn(image, item, 1, 1), expected),
                   Pixels.describe("row " + row, pixelIn(image, item, 1, 1), expected))
            compare(item.contentItem.color, theme.textColor)
        }

        tree.selectionModel.setCurrentIndex(tree.modelIndex(Qt.point(0, 1)), ItemSelectionModel.NoUpdate)
        tree.selectionModel.select(tree.modelIndex(Qt.point(0, 2)), ItemSelectionModel.Select)
        const current = tree.itemAtCell(0, 1)
        const selected = tree.itemAtCell(0, 2)
        const plain = tree.itemAtCell(0, 0)
        verify(current.current && !current.selected)
        verify(selected.selected && !selected.current)
        verify(current.highlighted && selected.highlighted && !plain.highlighted)
        image = grabImage(testCase)
        for (const item of [current, selected]) {
            const inside = pixelIn(image, item, item.width / 2, 2 + Tesra.Units.smallSpacing)
            verify(Pixels.near(inside, theme.highlightColor), Pixels.describe(item.contentItem.text, inside, theme.highlightColor))
            compare(item.contentItem.color, theme.highlightedTextColor)
        }
        const outside = pixelIn(image, plain, plain.width / 2, 2 + Tesra.Units.smallSpacing)
        verify(!Pixels.near(outside, theme.highlightColor, Pixels.blended))
    }

    // A row under the pointer shows the delegates' hover look.
    function test_hovered() {
        Qt.styleHints.useHoverEffects = true // qmllint disable type
        const tree = makeTree()
        const item = tree.itemAtCell(0, 2)
        verify(item.hoverEnabled)
        mouseMove(item, item.width / 2, item.height / 2)
        tryVerify(() => item.hovered)
        const image = grabImage(testCase)
        const theme = stage.Tesra.Theme
        const expected = Pixels.over(theme.hoverColor, 0.3, theme.backgroundColor)
        const inside = pixelIn(image, item, item.width - Tesra.Units.smallSpacing - 4, item.height / 2)
        verify(Pixels.near(inside, expected, Pixels.blended), Pixels.describe("hovered", inside, expected))
    }

    // A press on the arrow expands and collapses the row; a press on its text does not.
    function test_expandByClick_data() {
        return [
            { tag: "left to right", rtl: false },
            { tag: "right to left", rtl: true }
        ]
    }

    function test_expandByClick(data) {
        const tree = makeTree(data.rtl)
        const documents = rowOf(tree, "Documents")
        compare(tree.rows, 3)
        mouseClick(documents, documents.width / 2, documents.height / 2)
        tree.forceLayout()
        verify(!tree.isExpanded(0))
        // The arrow's press area is as tall as the row: its top edge counts.
        mouseClick(documents.indicator, documents.indicator.width / 2, 1)
        tree.forceLayout()
        verify(tree.isExpanded(0))
        compare(tree.rows, 5)
        compare(documents.indicator.source, "arrow-down")
        mouseClick(documents.indicator)
        tree.forceLayout()
        verify(!tree.isExpanded(0))
        compare(tree.rows, 3)
    }

    // The view's keys move the current row, expand it to the right and collapse it to the
    // left, whatever the direction.
    function test_expandByKeys_data() {
        return [
            { tag: "left to right", rtl: false },
            { tag: "right to left", rtl: true }
        ]
    }

    function test_expandByKeys(data) {
        const tree = makeTree(data.rtl)
        tree.forceActiveFocus()
        tree.selectionModel.setCurrentIndex(tree.modelIndex(Qt.point(0, 0)), ItemSelectionModel.NoUpdate)
        verify(rowOf(tree, "Documents").current)
        keyClick(Qt.Key_Right)
        tree.forceLayout()
        verify(tree.isExpanded(0))
        keyClick(Qt.Key_Down)
        compare(tree.currentRow, 1)
        verify(rowOf(tree, "Letters").current)
        verify(rowOf(tree, "Letters").highlighted)
        verify(!rowOf(tree, "Documents").highlighted)
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Left)
        tree.forceLayout()
        verify(!tree.isExpanded(0))
        compare(tree.rows, 3)
    }

    // The text is the model's display role; a row outside a tree view, or of a model without
    // that role, stays quiet.
    function test_aloneAndWithoutText() {
        const lone = createTemporaryObject(loneComponent, stage)
        verify(lone)
        compare(lone.contentItem.text, "Lone")
        verify(!lone.highlighted)
        lone.model = {}
        compare(lone.contentItem.text, "")
        lone.model = null
        compare(lone.contentItem.text, "")
        // A text wider than the row ends in an ellipsis; one that fits is left whole.
        compare(lone.contentItem.elide, Text.ElideNone)
        lone.model = { display: "A folder with a name far too long for the row it stands in" }
        compare(lone.contentItem.elide, Text.ElideRight)
        verify(lone.contentItem.truncated)
        // In a view's other columns the text meets the row's start as in an item delegate.
        lone.isTreeNode = false
        compare(lone.leftPadding, Impl.Units.mediumHorizontalPadding)
        lone.isTreeNode = true
        compare(lone.leftPadding, lone.horizontalPadding + 2 * lone.indentation + lone.spacing)
        stage.LayoutMirroring.enabled = true
        compare(lone.indicator.source, "arrow-left")
        lone.expanded = true
        compare(lone.indicator.source, "arrow-down")
    }
}
