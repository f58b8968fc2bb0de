import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra

// Scroll bars at the edges, the framework's wheel handling over the content, and content kept
// clear of a bar that is shown for good; a bar shown only while scrolling floats over it.
T.ScrollView {
    id: control

    // Room for the bars shown for good, so the content never runs under them; 0 for a bar
    // that floats over the content.
    // A bar's width follows whether it is on screen, which follows the content's size, which
    // follows the paddings: the room follows the bars a turn of the event loop late, so that
    // the loop settles instead of feeding itself. When the view is complete it is set at once.
    property real __verticalBarRoom: 0
    property real __horizontalBarRoom: 0
    readonly property real __verticalBarWanted: ScrollBar.vertical && ScrollBar.vertical.background
        && ScrollBar.vertical.background.visible ? ScrollBar.vertical.background.width : 0
    readonly property real __horizontalBarWanted: ScrollBar.horizontal && ScrollBar.horizontal.background
        && ScrollBar.horizontal.background.visible ? ScrollBar.horizontal.background.height : 0

    // Qt 6.4's linter takes Qt.callLater for a property that may not be a function.
    on__VerticalBarWantedChanged: Qt.callLater(__takeBarRooms) // qmllint disable type
    on__HorizontalBarWantedChanged: Qt.callLater(__takeBarRooms) // qmllint disable type
    Component.onCompleted: __takeBarRooms()

    function __takeBarRooms() {
        __verticalBarRoom = __verticalBarWanted
        __horizontalBarRoom = __horizontalBarWanted
    }

    rightPadding: !mirrored && __verticalBarRoom > 0 ? __verticalBarRoom : horizontalPadding
    leftPadding: mirrored && __verticalBarRoom > 0 ? __verticalBarRoom : horizontalPadding
    bottomPadding: __horizontalBarRoom > 0 ? __horizontalBarRoom : verticalPadding

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    // Kept out of the view's content: Qt's scroll view takes the first child of its content as
    // the flickable to scroll. The bars show while the wheel scrolls, as while the view moves.
    data: [
        Tesra.WheelHandler {
            target: control.contentItem
            verticalScrollBar: control.ScrollBar.vertical
            horizontalScrollBar: control.ScrollBar.horizontal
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
