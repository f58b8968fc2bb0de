import QtQuick
import QtQuick.Templates as T

// Column headers in fixed colours, as wide as the table they follow.
T.HorizontalHeaderView {
    id: control

    implicitWidth: syncView ? syncView.width : 0
    implicitHeight: contentHeight

    // The view creates its cells in this document's context.
    // qmllint disable unqualified
    delegate: Rectangle {
        readonly property real cellPadding: 8

        implicitWidth: label.implicitWidth + cellPadding * 2
        implicitHeight: Math.max(control.height, label.implicitHeight + cellPadding * 2)
        color: "#f6f6f6"
        border.color: "#e4e4e4"

        Text {
            id: label
            // The cell's roles come from the view's model through the delegate's context.
            text: control.textRole ? (Array.isArray(control.model) ? modelData[control.textRole]
                                                                   : model[control.textRole])
                                   : modelData
            width: parent.width
            height: parent.height
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "#ff26282a"
        }
    }
    // qmllint enable unqualified
}
