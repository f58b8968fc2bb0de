import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

T.MenuItem {
    id: control

    property alias __controlRoot: control
    // Room kept for what other items of the menu show, so that all texts line up.
    property bool __reserveSpaceForIndicator: menu ? menu.Impl.MenuLayout.hasIndicators : false
    property bool __reserveSpaceForIcon: menu ? menu.Impl.MenuLayout.hasIcons : false
    property bool __reserveSpaceForArrow: menu ? menu.Impl.MenuLayout.hasArrows : false

    // An application may take the content item away.
    baselineOffset: contentItem ? contentItem.y + contentItem.baselineOffset : 0
    // A hidden item takes no room in the menu. A closed menu hides all its items, which keep
    // their height for it. The list may be on its way out (a combo box and its parent
    // destroyed while the list is open): the null test keeps this binding interpreted, which
    // sees such a list as gone (CONTRIBUTING).
    height: visible || (parent !== null && !parent.visible) ? implicitHeight : 0

    // Where the list's own highlight marks the item (the style's menus and combo box popups),
    // its background stays hidden and its text and icon stand on the highlight's fill, which
    // is in the Selection colours: they take the Selection set, whose text is readable there.
    readonly property bool __onListHighlight: (down || highlighted) && ListView.isCurrentItem
        && (ListView.view ? ListView.view.highlight !== null : false)

    Tesra.Theme.colorSet: __onListHighlight ? Tesra.Theme.Selection : down || highlighted ? Tesra.Theme.Button : -1
    Tesra.Theme.inherit: !__onListHighlight && (!background || (!background.visible && !highlighted && !down))

    icon.width: Tesra.Units.iconSizes.sizeForLabels
    icon.height: Tesra.Units.iconSizes.sizeForLabels

    Layout.fillWidth: true

    spacing: Tesra.Units.mediumSpacing
    padding: Tesra.Units.mediumSpacing

    // Text takes the wider padding where it meets the menu's edge. Where the menu keeps room
    // for other items' indicators, icons or arrows, every item keeps the narrower one there,
    // so that the texts of all items start and end at the same place. The indicator stands at
    // the start and the arrow at the end, which are the right and left when mirrored.
    leftPadding: mirrored ? __endPadding() : __startPadding()
    rightPadding: mirrored ? __startPadding() : __endPadding()
    function __startPadding(): real {
        return (indicator ? indicator.visible : false) || __reserveSpaceForIndicator || __reserveSpaceForIcon
            ? horizontalPadding : Impl.Rules.leftSidePadding(control, Impl.Units.mediumHorizontalPadding)
    }
    function __endPadding(): real {
        return (arrow ? arrow.visible : false) || __reserveSpaceForArrow
            ? horizontalPadding : Impl.Rules.rightSidePadding(control, Impl.Units.mediumHorizontalPadding, false)
    }

    // The action's shortcut text at the end counts as well, so that a menu as wide as its
    // widest item never draws that item's shortcut over its label.
    implicitWidth: Math.max(Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                     implicitContentWidth + __shortcutWidth + leftPadding + rightPadding),
                            implicitIndicatorWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                      implicitContentHeight + topPadding + bottomPadding),
                             implicitIndicatorHeight + topPadding + bottomPadding)

    Tesra.MnemonicData.enabled: control.enabled && control.visible
    Tesra.MnemonicData.controlType: Tesra.MnemonicData.MenuItem
    Tesra.MnemonicData.label: control.text
    Tesra.MnemonicData.onSequenceChanged: Impl.Rules.updateMnemonicShortcut(control, Impl.MnemonicShortcut.ToggleOrClick)

    indicator: Loader {
        visible: control.checkable
        active: visible
        sourceComponent: control.autoExclusive ? radioIndicator : checkIndicator
    }

    contentItem: Impl.IconLabelShortcutContent {
        control: control
        text: control.Tesra.MnemonicData.richTextLabel
        // The flags' sum, which is their or: Qt 6.4 compiles no bitwise or (CONTRIBUTING).
        alignment: Qt.AlignLeft + Qt.AlignVCenter
        // The indicator always stands at the start. Finding that out from its position would
        // feed the item's width back into its own implicit width.
        oppositeSideIndicator: false
        reserveSpaceForIndicator: control.__reserveSpaceForIndicator
        reserveSpaceForIcon: control.__reserveSpaceForIcon
        reserveSpaceForArrow: control.__reserveSpaceForArrow
    }

    background: Impl.MenuItemBackground {
        control: control
    }

    // The room the content item's shortcut label takes beside the icon and label.
    readonly property real __shortcutWidth: (contentItem as Impl.IconLabelShortcutContent)
        ? (contentItem as Impl.IconLabelShortcutContent).shortcutRoom : 0

    // The submenu arrow (MenuArrow) is made once the item opens a submenu, or once its menu
    // keeps room for another item's arrow; most items never have one.
    Impl.LazyPart {
        part: "MenuArrow"
        when: (control.subMenu ? true : false) || control.__reserveSpaceForArrow
    }
    // Inside these components an indicator's own `control` shadows the item's id; the item is
    // reached through the document's root instead.
    // qmllint disable unqualified
    Component {
        id: checkIndicator
        Impl.CheckIndicator {
            control: __controlRoot
            // A menu item is checked or not, never partly.
            checkState: __controlRoot.checked ? Qt.Checked : Qt.Unchecked
        }
    }
    Component {
        id: radioIndicator
        Impl.RadioIndicator {
            control: __controlRoot
        }
    }
    // qmllint enable unqualified
}
