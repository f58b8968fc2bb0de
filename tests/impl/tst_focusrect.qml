import QtQuick
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl
import "../harness/pixels.js" as Pixels

// FocusRect: the focus ring around a shape, outside it, only while shown.
TestCase {
    id: testCase
    name: "FocusRect"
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
        id: ringedShape
        Rectangle {
            property alias ring: focusRing
            x: 20
            y: 20
            width: 60
            height: 30
            color: "#808080"
            radius: focusRing.baseRadius

            Impl.FocusRect {
                id: focusRing
            }
        }
    }

    function cleanup() {
        Impl.Units.mediumBorder = 2
        Tesra.Settings.colorScheme = "light"
    }

    function test_ringRadii_data() {
        return [
            { tag: "square", baseRadius: 0, inner: 0, outer: 0 },
            { tag: "rounded", baseRadius: 3, inner: 4, outer: 5 },
        ]
    }

    function test_ringRadii(data) {
        const ring = createTemporaryObject(ringedShape, canvas).ring
        ring.baseRadius = data.baseRadius
        const inner = ring.item
        compare(inner.radius, data.inner)
        compare(inner.children[0].radius, data.outer)
    }

    function test_ringBandsOutside_data() {
        return [
            { tag: "default units", mediumBorder: 2 },
            { tag: "wide border", mediumBorder: 4 },
        ]
    }

    // Two bands of half the medium border each, outside the item's edges: the inner one at 42 %,
    // the outer one at 28 % of the focus colour, the item itself left uncovered.
    function test_ringBandsOutside(data) {
        Impl.Units.mediumBorder = data.mediumBorder
        const shape = createTemporaryObject(ringedShape, canvas)
        const ring = shape.ring
        const w = data.mediumBorder / 2
        const focus = ring.Tesra.Theme.focusColor
        const image = grabImage(canvas)
        const y = shape.y + shape.height / 2
        for (let i = 0; i < w; ++i) {
            verify(Pixels.near(image.pixel(shape.x - 1 - i, y), Pixels.over(focus, 0.42, paper)), "inner band, left " + i)
            verify(Pixels.near(image.pixel(shape.x - 1 - w - i, y), Pixels.over(focus, 0.28, paper)), "outer band, left " + i)
            verify(Pixels.near(image.pixel(shape.x + shape.width + w + i, y), Pixels.over(focus, 0.28, paper)), "outer band, right " + i)
        }
        verify(Pixels.near(image.pixel(shape.x - 1 - 2 * w, y), paper), "nothing beyond the ring")
        verify(Pixels.near(image.pixel(shape.x, y), shape.color), "the item is not covered")
        verify(Pixels.near(image.pixel(shape.x + 10, shape.y - 1), Pixels.over(focus, 0.42, paper)), "inner band, top")
        verify(Pixels.near(image.pixel(shape.x + 10, shape.y + shape.height + w), Pixels.over(focus, 0.28, paper)), "outer band, bottom")
    }

    function test_hiddenRingOwnsNoItems() {
        const ring = createTemporaryObject(ringedShape, canvas).ring
        verify(ring.item !== null)
        ring.visible = false
        compare(ring.item, null)
        compare(ring.children.length, 0)
        ring.visible = true
        verify(ring.item !== null)
    }
}
