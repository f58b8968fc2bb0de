import QtQuick
import org.orvik.tesra as Tesra
import org.orvik.coravel
import org.orvik.coravel.impl as Impl

// The touch selection handles and the cut, copy and paste bar of a text field or text area.
// They belong to tablet mode; out of it a control carries none of them, nor the handlers that
// drive the bar.
Loader {
    id: root

    // The text control. TextField and TextArea share no base type that has their text editing
    // interface, so the parts read it by name.
    property Item control
    // A text area answers press and hold only while it selects by mouse; a field always.
    property bool holdNeedsSelectByMouse: false

    // The bar, while there is one.
    function toolBar(): MobileTextActionsToolBar {
        return item ? item.toolBar : null // qmllint disable type
    }

    active: Tesra.Settings.tabletMode
    // qmllint disable unqualified type
    sourceComponent: Component {
        Item {
            id: parts

            readonly property Item target: root.control
            readonly property bool holdNeedsSelectByMouse: root.holdNeedsSelectByMouse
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
                function onPressAndHold(event: MouseEvent) {
                    if (Tesra.Settings.tabletMode && (!parts.holdNeedsSelectByMouse || parts.target.selectByMouse))
                        mobileTextActionsToolBar.selectWordAt(event.x, event.y)
                }
            }
        }
    }
    // qmllint enable unqualified type
}
