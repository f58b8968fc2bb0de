import QtQuick
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// The focus underline of a toggle's label (InlineIconLabelContent, its parent), along the
// bottom edge of the label rectangle and beneath the label; made the first time the control
// has keyboard focus and kept, shown while it does.
Rectangle {
    // Its host, read once: a part's host never changes.
    readonly property Impl.IconLabelLayout content: Impl.LazyPart.host as Impl.IconLabelLayout

    x: content.labelRect.x
    y: content.labelRect.y + content.labelRect.height - height
    z: -1
    width: content.labelRect.width
    height: Impl.Units.focusUnderlineThickness
    visible: content.control.visualFocus
    color: content.Tesra.Theme.focusColor
}
