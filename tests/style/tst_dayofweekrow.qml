pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// DayOfWeekRow: the weekday names in the locale's order, bold, in the text colour, in cells
// that line up with a month grid's columns; right to left from the right.
TestCase {
    id: testCase
    name: "DayOfWeekRow"
    when: windowShown
    width: 400
    height: 300
    visible: true

    Item {
        id: stage
        anchors.fill: parent
        LayoutMirroring.childrenInherit: true
    }

    Component {
        id: calendarComponent
        ColumnLayout {
            readonly property alias row: row
            readonly property alias grid: grid
            spacing: 0
            DayOfWeekRow {
                id: row
                Layout.fillWidth: true
            }
            MonthGrid {
                id: grid
                month: Calendar.June
                year: 2026
                Layout.fillWidth: true
            }
        }
    }

    function cleanup() {
        Tesra.Units.reset()
        Tesra.Settings.reset()
        stage.LayoutMirroring.enabled = false
    }

    function makeCalendar(locale, rtl) {
        stage.LayoutMirroring.enabled = rtl === true
        const calendar = createTemporaryObject(calendarComponent, stage,
                                               { "grid.locale": Qt.locale(locale), "row.locale": Qt.locale(locale) })
        verify(calendar)
        waitForRendering(calendar)
        return calendar
    }

    function test_namesAndSizes_data() {
        return [
            { tag: "Monday first", locale: "en_GB", first: "Mon", last: "Sun" },
            { tag: "Sunday first", locale: "en_US", first: "Sun", last: "Sat" }
        ]
    }

    // At least as wide as the grid's columns and a smaller heading's height; each name over
    // its column of days.
    function test_namesAndSizes(data) {
        const calendar = makeCalendar(data.locale)
        const row = calendar.row
        const grid = calendar.grid
        const cells = row.contentItem.children
        compare(cells[0].text, data.first)
        compare(cells[6].text, data.last)
        compare(row.spacing, grid.spacing)
        verify(row.font.bold)
        verify(row.implicitWidth >= 7 * Impl.Units.calendarCellWidth + 6 * row.spacing)
        // Every name fits its column.
        for (let i = 0; i < 7; ++i)
            verify(cells[i].implicitWidth <= cells[i].width, cells[i].text + " fits: " + cells[i].implicitWidth + " in " + cells[i].width)
        compare(row.implicitHeight, cells[0].implicitHeight + 2 * Tesra.Units.smallSpacing)
        compare(row.width, grid.width)
        for (let i = 0; i < 7; ++i) {
            const name = cells[i]
            const day = grid.contentItem.children[i]
            compare(name.x + name.width / 2, day.x + day.width / 2, "column " + i)
            compare(name.width, day.width, "column " + i)
            compare(name.font.bold, true)
        }
    }

    function test_colours_data() {
        return [
            { tag: "light", scheme: "light" },
            { tag: "dark", scheme: "dark" }
        ]
    }

    function test_colours(data) {
        Tesra.Settings.colorScheme = data.scheme
        const calendar = makeCalendar("en_GB")
        compare(calendar.row.contentItem.children[2].color, stage.Tesra.Theme.textColor)
        // Disabled, the framework's disabled colours.
        calendar.row.enabled = false
        compare(calendar.row.contentItem.children[2].color, calendar.row.Tesra.Theme.textColor)
        verify(!Qt.colorEqual(calendar.row.contentItem.children[2].color, stage.Tesra.Theme.textColor))
    }

    function test_rightToLeft() {
        const calendar = makeCalendar("en_GB", true)
        const cells = calendar.row.contentItem.children
        verify(calendar.row.mirrored)
        compare(cells[0].x, calendar.row.contentItem.width - cells[0].width)
        compare(cells[6].x, 0)
        compare(cells[0].x, calendar.grid.contentItem.children[0].x)
    }
}
