import QtQuick
import QtQml.Models as Models
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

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

    // Whether the inner shape shows anything (DelegateShape reads it): at rest it has the row's
    // colour and no border.
    readonly property bool shapeShown: highlight || control.hovered || reallyFocus
    // The inner shape (DelegateShape), made the first time it shows and kept.
    property Item __shape: null
    onShapeShownChanged: {
        if (shapeShown && !__shape)
            __shape = Impl.Parts.make(root, "DelegateShape") as Item
    }
    Component.onCompleted: {
        if (shapeShown && !__shape)
            __shape = Impl.Parts.make(root, "DelegateShape") as Item
    }
}
