import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// Heads or ends a page: a header in the header colours, anything else in the window colours,
// with a line between the bar and the page.
T.ToolBar {
    id: control

    readonly property bool __isHeader: position === T.ToolBar.Header
    readonly property bool __isFooter: position === T.ToolBar.Footer
    // The line between the bar and the page; a background of the application's own has none.
    // Read by name.
    readonly property Item __separator: background?.separator ?? null

    spacing: Tesra.Units.smallSpacing
    padding: Tesra.Units.smallSpacing
    // Room for the line on the side that meets the page.
    topPadding: verticalPadding + (__isFooter && __separator ? __separator.height : 0)
    bottomPadding: verticalPadding + (__isHeader && __separator ? __separator.height : 0)

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    Tesra.Theme.colorSet: __isHeader ? Tesra.Theme.Header : Tesra.Theme.Window
    Tesra.Theme.inherit: false

    background: Rectangle {
        // Room for buttons, combo boxes and fields with a little space above and below.
        implicitHeight: Impl.Units.mediumControlHeight + Tesra.Units.smallSpacing * 2
                        + (control.__isHeader || control.__isFooter ? separator.height : 0)
        color: control.Tesra.Theme.backgroundColor

        // Reaches the background through the control: an id inside would make the whole
        // background immediate.
        readonly property Item separator: Tesra.Separator {
            parent: control.background
            visible: control.__isHeader || control.__isFooter
            width: parent ? parent.width : 0
            y: control.__isFooter || !parent ? 0 : parent.height - height
        }
    }
}
