import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra

T.Page {
    id: control

    // Math.max of two at a time (CONTRIBUTING).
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
