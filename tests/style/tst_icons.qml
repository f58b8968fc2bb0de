pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import org.orvik.tesra as Tesra
import "../harness/pixels.js" as Pixels

// Icons given by file as an application gives them: a source relative to its own document,
// resolved or absolute, in every control that shows an icon; a single-colour glyph in the
// control's text colour in every state and scheme, a full-colour image in its own colours, and
// an icon colour of the application's above both. The files lie beside this test.
TestCase {
    id: testCase
    name: "Icons"
    when: windowShown
    width: 400
    height: 300
    visible: true

    Rectangle {
        id: canvas
        width: 400
        height: 300
        color: "#808080"
    }

    // Each declares its source as an application's document does: relative to itself.
    Component {
        id: buttonComponent
        Button { text: "Menu"; icon.source: "glyph.png" }
    }
    Component {
        id: toolButtonComponent
        ToolButton { text: "Menu"; icon.source: "glyph.png" }
    }
    Component {
        id: menuItemComponent
        MenuItem { text: "Menu"; icon.source: "glyph.png" }
    }
    Component {
        id: itemDelegateComponent
        ItemDelegate { text: "Menu"; icon.source: "glyph.png" }
    }
    Component {
        id: tabButtonComponent
        TabButton { text: "Menu"; icon.source: "glyph.png" }
    }
    Component {
        id: actionButtonComponent
        ToolButton { action: Action { text: "Menu"; icon.source: "glyph.png" } }
    }

    readonly property var controls: [
        { tag: "Button", component: buttonComponent },
        { tag: "ToolButton", component: toolButtonComponent },
        { tag: "MenuItem", component: menuItemComponent },
        { tag: "ItemDelegate", component: itemDelegateComponent },
        { tag: "TabButton", component: tabButtonComponent },
    ]

    function init() {
        // Colours switch at once, so pixels can be read right after a change.
        Tesra.Units.shortDuration = 0
    }

    function cleanup() {
        Tesra.Units.reset()
        Tesra.Settings.reset()
        Tesra.Settings.colorScheme = "light"
    }

    function iconOf(control: T.AbstractButton): Item {
        return Array.from(control.contentItem.children).find(child => child.objectName === "iconItem") ?? null
    }

    // The colour drawn at a point of the icon, given in the icon's own size as a fraction.
    function iconPixel(control: T.AbstractButton, fx: real, fy: real): color {
        const icon = iconOf(control)
        const point = icon.mapToItem(control, icon.width * fx, icon.height * fy)
        const image = grabImage(control)
        return image.pixel(Math.floor(point.x), Math.floor(point.y))
    }

    function show(component: Component, props: var): Item {
        const control = createTemporaryObject(component, canvas, Object.assign({ x: 20, y: 20 }, props))
        verify(control)
        waitForRendering(control)
        return control
    }

    function verifyColour(actual: color, expected: color, what: string) {
        verify(Pixels.near(actual, expected, Pixels.blended), Pixels.describe(what, actual, expected))
    }

    function test_sourceResolvedAgainstItsDocument_data() {
        const rows = []
        const sources = [
            { name: "relative", source: "glyph.png" },
            { name: "resolved", source: Qt.resolvedUrl("glyph.png") },
            { name: "absolute", source: String(Qt.resolvedUrl("glyph.svg")) },
            { name: "relative svg", source: "glyph.svg" },
        ]
        for (const control of controls) {
            for (const source of sources)
                rows.push({ tag: control.tag + " " + source.name, component: control.component, source: source.source })
        }
        rows.push({ tag: "declared", component: toolButtonComponent, source: undefined })
        rows.push({ tag: "from an action", component: actionButtonComponent, source: undefined })
        return rows
    }

    function test_sourceResolvedAgainstItsDocument(data) {
        const control = show(data.component, data.source === undefined ? {} : { "icon.source": data.source })
        const icon = iconOf(control)
        verify(icon)
        verify(icon.valid, "icon found: " + icon.source)
        compare(icon.source, Qt.resolvedUrl(String(data.source ?? "glyph.png")).toString())
        verifyColour(iconPixel(control, 0.5, 0.5), control.contentItem.color, "icon drawn")
    }

    // A glyph in the text colour of the control, whatever the state and scheme: the dark
    // scheme is where a black glyph left alone would vanish.
    function test_glyphTakesTheTextColour_data() {
        const rows = []
        const states = [
            { name: "normal", component: toolButtonComponent, props: {} },
            { name: "pressed", component: toolButtonComponent, props: { down: true } },
            { name: "checked", component: toolButtonComponent, props: { checkable: true, checked: true } },
            { name: "disabled", component: toolButtonComponent, props: { enabled: false } },
            { name: "button", component: buttonComponent, props: {} },
            { name: "button disabled", component: buttonComponent, props: { enabled: false } },
            { name: "tab checked", component: tabButtonComponent, props: { checked: true } },
            { name: "menu item highlighted", component: menuItemComponent, props: { highlighted: true } },
            { name: "delegate highlighted", component: itemDelegateComponent, props: { highlighted: true } },
            { name: "delegate disabled", component: itemDelegateComponent, props: { enabled: false } },
        ]
        for (const scheme of ["light", "dark"]) {
            for (const file of ["glyph.png", "glyph.svg"]) {
                for (const state of states) {
                    rows.push({ tag: [scheme, file, state.name].join(" "), scheme: scheme, component: state.component,
                                props: Object.assign({ "icon.source": file }, state.props) })
                }
            }
        }
        return rows
    }

    function test_glyphTakesTheTextColour(data) {
        Tesra.Settings.colorScheme = data.scheme
        const control = show(data.component, data.props)
        verifyColour(iconPixel(control, 0.5, 0.5), control.contentItem.color, "glyph")
        // And with the scheme changed under it.
        Tesra.Settings.colorScheme = data.scheme === "light" ? "dark" : "light"
        waitForRendering(control)
        verifyColour(iconPixel(control, 0.5, 0.5), control.contentItem.color, "glyph after a change of scheme")
    }

    // The colour of the label, whatever a control's document makes it, and not only its set's.
    function test_glyphFollowsTheLabel_data() {
        return [
            { tag: "glyph file", props: { "icon.source": "glyph.svg" } },
            { tag: "named", props: { "icon.source": "", "icon.name": "dialog-close" } },
        ]
    }

    function test_glyphFollowsTheLabel(data) {
        const control = show(itemDelegateComponent, data.props)
        control.contentItem.color = "#c02080"
        waitForRendering(control)
        verifyColour(iconPixel(control, 0.5, 0.5), "#c02080", "glyph")
    }

    function test_fullColourKeepsItsColours_data() {
        const rows = []
        for (const scheme of ["light", "dark"]) {
            for (const file of ["fullcolour.png", "fullcolour.svg"]) {
                rows.push({ tag: scheme + " " + file, scheme: scheme, file: file, component: toolButtonComponent })
                rows.push({ tag: scheme + " " + file + " delegate", scheme: scheme, file: file,
                            component: itemDelegateComponent })
            }
        }
        return rows
    }

    function test_fullColourKeepsItsColours(data) {
        Tesra.Settings.colorScheme = data.scheme
        const control = show(data.component, { "icon.source": data.file })
        verifyColour(iconPixel(control, 0.3, 0.5), "#dc1e1e", "start half")
        verifyColour(iconPixel(control, 0.7, 0.5), "#1e3cdc", "end half")
    }

    // The application's colour tints glyphs and pictures alike, in both schemes.
    function test_applicationColourWins_data() {
        const rows = []
        for (const scheme of ["light", "dark"]) {
            for (const file of ["glyph.png", "glyph.svg", "fullcolour.png"])
                rows.push({ tag: scheme + " " + file, scheme: scheme, file: file })
        }
        return rows
    }

    function test_applicationColourWins(data) {
        Tesra.Settings.colorScheme = data.scheme
        const control = show(toolButtonComponent, { "icon.source": data.file, "icon.color": "#20a040" })
        verifyColour(iconPixel(control, 0.3, 0.5), "#20a040", "start half")
        verifyColour(iconPixel(control, 0.7, 0.5), "#20a040", "end half")
    }

    // A huge icon is laid out as large as asked; only its image is kept to what a window shows.
    function test_hugeIconKeepsItsSize_data() {
        return [
            { tag: "named", props: { "icon.source": "", "icon.name": "document-save" } },
            { tag: "svg file", props: { "icon.source": "glyph.svg" } },
        ]
    }

    function test_hugeIconKeepsItsSize(data) {
        const control = show(toolButtonComponent, Object.assign({ "icon.width": 30000, "icon.height": 30000 }, data.props))
        const icon = iconOf(control)
        verify(icon.valid)
        compare(icon.implicitWidth, 30000)
        compare(icon.implicitHeight, 30000)
        verify(control.implicitWidth > 30000)
        verify(control.implicitHeight > 30000)
        // Placed on whole pixels, it may grow by one.
        verify(icon.width >= 30000 && icon.width <= 30001, icon.width)
        verify(icon.height >= 30000 && icon.height <= 30001, icon.height)
    }

    // Named icons are drawn as before: ours in the text colour.
    function test_namedIconsAsBefore_data() {
        return [{ tag: "light", scheme: "light" }, { tag: "dark", scheme: "dark" }]
    }

    function test_namedIconsAsBefore(data) {
        Tesra.Settings.colorScheme = data.scheme
        const control = show(toolButtonComponent, { "icon.source": "", "icon.name": "dialog-close" })
        const icon = iconOf(control)
        verify(icon.valid)
        compare(icon.source, "dialog-close")
        // Where the two strokes of the cross meet.
        verifyColour(iconPixel(control, 0.5, 0.5), control.contentItem.color, "named icon")
    }
}
