import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra

// Scroll bars at the edges, the framework's wheel handling over the content, and content kept
// clear of a bar that is shown for good; a bar shown only while scrolling floats over it.
T.ScrollView {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    // Kept out of the view's content: Qt's scroll view takes the first child of its content as
    // the flickable to scroll.
    data: [
        Tesra.WheelHandler {
            target: control.contentItem
        },
        // Room for a bar that is shown for good, so the content never runs under it. The bar's
        // width follows whether it is on screen, which follows the content's size, which
        // follows these paddings: the bindings wait for the event loop, so that the loop
        // settles instead of feeding itself.
        Binding {
            target: control
            property: "rightPadding"
            delayed: true
            value: !control.mirrored && control.ScrollBar.vertical && control.ScrollBar.vertical.background
                   && control.ScrollBar.vertical.background.visible
                   ? control.ScrollBar.vertical.background.width : control.horizontalPadding
        },
        Binding {
            target: control
            property: "leftPadding"
            delayed: true
            value: control.mirrored && control.ScrollBar.vertical && control.ScrollBar.vertical.background
                   && control.ScrollBar.vertical.background.visible
                   ? control.ScrollBar.vertical.background.width : control.horizontalPadding
        },
        Binding {
            target: control
            property: "bottomPadding"
            delayed: true
            value: control.ScrollBar.horizontal && control.ScrollBar.horizontal.background
                   && control.ScrollBar.horizontal.background.visible
                   ? control.ScrollBar.horizontal.background.height : control.verticalPadding
        }
    ]

    ScrollBar.vertical: ScrollBar {
        parent: control
        x: control.mirrored ? 0 : control.width - width
        y: control.topPadding
        height: control.availableHeight
        active: control.ScrollBar.horizontal.active
    }

    ScrollBar.horizontal: ScrollBar {
        parent: control
        x: control.leftPadding
        y: control.height - height
        width: control.availableWidth
        active: control.ScrollBar.vertical.active
    }
}
