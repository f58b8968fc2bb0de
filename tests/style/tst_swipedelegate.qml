import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tesra as Tesra

// SwipeDelegate: the swipe; what every delegate does is in tst_delegates.qml.
TestCase {
    id: testCase
    name: "SwipeDelegate"
    when: windowShown
    width: 400
    height: 400
    visible: true

    Item {
        id: ltrArea
        width: 400
        height: 200
        Tesra.Theme.colorSet: Tesra.Theme.View
        Tesra.Theme.inherit: false

        // A colour no row has, to see what is drawn beside a row.
        Rectangle {
            id: canvas
            anchors.fill: parent
            color: "#00ff00"
        }
    }

    Component {
        id: swipeComponent
        SwipeDelegate {
            width: 200
            swipe.right: Rectangle {
                width: parent.width
                height: parent.height
                color: "#ff0000"
            }
        }
    }

    function cleanup() {
        Tesra.Units.reset()
        Tesra.Settings.reset()
        Qt.styleHints.useHoverEffects = false
    }

    // The row shows the delegate's text in the delegate's font, and follows both when they
    // change, whether the text is given at creation or later.
    function test_labelFollowsDelegate_data() {
        return [
            { tag: "text at creation", properties: { text: "Swipe me" } },
            { tag: "text later", properties: {} },
        ]
    }

    function test_labelFollowsDelegate(data) {
        const control = createTemporaryObject(swipeComponent, ltrArea, data.properties)
        if (!data.properties.text)
            control.text = "Swipe me"
        const label = findChild(control.contentItem, "labelItem")
        verify(label)
        compare(control.contentItem.text, "Swipe me")
        compare(label.text, "Swipe me")
        compare(label.font, control.font)
        control.text = "Swiped"
        compare(label.text, "Swiped")
        control.font.pixelSize = 31
        compare(label.font.pixelSize, 31)
        verify(control.implicitWidth > control.leftPadding + control.rightPadding)
    }

    // The swipe moves at three swipe widths a second, so opening one takes about a third of a
    // second (a busy machine only makes it longer).
    function test_swipeSpeed() {
        const control = createTemporaryObject(swipeComponent, ltrArea, { text: "Swipe me" })
        const start = Date.now()
        control.swipe.open(SwipeDelegate.Right)
        tryCompare(control.swipe, "position", -1)
        verify(Date.now() - start >= 250, "opened in " + (Date.now() - start) + " ms")
    }

    function test_swipe_data() {
        return [{ tag: "by a call", drag: false }, { tag: "by dragging", drag: true }]
    }

    // Released or opened, the swipe settles through the transition, and what is swiped out of
    // the row is clipped.
    function test_swipe(data) {
        const control = createTemporaryObject(swipeComponent, ltrArea, { x: 100, y: 20, text: "Swipe me" })
        verify(control.clip)
        if (data.drag)
            mouseDrag(control, control.width - 10, control.height / 2, -control.width * 0.75, 0)
        else
            control.swipe.open(SwipeDelegate.Right)
        verify(control.swipe.position > -1, "not there at once: " + control.swipe.position)
        tryCompare(control.swipe, "position", -1)
        tryCompare(control.swipe, "complete", true)
        const image = grabImage(testCase)
        // The background has moved out to the left of the row; none of it shows there.
        verify(Qt.colorEqual(image.pixel(50, 30), canvas.color), "left of the row: " + image.pixel(50, 30))
        verify(Qt.colorEqual(image.pixel(200, 30), "#ff0000"), "the row shows what is behind")
        control.swipe.close()
        tryCompare(control.swipe, "position", 0)
    }
}
