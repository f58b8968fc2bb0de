import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.arcplot as Charts
import org.orvik.coravel.impl as Impl

// The style's BusyIndicator: it spins only while someone can see it, changes only what moves
// from frame to frame, and follows a change of colour scheme while spinning. Run once with the
// hardware renderer (the ring) and once with the software one (the turning icon).
TestCase {
    id: testCase
    name: "BusyIndicator"
    when: windowShown
    visible: true
    width: 400
    height: 400

    readonly property bool software: GraphicsInfo.api === GraphicsInfo.Software

    Item {
        id: stage
        anchors.fill: parent
    }

    Component {
        id: indicatorComponent
        BusyIndicator {
            x: 20
            y: 20
        }
    }

    function cleanup() {
        stage.visible = true
        Tesra.Settings.colorScheme = "light"
    }

    function create(properties) {
        const indicator = createTemporaryObject(indicatorComponent, stage, properties)
        verify(indicator)
        tryVerify(() => indicator.contentItem.item !== null)
        return indicator
    }

    function spinnerOf(indicator) {
        return indicator.contentItem.item
    }

    // Every animation the spinner holds.
    function animationsOf(indicator) {
        const spinner = spinnerOf(indicator)
        let found = []
        for (let i = 0; i < spinner.data.length; ++i) {
            if (spinner.data[i] instanceof Animation)
                found.push(spinner.data[i])
        }
        return found
    }

    function test_kind() {
        const indicator = create({})
        const spinner = spinnerOf(indicator)
        compare(indicator.padding, Tesra.Units.mediumSpacing)
        compare(indicator.hoverEnabled, false)
        if (software) {
            verify(spinner instanceof Tesra.Icon)
            compare(spinner.source, "view-refresh")
            compare(spinner.implicitWidth, Tesra.Units.iconSizes.sizeForLabels)
        } else {
            verify(spinner instanceof Charts.PieChart)
            compare(spinner.implicitWidth, Tesra.Units.gridUnit)
            compare(spinner.filled, false)
            compare(spinner.thickness, Math.max(Impl.Units.smallRadius * 2,
                                                Math.floor(Math.min(spinner.width, spinner.height) / 6)))
        }
        compare(indicator.implicitWidth, spinner.implicitWidth + 2 * Tesra.Units.mediumSpacing)
        compare(animationsOf(indicator).length, 1)
    }

    // With a window in the process, the spinner for its renderer is built with the indicator,
    // before the indicator is in a window, and kept when it gets there.
    function test_builtBeforeAWindow() {
        const indicator = createTemporaryObject(indicatorComponent, null)
        verify(indicator)
        const spinner = spinnerOf(indicator)
        verify(spinner !== null)
        verify(software ? spinner instanceof Tesra.Icon : spinner instanceof Charts.PieChart)
        indicator.parent = stage
        verify(spinnerOf(indicator) === spinner, "the same spinner after entering the window")
        verify(animationsOf(indicator)[0].running)
    }

    // Six coloured arcs and six gaps of 30 degrees: values summing to 24, half arcs at the ends.
    function test_segments() {
        if (software)
            skip("the software renderer shows an icon")
        const chart = spinnerOf(create({}))
        const values = chart.valueSources[0]
        const colors = chart.colorSource
        compare(values.itemCount, 13)
        let sum = 0
        for (let row = 0; row < 13; ++row) {
            sum += values.item(row)
            compare(values.item(row), row === 0 || row === 12 ? 1 : 2)
            const color = Qt.color(colors.item(row))
            if (row % 2 === 0)
                verify(Qt.colorEqual(color, chart.Tesra.Theme.focusColor), "row " + row + " is " + color)
            else
                compare(color.a, 0)
        }
        compare(sum, 24)
    }

    function test_spinning_data() {
        return [
            { tag: "running", change: indicator => {}, spinning: true },
            { tag: "stopped", change: indicator => { indicator.running = false }, spinning: false },
            { tag: "disabled", change: indicator => { indicator.enabled = false }, spinning: false },
            { tag: "invisible", change: indicator => { indicator.visible = false }, spinning: false },
            { tag: "parent invisible", change: indicator => { stage.visible = false }, spinning: false },
        ]
    }

    // Not running, disabled or hidden: faded out and no animation running, not merely
    // transparent. Back on, it spins again.
    function test_spinning(data) {
        const indicator = create({})
        const spinner = spinnerOf(indicator)
        const animation = animationsOf(indicator)[0]
        verify(animation.running)
        data.change(indicator)
        compare(animation.running, data.spinning)
        tryCompare(spinner, "opacity", data.spinning ? 1 : 0)
        indicator.running = true
        indicator.enabled = true
        indicator.visible = true
        stage.visible = true
        verify(animation.running)
        tryCompare(spinner, "opacity", 1)
    }

    function test_createdStopped() {
        const indicator = create({ running: false })
        verify(!animationsOf(indicator)[0].running)
        compare(spinnerOf(indicator).opacity, 0)
    }

    // While spinning, nothing but the angles and the turn changes: no model refill, no new
    // sizes.
    function test_onlyWhatMoves() {
        const indicator = create({})
        const spinner = spinnerOf(indicator)
        let changes = 0
        const count = () => { ++changes }
        indicator.implicitWidthChanged.connect(count)
        indicator.implicitHeightChanged.connect(count)
        spinner.widthChanged.connect(count)
        spinner.heightChanged.connect(count)
        if (!software) {
            spinner.valueSources[0].dataChanged.connect(count)
            spinner.colorSource.dataChanged.connect(count)
        }
        let angleChanges = 0
        if (!software)
            spinner.toAngleChanged.connect(() => { ++angleChanges })
        wait(300)
        compare(changes, 0)
        verify(software || angleChanges > 0)
    }

    // The ring takes the new scheme's colour while it spins.
    function test_schemeWhileRunning() {
        if (software)
            skip("the software renderer shows an icon")
        const indicator = create({})
        const chart = spinnerOf(indicator)
        wait(50)
        const before = String(chart.Tesra.Theme.focusColor)
        Tesra.Settings.colorScheme = "dark"
        const after = chart.Tesra.Theme.focusColor
        verify(String(after) !== before)
        verify(animationsOf(indicator)[0].running)
        const colors = chart.colorSource
        for (let row = 0; row < 13; row += 2)
            verify(Qt.colorEqual(Qt.color(colors.item(row)), after), "row " + row + " is " + colors.item(row))
        for (let row = 1; row < 13; row += 2)
            compare(Qt.color(colors.item(row)).a, 0)
    }

    // Turned off between creation and showing, resized to nothing: no warnings.
    function test_badValues() {
        const indicator = create({ width: 0, height: 0 })
        wait(30)
        indicator.width = -5
        indicator.running = false
        indicator.running = true
        wait(30)
    }
}
