import QtQuick
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// The icon and label of a button-like control, with room kept for its indicator and arrow.
// Mirroring is read from this item's own `mirrored` throughout, so a control may mirror its
// content differently from itself.
//
// The layout itself takes the control's icon, text, font, spacing, mirroring and display (each
// until it is set here or by the control's document) and makes a plain Text for the label
// unless a labelComponent is given. Its native base works out the paddings (the room of the
// control's indicator and arrow, and what reserveSpaceForIndicator, reserveSpaceForIcon and
// reserveSpaceForArrow keep) and gives the item the size the control has for its content.
Impl.IconLabelContentBase {
    color: control.Tesra.Theme.textColor
    linkColor: control.Tesra.Theme.linkColor

    alignment: Qt.AlignCenter

    // One component for the icons of every control (ContentIcon).
    iconComponent: Impl.Parts.contentIcon
}
