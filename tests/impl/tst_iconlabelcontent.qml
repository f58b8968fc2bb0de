pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// The icon-and-label contents on template fixtures: the room they keep for indicators, icons
// and arrows on either side, their items and animations, the focus underline and the shortcut.
TestCase {
    id: testCase
    name: "IconLabelContent"
    when: windowShown
    width: 400
    height: 200
    visible: true

    readonly property int spacing: 6
    readonly property int hp: 3
    readonly property int indicatorWidth: 20

    Rectangle {
        id: canvas
        width: 400
        height: 200
        color: "white"
    }

    Component {
        id: buttonComponent
        T.Button {
            id: button
            width: 200
            height: 40
            spacing: testCase.spacing
            icon.width: 16
            icon.height: 16
            text: "Save"
            contentItem: Impl.IconLabelContent {
                control: button
                padding: 2
                horizontalPadding: testCase.hp
            }
        }
    }

    // A check box whose indicator sits at its start, at its far end, or where indicatorX says.
    Component {
        id: checkBoxComponent
        T.CheckBox {
            id: box
            property bool rtl: false
            property bool indicatorAtEnd: false
            property bool indicatorShown: true
            property real indicatorX: NaN
            LayoutMirroring.enabled: rtl
            width: 200
            height: 30
            spacing: testCase.spacing
            text: "Check"
            indicator: Rectangle {
                x: !isNaN(box.indicatorX) ? box.indicatorX : box.indicatorAtEnd !== box.mirrored ? box.width - width : 0
                y: (box.height - height) / 2
                width: testCase.indicatorWidth
                height: testCase.indicatorWidth
                visible: box.indicatorShown
                color: "gray"
            }
            contentItem: Impl.InlineIconLabelContent {
                control: box
                horizontalPadding: testCase.hp
                alignment: Qt.AlignLeft | Qt.AlignVCenter
            }
        }
    }

    Component {
        id: menuItemComponent
        T.MenuItem {
            id: item
            property bool rtl: false
            property bool arrowShown: false
            LayoutMirroring.enabled: rtl
            width: 300
            height: 30
            spacing: testCase.spacing
            text: "Open"
            icon.width: 16
            icon.height: 16
            arrow: Rectangle {
                x: item.mirrored ? 0 : item.width - width
                width: 12
                height: 12
                visible: item.arrowShown
            }
            contentItem: Impl.IconLabelShortcutContent {
                control: item
                horizontalPadding: testCase.hp
                alignment: Qt.AlignLeft | Qt.AlignVCenter
            }
        }
    }

    // A caller's own label, made from its component instead of the content's plain Text.
    Component {
        id: ownLabelButtonComponent
        T.Button {
            id: ownLabelButton
            width: 200
            height: 40
            text: "Own"
            contentItem: Impl.IconLabelContent {
                control: ownLabelButton
                labelComponent: Component {
                    Rectangle {
                        property string text
                        property font font
                        property int horizontalAlignment
                        property int verticalAlignment
                        property bool firstLayoutCompleted: false
                        implicitWidth: 30
                        implicitHeight: 10
                    }
                }
            }
        }
    }

    Component {
        id: actionComponent
        T.Action {
            property int triggers: 0
            text: "Export"
            onTriggered: triggers++
        }
    }

    function cleanup() {
        Qt.styleHints.showShortcutsInContextMenus = true
    }

    function childNamed(item, name) {
        return Array.from(item.children).find(child => child.objectName === name) ?? null
    }

    function shortcutLoader(content) {
        return Array.from(content.children).find(child => child instanceof Loader)
    }

    // Room is kept on the side where the indicator is, the icon room at the start next to it,
    // the arrow room at the end; "left" and "right" are start and end for the layout.
    function test_paddings_data() {
        const indicator = indicatorWidth + spacing
        const reserved = Impl.Units.inlineControlHeight + spacing
        return [
            { tag: "indicator at the start", component: checkBoxComponent, props: {},
              left: hp + indicator, right: hp, opposite: false },
            { tag: "indicator at the start, mirrored", component: checkBoxComponent, props: { rtl: true },
              left: hp + indicator, right: hp, opposite: false },
            { tag: "indicator at the end", component: checkBoxComponent, props: { indicatorAtEnd: true },
              left: hp, right: hp + indicator, opposite: true },
            { tag: "indicator at the end, mirrored", component: checkBoxComponent, props: { indicatorAtEnd: true, rtl: true },
              left: hp, right: hp + indicator, opposite: true },
            { tag: "indicator at the centre", component: checkBoxComponent, props: { indicatorX: 90 },
              left: hp + indicator, right: hp, opposite: false },
            { tag: "indicator at the centre, mirrored", component: checkBoxComponent, props: { indicatorX: 90, rtl: true },
              left: hp, right: hp + indicator, opposite: true },
            { tag: "content mirrored on its own", component: checkBoxComponent, props: {}, contentProps: { mirrored: true },
              left: hp, right: hp + indicator, opposite: true },
            { tag: "empty text", component: checkBoxComponent, props: { text: "" },
              left: hp + indicator, right: hp, opposite: false },
            { tag: "hidden indicator", component: checkBoxComponent, props: { indicatorShown: false },
              left: hp, right: hp, opposite: false },
            { tag: "hidden indicator, room reserved", component: checkBoxComponent, props: { indicatorShown: false },
              contentProps: { reserveSpaceForIndicator: true }, left: hp + reserved, right: hp, opposite: false },
            { tag: "no indicator", component: menuItemComponent, props: {},
              left: hp, right: hp, opposite: false },
            { tag: "no indicator, room reserved", component: menuItemComponent, props: {},
              contentProps: { reserveSpaceForIndicator: true }, left: hp + reserved, right: hp, opposite: false },
            { tag: "icon room, no icon", component: menuItemComponent, props: {},
              contentProps: { reserveSpaceForIcon: true }, left: hp + 16 + spacing, right: hp, opposite: false },
            { tag: "icon room, with an icon", component: menuItemComponent, props: { "icon.name": "document-open" },
              contentProps: { reserveSpaceForIcon: true }, left: hp, right: hp, opposite: false },
            { tag: "icon room, icon of no width", component: menuItemComponent, props: { "icon.width": 0 },
              contentProps: { reserveSpaceForIcon: true }, left: hp, right: hp, opposite: false },
            { tag: "arrow shown", component: menuItemComponent, props: { arrowShown: true },
              left: hp, right: hp + 12 + spacing, opposite: false },
            { tag: "arrow shown, mirrored", component: menuItemComponent, props: { arrowShown: true, rtl: true },
              left: hp, right: hp + 12 + spacing, opposite: false },
            { tag: "arrow hidden", component: menuItemComponent, props: {},
              left: hp, right: hp, opposite: false },
            { tag: "arrow hidden, room reserved", component: menuItemComponent, props: {},
              contentProps: { reserveSpaceForArrow: true }, left: hp, right: hp + 12 + spacing, opposite: false },
            { tag: "no arrow, room reserved", component: buttonComponent, props: {},
              contentProps: { reserveSpaceForArrow: true }, left: hp, right: hp, opposite: false },
        ]
    }

    function test_paddings(data) {
        const control = createTemporaryObject(data.component, canvas, data.props)
        const content = control.contentItem
        for (const name in data.contentProps ?? {})
            content[name] = data.contentProps[name]
        compare(content.oppositeSideIndicator, data.opposite, "opposite side")
        compare(content.leftPadding, data.left, "start padding")
        compare(content.rightPadding, data.right, "end padding")

        // The layout keeps its start-aligned content out of that room, on the start side.
        compare(childNamed(content, "labelItem") !== null, control.text !== "", "label item")
        if (!(content.alignment & Qt.AlignLeft) || (!content.hasIcon && !content.hasLabel))
            return
        const first = content.hasIcon ? content.iconRect : content.labelRect
        if (content.mirrored)
            compare(first.x + first.width, content.width - content.leftPadding, "content at the start, mirrored")
        else
            compare(first.x, content.leftPadding, "content at the start")
    }

    // The rules follow their inputs after the control is built; a padding written by the
    // item's user stays as written, as an assignment over a binding would.
    function test_paddingsFollowAndStayWritten() {
        const box = createTemporaryObject(checkBoxComponent, canvas)
        const content = box.contentItem
        compare(content.leftPadding, hp + indicatorWidth + spacing)
        box.spacing = spacing + 5
        compare(content.leftPadding, hp + indicatorWidth + spacing + 5, "spacing followed")
        box.indicatorShown = false
        compare(content.leftPadding, hp, "hidden indicator takes no room")
        box.indicatorShown = true
        box.width = 260
        compare(content.width, box.availableWidth, "size of the control's content")
        content.leftPadding = 50
        box.spacing = spacing
        compare(content.leftPadding, 50, "written start padding kept")
        compare(content.rightPadding, hp, "end padding still follows")
        content.padding = 7
        compare(content.rightPadding, hp, "horizontalPadding written: padding does not reach it")
        compare(content.topPadding, 7, "verticalPadding follows padding")
    }

    function test_takesTheControlsState() {
        const button = createTemporaryObject(buttonComponent, canvas, { "icon.name": "document-save", "font.pixelSize": 21 })
        const content = button.contentItem
        compare(content.text, "Save")
        compare(content.font.pixelSize, 21)
        compare(content.spacing, spacing)
        compare(content.topPadding, 2)
        compare(content.bottomPadding, 2)
        compare(content.alignment, Qt.AlignCenter)
        compare(content.display, T.AbstractButton.TextBesideIcon)
        verify(Qt.colorEqual(content.color, content.Tesra.Theme.textColor))
        const icon = childNamed(content, "iconItem")
        compare(icon.source, "document-save")
        compare([icon.implicitWidth, icon.implicitHeight], [16, 16])
        verify(icon.visible)
        const label = childNamed(content, "labelItem")
        compare(label.font.pixelSize, 21)
        compare(label.elide, Text.ElideRight)
        verify(Qt.colorEqual(label.linkColor, label.Tesra.Theme.linkColor))

        button.display = T.AbstractButton.IconOnly
        compare(content.display, T.AbstractButton.IconOnly)
        tryCompare(content, "hasLabel", false)
        button.LayoutMirroring.enabled = true
        verify(content.mirrored)
    }

    // The controls hand the content their mnemonic-marked label as rich text.
    function test_showsRichText() {
        const button = createTemporaryObject(buttonComponent, canvas, { text: "Save" })
        const plainWidth = childNamed(button.contentItem, "labelItem").implicitWidth
        button.text = "<u>S</u>ave"
        compare(childNamed(button.contentItem, "labelItem").implicitWidth, plainWidth)
    }

    function test_iconThatCannotBeFoundIsHidden() {
        const button = createTemporaryObject(buttonComponent, canvas, { "icon.name": "no-such-icon-anywhere" })
        const icon = childNamed(button.contentItem, "iconItem")
        verify(icon !== null)
        verify(!icon.valid)
        verify(!icon.visible)
    }

    // Nothing animates into its first place; afterwards the label glides to each new one.
    function test_labelGlidesOnlyAfterTheFirstLayout() {
        const button = createTemporaryObject(buttonComponent, canvas, { text: "Go" })
        const content = button.contentItem
        const label = childNamed(content, "labelItem")
        verify(label.firstLayoutCompleted)
        compare(label.x, content.labelRect.x)

        button.text = "Go somewhere far away"
        const target = content.labelRect.x
        verify(label.x !== target, "jumped to " + target)
        tryCompare(label, "x", target)
    }

    // A label nobody can see takes its new place at once: out of a window (a dialog's
    // buttons given their icons as the box makes them), or hidden.
    function test_labelUnseenDoesNotGlide_data() {
        return [
            { tag: "out of a window", hidden: false },
            { tag: "hidden", hidden: true },
        ]
    }

    function test_labelUnseenDoesNotGlide(data) {
        const button = createTemporaryObject(buttonComponent, data.hidden ? canvas : null, { text: "Go" })
        const content = button.contentItem
        const label = childNamed(content, "labelItem")
        verify(label.firstLayoutCompleted)
        if (data.hidden)
            button.visible = false
        button.text = "Go somewhere far away"
        compare(label.x, content.labelRect.x)
        // Shown again, it glides as before.
        button.parent = canvas
        button.visible = true
        button.text = "Go"
        const target = content.labelRect.x
        verify(label.x !== target, "jumped to " + target)
        tryCompare(label, "x", target)
    }

    // A button sized by its content (the background is shorter than the line) is sized twice
    // while it is built, and one built shorter than its line keeps that: either way the label
    // ends in its box without gliding there, in the box the layout reports.
    Component {
        id: settlingButtonComponent
        T.Button {
            id: settling
            text: "Settles"
            padding: 4
            background: Item {
                implicitWidth: 10
                implicitHeight: 6
            }
            contentItem: Impl.IconLabelContent {
                control: settling
            }
        }
    }

    function test_labelPlacedOnceTheControlSettles_data() {
        return [
            { tag: "sized by its content", properties: {} },
            { tag: "shorter than its line", properties: { width: 100, height: 12 } },
        ]
    }

    function test_labelPlacedOnceTheControlSettles(data) {
        const button = createTemporaryObject(settlingButtonComponent, canvas, data.properties)
        const content = button.contentItem
        const label = childNamed(content, "labelItem")
        compare(content.labelRect.height, Math.min(label.implicitHeight, content.availableHeight))
        waitForItemPolished(content)
        verify(label.firstLayoutCompleted)
        compare(Qt.rect(label.x, label.y, label.width, label.height), content.labelRect)
        button.width = button.width + 40
        compare(label.height, content.labelRect.height)
        tryCompare(label, "x", content.labelRect.x)
    }

    function test_labelCreatedLaterNeverAnimates() {
        const button = createTemporaryObject(buttonComponent, canvas, { text: "" })
        const content = button.contentItem
        compare(childNamed(content, "labelItem"), null)
        button.text = "Later"
        const label = childNamed(content, "labelItem")
        verify(!label.firstLayoutCompleted)
        button.width = 300
        compare(label.x, content.labelRect.x)
    }

    // Without a component of its own the content shows a plain Text, set up as the label
    // component used to be, and recoloured with the control's colour set.
    function test_plainTextLabel() {
        const button = createTemporaryObject(buttonComponent, canvas, { text: "Plain <a href=\"x\">link</a>" })
        const content = button.contentItem
        const label = childNamed(content, "labelItem")
        verify(label instanceof Text)
        compare(content.labelComponent, null)
        compare(label.text, content.text)
        compare(label.elide, Text.ElideRight)
        compare(label.horizontalAlignment, Text.AlignHCenter)
        compare(label.verticalAlignment, Text.AlignVCenter)
        verify(label.visible)
        verify(Qt.colorEqual(label.color, content.Tesra.Theme.textColor))
        verify(Qt.colorEqual(label.linkColor, content.Tesra.Theme.linkColor))
        content.alignment = Qt.AlignLeft | Qt.AlignTop
        compare(label.horizontalAlignment, Text.AlignLeft)
        compare(label.verticalAlignment, Text.AlignTop)
        content.Tesra.Theme.colorSet = Tesra.Theme.Selection
        verify(Qt.colorEqual(label.color, content.Tesra.Theme.textColor))
        verify(Qt.colorEqual(label.linkColor, content.Tesra.Theme.linkColor))
    }

    function test_callersOwnLabelComponent() {
        const button = createTemporaryObject(ownLabelButtonComponent, canvas)
        const label = childNamed(button.contentItem, "labelItem")
        verify(label instanceof Rectangle)
        compare(label.text, "Own")
        verify(label.firstLayoutCompleted)
        compare(button.contentItem.labelRect.width, 30)
    }

    // The content shows what the control shows, whenever it changes, until the content's own
    // property of that name is set.
    function test_followsTheControl_data() {
        return [
            { tag: "text", control: { text: "Other" }, read: c => c.text, expected: "Other" },
            { tag: "icon name", control: { "icon.name": "document-open" }, read: c => c.icon.name, expected: "document-open" },
            { tag: "icon width", control: { "icon.width": 22 }, read: c => c.icon.width, expected: 22 },
            { tag: "font", control: { "font.pixelSize": 31 }, read: c => c.font.pixelSize, expected: 31 },
            { tag: "spacing", control: { spacing: 13 }, read: c => c.spacing, expected: 13 },
            { tag: "display", control: { display: T.AbstractButton.TextUnderIcon }, read: c => c.display,
              expected: T.AbstractButton.TextUnderIcon },
            { tag: "mirrored", control: { "LayoutMirroring.enabled": true }, read: c => c.mirrored, expected: true },
        ]
    }

    function test_followsTheControl(data) {
        const button = createTemporaryObject(buttonComponent, canvas)
        const content = button.contentItem
        for (const name in data.control) {
            const path = name.split(".")
            if (path.length === 2)
                button[path[0]][path[1]] = data.control[name]
            else
                button[name] = data.control[name]
        }
        compare(data.read(content), data.expected)
    }

    function test_ownValuesWin() {
        const button = createTemporaryObject(buttonComponent, canvas, { "icon.name": "document-save" })
        const content = button.contentItem
        content.text = "Mine"
        content.icon.color = "red"
        content.spacing = 2
        button.text = "Theirs"
        button.icon.name = "document-open"
        button.icon.color = "blue"
        button.spacing = 9
        compare(content.text, "Mine")
        compare(childNamed(content, "labelItem").text, "Mine")
        // A group write keeps the other fields of the icon following the control.
        compare(content.icon.name, "document-open")
        verify(Qt.colorEqual(content.icon.color, "red"))
        compare(content.spacing, 2)
    }

    // An icon-only button has no label item and a text-only one no icon item, as far as a
    // lookup by name can tell, at once and not only after the deletion has run.
    function test_noItemsLeftToFind() {
        const button = createTemporaryObject(buttonComponent, canvas, { "icon.name": "document-save" })
        const content = button.contentItem
        verify(childNamed(content, "iconItem") !== null)
        verify(childNamed(content, "labelItem") !== null)
        button.display = T.AbstractButton.IconOnly
        compare(childNamed(content, "labelItem"), null)
        verify(childNamed(content, "iconItem") !== null)
        button.display = T.AbstractButton.TextOnly
        compare(childNamed(content, "iconItem"), null)
        verify(childNamed(content, "labelItem") !== null)
        button.display = T.AbstractButton.TextBesideIcon
        button.icon.name = ""
        compare(childNamed(content, "iconItem"), null)
        button.text = ""
        compare(childNamed(content, "labelItem"), null)
        compare(content.children.length, 0)
    }

    // Until there is an icon, spacing adds nothing: the content is as wide as its label (rounded
    // up to whole pixels) and its paddings.
    function test_widthWithoutIcon_data() {
        return [
            { tag: "beside", display: T.AbstractButton.TextBesideIcon },
            { tag: "under", display: T.AbstractButton.TextUnderIcon },
            { tag: "text only, icon set", display: T.AbstractButton.TextOnly, icon: "document-save" },
            { tag: "beside, no spacing", display: T.AbstractButton.TextBesideIcon, spacing: 0 },
            { tag: "beside, wide spacing", display: T.AbstractButton.TextBesideIcon, spacing: 40 },
        ]
    }

    function test_widthWithoutIcon(data) {
        const button = createTemporaryObject(buttonComponent, canvas, {
            display: data.display, spacing: data.spacing ?? spacing, "icon.name": data.icon ?? "" })
        const content = button.contentItem
        const label = childNamed(content, "labelItem")
        compare(content.hasIcon, false)
        compare(content.implicitWidth, Math.ceil(label.implicitWidth) + content.leftPadding + content.rightPadding)
        compare(content.implicitHeight, Math.ceil(label.implicitHeight) + content.topPadding + content.bottomPadding)
    }

    // Under TextUnderIcon a missing icon takes no room: the label never grows past the
    // available height, and stands where it stands with the text alone.
    function test_underWithoutIcon() {
        const button = createTemporaryObject(buttonComponent, canvas, { display: T.AbstractButton.TextUnderIcon })
        const content = button.contentItem
        const under = content.labelRect
        button.display = T.AbstractButton.TextOnly
        compare(content.labelRect, under)
        button.display = T.AbstractButton.TextUnderIcon
        button.height = 10
        verify(content.labelRect.height <= content.availableHeight, "label " + content.labelRect.height)
    }

    // The underline shows keyboard focus only, along the bottom edge of the label rectangle.
    function test_focusUnderline_data() {
        return [
            { tag: "no focus", reason: -1, shown: false },
            { tag: "mouse focus", reason: Qt.MouseFocusReason, shown: false },
            { tag: "keyboard focus", reason: Qt.TabFocusReason, shown: true },
            { tag: "keyboard focus, mirrored", reason: Qt.TabFocusReason, rtl: true, shown: true },
            { tag: "keyboard, then mouse focus", reason: Qt.TabFocusReason, then: Qt.MouseFocusReason, shown: false },
        ]
    }

    function test_focusUnderline(data) {
        const box = createTemporaryObject(checkBoxComponent, canvas, { rtl: data.rtl ?? false })
        if (data.reason >= 0)
            box.forceActiveFocus(data.reason)
        if (data.then !== undefined) {
            box.focus = false
            box.forceActiveFocus(data.then)
        }
        const content = box.contentItem
        // Made the first time the control has keyboard focus, and kept.
        const underline = Array.from(content.children).find(child => child instanceof Rectangle)
        compare(underline !== undefined, data.reason === Qt.TabFocusReason, "underline made")
        const rect = content.labelRect
        if (underline) {
            compare(underline.visible, data.shown)
            compare([underline.x, underline.width], [rect.x, rect.width])
            compare(underline.y + underline.height, rect.y + rect.height)
            compare(underline.height, Impl.Units.focusUnderlineThickness)
        }

        const focus = content.Tesra.Theme.focusColor
        const image = grabImage(canvas)
        const bottom = Math.ceil(rect.y + rect.height) - 1
        for (const x of [Math.ceil(rect.x) + 1, Math.floor(rect.x + rect.width) - 2])
            compare(Qt.colorEqual(image.pixel(x, bottom), focus), data.shown, "underline at " + x)
        verify(!Qt.colorEqual(image.pixel(Math.ceil(rect.x) + 1, bottom - 1), focus), "one pixel thick")
        verify(!Qt.colorEqual(image.pixel(Math.ceil(rect.x) + 1, bottom + 2), focus), "nothing below")
        verify(!Qt.colorEqual(image.pixel(Math.floor(rect.x) - 2, bottom), focus), "nothing before")
    }

    function test_shortcutText_data() {
        return [
            { tag: "left to right", rtl: false },
            { tag: "right to left", rtl: true },
        ]
    }

    function test_shortcutText(data) {
        const action = createTemporaryObject(actionComponent, testCase, { shortcut: "Ctrl+E" })
        const item = createTemporaryObject(menuItemComponent, canvas, { action: action, rtl: data.rtl })
        const content = item.contentItem
        const loader = shortcutLoader(content)
        verify(loader.active)
        compare(loader.item.text, "Ctrl+E")
        compare(loader.item.horizontalAlignment, Text.AlignRight)
        verify(Qt.colorEqual(loader.item.color, content.color))
        compare(loader.y, content.labelRect.y)
        compare(loader.width, loader.implicitWidth)
        compare(loader.x, data.rtl ? content.rightPadding : content.width - loader.width - content.rightPadding)

        // It never reaches into the label, and gives way entirely when there is no room.
        const room = 20
        item.width = content.implicitWidth + spacing + room
        compare(loader.width, room)
        item.width = content.implicitWidth
        compare(loader.width, 0)
    }

    // The label only shows the action's keys; the action keeps answering them.
    function test_actionShortcutStillTriggers() {
        const action = createTemporaryObject(actionComponent, testCase, { shortcut: "Ctrl+E" })
        const item = createTemporaryObject(menuItemComponent, canvas, { action: action })
        verify(shortcutLoader(item.contentItem).active)
        keyClick(Qt.Key_E, Qt.ControlModifier)
        compare(action.triggers, 1)
    }

    function test_noShortcutText_data() {
        return [
            { tag: "platform hides shortcuts", hint: false, shortcut: "Ctrl+E" },
            { tag: "no action", hint: true },
            { tag: "action without shortcut", hint: true, action: true },
            { tag: "icon only", hint: true, shortcut: "Ctrl+E", display: T.AbstractButton.IconOnly },
        ]
    }

    function test_noShortcutText(data) {
        Qt.styleHints.showShortcutsInContextMenus = data.hint
        const props = {}
        if (data.shortcut !== undefined || data.action)
            props.action = createTemporaryObject(actionComponent, testCase, data.shortcut ? { shortcut: data.shortcut } : {})
        if (data.display !== undefined)
            props.display = data.display
        const item = createTemporaryObject(menuItemComponent, canvas, props)
        const loader = shortcutLoader(item.contentItem)
        verify(!loader.active)
        compare(loader.item, null)
    }
}
