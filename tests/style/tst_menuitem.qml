import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl
import "../harness/pixels.js" as Pixels

// MenuItem on its own and in a menu: paddings, indicators, the submenu arrow, colour sets,
// hidden items, mnemonics and the action's shortcut text.
TestCase {
    id: testCase
    name: "MenuItem"
    when: windowShown
    width: 400
    height: 400
    visible: true

    Rectangle {
        id: canvas
        anchors.fill: parent
        color: "#00ff00"
        LayoutMirroring.childrenInherit: true
    }

    Component {
        id: itemComponent
        MenuItem {
            x: 20
            y: 20
        }
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }
    Component {
        id: subMenuComponent
        Menu {
            MenuItem {
                text: "Open"
            }
            Menu {
                title: "More"
                MenuItem {
                    text: "Deeper"
                }
            }
        }
    }
    Component {
        id: actionMenuComponent
        Menu {
            property alias action: save
            Action {
                id: save
                text: "Save the document as it is now"
                shortcut: "Ctrl+Shift+S"
            }
            MenuItem {
                text: "Open"
            }
        }
    }
    Component {
        id: checkMenuComponent
        Menu {
            MenuItem {
                text: "Open"
            }
            MenuItem {
                text: "Wrap lines"
                checkable: true
            }
        }
    }

    // A popup does not follow the layout direction of the item it belongs to: applications
    // mirror its own item.
    function createMenu(component, rtl) {
        const menu = createTemporaryObject(component, canvas)
        const popupItem = menu.contentItem.parent
        popupItem.LayoutMirroring.enabled = rtl
        popupItem.LayoutMirroring.childrenInherit = true
        return menu
    }

    function cleanup() {
        Tesra.Units.reset()
        Tesra.Settings.reset()
        Qt.styleHints.useHoverEffects = false // qmllint disable type
        Qt.styleHints.showShortcutsInContextMenus = false // qmllint disable type
        canvas.LayoutMirroring.enabled = false
    }

    function test_size() {
        const item = createTemporaryObject(itemComponent, canvas, { text: "Open" })
        compare(item.padding, Tesra.Units.mediumSpacing)
        compare(item.spacing, Tesra.Units.mediumSpacing)
        compare(item.icon.width, Tesra.Units.iconSizes.sizeForLabels)
        compare(item.implicitWidth, item.contentItem.implicitWidth + item.leftPadding + item.rightPadding)
        compare(item.implicitHeight, Math.max(item.implicitBackgroundHeight,
                                              item.contentItem.implicitHeight + item.topPadding + item.bottomPadding))
        compare(item.baselineOffset, item.contentItem.y + item.contentItem.baselineOffset)
    }

    // Text meets the frame with the wider padding; an icon, indicator or arrow with the narrower.
    function test_paddings_data() {
        return [
            { tag: "plain", props: { text: "Open" }, left: "wide", right: "wide" },
            { tag: "icon", props: { text: "Open", "icon.name": "document-open" }, left: "narrow", right: "wide" },
            { tag: "checkable", props: { text: "Open", checkable: true }, left: "narrow", right: "wide" },
            { tag: "icon only", props: { text: "Open", "icon.name": "document-open", display: AbstractButton.IconOnly },
              left: "narrow", right: "narrow" },
        ]
    }

    function test_paddings(data) {
        // Distinct units, so that a mix-up shows.
        Tesra.Units.mediumSpacing = 3
        verify(Impl.Units.mediumHorizontalPadding !== 3)
        const item = createTemporaryObject(itemComponent, canvas, data.props)
        const wide = Impl.Units.mediumHorizontalPadding
        compare(item.leftPadding, data.left === "wide" ? wide : 3)
        compare(item.rightPadding, data.right === "wide" ? wide : 3)
    }

    function test_submenuArrow_data() {
        return [{ tag: "left to right", rtl: false }, { tag: "right to left", rtl: true }]
    }

    function test_submenuArrow(data) {
        const menu = createMenu(subMenuComponent, data.rtl)
        menu.open()
        tryCompare(menu, "opened", true)
        const plain = menu.itemAt(0)
        const item = menu.itemAt(1)
        compare(item.mirrored, data.rtl)
        verify(!plain.arrow.visible)
        verify(item.arrow.visible)
        // The end padding, which is the left one when mirrored.
        compare(data.rtl ? item.leftPadding : item.rightPadding, item.horizontalPadding)
        compare(item.arrow.source, data.rtl ? "arrow-left" : "arrow-right")
        compare(item.arrow.width, Tesra.Units.iconSizes.sizeForLabels)
        compare(item.arrow.y, (item.height - item.arrow.height) / 2)
        // At the end edge, inside the padding, where the content keeps its room.
        const content = item.contentItem
        if (data.rtl) {
            compare(item.arrow.x, item.leftPadding)
            verify(content.x + content.labelRect.x >= item.arrow.x + item.arrow.width)
        } else {
            compare(item.arrow.x, item.width - item.rightPadding - item.arrow.width)
            verify(content.x + content.labelRect.x + content.labelRect.width <= item.arrow.x)
        }
        // Every item of the menu keeps the arrow's room, so that their texts end together.
        compare(plain.rightPadding + plain.contentItem.rightPadding, item.rightPadding + content.rightPadding)
    }

    // Items make a submenu arrow only where one shows or where the menu keeps its room.
    function test_arrowOnlyWhereNeeded() {
        const loose = createTemporaryObject(itemComponent, canvas, { text: "Open" })
        compare(loose.arrow, null)
        const plainMenu = createMenu(checkMenuComponent, false)
        plainMenu.open()
        tryCompare(plainMenu, "opened", true)
        for (let i = 0; i < plainMenu.count; ++i)
            compare(plainMenu.itemAt(i).arrow, null)
        const menu = createMenu(subMenuComponent, false)
        menu.open()
        tryCompare(menu, "opened", true)
        verify(menu.itemAt(0).arrow)
        verify(!menu.itemAt(0).arrow.visible)
        verify(menu.itemAt(1).arrow.visible)
    }

    function test_indicator_data() {
        return [
            { tag: "check", exclusive: false, checked: false },
            { tag: "check, checked", exclusive: false, checked: true },
            { tag: "radio", exclusive: true, checked: false },
            { tag: "radio, checked", exclusive: true, checked: true },
        ]
    }

    function test_indicator(data) {
        const item = createTemporaryObject(itemComponent, canvas, { text: "Wrap" })
        // Nothing while the item is not checkable.
        verify(!item.indicator.visible)
        verify(!item.indicator.item)
        item.checkable = true
        item.autoExclusive = data.exclusive
        item.checked = data.checked
        verify(item.indicator.item)
        compare(item.indicator.item instanceof Impl.RadioIndicator, data.exclusive)
        compare(item.indicator.item instanceof Impl.CheckIndicator, !data.exclusive)
        if (!data.exclusive)
            compare(item.indicator.item.checkState, data.checked ? Qt.Checked : Qt.Unchecked)
        // Switches with autoExclusive.
        item.autoExclusive = !data.exclusive
        compare(item.indicator.item instanceof Impl.RadioIndicator, !data.exclusive)
        // The indicator stands inside the start padding, the label after it.
        compare(item.indicator.item.x, item.leftPadding)
        verify(item.contentItem.x + item.contentItem.labelRect.x >= item.leftPadding + item.indicator.width + item.spacing)
        item.checkable = false
        verify(!item.indicator.item)
    }

    // A pressed or highlighted item takes the Button set; otherwise it inherits, as its own
    // background is hidden at rest.
    function test_colorSet() {
        const item = createTemporaryObject(itemComponent, canvas, { text: "Open" })
        verify(item.Tesra.Theme.inherit)
        item.highlighted = true
        compare(item.Tesra.Theme.colorSet, Tesra.Theme.Button)
        verify(!item.Tesra.Theme.inherit)
        // Colour set -1 while the highlight fades out, then the menu's again.
        item.highlighted = false
        tryVerify(() => item.Tesra.Theme.inherit)
        mousePress(item, 5, 5)
        compare(item.Tesra.Theme.colorSet, Tesra.Theme.Button)
        verify(!item.Tesra.Theme.inherit)
        mouseRelease(item, 5, 5)
        item.background = null
        item.highlighted = true
        verify(item.Tesra.Theme.inherit)
    }

    // Outside a menu's list the item draws its own rounded highlight.
    function test_standaloneHighlight() {
        Tesra.Units.shortDuration = 0
        const item = createTemporaryObject(itemComponent, canvas, { text: "Open", width: 150 })
        verify(!item.background.visible)
        item.highlighted = true
        verify(item.background.visible)
        waitForRendering(item)
        const image = grabImage(canvas)
        const fill = image.pixel(item.x + item.width / 2, item.y + 2)
        const expected = item.Tesra.Theme.alternateBackgroundColor
        verify(Pixels.near(fill, expected, Pixels.blended), Pixels.describe("fill", fill, expected))
    }

    function test_hiddenTakesNoRoom() {
        const column = createTemporaryQmlObject("import QtQuick; import QtQuick.Controls; Column { MenuItem { text: 'A' } MenuItem { text: 'B' } }", canvas)
        const first = column.children[0]
        verify(first.height > 0)
        const height = column.height
        first.visible = false
        compare(first.height, 0)
        tryCompare(column, "height", height - first.implicitHeight)
        first.visible = true
        compare(first.height, first.implicitHeight)
    }

    function test_mnemonic_data() {
        return [{ tag: "plain", checkable: false }, { tag: "checkable", checkable: true }]
    }

    // Alt plus the marked letter clicks the item: a checkable one toggles as well.
    function test_mnemonic(data) {
        const item = createTemporaryObject(itemComponent, canvas, { text: "Open", checkable: data.checkable })
        tryVerify(() => item.Tesra.MnemonicData.sequence !== "")
        const clicks = createTemporaryObject(spyComponent, testCase, { target: item, signalName: "clicked" })
        const sequence = item.Tesra.MnemonicData.sequence
        compare(sequence, "Alt+O")
        keyClick(Qt.Key_O, Qt.AltModifier)
        compare(item.checked, data.checkable)
        compare(clicks.count, 1)
        compare(item.contentItem.text, item.Tesra.MnemonicData.richTextLabel)
    }

    Component {
        id: mnemonicMenuComponent
        Menu {
            property alias refresh: refresh
            property alias wrap: wrap
            property alias left: left
            property alias right: right
            property alias group: group
            Action {
                id: refresh
                text: "Refresh"
            }
            Action {
                id: wrap
                text: "Wrap lines"
                checkable: true
            }
            ActionGroup {
                id: group
            }
            Action {
                id: left
                text: "Align left"
                checkable: true
                checked: true
                ActionGroup.group: group
            }
            Action {
                id: right
                text: "Centre"
                checkable: true
                ActionGroup.group: group
            }
            MenuItem {
                text: "Plain"
            }
            MenuItem {
                text: "Ruler"
                checkable: true
            }
            MenuItem {
                text: "Numbers"
                checkable: true
                autoExclusive: true
                checked: true
            }
        }
    }

    // On an open menu, Alt plus an item's letter does what a click on it does: its action runs
    // once, a checkable item moves its check state on (the checked item of an exclusive group
    // stays checked), and the item reports triggered, which closes the menu.
    function test_mnemonicInMenu_data() {
        return [
            { tag: "action", index: 0, key: Qt.Key_R, checked: false },
            { tag: "checkable action", index: 1, key: Qt.Key_W, checked: true },
            { tag: "checked action of an exclusive group", index: 2, key: Qt.Key_A, checked: true, left: true },
            { tag: "other action of an exclusive group", index: 3, key: Qt.Key_C, checked: true, left: false },
            { tag: "plain", index: 4, key: Qt.Key_P, checked: false },
            { tag: "checkable", index: 5, key: Qt.Key_U, checked: true },
            { tag: "checked, exclusive", index: 6, key: Qt.Key_N, checked: true },
        ]
    }

    function test_mnemonicInMenu(data) {
        const menu = createTemporaryObject(mnemonicMenuComponent, canvas)
        menu.open()
        tryCompare(menu, "opened", true)
        const item = menu.itemAt(data.index)
        tryVerify(() => item.Tesra.MnemonicData.sequence !== "")
        compare(item.Tesra.MnemonicData.sequence, "Alt+" + String.fromCharCode(data.key))
        const triggered = createTemporaryObject(spyComponent, testCase, { target: item, signalName: "triggered" })
        const actionTriggered = item.action
            ? createTemporaryObject(spyComponent, testCase, { target: item.action, signalName: "triggered" }) : null
        keyClick(data.key, Qt.AltModifier)
        compare(triggered.count, 1)
        if (actionTriggered)
            compare(actionTriggered.count, 1)
        compare(item.checked, data.checked)
        if (item.action)
            compare(item.action.checked, data.checked)
        if (data.left !== undefined) {
            compare(menu.left.checked, data.left)
            compare(menu.right.checked, !data.left)
            compare(menu.group.checkedAction, data.left ? menu.left : menu.right)
        }
        tryCompare(menu, "visible", false)
    }

    // The action's shortcut stands at the end edge and never over the label, even when the
    // menu is only as wide as its widest item.
    function test_shortcutText_data() {
        return [{ tag: "left to right", rtl: false }, { tag: "right to left", rtl: true }]
    }

    function test_shortcutText(data) {
        Qt.styleHints.showShortcutsInContextMenus = true // qmllint disable type
        const menu = createMenu(actionMenuComponent, data.rtl)
        menu.open()
        tryCompare(menu, "opened", true)
        const item = menu.itemAt(0)
        compare(item.action, menu.action)
        compare(item.mirrored, data.rtl)
        const content = item.contentItem
        let shortcut = null
        for (let i = 0; i < content.children.length; ++i) {
            if (content.children[i] instanceof Loader)
                shortcut = content.children[i]
        }
        verify(shortcut && shortcut.item)
        tryVerify(() => shortcut.item.text !== "")
        compare(shortcut.width, shortcut.implicitWidth)
        const label = content.labelRect
        if (data.rtl)
            verify(shortcut.x + shortcut.width <= label.x, "shortcut " + shortcut.x + "+" + shortcut.width + ", label " + label.x)
        else
            verify(shortcut.x >= label.x + label.width, "shortcut " + shortcut.x + ", label " + label.x + "+" + label.width)
        // The widest item decides the menu's width.
        compare(menu.contentItem.implicitWidth, item.implicitWidth)
    }

    Component {
        id: shortcutMenuComponent
        Menu {
            property alias action: action
            Action {
                id: action
                text: "Undo typing"
            }
            MenuItem {
                text: "Open"
            }
        }
    }

    // The shortcut text takes the first binding of a standard key of several, a plain sequence
    // as it stands, and nothing without a shortcut; no state of the menu warns, and the action's
    // key still runs it while the menu shows the text.
    function test_shortcutKinds_data() {
        return [
            // Linter gap "value types" (CONTRIBUTING.md).
            { tag: "standard key of several bindings", shortcut: StandardKey.Undo, text: "Ctrl+Z", key: Qt.Key_Z }, // qmllint disable unqualified
            { tag: "sequence", shortcut: "Ctrl+S", text: "Ctrl+S", key: Qt.Key_S },
            { tag: "none", shortcut: undefined, text: "" },
        ]
    }

    function test_shortcutKinds(data) {
        Qt.styleHints.showShortcutsInContextMenus = true // qmllint disable type
        const menu = createTemporaryObject(shortcutMenuComponent, canvas)
        if (data.shortcut !== undefined)
            menu.action.shortcut = data.shortcut
        const triggered = createTemporaryObject(spyComponent, testCase, { target: menu.action, signalName: "triggered" })
        function shortcutLabel() {
            const content = menu.itemAt(0).contentItem
            for (let i = 0; i < content.children.length; ++i) {
                if (content.children[i] instanceof Loader)
                    return content.children[i].item
            }
            return null
        }
        // Highlighted and pressed, then clicked; then by the action's own key, which the menu's
        // text must not take from it.
        for (let round = 0; round < 2; ++round) {
            menu.open()
            tryCompare(menu, "opened", true)
            const label = shortcutLabel()
            compare(label ? label.text : "", data.text)
            const item = menu.itemAt(0)
            menu.currentIndex = 0
            compare(label ? label.text : "", data.text)
            if (round === 0) {
                mousePress(item)
                compare(label ? label.text : "", data.text)
                mouseRelease(item)
                compare(triggered.count, 1)
            } else if (data.key === undefined) {
                menu.close()
            } else {
                keyClick(data.key, Qt.ControlModifier)
                compare(triggered.count, 2)
            }
            tryCompare(menu, "visible", false)
            // Closed, the label holds no sequence.
            if (label)
                compare(label.text, "")
        }
        // The shortcut and the action change while the menu is open.
        menu.open()
        tryCompare(menu, "opened", true)
        menu.action.shortcut = StandardKey.Copy // qmllint disable unqualified
        tryVerify(() => shortcutLabel() && shortcutLabel().text === "Ctrl+C")
        menu.action.shortcut = "Ctrl+Shift+K"
        compare(shortcutLabel().text, "Ctrl+Shift+K")
        menu.itemAt(0).action = null
        verify(!shortcutLabel())
    }

    // A menu made narrower than its items: the shortcut gives way and never draws over the label.
    function test_shortcutInNarrowMenu_data() {
        return [
            { tag: "a little short", cut: 10 },
            { tag: "far too narrow", cut: 120 },
        ]
    }

    function test_shortcutInNarrowMenu(data) {
        Qt.styleHints.showShortcutsInContextMenus = true // qmllint disable type
        const menu = createMenu(actionMenuComponent, false)
        menu.open()
        tryCompare(menu, "opened", true)
        const item = menu.itemAt(0)
        const content = item.contentItem
        let loader = null
        for (let i = 0; i < content.children.length; ++i) {
            if (content.children[i] instanceof Loader)
                loader = content.children[i]
        }
        tryVerify(() => loader.item && loader.item.text !== "")
        menu.width = item.implicitWidth + menu.leftPadding + menu.rightPadding - data.cut
        tryCompare(item, "width", menu.availableWidth)
        const label = content.labelRect
        verify(loader.x >= label.x + label.width, "shortcut at " + loader.x + ", label ends at " + (label.x + label.width))
        // Drawn: the label looks the same as without the shortcut.
        waitForRendering(menu.contentItem)
        const withShortcut = grabImage(canvas)
        const area = content.mapToItem(canvas, label.x, label.y, label.width, label.height)
        Qt.styleHints.showShortcutsInContextMenus = false // qmllint disable type
        verify(!loader.item)
        compare(content.labelRect, label)
        waitForRendering(menu.contentItem)
        const without = grabImage(canvas)
        for (let y = Math.ceil(area.y); y < Math.floor(area.y + area.height); ++y) {
            for (let x = Math.ceil(area.x); x < Math.floor(area.x + area.width); ++x) {
                if (!Pixels.near(withShortcut.pixel(x, y), without.pixel(x, y)))
                    fail("the shortcut draws over the label at " + x + "," + y)
            }
        }
        // Wide enough again, it shows whole.
        Qt.styleHints.showShortcutsInContextMenus = true // qmllint disable type
        menu.width = item.implicitWidth + menu.leftPadding + menu.rightPadding + 50
        tryVerify(() => loader.item && loader.width === loader.item.implicitWidth && loader.width > 0)
    }

    // The texts of a menu start at one x, whatever each item shows, and the room goes once
    // the item that needed it is hidden.
    function test_alignedInMenu_data() {
        return [{ tag: "left to right", rtl: false }, { tag: "right to left", rtl: true }]
    }

    function test_alignedInMenu(data) {
        const menu = createMenu(checkMenuComponent, data.rtl)
        menu.open()
        tryCompare(menu, "opened", true)
        const plain = menu.itemAt(0)
        const checkable = menu.itemAt(1)
        compare(plain.mirrored, data.rtl)
        function textStart(item) {
            const content = item.contentItem
            // The layout takes leftPadding as the start padding, also when mirrored.
            return data.rtl ? content.x + content.width - content.leftPadding : content.x + content.leftPadding
        }
        compare(textStart(plain), textStart(checkable))
        checkable.visible = false
        compare(checkable.height, 0)
        compare(textStart(plain), data.rtl ? plain.width - Impl.Units.mediumHorizontalPadding
                                           : Impl.Units.mediumHorizontalPadding)
    }

    Component {
        id: templateMenuComponent
        T.Menu {
            id: templateMenu
            delegate: MenuItem {}
            contentItem: ListView {
                implicitHeight: contentHeight
                model: templateMenu.contentModel
            }
            MenuItem {
                text: "Open"
            }
            MenuItem {
                text: "Wrap lines"
                checkable: true
                icon.name: "document-open"
            }
            Menu {
                title: "More"
            }
        }
    }

    // A menu that is not the style's tells its items nothing: each keeps only its own room.
    function test_inOtherMenu() {
        const menu = createTemporaryObject(templateMenuComponent, canvas)
        menu.open()
        tryCompare(menu, "opened", true)
        const plain = menu.itemAt(0)
        compare(plain.menu, menu)
        verify(menu.itemAt(1).indicator.visible)
        verify(menu.itemAt(2).arrow.visible)
        compare(plain.leftPadding + plain.contentItem.leftPadding, Impl.Units.mediumHorizontalPadding)
        compare(plain.rightPadding + plain.contentItem.rightPadding, Impl.Units.mediumHorizontalPadding)
    }

    Component {
        id: plainArrowMenuComponent
        Menu {
            MenuItem {
                text: "Open"
            }
            Menu {
                title: "Recent files"
                MenuItem {
                    text: "Notes"
                }
            }
        }
    }
    Component {
        id: fullMenuComponent
        Menu {
            Action {
                text: "Save"
                icon.name: "document-save"
                shortcut: "Ctrl+S"
            }
            MenuItem {
                text: "Wrap lines"
                checkable: true
                checked: true
            }
            MenuItem {
                text: "Sort by name"
                checkable: true
                autoExclusive: true
            }
            Menu {
                title: "Recent files"
                MenuItem {
                    text: "Notes"
                }
            }
            MenuItem {
                text: "Quit"
                icon.name: "dialog-close"
            }
        }
    }

    // Right to left, every part of an item stands where the reflection of the left-to-right
    // item puts it: paddings, indicator, icon, label, shortcut and submenu arrow.
    function test_mirroredIsReflection_data() {
        return [
            { tag: "text and a submenu", component: plainArrowMenuComponent },
            { tag: "indicators, icons, shortcut and a submenu", component: fullMenuComponent },
        ]
    }

    function test_mirroredIsReflection(data) {
        // The loader of the action's shortcut text, while it shows one.
        function shortcutOf(item) {
            const content = item.contentItem
            for (let i = 0; i < content.children.length; ++i) {
                if (content.children[i] instanceof Loader && content.children[i].item)
                    return content.children[i]
            }
            return null
        }
        Qt.styleHints.showShortcutsInContextMenus = true // qmllint disable type
        // Each part's rectangle in the item's own coordinates.
        function parts(item) {
            let result = {}
            const content = item.contentItem
            function add(name, part, rect) {
                const mapped = part.mapToItem(item, rect.x, rect.y, rect.width, rect.height)
                result[name] = { x: mapped.x, y: mapped.y, width: mapped.width, height: mapped.height }
            }
            add("content", content, Qt.rect(0, 0, content.width, content.height))
            add("label", content, content.labelRect)
            if (content.hasIcon)
                add("icon", content, content.iconRect)
            if (item.indicator && item.indicator.item)
                add("indicator", item.indicator.item, Qt.rect(0, 0, item.indicator.item.width, item.indicator.item.height))
            if (item.arrow && item.arrow.visible)
                add("arrow", item.arrow, Qt.rect(0, 0, item.arrow.width, item.arrow.height))
            const shortcut = shortcutOf(item)
            if (shortcut)
                add("shortcut", shortcut, Qt.rect(0, 0, shortcut.width, shortcut.height))
            return { width: item.width, leftPadding: item.leftPadding, rightPadding: item.rightPadding, parts: result }
        }
        // One menu at a time, so that both take the same mnemonics and their labels match.
        function measure(rtl) {
            const menu = createMenu(data.component, rtl)
            menu.open()
            tryCompare(menu, "opened", true)
            let items = []
            for (let i = 0; i < menu.count; ++i) {
                const item = menu.itemAt(i)
                compare(item.mirrored, rtl)
                tryVerify(() => !item.action || (shortcutOf(item) && shortcutOf(item).width > 0))
                items.push(parts(item))
                items[i].text = item.text
            }
            const width = menu.width
            menu.close()
            tryCompare(menu, "visible", false)
            menu.destroy()
            return { width: width, items: items }
        }
        const ltr = measure(false)
        const rtl = measure(true)
        compare(rtl.width, ltr.width)
        for (let i = 0; i < ltr.items.length; ++i) {
            const left = ltr.items[i]
            const right = rtl.items[i]
            const name = left.text
            compare(right.width, left.width, name + ": width")
            compare(right.leftPadding, left.rightPadding, name + ": left padding")
            compare(right.rightPadding, left.leftPadding, name + ": right padding")
            compare(Object.keys(right.parts).sort(), Object.keys(left.parts).sort(), name + ": parts")
            for (const part in left.parts) {
                const e = left.parts[part]
                const a = right.parts[part]
                compare(a.x, left.width - e.x - e.width, name + ": x of " + part)
                compare(a.y, e.y, name + ": y of " + part)
                compare(a.width, e.width, name + ": width of " + part)
                compare(a.height, e.height, name + ": height of " + part)
            }
        }
    }

    // An application may take the content item away; the item goes on without it.
    function test_noContentItem_data() {
        return [
            { tag: "on its own", inMenu: false },
            { tag: "in a menu", inMenu: true, index: 0 },
            { tag: "opening a submenu", inMenu: true, index: 1 },
        ]
    }

    function test_noContentItem(data) {
        let item
        if (data.inMenu) {
            const menu = createMenu(subMenuComponent, false)
            menu.open()
            tryCompare(menu, "opened", true)
            item = menu.itemAt(data.index)
        } else {
            item = createTemporaryObject(itemComponent, canvas, { text: "Open", "icon.name": "document-open" })
        }
        const height = item.implicitHeight
        item.contentItem = null
        compare(item.contentItem, null)
        compare(item.baselineOffset, 0)
        item.text = "Open again"
        item.checkable = true
        item.highlighted = true
        item.checked = true
        verify(item.implicitHeight > 0 && item.implicitHeight <= height)
        waitForRendering(item)
    }
}
