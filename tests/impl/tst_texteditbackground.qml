import QtQuick
import QtQuick.Templates as T
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl
import "../harness/pixels.js" as Pixels

// TextEditBackground: the text field frame, its focus and its looks.
TestCase {
    id: testCase
    name: "TextEditBackground"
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
}
