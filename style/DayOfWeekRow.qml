import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra

// The names of the weekdays above a month grid, in its columns: the same spacing, and cells
// the template sizes alike across the row.
T.AbstractDayOfWeekRow {
    id: control

    spacing: Tesra.Units.smallSpacing
    font.bold: true

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    // The view creates its cells in this document's context.
    // qmllint disable unqualified
    delegate: Text {
        required property string shortName

        // As wide as a day of the grid; less high, as a heading.
        leftPadding: Tesra.Units.mediumSpacing
        rightPadding: Tesra.Units.mediumSpacing
        topPadding: Tesra.Units.smallSpacing
        bottomPadding: Tesra.Units.smallSpacing
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: shortName
        font: control.font
        color: control.Tesra.Theme.textColor
    }
    // qmllint enable unqualified

    contentItem: Row {
        spacing: control.spacing
        // Right to left with the control, its locale included, as the month grid runs.
        LayoutMirroring.enabled: false
        layoutDirection: control.mirrored ? Qt.RightToLeft : Qt.LeftToRight

        Repeater {
            model: control.source
            delegate: control.delegate
        }
    }
}
