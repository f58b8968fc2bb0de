import QtQuick
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl
import Coravel.Testing

TestCase {
    id: testCase
    name: "Theme"

    Item {
        id: buttonSetItem
        Tesra.Theme.colorSet: Tesra.Theme.Button
        Tesra.Theme.inherit: false
        property color separator: Impl.Theme.separatorColor()
    }

    // The framework theme attached to the Theme singleton itself.
    readonly property var singletonTheme: TestSupport.tesraTheme(Impl.Theme)

    function mix(a, b, ratio) {
        return Tesra.ColorUtils.linearInterpolation(a, b, ratio)
    }

    function sameColor(actual, expected, what) {
        verify(Qt.colorEqual(actual, expected), what + ": " + actual + " is not " + expected)
    }

    function cleanup() {
        singletonTheme.colorSet = Tesra.Theme.Window
        singletonTheme.inherit = true
        Tesra.Settings.colorScheme = "light"
    }

    function test_separatorColors_data() {
        return [
            { tag: "light", scheme: "light", ratio: 0.2, buttonRatio: 0.3 },
            { tag: "dark", scheme: "dark", ratio: 0.1, buttonRatio: 0.15 },
        ]
    }

    function test_separatorColors(data) {
        Tesra.Settings.colorScheme = data.scheme
        const theme = singletonTheme
        compare(theme.colorSet, Tesra.Theme.Window)
        sameColor(Impl.Theme.separatorColor(), mix(theme.backgroundColor, theme.textColor, data.ratio), "separator")
        sameColor(Impl.Theme.buttonSeparatorColor(), mix(theme.backgroundColor, theme.textColor, data.buttonRatio), "button separator")
    }

    function test_helperHalvesOnDarkBackgrounds() {
        sameColor(Impl.Theme.separatorColorHelper("white", "black", 0.3), mix("white", "black", 0.3), "light background")
        sameColor(Impl.Theme.separatorColorHelper("black", "white", 0.3), mix("black", "white", 0.15), "dark background")
    }

    function test_callerSetDoesNotReach() {
        // The item asks for the Button set, yet gets the colour every other caller gets.
        sameColor(buttonSetItem.separator, Impl.Theme.separatorColor(), "caller in the Button set")
        verify(!Qt.colorEqual(buttonSetItem.Tesra.Theme.backgroundColor, singletonTheme.backgroundColor))
    }

    function test_buttonSetOfTheSingleton() {
        singletonTheme.colorSet = Tesra.Theme.Button
        singletonTheme.inherit = false
        const theme = singletonTheme
        sameColor(Impl.Theme.separatorColor(), mix(theme.backgroundColor, theme.textColor, 0.3), "Button set")
    }

    function test_selectionSetOfTheSingleton() {
        singletonTheme.colorSet = Tesra.Theme.Selection
        singletonTheme.inherit = false
        const theme = singletonTheme
        compare(theme.colorSet, Tesra.Theme.Selection)
        sameColor(Impl.Theme.separatorColor(), theme.focusColor, "Selection set")
        // buttonSeparatorColor() ignores the set: still the 30 % mix (the selection background is dark)
        sameColor(Impl.Theme.buttonSeparatorColor(), mix(theme.backgroundColor, theme.textColor, 0.15), "button separator")
    }

    function test_bindingsFollowTheScheme() {
        const before = buttonSetItem.separator.toString() // a copy, not a reference to the property
        Tesra.Settings.colorScheme = "dark"
        verify(!Qt.colorEqual(buttonSetItem.separator, before), "a binding on separatorColor() follows the scheme")
        sameColor(buttonSetItem.separator, Impl.Theme.separatorColor(), "after the switch")
    }
}
