import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// The frame of a combo box: fill, outline, one-pixel shadow and focus ring. A combo box's
// highlighted is a signal about its popup list, so it plays no part here.
Rectangle {
    id: root

    property T.ComboBox control: parent as T.ComboBox

    property color flatColor: Qt.alpha(control.Tesra.Theme.backgroundColor, 0)
    property bool highlightBackground: control.down
    property bool highlightBorder: control.down || control.visualFocus || control.hovered

    implicitWidth: 200
    implicitHeight: Impl.Units.mediumControlHeight
    visible: !control.flat || control.editable || control.down || control.visualFocus || control.hovered

    color: highlightBackground ? control.Tesra.Theme.alternateBackgroundColor
        : control.flat ? flatColor : control.Tesra.Theme.backgroundColor
    border.color: highlightBorder ? control.Tesra.Theme.focusColor : Impl.Theme.buttonSeparatorColor()
    border.width: Impl.Units.smallBorder
    radius: Impl.Units.smallRadius

    Behavior on color {
        enabled: root.highlightBackground
        ColorAnimation {
            duration: Tesra.Units.shortDuration
            easing.type: Easing.OutCubic
        }
    }
    Behavior on border.color {
        enabled: root.highlightBorder
        ColorAnimation {
            duration: Tesra.Units.shortDuration
            easing.type: Easing.OutCubic
        }
    }

    Impl.SmallBoxShadow {
        opacity: root.control.down ? 0 : 1
        // The background's own enabled is its control's: read so, it compiles (CONTRIBUTING).
        visible: !root.control.editable && !root.control.flat && root.enabled
        radius: root.radius
    }
    Impl.FocusRect {
        baseRadius: root.radius
        visible: root.control.visualFocus
    }
}
