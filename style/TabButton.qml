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
    // time the tab is checked; a background of the application's own may have none.
    readonly property bool __hasLeftSeparator: background?.leftSeparatorLine !== undefined
    readonly property bool __hasRightSeparator: background?.rightSeparatorLine !== undefined
    readonly property bool __inHeader: T.TabBar.position === T.TabBar.Header
    // The checked tab's side lines, once they are made.
    readonly property Item __leftSeparator: background?.leftSeparatorLine ?? null
    readonly property Item __rightSeparator: background?.rightSeparatorLine ?? null

    // Math.max of two at a time: Qt 6.4 compiles that form only.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            Math.max(implicitContentWidth, implicitIndicatorWidth) + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             Math.max(implicitContentHeight, implicitIndicatorHeight) + topPadding + bottomPadding)

    padding: Tesra.Units.mediumSpacing
    // Text gets the wider padding on the sides where it meets the edge of the tab.
    leftPadding: Impl.Units.leftSidePadding(control, Impl.Units.mediumHorizontalPadding)
    rightPadding: Impl.Units.rightSidePadding(control, Impl.Units.mediumHorizontalPadding, false)
    // The side lines stand in the insets, just outside the background. The line before the
    // tab (leftSeparatorLine) is on the left; mirrored, the tabs run the other way and it is
    // on the right.
    leftInset: mirrored ? (__rightSeparator ? (__rightSeparator.visible ? __rightSeparator.width : 0) : 0)
                        : (__leftSeparator ? (__leftSeparator.visible ? __leftSeparator.width : 0) : 0)
    rightInset: mirrored ? (__leftSeparator ? (__leftSeparator.visible ? __leftSeparator.width : 0) : 0)
                         : (__rightSeparator ? (__rightSeparator.visible ? __rightSeparator.width : 0) : 0)
    spacing: Tesra.Units.mediumSpacing

    icon.width: Tesra.Units.iconSizes.sizeForLabels
    icon.height: Tesra.Units.iconSizes.sizeForLabels

    // Unchecked tabs show the bar's colours; the checked one stands out in the button colours.
    Tesra.Theme.colorSet: __inTabBar && !checked ? T.TabBar.tabBar.Tesra.Theme.colorSet : Tesra.Theme.Button
    Tesra.Theme.inherit: background ? !background.visible : true

    // The mnemonic selects the tab, as a click does; it never deselects one.
    Tesra.MnemonicData.enabled: control.enabled && control.visible
    Tesra.MnemonicData.controlType: Tesra.MnemonicData.ActionElement
    Tesra.MnemonicData.label: control.display !== T.AbstractButton.IconOnly ? control.text : ""
    Tesra.MnemonicData.onSequenceChanged: Impl.Units.updateMnemonicShortcut(control, Impl.Units.Check)

    // The side lines show only while the tab is checked: they are made the first time it is.
    onCheckedChanged: {
        if (checked)
            __makeSideLines(true)
    }
    Component.onCompleted: {
        if (checked)
            __makeSideLines(false)
    }
    // Apart, so that the handlers compile: what createObject() returns is a plain QObject to
    // Qt 6.4's compiler. A line made as the tab is checked grows like one that was there.
    function __makeSideLines(growing: bool) {
        const bg = background
        if (!bg || bg?.leftSeparatorLine !== null || bg?.rightSeparatorLine !== null)
            return
        const before = Impl.Units.__tabLineBefore.createObject(bg, { tab: control, grown: !growing })
        bg.leftSeparatorLine = before
        bg.rightSeparatorLine = Impl.Units.__tabLineAfter.createObject(bg, { tab: control, before: before })
        before.grown = true
    }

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

        // Made the first time the tab is checked (below).
        property Rectangle leftSeparatorLine: null
        property Rectangle rightSeparatorLine: null

        // The highlight lines span the whole button, insets included, along the edge that
        // meets the page: the top in a header bar, the bottom elsewhere.
        Rectangle {
            x: -control.leftInset
            y: control.__inHeader ? 0 : parent.height - height
            width: parent.width + control.leftInset + control.rightInset
            height: Impl.Units.highlightLineThickness
            opacity: control.visualFocus || control.checked || control.hovered || control.down ? 1 : 0
            color: control.visualFocus ? parent.Tesra.Theme.alternateBackgroundColor
                 : control.checked || control.down ? parent.Tesra.Theme.focusColor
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
        Rectangle {
            x: -control.leftInset
            y: control.__inHeader ? 0 : parent.height - Impl.Units.highlightLineThickness
            width: parent.width + control.leftInset + control.rightInset
            height: 1
            opacity: control.visualFocus ? 1 : 0
            color: parent.Tesra.Theme.focusColor
            // An animator of no duration never lands its value: switch at once instead.
            Behavior on opacity {
                enabled: Tesra.Units.shortDuration > 0
                OpacityAnimator {
                    easing.type: Easing.OutCubic
                    duration: Tesra.Units.shortDuration
                }
            }
        }
    }
}
