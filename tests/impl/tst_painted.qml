import QtQuick
import QtTest
import org.orvik.coravel.impl as Impl
import "../harness/pixels.js" as Pixels

// The painted items as the style uses them: made from QML, rendered by the scene graph.
TestCase {
    id: testCase
    name: "PaintedItems"
    when: windowShown
    // A test case is hidden by default; these items are to be rendered.
    visible: true
    width: 300
    height: 200

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    Impl.PaintedSymbol {
        id: check
        x: 10
        y: 10
        width: 40
        height: 40
        symbolType: Impl.PaintedSymbol.Checkmark
        color: "#dc143c"
    }

    // Sized to a symbol of 12 plus room for the stroke on both sides.
    Impl.PaintedSymbol {
        id: sized
        x: 60
        y: 10
        width: 12 + 2 * penWidth
        height: width
        symbolType: Impl.PaintedSymbol.Checkmark
        color: "black"
    }

    Impl.CoravelDial {
        id: dial
        x: 100
        y: 10
        width: 100
        height: 100
        grooveThickness: 6
        angle: 0
        backgroundBorderColor: "#0000ff"
        backgroundColor: "#00a000"
        fillBorderColor: "#ff0000"
        fillColor: "#ffff00"
    }

    function test_enumeration() {
        compare(Impl.PaintedSymbol.Checkmark, 0)
        compare(Impl.PaintedSymbol.LeftArrow, 1)
        compare(Impl.PaintedSymbol.RightArrow, 2)
        compare(Impl.PaintedSymbol.UpArrow, 3)
        compare(Impl.PaintedSymbol.DownArrow, 4)
        compare(Impl.PaintedSymbol.NSymbolTypes, 5)
        compare(Impl.PaintedSymbol.None, 65535)
    }

    function assign(object, property, value) {
        object[property] = value
    }

    function test_penWidthIsReadOnly() {
        let error = null
        try {
            assign(check, "penWidth", 3)
        } catch (e) {
            error = e
        }
        verify(error instanceof TypeError, "penWidth was written")
        compare(check.penWidth, 2)
    }

    function test_sizeLeavesRoomForTheStroke() {
        compare(sized.penWidth, 2)
        compare(sized.width, 16)
    }

    function test_checkmarkPixels() {
        const image = grabImage(check)
        // The polyline runs (3, 21), (14, 32), (37, 9) in the item.
        for (const point of [[8, 26], [13, 31], [25, 20], [35, 10]])
            verify(Pixels.near(image.pixel(point[0], point[1]), Qt.color("#dc143c"), Pixels.painted), "no ink at " + point)
        for (const point of [[5, 5], [30, 35], [14, 20]])
            verify(Pixels.near(image.pixel(point[0], point[1]), Qt.color("white"), Pixels.painted), "ink at " + point)
    }

    function test_dialPixels() {
        const image = grabImage(dial)
        // Centre (50, 50), body strokes at radii 45 to 49.
        const at = (degrees) => {
            const radians = degrees * Math.PI / 180
            return image.pixel(Math.floor(50 + 47 * Math.cos(radians)), Math.floor(50 - 47 * Math.sin(radians)))
        }
        verify(Pixels.near(at(180), Qt.color("#ffff00"), Pixels.painted), "fill missing at nine o'clock")
        verify(Pixels.near(at(120), Qt.color("#ffff00"), Pixels.painted), "fill missing before the top")
        verify(Pixels.near(at(60), Qt.color("#00a000"), Pixels.painted), "groove missing after the top")
        verify(Pixels.near(at(-30), Qt.color("#00a000"), Pixels.painted), "groove missing at the lower right")
        verify(Pixels.near(at(-90), Qt.color("white"), Pixels.painted), "the gap is painted")
        verify(Pixels.near(image.pixel(50, 50), Qt.color("white"), Pixels.painted), "the middle is painted")
    }
}
