import QtQuick
import QtQuick.Templates as T
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl
import "pixels.js" as Pixels

// The text edit and combo box frames.
TestCase {
    id: testCase
    name: "FieldBackgrounds"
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
        id: fieldComponent
        T.TextField {
            id: control
            x: 20
            y: 20
            width: 120
            height: 30
            hoverEnabled: true
            background: Impl.TextEditBackground {
                control: control
            }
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

    // Any focus colours the border; only keyboard focus shows the ring.
    function test_fieldFocus_data() {
        return [
            { tag: "tab", reason: Qt.TabFocusReason, ring: true },
            { tag: "backtab", reason: Qt.BacktabFocusReason, ring: true },
            { tag: "shortcut", reason: Qt.ShortcutFocusReason, ring: true },
            { tag: "mouse", reason: Qt.MouseFocusReason, ring: false },
            { tag: "other", reason: Qt.OtherFocusReason, ring: false },
        ]
    }

    function test_fieldFocus(data) {
        const field = createTemporaryObject(fieldComponent, canvas)
        const background = field.background
        verify(!ringShown(background))
        field.forceActiveFocus(data.reason)
        compare(ringShown(background), data.ring)
        const focus = field.Tesra.Theme.focusColor
        tryVerify(() => Qt.colorEqual(background.border.color, focus))
        const image = grabImage(canvas)
        verify(Pixels.near(image.pixel(20, 35), focus), "border")
        verify(Pixels.near(image.pixel(19, 35), data.ring ? Pixels.over(focus, 0.42, paper) : paper), "ring")
        elsewhere.forceActiveFocus(data.reason)
        verify(!ringShown(background))
    }

    function test_fieldFocusedByClick() {
        const field = createTemporaryObject(fieldComponent, canvas)
        mouseClick(field)
        verify(field.activeFocus)
        compare(field.focusReason, Qt.MouseFocusReason)
        verify(!ringShown(field.background))
        tryVerify(() => Qt.colorEqual(field.background.border.color, field.Tesra.Theme.focusColor))
    }

    function test_fieldLooks_data() {
        return [
            { tag: "light", scheme: "light" },
            { tag: "dark", scheme: "dark" },
        ]
    }

    // At rest: the background colour inside the button separator colour, no shadow. Hovered:
    // the focus colour.
    function test_fieldLooks(data) {
        Tesra.Settings.colorScheme = data.scheme
        const field = createTemporaryObject(fieldComponent, canvas)
        compare([field.background.implicitWidth, field.background.implicitHeight],
                [Impl.Units.mediumControlHeight, Impl.Units.mediumControlHeight])
        let image = grabImage(canvas)
        verify(Pixels.near(image.pixel(80, 35), field.Tesra.Theme.backgroundColor), "fill")
        verify(Pixels.near(image.pixel(20, 35), Impl.Theme.buttonSeparatorColor()), "border")
        verify(Pixels.near(image.pixel(80, 50), paper), "no shadow")
        mouseMove(field)
        verify(field.hovered)
        tryVerify(() => Qt.colorEqual(field.background.border.color, field.Tesra.Theme.focusColor))
        verify(!ringShown(field.background))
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
