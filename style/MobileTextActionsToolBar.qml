import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// Cut, copy and paste over the selection of a text field or area in tablet mode. The text
// controls drive it through the functions below, so that both follow the same rules.
Loader {
    id: root

    // The text control: a TextField or a TextArea, which share no base type that has their
    // text editing interface, so that is read by name.
    property Item target

    // qmllint disable type


    visible: Tesra.Settings.tabletMode && target !== null && target.selectByMouse && target.selectedText !== ""
    active: visible

    // The application's translation of a button text; without an i18nc of its own the
    // buttons show their icons only.
    function __translate(text: string): string {
        // qmllint disable unqualified
        return typeof i18nc === "function" ? i18nc("@action:inmenu Text editor action", text) : ""
        // qmllint enable unqualified
    }

    // Losing focus destroys the bar; gaining it in tablet mode creates it, still closed. Without
    // a text control the bar has nothing to act on: it goes here, and never opens.
    function followTargetFocus() {
        if (!target || !target.activeFocus)
            visible = false
        else if (Tesra.Settings.tabletMode)
            visible = true
    }

    // Opens the bar when there is one; a closed loader has nothing to open.
    function open() {
        var popup = item as T.Popup
        if (popup && target)
            popup.open()
    }

    function openForSelection() {
        if (Tesra.Settings.tabletMode && target && target.selectedText !== "")
            open()
    }

    // Press and hold: the word under the finger, and the bar over it.
    function selectWordAt(x: real, y: real) {
        if (!target)
            return
        target.forceActiveFocus()
        target.cursorPosition = target.positionAt(x, y)
        target.selectWord()
        open()
    }

    // A selection that brought the bar into being finds it open.
    onLoaded: openForSelection()

    // qmllint disable unqualified
    sourceComponent: Popup {
        // Centred on the middle of the selection, one font descent above its first line.
        property real xAlignHCenter: Math.round(Qt.inputMethod.anchorRectangle.x
            + (Qt.inputMethod.cursorRectangle.x - Qt.inputMethod.anchorRectangle.x - width) / 2)
        property real yAlignOver: Math.round(Qt.inputMethod.anchorRectangle.y - height - fontMetrics.descent)

        x: xAlignHCenter
        y: yAlignOver
        visible: false
        parent: T.Overlay.overlay
        modal: false
        // The text control keeps the focus.
        focus: false
        margins: Impl.Units.verySmallSpacing
        padding: Tesra.Units.smallSpacing
        // Above popups in the overlay that hold text fields themselves.
        z: 999

        FontMetrics {
            id: fontMetrics
            font: root.target ? root.target.font : Qt.application.font
        }

        contentItem: RowLayout {
            // Hidden text (a password, say) is never put on the clipboard.
            readonly property bool offersCutAndCopy: root.target !== null && root.target.selectedText !== ""
                && (root.target.echoMode === undefined || root.target.echoMode === TextInput.Normal)

            spacing: Tesra.Units.smallSpacing

            ToolButton {
                focusPolicy: Qt.NoFocus
                icon.name: "edit-cut"
                text: root.__translate("Cut")
                visible: parent.offersCutAndCopy
                onClicked: root.target.cut()
            }
            ToolButton {
                focusPolicy: Qt.NoFocus
                icon.name: "edit-copy"
                text: root.__translate("Copy")
                visible: parent.offersCutAndCopy
                onClicked: root.target.copy()
            }
            ToolButton {
                focusPolicy: Qt.NoFocus
                icon.name: "edit-paste"
                text: root.__translate("Paste")
                visible: root.target !== null && root.target.canPaste
                onClicked: root.target.paste()
            }
        }
    }
    // qmllint enable type unqualified
}
