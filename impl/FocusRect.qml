import QtQuick
import org.orvik.tesra as Tesra
import "." as Impl

// A focus ring of two bands just outside the parent's edges, the darker one next to it. The
// rings exist only while the ring is shown.
Loader {
    id: root

    // Corner radius of the item the ring surrounds; 0 keeps the ring's corners square.
    property real baseRadius: 0

    anchors.fill: parent
    active: visible

    // The loaded item reaches the loader by id. Qt 6.4's qmllint cannot follow an id into a
    // component unless it is bound, and a bound component cannot be loaded by a document's root.
    // qmllint disable unqualified
    sourceComponent: Rectangle {
        id: innerRing

        anchors.fill: parent
        anchors.margins: -border.width
        color: "transparent"
        // Concentric with the item's corners.
        radius: root.baseRadius > 0 ? root.baseRadius + border.width : 0
        border.color: Qt.alpha(Tesra.Theme.focusColor, 0.42)
        border.width: Impl.Units.mediumBorder / 2

        Rectangle {
            id: outerRing

            anchors.fill: parent
            anchors.margins: -border.width
            color: "transparent"
            radius: innerRing.radius > 0 ? innerRing.radius + border.width : 0
            border.color: Qt.alpha(Tesra.Theme.focusColor, 0.28)
            border.width: innerRing.border.width
        }
    }
    // qmllint enable unqualified
}
