import QtQuick
import QtQuick.Templates as T
import org.orvik.coravel.impl as Impl

// The Escape key of a tool tip, made when it first opens and kept, taking the key only while
// the tip is open: the templates let only a popup with focus close on Escape, and a tool tip
// never takes it. It lets go of the key as the tip starts to hide, so that Escape reaches a
// menu open beside it.
Shortcut {
    // Its host, read once: a part's host never changes.
    readonly property T.ToolTip tip: Impl.LazyPart.host as T.ToolTip

    sequences: ["Escape"]
    enabled: tip.opened && (tip.closePolicy & T.Popup.CloseOnEscape) !== 0
    onActivated: tip.close()
}
