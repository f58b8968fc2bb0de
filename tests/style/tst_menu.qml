import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl
import "../harness/pixels.js" as Pixels

// Menu: opening from a button and at the pointer, keyboard navigation, submenus, checkable and
// action items, items that come, go and hide while open, long menus and bad input.
TestCase {
    id: testCase
    name: "Menu"
    when: windowShown
    width: 400
    height: 400
    visible: true

    Rectangle {
        id: canvas
        anchors.fill: parent
        color: "#00ff00"
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    Component {
        id: buttonMenuComponent
        Button {
            property alias menu: menu
            x: 20
            y: 20
            text: "File"
            onClicked: menu.open()
            Menu {
                id: menu
                y: parent.height
                MenuItem {
                    text: "Open"
                }
                MenuItem {
                    text: "Save"
                }
            }
        }
    }

    Component {
        id: contextComponent
        MouseArea {
            property alias menu: menu
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onClicked: mouse => menu.popup(mouse.x, mouse.y)
            Menu {
                id: menu
                MenuItem {
                    text: "Copy"
                }
                MenuItem {
                    text: "Paste"
                }
            }
        }
    }

    Component {
        id: fileMenuComponent
        Menu {
            MenuItem {
                text: "Open"
            }
            MenuSeparator {}
            MenuItem {
                text: "Save"
            }
            MenuItem {
                text: "Disabled"
                enabled: false
            }
            MenuItem {
                text: "Wrap lines"
                checkable: true
            }
            Menu {
                title: "Recent"
                MenuItem {
                    text: "Report.odt"
                }
                MenuItem {
                    text: "Notes.txt"
                }
            }
        }
    }

    Component {
        id: actionMenuComponent
        Menu {
            property alias group: group
            property alias left: left
            property alias right: right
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
                text: "Align right"
                checkable: true
                ActionGroup.group: group
            }
        }
    }

    Component {
        id: itemComponent
        MenuItem {}
    }

    Component {
        id: emptyMenuComponent
        Menu {}
    }

    Component {
        id: separatorComponent
        MenuSeparator {}
    }

    function cleanup() {
        Tesra.Units.reset()
        Tesra.Settings.reset()
        Qt.styleHints.showShortcutsInContextMenus = false // qmllint disable type
    }

    // A popup does not follow the layout direction of the item it belongs to: applications
    // mirror its own item.
    function mirror(menu, rtl) {
        const popupItem = menu.contentItem.parent
        popupItem.LayoutMirroring.enabled = rtl
        popupItem.LayoutMirroring.childrenInherit = true
    }

    function openMenu(component, rtl) {
        const menu = createTemporaryObject(component, canvas)
        mirror(menu, rtl ?? false)
        menu.open()
        tryCompare(menu, "opened", true)
        return menu
    }

    function test_panel() {
        const menu = openMenu(fileMenuComponent)
        compare(menu.padding, Tesra.Units.smallSpacing)
        compare(menu.margins, 0)
        compare(menu.overlap, menu.background.border.width)
        compare(menu.background.radius, Impl.Units.smallRadius)
        compare(menu.background.border.color, Impl.Theme.separatorColor())
        compare(menu.background.color, menu.background.Tesra.Theme.backgroundColor)
        // The widest visible item, with the paddings.
        let widest = 0
        for (let i = 0; i < menu.count; ++i)
            widest = Math.max(widest, menu.itemAt(i).implicitWidth)
        compare(menu.implicitWidth, Math.max(Tesra.Units.gridUnit * 8, widest + menu.leftPadding + menu.rightPadding))
        // Short: neither flicks nor clips, and makes no scroll bar it would never show.
        verify(!menu.contentItem.interactive)
        verify(!menu.contentItem.clip)
        compare(menu.contentItem.ScrollBar.vertical, null)
    }

    function test_emptyMenu() {
        const menu = createTemporaryObject(emptyMenuComponent, canvas)
        compare(menu.implicitWidth, Tesra.Units.gridUnit * 8)
        compare(menu.implicitHeight, Impl.Units.mediumControlHeight)
        menu.open()
        tryCompare(menu, "opened", true)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Return)
        compare(menu.currentIndex, -1)
        keyClick(Qt.Key_Escape)
        tryCompare(menu, "visible", false)
    }

    function test_onlySeparators() {
        const menu = createTemporaryObject(emptyMenuComponent, canvas)
        for (let i = 0; i < 3; ++i)
            menu.addItem(createTemporaryObject(separatorComponent, testCase))
        menu.open()
        tryCompare(menu, "opened", true)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Up)
        compare(menu.currentIndex, -1)
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Escape)
        tryCompare(menu, "visible", false)
    }

    function test_longText() {
        const menu = createTemporaryObject(emptyMenuComponent, canvas)
        menu.addItem(createTemporaryObject(itemComponent, testCase, { text: "W".repeat(10000) }))
        menu.open()
        tryCompare(menu, "opened", true)
        keyClick(Qt.Key_Down)
        compare(menu.currentIndex, 0)
        keyClick(Qt.Key_Return)
        tryCompare(menu, "visible", false)
    }

    function test_openFromButton() {
        const button = createTemporaryObject(buttonMenuComponent, canvas)
        mouseClick(button)
        const menu = button.menu
        tryCompare(menu, "opened", true)
        compare(menu.y, button.height)
        // The menu fades in: it starts transparent.
        const opacityAnimation = menu.enter.animations[0].animations[0]
        compare(opacityAnimation.duration, Tesra.Units.shortDuration)
        compare(opacityAnimation.easing.type, Easing.OutCubic)
        compare(menu.opacity, 1)
        const item = menu.itemAt(1)
        mouseClick(item)
        tryCompare(menu, "visible", false)
    }

    function test_contextMenu() {
        const area = createTemporaryObject(contextComponent, canvas)
        mouseClick(area, 150, 120, Qt.RightButton)
        const menu = area.menu
        tryCompare(menu, "opened", true)
        compare(menu.x, 150)
        compare(menu.y, 120)
        // A click elsewhere closes it.
        mouseClick(canvas, 380, 380)
        tryCompare(menu, "visible", false)
    }

    // The highlight skips separators and disabled items and goes round at both ends.
    function test_keyboard() {
        const menu = openMenu(fileMenuComponent)
        const expectedDown = [0, 2, 4, 5, 0, 2]
        let seen = []
        for (let i = 0; i < expectedDown.length; ++i) {
            keyClick(Qt.Key_Down)
            seen.push(menu.currentIndex)
        }
        compare(seen, expectedDown)
        seen = []
        const expectedUp = [0, 5, 4, 2, 0]
        for (let i = 0; i < expectedUp.length; ++i) {
            keyClick(Qt.Key_Up)
            seen.push(menu.currentIndex)
        }
        compare(seen, expectedUp)
        // The list's highlight follows, in the selection colours; the item's own background stays hidden.
        const list = menu.contentItem
        compare(list.currentIndex, 0)
        verify(list.highlightItem)
        tryCompare(list.highlightItem, "y", menu.itemAt(0).y)
        verify(!menu.itemAt(0).background.visible)
        compare(menu.itemAt(0).Tesra.Theme.colorSet, Tesra.Theme.Selection)
        verify(menu.itemAt(2).Tesra.Theme.inherit)
    }

    function test_highlightPixels() {
        Tesra.Units.shortDuration = 0
        const menu = openMenu(fileMenuComponent)
        keyClick(Qt.Key_Down)
        const list = menu.contentItem
        tryCompare(list.highlightItem, "y", 0)
        // A frame of what is there now: with nothing left to draw none comes, and the wait
        // would run to its timeout.
        list.Window.window.update()
        waitForRendering(list)
        const item = menu.itemAt(0)
        const image = grabImage(list)
        const fill = image.pixel(list.width / 2, item.height - 3)
        const expected = list.highlightItem.Tesra.Theme.alternateBackgroundColor
        verify(Pixels.near(fill, expected, Pixels.blended), Pixels.describe("highlight", fill, expected))
    }

    Component {
        id: iconMenuComponent
        Menu {
            MenuItem {
                text: "Refresh"
                icon.name: "document-revert"
            }
            MenuItem {
                text: "Open"
                icon.name: "document-open"
            }
        }
    }

    Component {
        id: comboComponent
        ComboBox {
            x: 20
            y: 20
            model: ["Refresh", "Open", "Save"]
        }
    }

    Item {
        id: selectionSet
        Tesra.Theme.colorSet: Tesra.Theme.Selection
        Tesra.Theme.inherit: false
    }

    // Of the pixels of a rectangle of the image, the one that stands out most from fill.
    function strongestPixel(image, rect, fill) {
        let strongest = fill
        for (let y = Math.ceil(rect.y); y < Math.floor(rect.y + rect.height); ++y) {
            for (let x = Math.ceil(rect.x); x < Math.floor(rect.x + rect.width); ++x) {
                const pixel = image.pixel(x, y)
                if (Pixels.distance(pixel, fill) > Pixels.distance(strongest, fill))
                    strongest = pixel
            }
        }
        return strongest
    }

    function luminance(colour) {
        const c = Qt.color(colour)
        const channel = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
    }

    function contrast(a, b) {
        const la = luminance(a)
        const lb = luminance(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }

    // The list's highlight is in the Selection colours, so the text and icon of the item it
    // marks are too: readable on it in both schemes. A menu item's own background stays hidden.
    function test_highlightReadable_data() {
        return [
            { tag: "menu, light", combo: false, scheme: "light" },
            { tag: "menu, dark", combo: false, scheme: "dark" },
            { tag: "combo box popup, light", combo: true, scheme: "light" },
            { tag: "combo box popup, dark", combo: true, scheme: "dark" },
        ]
    }

    function test_highlightReadable(data) {
        Tesra.Units.shortDuration = 0
        Tesra.Settings.colorScheme = data.scheme
        let menu
        if (data.combo) {
            const combo = createTemporaryObject(comboComponent, canvas)
            mouseClick(combo)
            menu = combo.popup
            tryCompare(menu, "opened", true)
            compare(combo.highlightedIndex, 0)
        } else {
            menu = openMenu(iconMenuComponent)
            keyClick(Qt.Key_Down)
        }
        const list = menu.contentItem
        const item = list.itemAtIndex(0)
        verify(item.highlighted)
        tryCompare(list.highlightItem, "y", item.y)
        verify(!item.background.visible)
        compare(item.Tesra.Theme.colorSet, Tesra.Theme.Selection)
        verify(!item.Tesra.Theme.inherit)
        const other = list.itemAtIndex(1)
        verify(other.Tesra.Theme.inherit)
        // A frame of what is there now: with nothing left to draw none comes, and the wait
        // would run to its timeout.
        list.Window.window.update()
        waitForRendering(list)
        // The window's image: the popup's own items are not where a grab of them looks.
        const image = grabImage(canvas)
        const fill = list.highlightItem.Tesra.Theme.alternateBackgroundColor
        const text = selectionSet.Tesra.Theme.textColor
        const content = item.contentItem
        const labelRect = content.mapToItem(canvas, content.labelRect.x, content.labelRect.y,
                                            content.labelRect.width, content.labelRect.height)
        const label = strongestPixel(image, labelRect, fill)
        verify(Pixels.near(label, text, Pixels.painted), Pixels.describe("label", label, text))
        verify(contrast(label, fill) >= 4.5, "label " + label + " on " + fill + ": " + contrast(label, fill))
        if (!data.combo) {
            const iconRect = content.mapToItem(canvas, content.iconRect.x, content.iconRect.y,
                                               content.iconRect.width, content.iconRect.height)
            const icon = strongestPixel(image, iconRect, fill)
            verify(Pixels.near(icon, text, Pixels.painted), Pixels.describe("icon", icon, text))
        }
        // Moved on, the item takes the menu's colours again.
        keyClick(Qt.Key_Down)
        tryVerify(() => item.Tesra.Theme.inherit)
        compare(other.Tesra.Theme.colorSet, Tesra.Theme.Selection)
    }

    function test_enterTriggers() {
        const menu = openMenu(fileMenuComponent)
        const triggered = createTemporaryObject(spyComponent, testCase, { target: menu.itemAt(2), signalName: "triggered" })
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        compare(triggered.count, 1)
        tryCompare(menu, "visible", false)
    }

    function test_checkable() {
        const menu = openMenu(fileMenuComponent)
        const item = menu.itemAt(4)
        verify(!item.checked)
        menu.currentIndex = 4
        keyClick(Qt.Key_Return)
        verify(item.checked)
        tryCompare(menu, "visible", false)
        // Every item of the menu keeps the indicator's room, so their texts line up.
        compare(menu.itemAt(0).leftPadding + menu.itemAt(0).contentItem.leftPadding,
                item.leftPadding + item.contentItem.leftPadding)
    }

    function test_submenu_data() {
        return [{ tag: "left to right", rtl: false }, { tag: "right to left", rtl: true }]
    }

    // Right opens a submenu and Left closes it; mirrored the other way round. Escape closes one
    // level at a time.
    function test_submenu(data) {
        const menu = createTemporaryObject(fileMenuComponent, canvas)
        const subMenu = menu.menuAt(5)
        mirror(menu, data.rtl)
        mirror(subMenu, data.rtl)
        // With room on both sides.
        menu.x = 150
        menu.open()
        tryCompare(menu, "opened", true)
        menu.currentIndex = 5
        keyClick(data.rtl ? Qt.Key_Left : Qt.Key_Right)
        tryCompare(subMenu, "opened", true)
        compare(subMenu.currentIndex, 0)
        // It opens beside its item (its position is relative to the item), on the far side.
        const item = menu.itemAt(5)
        compare(subMenu.parent, item)
        if (data.rtl)
            verify(subMenu.x + subMenu.width <= menu.overlap, subMenu.x + " + " + subMenu.width)
        else
            verify(subMenu.x >= item.width - menu.overlap, subMenu.x + " " + item.width)
        keyClick(data.rtl ? Qt.Key_Right : Qt.Key_Left)
        tryCompare(subMenu, "visible", false)
        verify(menu.visible)
        keyClick(data.rtl ? Qt.Key_Left : Qt.Key_Right)
        tryCompare(subMenu, "opened", true)
        keyClick(Qt.Key_Escape)
        tryCompare(subMenu, "visible", false)
        verify(menu.visible)
        keyClick(Qt.Key_Escape)
        tryCompare(menu, "visible", false)
    }

    // Actions make items of their own; a triggered one checks itself and its group unchecks the other.
    function test_actions() {
        const menu = openMenu(actionMenuComponent)
        compare(menu.count, 2)
        const first = menu.itemAt(0)
        const second = menu.itemAt(1)
        compare(first.action, menu.left)
        verify(first.checked)
        verify(first.indicator.item instanceof Impl.CheckIndicator)
        menu.currentIndex = 1
        keyClick(Qt.Key_Return)
        verify(menu.right.checked)
        verify(!menu.left.checked)
        verify(second.checked)
        verify(!first.checked)
        compare(menu.group.checkedAction, menu.right)
    }

    // Adding, removing or hiding an item while the menu is open lines the texts up again at once.
    function test_changesWhileOpen() {
        const menu = openMenu(emptyMenuComponent)
        const plain = createTemporaryObject(itemComponent, testCase, { text: "Open" })
        menu.addItem(plain)
        function textStart() {
            return plain.leftPadding + plain.contentItem.leftPadding
        }
        const alone = textStart()
        compare(alone, Impl.Units.mediumHorizontalPadding)
        const checkable = createTemporaryObject(itemComponent, testCase, { text: "Wrap", checkable: true })
        menu.addItem(checkable)
        compare(textStart(), checkable.leftPadding + checkable.contentItem.leftPadding)
        verify(textStart() > alone)
        checkable.visible = false
        compare(textStart(), alone)
        checkable.visible = true
        compare(textStart(), checkable.leftPadding + checkable.contentItem.leftPadding)
        menu.removeItem(checkable)
        compare(textStart(), alone)
        // An item with an icon keeps icon room on the others.
        const iconned = createTemporaryObject(itemComponent, testCase, { text: "Save", "icon.name": "document-save" })
        menu.addItem(iconned)
        compare(textStart(), iconned.leftPadding + iconned.contentItem.leftPadding + iconned.icon.width + iconned.spacing)
        // The menu grows and shrinks with its widest item.
        const wide = createTemporaryObject(itemComponent, testCase, { text: "A much longer text than the others" })
        menu.addItem(wide)
        compare(menu.contentItem.implicitWidth, wide.implicitWidth)
        wide.visible = false
        verify(menu.contentItem.implicitWidth < wide.implicitWidth)
    }

    // The scroll bar of a long menu stands along the list's end edge, over its whole height,
    // and scrolls it.
    function test_longMenuScrollBar_data() {
        return [{ tag: "left to right", rtl: false }, { tag: "right to left", rtl: true }]
    }

    function test_longMenuScrollBar(data) {
        const menu = createTemporaryObject(emptyMenuComponent, canvas)
        mirror(menu, data.rtl)
        for (let i = 0; i < 60; ++i)
            menu.addItem(createTemporaryObject(itemComponent, testCase, { text: "Item " + i }))
        compare(menu.count, 60)
        menu.open()
        tryCompare(menu, "opened", true)
        const list = menu.contentItem
        const bar = list.ScrollBar.vertical
        verify(bar)
        // Not one of the menu's items.
        compare(menu.count, 60)
        const place = bar.mapToItem(list, 0, 0)
        compare(place.x, data.rtl ? 0 : list.width - bar.width)
        compare(place.y, 0)
        compare(bar.height, list.height)
        verify(bar.size < 1)
        bar.position = 0.5
        tryVerify(() => list.contentY > list.originY)
    }

    function test_longMenu() {
        const menu = createTemporaryObject(emptyMenuComponent, canvas)
        for (let i = 0; i < 60; ++i)
            menu.addItem(createTemporaryObject(itemComponent, testCase, { text: "Item " + i }))
        menu.open()
        tryCompare(menu, "opened", true)
        const list = menu.contentItem
        verify(list.interactive)
        verify(list.clip)
        verify(list.ScrollBar.vertical)
        verify(list.ScrollBar.vertical.visible)
        verify(menu.height <= testCase.height)
        // Keyboard navigation brings far items into view.
        keyClick(Qt.Key_Up)
        compare(menu.currentIndex, 59)
        tryVerify(() => list.contentY > 0)
        // A drag flicks it.
        keyClick(Qt.Key_Down)
        compare(menu.currentIndex, 0)
        tryCompare(list, "contentY", list.originY)
        mouseDrag(list, list.width / 2, list.height - 10, 0, -150)
        tryVerify(() => list.contentY > list.originY)
    }

    // Twenty levels of submenus open one after the other and close one at a time.
    function test_deepNesting() {
        let source = "import QtQuick.Controls; Menu { MenuItem { text: 'Top' } "
        for (let i = 0; i < 20; ++i)
            source += "Menu { title: 'Level " + i + "'; "
        source += "MenuItem { text: 'Bottom' } "
        for (let i = 0; i < 20; ++i)
            source += "} "
        source += "}"
        const top = createTemporaryQmlObject(source, canvas)
        top.open()
        tryCompare(top, "opened", true)
        let menu = top
        let menus = [top]
        for (let i = 0; i < 20; ++i) {
            menu.currentIndex = i === 0 ? 1 : 0
            const next = menu.menuAt(menu.currentIndex)
            verify(next)
            keyClick(Qt.Key_Right)
            tryCompare(next, "opened", true)
            menu = next
            menus.push(menu)
        }
        for (let i = menus.length - 1; i >= 0; --i) {
            keyClick(Qt.Key_Escape)
            tryCompare(menus[i], "visible", false)
        }
    }

    // Items made for actions and a submenu in one menu: the action's item keeps the arrow's
    // room as soon as the menu opens, without the menu's reckoning going round in a loop.
    function test_actionBesideSubmenu_data() {
        return [
            { tag: "action first", source: "Action { text: 'Save' } Menu { title: 'Recent'; MenuItem { text: 'Notes' } }" },
            { tag: "submenu first", source: "Menu { title: 'Recent'; MenuItem { text: 'Notes' } } Action { text: 'Save' }" },
            { tag: "actions with icons and shortcuts",
              source: "Action { text: 'New'; icon.name: 'document-open'; shortcut: 'Ctrl+N' } "
                      + "Action { text: 'Save'; icon.name: 'document-save'; shortcut: 'Ctrl+S' } MenuSeparator {} "
                      + "Menu { title: 'Recent'; MenuItem { text: 'Notes' } } MenuItem { text: 'Quit' }" },
        ]
    }

    function test_actionBesideSubmenu(data) {
        Qt.styleHints.showShortcutsInContextMenus = true // qmllint disable type
        const menu = createTemporaryQmlObject("import QtQuick; import QtQuick.Controls; Menu { " + data.source + " }", canvas)
        for (let round = 0; round < 2; ++round) {
            menu.open()
            tryCompare(menu, "opened", true)
            let submenuItem = null
            for (let i = 0; i < menu.count; ++i) {
                if (menu.itemAt(i).subMenu)
                    submenuItem = menu.itemAt(i)
            }
            verify(submenuItem && submenuItem.arrow.visible)
            // The arrow's room is wider than the end padding of an item that keeps none.
            verify(submenuItem.rightPadding + submenuItem.contentItem.rightPadding > Impl.Units.mediumHorizontalPadding)
            for (let i = 0; i < menu.count; ++i) {
                const item = menu.itemAt(i)
                if (!(item instanceof MenuItem))
                    continue
                compare(item.rightPadding + item.contentItem.rightPadding,
                        submenuItem.rightPadding + submenuItem.contentItem.rightPadding)
            }
            menu.close()
            tryCompare(menu, "visible", false)
        }
    }

    Component {
        id: tipButtonComponent
        Button {
            x: 20
            y: 300
            text: "Tip"
            ToolTip.text: "A tip"
        }
    }
    Component {
        id: tipComponent
        ToolTip {
            text: "A tip of its own"
        }
    }

    // A tool tip that has come and gone leaves Escape to the menus.
    function test_escapeAfterToolTip_data() {
        return [
            { tag: "attached tool tip", attached: true },
            { tag: "tool tip item", attached: false },
        ]
    }

    function test_escapeAfterToolTip(data) {
        Tesra.Units.toolTipDelay = 0
        const button = createTemporaryObject(tipButtonComponent, canvas)
        const tip = data.attached ? button.ToolTip.toolTip : createTemporaryObject(tipComponent, button)
        if (data.attached)
            button.ToolTip.show("A tip")
        else
            tip.open()
        tryCompare(tip, "opened", true)
        if (data.attached)
            button.ToolTip.hide()
        else
            tip.close()
        tryCompare(tip, "visible", false)
        for (let round = 0; round < 2; ++round) {
            const menu = openMenu(fileMenuComponent)
            keyClick(Qt.Key_Escape)
            tryCompare(menu, "visible", false)
            menu.destroy()
        }
        // Escape still closes the tip itself.
        tip.open()
        tryCompare(tip, "opened", true)
        keyClick(Qt.Key_Escape)
        tryCompare(tip, "visible", false)
    }
}
