import QtQuick
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl
import "../harness/pixels.js" as Pixels

// The soft shadows and the overlay dimming: MediumShadow, LargeShadow, OverlayDimBackground and
// OverlayModalBackground share one table.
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
