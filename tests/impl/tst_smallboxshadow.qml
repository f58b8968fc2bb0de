import QtQuick
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl
import "../harness/pixels.js" as Pixels

// SmallBoxShadow: the one-pixel shadow below a box.
TestCase {
    id: testCase
    name: "SmallBoxShadow"
    when: windowShown
    width: 300
    height: 300
    visible: true

    readonly property color paper: "white"

    Rectangle {
        id: canvas
        width: 120
        height: 80
        color: testCase.paper
    }

    Component {
        id: boxShadowShape
        Rectangle {
            x: 20
            y: 20
            width: 60
            height: 30
            color: "#808080"

            Impl.SmallBoxShadow {}
        }
    }

    function cleanup() {
        Impl.Units.mediumBorder = 2
        Tesra.Settings.colorScheme = "light"
    }

    // One pixel of 10 % black along the bottom edge, nothing above or at the sides.
    function test_boxShadowBelow() {
        const shadowed = createTemporaryObject(boxShadowShape, canvas)
        const image = grabImage(canvas)
        const black = Qt.rgba(0, 0, 0, 1)
        verify(Pixels.near(image.pixel(50, 50), Pixels.over(black, 0.1, paper)), "band below")
        verify(Pixels.near(image.pixel(50, 51), paper), "one pixel only")
        verify(Pixels.near(image.pixel(50, 19), paper), "nothing above")
        verify(Pixels.near(image.pixel(19, 35), paper), "nothing at the side")
        verify(Pixels.near(image.pixel(50, 49), shadowed.color), "beneath the shape")
    }
}
