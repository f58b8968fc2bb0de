import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra

// A handle of a table's selection rectangle (SelectionRectangle), drawn as the text
// controls' touch handles are (CursorHandle): a disc of the selection colour with a point
// that reaches into the selection at its corner. The template centres each on its corner
// and drags the corner with it, so the disc stands where a finger takes it. The template makes
// each from a component (SelectionHandleTopLeft, SelectionHandleBottomRight).
Tesra.ShadowedRectangle {
    id: handle

    property bool bottomRight: false

    // Always even: the template centres it on a corner between two pixels, where it then
    // stands on whole pixels.
    implicitHeight: Tesra.Units.gridUnit - Tesra.Units.gridUnit % 2
    implicitWidth: implicitHeight
    radius: width / 2
    color: Tesra.Theme.highlightColor
    shadow.color: Qt.rgba(0, 0, 0, 0.2)
    shadow.size: 3
    shadow.yOffset: 1
    visible: T.SelectionRectangle.control ? T.SelectionRectangle.control.active : false

    // A quarter of the disc squared off, towards the inside of the selection: its corner
    // is the point.
    Rectangle {
        x: handle.bottomRight ? 0 : handle.width / 2
        y: handle.bottomRight ? 0 : handle.height / 2
        width: handle.width / 2
        height: handle.height / 2
        color: handle.color
    }
}
