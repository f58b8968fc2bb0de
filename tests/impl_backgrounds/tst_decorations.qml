import QtQuick
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl
import "pixels.js" as Pixels

// Focus ring, box shadow, soft shadows and the overlay dimming.
TestCase {
    id: testCase
    name: "Decorations"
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

    Component {
        id: mediumShadowShape
        Rectangle {
            property alias shadow: softShadow
            x: 30
            y: 30
            width: 60
            height: 20
            color: "#808080"

            Impl.MediumShadow {
                id: softShadow
            }
        }
    }

    Component {
        id: largeShadowShape
        Rectangle {
            property alias shadow: softShadow
            x: 30
            y: 30
            width: 60
            height: 20
            color: "#808080"

            Impl.LargeShadow {
                id: softShadow
            }
        }
    }

    Component {
        id: dimOverlay
        Impl.OverlayDimBackground {
            width: 40
            height: 40
        }
    }
    Component {
        id: modalOverlay
        Impl.OverlayModalBackground {
            width: 40
            height: 40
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

    function test_softShadows_data() {
        return [
            { tag: "medium", component: mediumShadowShape, size: 9, yOffset: 2 },
            { tag: "large", component: largeShadowShape, size: 15, yOffset: 3 },
        ]
    }

    // A soft shadow, deeper below than above, that exists only while shown.
    function test_softShadows(data) {
        const shadowed = createTemporaryObject(data.component, canvas)
        const shadow = shadowed.shadow
        const surface = shadow.item
        compare(surface.shadow.size, data.size)
        compare(surface.shadow.yOffset, data.yOffset)
        compare(surface.radius, Impl.Units.smallRadius)
        const image = grabImage(canvas)
        const above = image.pixel(60, shadowed.y - 2)
        const below = image.pixel(60, shadowed.y + shadowed.height + 1)
        verify(below.r < above.r, "darker below (" + below + ") than above (" + above + ")")
        verify(above.r < 1, "some shadow above too")
        shadow.visible = false
        compare(shadow.item, null)
    }

    // The loader's opacity is the item's as well, reached through an animation.
    function test_softShadowOpacity() {
        const shadow = createTemporaryObject(mediumShadowShape, canvas).shadow
        shadow.opacity = 0.5
        tryCompare(shadow.item, "opacity", 0.5)
    }

    function test_overlays_data() {
        return [
            { tag: "dim, light", component: dimOverlay, scheme: "light", alpha: 0.2 },
            { tag: "dim, dark", component: dimOverlay, scheme: "dark", alpha: 0.2 },
            { tag: "modal, light", component: modalOverlay, scheme: "light", alpha: 0.4 },
            { tag: "modal, dark", component: modalOverlay, scheme: "dark", alpha: 0.4 },
        ]
    }

    function test_overlays(data) {
        Tesra.Settings.colorScheme = data.scheme
        const overlay = createTemporaryObject(data.component, canvas)
        const image = grabImage(canvas)
        verify(Pixels.near(image.pixel(5, 5), Pixels.over(Qt.rgba(0, 0, 0, 1), data.alpha, paper)))
        // Qt Quick Templates writes the opacity; the overlay fades instead of jumping.
        overlay.opacity = 0
        verify(overlay.opacity > 0)
        tryCompare(overlay, "opacity", 0)
    }
}
