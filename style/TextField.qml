import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

T.TextField {
    id: control

    // Focus from the keyboard, which alone shows the focus ring.
    property bool visualFocus: activeFocus && (focusReason === Qt.TabFocusReason
        || focusReason === Qt.BacktabFocusReason || focusReason === Qt.ShortcutFocusReason)

    // The background's width holds whatever the text; without one the field fits its text.
    implicitWidth: implicitBackgroundWidth + leftInset + rightInset
        || Math.ceil(Math.max(contentWidth, placeholder.implicitWidth)) + leftPadding + rightPadding
    implicitHeight: Math.max(Math.max(contentHeight, placeholder.implicitHeight) + topPadding + bottomPadding,
                             implicitBackgroundHeight + topInset + bottomInset)

    padding: Tesra.Units.mediumSpacing
    leftPadding: Impl.Units.mediumHorizontalPadding
    rightPadding: Impl.Units.mediumHorizontalPadding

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
    cursorDelegate: Caret {
        editor: control // qmllint disable unqualified
    }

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
        // A centred placeholder would sit where the caret blinks.
        visible: control.length === 0 && control.preeditText === ""
            && !(control.activeFocus && control.horizontalAlignment === Qt.AlignHCenter)
    }

    TouchParts {
        control: control
    }

    // The parts below are the text area's too. TextField and TextArea share no base type that
    // has their text editing interface, so each part reads it by name from its control.
    // qmllint disable type

    // Loads the caret while the control is focused, editable and has no selection: the
    // selection highlight takes its place.
    component Caret: Loader {
        id: caret

        // Not "control": inside the delegate's component that name would find this property.
        property Item editor

        visible: editor.activeFocus && !editor.readOnly && editor.selectionStart === editor.selectionEnd
        active: visible
        // Written out: an inline component does not wrap an object into a Component itself.
        sourceComponent: Component {
            Impl.CursorDelegate {
                target: caret.editor // qmllint disable unqualified
            }
        }
    }

    // The touch selection handles and the cut, copy and paste bar belong to tablet mode; out of
    // it a control carries none of them, nor the handlers that drive the bar.
    component TouchParts: Loader {
        id: touchParts

        property Item control
        // A text area answers press and hold only while it selects by mouse; a field always.
        property bool holdNeedsSelectByMouse: false

        // The bar, while there is one.
        function toolBar(): MobileTextActionsToolBar {
            return item ? item.toolBar : null
        }

        active: Tesra.Settings.tabletMode
        // qmllint disable unqualified
        sourceComponent: Component {
            Item {
                id: parts

                readonly property Item target: touchParts.control
                readonly property bool holdNeedsSelectByMouse: touchParts.holdNeedsSelectByMouse
                readonly property alias toolBar: mobileTextActionsToolBar

                Impl.CursorHandle {
                    id: selectionStartHandle
                    target: parts.target
                }

                Impl.CursorHandle {
                    id: selectionEndHandle
                    target: parts.target
                    isSelectionEnd: true
                }

                MobileTextActionsToolBar {
                    id: mobileTextActionsToolBar
                    target: parts.target
                }

                Connections {
                    target: parts.target

                    function onActiveFocusChanged() {
                        mobileTextActionsToolBar.followTargetFocus()
                    }
                    function onSelectedTextChanged() {
                        mobileTextActionsToolBar.openForSelection()
                    }
                    function onPressAndHold(event) {
                        if (Tesra.Settings.tabletMode && (!parts.holdNeedsSelectByMouse || parts.target.selectByMouse))
                            mobileTextActionsToolBar.selectWordAt(event.x, event.y)
                    }
                }
            }
        }
        // qmllint enable unqualified
    }
    // qmllint enable type
}
