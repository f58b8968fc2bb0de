import QtQuick
import QtQuick.Templates as T
import org.orvik.coravel.impl as Impl

// Drags a selection over a table view, with a handle at each of its corners while it has one.
// The handles (SelectionHandle) are made by the template once there is a selection, from
// components that every selection rectangle shares.
T.SelectionRectangle {
    id: control

    topLeftHandle: Impl.Parts.selectionHandleTopLeft
    bottomRightHandle: Impl.Parts.selectionHandleBottomRight
}
