import QtQuick

// A hard one-pixel drop shadow: a copy of the parent's shape one pixel lower, beneath it, so
// only the band along the bottom edge shows. A plain rectangle, cheap enough for every control:
// one anchor binding fills the parent, moved down by a pixel.
Rectangle {
    anchors.fill: parent
    anchors.topMargin: 1
    anchors.bottomMargin: -1
    z: -1
    color: Qt.rgba(0, 0, 0, 0.1)
}
