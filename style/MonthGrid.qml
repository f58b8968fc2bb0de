import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// The days of a month in six weeks: days of the months before and after in the disabled text
// colour, today in a focus-coloured outline, and the day under the pointer lit as a delegate
// is. The template sizes every cell alike and reports presses and clicks by date; the lit
// shape and the outline are one of each for the whole grid, behind the cells.
T.AbstractMonthGrid {
    id: control

    // The day the pointer is over, the one it presses, and today's, or null.
    readonly property Item __hoveredCell: hoverHandler.hovered
        ? contentItem.childAt(hoverHandler.point.position.x - contentItem.x,
                              hoverHandler.point.position.y - contentItem.y)
        : null
    property Item __pressedCell: null
    readonly property Item __litCell: __pressedCell ? __pressedCell : __hoveredCell
    // Today's place among the cells, found once a month rather than by every cell. The grid's
    // month, year and locale change after its model's; a source of the application's own that
    // cannot tell where a date is shows no outline.
    // qmllint disable type
    readonly property int __todayIndex: (month, year, locale, typeof source.indexOf === "function")
        ? source.indexOf(new Date()) : -1
    // qmllint enable type
    // Looked up when the index changes and when the cells have been laid out, not as each
    // cell arrives.
    property Item __todayCell: null
    on__TodayIndexChanged: __findToday()
    function __findToday() {
        __todayCell = __todayIndex >= 0 && __todayIndex < contentItem.children.length
            ? contentItem.children[__todayIndex] : null
    }

    // The cells' colours, read once for the grid rather than through the theme by each cell.
    readonly property color __textColor: Tesra.Theme.textColor
    readonly property color __otherMonthColor: Tesra.Theme.disabledTextColor
    readonly property color __pressedTextColor: Tesra.Theme.highlightedTextColor

    // The cell showing a date, or null.
    function __cellOf(date: date): Item {
        for (var i = 0; i < contentItem.children.length; ++i) {
            var cell = contentItem.children[i]
            if (cell.model && cell.model.date.getTime() === date.getTime())
                return cell
        }
        return null
    }

    spacing: Tesra.Units.smallSpacing

    // Cells as high as a delegate's row, and as wide as the weekday names above them need; the
    // template sizes them alike from the content's size.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            Math.max(implicitContentWidth, 7 * Impl.Units.calendarCellWidth + 6 * spacing)
                            + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             Math.max(implicitContentHeight, 6 * Impl.Units.mediumControlHeight + 5 * spacing)
                             + topPadding + bottomPadding)

    onPressed: date => __pressedCell = __cellOf(date)
    onReleased: __pressedCell = null

    // The view creates its cells in this document's context.
    // qmllint disable unqualified
    delegate: Text {
        id: cell

        required property var model

        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: model.day
        font: control.font
        color: cell === control.__pressedCell ? control.__pressedTextColor
             : model.month === control.month ? control.__textColor : control.__otherMonthColor
    }
    // qmllint enable unqualified

    contentItem: Grid {
        rows: 6
        columns: 7
        rowSpacing: control.spacing
        columnSpacing: control.spacing
        // Right to left with the control, also where only the control itself is mirrored.
        LayoutMirroring.enabled: false
        layoutDirection: control.mirrored ? Qt.RightToLeft : Qt.LeftToRight
        onPositioningComplete: control.__findToday()

        Repeater {
            model: control.source
            delegate: control.delegate
        }
    }

    background: Item {
        // Pressed, the highlight; hovered, the hover colour at 30 % inside a hover-coloured
        // border, as a delegate's background shows them.
        Rectangle {
            visible: control.__litCell
            x: control.__litCell ? control.contentItem.x + control.__litCell.x - control.leftInset : 0
            y: control.__litCell ? control.contentItem.y + control.__litCell.y - control.topInset : 0
            width: control.__litCell ? control.__litCell.width : 0
            height: control.__litCell ? control.__litCell.height : 0
            // The delegate background's corners and border.
            radius: 3
            border.width: 1
            color: control.__pressedCell ? control.Tesra.Theme.highlightColor
                                         : Qt.alpha(control.Tesra.Theme.hoverColor, 0.3)
            border.color: control.__pressedCell ? control.Tesra.Theme.highlightColor : control.Tesra.Theme.hoverColor
        }
        Rectangle {
            visible: control.__todayCell
            x: control.__todayCell ? control.contentItem.x + control.__todayCell.x - control.leftInset : 0
            y: control.__todayCell ? control.contentItem.y + control.__todayCell.y - control.topInset : 0
            width: control.__todayCell ? control.__todayCell.width : 0
            height: control.__todayCell ? control.__todayCell.height : 0
            radius: 3
            color: "transparent"
            border.width: Impl.Units.smallBorder
            border.color: control.Tesra.Theme.focusColor
        }
    }

    HoverHandler {
        id: hoverHandler
        enabled: control.hoverEnabled
    }
}
