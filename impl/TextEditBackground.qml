import QtQuick
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// The frame of text fields, text areas and the spin box. Any active focus colours the border;
// the focus ring is for keyboard focus only.
Rectangle {
    id: root

    property Item control: parent

    // Text fields, text areas and spin boxes share no base type with focusReason and hovered;
    // they are read by name.
    property bool visualFocus: {
        if (!control.activeFocus)
            return false
        var reason = control.focusReason // qmllint disable type
        return reason === Qt.TabFocusReason || reason === Qt.BacktabFocusReason || reason === Qt.ShortcutFocusReason
    }

    implicitHeight: Impl.Units.mediumControlHeight
    implicitWidth: implicitHeight
    // Its own colours, not the control's: a text area in a scroll view hands its background to
    // the view, whose colours it then takes.
    color: Tesra.Theme.backgroundColor
    radius: Impl.Units.smallRadius
    border.color: control.activeFocus || control.hovered // qmllint disable type
        ? Tesra.Theme.focusColor : Impl.Theme.buttonSeparatorColor()
    border.width: Impl.Units.smallBorder

    Behavior on border.color {
        enabled: root.control.activeFocus || root.control.hovered // qmllint disable type
        ColorAnimation {
            duration: Tesra.Units.shortDuration
            easing.type: Easing.OutCubic
        }
    }

    Impl.FocusRect {
        visible: root.visualFocus
        baseRadius: root.radius
    }
}
