import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// A row of tabs. Only a bar heading a page takes the header colours; anywhere else it takes the
// colours of its context. Neighbouring tabs overlap by a pixel so that their lines meet.
T.TabBar {
    id: control

    readonly property bool __isHeader: position === T.TabBar.Header
    readonly property bool __isFooter: position === T.TabBar.Footer
    // The line between the bar and the page; a background of the application's own has none.
    // Read by name.
    readonly property Item __separator: background?.separator ?? null

    // The template shares the bar's width out evenly among the tabs that have no width of
    // their own, so a bar as wide as the sum of its tabs gives the widest less than it asks for
    // and elides it. Wide enough for each to get as much as the widest asks for.
    readonly property real __widestTab: {
        var widest = 0
        // No local variable for the tab: Qt 6.4 compiles a read through one wrongly
        // (CONTRIBUTING).
        for (var i = 0; i < count; ++i)
            widest = Math.max(widest, itemAt(i) ? itemAt(i).implicitWidth : 0)
        return widest
    }

    spacing: -1
    padding: 0
    // Room for the line on the side that meets the page.
    topPadding: verticalPadding + (__isFooter && __separator ? __separator.height : 0)
    bottomPadding: verticalPadding + (__isHeader && __separator ? __separator.height : 0)

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            Math.max(contentWidth, __widestTab * count + spacing * Math.max(0, count - 1))
                            + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    Tesra.Theme.colorSet: Tesra.Theme.Header
    Tesra.Theme.inherit: !__isHeader

    contentItem: ListView {
        model: control.contentModel
        currentIndex: control.currentIndex

        spacing: control.spacing
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.AutoFlickIfNeeded
        snapMode: ListView.SnapToItem
        // Tabs that do not fit are flicked into view, not drawn beyond the bar.
        clip: contentWidth > width
    }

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
