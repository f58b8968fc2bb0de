import QtQuick
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// A soft shadow around the parent, for popup surfaces. The shadow item exists only while shown.
Loader {
    id: root

    // Corner radius of the shadowed shape.
    property real radius: Impl.Units.smallRadius

    anchors.fill: parent
    z: -1
    active: visible

    // The loaded item reaches the loader by id. Qt 6.4's qmllint cannot follow an id into a
    // component unless it is bound, and a bound component cannot be loaded by a document's root.
    // qmllint disable unqualified
    sourceComponent: Tesra.ShadowedRectangle {
        anchors.fill: parent
        radius: root.radius
        color: "transparent"
        shadow.size: 15
        shadow.yOffset: 3
        shadow.color: Qt.rgba(0, 0, 0, 0.2)
        opacity: root.opacity

        Behavior on opacity {
            OpacityAnimator {
                duration: Tesra.Units.shortDuration
                easing.type: Easing.OutCubic
            }
        }
    }
    // qmllint enable unqualified
}
