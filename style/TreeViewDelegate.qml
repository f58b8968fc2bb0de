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

    // The highlight's text colour: a selected or current row keeps its text readable on the
    // highlight colour.
    readonly property bool __highlight: highlighted || down
    // Where the row's content starts: the indentation of its depth and the arrow's room, in
    // the tree's column only.
    readonly property real __contentIndent: !isTreeNode ? 0
        : depth * indentation + (indicator ? indicator.width + spacing : 0)

    // What the paddings and sizes read comes first, as in the item delegate.
    padding: Tesra.Units.mediumSpacing
    spacing: Tesra.Units.mediumSpacing

    icon.width: Tesra.Units.iconSizes.sizeForLabels
    icon.height: Tesra.Units.iconSizes.sizeForLabels

    // One level of depth is one arrow wide. The arrow meets the row's start edge as an icon
    // does in an item delegate; in the view's other columns the text meets it.
    indentation: indicator ? indicator.width : Tesra.Units.iconSizes.sizeForLabels
    leftMargin: isTreeNode ? horizontalPadding : Impl.Units.mediumHorizontalPadding
    rightMargin: Impl.Units.mediumHorizontalPadding

    // The start side holds the margin and the indentation, the end side the margin; mirrored,
    // the content's own layout puts its text at the right.
    leftPadding: mirrored ? rightMargin : leftMargin + __contentIndent
    rightPadding: mirrored ? leftMargin + __contentIndent : rightMargin

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Impl.Units.largest(implicitBackgroundHeight + topInset + bottomInset,
                                       implicitContentHeight + topPadding + bottomPadding,
                                       implicitIndicatorHeight + topPadding + bottomPadding)

    // As Qt's own styles do: the selected and the current row, and with whole rows selected
    // (or none) the view's current row.
    highlighted: selected || current
        || ((treeView ? treeView.selectionBehavior === TableView.SelectRows
                        || treeView.selectionBehavior === TableView.SelectionDisabled : false)
            && row === (treeView ? treeView.currentRow : -1))

    // The model's display text, where there is one.
    // qmllint disable unqualified
    text: model && model.display !== undefined && model.display !== null ? model.display + "" : ""
    // qmllint enable unqualified

    // The template shows the arrow only on rows with children that have room for it. As tall
    // as the row, so that a press anywhere beside the arrow hits it; the icon keeps its shape
    // in the middle. The arrow points to the reading end while collapsed and down while
    // expanded.
    indicator: Tesra.Icon {
        x: control.mirrored ? control.width - control.leftMargin - control.depth * control.indentation - width
                            : control.leftMargin + control.depth * control.indentation
        y: 0
        implicitWidth: Tesra.Units.iconSizes.sizeForLabels
        implicitHeight: Tesra.Units.iconSizes.sizeForLabels
        height: control.height
        source: control.expanded ? "arrow-down" : control.mirrored ? "arrow-left" : "arrow-right"
        color: control.__highlight ? control.Tesra.Theme.highlightedTextColor : "transparent"
    }

    contentItem: Impl.IconLabelContent {
        control: control
        // The row's paddings hold the arrow and the indentation already: the content keeps no
        // room of its own for an indicator.
        leftPadding: 0
        rightPadding: 0
        // Added rather than or-ed, so that Qt 6.4 compiles it: the two flags share no bit.
        alignment: Qt.AlignLeft + Qt.AlignVCenter
        color: control.__highlight ? control.Tesra.Theme.highlightedTextColor : control.Tesra.Theme.textColor
    }

    background: Impl.DelegateBackground {
        control: control
    }
}
