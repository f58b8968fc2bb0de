import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// An editable number between a decrement area at its start and an increment area at its end.
T.SpinBox {
    id: control

    property real __downIndicatorWidth: down.indicator ? down.indicator.width : 0
    property real __upIndicatorWidth: up.indicator ? up.indicator.width : 0
    property real __leftIndicatorWidth: mirrored ? __upIndicatorWidth : __downIndicatorWidth
    property real __rightIndicatorWidth: mirrored ? __downIndicatorWidth : __upIndicatorWidth

    hoverEnabled: Impl.Rules.useHoverEffects

    // Editable, it reads as a field; read-only, as a button. Without a frame it takes its
    // surroundings' colours.
    Tesra.Theme.colorSet: editable ? Tesra.Theme.View : Tesra.Theme.Button
    Tesra.Theme.inherit: background ? false : true

    editable: true
    inputMethodHints: Qt.ImhDigitsOnly
    wheelEnabled: true

    padding: Tesra.Units.mediumSpacing
    // The text lies between the two areas, whichever side each is on.
    leftPadding: __leftIndicatorWidth
    rightPadding: __rightIndicatorWidth
    spacing: Tesra.Units.mediumSpacing

    // Math.max of two at a time (CONTRIBUTING).
    implicitWidth: Math.max(Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                     implicitContentWidth + leftPadding + rightPadding),
                            up.implicitIndicatorWidth + down.implicitIndicatorWidth)
    implicitHeight: Math.max(Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                      implicitContentHeight + topPadding + bottomPadding),
                             Math.max(up.implicitIndicatorHeight, down.implicitIndicatorHeight))

    // Bounds in order, so that a spin box counting down accepts its whole range.
    validator: IntValidator {
        locale: control.locale.name // qmllint disable type
        bottom: Math.min(control.from, control.to)
        top: Math.max(control.from, control.to)
    }

    down.indicator: Impl.SpinBoxIndicator {
        button: control.down
        pressed: control.down.pressed
        hovered: control.down.hovered
        alignment: Qt.AlignLeft
        mirrored: control.mirrored
    }

    up.indicator: Impl.SpinBoxIndicator {
        button: control.up
        pressed: control.up.pressed
        hovered: control.up.hovered
        alignment: Qt.AlignRight
        mirrored: control.mirrored
    }

    contentItem: TextField {
        palette: control.palette
        leftPadding: control.spacing
        rightPadding: control.spacing
        topPadding: 0
        bottomPadding: 0
        text: control.displayText
        font: control.font
        color: Tesra.Theme.textColor
        selectionColor: Tesra.Theme.highlightColor
        selectedTextColor: Tesra.Theme.highlightedTextColor
        horizontalAlignment: Qt.AlignHCenter
        verticalAlignment: Qt.AlignVCenter
        readOnly: !control.editable
        validator: control.validator
        inputMethodHints: control.inputMethodHints
        selectByMouse: true
        // The spin box draws the frame.
        background: null
        // The field holds the focus, and screen readers read the focused item.
        Accessible.name: control.Accessible.name
        Accessible.description: control.Accessible.description

        // Qt's spin box steps by the arrow keys only; the page keys step ten times, as in
        // other toolkits, and stop at the bounds.
        Keys.onPressed: event => {
            if (event.key !== Qt.Key_PageUp && event.key !== Qt.Key_PageDown)
                return
            event.accepted = true
            var before = control.value
            for (var i = 0; i < 10; ++i) {
                if (event.key === Qt.Key_PageUp)
                    control.increase()
                else
                    control.decrease()
            }
            if (control.value !== before)
                control.valueModified()
        }
    }

    background: Impl.TextEditBackground {
        control: control
        implicitWidth: Impl.Units.mediumControlHeight * 3 - Impl.Units.smallBorder * 2
        implicitHeight: Impl.Units.mediumControlHeight
        // The field, not the spin box, takes the keyboard focus: its focus reason tells
        // whether it came from the keyboard.
        visualFocus: control.visualFocus || ((control.contentItem as T.TextField)
            ? (control.contentItem as T.TextField).activeFocus
            && ((control.contentItem as T.TextField).focusReason === Qt.TabFocusReason
                || (control.contentItem as T.TextField).focusReason === Qt.BacktabFocusReason
                || (control.contentItem as T.TextField).focusReason === Qt.ShortcutFocusReason)
            : false)
    }
}
