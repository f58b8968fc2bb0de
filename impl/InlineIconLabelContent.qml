import QtQuick
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// The label beside a check box, radio button or switch indicator, underlined while the control
// has keyboard focus.
Impl.IconLabelContent {
    id: root

    Rectangle {
        x: root.labelRect.x
        y: root.labelRect.y + root.labelRect.height - height
        z: -1
        width: root.labelRect.width
        height: Impl.Units.focusUnderlineThickness
        visible: root.control.visualFocus
        color: Tesra.Theme.focusColor
    }
}
