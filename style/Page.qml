import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra

T.Page {
    id: control

    // Math.max of two at a time: Qt 6.4 compiles that form only.
    implicitWidth: Math.max(Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                     contentWidth + leftPadding + rightPadding),
                            Math.max(implicitHeaderWidth, implicitFooterWidth))
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding
                             + (implicitHeaderHeight > 0 ? implicitHeaderHeight + spacing : 0)
                             + (implicitFooterHeight > 0 ? implicitFooterHeight + spacing : 0))

    background: Rectangle {
        color: control.Tesra.Theme.backgroundColor
    }
}
