import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// A menu item's submenu arrow, made once the item opens a submenu or its menu keeps room for
// another item's arrow; it becomes the item's arrow. It stands in the end padding, where the
// content keeps its room; mirrored that is the left.
Tesra.Icon {
    id: arrow

    // Its host, read once: a part's host never changes.
    readonly property T.MenuItem control: Impl.LazyPart.host as T.MenuItem

    x: control.mirrored ? control.leftPadding : control.width - width - control.rightPadding
    y: (control.height - height) / 2
    source: control.mirrored ? "arrow-left" : "arrow-right"
    implicitWidth: Tesra.Units.iconSizes.sizeForLabels
    implicitHeight: Tesra.Units.iconSizes.sizeForLabels
    visible: control.subMenu

    Component.onCompleted: control.arrow = arrow
}
