import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tesra as Tesra

// The high-contrast schemes as drawn: text reads at 7:1 on what it is drawn on (disabled text
// at 4.5:1), and what tells a control's shape and state (outlines, frames, tracks, grooves,
// handles, thumbs, separators, focus rings) stands at 3:1 against what is around it. Every
// ratio is read off rendered pixels.
TestCase {
    id: testCase
    name: "HighContrast"
    when: windowShown
    visible: true
    width: 400
    height: 300

    // The window's ground, as an application window fills it.
    Rectangle {
        id: stage
        anchors.fill: parent
        Tesra.Theme.colorSet: Tesra.Theme.Window
        Tesra.Theme.inherit: false
        color: Tesra.Theme.backgroundColor
    }

    Component {
        id: button
        Button {
            x: 40
            y: 40
            text: "Button"
        }
    }
    Component {
        id: checkBox
        CheckBox {
            x: 40
            y: 40
            text: "Check box"
        }
    }
    Component {
        id: radioButton
        RadioButton {
            x: 40
            y: 40
            text: "Radio"
        }
    }
    Component {
        id: switchControl
        Switch {
            x: 40
            y: 40
            text: "Switch"
        }
    }
    Component {
        id: slider
        Slider {
            x: 40
            y: 40
            width: 200
            value: 0.5
        }
    }
    Component {
        id: scrollBar
        ScrollBar {
            x: 40
            y: 20
            height: 200
            orientation: Qt.Vertical
            size: 0.3
            position: 0.2
        }
    }
    Component {
        id: textField
        TextField {
            x: 40
            y: 40
            width: 200
        }
    }
    Component {
        id: splitView
        SplitView {
            x: 40
            y: 40
            width: 300
            height: 100
            Item {
                SplitView.preferredWidth: 150
            }
            Item {
                SplitView.fillWidth: true
            }
        }
    }
    Component {
        id: tabBar
        TabBar {
            x: 20
            y: 40
            width: 300
            TabButton {
                text: "First"
            }
            TabButton {
                text: "Second"
            }
        }
    }
    Component {
        id: menu
        Menu {
            x: 40
            y: 20
            MenuItem {
                text: "Open"
            }
            MenuItem {
                text: "Save"
            }
            MenuItem {
                text: "Close"
            }
        }
    }
    Component {
        id: menuBar
        MenuBar {
            x: 20
            y: 40
            Menu {
                title: "File"
            }
            Menu {
                title: "Edit"
            }
        }
    }
    Component {
        id: itemDelegate
        ItemDelegate {
            x: 40
            y: 40
            width: 200
            text: "Delegate"
        }
    }

    Component {
        id: tumbler
        Tumbler {
            x: 40
            y: 20
            model: 10
            visibleItemCount: 5
            currentIndex: 4
        }
    }
    Component {
        id: pageIndicator
        PageIndicator {
            x: 40
            y: 40
            count: 5
            currentIndex: 2
        }
    }

    Component {
        id: comboBox
        ComboBox {
            x: 40
            y: 40
            model: ["First choice", "Second choice"]
        }
    }
    Component {
        id: spinBox
        SpinBox {
            x: 40
            y: 40
            value: 42
        }
    }
    Component {
        id: progressBar
        ProgressBar {
            x: 40
            y: 40
            width: 200
            value: 0.5
        }
    }
    Component {
        id: dial
        Dial {
            x: 40
            y: 20
            value: 0.5
        }
    }
    Component {
        id: frame
        Frame {
            x: 40
            y: 40
            Label {
                text: "Framed"
            }
        }
    }
    Component {
        id: toolSeparator
        ToolSeparator {
            x: 40
            y: 40
        }
    }
    Component {
        id: menuSeparator
        MenuSeparator {
            x: 40
            y: 40
            width: 200
        }
    }

    function init() {
        failOnWarning(/.*/)
        // Popups and indicators land at once.
        Tesra.Settings.reducedMotion = true
    }

    function cleanup() {
        Qt.styleHints.useHoverEffects = false // qmllint disable type
        Tesra.Settings.colorScheme = "light"
        Tesra.Settings.reset()
    }

    function schemes() {
        return [{ tag: "high-contrast", scheme: "high-contrast" },
                { tag: "high-contrast-dark", scheme: "high-contrast-dark" }]
    }

    // Each of the cases below runs in both schemes.
    function rows(cases) {
        let all = []
        for (const s of schemes()) {
            for (const c of cases) {
                let row = Object.assign({}, c)
                row.tag = s.tag + " " + c.tag
                row.scheme = s.scheme
                all.push(row)
            }
        }
        return all
    }

    function luminance(c) {
        const linear = v => v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b)
    }

    function ratio(a, b) {
        const la = luminance(a)
        const lb = luminance(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }

    function show(component, properties) {
        const control = createTemporaryObject(component, stage, properties)
        verify(control)
        return control
    }

    function grab() {
        // Let colour changes and loaders land before reading.
        wait(0)
        return grabImage(stage)
    }

    // An item's rectangle on the stage, in whole pixels inside it.
    function area(item) {
        const p = item.mapToItem(stage, 0, 0)
        return { x: Math.ceil(p.x), y: Math.ceil(p.y),
                 right: Math.floor(p.x + item.width), bottom: Math.floor(p.y + item.height) }
    }

    // The colour most pixels of the area have: the ground that text or a symbol is drawn on.
    function groundOf(image, a) {
        let counts = {}
        let best = null
        let bestCount = 0
        for (let y = a.y; y < a.bottom; ++y) {
            for (let x = a.x; x < a.right; ++x) {
                const c = image.pixel(x, y)
                const key = String(c)
                counts[key] = (counts[key] || 0) + 1
                if (counts[key] > bestCount) {
                    bestCount = counts[key]
                    best = c
                }
            }
        }
        return best
    }

    // The strongest contrast of any pixel of the area against the ground: the core of the
    // glyphs' strokes, away from their antialiased edges.
    function inkRatio(image, a, ground) {
        let best = 1
        for (let y = a.y; y < a.bottom; ++y) {
            for (let x = a.x; x < a.right; ++x)
                best = Math.max(best, ratio(image.pixel(x, y), ground))
        }
        return best
    }

    // Text of a control: its ink against the ground it is drawn on.
    function checkText(image, item, least, what) {
        const a = area(item)
        verify(a.right > a.x && a.bottom > a.y, what + " has no area")
        const ground = groundOf(image, a)
        const r = inkRatio(image, a, ground)
        verify(r >= least, what + ": text reads at " + r.toFixed(2) + ":1 on " + ground + ", below " + least + ":1")
        return r
    }

    // An edge crossed on the way from a point outside a shape to one inside: the strongest
    // contrast met on the way against the colour where the walk starts.
    function checkEdge(image, x0, y0, x1, y1, what) {
        const ground = image.pixel(x0, y0)
        const steps = Math.max(Math.abs(x1 - x0), Math.abs(y1 - y0))
        let best = 1
        for (let i = 0; i <= steps; ++i) {
            const x = Math.round(x0 + (x1 - x0) * i / steps)
            const y = Math.round(y0 + (y1 - y0) * i / steps)
            best = Math.max(best, ratio(image.pixel(x, y), ground))
        }
        verify(best >= 3, what + ": stands at " + best.toFixed(2) + ":1 against " + ground + ", below 3:1")
        return best
    }

    // Across the left edge of an item, at its vertical middle.
    function checkLeftEdge(image, item, what) {
        const a = area(item)
        const y = Math.round((a.y + a.bottom) / 2)
        return checkEdge(image, a.x - 3, y, a.x + 3, y, what)
    }

    // Across the top edge of an item, at its horizontal middle.
    function checkTopEdge(image, item, what) {
        const a = area(item)
        const x = Math.round((a.x + a.right) / 2)
        return checkEdge(image, x, a.y - 3, x, a.y + 3, what)
    }

    // Both bands of a focus ring, above the middle of an item's top edge, against the ground
    // beyond them.
    function checkFocusRing(image, item, what) {
        const p = item.mapToItem(stage, 0, 0)
        const x = Math.round(p.x + item.width / 2)
        const top = Math.round(p.y)
        const ground = image.pixel(x, top - 6)
        for (const band of [1, 2]) {
            const r = ratio(image.pixel(x, top - band), ground)
            verify(r >= 3, what + ": focus ring band " + band + " stands at " + r.toFixed(2) + ":1, below 3:1")
        }
    }

    function prepare(data) {
        Tesra.Settings.colorScheme = data.scheme
        compare(Tesra.Settings.colorScheme, data.scheme)
        if (data.hovered)
            Qt.styleHints.useHoverEffects = true // qmllint disable type
    }

    function hover(control) {
        mouseMove(control, control.width / 2, control.height / 2)
        tryVerify(() => control.hovered, 1000, "hovered")
    }

    function test_button_data() {
        return rows([{ tag: "normal" }, { tag: "pressed", down: true }, { tag: "checked", checked: true },
                     { tag: "hovered", hovered: true }, { tag: "highlighted", highlighted: true },
                     { tag: "disabled", enabled: false }, { tag: "disabled checked", enabled: false, checked: true },
                     { tag: "flat hovered", flat: true, hovered: true }, { tag: "focused", focused: true }])
    }

    function test_button(data) {
        prepare(data)
        const control = show(button, { checkable: !!data.checked, checked: !!data.checked,
                                       enabled: data.enabled !== false, flat: !!data.flat,
                                       highlighted: !!data.highlighted })
        if (data.down)
            control.down = true
        if (data.hovered)
            hover(control)
        if (data.focused) {
            control.forceActiveFocus(Qt.TabFocusReason)
            verify(control.visualFocus)
        }
        const image = grab()
        checkText(image, control.contentItem, control.enabled ? 7 : 4.5, "label")
        checkLeftEdge(image, control.background, "outline")
        if (data.focused)
            checkFocusRing(image, control.background, "button")
    }

    function test_indicators_data() {
        let cases = []
        for (const type of ["check box", "radio button", "switch"]) {
            cases.push({ tag: type, type: type })
            cases.push({ tag: type + " checked", type: type, checked: true })
            cases.push({ tag: type + " hovered", type: type, hovered: true })
            cases.push({ tag: type + " pressed", type: type, down: true })
            cases.push({ tag: type + " disabled", type: type, enabled: false })
            cases.push({ tag: type + " disabled checked", type: type, enabled: false, checked: true })
            cases.push({ tag: type + " focused", type: type, focused: true })
        }
        cases.push({ tag: "check box partially checked", type: "check box", partial: true })
        return rows(cases)
    }

    function test_indicators(data) {
        prepare(data)
        const component = data.type === "check box" ? checkBox : data.type === "radio button" ? radioButton
                                                                                              : switchControl
        const control = show(component, { checked: !!data.checked, enabled: data.enabled !== false })
        if (data.partial) {
            control.tristate = true
            control.checkState = Qt.PartiallyChecked
        }
        if (data.down)
            control.down = true
        if (data.hovered)
            hover(control)
        if (data.focused) {
            control.forceActiveFocus(Qt.TabFocusReason)
            verify(control.visualFocus)
        }
        const image = grab()
        checkText(image, control.contentItem, control.enabled ? 7 : 4.5, "label")
        const indicator = control.indicator
        const a = area(indicator)
        if (data.type === "switch") {
            // The track, where the handle is not: crossing its top edge from above the switch.
            const trackX = Math.round(control.checked ? a.x + indicator.width * 0.25 : a.x + indicator.width * 0.75)
            checkEdge(image, trackX, a.y - 3, trackX, Math.round((a.y + a.bottom) / 2), "track")
            // The handle, crossing its top edge (the handle is the indicator's full height).
            const handleX = Math.round(control.checked ? a.right - indicator.height / 2 : a.x + indicator.height / 2)
            checkEdge(image, handleX, a.y - 3, handleX, a.y + 3, "handle")
            if (data.focused) {
                const ground = image.pixel(handleX, a.y - 6)
                for (const band of [1, 2]) {
                    const r = ratio(image.pixel(handleX, a.y - band), ground)
                    verify(r >= 3, "focus ring band " + band + " stands at " + r.toFixed(2) + ":1")
                }
            }
        } else {
            checkLeftEdge(image, indicator, "frame")
            if (data.focused)
                checkFocusRing(image, indicator, "indicator")
            if (control.checked || data.partial) {
                // The mark against the fill it sits on.
                const inner = { x: a.x + 3, y: a.y + 3, right: a.right - 3, bottom: a.bottom - 3 }
                const fill = groundOf(image, inner)
                const r = inkRatio(image, inner, fill)
                verify(r >= 3, "mark stands at " + r.toFixed(2) + ":1 on its fill")
            }
        }
    }

    function test_slider_data() {
        return rows([{ tag: "normal" }, { tag: "hovered", hovered: true }, { tag: "pressed", pressed: true },
                     { tag: "disabled", enabled: false }, { tag: "focused", focused: true }])
    }

    function test_slider(data) {
        prepare(data)
        const control = show(slider, { enabled: data.enabled !== false })
        if (data.hovered)
            hover(control)
        if (data.focused) {
            control.forceActiveFocus(Qt.TabFocusReason)
            verify(control.visualFocus)
        }
        if (data.pressed)
            mousePress(control.handle, control.handle.width / 2, control.handle.height / 2)
        const image = grab()
        const groove = area(control.background)
        const handle = area(control.handle)
        // The empty part of the groove, and the filled part, crossing their top edges.
        for (const part of [0.1, 0.9]) {
            const x = Math.round(groove.x + (groove.right - groove.x) * part)
            checkEdge(image, x, groove.y - 3, x, Math.round((groove.y + groove.bottom) / 2),
                      part < 0.5 ? "filled groove" : "groove")
        }
        checkTopEdge(image, control.handle, "handle")
        if (data.focused)
            checkFocusRing(image, control.handle, "handle")
        if (data.pressed)
            mouseRelease(control.handle, control.handle.width / 2, control.handle.height / 2)
    }

    function test_scrollBar_data() {
        return rows([{ tag: "always on", policy: ScrollBar.AlwaysOn },
                     { tag: "active as needed", policy: ScrollBar.AsNeeded, active: true },
                     { tag: "pressed", policy: ScrollBar.AlwaysOn, pressed: true },
                     { tag: "disabled", policy: ScrollBar.AlwaysOn, enabled: false }])
    }

    function test_scrollBar(data) {
        prepare(data)
        const control = show(scrollBar, { policy: data.policy, enabled: data.enabled !== false })
        if (data.active)
            control.active = true
        if (data.pressed)
            control.pressed = true
        const image = grab()
        const thumb = area(control.contentItem)
        verify(thumb.bottom - thumb.y > 10, "the thumb is shown")
        const y = Math.round((thumb.y + thumb.bottom) / 2)
        checkEdge(image, thumb.x - 3, y, Math.round((thumb.x + thumb.right) / 2), y, "thumb")
    }

    function test_textField_data() {
        return rows([{ tag: "text", text: "Typed text" }, { tag: "placeholder", placeholder: "Search" },
                     { tag: "hovered", text: "Typed text", hovered: true },
                     { tag: "disabled", text: "Typed text", enabled: false },
                     { tag: "focused", text: "Typed text", focused: true }])
    }

    function test_textField(data) {
        prepare(data)
        const control = show(textField, { text: data.text ?? "", placeholderText: data.placeholder ?? "",
                                          enabled: data.enabled !== false })
        if (data.hovered)
            hover(control)
        if (data.focused) {
            control.forceActiveFocus(Qt.TabFocusReason)
            verify(control.visualFocus)
        }
        const image = grab()
        // Text and placeholder alike lie inside the padding.
        const inner = { x: Math.round(control.x + control.leftPadding), y: Math.round(control.y + control.topPadding),
                        right: Math.round(control.x + control.width - control.rightPadding),
                        bottom: Math.round(control.y + control.height - control.bottomPadding) }
        const ground = groundOf(image, inner)
        const r = inkRatio(image, inner, ground)
        const least = data.placeholder || !control.enabled ? 4.5 : 7
        verify(r >= least, "text reads at " + r.toFixed(2) + ":1, below " + least + ":1")
        checkLeftEdge(image, control.background, "outline")
        if (data.focused)
            checkFocusRing(image, control.background, "text field")
    }

    function test_splitViewHandle_data() {
        return rows([{ tag: "resting" }, { tag: "hovered", hovered: true }])
    }

    function test_splitViewHandle(data) {
        prepare(data)
        // Qt's palette, which the handle is drawn in, has to follow the scheme into a window
        // that is already open; until the framework hands it there, there is nothing to measure.
        if (!Qt.colorEqual(testCase.palette.window, stage.color))
            skip("Qt's palette does not follow the scheme into an open window")
        const control = show(splitView)
        // The handle sits right of the first item: cross it from the item's middle.
        const first = control.contentChildren[0]
        if (data.hovered)
            mouseMove(control, first.width + 3, first.height / 2)
        const p = first.mapToItem(stage, 0, 0)
        const y = Math.round(p.y + first.height / 2)
        const x = Math.round(p.x + first.width)
        checkEdge(grab(), x - 10, y, x + 3, y, "handle")
    }

    function test_tabBar_data() {
        return rows([{ tag: "first current", current: 0 }, { tag: "second current", current: 1 },
                     { tag: "focused", current: 0, focused: true }])
    }

    function test_tabBar(data) {
        prepare(data)
        const control = show(tabBar, { currentIndex: data.current })
        if (data.focused) {
            control.itemAt(0).forceActiveFocus(Qt.TabFocusReason)
            verify(control.itemAt(0).visualFocus)
        }
        const image = grab()
        for (let i = 0; i < control.count; ++i)
            checkText(image, control.itemAt(i).contentItem, 7, "tab " + i)
        // The line under the bar, against the bar above it.
        const separator = control.background.separator
        if (separator) {
            // Off the middle, where the tabs' own side lines stand.
            const s = area(separator)
            const x = Math.round(s.x + (s.right - s.x) * 0.75)
            checkEdge(image, x, s.y - 3, x, s.y, "separator")
        }
        // What marks the current tab: walking up from its fill, beside its text, to its top.
        const current = area(control.itemAt(data.current).background)
        const x = Math.round(current.x + (current.right - current.x) * 0.1)
        checkEdge(image, x, Math.round((current.y + current.bottom) / 2), x, current.y, "current tab")
    }

    function test_menuItem_data() {
        return rows([{ tag: "highlighted", highlight: 1 }, { tag: "highlighted disabled", highlight: 1, disabled: true },
                     { tag: "not highlighted", highlight: -1 }])
    }

    function test_menuItem(data) {
        prepare(data)
        const control = show(menu)
        if (data.disabled)
            control.itemAt(1).enabled = false
        control.open()
        tryVerify(() => control.opened, 1000, "the menu opened")
        control.currentIndex = data.highlight
        const image = grab()
        for (let i = 0; i < control.count; ++i) {
            const item = control.itemAt(i)
            checkText(image, item.contentItem, item.enabled ? 7 : 4.5, "item " + i)
        }
        if (data.highlight >= 0) {
            // The highlight's shape against the menu around it: crossing its top edge.
            const item = control.itemAt(data.highlight)
            checkTopEdge(image, item, "highlight")
        }
        control.close()
    }

    function test_menuBarItem_data() {
        return rows([{ tag: "normal" }, { tag: "highlighted", highlighted: true }, { tag: "pressed", down: true },
                     { tag: "hovered", hovered: true }])
    }

    function test_menuBarItem(data) {
        prepare(data)
        const control = show(menuBar)
        const item = control.itemAt(0)
        if (data.highlighted)
            item.highlighted = true
        if (data.down)
            item.down = true
        if (data.hovered)
            hover(item)
        const image = grab()
        for (let i = 0; i < control.count; ++i)
            checkText(image, control.itemAt(i).contentItem, 7, "item " + i)
    }

    function test_delegate_data() {
        return rows([{ tag: "normal" }, { tag: "highlighted", highlighted: true }, { tag: "pressed", down: true },
                     { tag: "hovered", hovered: true }, { tag: "disabled", enabled: false },
                     { tag: "disabled highlighted", enabled: false, highlighted: true }])
    }

    function test_delegate(data) {
        prepare(data)
        const control = show(itemDelegate, { highlighted: !!data.highlighted, enabled: data.enabled !== false })
        if (data.down)
            control.down = true
        if (data.hovered)
            hover(control)
        const image = grab()
        checkText(image, control.contentItem, control.enabled ? 7 : 4.5, "label")
        if (data.highlighted || data.hovered || data.down)
            checkTopEdge(image, control, "highlight")
    }

    function test_tumbler_data() {
        return rows([{ tag: "enabled" }, { tag: "disabled", enabled: false }])
    }

    // Every text in view, also those towards the ends that fade.
    function test_tumbler(data) {
        prepare(data)
        const control = show(tumbler, { enabled: data.enabled !== false })
        const image = grab()
        const a = area(control.contentItem)
        const row = (a.bottom - a.y) / control.visibleItemCount
        for (let i = 0; i < control.visibleItemCount; ++i) {
            const band = { x: a.x, y: Math.round(a.y + row * i + 2), right: a.right,
                           bottom: Math.round(a.y + row * (i + 1) - 2) }
            const ground = groundOf(image, band)
            const r = inkRatio(image, band, ground)
            const least = control.enabled ? 7 : 4.5
            verify(r >= least, "row " + i + " reads at " + r.toFixed(2) + ":1, below " + least + ":1")
        }
    }

    function test_pageIndicator_data() {
        return rows([{ tag: "enabled" }])
    }

    // Each dot, not only the current one, against the ground around it.
    function test_pageIndicator(data) {
        prepare(data)
        const control = show(pageIndicator)
        const image = grab()
        let dots = 0
        const children = control.contentItem.children
        for (let i = 0; i < children.length; ++i) {
            const dot = children[i]
            if (dot.width <= 0 || !dot.visible)
                continue
            const a = area(dot)
            const y = Math.round((a.y + a.bottom) / 2)
            checkEdge(image, a.x - 2, y, Math.round((a.x + a.right) / 2), y, "dot " + dots)
            ++dots
        }
        compare(dots, control.count)
    }

    // Other everyday controls: their text, and the edge that shows their shape.
    function test_others_data() {
        return rows([{ tag: "combo box", component: comboBox, text: true },
                     { tag: "combo box disabled", component: comboBox, text: true, enabled: false },
                     { tag: "combo box focused", component: comboBox, text: true, focused: true },
                     { tag: "spin box", component: spinBox, text: true },
                     { tag: "spin box disabled", component: spinBox, text: true, enabled: false },
                     { tag: "progress bar", component: progressBar },
                     { tag: "dial", component: dial, edge: "top" },
                     { tag: "frame", component: frame },
                     { tag: "tool separator", component: toolSeparator, edge: "content" },
                     { tag: "menu separator", component: menuSeparator, edge: "content" }])
    }

    function test_others(data) {
        prepare(data)
        const control = show(data.component, { enabled: data.enabled !== false })
        if (data.focused) {
            control.forceActiveFocus(Qt.TabFocusReason)
            verify(control.visualFocus)
        }
        const image = grab()
        if (data.text)
            checkText(image, control.contentItem, control.enabled ? 7 : 4.5, "text")
        if (data.edge === "content") {
            // A line: across it, from beside it.
            const a = area(control.contentItem)
            const vertical = a.bottom - a.y > a.right - a.x
            const x = Math.round((a.x + a.right) / 2)
            const y = Math.round((a.y + a.bottom) / 2)
            if (vertical)
                checkEdge(image, a.x - 3, y, a.right, y, "line")
            else
                checkEdge(image, x, a.y - 3, x, a.bottom, "line")
        } else if (data.edge === "top") {
            checkTopEdge(image, control.background, "outline")
        } else {
            checkLeftEdge(image, control.background, "outline")
        }
        if (data.focused)
            checkFocusRing(image, control.background, "focus")
    }
}
