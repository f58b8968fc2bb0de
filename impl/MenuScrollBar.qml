import QtQuick
import QtQuick.Controls as Controls
import org.orvik.coravel.impl as Impl

// The scroll bar of a menu's list, made the first time the list is longer than the menu shows,
// which is when it would show; a menu that fits never has one. It becomes the list's vertical
// bar, but stands beside the list rather than in it, where the list would place a bar of its
// own, at its end edge (its parent is the list's): an item added to the list would join the
// menu's items.
Controls.ScrollBar {
    id: bar

    // Its host, read once: a part's host never changes.
    readonly property ListView view: Impl.LazyPart.host as ListView

    x: view.x + (view.effectiveLayoutDirection === Qt.RightToLeft ? 0 : view.width - width)
    y: view.y
    height: view.height

    Component.onCompleted: view.Controls.ScrollBar.vertical = bar
}
