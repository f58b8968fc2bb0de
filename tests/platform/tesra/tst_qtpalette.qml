pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import org.orvik.tesra as Tesra

// Qt's palette as Qt Quick items read it: it follows the scheme while they live, in the window,
// in controls, in open and in closed popups and in new windows, and what an item sets itself
// stays set.
Item {
    id: root
    width: 400
    height: 300

    Component {
        id: fixtureComponent
        Item {
            property alias control: control
            property alias popup: popup
            property alias inPopup: inPopup
            property alias own: own
            anchors.fill: parent

            Button {
                id: control
                text: "Button"
            }
            Pane {
                id: own
                y: 60
                palette.window: "#123456"
            }
            Popup {
                id: popup
                width: 200
                height: 100
                Label {
                    id: inPopup
                    text: "In a popup"
                }
            }
        }
    }

    Component {
        id: windowComponent
        Window {
            width: 100
            height: 100
            property alias control: windowControl
            Button {
                id: windowControl
                text: "Button"
            }
        }
    }

    // Colours of the scheme as the framework's sets give them.
    Item {
        id: windowSet
        Tesra.Theme.colorSet: Tesra.Theme.Window
        Tesra.Theme.inherit: false
    }
    Item {
        id: viewSet
        Tesra.Theme.colorSet: Tesra.Theme.View
        Tesra.Theme.inherit: false
    }
    Item {
        id: buttonSet
        Tesra.Theme.colorSet: Tesra.Theme.Button
        Tesra.Theme.inherit: false
    }

    TestCase {
        name: "QtPalette"
        when: windowShown

        function cleanup() {
            Tesra.Settings.reset()
        }

        function verifyScheme(palette, what) {
            verify(Qt.colorEqual(palette.window, windowSet.Tesra.Theme.backgroundColor),
                   what + ": window " + palette.window + ", not " + windowSet.Tesra.Theme.backgroundColor)
            verify(Qt.colorEqual(palette.text, viewSet.Tesra.Theme.textColor),
                   what + ": text " + palette.text + ", not " + viewSet.Tesra.Theme.textColor)
            verify(Qt.colorEqual(palette.button, buttonSet.Tesra.Theme.backgroundColor),
                   what + ": button " + palette.button + ", not " + buttonSet.Tesra.Theme.backgroundColor)
        }

        function test_followsTheScheme_data() {
            return [
                { tag: "popup open", open: true },
                { tag: "popup closed", open: false },
            ]
        }
        function test_followsTheScheme(data) {
            const fixture = createTemporaryObject(fixtureComponent, root)
            verify(fixture)
            // The popup has been open once, so it holds palettes of its own.
            fixture.popup.open()
            tryCompare(fixture.popup, "opened", true)
            verify(fixture.inPopup.palette.text !== undefined)
            if (!data.open) {
                fixture.popup.close()
                tryCompare(fixture.popup, "visible", false)
            }
            for (const scheme of ["dark", "light", "dark"]) {
                Tesra.Settings.colorScheme = scheme
                verifyScheme(root.Window.window.palette, scheme + " window")
                verifyScheme(fixture.control.palette, scheme + " control")
                verifyScheme(fixture.popup.palette, scheme + " popup")
                verifyScheme(fixture.inPopup.palette, scheme + " item in the popup")
                // What an item sets stays; the rest follows.
                compare(String(fixture.own.palette.window), "#123456")
                verify(Qt.colorEqual(fixture.own.palette.text, viewSet.Tesra.Theme.textColor))
            }
        }

        function test_bindingsOnRolesAreTold() {
            const fixture = createTemporaryObject(fixtureComponent, root)
            const light = String(fixture.control.palette.light)
            const spy = createTemporaryQmlObject("import QtTest; SignalSpy {}", root)
            spy.target = fixture.control
            spy.signalName = "paletteChanged"
            Tesra.Settings.colorScheme = "dark"
            verify(spy.count > 0)
            verify(String(fixture.control.palette.light) !== light)
        }

        function test_newWindowAfterASwitch() {
            Tesra.Settings.colorScheme = "dark"
            const window = createTemporaryObject(windowComponent, root)
            verify(window)
            window.show()
            verifyScheme(window.palette, "new window")
            verifyScheme(window.control.palette, "control in a new window")
            Tesra.Settings.colorScheme = "light"
            verifyScheme(window.control.palette, "control in a new window, switched")
        }
    }
}
