pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl
import "../harness/pixels.js" as Pixels

// Tab buttons: the checked tab's insets, side lines and highlight lines, first, middle and
// last, in both directions (a mirrored bar is the exact reflection of an unmirrored one); the
// colour sets; and a tab button outside any bar.
TestCase {
    id: testCase
    name: "TabButton"
    when: windowShown
    width: 400
    height: 300
    visible: true

    Rectangle {
        id: stage
        width: 300
        height: 200
        color: Tesra.Theme.backgroundColor
        Tesra.Theme.colorSet: Tesra.Theme.Window
        Tesra.Theme.inherit: false
        LayoutMirroring.childrenInherit: true
    }
    Item {
        id: buttonSet
        Tesra.Theme.colorSet: Tesra.Theme.Button
        Tesra.Theme.inherit: false
    }
    Item {
        id: headerSet
        Tesra.Theme.colorSet: Tesra.Theme.Header
        Tesra.Theme.inherit: false
    }

    // Tabs without text, so that a mirrored bar reflects pixel for pixel.
    Component {
        id: barComponent
        TabBar {
            width: 241
            TabButton {}
            TabButton {}
            TabButton {}
        }
    }
    Component {
        id: textBarComponent
        TabBar {
            TabButton {
                text: "One"
            }
            TabButton {
                text: "Two"
                icon.name: "document-open"
            }
        }
    }
    Component {
        id: looseComponent
        TabButton {
            text: "Loose"
        }
    }

    function init() {
        Tesra.Units.shortDuration = 0
        Tesra.Units.longDuration = 0
    }

    function cleanup() {
        stage.LayoutMirroring.enabled = false
        Tesra.Units.reset()
        Tesra.Settings.reset()
        Tesra.Settings.colorScheme = "light"
        Qt.styleHints.useHoverEffects = false // qmllint disable type
    }

    // The background's side lines and its two highlight lines; each is null until it first
    // shows.
    function lines(tab) {
        const bg = tab.background
        return { left: bg.leftSeparatorLine, right: bg.rightSeparatorLine,
                 thick: bg.thickHighlightLine, thin: bg.thinHighlightLine }
    }

    function test_checkedTab_data() {
        let rows = []
        for (const rtl of [false, true]) {
            const side = rtl ? ", right to left" : ""
            rows.push({ tag: "first" + side, index: 0, rtl: rtl, before: false, after: true })
            rows.push({ tag: "middle" + side, index: 1, rtl: rtl, before: true, after: true })
            rows.push({ tag: "last" + side, index: 2, rtl: rtl, before: true, after: false })
        }
        return rows
    }

    // Lines stand in the insets on the sides shared with a neighbour, and the highlight lines
    // span the whole button.
    function test_checkedTab(data) {
        stage.LayoutMirroring.enabled = data.rtl
        const bar = createTemporaryObject(barComponent, stage, { currentIndex: data.index })
        const tab = bar.itemAt(data.index)
        verify(tab.checked)
        const l = lines(tab)
        compare(l.left.visible, data.before, "line before")
        compare(l.right.visible, data.after, "line after")
        // Before the tab is the left unmirrored, the right mirrored.
        const leftShared = data.rtl ? data.after : data.before
        const rightShared = data.rtl ? data.before : data.after
        compare(tab.leftInset, leftShared ? 1 : 0, "left inset")
        compare(tab.rightInset, rightShared ? 1 : 0, "right inset")
        compare(tab.background.x, tab.leftInset)
        compare(tab.background.width, tab.width - tab.leftInset - tab.rightInset)
        // Each visible line lies just outside the background, in the inset on its side.
        const bg = tab.background
        for (const line of [l.left, l.right]) {
            if (!line.visible)
                continue
            const onLeft = (line === l.left) !== data.rtl
            compare(line.x, onLeft ? -1 : bg.width, (line === l.left ? "left" : "right") + " line place")
            compare(line.height, bg.height)
        }
        compare(l.thick.x, -tab.leftInset)
        compare(l.thick.width, tab.width)
        tryCompare(l.thick, "opacity", 1)
        verify(!l.thin || l.thin.opacity === 0, "no focus line before the first keyboard focus")
        // Unchecked tabs have no insets.
        for (let i = 0; i < bar.count; ++i) {
            if (i === data.index)
                continue
            compare(bar.itemAt(i).leftInset, 0)
            compare(bar.itemAt(i).rightInset, 0)
        }
    }

    function test_reflection_data() {
        return [
            { tag: "first", index: 0 },
            { tag: "middle", index: 1 },
            { tag: "last", index: 2 },
        ]
    }

    // A mirrored bar draws the exact reflection of the unmirrored one.
    function test_reflection(data) {
        const bar = createTemporaryObject(barComponent, stage, { currentIndex: data.index })
        waitForRendering(bar)
        const plain = grabImage(bar)
        stage.LayoutMirroring.enabled = true
        waitForRendering(bar)
        const mirrored = grabImage(bar)
        const w = plain.width
        compare(mirrored.width, w)
        compare(mirrored.height, plain.height)
        let differences = []
        for (let y = 0; y < plain.height; ++y) {
            for (let x = 0; x < w; ++x) {
                if (!Pixels.near(plain.pixel(x, y), mirrored.pixel(w - 1 - x, y), Pixels.blended))
                    differences.push(x + "," + y)
            }
        }
        compare(differences.slice(0, 8).join(" "), "")
        // The checked tab's lines are drawn: the side lines in the separator colour next to
        // its background, the highlight line in the focus colour along the top.
        const tab = bar.itemAt(data.index)
        const tabX = Math.round(tab.mapToItem(bar, 0, 0).x)
        const line = Impl.Theme.separatorColor()
        const y = Math.round(bar.height / 2)
        if (data.index > 0)
            verify(Pixels.near(mirrored.pixel(tabX + Math.round(tab.width) - 1, y), line, Pixels.blended), "line before, mirrored")
        if (data.index < 2)
            verify(Pixels.near(mirrored.pixel(tabX, y), line, Pixels.blended), "line after, mirrored")
        verify(Pixels.near(mirrored.pixel(tabX + Math.round(tab.width / 2), 1), buttonSet.Tesra.Theme.focusColor, Pixels.blended), "highlight line")
        verify(Pixels.near(mirrored.pixel(tabX + Math.round(tab.width / 2), y), buttonSet.Tesra.Theme.backgroundColor, Pixels.blended), "checked fill")
    }

    function test_highlightLine_data() {
        return [
            { tag: "header", position: T.TabBar.Header },
            { tag: "footer", position: T.TabBar.Footer },
        ]
    }

    function test_highlightLine(data) {
        const bar = createTemporaryObject(barComponent, stage, { position: data.position })
        const tab = bar.itemAt(0)
        const header = data.position === T.TabBar.Header
        let l = lines(tab)
        compare(l.thick.height, Impl.Units.highlightLineThickness)
        compare(l.thick.y, header ? 0 : tab.background.height - l.thick.height)
        tryCompare(l.thick, "color", buttonSet.Tesra.Theme.focusColor)
        // Three pixels of the focus colour along the bar's outer edge, and no more.
        waitForRendering(bar)
        const image = grabImage(bar)
        const x = Math.round(tab.x + tab.width / 2)
        const edge = header ? 0 : image.height - 1
        const inwards = header ? 1 : -1
        const focus = buttonSet.Tesra.Theme.focusColor
        for (let row = 0; row < 3; ++row)
            verify(Pixels.near(image.pixel(x, edge + inwards * row), focus, Pixels.blended), "line row " + row)
        verify(!Pixels.near(image.pixel(x, edge + inwards * 3), focus, Pixels.blended), "below the line")
        tab.forceActiveFocus(Qt.TabFocusReason)
        l = lines(tab)
        compare(l.thin.y, l.thick.y)
        compare(l.thin.height, 1)
        compare([l.thin.x, l.thin.width], [-tab.leftInset, tab.width])
    }

    function test_states_data() {
        return [
            { tag: "animated", duration: 30 },
            // Animations switched off: the lines still come and go.
            { tag: "no animation", duration: 0 },
        ]
    }

    function test_states(data) {
        Qt.styleHints.useHoverEffects = true // qmllint disable type
        Tesra.Units.shortDuration = data.duration
        mouseMove(stage, stage.width - 1, stage.height - 1)
        const bar = createTemporaryObject(barComponent, stage)
        waitForRendering(bar)
        const tab = bar.itemAt(1)
        tab.hoverEnabled = true
        compare(lines(tab).thick, null, "no line at rest")
        mouseMove(tab, tab.width / 2, tab.height / 2)
        tryCompare(tab, "hovered", true)
        const l = lines(tab)
        if (data.duration > 0)
            verify(l.thick.opacity < 1, "fades in")
        tryCompare(l.thick, "opacity", 1)
        compare(l.thick.color, Impl.Theme.separatorColor())
        compare(tab.background.color, Qt.rgba(0, 0, 0, 0))
        mousePress(tab)
        compare(l.thick.color, buttonSet.Tesra.Theme.focusColor)
        mouseRelease(tab)
        verify(tab.checked)
        compare(tab.background.color, buttonSet.Tesra.Theme.backgroundColor)
        // Keyboard focus: the alternate background line under a thin focus-coloured one.
        stage.forceActiveFocus()
        tab.forceActiveFocus(Qt.TabFocusReason)
        verify(tab.visualFocus)
        compare(l.thick.color, buttonSet.Tesra.Theme.alternateBackgroundColor)
        const thin = lines(tab).thin
        tryCompare(thin, "opacity", 1)
        compare(thin.color, buttonSet.Tesra.Theme.focusColor)
        // Mouse focus shows no focus lines.
        bar.itemAt(2).forceActiveFocus(Qt.MouseFocusReason)
        tryCompare(thin, "opacity", 0)
        const otherThin = lines(bar.itemAt(2)).thin
        verify(!otherThin || otherThin.opacity === 0, "no focus line on mouse focus")
    }

    function test_colourSets_data() {
        return [
            { tag: "light", scheme: "light" },
            { tag: "dark", scheme: "dark" },
        ]
    }

    function test_colourSets(data) {
        Tesra.Settings.colorScheme = data.scheme
        const bar = createTemporaryObject(barComponent, stage)
        const checked = bar.itemAt(0)
        const unchecked = bar.itemAt(1)
        compare(checked.Tesra.Theme.colorSet, Tesra.Theme.Button)
        compare(unchecked.Tesra.Theme.colorSet, Tesra.Theme.Header)
        compare(unchecked.contentItem.color, headerSet.Tesra.Theme.textColor)
        compare(checked.contentItem.color, buttonSet.Tesra.Theme.textColor)
        compare(checked.background.color, buttonSet.Tesra.Theme.backgroundColor)
        // A footer bar takes its context's colours, and so do its unchecked tabs.
        bar.position = T.TabBar.Footer
        compare(unchecked.Tesra.Theme.colorSet, Tesra.Theme.Window)
        compare(unchecked.contentItem.color, stage.Tesra.Theme.textColor)
        // Without a background the tab takes its surroundings' colours.
        unchecked.background = null
        compare(unchecked.Tesra.Theme.inherit, true)
        compare(unchecked.leftInset, 0)
    }

    function test_paddings_data() {
        return [
            { tag: "text", display: AbstractButton.TextBesideIcon, icon: "", left: true, right: true },
            { tag: "icon and text", display: AbstractButton.TextBesideIcon, icon: "document-open", left: false, right: true },
            { tag: "icon only", display: AbstractButton.IconOnly, icon: "document-open", left: false, right: false },
            { tag: "text under icon", display: AbstractButton.TextUnderIcon, icon: "document-open", left: true, right: true },
        ]
    }

    // Text meeting the tab's edge gets the wider side padding.
    function test_paddings(data) {
        const bar = createTemporaryObject(textBarComponent, stage)
        const tab = bar.itemAt(0)
        tab.display = data.display
        tab.icon.name = data.icon
        compare(tab.leftPadding, data.left ? Impl.Units.mediumHorizontalPadding : tab.horizontalPadding, "left")
        compare(tab.rightPadding, data.right ? Impl.Units.mediumHorizontalPadding : tab.horizontalPadding, "right")
        compare(tab.padding, Tesra.Units.mediumSpacing)
        compare(tab.spacing, Tesra.Units.mediumSpacing)
        compare(tab.icon.width, Tesra.Units.iconSizes.sizeForLabels)
        compare(tab.topPadding, Tesra.Units.mediumSpacing)
        compare(tab.background.implicitHeight, Impl.Units.mediumControlHeight + Tesra.Units.smallSpacing * 2)
        compare(tab.implicitWidth, Math.max(tab.background.implicitWidth + tab.leftInset + tab.rightInset,
                                            tab.implicitContentWidth + tab.leftPadding + tab.rightPadding))
    }

    // The mnemonic selects its tab like a click, and never deselects it.
    function test_mnemonic() {
        const bar = createTemporaryObject(textBarComponent, stage)
        const second = bar.itemAt(1)
        tryVerify(() => second.Tesra.MnemonicData.sequence !== "")
        const sequence = second.Tesra.MnemonicData.sequence
        compare(sequence, "Alt+T")
        verify(second.contentItem.text.indexOf("<u>") >= 0 || second.contentItem.text !== second.text, "marked label")
        keyClick(Qt.Key_T, Qt.AltModifier)
        compare(bar.currentIndex, 1)
        verify(second.checked)
        keyClick(Qt.Key_T, Qt.AltModifier)
        compare(bar.currentIndex, 1)
        verify(second.checked)
    }

    function test_loose_data() {
        return [
            { tag: "left to right", rtl: false },
            { tag: "right to left", rtl: true },
        ]
    }

    // Outside a bar there is no right line; the left line follows the attached index (-1).
    // The lines are made the first time the tab is checked.
    function test_loose(data) {
        stage.LayoutMirroring.enabled = data.rtl
        const tab = createTemporaryObject(looseComponent, stage)
        compare(tab.T.TabBar.tabBar, null)
        compare(tab.T.TabBar.index, -1)
        compare(lines(tab).left, null)
        compare([tab.leftInset, tab.rightInset], [0, 0])
        tab.checked = true
        const l = lines(tab)
        verify(l.left.visible)
        verify(!l.right.visible)
        compare(tab.leftInset, data.rtl ? 0 : 1)
        compare(tab.rightInset, data.rtl ? 1 : 0)
        compare(l.left.x, data.rtl ? tab.background.width : -1)
        compare(tab.Tesra.Theme.colorSet, Tesra.Theme.Button)
        tab.checked = false
        compare(tab.Tesra.Theme.colorSet, Tesra.Theme.Button)
        compare(l.left.height, Math.min(tab.background.height, Tesra.Units.gridUnit))
    }

    // A tab that becomes checked grows its lines from at most a grid unit to the full height.
    function test_lineGrowth() {
        Tesra.Units.longDuration = 200
        const bar = createTemporaryObject(barComponent, stage)
        const tab = bar.itemAt(1)
        compare(lines(tab).left, null)
        bar.currentIndex = 1
        const l = lines(tab)
        verify(l.left.height < tab.background.height)
        tryCompare(l.left, "height", tab.background.height)
        compare(l.right.height, l.left.height)
        // Kept once made: it shrinks while the tab is unchecked and grows again.
        bar.currentIndex = 0
        tryCompare(l.left, "height", Math.min(tab.background.height, Tesra.Units.gridUnit))
        verify(!l.left.visible)
        bar.currentIndex = 1
        compare(lines(tab).left, l.left)
        verify(l.left.height < tab.background.height)
        tryCompare(l.left, "height", tab.background.height)
    }
}
