import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// The week numbers beside a month grid, one a row of it: the same spacing, and cells as high
// as the grid's, which the template sizes alike down the column. Dimmed, as what goes with
// the days rather than being one.
T.AbstractWeekNumberColumn {
    id: control

    spacing: Tesra.Units.smallSpacing
    leftPadding: Tesra.Units.mediumSpacing
    rightPadding: Tesra.Units.mediumSpacing

    // At least as high as a month grid's rows (Impl.Units.mediumControlHeight each).
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             Math.max(implicitContentHeight, 6 * Impl.Units.mediumControlHeight + 5 * spacing)
                             + topPadding + bottomPadding)

    // The cells' colour, read once for the control rather than through the theme by each cell.
    readonly property color __textColor: Tesra.Theme.disabledTextColor

    // The view creates its cells in this document's context.
    // qmllint disable unqualified
    delegate: Text {
        required property int weekNumber

        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: weekNumber
        font: control.font
        color: control.__textColor
    }
    // qmllint enable unqualified

    contentItem: Column {
        spacing: control.spacing

        Repeater {
            model: control.source
            delegate: control.delegate
        }
    }
}
