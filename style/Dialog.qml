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
                            Math.max(__headerWidth(), __footerWidth()))
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             Math.ceil(contentHeight) + topPadding + bottomPadding + __partsHeight())

    // The template counts a heading and a footer only while they show, and nothing of a closed
    // dialog does: closed, the dialog would shrink to its content and squeeze its buttons, to
    // grow again as it opens, every button laid out anew and its label gliding to its new
    // place. The style's own heading and button box count, open or closed, as they show when
    // open: the heading while there is a title, the box while it has buttons. A part the
    // application puts in their place (the style's own is then left without a parent) counts
    // as the template counts it.
    function __headerWidth(): real {
        if (!heading.parent)
            return implicitHeaderWidth
        return title !== "" ? heading.implicitWidth : 0
    }

    function __footerWidth(): real {
        if (!buttonBox.parent)
            return implicitFooterWidth
        return buttonBox.count > 0 ? buttonBox.implicitWidth : 0
    }

    // The heights of the heading and the footer that count, each with a spacing.
    function __partsHeight(): real {
        var header = !heading.parent ? implicitHeaderHeight : title !== "" ? heading.implicitHeight : 0
        var footer = !buttonBox.parent ? implicitFooterHeight : buttonBox.count > 0 ? buttonBox.implicitHeight : 0
        return (header > 0 ? header + spacing : 0) + (footer > 0 ? footer + spacing : 0)
    }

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
        id: heading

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
        id: buttonBox

        visible: count > 0
    }

    T.Overlay.modal: Impl.OverlayModalBackground {}
    T.Overlay.modeless: Impl.OverlayDimBackground {}
}
