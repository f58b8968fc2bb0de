import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

T.TextArea {
    id: control

    // Focus from the keyboard, which alone shows the focus ring.
    property bool visualFocus: activeFocus && (focusReason === Qt.TabFocusReason
        || focusReason === Qt.BacktabFocusReason || focusReason === Qt.ShortcutFocusReason)
    property real horizontalPadding: Impl.Units.mediumHorizontalPadding
    property real verticalPadding: padding

    padding: Tesra.Units.mediumSpacing
    leftPadding: horizontalPadding
    rightPadding: horizontalPadding
    topPadding: verticalPadding
    bottomPadding: verticalPadding

    // Grows with its text beyond the background's width.
    implicitWidth: Math.max(Math.max(contentWidth, placeholder.implicitWidth) + leftPadding + rightPadding,
                            implicitBackgroundWidth + leftInset + rightInset)
    implicitHeight: Math.max(Math.max(contentHeight, placeholder.implicitHeight) + topPadding + bottomPadding,
                             implicitBackgroundHeight + topInset + bottomInset)

    Tesra.Theme.colorSet: Tesra.Theme.View
    Tesra.Theme.inherit: !background

    color: Tesra.Theme.textColor
    selectionColor: Tesra.Theme.highlightColor
    selectedTextColor: Tesra.Theme.highlightedTextColor
    placeholderTextColor: Tesra.Theme.disabledTextColor
    selectByMouse: true
    mouseSelectionMode: Tesra.Settings.tabletMode ? TextEdit.SelectWords : TextEdit.SelectCharacters

    // The text item creates this on its first focus; the caret itself exists only while shown.
    cursorDelegate: Impl.CursorLoader {}

    background: Impl.TextEditBackground {
        control: control
        implicitWidth: 200
        visualFocus: control.visualFocus
    }

    Label {
        id: placeholder
        x: control.leftPadding
        y: control.topPadding
        width: control.width - control.leftPadding - control.rightPadding
        height: control.height - control.topPadding - control.bottomPadding
        text: control.placeholderText
        font: control.font
        color: control.placeholderTextColor
        // Never shows a link; this keeps the label off the colour set lookup.
        linkColor: control.placeholderTextColor
        horizontalAlignment: control.horizontalAlignment
        verticalAlignment: control.verticalAlignment
        elide: Text.ElideRight
        renderType: control.renderType
        // The field already gives its placeholder as its accessible description.
        Accessible.ignored: true
        // A centred placeholder would sit where the caret blinks.
        visible: control.length === 0 && control.preeditText === ""
            && !(control.activeFocus && control.horizontalAlignment === Qt.AlignHCenter)
    }

    Impl.TextTouchParts {
        control: control
        holdNeedsSelectByMouse: true
    }
}
