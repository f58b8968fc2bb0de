import QtQuick
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// The rounded inner shape of a DelegateBackground, its parent, for highlight, press, hover and
// focus. Made the first time the row shows it: most rows of a long list never do.
Rectangle {
    readonly property Impl.DelegateBackground background: parent as Impl.DelegateBackground

    anchors.fill: parent
    // The sides take horizontalPadding; top and bottom have their own margins below.
    anchors.margins: background ? background.horizontalPadding : 0
    // Rounded up at the top and down at the bottom: consecutive rows sit exactly
    // verticalPadding apart.
    anchors.topMargin: background ? Math.ceil(background.verticalPadding / 2) : 0
    anchors.bottomMargin: background ? Math.floor(background.verticalPadding / 2) : 0
    // Hidden while it shows nothing: at rest it would paint the row's colour over itself, and
    // every item the software renderer draws costs it work in proportion to all else that
    // changed in the frame. A hidden item still has its paint node, so it is square then as
    // well: the software renderer keeps an image of the corners of every rounded rectangle,
    // about 4 KiB a row.
    visible: background ? background.shapeShown : false
    radius: visible ? background.cornerRadius : 0
    border.width: 1
    color: !background ? "transparent" : background.highlight ? background.highlightColor
         : visible ? background.hoverColor : background.normalColor
    border.color: !background || !visible ? "transparent"
         : background.highlight ? background.highlightColor : background.control.Tesra.Theme.hoverColor
}
