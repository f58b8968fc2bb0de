pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl
import "../harness/pixels.js" as Pixels

// MonthGrid: six weeks of cells sized from the style's metrics, other months' days dimmed,
// today outlined in the focus colour, the hovered and the pressed day lit as a delegate is;
// right to left; the template's presses and clicks by date.
TestCase {
    id: testCase
    name: "MonthGrid"
    when: windowShown
    width: 400
    height: 400
    visible: true

    Item {
        id: stage
        anchors.fill: parent
        LayoutMirroring.childrenInherit: true

        Rectangle {
            anchors.fill: parent
            color: stage.Tesra.Theme.backgroundColor
        }
    }

    Component {
        id: gridComponent
        MonthGrid {
            // June 2026 starts on a Monday: the grid shows the week before it first.
            month: Calendar.June
            year: 2026
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function cleanup() {
        Tesra.Units.reset()
        Tesra.Settings.reset()
        Qt.styleHints.useHoverEffects = false // qmllint disable type
        stage.LayoutMirroring.enabled = false
    }

    // In a locale whose weeks start on Monday.
    function makeGrid(properties) {
        const grid = createTemporaryObject(gridComponent, stage,
                                           Object.assign({ locale: Qt.locale("en_GB") }, properties || {}))
        verify(grid)
        waitForRendering(grid)
        return grid
    }

    function cellOfDay(grid, day, inMonth) {
        for (let i = 0; i < 42; ++i) {
            const cell = grid.contentItem.children[i]
            if (cell.model.day === day && (cell.model.month === grid.month) === inMonth)
                return cell
        }
        return null
    }

    function pixelIn(image, item, x, y) {
        const point = item.mapToItem(testCase, x, y)
        return image.pixel(Math.floor(point.x), Math.floor(point.y))
    }

    // The grid is its 42 cells and the template's repeater, in the model's order, each cell
    // showing its day; the cells are alike, as high as a delegate's row and a little wider.
    function test_cells() {
        const grid = makeGrid()
        compare(grid.contentItem.children.length, 43)
        const first = grid.contentItem.children[0]
        compare(first.text, "25")
        compare(first.model.month, Calendar.May)
        compare(grid.contentItem.children[7].text, "1")
        compare(grid.spacing, Tesra.Units.smallSpacing)
        const side = Impl.Units.mediumControlHeight
        const wide = side + 2 * Tesra.Units.mediumSpacing
        compare(Impl.Units.calendarCellWidth, wide)
        compare(grid.implicitWidth, 7 * wide + 6 * grid.spacing)
        compare(grid.implicitHeight, 6 * side + 5 * grid.spacing)
        for (let i = 0; i < 42; ++i) {
            const cell = grid.contentItem.children[i]
            compare(cell.width, wide, "cell " + i)
            compare(cell.height, side, "cell " + i)
            compare(cell.x, (i % 7) * (wide + grid.spacing), "cell " + i)
            compare(cell.y, Math.floor(i / 7) * (side + grid.spacing), "cell " + i)
            compare(cell.font, grid.font)
        }
        // The cells take the grid's font; one made with a larger font is larger.
        grid.font.pixelSize = 40
        compare(grid.contentItem.children[3].font.pixelSize, 40)
        const large = makeGrid({ "font.pixelSize": 40 })
        verify(large.implicitHeight > 6 * side + 5 * large.spacing)
    }

    // Its own days in the text colour, the others' in the disabled text colour, in either
    // scheme.
    function test_colours_data() {
        return [
            { tag: "light", scheme: "light" },
            { tag: "dark", scheme: "dark" }
        ]
    }

    function test_colours(data) {
        Tesra.Settings.colorScheme = data.scheme
        const grid = makeGrid()
        const theme = stage.Tesra.Theme
        compare(cellOfDay(grid, 15, true).color, theme.textColor)
        compare(cellOfDay(grid, 1, false).color, theme.disabledTextColor)
        verify(!Qt.colorEqual(theme.textColor, theme.disabledTextColor))
        // Nothing is lit at rest: the grid shows its surroundings between the days.
        const image = grabImage(testCase)
        const cell = cellOfDay(grid, 15, true)
        verify(Pixels.near(pixelIn(image, cell, 1, 1), theme.backgroundColor))
    }

    // Today's cell, and only it, has a focus-coloured outline; another month has none.
    function test_today_data() {
        return [
            { tag: "light", scheme: "light" },
            { tag: "dark", scheme: "dark" }
        ]
    }

    function test_today(data) {
        Tesra.Settings.colorScheme = data.scheme
        const today = new Date()
        const grid = makeGrid({ month: today.getMonth(), year: today.getFullYear() })
        const theme = stage.Tesra.Theme
        const cell = cellOfDay(grid, today.getDate(), true)
        verify(cell.model.today)
        let image = grabImage(testCase)
        // On the outline's left edge, half-way down, and inside it.
        const edge = pixelIn(image, cell, 0, cell.height / 2)
        verify(Pixels.near(edge, theme.focusColor, Pixels.blended), Pixels.describe("outline", edge, theme.focusColor))
        verify(Pixels.near(pixelIn(image, cell, 2, cell.height / 2), theme.backgroundColor))
        const other = cellOfDay(grid, today.getDate() === 10 ? 11 : 10, true)
        verify(Pixels.near(pixelIn(image, other, 0, other.height / 2), theme.backgroundColor))

        // A month later today is not shown, or shown among the next month's days.
        grid.month = (grid.month + 1) % 12
        if (grid.month === 0)
            grid.year = grid.year + 1
        waitForRendering(grid)
        image = grabImage(testCase)
        for (let i = 0; i < 42; ++i) {
            const shown = grid.contentItem.children[i]
            if (shown.model.today)
                continue
            verify(Pixels.near(pixelIn(image, shown, 0, shown.height / 2), theme.backgroundColor), "cell " + i)
        }
    }

    // A pressed day takes the highlight colour, with highlighted text, until released; the
    // template reports the press and the click with the cell's date.
    function test_pressed() {
        const grid = makeGrid()
        const pressedSpy = createTemporaryObject(spyComponent, testCase, { target: grid, signalName: "pressed" })
        const clickedSpy = createTemporaryObject(spyComponent, testCase, { target: grid, signalName: "clicked" })
        const theme = stage.Tesra.Theme
        const cell = cellOfDay(grid, 17, true)
        mousePress(cell, cell.width / 2, cell.height / 2)
        compare(pressedSpy.count, 1)
        compare(pressedSpy.signalArguments[0][0].getDate(), 17)
        compare(cell.color, theme.highlightedTextColor)
        let image = grabImage(testCase)
        const inside = pixelIn(image, cell, 2, 2)
        verify(Pixels.near(inside, theme.highlightColor, Pixels.blended), Pixels.describe("pressed", inside, theme.highlightColor))
        // Dragged to the next day, the light follows.
        const next = cellOfDay(grid, 18, true)
        mouseMove(next, next.width / 2, next.height / 2, -1, Qt.LeftButton)
        mouseRelease(next, next.width / 2, next.height / 2)
        compare(clickedSpy.count, 1)
        compare(clickedSpy.signalArguments[0][0].getDate(), 18)
        compare(cell.color, theme.textColor)
        compare(next.color, theme.textColor)
        image = grabImage(testCase)
        verify(Pixels.near(pixelIn(image, next, 2, 2), theme.backgroundColor))
    }

    // The day under the pointer shows the hover colour at 30 % inside a hover-coloured
    // border; leaving the grid puts it out.
    function test_hovered() {
        Qt.styleHints.useHoverEffects = true // qmllint disable type
        const grid = makeGrid()
        verify(grid.hoverEnabled)
        const theme = stage.Tesra.Theme
        const cell = cellOfDay(grid, 9, true)
        mouseMove(cell, cell.width / 2, cell.height / 2)
        let image = grabImage(testCase)
        const expected = Pixels.over(theme.hoverColor, 0.3, theme.backgroundColor)
        const inside = pixelIn(image, cell, 3, 3)
        verify(Pixels.near(inside, expected, Pixels.blended), Pixels.describe("hovered", inside, expected))
        const border = pixelIn(image, cell, 0, cell.height / 2)
        verify(Pixels.near(border, theme.hoverColor, Pixels.blended), Pixels.describe("border", border, theme.hoverColor))
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
        image = grabImage(testCase)
        verify(Pixels.near(pixelIn(image, cell, 3, 3), theme.backgroundColor))
    }

    // Right to left the week runs from the right, whether the grid's children inherit the
    // mirroring or not.
    function test_rightToLeft_data() {
        return [
            { tag: "inherited", inherit: true },
            { tag: "the grid's own", inherit: false }
        ]
    }

    function test_rightToLeft(data) {
        stage.LayoutMirroring.enabled = true
        stage.LayoutMirroring.childrenInherit = data.inherit
        const grid = makeGrid(data.inherit ? {} : { "LayoutMirroring.enabled": true })
        stage.LayoutMirroring.childrenInherit = true
        verify(grid.mirrored)
        const first = grid.contentItem.children[0]
        const last = grid.contentItem.children[6]
        compare(first.x, grid.contentItem.width - first.width)
        compare(last.x, 0)
        // Presses follow the cells where they are drawn.
        const spy = createTemporaryObject(spyComponent, testCase, { target: grid, signalName: "clicked" })
        mouseClick(first, first.width / 2, first.height / 2)
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0].getTime(), first.model.date.getTime())
    }
}
