import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

T.Dialog {
    id: control

    padding: Tesra.Units.gridUnit

    // Content sizes are rounded up first, so that text never wraps or elides for a fraction.
    implicitWidth: Math.max(Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                     Math.ceil(contentWidth) + leftPadding + rightPadding),
                            Math.max(implicitHeaderWidth, implicitFooterWidth))
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             Math.ceil(contentHeight) + topPadding + bottomPadding
                             + (implicitHeaderHeight > 0 ? implicitHeaderHeight + spacing : 0)
                             + (implicitFooterHeight > 0 ? implicitFooterHeight + spacing : 0))

    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            easing.type: Easing.InOutQuad
            duration: Tesra.Units.longDuration
        }
    }

    exit: Transition {
        NumberAnimation {
            property: "opacity"
            from: 1
            to: 0
            easing.type: Easing.InOutQuad
            duration: Tesra.Units.longDuration
        }
    }

    background: Rectangle {
        radius: Impl.Units.smallRadius
        color: Tesra.Theme.backgroundColor
        border.color: Impl.Theme.separatorColor()
        border.width: control.dim ? 0 : Impl.Units.smallBorder

        Impl.LargeShadow {
            radius: Impl.Units.smallRadius
        }
    }

    header: Tesra.Heading {
        text: control.title
        level: 2
        visible: control.title !== ""
        elide: Label.ElideRight
        padding: Tesra.Units.gridUnit
        bottomPadding: 0
        // The dialog is named by its title already.
        Accessible.ignored: true
    }

    footer: DialogButtonBox {
        visible: count > 0
    }

    T.Overlay.modal: Impl.OverlayModalBackground {}
    T.Overlay.modeless: Impl.OverlayDimBackground {}
}
