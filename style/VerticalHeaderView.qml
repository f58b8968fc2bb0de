import QtQuick
import QtQuick.Templates as T

// Row headers in fixed colours, as high as the table they follow.
T.VerticalHeaderView {
    id: control

    implicitWidth: contentWidth
    implicitHeight: syncView ? syncView.height : 0

    // The view creates its cells in this document's context.
    // qmllint disable unqualified
    delegate: Rectangle {
        readonly property real cellPadding: 8

        implicitWidth: Math.max(control.width, label.implicitWidth + cellPadding * 2)
        implicitHeight: label.implicitHeight + cellPadding * 2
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
