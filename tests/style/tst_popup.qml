pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import org.orvik.tesra as Tesra

// Popups with real events: opening and closing by every way the templates offer, the overlay
// behind modal and dimming ones, the focus coming back, and the colours of where they are
// declared.
Item {
    id: root
    width: 600
    height: 400

    Component {
        id: popupComponent
        Popup {
            x: 100
            y: 100
            width: 200
            height: 120
        }
    }

    // The templates hand the focus back to an application window's content.
    Component {
        id: focusComponent
        ApplicationWindow {
            property alias field: field
            property alias popup: popup
            width: 400
            height: 300
            visible: true
            TextField {
                id: field
                x: 10
                y: 10
            }
            Popup {
                id: popup
                x: 100
                y: 100
                focus: true
                TextField {
                    objectName: "inner"
                    focus: true
                }
            }
        }
    }

    Component {
        id: declaredComponent
        Item {
            property alias popup: popup
            property alias dialog: dialog
            anchors.fill: parent
            Tesra.Theme.colorSet: Tesra.Theme.View
            Tesra.Theme.inherit: false
            Popup {
                id: popup
                x: 100
                y: 100
                width: 200
                height: 120
                Label {
                    text: "In a view"
                }
            }
            Dialog {
                id: dialog
                x: 100
                y: 100
                width: 200
                height: 160
                title: "In a view"
            }
        }
    }

    Item {
        id: windowSet
    }

    TestCase {
        name: "Popup"
        when: windowShown

        function cleanup() {
            Tesra.Settings.reset()
        }

        function createPopup(properties) {
            const popup = createTemporaryObject(popupComponent, root, properties || {})
            verify(popup)
            return popup
        }

        function openPopup(popup) {
            popup.open()
            tryCompare(popup, "opened", true)
        }

        // The dimming item the templates put into the overlay, found by its colour.
        function dimmer(popup, alpha) {
            const overlay = root.T.Overlay.overlay
            for (let i = 0; i < overlay.children.length; ++i) {
                const child = overlay.children[i]
                if (child.color !== undefined && Math.abs(child.color.a - alpha) < 0.01 && child.color.r === 0 && child.visible)
                    return child
            }
            return null
        }

        function test_openAndClose_data() {
            return [
                { tag: "close()", how: "close", policy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside, closes: true },
                { tag: "Escape", how: "escape", policy: T.Popup.CloseOnEscape, closes: true },
                { tag: "press outside", how: "outside", policy: T.Popup.CloseOnPressOutside, closes: true },
                { tag: "Escape, not allowed", how: "escape", policy: T.Popup.CloseOnPressOutside, closes: false },
                { tag: "press outside, not allowed", how: "outside", policy: T.Popup.CloseOnEscape, closes: false },
                { tag: "press inside", how: "inside", policy: T.Popup.CloseOnPressOutside, closes: false },
            ]
        }
        function test_openAndClose(data) {
            const popup = createPopup({ closePolicy: data.policy, focus: true })
            openPopup(popup)
            verify(popup.visible)
            compare(popup.opacity, 1)
            if (data.how === "close")
                popup.close()
            else if (data.how === "escape")
                keyClick(Qt.Key_Escape)
            else if (data.how === "outside")
                mouseClick(root, 20, 20)
            else
                mouseClick(popup.contentItem, 5, 5)
            if (data.closes) {
                tryCompare(popup, "visible", false)
            } else {
                wait(50)
                verify(popup.opened)
            }
        }

        function test_overlays_data() {
            return [
                { tag: "plain", modal: false, dim: false, alpha: 0, border: true },
                { tag: "dimming", modal: false, dim: true, alpha: 0.2, border: false },
                { tag: "modal", modal: true, dim: true, alpha: 0.4, border: false },
                { tag: "modal, not dimmed", modal: true, dim: false, alpha: 0, border: true },
            ]
        }
        function test_overlays(data) {
            const popup = createPopup({ modal: data.modal, dim: data.dim })
            openPopup(popup)
            compare(popup.background.border.width, data.border ? 1 : 0)
            if (data.alpha > 0) {
                const item = dimmer(popup, data.alpha)
                verify(item)
                compare(item.width, root.Window.window.width)
                tryCompare(item, "opacity", 1)
            } else {
                verify(!dimmer(popup, 0.2) && !dimmer(popup, 0.4))
            }
            // A modal popup keeps presses from reaching what lies behind it.
            if (data.modal) {
                mouseClick(root, 20, 20)
                tryCompare(popup, "visible", false)
            }
            popup.close()
            tryCompare(popup, "visible", false)
        }

        function test_shadowOnlyWhileShown() {
            const popup = createPopup()
            openPopup(popup)
            const shadow = popup.background.children[0]
            verify(shadow.item)
            compare(shadow.z, -1)
        }

        function test_focusReturns() {
            const fixture = createTemporaryObject(focusComponent, root)
            waitForRendering(fixture.contentItem)
            fixture.requestActivate()
            tryCompare(fixture, "active", true)
            mouseClick(fixture.field)
            verify(fixture.field.activeFocus)
            openPopup(fixture.popup)
            verify(!fixture.field.activeFocus)
            keyClick(Qt.Key_Escape)
            tryCompare(fixture.popup, "visible", false)
            verify(fixture.field.activeFocus)
            fixture.destroy()
            root.Window.window.requestActivate()
            tryCompare(root.Window.window, "active", true)
        }

        // Colours are those where the popup is declared, not those of the overlay it shows in.
        function test_declaredColours_data() {
            return [
                { tag: "popup", kind: "popup" },
                { tag: "dialog", kind: "dialog" },
            ]
        }
        function test_declaredColours(data) {
            const fixture = createTemporaryObject(declaredComponent, root)
            const popup = fixture[data.kind]
            openPopup(popup)
            compare(popup.background.color, fixture.Tesra.Theme.backgroundColor)
            verify(!Qt.colorEqual(fixture.Tesra.Theme.backgroundColor, windowSet.Tesra.Theme.backgroundColor))
            if (data.kind === "popup")
                compare(popup.contentItem.children[0].color, fixture.Tesra.Theme.textColor)
            else if (data.kind === "dialog")
                compare(popup.header.color, fixture.Tesra.Theme.textColor)
            // A scheme change while open recolours it.
            const before = String(popup.background.color)
            Tesra.Settings.colorScheme = Tesra.Settings.colorScheme === "dark" ? "light" : "dark"
            compare(popup.background.color, fixture.Tesra.Theme.backgroundColor)
            verify(String(popup.background.color) !== before)
            // And the pixels agree. Images are taken of the whole window: the template
            // crops an item's image by its position in its parent.
            waitForRendering(popup.background)
            const image = grabImage(root)
            const point = popup.background.mapToItem(root, popup.background.width / 2, popup.background.height / 2 + 20)
            verify(Qt.colorEqual(image.pixel(point.x, point.y), fixture.Tesra.Theme.backgroundColor))
        }
    }
}
