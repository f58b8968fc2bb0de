import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// The names of the weekdays above a month grid, in its columns: the same spacing, and cells
// the template sizes alike across the row.
T.AbstractDayOfWeekRow {
    id: control

    spacing: Tesra.Units.smallSpacing
    topPadding: Tesra.Units.smallSpacing
    bottomPadding: Tesra.Units.smallSpacing
    font.bold: true

    // As wide as a month grid's columns, which leave room for the names.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            Math.max(implicitContentWidth, 7 * Impl.Units.calendarCellWidth + 6 * spacing)
                            + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    // The cells' colour, read once for the control rather than through the theme by each cell.
    readonly property color __textColor: Tesra.Theme.textColor

    // The view creates its cells in this document's context.
    // qmllint disable unqualified
    delegate: Text {
        required property string shortName

        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: shortName
        font: control.font
        color: control.__textColor
    }
    // qmllint enable unqualified

    contentItem: Row {
        spacing: control.spacing
        // Right to left with the control, as the month grid runs.
        LayoutMirroring.enabled: false
        layoutDirection: control.mirrored ? Qt.RightToLeft : Qt.LeftToRight

        Repeater {
            model: control.source
            delegate: control.delegate
        }
    }
}
