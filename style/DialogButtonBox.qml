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

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    spacing: Tesra.Units.smallSpacing
    padding: Tesra.Units.smallSpacing
    alignment: Qt.AlignRight

    // The template creates the buttons itself and knows their box by the attached property.
    // Each button takes at most its share of the width left after the spacings between them.
    delegate: Button {
        readonly property T.DialogButtonBox __box: T.DialogButtonBox.buttonBox

        width: __box ? Math.round(Math.min(implicitWidth, (__box.availableWidth - __box.spacing * (__box.count - 1)) / __box.count))
                     : implicitWidth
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

    // The template recreates every standard button on each change, so the icons go on each time.
    // A button that has an icon of its own keeps it.
    function __applyStandardIcons() {
        const icons = [
            [T.Dialog.Ok, "dialog-ok"],
            [T.Dialog.Save, "document-save"],
            [T.Dialog.SaveAll, "document-save-all"],
            [T.Dialog.Open, "document-open"],
            [T.Dialog.Yes, "dialog-ok-apply"],
            [T.Dialog.YesToAll, "dialog-ok"],
            [T.Dialog.No, "dialog-cancel"],
            [T.Dialog.NoToAll, "dialog-cancel"],
            [T.Dialog.Abort, "dialog-cancel"],
            [T.Dialog.Retry, "view-refresh"],
            [T.Dialog.Ignore, "dialog-cancel"],
            [T.Dialog.Close, "dialog-close"],
            [T.Dialog.Cancel, "dialog-cancel"],
            [T.Dialog.Discard, "edit-delete"],
            [T.Dialog.Help, "help-contents"],
            [T.Dialog.Apply, "dialog-ok-apply"],
            [T.Dialog.Reset, "edit-undo"],
            [T.Dialog.RestoreDefaults, "document-revert"],
        ]
        for (let i = 0; i < icons.length; ++i) {
            const button = standardButton(icons[i][0])
            // The source is a URL; the loose comparison takes its string form.
            if (button && button.icon.name == "" && button.icon.source == "")
                button.icon.name = icons[i][1]
        }
    }

    onStandardButtonsChanged: __applyStandardIcons()
    Component.onCompleted: __applyStandardIcons()
}
