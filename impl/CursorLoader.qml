import QtQuick
import org.orvik.coravel.impl as Impl

// The caret of a text field or text area, given as the control's cursor delegate. The text
// item creates the delegate on its first focus, as a child of its own; the caret itself exists
// only while the control is focused, editable and has no selection, whose highlight takes its
// place.
Loader {
    id: root

    // The text control: the text item makes its cursor delegate a child of its own, so the
    // control binds nothing here. TextField and TextArea share no base type that has their text
    // editing interface, so that is read by name.
    readonly property Item editor: parent

    // qmllint disable type
    visible: editor.activeFocus && !editor.readOnly && editor.selectionStart === editor.selectionEnd
    // qmllint enable type
    active: visible
    sourceComponent: Component {
        Impl.CursorDelegate {
            target: root.editor // qmllint disable unqualified
        }
    }
}
