import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls as Controls
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// A titled group without a frame of its own: the title sits at the top edge, the content below.
T.GroupBox {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding,
                            implicitLabelWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    spacing: Tesra.Units.mediumSpacing
    padding: Impl.Units.veryLargeSpacing
    // An empty title takes no room.
    topPadding: padding + (implicitLabelWidth > 0 ? implicitLabelHeight + spacing : 0)

    label: Controls.Label {
        x: control.leftPadding
        width: control.availableWidth
        text: control.title
        font: control.font
        color: control.Tesra.Theme.textColor
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }
}
