import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// A titled group without a frame of its own: the title sits at the top edge, the content below.
T.GroupBox {
    id: control

    spacing: Tesra.Units.mediumSpacing
    padding: Impl.Units.veryLargeSpacing
    // An empty title takes no room.
    topPadding: padding + (implicitLabelWidth > 0 ? implicitLabelHeight + spacing : 0)

    // Math.max of two at a time (CONTRIBUTING).
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            Math.max(contentWidth, implicitLabelWidth) + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    // The style's own label, which is what Qt Quick Controls gives while this style is in use;
    // named directly, its bindings compile.
    label: Label {
        x: control.leftPadding
        width: control.availableWidth
        text: control.title
        font: control.font
        color: control.Tesra.Theme.textColor
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        // The group is already named by its title.
        Accessible.ignored: true
    }
}
