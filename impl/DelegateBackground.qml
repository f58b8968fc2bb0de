import QtQuick
import QtQml.Models as Models
import QtQuick.Templates as T
import org.orvik.tesra as Tesra

// The row colour of a view delegate, with a rounded inner shape for highlight, press, hover and
// focus. Checked states show nothing here: their indicators do. Colours are the delegate's own
// colour set (control.Tesra.Theme): this piece sets none of its own.
Rectangle {
    id: root

    property T.ItemDelegate control: parent as T.ItemDelegate

    readonly property bool highlight: control.highlighted || control.down
    // row and index are the ones the view gives the delegate in its context, or the delegate's
    // own required properties of those names. A list's delegate that declares other required
    // properties only (or one of a bound component) has no index: its row is then the delegate
    // model's own count of it (the attached DelegateModel, made only where rows alternate).
    // A table's cell of a bound component has its row only if it declares one. Outside a view
    // there is none and nothing alternates.
    // The table view is looked up only for odd rows of a table: the attached object it takes
    // would otherwise be made for every delegate. row and index come from the view's context,
    // which the linter cannot see (scripts/lint).
    // qmllint disable unqualified
    readonly property bool useAlternatingColors: {
        if (typeof row === "number" && row % 2 === 1) {
            var table = control.TableView.view
            if (table !== null && table.alternatingRows)
                return true
        }
        if (!control.Tesra.Theme.useAlternateBackgroundColor)
            return false
        return (typeof index === "number" ? index : control.Models.DelegateModel.itemsIndex) % 2 === 1
    }
    // qmllint enable unqualified
    readonly property color hoverColor: Qt.alpha(control.Tesra.Theme.hoverColor, 0.3)
    readonly property color highlightColor: control.Tesra.Theme.highlightColor
    readonly property color normalColor: useAlternatingColors ? control.Tesra.Theme.alternateBackgroundColor
                                                              : control.Tesra.Theme.backgroundColor
    readonly property bool reallyFocus: control.visualFocus
        || (control.activeFocus && control.focusReason === Qt.OtherFocusReason)

    property real horizontalPadding: Tesra.Units.smallSpacing
    property real verticalPadding: Tesra.Units.smallSpacing
    property real cornerRadius: 3

    color: normalColor

    // Whether the inner shape shows anything: at rest it has the row's colour and no border.
    readonly property bool __shapeShown: highlight || control.hovered || reallyFocus

    Rectangle {
        anchors.fill: parent
        // The sides take horizontalPadding; top and bottom have their own margins below.
        anchors.margins: root.horizontalPadding
        // Rounded up at the top and down at the bottom: consecutive rows sit exactly
        // verticalPadding apart.
        anchors.topMargin: Math.ceil(root.verticalPadding / 2)
        anchors.bottomMargin: Math.floor(root.verticalPadding / 2)
        // Hidden while it shows nothing: at rest it would paint the row's colour over itself,
        // and every item the software renderer draws costs it work in proportion to all else
        // that changed in the frame. A hidden item still has its paint node, so it is square
        // then as well: the software renderer keeps an image of the corners of every rounded
        // rectangle, about 4 KiB a row.
        visible: root.__shapeShown
        radius: root.__shapeShown ? root.cornerRadius : 0
        border.width: 1
        color: root.highlight ? root.highlightColor : root.__shapeShown ? root.hoverColor : root.normalColor
        border.color: root.highlight ? root.highlightColor
            : root.__shapeShown ? root.control.Tesra.Theme.hoverColor : "transparent"
    }
}
