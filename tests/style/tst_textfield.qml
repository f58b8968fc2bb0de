pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tesra as Tesra

// One-line text entry: its sizes, placeholder, caret, colours, keyboard and mouse editing, and
// the touch tool bar of tablet mode, with real events in a window.
Item {
    id: root
    width: 600
    height: 400

    Component {
        id: fieldComponent
        TextField {
            x: 100
            y: 150
        }
    }

    Component {
        id: pairComponent
        Column {
            property alias first: first
            property alias second: second
            x: 100
            y: 150
            spacing: 10
            TextField {
                id: first
            }
            TextField {
                id: second
            }
        }
    }

    Item {
        id: viewSet
        Tesra.Theme.colorSet: Tesra.Theme.View
        Tesra.Theme.inherit: false
    }
    Item {
        id: headerSet
        Tesra.Theme.colorSet: Tesra.Theme.Selection
        Tesra.Theme.inherit: false

        TextField {
            id: bareField
            background: null
        }
    }

    TestCase {
        id: testCase
        name: "TextField"
        when: windowShown

        function cleanup() {
            Tesra.Settings.reset()
            Tesra.Settings.tabletMode = false
            Qt.styleHints.useHoverEffects = false
        }

        function typeText(text) {
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        function createField(properties) {
            const field = createTemporaryObject(fieldComponent, root, properties || {})
            verify(field)
            return field
        }

        function childWith(item, member) {
            for (let i = 0; i < item.children.length; ++i) {
                if (item.children[i][member] !== undefined)
                    return item.children[i]
            }
            return null
        }
        // The touch parts sit one level down, in a loader of their own.
        function descendantsWith(item, member, depth) {
            let found = []
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child[member] !== undefined)
                    found.push(child)
                else if (depth > 0)
                    found = found.concat(descendantsWith(child, member, depth - 1))
            }
            return found
        }
        function toolBarOf(field) {
            const bars = descendantsWith(field, "openForSelection", 2)
            return bars.length > 0 ? bars[0] : null
        }
        function handlesOf(field) {
            return descendantsWith(field, "isSelectionEnd", 2)
        }
        function placeholderOf(field) {
            return childWith(field, "elide")
        }
        function cursorLoaderOf(field) {
            for (let i = 0; i < field.children.length; ++i) {
                const child = field.children[i]
                if (child.sourceComponent !== undefined && child.target === undefined && child.toolBar === undefined)
                    return child
            }
            return null
        }
        function visibleButtons(popup) {
            const names = []
            const row = popup.contentItem
            for (let i = 0; i < row.children.length; ++i) {
                if (row.children[i].visible)
                    names.push(row.children[i].icon.name)
            }
            return names
        }
        // The bar's row lays its buttons out on the next frame.
        function buttonOf(popup, name) {
            const row = popup.contentItem
            tryVerify(() => !isPolishScheduled(row))
            for (let i = 0; i < row.children.length; ++i) {
                if (row.children[i].icon.name === name)
                    return row.children[i]
            }
            return null
        }

        function test_implicitWidth_data() {
            const longText = "a rather long text that would never fit into two hundred pixels of width"
            return [
                { tag: "empty", text: "", placeholder: "", background: true },
                { tag: "long text", text: longText, placeholder: "", background: true },
                { tag: "long placeholder", text: "", placeholder: longText, background: true },
                { tag: "no background, text", text: "some text", placeholder: "", background: false },
                { tag: "no background, longer placeholder", text: "ab", placeholder: "a longer placeholder", background: false },
                { tag: "no background, empty", text: "", placeholder: "", background: false },
            ]
        }
        function test_implicitWidth(data) {
            const field = createField({ text: data.text, placeholderText: data.placeholder })
            if (!data.background)
                field.background = null
            const placeholder = placeholderOf(field)
            verify(placeholder)
            if (data.background) {
                compare(field.implicitWidth, 200 + field.leftInset + field.rightInset)
            } else {
                compare(field.implicitWidth, Math.ceil(Math.max(field.contentWidth, placeholder.implicitWidth))
                        + field.leftPadding + field.rightPadding)
                verify(field.implicitWidth < 200)
            }
            verify(field.implicitHeight >= field.contentHeight + field.topPadding + field.bottomPadding)
            verify(field.implicitHeight >= placeholder.implicitHeight + field.topPadding + field.bottomPadding)
        }

        function test_placeholder_data() {
            return [
                { tag: "empty", align: TextInput.AlignLeft, focus: false, text: "", shown: true },
                { tag: "empty, focused", align: TextInput.AlignLeft, focus: true, text: "", shown: true },
                { tag: "centred", align: TextInput.AlignHCenter, focus: false, text: "", shown: true },
                { tag: "centred, focused", align: TextInput.AlignHCenter, focus: true, text: "", shown: false },
                { tag: "right, focused", align: TextInput.AlignRight, focus: true, text: "", shown: true },
                { tag: "with text", align: TextInput.AlignLeft, focus: false, text: "x", shown: false },
            ]
        }
        function test_placeholder(data) {
            const field = createField({ placeholderText: "Search", horizontalAlignment: data.align, text: data.text })
            if (data.focus)
                field.forceActiveFocus()
            const placeholder = placeholderOf(field)
            compare(placeholder.visible, data.shown)
            compare(placeholder.text, "Search")
            compare(placeholder.color, field.placeholderTextColor)
            compare(placeholder.horizontalAlignment, data.align)
            // Typing hides it, removing the text brings it back.
            if (data.shown && !data.focus) {
                field.forceActiveFocus()
                if (data.align !== TextInput.AlignHCenter) {
                    keyClick(Qt.Key_A)
                    verify(!placeholder.visible)
                    keyClick(Qt.Key_Backspace)
                    verify(placeholder.visible)
                }
            }
        }

        function test_colours() {
            const field = createField({ text: "text" })
            compare(field.color, viewSet.Tesra.Theme.textColor)
            compare(field.selectionColor, viewSet.Tesra.Theme.highlightColor)
            compare(field.selectedTextColor, viewSet.Tesra.Theme.highlightedTextColor)
            compare(field.background.color, viewSet.Tesra.Theme.backgroundColor)
            // Without a frame of its own it takes the colours around it.
            compare(bareField.color, headerSet.Tesra.Theme.textColor)
            verify(!Qt.colorEqual(headerSet.Tesra.Theme.textColor, viewSet.Tesra.Theme.textColor))
            // The scheme changes under a shown field.
            const before = String(field.color)
            Tesra.Settings.colorScheme = Tesra.Settings.colorScheme === "dark" ? "light" : "dark"
            compare(field.color, viewSet.Tesra.Theme.textColor)
            verify(String(field.color) !== before)
        }

        function test_focusFrame() {
            const pair = createTemporaryObject(pairComponent, root)
            mouseClick(pair.first)
            verify(pair.first.activeFocus)
            verify(!pair.first.visualFocus)
            compare(pair.first.background.border.color, pair.first.Tesra.Theme.focusColor)
            compare(pair.first.background.visualFocus, false)
            keyClick(Qt.Key_Tab)
            verify(pair.second.activeFocus)
            verify(pair.second.visualFocus)
            verify(pair.second.background.visualFocus)
        }

        function test_hover() {
            Qt.styleHints.useHoverEffects = true
            const field = createField({ text: "hover" })
            mouseMove(root, 5, 5)
            const resting = String(field.background.border.color)
            mouseMove(field, field.width / 2, field.height / 2)
            tryCompare(field, "hovered", true)
            tryCompare(field.background.border, "color", field.Tesra.Theme.focusColor)
            mouseMove(root, 5, 5)
            tryVerify(() => String(field.background.border.color) === resting)
        }

        function test_caret() {
            const field = createField({ text: "hello" })
            mouseClick(field)
            const loader = cursorLoaderOf(field)
            verify(loader)
            verify(loader.active)
            verify(loader.item)
            // A selection replaces the caret.
            field.selectAll()
            verify(!loader.active)
            field.deselect()
            verify(loader.active)
            field.readOnly = true
            verify(!loader.active)
            field.readOnly = false
            field.focus = false
            root.forceActiveFocus()
            verify(!loader.active)
        }

        function test_typingAndSelecting() {
            const field = createField()
            mouseClick(field)
            typeText("abc def")
            compare(field.text, "abc def")
            keyClick(Qt.Key_Left, Qt.ShiftModifier)
            keyClick(Qt.Key_Left, Qt.ShiftModifier)
            keyClick(Qt.Key_Left, Qt.ShiftModifier)
            compare(field.selectedText, "def")
            keyClick(Qt.Key_Delete)
            compare(field.text, "abc ")
            keyClick(Qt.Key_Z, Qt.ControlModifier)
            compare(field.text, "abc def")
            // Dragging with the mouse selects from where it starts.
            field.cursorPosition = 0
            const start = field.positionToRectangle(0)
            const end = field.positionToRectangle(3)
            mouseDrag(field, start.x + field.leftPadding + 1, field.height / 2, end.x - start.x, 0)
            compare(field.selectedText, "abc")
        }

        function test_validatorAndMask() {
            const field = createField({ validator: Qt.createQmlObject("import QtQuick; IntValidator { bottom: 0; top: 99 }", root) })
            mouseClick(field)
            typeText("1a23")
            compare(field.text, "12")
            field.validator = null
            field.text = ""
            field.inputMask = "99-99"
            field.cursorPosition = 0
            typeText("1234")
            compare(field.text, "12-34")
            verify(field.acceptableInput)
        }

        // Ranges that make no sense must not crash or warn.
        function test_nonsenseValidator_data() {
            return [
                { tag: "NaN bottom", source: "DoubleValidator { bottom: NaN; top: 10 }" },
                { tag: "NaN top", source: "DoubleValidator { bottom: 0; top: NaN }" },
                { tag: "inverted", source: "IntValidator { bottom: 10; top: 0 }" },
                { tag: "infinite", source: "DoubleValidator { bottom: -Infinity; top: Infinity; decimals: -1 }" },
            ]
        }
        function test_nonsenseValidator(data) {
            const validator = Qt.createQmlObject("import QtQuick; " + data.source, root)
            const field = createField({ validator: validator })
            mouseClick(field)
            typeText("1.5e3")
            keyClick(Qt.Key_Backspace)
            field.text = "NaN"
            verify(field.text.length >= 0)
            validator.destroy()
        }

        function test_rightToLeftText() {
            const field = createField({ text: "\u05e9\u05dc\u05d5\u05dd" })
            mouseClick(field)
            keyClick(Qt.Key_End)
            keyClick(Qt.Key_Backspace)
            compare(field.text, "\u05e9\u05dc\u05d5")
            // Mirrored layouts put the text and the placeholder on the right.
            field.text = ""
            field.placeholderText = "Name"
            root.LayoutMirroring.childrenInherit = true
            root.LayoutMirroring.enabled = true
            compare(field.effectiveHorizontalAlignment, TextInput.AlignRight)
            const placeholder = placeholderOf(field)
            compare(placeholder.effectiveHorizontalAlignment, Text.AlignRight)
            root.LayoutMirroring.enabled = false
            root.LayoutMirroring.childrenInherit = false
        }

        function test_pressAndHold_data() {
            return [
                { tag: "tablet mode, mouse", tablet: true, touch: false },
                { tag: "tablet mode, touch", tablet: true, touch: true },
                { tag: "desktop", tablet: false, touch: false },
            ]
        }
        function test_pressAndHold(data) {
            Tesra.Settings.tabletMode = data.tablet
            const field = createField({ text: "alpha beta gamma" })
            const rect = field.positionToRectangle(8)
            const x = rect.x + field.leftPadding
            const y = field.height / 2
            if (data.touch) {
                const touch = touchEvent(field)
                touch.press(0, field, x, y).commit()
                wait(Qt.styleHints.mousePressAndHoldInterval + 200)
                touch.release(0, field, x, y).commit()
            } else {
                mousePress(field, x, y)
                wait(Qt.styleHints.mousePressAndHoldInterval + 200)
                mouseRelease(field, x, y)
            }
            const toolBar = toolBarOf(field)
            if (!data.tablet) {
                compare(field.selectedText, "")
                verify(!toolBar)
                return
            }
            verify(field.activeFocus)
            compare(field.selectedText, "beta")
            verify(toolBar.item)
            tryCompare(toolBar.item, "opened", true)
            compare(visibleButtons(toolBar.item).slice(0, 2), ["edit-cut", "edit-copy"])
            // Above the word's line, centred on the selection.
            const popup = toolBar.item
            const fieldInWindow = field.mapToItem(null, 0, 0)
            verify(popup.y + popup.height <= fieldInWindow.y + field.height / 2)
            const selectionMiddle = fieldInWindow.x + field.leftPadding
                + (field.positionToRectangle(6).x + field.positionToRectangle(10).x) / 2
            verify(Math.abs(popup.x + popup.width / 2 - selectionMiddle) <= 2)
        }

        function test_toolBarClipboard() {
            Tesra.Settings.tabletMode = true
            const pair = createTemporaryObject(pairComponent, root)
            const field = pair.first
            field.text = "alpha beta"
            field.forceActiveFocus()
            field.select(6, 10)
            const toolBar = toolBarOf(field)
            tryCompare(toolBar.item, "opened", true)
            const popup = toolBar.item
            mouseClick(buttonOf(popup, "edit-copy"))
            compare(field.text, "alpha beta")
            verify(field.activeFocus)
            // Buttons never take the focus from the text.
            field.select(0, 5)
            tryCompare(popup, "opened", true)
            mouseClick(buttonOf(popup, "edit-cut"))
            compare(field.text, " beta")
            verify(field.activeFocus)
            field.cursorPosition = field.length
            field.select(field.length, field.length)
            popup.open()
            tryCompare(popup, "opened", true)
            compare(visibleButtons(popup), ["edit-paste"])
            mouseClick(buttonOf(popup, "edit-paste"))
            compare(field.text, " betaalpha")
            // The other field reads the same clipboard.
            pair.second.forceActiveFocus()
            pair.second.paste()
            compare(pair.second.text, "alpha")
        }

        function test_passwordToolBar_data() {
            return [
                { tag: "password", echoMode: TextInput.Password },
                { tag: "password while editing", echoMode: TextInput.PasswordEchoOnEdit },
                { tag: "no echo", echoMode: TextInput.NoEcho },
            ]
        }
        function test_passwordToolBar(data) {
            Tesra.Settings.tabletMode = true
            const field = createField({ text: "secret", echoMode: data.echoMode })
            field.forceActiveFocus()
            field.selectAll()
            const toolBar = toolBarOf(field)
            verify(toolBar.item)
            tryCompare(toolBar.item, "opened", true)
            const names = visibleButtons(toolBar.item)
            verify(names.indexOf("edit-cut") < 0)
            verify(names.indexOf("edit-copy") < 0)
            // Nothing a hidden text offers may put it on the clipboard.
            field.copy()
            field.cut()
            const probe = createField({ y: 250 })
            probe.forceActiveFocus()
            probe.paste()
            verify(probe.text !== "secret")
        }

        function test_toolBarFocusCycle() {
            Tesra.Settings.tabletMode = true
            const pair = createTemporaryObject(pairComponent, root)
            const field = pair.first
            field.text = "some words"
            const toolBar = toolBarOf(field)
            mouseClick(field)
            verify(field.activeFocus)
            // Focus creates the bar, closed.
            verify(toolBar.item)
            verify(!toolBar.item.visible)
            field.selectAll()
            tryCompare(toolBar.item, "opened", true)
            verify(field.activeFocus)
            // Losing focus destroys it.
            mouseClick(pair.second)
            verify(!toolBar.item)
            // Back again: closed until the next selection.
            mouseClick(field)
            verify(toolBar.item)
            verify(!toolBar.item.visible)
            field.select(0, 4)
            tryCompare(toolBar.item, "opened", true)
            // Outside tablet mode there is no bar at all.
            mouseClick(pair.second)
            Tesra.Settings.tabletMode = false
            mouseClick(field)
            verify(!toolBarOf(field))
        }

        function test_toolBarWithoutTranslation() {
            Tesra.Settings.tabletMode = true
            const field = createField({ text: "word" })
            field.forceActiveFocus()
            field.selectAll()
            const toolBar = toolBarOf(field)
            tryCompare(toolBar.item, "opened", true)
            const cut = buttonOf(toolBar.item, "edit-cut")
            compare(cut.text, "")
            verify(cut.width > 0)
        }

        function test_handles() {
            const field = createField({ text: "one two three" })
            field.forceActiveFocus()
            // Outside tablet mode a field has no handles at all.
            compare(handlesOf(field).length, 0)
            Tesra.Settings.tabletMode = true
            const handles = handlesOf(field)
            compare(handles.length, 2)
            const start = handles[0].isSelectionEnd ? handles[1] : handles[0]
            const end = handles[0].isSelectionEnd ? handles[0] : handles[1]
            verify(start.item)
            verify(!end.item)
            field.select(4, 7)
            verify(end.item)
            // Dragging the start handle far beyond the end of the text keeps one character.
            const handle = start.item
            mouseDrag(handle, handle.width / 2, handle.height / 2, 2000, 0)
            compare(field.selectionEnd, 7)
            compare(field.selectionStart, 6)
            const endHandle = end.item
            mouseDrag(endHandle, endHandle.width / 2, endHandle.height / 2, 2000, 0)
            compare(field.selectionEnd, field.length)
        }
    }
}
