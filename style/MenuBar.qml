import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra

T.MenuBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    Tesra.Theme.colorSet: Tesra.Theme.Header
    Tesra.Theme.inherit: false

    delegate: MenuBarItem {}

    contentItem: Row {
        spacing: control.spacing
        Repeater {
            model: control.contentModel
        }
    }

    background: Rectangle {
        color: Tesra.Theme.backgroundColor
    }
}
