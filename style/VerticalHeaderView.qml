import QtQuick
import QtQuick.Templates as T
import org.orvik.coravel.impl as Impl

// Row headers as high as the table they follow, in the button colours of the control's palette,
// which follow the colour scheme.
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
        // The cell's own palette, which it takes from the view.
        color: palette.button
        // A faint line between the cells, a tenth of the way to the text.
        border.color: Impl.Theme.separatorColorHelper(palette.button, palette.buttonText, 0.1)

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
            color: palette.buttonText
        }
    }
    // qmllint enable unqualified
}
