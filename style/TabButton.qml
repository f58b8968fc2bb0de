import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// A tab: the checked one takes the button background, thin lines on the sides it shares with
// its neighbours and a thick line along the edge that meets the page.
T.TabButton {
    id: control

    readonly property bool __inTabBar: T.TabBar.tabBar ? true : false
    // Whether the background has side lines: ours has, though they are made only the first
    // time the tab is checked; a background of the application's own may have none. Read by
    // name.
    readonly property bool __hasLeftSeparator: background?.leftSeparatorLine !== undefined
    readonly property bool __hasRightSeparator: background?.rightSeparatorLine !== undefined
    readonly property bool __inHeader: T.TabBar.position === T.TabBar.Header
    // The checked tab's side lines, once they are made; read by name.
    readonly property Item __leftSeparator: background?.leftSeparatorLine ?? null
    readonly property Item __rightSeparator: background?.rightSeparatorLine ?? null

    padding: Tesra.Units.mediumSpacing
    // Text gets the wider padding on the sides where it meets the edge of the tab.
    leftPadding: Impl.Rules.leftSidePadding(control, Impl.Units.mediumHorizontalPadding)
    rightPadding: Impl.Rules.rightSidePadding(control, Impl.Units.mediumHorizontalPadding, false)
    // The side lines stand in the insets, just outside the background. The line before the
    // tab (leftSeparatorLine) is on the left; mirrored, the tabs run the other way and it is
    // on the right.
    leftInset: mirrored ? (__rightSeparator ? (__rightSeparator.visible ? __rightSeparator.width : 0) : 0)
                        : (__leftSeparator ? (__leftSeparator.visible ? __leftSeparator.width : 0) : 0)
    rightInset: mirrored ? (__leftSeparator ? (__leftSeparator.visible ? __leftSeparator.width : 0) : 0)
                         : (__rightSeparator ? (__rightSeparator.visible ? __rightSeparator.width : 0) : 0)
    spacing: Tesra.Units.mediumSpacing

    // Math.max of two at a time (CONTRIBUTING).
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            Math.max(implicitContentWidth, implicitIndicatorWidth) + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             Math.max(implicitContentHeight, implicitIndicatorHeight) + topPadding + bottomPadding)

    icon.width: Tesra.Units.iconSizes.sizeForLabels
    icon.height: Tesra.Units.iconSizes.sizeForLabels

    // Unchecked tabs show the bar's colours; the checked one stands out in the button colours.
    Tesra.Theme.colorSet: __inTabBar && !checked ? T.TabBar.tabBar.Tesra.Theme.colorSet : Tesra.Theme.Button
    Tesra.Theme.inherit: background ? !background.visible : true

    // The mnemonic selects the tab, as a click does; it never deselects one.
    Tesra.MnemonicData.enabled: control.enabled && control.visible
    Tesra.MnemonicData.controlType: Tesra.MnemonicData.ActionElement
    Tesra.MnemonicData.label: control.display !== T.AbstractButton.IconOnly ? control.text : ""
    Tesra.MnemonicData.onSequenceChanged: Impl.Rules.updateMnemonicShortcut(control, Impl.MnemonicShortcut.Check)

    contentItem: Impl.IconLabelContent {
        control: control
        text: control.Tesra.MnemonicData.richTextLabel
    }

    background: Rectangle {
        // As high as the bar, so the checked tab fills it.
        implicitHeight: Impl.Units.mediumControlHeight + Tesra.Units.smallSpacing * 2
        implicitWidth: implicitHeight
        // The lines take the Button colours: the set is chosen here once and read by them
        // from their parent, so that they carry no colour set of their own.
        Tesra.Theme.colorSet: Tesra.Theme.Button
        Tesra.Theme.inherit: false
        color: control.checked ? Tesra.Theme.backgroundColor : "transparent"

        // The side lines and the highlight lines along the edge that meets the page (TabLines).
        // They show only in some states, and most tabs of a bar are never in them: they are
        // made the first time one would show and kept from then on.
        property Rectangle leftSeparatorLine: null
        property Rectangle rightSeparatorLine: null
        property Rectangle thickHighlightLine: null
        property Rectangle thinHighlightLine: null

        Impl.LazyPart {
            part: "TabLines"
            when: control.visualFocus || control.checked || control.hovered || control.down
        }
    }
}
