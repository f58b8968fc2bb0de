pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl
import "../harness/pixels.js" as Pixels

TestCase {
    id: testCase
    name: "ButtonBackground"
    when: windowShown
    width: 400
    height: 200
    visible: true

    readonly property color paper: "white"
    readonly property color black: Qt.rgba(0, 0, 0, 1)

    Rectangle {
        id: canvas
        width: 300
        height: 100
        color: testCase.paper
    }

    Component {
        id: buttonComponent
        T.Button {
            id: control
            x: 20
            y: 20
            width: 60
            height: 30
            hoverEnabled: true
            // As the style's buttons do.
            Tesra.Theme.colorSet: Tesra.Theme.Button
            Tesra.Theme.inherit: false
            background: Impl.ButtonBackground {
                control: control
            }
        }
    }

    Component {
        id: groupComponent
        Row {
            id: row
            property int buttons: 3
            property bool rightToLeft: false
            property alias group: group
            x: 20
            y: 20
            LayoutMirroring.enabled: rightToLeft
            LayoutMirroring.childrenInherit: true

            T.ButtonGroup {
                id: group
            }
            Repeater {
                model: row.buttons
                delegate: T.Button {
                    id: control
                    width: 60
                    height: 30
                    T.ButtonGroup.group: group
                    background: Impl.ButtonBackground {
                        control: control
                    }
                }
            }
        }
    }

    // Three buttons declared one by one, as an application writes a row of them.
    Component {
        id: declaredGroupComponent
        Row {
            property bool rightToLeft: false
            property alias group: group
            x: 20
            y: 20
            LayoutMirroring.enabled: rightToLeft
            LayoutMirroring.childrenInherit: true

            T.ButtonGroup {
                id: group
            }
            GroupedButton {}
            GroupedButton {}
            GroupedButton {}

            component GroupedButton: T.Button {
                id: control
                width: 60
                height: 30
                T.ButtonGroup.group: group
                background: Impl.ButtonBackground {
                    control: control
                }
            }
        }
    }

    Component {
        id: spacinglessGroupComponent
        Item {
            width: 60
            height: 30
            T.ButtonGroup {
                id: group
            }
            T.Button {
                id: control
                anchors.fill: parent
                T.ButtonGroup.group: group
                background: Impl.ButtonBackground {
                    control: control
                }
            }
        }
    }

    function cleanup() {
        Tesra.Settings.colorScheme = "light"
    }

    function radii(background) {
        const c = background.corners
        verify(c.topLeftRadius === c.bottomLeftRadius && c.topRightRadius === c.bottomRightRadius, "sides")
        return [c.topLeftRadius, c.topRightRadius]
    }

    // A square corner paints its corner pixel in the border colour, a rounded one does not.
    function verifyCornerPixels(image, button, corners) {
        const border = button.background.border.color
        const leftSquare = Pixels.near(image.pixel(button.x, 0), border)
        const rightSquare = Pixels.near(image.pixel(button.x + button.width - 1, 0), border)
        compare([leftSquare ? 0 : 3, rightSquare ? 0 : 3], corners, "corner pixels")
    }

    // The buttons of a row from left to right on screen.
    function onScreen(row) {
        return Array.from(row.group.buttons).sort((a, b) => a.x - b.x)
    }

    // Touching buttons of a group are rounded at the row's two outer ends only, whatever order
    // Qt lists them in and whatever the direction; separated grouped buttons are square.
    // Corners are given left to right on screen.
    function test_groupCorners_data() {
        const ends = [[3, 0], [0, 0], [0, 3]]
        return [
            { tag: "three, spacing 0", buttons: 3, spacing: 0, rtl: false, corners: ends },
            { tag: "three, spacing 0, right to left", buttons: 3, spacing: 0, rtl: true, corners: ends },
            { tag: "three declared, spacing 0", declared: true, buttons: 3, spacing: 0, rtl: false, corners: ends },
            { tag: "three declared, spacing 0, right to left", declared: true, buttons: 3, spacing: 0, rtl: true, corners: ends },
            { tag: "two, spacing 0, right to left", buttons: 2, spacing: 0, rtl: true, corners: [[3, 0], [0, 3]] },
            { tag: "three, spacing 6", buttons: 3, spacing: 6, rtl: false, corners: [[0, 0], [0, 0], [0, 0]] },
            // Overlapping buttons cover each other's edge pixels: radii only.
            { tag: "three, spacing -1", buttons: 3, spacing: -1, rtl: false, corners: ends, radiiOnly: true },
            { tag: "three, spacing -1, right to left", buttons: 3, spacing: -1, rtl: true, corners: ends, radiiOnly: true },
            { tag: "single, spacing 0", buttons: 1, spacing: 0, rtl: false, corners: [[3, 3]] },
            { tag: "single, spacing 0, right to left", buttons: 1, spacing: 0, rtl: true, corners: [[3, 3]] },
            { tag: "single, spacing 6", buttons: 1, spacing: 6, rtl: false, corners: [[0, 0]] },
        ]
    }

    function test_groupCorners(data) {
        const row = data.declared
            ? createTemporaryObject(declaredGroupComponent, canvas, { spacing: data.spacing, rightToLeft: data.rtl })
            : createTemporaryObject(groupComponent, canvas,
                                    { buttons: data.buttons, spacing: data.spacing, rightToLeft: data.rtl })
        const buttons = onScreen(row)
        compare(buttons.length, data.buttons)
        const image = grabImage(row)
        for (let i = 0; i < buttons.length; ++i) {
            const background = buttons[i].background
            compare(radii(background), data.corners[i], "button " + i + " from the left")
            compare(background.radius, 3)
            if (!data.radiiOnly)
                verifyCornerPixels(image, buttons[i], data.corners[i])
        }
    }

    // A right-to-left row is the exact reflection of a left-to-right one, pixel for pixel.
    function test_groupMirrored_data() {
        return [
            { tag: "repeated", declared: false },
            { tag: "declared", declared: true },
        ]
    }

    function test_groupMirrored(data) {
        // One above the other, each on its own paper.
        const make = (rtl, y) => data.declared
            ? createTemporaryObject(declaredGroupComponent, canvas, { spacing: 0, rightToLeft: rtl, y: y })
            : createTemporaryObject(groupComponent, canvas, { spacing: 0, rightToLeft: rtl, y: y })
        const ltrImage = grabImage(make(false, 10))
        const rtlImage = grabImage(make(true, 55))
        compare(rtlImage.width, ltrImage.width)
        let differing = 0
        for (let y = 0; y < ltrImage.height; ++y) {
            for (let x = 0; x < ltrImage.width; ++x) {
                if (!Pixels.near(rtlImage.pixel(ltrImage.width - 1 - x, y), ltrImage.pixel(x, y)))
                    ++differing
            }
        }
        compare(differing, 0, "pixels that differ from the reflection")
    }

    // A grouped button that is hidden leaves the end of the row to its neighbour.
    function test_groupHiddenEnd() {
        const row = createTemporaryObject(groupComponent, canvas, { spacing: 0 })
        const buttons = onScreen(row)
        buttons[2].visible = false
        compare(radii(buttons[0].background), [3, 0])
        compare(radii(buttons[1].background), [0, 3])
    }

    function test_cornersOutsideAGroup_data() {
        return [
            { tag: "no group", component: buttonComponent, corners: [3, 3] },
            { tag: "grouped, parent without spacing", component: spacinglessGroupComponent, corners: [0, 0] },
        ]
    }

    function test_cornersOutsideAGroup(data) {
        const item = createTemporaryObject(data.component, canvas)
        const button = item instanceof T.Button ? item : item.children[0]
        compare(radii(button.background), data.corners)
    }

    // Fill, border and box shadow on pixels, in the button's own colour set. The states are
    // there from creation, so no colour is animating.
    function test_looks_data() {
        return [
            { tag: "normal", props: {}, fill: "backgroundColor", border: "separator", shadow: true },
            { tag: "pressed", props: { down: true }, fill: "alternateBackgroundColor", border: "focusColor", shadow: false },
            { tag: "checked", props: { checkable: true, checked: true }, fill: "alternateBackgroundColor", border: "focusColor", shadow: true },
            { tag: "highlighted", props: { highlighted: true }, fill: "backgroundColor", border: "focusColor", shadow: true },
            { tag: "disabled", props: { enabled: false }, fill: "backgroundColor", border: "separator", shadow: false },
            { tag: "flat, checked", props: { flat: true, checkable: true, checked: true }, fill: "alternateBackgroundColor", border: "focusColor", shadow: false },
            { tag: "flat, highlighted", props: { flat: true, highlighted: true }, fill: "paper", border: "focusColor", shadow: false },
            { tag: "dark, normal", scheme: "dark", props: {}, fill: "backgroundColor", border: "separator", shadow: true },
            { tag: "dark, flat, checked", scheme: "dark", props: { flat: true, checkable: true, checked: true }, fill: "alternateBackgroundColor", border: "focusColor", shadow: false },
        ]
    }

    function test_looks(data) {
        Tesra.Settings.colorScheme = data.scheme ?? "light"
        const button = createTemporaryObject(buttonComponent, canvas, data.props)
        const theme = button.Tesra.Theme
        const fill = data.fill === "paper" ? paper : theme[data.fill]
        const border = data.border === "separator" ? Impl.Theme.separatorColor() : theme[data.border]
        const image = grabImage(canvas)
        const x = button.x
        const y = button.y
        verify(Pixels.near(image.pixel(x + 30, y + 15), fill), "fill " + image.pixel(x + 30, y + 15) + ", not " + fill)
        verify(Pixels.near(image.pixel(x, y + 15), border), "border " + image.pixel(x, y + 15) + ", not " + border)
        const below = data.shadow ? Pixels.over(black, 0.1, paper) : paper
        verify(Pixels.near(image.pixel(x + 30, y + 30), below), "below " + image.pixel(x + 30, y + 30) + ", not " + below)
        verify(Pixels.near(image.pixel(x + 30, y - 1), paper), "nothing above")
    }

    function test_colourSetIsTheButtons() {
        const button = createTemporaryObject(buttonComponent, canvas)
        verify(!Qt.colorEqual(button.Tesra.Theme.backgroundColor, canvas.Tesra.Theme.backgroundColor))
        compare(button.background.color, button.Tesra.Theme.backgroundColor)
    }

    // A flat button at rest shows nothing: no fill, border, shadow or ring.
    function test_flatAtRest() {
        const button = createTemporaryObject(buttonComponent, canvas, { flat: true })
        verify(!button.background.visible)
        const image = grabImage(canvas)
        for (const [x, y] of [[0, 15], [30, 15], [30, 30], [-1, 15]])
            verify(Pixels.near(image.pixel(button.x + x, button.y + y), paper), "at " + x + ", " + y)
    }

    function test_flatShowsWhileHovered() {
        const button = createTemporaryObject(buttonComponent, canvas, { flat: true })
        mouseMove(button, 30, 15)
        verify(button.hovered)
        verify(button.background.visible)
        tryVerify(() => Qt.colorEqual(button.background.border.color, button.Tesra.Theme.focusColor))
        compare(button.background.color, button.background.flatColor)
        compare(button.background.flatColor.a, 0)
        mouseMove(canvas, 290, 90)
        verify(!button.background.visible)
    }

    // Pressing hides the shadow at once; the fill and border then fade to their pressed colours.
    function test_pressLosesShadowAtOnce() {
        const button = createTemporaryObject(buttonComponent, canvas)
        const shadow = button.background.children[0]
        compare(shadow.opacity, 1)
        button.down = true
        compare(shadow.opacity, 0)
        verify(Pixels.near(grabImage(canvas).pixel(button.x + 30, button.y + 30), paper), "no shadow")
        const theme = button.Tesra.Theme
        tryVerify(() => Qt.colorEqual(button.background.color, theme.alternateBackgroundColor))
        tryVerify(() => Qt.colorEqual(button.background.border.color, theme.focusColor))
        button.down = false
        compare(shadow.opacity, 1)
    }

    // Shadow first, focus ring above it; the ring follows visual focus, with the button's radius.
    function test_focusRing_data() {
        return [
            { tag: "tab", reason: Qt.TabFocusReason, ring: true },
            { tag: "mouse", reason: Qt.MouseFocusReason, ring: false },
        ]
    }

    function test_focusRing(data) {
        const button = createTemporaryObject(buttonComponent, canvas, { focusPolicy: Qt.StrongFocus })
        const ring = button.background.children[1]
        compare(ring.baseRadius, 3)
        compare(ring.item, null)
        button.forceActiveFocus(data.reason)
        compare(ring.item !== null, data.ring)
        if (data.ring) {
            const image = grabImage(canvas)
            verify(Pixels.near(image.pixel(button.x - 1, button.y + 15), Pixels.over(button.Tesra.Theme.focusColor, 0.42, paper)))
        }
        button.focus = false
        compare(ring.item, null)
    }
}
