import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

T.DialogButtonBox {
    id: control

    readonly property bool __isHeader: position === T.DialogButtonBox.Header
    readonly property bool __isFooter: position === T.DialogButtonBox.Footer
    // The children of a popup are children of Qt's internal popup item.
    property bool __isInPopup: parent ? parent.toString().indexOf("QQuickPopupItem") !== -1 : false

    // What the buttons ask for side by side, and what their contents need without the minimum
    // widths, both with the spacings between them. Counted here, because the template recounts
    // its own content width only when a button comes or goes or changes its implicit width,
    // not when the spacing changes (so buttons declared inside the box miss a spacing).
    readonly property real __askedWidth: __buttonsWidth(false)
    readonly property real __naturalWidth: __buttonsWidth(true)

    // The list of buttons is never wider than the box: when the room is short, the buttons
    // shrink (below) rather than run over the box's edge and what lies beside it.
    contentWidth: Math.min(__askedWidth, availableWidth)

    spacing: Tesra.Units.smallSpacing
    padding: Tesra.Units.smallSpacing
    alignment: Qt.AlignRight

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            __askedWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    // The template creates the buttons itself and knows their box by the attached property.
    // Each button is as wide as it asks while all fit. When the room is short, the buttons first
    // give up their minimum widths, each in proportion to how much of one it has; only when
    // not even their contents fit do they share the room equally and elide their texts.
    delegate: Button {
        id: button

        // The box that made the button is always this document's.
        readonly property DialogButtonBox __box: T.DialogButtonBox.buttonBox as DialogButtonBox

        width: __box ? __box.__buttonWidth(button) : implicitWidth
        Tesra.MnemonicData.controlType: Tesra.MnemonicData.DialogButton
    }

    contentItem: ListView {
        pixelAligned: true
        model: control.contentModel
        spacing: control.spacing
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        snapMode: ListView.SnapToItem
    }

    background: Tesra.ShadowedRectangle {
        // Inside a popup only the box's outer corners follow the popup's rounding.
        property real topRadius: control.__isHeader ? radius : 0
        property real bottomRadius: control.__isFooter ? radius : 0

        radius: control.__isInPopup ? Impl.Units.smallRadius : 0
        corners.topLeftRadius: topRadius
        corners.topRightRadius: topRadius
        corners.bottomLeftRadius: bottomRadius
        corners.bottomRightRadius: bottomRadius
        // Room for buttons, combo boxes and text fields with a little space around them.
        implicitHeight: Impl.Units.mediumControlHeight + Tesra.Units.smallSpacing * 2
        color: control.__isInPopup ? "transparent" : Tesra.Theme.backgroundColor
    }

    // What a button needs for its content, paddings and indicator, without a minimum width.
    // Untyped: Qt 6.4's qmlcachegen crashes on this function typed (CONTRIBUTING).
    function __naturalButtonWidth(item) {
        var button = item as T.AbstractButton
        if (!button)
            return item.implicitWidth
        return Math.min(item.implicitWidth,
                        Math.max(button.implicitContentWidth, button.implicitIndicatorWidth)
                        + button.leftPadding + button.rightPadding)
    }

    function __buttonsWidth(natural: bool): real {
        var items = contentChildren
        var total = spacing * Math.max(0, items.length - 1)
        for (var i = 0; i < items.length; ++i)
            total += natural ? __naturalButtonWidth(items[i]) : items[i].implicitWidth
        return total
    }

    function __buttonWidth(button: Item): real {
        var room = availableWidth
        if (__askedWidth <= room)
            return button.implicitWidth
        var natural = __naturalButtonWidth(button)
        if (__naturalWidth <= room) {
            return Math.floor(natural + (button.implicitWidth - natural) * (room - __naturalWidth)
                              / (__askedWidth - __naturalWidth))
        }
        var share = (room - spacing * Math.max(0, count - 1)) / Math.max(1, count)
        return Math.max(0, Math.floor(Math.min(natural, share)))
    }

    // The template recreates every standard button on each change, so the icons go on each time.
    // A button that has an icon of its own keeps it. The standard buttons' flags are single
    // bits, from Ok up to RestoreDefaults in the order of the icon table: the walk visits only
    // the buttons the box has, in that order.
    function __applyStandardIcons() {
        var buttons = standardButtons
        for (var flag = T.Dialog.Ok; flag <= T.Dialog.RestoreDefaults && flag <= buttons; flag *= 2) {
            if ((buttons & flag) === 0)
                continue
            var button = standardButton(flag)
            // The source is a URL; the loose comparison takes its string form.
            if (button && button.icon.name == "" && button.icon.source == "")
                button.icon.name = __standardIconName(flag)
        }
    }

    function __standardIconName(button: int): string {
        switch (button) {
        case T.Dialog.Ok:
            return "dialog-ok"
        case T.Dialog.Save:
            return "document-save"
        case T.Dialog.SaveAll:
            return "document-save-all"
        case T.Dialog.Open:
            return "document-open"
        case T.Dialog.Yes:
            return "dialog-ok-apply"
        case T.Dialog.YesToAll:
            return "dialog-ok"
        case T.Dialog.No:
            return "dialog-cancel"
        case T.Dialog.NoToAll:
            return "dialog-cancel"
        case T.Dialog.Abort:
            return "dialog-cancel"
        case T.Dialog.Retry:
            return "view-refresh"
        case T.Dialog.Ignore:
            return "dialog-cancel"
        case T.Dialog.Close:
            return "dialog-close"
        case T.Dialog.Cancel:
            return "dialog-cancel"
        case T.Dialog.Discard:
            return "edit-delete"
        case T.Dialog.Help:
            return "help-contents"
        case T.Dialog.Apply:
            return "dialog-ok-apply"
        case T.Dialog.Reset:
            return "edit-undo"
        case T.Dialog.RestoreDefaults:
            return "document-revert"
        }
        return ""
    }

    // Every change of the buttons, also the first while the box is built, comes through here.
    onStandardButtonsChanged: __applyStandardIcons()
}
