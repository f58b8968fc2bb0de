pragma Singleton

import QtQuick
import org.orvik.tesra as Tesra

// The style's own metrics, derived from the framework's spacing units and the default font.
// The rules that several controls share are in Rules.
QtObject {
    id: units

    property int smallBorder: 1
    property int mediumBorder: smallBorder * 2
    property int largeBorder: smallBorder * 4

    property int smallRadius: 3
    property int largeRadius: smallRadius * 2

    property int focusUnderlineThickness: smallBorder
    property int highlightLineThickness: smallRadius

    // Grooves are always an even number of pixels high, so they centre on whole pixels.
    property int grooveHeight: {
        var h = Math.floor(fontMetrics.height / 3)
        return h + (h % 2)
    }
    property int thickGrooveHeight: {
        var h = Math.floor(fontMetrics.height / 1.5)
        return h + (h % 2)
    }

    property int inlineControlHeight: fontMetrics.height
    property int smallControlHeight: fontMetrics.height + Tesra.Units.smallSpacing * 2
    property int mediumControlHeight: fontMetrics.height + Tesra.Units.mediumSpacing * 2
    property int largeControlHeight: fontMetrics.height + Tesra.Units.largeSpacing * 2

    // Scales horizontal paddings with the font's proportions: tall narrow fonts get more.
    property real horizontalPaddingRatio: Math.max(fontMetrics.height / fontMetrics.fullWidthCharWidth, 1)
    property int verySmallHorizontalPadding: Math.round(horizontalPaddingRatio * verySmallSpacing)
    property int smallHorizontalPadding: Math.round(horizontalPaddingRatio * Tesra.Units.smallSpacing)
    property int mediumHorizontalPadding: Math.round(horizontalPaddingRatio * Tesra.Units.mediumSpacing)
    property int largeHorizontalPadding: Math.round(horizontalPaddingRatio * Tesra.Units.largeSpacing)

    property int verySmallSpacing: Tesra.Units.smallSpacing * 0.5
    property int veryLargeSpacing: Tesra.Units.largeSpacing * 1.5

    // Measures the default font; bound to the framework's default font so that a change of
    // the application font reaches every derived value.
    property var fontMetrics: FontMetrics {
        font: units.Tesra.Theme.defaultFont
        // Measured again whenever the font changes; the call alone would not notice.
        readonly property real fullWidthCharWidth: font, units.fontMetrics.tightBoundingRect("＿").width
    }

    // Snaps a check mark's size to a multiple of 6, then takes two thirds of it.
    function symbolSize(size: real): real {
        var s = size - (size % 6)
        return s - s / 3
    }

    // The width of a day's column in a month grid and its day-of-week row (MonthGrid,
    // DayOfWeekRow): as high as a delegate's row, and wide enough besides for the weekday
    // names in bold. Each is at least this wide, whatever the template makes of its content.
    readonly property int calendarCellWidth: mediumControlHeight + Tesra.Units.mediumSpacing * 2
}
