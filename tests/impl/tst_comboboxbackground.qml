import QtQuick
import QtQuick.Templates as T
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl
import "../harness/pixels.js" as Pixels

// ComboBoxBackground: the combo box frame, flat or not, and its focus ring.
TestCase {
    id: testCase
    name: "ComboBoxBackground"
    when: windowShown
    width: 400
    height: 300
    visible: true

    readonly property color paper: "white"
    readonly property color black: Qt.rgba(0, 0, 0, 1)

    Rectangle {
        id: canvas
        width: 200
        height: 100
        color: testCase.paper

        // Somewhere for the mouse to rest and the focus to go.
        T.TextField {
            id: elsewhere
            x: 160
            y: 60
            width: 30
            height: 30
        }
    }

    Component {
        id: comboComponent
        T.ComboBox {
            id: control
            x: 20
            y: 20
            width: 120
            height: 30
            hoverEnabled: true
            focusPolicy: Qt.StrongFocus
            model: ["one", "two"]
            Tesra.Theme.colorSet: Tesra.Theme.Button
            Tesra.Theme.inherit: false
            background: Impl.ComboBoxBackground {
                control: control
            }
        }
    }

    function init() {
        mouseMove(canvas, 190, 5)
    }

    function cleanup() {
        Tesra.Settings.colorScheme = "light"
    }

    function ringShown(background) {
        const ring = background.children[background.children.length - 1]
        verify(ring.baseRadius === background.radius)
        return ring.item !== null
    }

    // Pixels of the combo box frame by state, in its own colour set.
    function test_comboLooks_data() {
        return [
            { tag: "normal", props: {}, fill: "backgroundColor", border: "separator", shadow: true },
            { tag: "pressed", props: { down: true }, fill: "alternateBackgroundColor", border: "focusColor", shadow: false },
            { tag: "editable", props: { editable: true }, fill: "backgroundColor", border: "separator", shadow: false },
            { tag: "disabled", props: { enabled: false }, fill: "backgroundColor", border: "separator", shadow: false },
            { tag: "flat, editable", props: { flat: true, editable: true }, fill: "paper", border: "separator", shadow: false },
            { tag: "flat, pressed", props: { flat: true, down: true }, fill: "alternateBackgroundColor", border: "focusColor", shadow: false },
            { tag: "dark, normal", scheme: "dark", props: {}, fill: "backgroundColor", border: "separator", shadow: true },
        ]
    }

    function test_comboLooks(data) {
        Tesra.Settings.colorScheme = data.scheme ?? "light"
        const combo = createTemporaryObject(comboComponent, canvas, data.props)
        verify(combo.background.visible)
        const theme = combo.Tesra.Theme
        const fill = data.fill === "paper" ? paper : theme[data.fill]
        const border = data.border === "separator" ? Impl.Theme.buttonSeparatorColor() : theme[data.border]
        const image = grabImage(canvas)
        verify(Pixels.near(image.pixel(80, 35), fill), "fill " + image.pixel(80, 35) + ", not " + fill)
        verify(Pixels.near(image.pixel(20, 35), border), "border " + image.pixel(20, 35) + ", not " + border)
        const below = data.shadow ? Pixels.over(black, 0.1, paper) : paper
        verify(Pixels.near(image.pixel(80, 50), below), "below " + image.pixel(80, 50) + ", not " + below)
    }

    function test_flatComboAtRest() {
        const combo = createTemporaryObject(comboComponent, canvas, { flat: true })
        verify(!combo.background.visible)
        mouseMove(combo)
        verify(combo.background.visible)
        compare(combo.background.color, combo.background.flatColor)
        tryVerify(() => Qt.colorEqual(combo.background.border.color, combo.Tesra.Theme.focusColor))
    }

    function test_comboFocusRing() {
        const combo = createTemporaryObject(comboComponent, canvas)
        verify(!ringShown(combo.background))
        combo.forceActiveFocus(Qt.TabFocusReason)
        verify(combo.visualFocus)
        verify(ringShown(combo.background))
        tryVerify(() => Qt.colorEqual(combo.background.border.color, combo.Tesra.Theme.focusColor))
    }
}
