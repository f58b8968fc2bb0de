import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// A row of a tree view: an item delegate indented by its depth, with an arrow that expands
// and collapses the row's children. The template toggles the row on a press inside the
// indicator; the view moves the current row and expands and collapses from the keyboard.
T.TreeViewDelegate {
    id: control

    // What the view gives every delegate, as Qt's own tree delegates take it.
    required property int row
    required property var model

    // What the paddings and sizes read comes first, in the order they read each other: each
    // is worked out once while a row is made.
    padding: Tesra.Units.mediumSpacing
    spacing: Tesra.Units.mediumSpacing

    // One level of depth is one arrow wide. The arrow meets the row's start edge as an icon
    // does in an item delegate; in the view's other columns the text meets it.
    indentation: Tesra.Units.iconSizes.sizeForLabels
    leftMargin: isTreeNode ? horizontalPadding : Impl.Units.mediumHorizontalPadding
    rightMargin: Impl.Units.mediumHorizontalPadding

    // Where the row's content starts: the indentation of its depth and the arrow's room (one
    // more level and the spacing), in the tree's column only. Counted from the indentation
    // rather than from the arrow itself, which the template makes after the text: the text is
    // laid out once.
    readonly property real __contentIndent: !isTreeNode ? 0 : (depth + 1) * indentation + spacing

    // The start side holds the margin and the indentation, the end side the margin; mirrored,
    // the text stands at the right.
    leftPadding: mirrored ? rightMargin : leftMargin + __contentIndent
    rightPadding: mirrored ? leftMargin + __contentIndent : rightMargin

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    // As high as an item delegate with text; the arrow fits within its paddings.
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    // As Qt's own styles do: the selected and the current row, and with whole rows selected
    // (or none) the view's current row.
    highlighted: selected || current
        || ((treeView ? treeView.selectionBehavior === TableView.SelectRows
                        || treeView.selectionBehavior === TableView.SelectionDisabled : false)
            && row === (treeView ? treeView.currentRow : -1))

    // The template shows the arrow only on rows with children that have room for it. As tall
    // as the row, so that a press anywhere beside the arrow hits it; the icon keeps its shape
    // in the middle. The arrow points to the reading end while collapsed and down while
    // expanded, in the text colour.
    indicator: Tesra.Icon {
        x: control.mirrored ? control.width - control.leftMargin - control.depth * control.indentation - width
                            : control.leftMargin + control.depth * control.indentation
        implicitWidth: control.indentation
        height: control.height
        // Rows without children never show it: they name no icon to look up.
        source: !control.hasChildren ? ""
              : control.expanded ? "arrow-down" : control.mirrored ? "arrow-left" : "arrow-right"
    }

    // The row's text: the model's display text, as Qt's own tree delegates show it, in the
    // row's font. The row's paddings hold the arrow and the indentation; the text follows the
    // layout's direction and elides at its end. On the highlight it takes the highlighted
    // text's colour, which stays readable there.
    contentItem: Text {
        text: control.model && control.model.display !== undefined && control.model.display !== null
              ? control.model.display + "" : ""
        font: control.font
        color: control.highlighted || control.down ? control.Tesra.Theme.highlightedTextColor
                                                   : control.Tesra.Theme.textColor
        // Eliding lays the text out once more: only a text that does not fit asks for it.
        elide: implicitWidth > width ? Text.ElideRight : Text.ElideNone
        // Set, so that a mirrored layout puts the text at the right.
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }

    background: Impl.DelegateBackground {
        control: control
    }
}
