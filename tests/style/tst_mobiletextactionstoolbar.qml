pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel as Coravel

// The touch text tool bar on its own and in the text controls: when it exists, where it opens,
// what it offers, that its buttons never take the focus, and that it stays quiet without a
// target or a translation function.
Item {
    id: root
    width: 600
    height: 400

    Component {
        id: barComponent
        Coravel.MobileTextActionsToolBar {}
    }

    Component {
        id: fieldComponent
        TextField {
            x: 150
            y: 200
            text: "alpha beta gamma"
        }
    }

    Component {
        id: popupComponent
        Popup {
            property alias field: field
            x: 100
            y: 150
            width: 300
            height: 120
            focus: true
            TextField {
                id: field
                focus: true
                text: "inside a popup"
            }
        }
    }

    TestCase {
        name: "MobileTextActionsToolBar"
        when: windowShown

        function cleanup() {
            Tesra.Settings.reset()
            Tesra.Settings.tabletMode = false
        }

        // The bar sits in the loader of the touch parts, in tablet mode only.
        function toolBarOf(field) {
            for (let i = 0; i < field.children.length; ++i) {
                const parts = field.children[i].item
                if (!parts || parts.toolBar === undefined)
                    continue
                return parts.toolBar
            }
            return null
        }
        function buttons(popup) {
            const row = popup.contentItem
            tryVerify(() => !isPolishScheduled(row))
            const result = []
            for (let i = 0; i < row.children.length; ++i)
                result.push(row.children[i])
            return result
        }

        function test_withoutTarget() {
            Tesra.Settings.tabletMode = true
            const bar = createTemporaryObject(barComponent, root)
            verify(bar)
            verify(!bar.visible)
            verify(!bar.item)
            // Nothing to open, and no complaint.
            bar.open()
            verify(!bar.item)
        }

        // Shown without a text control, or after losing it: an empty bar, which opens on
        // nothing and prints nothing.
        function test_shownWithoutTarget_data() {
            return [
                { tag: "desktop", tablet: false, hadTarget: false },
                { tag: "tablet mode", tablet: true, hadTarget: false },
                { tag: "target taken away", tablet: true, hadTarget: true },
            ]
        }
        function test_shownWithoutTarget(data) {
            Tesra.Settings.tabletMode = data.tablet
            const bar = createTemporaryObject(barComponent, root)
            if (data.hadTarget) {
                const field = createTemporaryObject(fieldComponent, root)
                bar.target = field
                field.forceActiveFocus()
                field.selectAll()
                tryVerify(() => bar.item)
                bar.open()
                tryCompare(bar.item, "opened", true)
                bar.item.close()
                tryCompare(bar.item, "visible", false)
                bar.visible = true
                bar.target = null
            } else {
                bar.visible = true
            }
            verify(bar.item)
            bar.open()
            bar.openForSelection()
            bar.selectWordAt(5, 5)
            wait(50)
            verify(!bar.item.opened)
            bar.followTargetFocus()
            verify(!bar.item)
        }

        function test_onlyInTabletMode() {
            const field = createTemporaryObject(fieldComponent, root)
            field.forceActiveFocus()
            field.selectAll()
            verify(!toolBarOf(field))
            Tesra.Settings.tabletMode = true
            const bar = toolBarOf(field)
            verify(bar)
            field.deselect()
            field.selectAll()
            verify(bar.item)
            tryCompare(bar.item, "opened", true)
        }

        function test_placement() {
            Tesra.Settings.tabletMode = true
            const field = createTemporaryObject(fieldComponent, root)
            field.forceActiveFocus()
            field.select(6, 10)
            const bar = toolBarOf(field)
            tryCompare(bar.item, "opened", true)
            const popup = bar.item
            buttons(popup)
            const anchor = Qt.inputMethod.anchorRectangle
            const cursor = Qt.inputMethod.cursorRectangle
            compare(popup.x, Math.round(anchor.x + (cursor.x - anchor.x - popup.width) / 2))
            const fieldTop = field.mapToItem(null, 0, 0).y
            verify(popup.y + popup.height < fieldTop + field.height / 2)
            compare(popup.z, 999)
            compare(popup.modal, false)
            // It stays inside the window.
            field.x = 0
            field.select(0, 2)
            tryVerify(() => popup.x >= 0)
        }

        function test_buttonsKeepFocusAway() {
            Tesra.Settings.tabletMode = true
            const field = createTemporaryObject(fieldComponent, root)
            field.forceActiveFocus()
            field.selectAll()
            const bar = toolBarOf(field)
            tryCompare(bar.item, "opened", true)
            for (let button of buttons(bar.item)) {
                compare(button.focusPolicy, Qt.NoFocus)
                compare(button.text, "")
                verify(button.icon.name !== "")
            }
            mouseClick(buttons(bar.item)[1])
            verify(field.activeFocus)
        }

        // Text fields in popups get their bar above the popup.
        function test_aboveOtherPopups() {
            Tesra.Settings.tabletMode = true
            const popup = createTemporaryObject(popupComponent, root)
            popup.open()
            tryCompare(popup, "opened", true)
            const field = popup.field
            verify(field.activeFocus)
            field.selectAll()
            const bar = toolBarOf(field)
            tryCompare(bar.item, "opened", true)
            verify(bar.item.z > popup.z)
            // Using the bar leaves the popup open.
            mouseClick(buttons(bar.item)[1])
            verify(popup.opened)
        }

        // Tablet mode switched off while the bar is shown: it closes with the focus.
        function test_tabletModeOff() {
            Tesra.Settings.tabletMode = true
            const field = createTemporaryObject(fieldComponent, root)
            field.forceActiveFocus()
            field.selectAll()
            const bar = toolBarOf(field)
            tryCompare(bar.item, "opened", true)
            Tesra.Settings.tabletMode = false
            verify(!toolBarOf(field))
            field.focus = false
        }
    }
}
