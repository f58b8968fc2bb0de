import QtQuick
import QtTest
import org.orvik.arcplot as Charts

// Charts.PieChart fed by Charts.ModelSource: segments in row order, each a share of the span
// proportional to its value, in its row's colour; angle 0 at 12 o'clock, clockwise.
TestCase {
    id: testCase
    name: "PieChart"
    when: windowShown
    visible: true
    width: 240
    height: 240

    readonly property color background: "#000000"

    ListModel {
        id: rowModel
        dynamicRoles: true
    }

    SignalSpy {
        id: changes
        signalName: "dataChanged"
    }

    Component {
        id: chartComponent

        // On a black ground, so a gap reads black. The ring is 20 px thick at radius 40 to 60.
        Rectangle {
            id: pane
            required property ListModel rows
            property alias chart: chart
            property alias values: values
            property alias colors: colors
            width: 120
            height: 120
            color: "#000000"

            Charts.PieChart {
                id: chart
                anchors.fill: parent
                thickness: 20
                valueSources: Charts.ModelSource {
                    id: values
                    roleName: "value"
                    model: pane.rows
                }
                colorSource: Charts.ModelSource {
                    id: colors
                    roleName: "color"
                    model: pane.rows
                }
            }
        }
    }

    function init() {
        failOnWarning(/.*/)
        rowModel.clear()
    }

    function fill(entries) {
        rowModel.clear()
        for (const entry of entries)
            rowModel.append({ value: entry[0], color: entry[1] })
    }

    // The colour drawn at the angle (degrees, clockwise from 12 o'clock) and radius.
    function colorAt(image, angle, radius) {
        const a = angle * Math.PI / 180
        return image.pixel(Math.floor(60 + radius * Math.sin(a)), Math.floor(60 - radius * Math.cos(a)))
    }

    function expectColors(pane, expectations) {
        const image = grabImage(pane)
        for (const expectation of expectations) {
            const angle = expectation[0]
            const expected = expectation[1]
            const radius = expectation.length > 2 ? expectation[2] : 50
            const actual = colorAt(image, angle, radius)
            verify(Qt.colorEqual(actual, expected),
                   "at " + angle + "° radius " + radius + ": " + actual + ", expected " + expected)
        }
    }

    function test_segments_data() {
        const red = "#ff0000", blue = "#0000ff", none = testCase.background
        return [
            { tag: "full turn", from: 0, to: 360,
              expect: [[5, red], [45, red], [85, red], [95, none], [135, none], [175, none],
                       [185, blue], [270, blue], [355, blue]] },
            { tag: "half turn from 3 o'clock", from: 90, to: 270,
              expect: [[95, red], [130, red], [140, none], [175, none], [185, blue], [265, blue],
                       [275, none], [0, none], [85, none]] },
            { tag: "anticlockwise", from: 360, to: 0,
              expect: [[355, red], [275, red], [265, none], [185, none], [175, blue], [5, blue]] },
            { tag: "more than a turn is a turn", from: 0, to: 720,
              expect: [[45, red], [135, none], [270, blue]] },
            { tag: "empty span", from: 40, to: 40,
              expect: [[45, none], [135, none], [270, none]] }
        ]
    }

    function test_segments(data) {
        fill([[1, "red"], [1, "transparent"], [2, "blue"]])
        const pane = createTemporaryObject(chartComponent, testCase, { rows: rowModel })
        pane.chart.fromAngle = data.from
        pane.chart.toAngle = data.to
        expectColors(pane, data.expect)
    }

    function test_ringOrDisc() {
        fill([[1, "#00ff00"]])
        const pane = createTemporaryObject(chartComponent, testCase, { rows: rowModel })
        const green = "#00ff00"
        // A ring: drawn between the radii, open in the middle and outside.
        expectColors(pane, [[0, green, 58], [90, green, 42], [200, green, 50],
                            [0, background, 36], [90, background, 10], [45, background, 62]])
        pane.chart.filled = true
        expectColors(pane, [[0, green, 58], [90, green, 30], [200, green, 10], [45, background, 62]])
        verify(Qt.colorEqual(grabImage(pane).pixel(60, 60), green))
        pane.chart.filled = false
        pane.chart.thickness = 10
        expectColors(pane, [[0, green, 55], [0, background, 45]])
    }

    function test_followsTheModel() {
        fill([[1, "red"], [1, "blue"]])
        const pane = createTemporaryObject(chartComponent, testCase, { rows: rowModel })
        changes.target = pane.values
        changes.clear()
        expectColors(pane, [[90, "#ff0000"], [270, "#0000ff"]])

        rowModel.append({ value: 2, color: "#00ff00" })
        compare(changes.count, 1)
        compare(pane.values.itemCount, 3)
        compare(pane.values.item(2), 2)
        // Now red 0..90, blue 90..180, green 180..360.
        expectColors(pane, [[45, "#ff0000"], [135, "#0000ff"], [270, "#00ff00"]])

        rowModel.setProperty(0, "value", 3)
        // Red 0..180, blue 180..240, green 240..360.
        expectColors(pane, [[170, "#ff0000"], [210, "#0000ff"], [300, "#00ff00"]])

        rowModel.setProperty(1, "color", "transparent")
        expectColors(pane, [[170, "#ff0000"], [210, background], [300, "#00ff00"]])

        rowModel.remove(0)
        // Gap 0..120, green 120..360.
        expectColors(pane, [[60, background], [130, "#00ff00"]])

        rowModel.clear()
        compare(pane.values.itemCount, 0)
        expectColors(pane, [[60, background], [130, background], [300, background]])
    }

    function test_colorsAsColorValues() {
        // What the busy indicator does: colour values, not names, and transparent gaps.
        const odd = Qt.rgba(0, 0, 1, 1)
        const even = Qt.rgba(0, 0, 0, 0)
        rowModel.clear()
        rowModel.append({ value: 1, color: odd })
        for (let i = 0; i < 11; ++i)
            rowModel.append({ value: 2, color: i % 2 === 0 ? even : odd })
        rowModel.append({ value: 1, color: odd })
        const pane = createTemporaryObject(chartComponent, testCase, { rows: rowModel })
        compare(pane.values.itemCount, 13)
        // Six arms of 30° centred on multiples of 60°, the first split over the start.
        const expect = []
        for (let arm = 0; arm < 6; ++arm) {
            expect.push([arm * 60 + 5, "#0000ff"])
            expect.push([(arm * 60 + 355) % 360, "#0000ff"])
            expect.push([arm * 60 + 30, background])
        }
        expectColors(pane, expect)

        // Only part of the span drawn, as while the ring grows: up to 100°.
        pane.chart.toAngle = 100
        // 24 units over 100°: each arm 25°/6 wide... proportionally: first half-arm to 4.2°.
        const unit = 100 / 24
        expectColors(pane, [[unit * 0.5, "#0000ff"], [unit * 2, background], [unit * 4, "#0000ff"],
                            [unit * 6, background], [110, background], [270, background]])
    }

    function test_modelSource() {
        fill([[4, "red"], [5, "blue"]])
        const source = createTemporaryQmlObject("import org.orvik.arcplot as Charts; Charts.ModelSource {}", testCase)
        compare(source.itemCount, 0)
        source.model = rowModel
        compare(source.itemCount, 0)
        changes.target = source
        changes.clear()
        source.roleName = "value"
        compare(changes.count, 1)
        compare(source.itemCount, 2)
        compare(source.item(0), 4)
        compare(source.item(1), 5)
        compare(source.item(7), undefined)
        source.roleName = "color"
        compare(source.item(1), "blue")
        source.roleName = "no such role"
        compare(source.itemCount, 0)
        source.roleName = "value"
        source.model = null
        compare(source.itemCount, 0)
    }
}
