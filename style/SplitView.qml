import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra

T.SplitView {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    // Six pixels across and as long as the view, in the palette's colours: at rest more than
    // half of the way from the window colour to its text, which stands out at 3:1 or more from
    // the window, view and button colours around it in both schemes; nearer the text while
    // hovered, the highlight colour while pressed.
    // The view creates its handles in this document's context.
    // qmllint disable unqualified
    handle: Rectangle {
        implicitWidth: control.orientation === Qt.Horizontal ? 6 : control.width
        implicitHeight: control.orientation === Qt.Horizontal ? control.height : 6
        // The handle's own palette, which it takes from the view.
        color: T.SplitHandle.pressed ? palette.highlight
             : Tesra.ColorUtils.linearInterpolation(palette.window, palette.windowText,
                                                    T.SplitHandle.hovered ? 0.7 : 0.55)
    }
    // qmllint enable unqualified
}
