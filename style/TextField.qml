import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

T.TextField {
    id: control

    // Focus from the keyboard, which alone shows the focus ring.
    property bool visualFocus: activeFocus && (focusReason === Qt.TabFocusReason
        || focusReason === Qt.BacktabFocusReason || focusReason === Qt.ShortcutFocusReason)

    padding: Tesra.Units.mediumSpacing
    leftPadding: Impl.Units.mediumHorizontalPadding
    rightPadding: Impl.Units.mediumHorizontalPadding

    // The background's width holds whatever the text; without one the field fits its text.
    implicitWidth: implicitBackgroundWidth + leftInset + rightInset
        || Math.ceil(Math.max(contentWidth, placeholder.implicitWidth)) + leftPadding + rightPadding
    implicitHeight: Math.max(Math.max(contentHeight, placeholder.implicitHeight) + topPadding + bottomPadding,
                             implicitBackgroundHeight + topInset + bottomInset)

    // Without a frame of its own (in a spin box or combo box) it takes its surroundings' colours.
    Tesra.Theme.colorSet: Tesra.Theme.View
    Tesra.Theme.inherit: !background || !background.visible

    color: Tesra.Theme.textColor
    selectionColor: Tesra.Theme.highlightColor
    selectedTextColor: Tesra.Theme.highlightedTextColor
    placeholderTextColor: Tesra.Theme.disabledTextColor
    verticalAlignment: TextInput.AlignVCenter
    horizontalAlignment: TextInput.AlignLeft
    selectByMouse: true
    mouseSelectionMode: Tesra.Settings.tabletMode ? TextInput.SelectWords : TextInput.SelectCharacters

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
    }
}
