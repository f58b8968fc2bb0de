import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// The icon and label of a button-like control, with room kept for its indicator and arrow.
// Mirroring is read from this item's own `mirrored` throughout, so a control may mirror its
// content differently from itself.
//
// The layout itself takes the control's icon, text, font, spacing, mirroring and display (each
// until it is set here or by the control's document) and makes a plain Text for the label
// unless a labelComponent is given.
Impl.IconLabelLayout {
    id: root

    property bool reserveSpaceForIndicator: false
    property bool reserveSpaceForIcon: false
    property bool reserveSpaceForArrow: false
    // An indicator in the end half of the control takes its room from the end padding.
    property bool oppositeSideIndicator: control.indicator
        ? (mirrored ? control.indicator.x + control.indicator.width / 2 <= control.width / 2
                    : control.indicator.x + control.indicator.width / 2 > control.width / 2)
        : false

    property real padding: 0
    property real horizontalPadding: padding
    property real verticalPadding: padding

    // The room the indicator takes beside the content, or keeps when there is none to show.
    function indicatorRoom(): real {
        if (control.indicator && control.indicator.visible && control.indicator.width > 0)
            return control.indicator.width + spacing
        return reserveSpaceForIndicator ? Impl.Units.inlineControlHeight + spacing : 0
    }

    // The room a menu item's submenu arrow takes, or keeps when it is hidden; other controls
    // have no arrow.
    function arrowRoom(): real {
        if ((control as T.MenuItem) && (control as T.MenuItem).arrow
                && ((control as T.MenuItem).arrow.visible || reserveSpaceForArrow)
                && (control as T.MenuItem).arrow.width > 0)
            return (control as T.MenuItem).arrow.width + spacing
        return 0
    }

    color: Tesra.Theme.textColor
    linkColor: Tesra.Theme.linkColor

    // "left" and "right" are the start and end paddings: the layout swaps them when mirrored.
    leftPadding: horizontalPadding + (oppositeSideIndicator ? 0 : indicatorRoom())
        + (reserveSpaceForIcon && !hasIcon && control.icon.width > 0 ? control.icon.width + spacing : 0)
    rightPadding: horizontalPadding + (oppositeSideIndicator ? indicatorRoom() : 0) + arrowRoom()
    topPadding: verticalPadding
    bottomPadding: verticalPadding

    // The size the control gives its content item, known already while this item is being
    // completed: the control itself sizes it only after the first layout, which would make the
    // label glide from a provisional place.
    width: control.availableWidth
    height: control.availableHeight

    alignment: Qt.AlignCenter

    // One component for the icons of every control (ContentIcon).
    iconComponent: Impl.Parts.contentIcon
}
