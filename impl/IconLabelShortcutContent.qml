import QtQuick
import QtQuick.Templates as T
import org.orvik.coravel.impl as Impl

// A menu item's icon and label with its action's shortcut at the end edge.
Impl.IconLabelContent {
    id: root

    Loader {
        // Inside the end padding edge; when mirrored the end is the left, padded by rightPadding.
        x: root.mirrored ? root.rightPadding : root.width - width - root.rightPadding
        y: root.labelRect.y
        // Never over the icon and label.
        width: Math.min(implicitWidth, Math.max(0, root.width - root.implicitWidth - root.spacing))
        active: {
            const action = root.control.action
            return Qt.styleHints.showShortcutsInContextMenus && action !== null && action.hasOwnProperty("shortcut")
                && action.shortcut !== undefined && !root.iconOnly
        }

        // The label reaches the content item by id: it is only ever created by this loader.
        // qmllint disable unqualified
        sourceComponent: T.Label {
            id: shortcutLabel

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top

            text: shortcut.nativeText
            font: root.font
            color: root.color
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter

            // Turns the action's sequence into its native text; it holds the sequence only
            // while shown, so a closed menu keeps no extra shortcut.
            Shortcut {
                id: shortcut
                sequence: shortcutLabel.visible && root.control.action !== null ? root.control.action.shortcut : ""
            }
        }
        // qmllint enable unqualified
    }
}
