import QtQuick
import QtQuick.Templates as T
import QtTest
import org.orvik.coravel.impl as Impl

// The cursor's blink, read from the rendered line (its fading runs in animators, which do not
// write the line's opacity back while they run). The platform's flash time here is 1000 ms;
// its absence (0) is tested from C++, where it can be set.
TestCase {
    id: testCase
    name: "CursorDelegate"
    width: 300
    height: 200
    visible: true
    when: windowShown

    // grabImage() crops by an item's own x and y: the fields sit at the window's origin.
    // Linter gap "ids in components" (CONTRIBUTING.md).
    // qmllint disable unqualified
    Component {
        id: textField
        T.TextField {
            id: field
            width: 200
            height: 30
            leftPadding: 5
            text: "hello world"
            color: "black"
            // As the style's text controls do, but following the focus alone: their loader
            // also hides the cursor while the selection bounds move one after the other,
            // which would hand every move to a new cursor.
            cursorDelegate: Loader {
                visible: field.activeFocus
                active: visible
                sourceComponent: Impl.CursorDelegate {
                    target: field
                }
            }
        }
    }
    Component {
        id: textArea
        T.TextArea {
            id: area
            width: 200
            height: 80
            text: "first line\nsecond line"
            color: "black"
            cursorDelegate: Loader {
                visible: area.activeFocus
                active: visible
                sourceComponent: Impl.CursorDelegate {
                    target: area
                }
            }
        }
    }

    // qmllint enable unqualified

    readonly property int halfFlash: Qt.styleHints.cursorFlashTime / 2 // qmllint disable type

    function initTestCase() {
        compare(halfFlash, 500)
    }

    // The line is the one rectangle the cursor places into the text item.
    function lineOf(textItem) {
        for (let i = 0; i < textItem.children.length; ++i) {
            if (textItem.children[i].border !== undefined)
                return textItem.children[i]
        }
        return null
    }

    function opacityAt(textItem) {
        const line = lineOf(textItem)
        const image = grabImage(textItem)
        // Black on the window's white: the red channel tells the line's opacity.
        return 1 - image.pixel(line.x, line.y + line.height / 2).r
    }

    function solidFor(textItem, milliseconds) {
        const start = Date.now()
        while (Date.now() - start < milliseconds) {
            if (opacityAt(textItem) < 0.99)
                return false
            wait(40)
        }
        return true
    }

    function test_lineFollowsCursorRectangle() {
        const area = createTemporaryObject(textArea, testCase)
        area.forceActiveFocus()
        area.cursorPosition = 14
        const line = lineOf(area)
        verify(line)
        compare(line.parent, area)
        const rect = area.cursorRectangle
        compare(line.x, Math.floor(rect.x))
        compare(line.y, Math.floor(rect.y))
        verify(line.y > 0)
        compare(line.width, rect.width)
        compare(line.height, rect.height)
        verify(Qt.colorEqual(line.color, "black"))
        area.color = "navy"
        verify(Qt.colorEqual(line.color, "navy"))
    }

    function test_blinks() {
        const field = createTemporaryObject(textField, testCase)
        field.forceActiveFocus()
        // Solid for half a flash period, then fading out and in again, without end.
        verify(solidFor(field, halfFlash - 150))
        tryVerify(() => opacityAt(field) < 0.2, 2 * halfFlash, "faded out")
        tryVerify(() => opacityAt(field) > 0.95, 2 * halfFlash, "back in")
        tryVerify(() => opacityAt(field) < 0.2, 2 * halfFlash, "faded out again")
    }

    // A move starts the blink over: solid for half a period, then fading at once, not at
    // whatever point the earlier cycle had reached.
    function test_moveRestartsBlink_data() {
        return [
            { tag: "text field", component: textField },
            { tag: "text area", component: textArea },
        ]
    }

    function test_moveRestartsBlink(data) {
        const field = createTemporaryObject(data.component, testCase)
        field.forceActiveFocus()
        const line = lineOf(field)
        tryVerify(() => opacityAt(field) < 0.5, 3 * halfFlash, "fading")
        verify(field.cursorPosition !== 3)
        field.cursorPosition = 3
        const moved = Date.now()
        // The same line, moved.
        compare(lineOf(field), line)
        compare(line.x, Math.floor(field.cursorRectangle.x))
        verify(solidFor(field, halfFlash - 150))
        tryVerify(() => opacityAt(field) < 0.5, 2 * halfFlash, "fading after the move")
        const fadedAfter = Date.now() - moved
        verify(fadedAfter < halfFlash + 400, "faded " + fadedAfter + " ms after the move")
    }

    function test_noBlinkWithSelection() {
        const field = createTemporaryObject(textField, testCase)
        field.forceActiveFocus()
        field.select(0, 3)
        // The cursor stands solid at the selection's end.
        compare(lineOf(field).x, Math.floor(field.cursorRectangle.x))
        verify(solidFor(field, 3 * halfFlash))
    }
}
