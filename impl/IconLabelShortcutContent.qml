import QtQuick
import QtQuick.Templates as T
import org.orvik.coravel.impl as Impl

// A menu item's icon and label with its action's shortcut at the end edge.
Impl.IconLabelContent {
    id: root

    // The room the shortcut label takes beside the icon and label, which the control adds to
    // its implicit width (the icon and label's own implicit width leaves it out). None before
    // the first layout: the label is placed from this item's implicit width, which is 0 until
    // then.
    readonly property real shortcutRoom: implicitWidth > 0 && shortcut.item
        ? (shortcut.item as Item).implicitWidth + spacing : 0

    function __showsShortcut(): bool {
        var action = root.control.action
        // Qt.styleHints is a plain QObject to Qt 6.4's tools.
        return Qt.styleHints.showShortcutsInContextMenus && action.hasOwnProperty("shortcut") // qmllint disable type
            && action.shortcut !== undefined && !root.iconOnly
    }

    Loader {
        id: shortcut

        // Never over the icon and label. Read from the label itself: the loader's own implicit
        // width follows it while the label is being made, when placing the loader would start
        // over from within.
        readonly property real shownWidth: Math.min(item ? (item as Item).implicitWidth : 0,
                                                     Math.max(0, root.width - root.implicitWidth - root.spacing))

        // Inside the end padding edge; when mirrored the end is the left, padded by rightPadding.
        x: root.mirrored ? root.rightPadding : root.width - shownWidth - root.rightPadding
        y: root.labelRect.y
        width: shownWidth
        // Most items have no action: the rest of the rule is asked only of those that do.
        active: root.control.action ? root.__showsShortcut() : false

        // The label reaches the content item by id: it is only ever created by this loader.
        // qmllint disable unqualified
        sourceComponent: T.Label {
            id: shortcutLabel

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top

            text: nativeShortcut.nativeText
            font: root.font
            color: root.color
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            // Short of room, it gives way rather than draw over the label. Clipped, not elided:
            // an elided label reports the width it is given as its own, and the room it gets is
            // worked out from that.
            clip: true

            // The action's shortcut is a key sequence or a standard key, which may have several
            // bindings; the action answers to the first, so that one is shown. A disabled action
            // turns either form into that sequence and claims no key (a Shortcut given a
            // standard key of several bindings warns). It holds the shortcut only while shown,
            // so a closed menu keeps none.
            T.Action {
                enabled: false
                shortcut: shortcutLabel.visible && root.control.action !== null ? root.control.action.shortcut : undefined
                onShortcutChanged: sequence => nativeShortcut.sequence = sequence
            }
            // Turns the sequence into its native text. Disabled: the action owns the key, and a
            // second shortcut on it would make the key ambiguous, so that it did nothing while
            // the menu is open.
            Shortcut {
                id: nativeShortcut
                enabled: false
            }
        }
        // qmllint enable unqualified
    }
}
