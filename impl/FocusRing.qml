import QtQuick
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// The two bands of a shown FocusRect, its parent; they surround the FocusRect's own parent.
Rectangle {
    id: innerRing

    readonly property Impl.FocusRect holder: parent as Impl.FocusRect

    x: -border.width
    y: -border.width
    width: (holder && holder.parent ? holder.parent.width : 0) + 2 * border.width
    height: (holder && holder.parent ? holder.parent.height : 0) + 2 * border.width
    color: "transparent"
    // Concentric with the item's corners.
    radius: holder && holder.baseRadius > 0 ? holder.baseRadius + border.width : 0
    border.color: Qt.alpha(Tesra.Theme.focusColor, Impl.Theme.highContrast ? 1 : 0.42)
    border.width: Impl.Units.mediumBorder / 2

    Rectangle {
        anchors.fill: parent
        anchors.margins: -border.width
        color: "transparent"
        radius: innerRing.radius > 0 ? innerRing.radius + border.width : 0
        border.color: Qt.alpha(Tesra.Theme.focusColor, Impl.Theme.highContrast ? 1 : 0.28)
        border.width: innerRing.border.width
    }
}
