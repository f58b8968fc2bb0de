pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// Tool tips: the width rule (one word, long texts, nothing at all), the placement over the
// parent, the ways they close, hover, and input that must neither crash nor warn.
Item {
    id: root
    width: 800
    height: 500

    Component {
        id: tipComponent
        ToolTip {}
    }

    // Content items of the application's own, declared with the tool tip.
    Component {
        id: declaredTextComponent
        ToolTip {
            contentItem: Text {
                text: "Declared content"
            }
        }
    }
    Component {
        id: declaredChildComponent
        ToolTip {
            contentItem: Item {
                Rectangle {
                    implicitWidth: 40.3
                    implicitHeight: 10
                }
            }
        }
    }

    Component {
        id: buttonComponent
        Button {
            x: 300
            y: 250
            text: "Hover me"
            ToolTip.text: "Shown on hover"
            ToolTip.visible: hovered
        }
    }

    // A tool tip shown on hover, in its two forms.
    Component {
        id: attachedHoverComponent
        Button {
            text: "Attached"
            ToolTip.text: "Attached tool tip"
            ToolTip.visible: hovered
        }
    }
    Component {
        id: declaredHoverComponent
        Button {
            id: owner
            property alias tip: tip
            text: "Declared"
            ToolTip {
                id: tip
                text: "Declared tool tip"
                visible: owner.hovered
            }
        }
    }

    Component {
        id: parentComponent
        Rectangle {
            x: 300
            y: 250
            width: 120
            height: 40
        }
    }

    Component {
        id: metricsComponent
        Text {
            visible: false
        }
    }
    // Lays a text out as the width rule does: word-wrapped at the preferred width, cut to
    // its first line.
    Component {
        id: firstLineComponent
        Text {
            visible: false
            width: Screen.pixelDensity * 63.5 * Screen.devicePixelRatio
            wrapMode: Text.WordWrap
            maximumLineCount: 1
        }
    }

    Item {
        id: tooltipSet
        Tesra.Theme.colorSet: Tesra.Theme.Tooltip
        Tesra.Theme.inherit: false
    }

    Component {
        id: viewComponent
        Item {
            property alias target: target
            anchors.fill: parent
            Tesra.Theme.colorSet: Tesra.Theme.View
            Tesra.Theme.inherit: false
            Rectangle {
                id: target
                x: 300
                y: 250
                width: 120
                height: 40
            }
        }
    }

    TestCase {
        name: "ToolTip"
        when: windowShown

        function cleanup() {
            Tesra.Settings.reset()
            Tesra.Units.reset()
            Qt.styleHints.useHoverEffects = false
        }

        function createTip(parentItem, properties) {
            const tip = createTemporaryObject(tipComponent, parentItem || root, properties || {})
            verify(tip)
            return tip
        }

        function textWidth(text, font) {
            const metrics = createTemporaryObject(metricsComponent, root, { text: text, font: font })
            return metrics.contentWidth
        }

        function test_oneWord() {
            const tip = createTip(root, { text: "Word" })
            compare(tip.contentWidth, Math.ceil(textWidth("Word", tip.font) + 1))
            compare(tip.implicitWidth, tip.contentWidth + tip.leftPadding + tip.rightPadding)
            compare(tip.leftPadding, tip.rightPadding)
            // A single word never wraps or elides.
            tip.open()
            tryCompare(tip, "opened", true)
            compare(tip.contentItem.lineCount, 1)
            compare(tip.contentItem.truncated, false)
        }

        function test_longText() {
            const words = []
            for (let i = 0; i < 60; ++i)
                words.push(i % 7 === 0 ? "considerably" : "word")
            const tip = createTip(root, { text: words.join(" ") })
            tip.open()
            tryCompare(tip, "opened", true)
            const preferred = Screen.pixelDensity * 63.5 * Screen.devicePixelRatio
            // Wrapped at 63.5 mm: the first line is no wider, and would have taken the next word.
            verify(tip.contentWidth <= Math.ceil(preferred) + 1)
            verify(tip.contentWidth > preferred - textWidth(" considerably", tip.font))
            verify(tip.contentItem.lineCount > 1)
            // The first line is the longest: every line fits in the first one's width.
            verify(tip.contentItem.contentWidth <= tip.contentWidth)
            compare(tip.contentItem.width, tip.contentWidth)
        }

        function test_emptyText() {
            const tip = createTip(root, { text: "" })
            compare(tip.contentWidth, 1)
            tip.open()
            tryCompare(tip, "opened", true)
            verify(tip.width > 0)
        }

        function test_hugeText() {
            const tip = createTip(root, { text: "x".repeat(100000) })
            verify(tip.contentWidth > 0)
            tip.open()
            tryCompare(tip, "opened", true)
            tip.text = "y ".repeat(50000)
            verify(tip.contentWidth > 0)
            tip.close()
            tryCompare(tip, "visible", false)
        }

        function test_replacedContent() {
            const tip = createTip(root, { text: "ignored" })
            const item = createTemporaryObject(parentComponent, root, { implicitWidth: 33.2, implicitHeight: 10 })
            tip.contentItem = item
            compare(tip.contentWidth, 34)
        }

        // Declared with the tool tip, a content item of the application's own gives the width,
        // as one set later does: its implicit width, or its only child's, rounded up.
        function test_declaredContent_data() {
            return [
                { tag: "text", component: declaredTextComponent },
                { tag: "one sized child", component: declaredChildComponent },
            ]
        }
        function test_declaredContent(data) {
            const tip = createTemporaryObject(data.component, root)
            verify(tip)
            const content = tip.contentItem
            const expected = Math.ceil(content.implicitWidth > 0 ? content.implicitWidth : content.children[0].implicitWidth)
            verify(expected > 30)
            compare(tip.contentWidth, expected, "closed")
            compare(tip.implicitWidth, expected + tip.leftPadding + tip.rightPadding)
            tip.open()
            tryCompare(tip, "opened", true)
            compare(tip.contentItem, content)
            compare(tip.contentWidth, expected, "open")
            compare(tip.width, tip.implicitWidth)
            compare(content.width, expected)
        }

        function test_placement() {
            const target = createTemporaryObject(parentComponent, root)
            const tip = createTip(target, { text: "Above its parent" })
            tip.open()
            tryCompare(tip, "opened", true)
            compare(tip.x, Math.round((target.width - tip.implicitWidth) / 2))
            compare(tip.y, -tip.implicitHeight - Tesra.Units.smallSpacing)
            compare(tip.z, 999)
            const inWindow = tip.contentItem.mapToItem(null, 0, 0)
            verify(inWindow.y < target.y)
        }

        function test_closing_data() {
            return [
                { tag: "Escape", how: "escape", closes: true },
                { tag: "press outside its parent", how: "outside", closes: true },
                { tag: "press on its parent", how: "parent", closes: false },
            ]
        }
        function test_closing(data) {
            const target = createTemporaryObject(parentComponent, root)
            const tip = createTip(target, { text: "Closing", timeout: -1 })
            tip.open()
            tryCompare(tip, "opened", true)
            if (data.how === "escape")
                keyClick(Qt.Key_Escape)
            else if (data.how === "outside")
                mouseClick(root, 20, 20)
            else
                mousePress(target, 5, 5)
            if (data.closes) {
                tryCompare(tip, "visible", false)
            } else {
                wait(50)
                verify(tip.visible)
                mouseRelease(target, 5, 5)
            }
        }

        function test_hover() {
            Qt.styleHints.useHoverEffects = true
            const button = createTemporaryObject(buttonComponent, root)
            mouseMove(root, 10, 10)
            mouseMove(button, button.width / 2, button.height / 2)
            tryCompare(button, "hovered", true)
            // The shared tool tip shows after the framework's delay.
            tryCompare(button.ToolTip.toolTip, "opened", true)
            compare(button.ToolTip.toolTip.parent, button)
            mouseMove(root, 10, 10)
            tryCompare(button.ToolTip.toolTip, "visible", false)
        }

        // A tool tip of its own waits for the framework's delay.
        function test_delay() {
            const target = createTemporaryObject(parentComponent, root)
            const tip = createTip(target, { text: "Later" })
            tip.visible = true
            verify(!tip.opened)
            wait(Tesra.Units.toolTipDelay / 2)
            verify(!tip.opened)
            tryCompare(tip, "opened", true)
        }

        // Shown on hover, declared or attached, a tool tip waits the framework's delay unless
        // the application gives it one; a negative delay shows it at once. The attached
        // tool tip is one the engine shares, which takes each attached delay as it shows, so
        // one shown before with a delay of its own changes nothing for the next.
        function test_hoverDelay_data() {
            return [
                { tag: "attached", form: "attached", waits: "framework" },
                { tag: "attached, after one with its own delay", form: "attached", before: 50, waits: "framework" },
                { tag: "attached, its own delay", form: "attached", delay: 50, waits: "own" },
                { tag: "attached, negative delay", form: "attached", delay: -1, waits: "none" },
                { tag: "declared", form: "declared", waits: "framework" },
                { tag: "declared, its own delay", form: "declared", delay: 50, waits: "own" },
                { tag: "declared, no delay", form: "declared", delay: 0, waits: "none" },
            ]
        }
        function test_hoverDelay(data) {
            Qt.styleHints.useHoverEffects = true
            Tesra.Units.toolTipDelay = 1200
            const attached = data.form === "attached"
            const component = attached ? attachedHoverComponent : declaredHoverComponent
            mouseMove(root, 10, 10)
            if (data.before !== undefined) {
                const other = createTemporaryObject(attachedHoverComponent, root, { x: 100, y: 100 })
                other.ToolTip.delay = data.before
                mouseMove(other, 5, 5)
                tryCompare(other.ToolTip.toolTip, "opened", true)
                mouseMove(root, 10, 10)
                tryCompare(other.ToolTip.toolTip, "visible", false)
            }
            const button = createTemporaryObject(component, root, { x: 300, y: 250 })
            if (data.delay !== undefined) {
                if (attached)
                    button.ToolTip.delay = data.delay
                else
                    button.tip.delay = data.delay
            }
            mouseMove(button, button.width / 2, button.height / 2)
            tryCompare(button, "hovered", true)
            const tip = attached ? button.ToolTip.toolTip : button.tip
            if (data.waits === "none") {
                verify(tip.visible)
            } else if (data.waits === "own") {
                verify(!tip.visible)
                tryCompare(tip, "visible", true, 500)
            } else {
                verify(!tip.visible)
                wait(600)
                verify(!tip.visible)
                tryCompare(tip, "opened", true)
            }
            if (attached)
                compare(tip.parent, button)
            mouseMove(root, 10, 10)
            tryCompare(tip, "visible", false)
        }

        // On a button press, through the attached interface.
        function test_showOnPress() {
            const button = createTemporaryObject(buttonComponent, root)
            button.clicked.connect(() => button.ToolTip.show("Pressed", 2000))
            mouseClick(button)
            tryCompare(button.ToolTip.toolTip, "opened", true)
            compare(button.ToolTip.toolTip.text, "Pressed")
        }

        // The Tooltip set wherever the tool tip is declared, and through a change of scheme.
        function test_colours_data() {
            return [
                { tag: "own", attached: false },
                { tag: "attached", attached: true },
            ]
        }
        function test_colours(data) {
            const fixture = createTemporaryObject(viewComponent, root)
            let tip
            if (data.attached) {
                fixture.target.ToolTip.show("Attached")
                tip = fixture.target.ToolTip.toolTip
            } else {
                tip = createTip(fixture.target, { text: "Own" })
                tip.open()
            }
            tryCompare(tip, "opened", true)
            for (let scheme of ["light", "dark"]) {
                Tesra.Settings.colorScheme = scheme
                compare(tip.background.color, tooltipSet.Tesra.Theme.backgroundColor)
                compare(tip.contentItem.color, tooltipSet.Tesra.Theme.textColor)
                verify(!Qt.colorEqual(tip.background.color, fixture.Tesra.Theme.backgroundColor))
                // A frame of what is there now: with nothing left to draw none comes, and the wait
                // would run to its timeout.
                tip.background.Window.window.update()
                waitForRendering(tip.background)
                const image = grabImage(root)
                const point = tip.background.mapToItem(root, 2, tip.background.height / 2)
                verify(Qt.colorEqual(image.pixel(point.x, point.y), tooltipSet.Tesra.Theme.backgroundColor))
            }
            tip.close()
        }

        // Whatever the text, the tool tip is as wide as its first line laid out at the
        // preferred width, rounded up, plus one pixel; before it opens and while it shows, and
        // after its text changes between short and long.
        function test_widthRule_data() {
            const longText = "A tool tip of many words that cannot all fit on one line at the width the tool tip prefers to wrap at"
            return [
                { tag: "one letter", text: "x" },
                { tag: "words", text: "Save the document" },
                { tag: "accents", text: "Ünïcödé façade" },
                { tag: "spaces at the ends", text: "  padded  " },
                { tag: "tab", text: "Tab\there" },
                { tag: "line break, short line first", text: "Short\na much longer second line of the tip" },
                { tag: "line break, long line first", text: "a much longer first line of the tip\nShort" },
                { tag: "line separator", text: "One\u2028two more words" },
                { tag: "rich text", text: "<b>Bold</b> and plain" },
                { tag: "rich text break", text: "Short<br>a much longer second line of the tip" },
                { tag: "long", text: longText },
                { tag: "long, then short", text: longText, then: "Short" },
                { tag: "short, then long", text: "Short", then: longText },
            ]
        }

        function test_widthRule(data) {
            const tip = createTip(root, { text: data.text })
            function expected() {
                const line = createTemporaryObject(firstLineComponent, root, { text: tip.text, font: tip.font })
                return Math.ceil(line.contentWidth + 1)
            }
            compare(tip.contentWidth, expected(), "closed")
            tip.open()
            tryCompare(tip, "opened", true)
            compare(tip.contentWidth, expected(), "open")
            compare(tip.contentItem.width, tip.contentWidth)
            if (data.then !== undefined) {
                tip.text = data.then
                compare(tip.contentWidth, expected(), "changed")
            }
        }

        // A closed tool tip holds no panel; it is made on the first show, unless the
        // application gave one of its own.
        function test_panelMadeOnShow() {
            const tip = createTip(root, { text: "Panel" })
            compare(tip.background, null)
            tip.open()
            tryCompare(tip, "opened", true)
            verify(tip.background)
            compare(tip.background.radius, Impl.Units.smallRadius)
            compare(tip.implicitHeight, Math.max(tip.background.implicitHeight, tip.contentHeight + tip.topPadding + tip.bottomPadding))
            tip.close()
            tryCompare(tip, "visible", false)
            const first = tip.background
            tip.open()
            tryCompare(tip, "opened", true)
            compare(tip.background, first)

            const own = createTemporaryObject(parentComponent, root, { color: "red" })
            const custom = createTip(root, { text: "Own panel", background: own })
            custom.open()
            tryCompare(custom, "opened", true)
            compare(custom.background, own)
        }

        function test_outsideAnyWindow() {
            const orphan = parentComponent.createObject(null)
            const tip = createTip(orphan, { text: "Nowhere" })
            tip.open()
            wait(20)
            tip.close()
            tip.destroy()
            orphan.destroy()
        }
    }
}
