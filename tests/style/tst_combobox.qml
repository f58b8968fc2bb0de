import QtQuick
import QtQuick.Controls
import QtTest
import Coravel.Testing
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl
import "../harness/pixels.js" as Pixels

// ComboBox: read-only and editable, every kind of model, the popup list and its keyboard,
// the wheel, the arrow and separator, and bad input.
TestCase {
    id: testCase
    name: "ComboBox"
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
        id: comboComponent
        ComboBox {
            x: 100
            y: 20
            model: ["Apple", "Banana", "Cherry", "Damson"]
        }
    }

    Component {
        id: listModelComponent
        ListModel {
            ListElement {
                name: "Apple"
                price: 3
            }
            ListElement {
                name: "Banana"
                price: 2
            }
            ListElement {
                name: "Cherry"
                price: 7
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    // Reference colour sets, independent of any control.
    Item {
        id: buttonSet
        Tesra.Theme.colorSet: Tesra.Theme.Button
        Tesra.Theme.inherit: false
    }
    Item {
        id: viewSet
        Tesra.Theme.colorSet: Tesra.Theme.View
        Tesra.Theme.inherit: false
    }

    function cleanup() {
        Tesra.Units.reset()
        Tesra.Settings.reset()
        Qt.styleHints.useHoverEffects = false // qmllint disable type
        canvas.LayoutMirroring.enabled = false
    }

    function createCombo(properties) {
        const combo = createTemporaryObject(comboComponent, canvas, properties ?? {})
        verify(combo)
        return combo
    }

    function openPopup(combo) {
        mouseClick(combo)
        tryCompare(combo.popup, "opened", true)
    }

    // The entries the open list shows, top to bottom.
    function shownTexts(combo) {
        const list = combo.popup.contentItem
        let texts = []
        for (let i = 0; i < list.count; ++i) {
            const item = list.itemAtIndex(i)
            texts.push(item ? item.text : "<none>")
        }
        return texts
    }

    function test_colorSets() {
        const combo = createCombo()
        compare(combo.Tesra.Theme.colorSet, Tesra.Theme.Button)
        verify(!combo.Tesra.Theme.inherit)
        // Read-only: the field is disabled and read-only, its text in the normal colour.
        const field = combo.contentItem
        verify(!field.enabled)
        verify(field.readOnly)
        compare(field.color, buttonSet.Tesra.Theme.textColor)
        combo.editable = true
        compare(combo.Tesra.Theme.colorSet, Tesra.Theme.View)
        verify(field.enabled)
        verify(!field.readOnly)
        compare(field.color, viewSet.Tesra.Theme.textColor)
        compare(field.background, null)
    }

    // What the two kinds look like: the button set's fill read-only, the view set's editable.
    function test_fill_data() {
        return [
            { tag: "read-only, light", editable: false, scheme: "light" },
            { tag: "read-only, dark", editable: false, scheme: "dark" },
            { tag: "editable, light", editable: true, scheme: "light" },
            { tag: "editable, dark", editable: true, scheme: "dark" },
        ]
    }

    function test_fill(data) {
        Tesra.Settings.colorScheme = data.scheme
        const combo = createCombo({ editable: data.editable })
        waitForRendering(combo)
        const image = grabImage(canvas)
        const fill = image.pixel(combo.x + combo.width / 2, combo.y + 3)
        const expected = (data.editable ? viewSet : buttonSet).Tesra.Theme.backgroundColor
        verify(Pixels.near(fill, expected), Pixels.describe("fill", fill, expected))
    }

    function test_arrowSide_data() {
        return [{ tag: "left to right", rtl: false }, { tag: "right to left", rtl: true }]
    }

    function test_arrowSide(data) {
        canvas.LayoutMirroring.enabled = data.rtl
        const combo = createCombo()
        const arrow = combo.indicator
        compare(arrow.source, "arrow-down")
        compare(arrow.width, Tesra.Units.iconSizes.sizeForLabels)
        const room = combo.spacing + arrow.width + combo.spacing
        const field = combo.contentItem
        if (data.rtl) {
            compare(combo.leftPadding, combo.horizontalPadding + room)
            compare(combo.rightPadding, combo.horizontalPadding)
            compare(arrow.x, combo.horizontalPadding + combo.spacing)
            compare(field.leftPadding, 0)
            compare(field.rightPadding, Impl.Units.mediumHorizontalPadding)
        } else {
            compare(combo.rightPadding, combo.horizontalPadding + room)
            compare(combo.leftPadding, combo.horizontalPadding)
            compare(arrow.x, combo.leftPadding + combo.availableWidth + combo.spacing)
            compare(field.leftPadding, Impl.Units.mediumHorizontalPadding)
            compare(field.rightPadding, 0)
        }
        compare(arrow.y, combo.topPadding + (combo.availableHeight - arrow.height) / 2)
        // The entries of the list follow the box's direction.
        openPopup(combo)
        compare(combo.popup.contentItem.itemAtIndex(0).mirrored, data.rtl)
        keyClick(Qt.Key_Escape)
        tryCompare(combo.popup, "visible", false)
        // In an editable box the separator stands against the arrow's room.
        combo.editable = true
        const separator = combo.background.children[2]
        verify(separator.visible)
        compare(separator.width, Impl.Units.smallBorder)
        const separatorX = separator.mapToItem(combo, 0, 0).x
        if (data.rtl)
            compare(separatorX, combo.leftPadding - separator.width)
        else
            compare(separatorX, combo.width - combo.rightPadding)
    }

    function test_models_data() {
        return [
            { tag: "count", model: 3, textRole: "", texts: ["0", "1", "2"], values: [0, 1, 2] },
            { tag: "strings", model: ["Apple", "Banana"], textRole: "", texts: ["Apple", "Banana"], values: ["Apple", "Banana"] },
            { tag: "objects", model: [{ name: "Apple", price: 3 }, { name: "Banana", price: 2 }], textRole: "name",
              valueRole: "price", texts: ["Apple", "Banana"], values: [3, 2] },
            { tag: "list model", model: "listModel", textRole: "name", valueRole: "price",
              texts: ["Apple", "Banana", "Cherry"], values: [3, 2, 7] },
            { tag: "string list model", model: "stringListModel", textRole: "display", valueRole: "display",
              texts: ["Apple", "Banana", "Cherry"], values: ["Apple", "Banana", "Cherry"] },
        ]
    }

    // What the box shows, its value and the entries of the list agree for every kind of model.
    function test_models(data) {
        let model = data.model
        if (model === "listModel")
            model = createTemporaryObject(listModelComponent, testCase)
        else if (model === "stringListModel")
            model = TestSupport.stringListModel(["Apple", "Banana", "Cherry"], testCase)
        const combo = createCombo({ textRole: data.textRole, valueRole: data.valueRole ?? "", model: model })
        compare(combo.count, data.texts.length)
        compare(combo.currentIndex, 0)
        compare(combo.displayText, data.texts[0])
        compare(combo.contentItem.text, data.texts[0])
        compare(combo.currentValue, data.values[0])
        compare(combo.indexOfValue(data.values[1]), 1)
        openPopup(combo)
        compare(shownTexts(combo), data.texts)
        // The current entry is highlighted.
        compare(combo.highlightedIndex, 0)
        compare(combo.popup.contentItem.currentIndex, 0)
        const second = combo.popup.contentItem.itemAtIndex(1)
        mouseClick(second)
        tryCompare(combo.popup, "visible", false)
        compare(combo.currentIndex, 1)
        compare(combo.displayText, data.texts[1])
        compare(combo.contentItem.text, data.texts[1])
        compare(combo.currentValue, data.values[1])
    }

    function test_popupPlacement_data() {
        return [{ tag: "narrow entries", texts: ["A", "B"] },
                { tag: "wide entries", texts: ["A", "An entry much wider than the box itself, by far"] }]
    }

    // Never narrower than the box, and centred under it when wider.
    function test_popupPlacement(data) {
        const combo = createCombo({ model: data.texts, width: 120 })
        openPopup(combo)
        const popup = combo.popup
        verify(popup.width >= combo.width)
        compare(popup.width, Math.max(combo.width, popup.implicitWidth))
        compare(popup.y, combo.height)
        compare(popup.x, (combo.width - popup.width) / 2)
        const wider = data.tag === "wide entries"
        compare(popup.width > combo.width, wider)
        // The entries fill the list, and never keep room for indicators, icons or arrows.
        const entry = popup.contentItem.itemAtIndex(0)
        compare(entry.width, popup.contentItem.width)
        compare(entry.contentItem.leftPadding, 0)
        compare(entry.contentItem.rightPadding, 0)
        compare(entry.leftPadding, Impl.Units.mediumHorizontalPadding)
        compare(entry.rightPadding, Impl.Units.mediumHorizontalPadding)
        verify(!entry.arrow || !entry.arrow.visible)
        // Nor do they take mnemonics.
        verify(!entry.Tesra.MnemonicData.enabled)
        compare(entry.Tesra.MnemonicData.sequence, "")
    }

    // Up and Down change the current entry while the list is closed; while it is open they move
    // the highlight, Return takes it and Escape leaves the current entry as it was.
    function test_keyboard() {
        const combo = createCombo()
        combo.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Down)
        compare(combo.currentIndex, 1)
        keyClick(Qt.Key_Up)
        compare(combo.currentIndex, 0)
        keyClick(Qt.Key_Space)
        tryCompare(combo.popup, "opened", true)
        compare(combo.highlightedIndex, 0)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        compare(combo.highlightedIndex, 2)
        compare(combo.currentIndex, 0)
        compare(combo.popup.contentItem.currentIndex, 2)
        keyClick(Qt.Key_Return)
        tryCompare(combo.popup, "visible", false)
        compare(combo.currentIndex, 2)
        keyClick(Qt.Key_Space)
        tryCompare(combo.popup, "opened", true)
        keyClick(Qt.Key_Up)
        compare(combo.highlightedIndex, 1)
        keyClick(Qt.Key_Escape)
        tryCompare(combo.popup, "visible", false)
        compare(combo.currentIndex, 2)
        verify(combo.activeFocus)
    }

    // Typing in an editable box picks the matching entry; Return accepts it.
    function test_editable() {
        const combo = createCombo({ editable: true })
        const accepted = createTemporaryObject(spyComponent, testCase, { target: combo, signalName: "accepted" })
        mouseClick(combo.contentItem)
        verify(combo.contentItem.activeFocus)
        combo.contentItem.selectAll()
        keyClick("C")
        keyClick("h")
        compare(combo.editText, "Cherry")
        keyClick(Qt.Key_Return)
        compare(accepted.count, 1)
        compare(combo.currentIndex, 2)
        compare(combo.displayText, "Cherry")
        // Clicking the arrow part opens the list.
        mouseClick(combo, combo.width - combo.rightPadding / 2, combo.height / 2)
        tryCompare(combo.popup, "opened", true)
        compare(combo.highlightedIndex, 2)
        keyClick(Qt.Key_Escape)
        tryCompare(combo.popup, "visible", false)
    }

    function wheelAt(combo, degrees) {
        mouseWheel(combo, combo.width / 2, combo.height / 2, 0, degrees * 8)
    }

    // One notch moves one entry while the list is closed; rotation towards an end already
    // reached is dropped.
    function test_wheel() {
        const combo = createCombo({ currentIndex: 1 })
        wheelAt(combo, -15)
        compare(combo.currentIndex, 2)
        wheelAt(combo, 15)
        compare(combo.currentIndex, 1)
        // Half notches add up.
        wheelAt(combo, -7.5)
        compare(combo.currentIndex, 1)
        wheelAt(combo, -7.5)
        compare(combo.currentIndex, 2)
        // A fast turn of several notches still moves one entry.
        wheelAt(combo, -45)
        compare(combo.currentIndex, 3)
        // At the last entry, more downward rotation is dropped rather than kept.
        wheelAt(combo, -7.5)
        wheelAt(combo, 7.5)
        compare(combo.currentIndex, 3)
        wheelAt(combo, 7.5)
        compare(combo.currentIndex, 2)
    }

    function test_wheelNotHandled() {
        const single = createCombo({ model: ["Only"] })
        wheelAt(single, -15)
        compare(single.currentIndex, 0)
        const combo = createCombo({ y: 200 })
        openPopup(combo)
        wheelAt(combo, -15)
        compare(combo.currentIndex, 0)
    }

    // Only an editable box shows the pressed arrow background; it fades out when released, and
    // ends hidden even when the list opens while it fades.
    function test_pressedArrow_data() {
        return [{ tag: "read-only", editable: false }, { tag: "editable", editable: true }]
    }

    function test_pressedArrow(data) {
        const combo = createCombo({ editable: data.editable })
        const pressed = combo.background.children[3]
        verify(!pressed.visible)
        const x = combo.width - combo.rightPadding / 2
        mousePress(combo, x, combo.height / 2)
        compare(pressed.visible, data.editable)
        compare(pressed.opacity, data.editable ? 1 : 0)
        mouseRelease(combo, x, combo.height / 2)
        tryCompare(combo.popup, "opened", true)
        if (data.editable) {
            // Rounded at the outer corners only.
            compare(pressed.corners.topRightRadius, pressed.radius)
            compare(pressed.corners.topLeftRadius, 0)
        }
        // Closing the list by a click on the arrow part while it fades.
        mouseClick(combo, x, combo.height / 2)
        tryCompare(combo.popup, "visible", false)
        mouseClick(combo, x, combo.height / 2)
        tryCompare(combo.popup, "opened", true)
        mouseClick(combo, x, combo.height / 2)
        tryCompare(combo.popup, "visible", false)
        tryCompare(pressed, "visible", false)
        compare(pressed.opacity, 0)
        verify(!combo.down)
    }

    function test_separatorColours() {
        Qt.styleHints.useHoverEffects = true // qmllint disable type
        Tesra.Units.shortDuration = 0
        const combo = createCombo({ editable: true })
        const separator = combo.background.children[2]
        compare(separator.color, Impl.Theme.separatorColor())
        // Over the arrow part: the focus colour.
        mouseMove(combo, combo.width - combo.rightPadding / 2, combo.height / 2)
        tryCompare(combo, "hovered", true)
        compare(separator.color, combo.Tesra.Theme.focusColor)
        // Over the field itself it keeps its resting colour.
        mouseMove(combo, combo.leftPadding + 5, combo.height / 2)
        tryCompare(combo.contentItem, "hovered", true)
        compare(separator.color, Impl.Theme.separatorColor())
    }

    function test_badInput_data() {
        return [
            { tag: "empty array", model: [] },
            { tag: "no model", model: null },
            { tag: "zero count", model: 0 },
            { tag: "text role that names no role", model: [{ name: "Apple" }], textRole: "colour" },
            { tag: "text role on plain strings", model: ["Apple"], textRole: "name" },
            { tag: "current index out of range", model: ["Apple"], currentIndex: 7 },
            { tag: "negative current index", model: ["Apple"], currentIndex: -4 },
        ]
    }

    function test_badInput(data) {
        let properties = { model: data.model }
        if (data.textRole)
            properties.textRole = data.textRole
        if (data.currentIndex !== undefined)
            properties.currentIndex = data.currentIndex
        const combo = createCombo(properties)
        openPopup(combo)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Return)
        tryCompare(combo.popup, "visible", false)
        wheelAt(combo, -15)
        wheelAt(combo, 15)
        combo.editable = true
        combo.editable = false
    }

    // An item model of several roles without a text role has no modelData: its entries show
    // the display role, and nothing warns.
    function test_itemModelWithoutTextRole() {
        const combo = createCombo({ model: TestSupport.stringListModel(["Apple", "Banana"], testCase) })
        openPopup(combo)
        compare(shownTexts(combo), ["Apple", "Banana"])
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        tryCompare(combo.popup, "visible", false)
        compare(combo.currentIndex, 1)
    }

    // Replacing the model while the list is open shows the new entries.
    function test_modelReplacedWhileOpen() {
        const combo = createCombo()
        openPopup(combo)
        combo.model = ["Kiwi", "Lime"]
        tryCompare(combo.popup.contentItem, "count", 2)
        compare(shownTexts(combo), ["Kiwi", "Lime"])
        combo.model = []
        tryCompare(combo.popup.contentItem, "count", 0)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Escape)
        tryCompare(combo.popup, "visible", false)
    }

    // Ten thousand entries: the open list makes delegates only for what it shows.
    function test_longModel() {
        let entries = []
        for (let i = 0; i < 10000; ++i)
            entries.push("Entry " + i)
        const combo = createCombo({ model: entries })
        const list = combo.popup.contentItem
        // No rows made ahead of the shown ones: the list makes those asynchronously, and one
        // still being made when the engine goes warns at its destruction (with Qt's own styles
        // too).
        list.cacheBuffer = 0
        openPopup(combo)
        compare(list.count, 10000)
        verify(list.interactive)
        verify(list.clip)
        verify(list.ScrollBar.vertical.visible)
        verify(combo.popup.height <= testCase.height)
        verify(list.contentItem.children.length < 100, list.contentItem.children.length)
        mouseDrag(list, list.width / 2, list.height - 10, 0, -150)
        tryVerify(() => list.contentY > list.originY)
    }

    Component {
        id: holderComponent
        Rectangle {
            anchors.fill: parent
        }
    }

    // The box and its parent go while its list is open, the parent first (as when both are an
    // application's own objects): the entries go without a word.
    function test_parentDestroyedWhileOpen_data() {
        return [{ tag: "left to right", rtl: false }, { tag: "right to left", rtl: true }]
    }

    function test_parentDestroyedWhileOpen(data) {
        canvas.LayoutMirroring.enabled = data.rtl
        const holder = createTemporaryObject(holderComponent, canvas)
        const combo = createTemporaryObject(comboComponent, holder)
        openPopup(combo)
        keyClick(Qt.Key_Down)
        const children = canvas.children.length
        holder.destroy()
        combo.destroy()
        wait(0)
        compare(canvas.children.length, children - 1)
    }
}
