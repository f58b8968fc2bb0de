import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

T.ToolSeparator {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    hoverEnabled: false
    focusPolicy: Qt.NoFocus

    // A one-pixel line as long as a medium control is high, across the bar's direction.
    contentItem: Tesra.Separator {
        readonly property int defaultHeight: Impl.Units.mediumControlHeight

        implicitWidth: control.vertical ? 1 : defaultHeight
        implicitHeight: control.vertical ? defaultHeight : 1
    }
}
