import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra

T.MenuSeparator {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    hoverEnabled: false
    focusPolicy: Qt.NoFocus

    contentItem: Tesra.Separator {
        implicitWidth: Tesra.Units.gridUnit * 8
        implicitHeight: 1
    }
}
