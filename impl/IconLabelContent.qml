import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel
// The directory alone does not carry the module's native types, such as IconLabelLayout.
import org.orvik.coravel.impl as Impl

// The icon and label of a button-like control, with room kept for its indicator and arrow.
// Mirroring is read from this item's own `mirrored` throughout, so a control may mirror its
// content differently from itself.
Impl.IconLabelLayout {
    id: root

    property T.AbstractButton control: parent as T.AbstractButton

    property bool reserveSpaceForIndicator: false
    property bool reserveSpaceForIcon: false
    property bool reserveSpaceForArrow: false
    // An indicator in the end half of the control takes its room from the end padding.
    property bool oppositeSideIndicator: {
        const indicator = control.indicator
        if (indicator === null)
            return false
        const centre = indicator.x + indicator.width / 2
        return mirrored ? centre <= control.width / 2 : centre > control.width / 2
    }

    property real padding: 0
    property real horizontalPadding: padding
    property real verticalPadding: padding

    // The room the indicator takes beside the content, or keeps when there is none to show.
    function indicatorRoom(): real {
        const indicator = control.indicator
        if (indicator !== null && indicator.visible && indicator.width > 0)
            return indicator.width + spacing
        return reserveSpaceForIndicator ? Impl.Units.inlineControlHeight + spacing : 0
    }

    // qmllint disable unqualified property type
    icon.name: control.icon.name
    icon.source: control.icon.source
    icon.width: control.icon.width
    icon.height: control.icon.height
    icon.color: control.icon.color
    icon.cache: control.icon.cache
    // qmllint enable unqualified property type
    text: control.text
    font: control.font
    color: Tesra.Theme.textColor

    // "left" and "right" are the start and end paddings: the layout swaps them when mirrored.
    leftPadding: {
        let padding = horizontalPadding
        if (!oppositeSideIndicator)
            padding += indicatorRoom()
        if (reserveSpaceForIcon && !hasIcon && control.icon.width > 0)
            padding += control.icon.width + spacing
        return padding
    }
    rightPadding: {
        let padding = horizontalPadding
        if (oppositeSideIndicator)
            padding += indicatorRoom()
        // Only some controls have an arrow (a menu item's submenu arrow).
        const arrow = control["arrow"] as Item
        if (arrow !== null && (arrow.visible || reserveSpaceForArrow) && arrow.width > 0)
            padding += arrow.width + spacing
        return padding
    }
    topPadding: verticalPadding
    bottomPadding: verticalPadding

    // The size the control gives its content item, known already while this item is being
    // completed: the control itself sizes it only after the first layout, which would make the
    // label glide from a provisional place.
    width: control.availableWidth
    height: control.availableHeight

    spacing: control.spacing
    mirrored: control.mirrored
    alignment: Qt.AlignCenter
    display: control.display

    iconComponent: Component {
        Tesra.Icon {
            id: icon

            property bool firstLayoutCompleted: false

            // An icon that cannot be found leaves an empty space rather than a broken image.
            visible: valid

            Behavior on opacity {
                enabled: icon.firstLayoutCompleted
                OpacityAnimator {
                    duration: Tesra.Units.shortDuration
                }
            }
        }
    }

    labelComponent: Component {
        Text {
            id: label

            property bool firstLayoutCompleted: false

            visible: text !== ""
            linkColor: Tesra.Theme.linkColor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight

            // Once in place, the label glides to where the layout moves it.
            Behavior on x {
                enabled: label.firstLayoutCompleted
                XAnimator {
                    duration: Tesra.Units.shortDuration
                }
            }
            Behavior on y {
                enabled: label.firstLayoutCompleted
                YAnimator {
                    duration: Tesra.Units.shortDuration
                }
            }
            Behavior on opacity {
                enabled: label.firstLayoutCompleted
                OpacityAnimator {
                    duration: Tesra.Units.shortDuration
                }
            }
        }
    }
}
