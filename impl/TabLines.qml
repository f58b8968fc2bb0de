import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// The lines of a tab (TabButton), made the first time any of them would show and kept: they
// become its background's leftSeparatorLine, rightSeparatorLine, thickHighlightLine and
// thinHighlightLine; their parent is the background, whose colour set they read. Made as
// their state comes, they grow or fade in (and the thick one changes colour) as lines that
// were there would.
//
// The side lines show while the tab is checked. Each stands in the tab's inset on its side,
// just outside the background. The line before the tab is on the left; mirrored, the tabs run
// the other way and it is on the right. Placed by x rather than by anchors: a tab mirrored on
// its own, without its children inheriting the mirroring, must still put each line in the
// inset on its own side.
//
// The highlight lines run along the edge that meets the page (the top in a header bar, the
// bottom elsewhere), spanning the whole button, insets included: the thick one for keyboard
// focus, check, hover or press, the thin one over it, in the focus colour, for keyboard focus.
QtObject {
    id: lines

    readonly property Item background: Impl.LazyPart.host as Item
    readonly property T.TabButton tab: background ? background.parent as T.TabButton : null
    readonly property bool settled: Impl.LazyPart.settled
    readonly property real y: !background || !tab || tab.T.TabBar.position === T.TabBar.Header
                              ? 0 : background.height - Impl.Units.highlightLineThickness

    readonly property Rectangle before: Rectangle {
        parent: lines.background
        visible: lines.tab ? lines.tab.checked && lines.tab.T.TabBar.index !== 0 : false
        x: !lines.tab || !parent ? 0 : lines.tab.mirrored ? parent.width + lines.tab.rightInset - width : -lines.tab.leftInset
        y: parent ? (parent.height - height) / 2 : 0
        width: 1
        // Over the ends of the highlight lines.
        z: 2
        // A tab that becomes checked grows its side lines to the full height.
        height: !parent || !lines.tab ? 0
              : lines.tab.checked && lines.settled ? parent.height : Math.min(parent.height, Tesra.Units.gridUnit)
        color: Impl.Theme.separatorColor()
        Behavior on height {
            NumberAnimation {
                easing.type: Easing.InOutQuad
                duration: Tesra.Units.longDuration
            }
        }
    }
    readonly property Rectangle after: Rectangle {
        parent: lines.background
        visible: lines.tab ? lines.tab.checked
                             && (lines.tab.T.TabBar.tabBar ? lines.tab.T.TabBar.index !== lines.tab.T.TabBar.tabBar.count - 1 : false)
                           : false
        x: !lines.tab || !parent ? 0 : lines.tab.mirrored ? -lines.tab.leftInset : parent.width + lines.tab.rightInset - width
        y: parent ? (parent.height - height) / 2 : 0
        width: 1
        z: 2
        height: lines.before.height
        color: Impl.Theme.separatorColor()
    }

    readonly property Rectangle thick: Rectangle {
        parent: lines.background
        x: lines.tab ? -lines.tab.leftInset : 0
        y: lines.y
        width: (parent ? parent.width : 0) + (lines.tab ? lines.tab.leftInset + lines.tab.rightInset : 0)
        height: Impl.Units.highlightLineThickness
        opacity: lines.settled && lines.tab
                 && (lines.tab.visualFocus || lines.tab.checked || lines.tab.hovered || lines.tab.down) ? 1 : 0
        color: !parent || !lines.tab || !lines.settled ? Impl.Theme.separatorColor()
             : lines.tab.visualFocus ? parent.Tesra.Theme.alternateBackgroundColor
             : lines.tab.checked || lines.tab.down ? parent.Tesra.Theme.focusColor
             : Impl.Theme.separatorColor()
        // An animator of no duration never lands its value: switch at once instead.
        Behavior on opacity {
            enabled: Tesra.Units.shortDuration > 0
            OpacityAnimator {
                easing.type: Easing.OutCubic
                duration: Tesra.Units.shortDuration
            }
        }
        Behavior on color {
            ColorAnimation {
                easing.type: Easing.InOutQuad
                duration: Tesra.Units.longDuration
            }
        }
    }
    readonly property Rectangle thin: Rectangle {
        parent: lines.background
        x: lines.thick.x
        y: lines.y
        width: lines.thick.width
        height: 1
        z: 1
        opacity: lines.settled && lines.tab && lines.tab.visualFocus ? 1 : 0
        color: parent ? parent.Tesra.Theme.focusColor : "transparent"
        Behavior on opacity {
            enabled: Tesra.Units.shortDuration > 0
            OpacityAnimator {
                easing.type: Easing.OutCubic
                duration: Tesra.Units.shortDuration
            }
        }
    }

    // The background is TabButton's own, which declares the four properties.
    Component.onCompleted: {
        background.leftSeparatorLine = before
        background.rightSeparatorLine = after
        background.thickHighlightLine = thick
        background.thinHighlightLine = thin
    }
}
