pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tesra as Tesra

// Multi-line text entry: its sizes and paddings, growing inside a flickable, a long document
// that stays quick to type in, and the touch behaviour of tablet mode.
Item {
    id: root
    width: 600
    height: 400

    Component {
        id: areaComponent
        TextArea {
            x: 50
            y: 50
        }
    }

    Component {
        id: flickableComponent
        Flickable {
            property alias area: area
            x: 50
            y: 50
            width: 300
            height: 200
            contentWidth: width
            contentHeight: area.implicitHeight
            clip: true
            TextArea.flickable: TextArea {
                id: area
                wrapMode: TextEdit.Wrap
            }
        }
    }

    Item {
        id: viewSet
        Tesra.Theme.colorSet: Tesra.Theme.View
        Tesra.Theme.inherit: false
    }

    TestCase {
        name: "TextArea"
        when: windowShown

        function cleanup() {
            Tesra.Settings.reset()
            Tesra.Settings.tabletMode = false
        }

        function createArea(properties) {
            const area = createTemporaryObject(areaComponent, root, properties || {})
            verify(area)
            return area
        }

        function placeholderOf(area) {
            for (let i = 0; i < area.children.length; ++i) {
                if (area.children[i].elide !== undefined)
                    return area.children[i]
            }
            return null
        }
        // The bar sits in the loader of the touch parts, in tablet mode only.
        function toolBarOf(area) {
            for (let i = 0; i < area.children.length; ++i) {
                const parts = area.children[i].item
                if (!parts || parts.toolBar === undefined)
                    continue
                return parts.toolBar
            }
            return null
        }

        function test_sizes_data() {
            const longLine = "a line of text that is clearly much longer than two hundred pixels of width"
            return [
                { tag: "empty", text: "", placeholder: "" },
                { tag: "long line", text: longLine, placeholder: "" },
                { tag: "long placeholder", text: "", placeholder: longLine },
                { tag: "lines", text: "one\ntwo\nthree\nfour", placeholder: "" },
            ]
        }
        function test_sizes(data) {
            const area = createArea({ text: data.text, placeholderText: data.placeholder })
            const placeholder = placeholderOf(area)
            compare(area.leftPadding, area.horizontalPadding)
            compare(area.rightPadding, area.horizontalPadding)
            compare(area.topPadding, area.verticalPadding)
            compare(area.verticalPadding, area.padding)
            compare(area.padding, Tesra.Units.mediumSpacing)
            compare(area.implicitWidth, Math.max(area.contentWidth + area.leftPadding + area.rightPadding,
                                                 200 + area.leftInset + area.rightInset,
                                                 placeholder.implicitWidth + area.leftPadding + area.rightPadding))
            compare(area.implicitHeight, Math.max(area.background.implicitHeight + area.topInset + area.bottomInset,
                                                  area.contentHeight + area.topPadding + area.bottomPadding,
                                                  placeholder.implicitHeight + area.topPadding + area.bottomPadding))
            if (data.tag.startsWith("long"))
                verify(area.implicitWidth > 200)
        }

        function test_paddingsFollowTheirRules() {
            const area = createArea()
            area.verticalPadding = 3
            compare(area.topPadding, 3)
            compare(area.bottomPadding, 3)
            area.horizontalPadding = 20
            compare(area.leftPadding, 20)
            compare(area.rightPadding, 20)
        }

        function test_colours() {
            const area = createArea({ text: "text" })
            compare(area.color, viewSet.Tesra.Theme.textColor)
            compare(area.background.color, viewSet.Tesra.Theme.backgroundColor)
            compare(area.Tesra.Theme.inherit, false)
            area.background = null
            compare(area.Tesra.Theme.inherit, true)
        }

        function test_growsInFlickable() {
            const flickable = createTemporaryObject(flickableComponent, root)
            const area = flickable.area
            const before = area.implicitHeight
            mouseClick(area)
            verify(area.activeFocus)
            for (let i = 0; i < 30; ++i)
                keyClick(Qt.Key_Return)
            keyClick(Qt.Key_A)
            verify(area.implicitHeight > before)
            compare(flickable.contentHeight, area.implicitHeight)
            // The flickable follows the cursor down.
            tryVerify(() => flickable.contentY > 0)
            compare(area.width, flickable.width)
        }

        function test_longDocument() {
            const lines = []
            for (let i = 0; i < 10000; ++i)
                lines.push("Line " + i + " of a long document")
            const flickable = createTemporaryObject(flickableComponent, root)
            const area = flickable.area
            area.text = lines.join("\n")
            area.forceActiveFocus()
            area.cursorPosition = area.length
            const start = Date.now()
            for (let i = 0; i < 20; ++i)
                keyClick(Qt.Key_X)
            const elapsed = Date.now() - start
            compare(area.text.slice(-20), "xxxxxxxxxxxxxxxxxxxx")
            verify(elapsed < 4000, "20 key presses took " + elapsed + " ms")
        }

        function test_pressAndHold_data() {
            return [
                { tag: "tablet mode", tablet: true, selectByMouse: true, selects: true },
                { tag: "tablet mode, no mouse selection", tablet: true, selectByMouse: false, selects: false },
                { tag: "desktop", tablet: false, selectByMouse: true, selects: false },
            ]
        }
        function test_pressAndHold(data) {
            Tesra.Settings.tabletMode = data.tablet
            const area = createArea({ text: "first line\nsecond words here", selectByMouse: data.selectByMouse })
            const rect = area.positionToRectangle(14)
            mousePress(area, rect.x + area.leftPadding + 1, rect.y + area.topPadding + rect.height / 2)
            wait(Qt.styleHints.mousePressAndHoldInterval + 200)
            mouseRelease(area, rect.x + area.leftPadding + 1, rect.y + area.topPadding + rect.height / 2)
            const toolBar = toolBarOf(area)
            if (data.selects) {
                verify(area.activeFocus)
                compare(area.selectedText, "second")
                tryCompare(toolBar.item, "opened", true)
                // A text area has no echo mode, so all three are offered.
                const row = toolBar.item.contentItem
                let shown = 0
                for (let i = 0; i < row.children.length; ++i)
                    shown += row.children[i].visible ? 1 : 0
                verify(shown >= 2)
            } else {
                compare(area.selectedText, "")
                verify(!toolBar || !toolBar.item || !toolBar.item.opened)
            }
        }

        function test_placeholder() {
            const area = createArea({ placeholderText: "Notes" })
            const placeholder = placeholderOf(area)
            verify(placeholder.visible)
            mouseClick(area)
            verify(placeholder.visible)
            keyClick(Qt.Key_A)
            verify(!placeholder.visible)
            area.text = ""
            area.horizontalAlignment = TextEdit.AlignHCenter
            verify(!placeholder.visible)
        }

        function test_readOnlyHasNoCaret() {
            const area = createArea({ text: "read only", readOnly: true })
            mouseClick(area)
            keyClick(Qt.Key_A)
            compare(area.text, "read only")
            for (let i = 0; i < area.children.length; ++i) {
                const child = area.children[i]
                if (child.sourceComponent !== undefined && child.target === undefined && child.toolBar === undefined)
                    verify(!child.active)
            }
        }
    }
}
