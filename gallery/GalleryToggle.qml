import QtQuick
import QtQuick.Controls
import org.orvik.tesra as Tesra

// A small check box of the gallery's own, for its switches.
Item {
    id: toggle

    property alias text: label.text
    property bool checked: false
    signal toggled()

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined

    Row {
        id: row
        spacing: Tesra.Units.smallSpacing

    Rectangle {
        id: box
        anchors.verticalCenter: parent.verticalCenter
        width: label.font.pixelSize > 0 ? label.font.pixelSize + 4 : 16
        height: width
        radius: 3
        color: toggle.checked ? Tesra.Theme.highlightColor : Tesra.Theme.backgroundColor
        border.color: Tesra.Theme.focusColor
        border.width: 1

        Rectangle {
            anchors.centerIn: parent
            width: parent.width / 2
            height: width
            radius: 1
            visible: toggle.checked
            color: Tesra.Theme.highlightedTextColor
        }
    }

    Label {
        id: label
        anchors.verticalCenter: parent.verticalCenter
    }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            toggle.checked = !toggle.checked
            toggle.toggled()
        }
    }
}
