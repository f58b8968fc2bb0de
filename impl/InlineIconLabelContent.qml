import QtQuick
import org.orvik.coravel.impl as Impl

// The label beside a check box, radio button or switch indicator, underlined while the control
// has keyboard focus.
Impl.IconLabelContent {
    id: root

    // Most toggles never have keyboard focus: the underline (FocusUnderline) is made the first
    // time one has, and kept.
    property Item __underline: null
    readonly property bool __focused: control.visualFocus
    on__FocusedChanged: {
        if (__focused)
            __makeUnderline()
    }
    Component.onCompleted: {
        if (__focused)
            __makeUnderline()
    }
    // Apart, so that the handlers compile.
    function __makeUnderline() {
        if (!__underline)
            __underline = Impl.Parts.make(root, "FocusUnderline") as Item
    }
}
