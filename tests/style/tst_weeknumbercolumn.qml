pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// WeekNumberColumn: the month's six week numbers beside a month grid, one a row, in the
// disabled text colour, with the framework's spacing on both sides.
TestCase {
    id: testCase
    name: "WeekNumberColumn"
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
        RowLayout {
            readonly property alias column: column
            readonly property alias grid: grid
            spacing: 0
            WeekNumberColumn {
                id: column
                month: grid.month
                year: grid.year
                Layout.fillHeight: true
            }
            MonthGrid {
                id: grid
                month: Calendar.January
                year: 2027
                Layout.fillHeight: true
            }
        }
    }

    function cleanup() {
        Tesra.Units.reset()
        Tesra.Settings.reset()
        stage.LayoutMirroring.enabled = false
    }

    function makeCalendar(rtl) {
        stage.LayoutMirroring.enabled = rtl === true
        const calendar = createTemporaryObject(calendarComponent, stage,
                                               { "grid.locale": Qt.locale("en_GB"), "column.locale": Qt.locale("en_GB") })
        verify(calendar)
        waitForRendering(calendar)
        return calendar
    }

    // ISO weeks: the last days of 2026 and the first of 2027 are week 53. Each number stands
    // beside its row of days; the column is as high as the grid and no narrower than its
    // numbers and paddings.
    function test_numbersAndSizes() {
        const calendar = makeCalendar()
        const column = calendar.column
        const grid = calendar.grid
        const cells = column.contentItem.children
        compare(cells[0].text, "53")
        compare(cells[1].text, "1")
        compare(cells[5].text, "5")
        compare(column.spacing, grid.spacing)
        compare(column.leftPadding, Tesra.Units.mediumSpacing)
        compare(column.rightPadding, Tesra.Units.mediumSpacing)
        verify(column.implicitHeight >= 6 * Impl.Units.mediumControlHeight + 5 * column.spacing)
        fuzzyCompare(column.implicitWidth, cells[0].implicitWidth + 2 * Tesra.Units.mediumSpacing, 1)
        compare(column.height, grid.height)
        for (let i = 0; i < 6; ++i) {
            const number = cells[i]
            const day = grid.contentItem.children[i * 7]
            compare(number.y, day.y, "row " + i)
            compare(number.height, day.height, "row " + i)
        }
        // February starts on a Monday: its grid, and the column, begin with the week before.
        calendar.grid.month = Calendar.February
        compare(cells[0].text, "4")
        compare(cells[1].text, "5")
    }

    function test_colours_data() {
        return [
            { tag: "light", scheme: "light" },
            { tag: "dark", scheme: "dark" }
        ]
    }

    function test_colours(data) {
        Tesra.Settings.colorScheme = data.scheme
        const calendar = makeCalendar()
        compare(calendar.column.contentItem.children[2].color, stage.Tesra.Theme.disabledTextColor)
    }
}
