import QtQuick

// A hard one-pixel drop shadow: a copy of the parent's shape one pixel lower, beneath it, so
// only the band along the bottom edge shows. A plain rectangle, cheap enough for every control.
Rectangle {
    anchors.top: parent.top
    anchors.topMargin: 1
    anchors.left: parent.left
    anchors.right: parent.right
    height: parent.height
    z: -1
    color: Qt.rgba(0, 0, 0, 0.1)
}
