import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

T.Menu {
    id: control

    // What the visible items show, so that every item keeps the same room and all texts line
    // up. A closed menu hides all its items and their parts; until it opens, every item counts
    // and its parts are judged by what makes the style's items show them. A menu without items
    // (most, while they are built) answers at once.
    readonly property bool __hasIndicators: {
        if (count === 0)
            return false
        var items = __visibleItems()
        var shown = __itemsShown()
        for (var i = 0; i < items.length; ++i) {
            if ((items[i] as T.AbstractButton) && (items[i] as T.AbstractButton).indicator
                    && (shown ? (items[i] as T.AbstractButton).indicator.visible
                              : (items[i] as T.AbstractButton).checkable))
                return true
        }
        return false
    }
    readonly property bool __hasIcons: {
        if (count === 0)
            return false
        var items = __visibleItems()
        for (var i = 0; i < items.length; ++i) {
            if (__itemHasIcon(items[i]))
                return true
        }
        return false
    }
    // Only the arrows of items that open a submenu are asked about: the other items make a
    // hidden arrow of their own to keep its room once this turns true, and watching those
    // would have each of them start this over while it is being set.
    readonly property bool __hasArrows: {
        if (count === 0)
            return false
        var items = __visibleItems()
        var shown = __itemsShown()
        for (var i = 0; i < items.length; ++i) {
            if ((items[i] as T.MenuItem) && (items[i] as T.MenuItem).subMenu !== null
                    && (items[i] as T.MenuItem).arrow
                    && (!shown || (items[i] as T.MenuItem).arrow.visible))
                return true
        }
        return false
    }

    // What the items keep room for; each reads it from its menu (MenuItem). Written as it
    // changes rather than bound: a menu whose items keep no room sets nothing.
    on__HasIndicatorsChanged: Impl.MenuLayout.hasIndicators = __hasIndicators
    on__HasIconsChanged: Impl.MenuLayout.hasIcons = __hasIcons
    on__HasArrowsChanged: Impl.MenuLayout.hasArrows = __hasArrows

    // Untyped: Qt 6.4's compiled code neither casts an object parameter nor tests one for null
    // (CONTRIBUTING).
    function __itemHasIcon(item): bool {
        return (item as T.AbstractButton)
                ? (item as T.AbstractButton).icon.name !== "" || ((item as T.AbstractButton).icon.source + "") !== ""
                : false
    }

    function __itemsShown(): bool {
        return (contentItem as ListView) ? (contentItem as ListView).contentItem.visible : false
    }

    // The menu's visible items, separators included, taken from the menu itself: the list
    // places an added item only on its next layout. A list without items of its own (the
    // combo box's) has nothing to line up.
    function __visibleItems(): list<Item> {
        var shown = __itemsShown()
        var items = new Array()
        for (var i = 0; i < count; ++i) {
            var item = itemAt(i)
            if (item && (item.visible || !shown))
                items.push(item)
        }
        return items
    }

    // The template stops at either end of the menu: past the last item the highlight goes on
    // at the first, and before the first at the last.
    // Untyped: a KeyEvent has no type the compiler knows (CONTRIBUTING).
    function __wrapHighlight(event, step: int) {
        event.accepted = false
        for (var index = currentIndex + step; index >= 0 && index < count; index += step) {
            if (__takesHighlight(itemAt(index)))
                return
        }
        for (var index = step > 0 ? 0 : count - 1; index >= 0 && index < count; index += step) {
            if (__takesHighlight(itemAt(index))) {
                event.accepted = true
                currentIndex = index
                return
            }
        }
    }

    // Untyped: as __itemHasIcon (CONTRIBUTING).
    function __takesHighlight(item): bool {
        return (item as T.MenuItem) ? (item as T.MenuItem).enabled && (item as T.MenuItem).visible : false
    }

    padding: Tesra.Units.smallSpacing
    margins: 0
    // A submenu overlaps its parent menu by the outline.
    overlap: (background as Rectangle) ? (background as Rectangle).border.width : 0

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    delegate: MenuItem {}

    contentItem: ListView {
        // contentWidth would count only the items made for actions.
        implicitWidth: {
            var items = control.__visibleItems()
            var width = 0
            for (var i = 0; i < items.length; ++i)
                width = Math.max(width, items[i].implicitWidth)
            return width
        }
        implicitHeight: contentHeight
        model: control.contentModel
        // Keys reach the list also while no item is current (the menu's Up and Down go round).
        focus: true
        currentIndex: control.currentIndex

        // A component of its own; the menu is reached by id. A bound document would keep the
        // list from creating it at all.
        // qmllint disable unqualified
        highlight: Impl.ListViewHighlight {
            currentIndex: control.currentIndex
            count: control.count
            alwaysCurveCorners: true
        }
        // qmllint enable unqualified
        highlightMoveDuration: Tesra.Units.shortDuration
        highlightMoveVelocity: 800
        keyNavigationWraps: true
        // The list's own navigation (on by default for a list that flicks) would let separators
        // and disabled items take the highlight; the menu moves it instead, round the ends.
        keyNavigationEnabled: false
        Keys.onUpPressed: event => control.__wrapHighlight(event, -1)
        Keys.onDownPressed: event => control.__wrapHighlight(event, 1)

        // Only a menu taller than its window flicks, and only then needs clipping.
        interactive: Window.window ? contentHeight + control.topPadding + control.bottomPadding > Window.window.height : false
        clip: interactive

        // The scroll bar (MenuScrollBar) is made the first time the list is longer than the
        // menu shows, which is when it would show; a menu that fits never has one.
        readonly property bool __overflows: contentHeight > height
        on__OverflowsChanged: {
            if (__overflows && !__scrollBar)
                __scrollBar = Impl.Parts.make(control.contentItem, "MenuScrollBar", parent)
        }
        property QtObject __scrollBar: null
    }

    enter: Transition {
        ParallelAnimation {
            NumberAnimation {
                property: "opacity"
                from: 0
                to: 1
                easing.type: Easing.OutCubic
                duration: Tesra.Units.shortDuration
            }
        }
    }
    exit: Transition {
        ParallelAnimation {
            NumberAnimation {
                property: "opacity"
                from: 1
                to: 0
                easing.type: Easing.InCubic
                duration: Tesra.Units.shortDuration
            }
        }
    }

    background: Rectangle {
        radius: Impl.Units.smallRadius
        implicitHeight: Impl.Units.mediumControlHeight
        implicitWidth: Tesra.Units.gridUnit * 8
        color: Tesra.Theme.backgroundColor
        border.color: Impl.Theme.separatorColor()
        border.width: Impl.Units.smallBorder

        // Its radius is the panel's, Units.smallRadius, by default.
        Impl.LargeShadow {}
    }
}
