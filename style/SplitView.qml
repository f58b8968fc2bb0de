import QtQuick
import QtQuick.Templates as T

T.SplitView {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    // Six pixels across and as long as the view; lighter while hovered, darker while pressed.
    // The view creates its handles in this document's context.
    // qmllint disable unqualified
    handle: Rectangle {
        implicitWidth: control.orientation === Qt.Horizontal ? 6 : control.width
        implicitHeight: control.orientation === Qt.Horizontal ? control.height : 6
        color: T.SplitHandle.pressed ? control.palette.mid
             : T.SplitHandle.hovered ? control.palette.midlight
             : control.palette.button
    }
    // qmllint enable unqualified
}
