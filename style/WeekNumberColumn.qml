import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra

// The week numbers beside a month grid, one a row of it: the same spacing, and cells as high
// as the grid's, which the template sizes alike down the column. Dimmed, as what goes with
// the days rather than being one.
T.AbstractWeekNumberColumn {
    id: control

    spacing: Tesra.Units.smallSpacing

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    // The view creates its cells in this document's context.
    // qmllint disable unqualified
    delegate: Text {
        required property int weekNumber

        padding: Tesra.Units.mediumSpacing
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: weekNumber
        font: control.font
        color: control.Tesra.Theme.disabledTextColor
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
