import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// The rounded fill, outline, one-pixel shadow and focus ring behind push and tool buttons.
// Colours are the control's own colour set (control.Tesra.Theme): the background sets none of
// its own, so a colour set attached here would only repeat the control's.
Tesra.ShadowedRectangle {
    id: root

    property T.AbstractButton control: parent as T.AbstractButton

    property T.ButtonGroup buttonGroup: control.T.ButtonGroup.group
    // Only some containers have a spacing: read by name.
    property bool zeroOrLessSpacing: control.parent !== null && control.parent.spacing !== undefined // qmllint disable type
        && control.parent.spacing <= 0 // qmllint disable type
    property bool isInButtonGroup: buttonGroup ? true : false
    property bool isFirstInButtonGroup: isInButtonGroup && buttonGroup.buttons[0] === control
    property bool isLastInButtonGroup: isInButtonGroup && buttonGroup.buttons[buttonGroup.buttons.length - 1] === control
    // Touching buttons of a group read as one shape: only the row's two outer ends are rounded.
    // The ends are found on screen, not in the group's list: Qt lists a group's buttons in no
    // order to rely on (declared one by one they join last first), and a right-to-left row
    // stands the other way round. So the mirrored row is the reflection of the unmirrored one.
    property real leftRadius: !isInButtonGroup || (zeroOrLessSpacing && !__groupNeighbourAt(-1)) ? radius : 0
    property real rightRadius: !isInButtonGroup || (zeroOrLessSpacing && !__groupNeighbourAt(1)) ? radius : 0

    // Whether a shown button of the same group and the same row stands beside this one, to its
    // left (side -1) or its right (side 1).
    function __groupNeighbourAt(side: int): bool {
        var buttons = buttonGroup.buttons
        for (var i = 0; i < buttons.length; ++i) {
            var other = buttons[i]
            if (other === control || other.parent !== control.parent || !other.visible)
                continue
            if (other.y < control.y + control.height && control.y < other.y + other.height
                    && (side < 0 ? other.x < control.x : other.x > control.x))
                return true
        }
        return false
    }

    // Not every button type has flat and highlighted: a Button's (tool and round buttons are
    // Buttons) are read through a cast, which compiles; any other reads as false. The delay
    // button declares a highlighted of its own and hands it to its background.
    readonly property bool __flat: (control as T.Button) ? (control as T.Button).flat : false
    property bool highlighted: (control as T.Button) ? (control as T.Button).highlighted : false
    // Whether the control is editable: no button type has editable, so none is.
    readonly property bool __editable: false

    property color flatColor: Qt.alpha(control.Tesra.Theme.backgroundColor, 0)
    property bool highlightBackground: control.down || control.checked
    // The background's own enabled is its control's: read on the control, enabled stays
    // interpreted (CONTRIBUTING).
    property bool highlightBorder: (enabled && control.down) || control.checked || highlighted
        || control.visualFocus || control.hovered

    radius: Impl.Units.smallRadius
    corners.topLeftRadius: leftRadius
    corners.bottomLeftRadius: leftRadius
    corners.topRightRadius: rightRadius
    corners.bottomRightRadius: rightRadius

    implicitHeight: Impl.Units.mediumControlHeight
    // A push button with a text is never narrower than five label icons, whatever it shows.
    // As in Qt's styles, that minimum is the background's width, so that a place short of room
    // can give it up first (Qt's file dialogs' path bar sets it lower). Tool, round and delay
    // buttons have none.
    implicitWidth: control.text !== "" && (control as T.Button) && !(control as T.ToolButton) && !(control as T.RoundButton)
                   ? Math.max(implicitHeight, Tesra.Units.iconSizes.sizeForLabels * 5) : implicitHeight

    visible: !__flat || __editable || control.down || control.checked || highlighted || control.visualFocus
        || control.hovered

    color: highlightBackground ? control.Tesra.Theme.alternateBackgroundColor
        : __flat ? flatColor : control.Tesra.Theme.backgroundColor
    border.color: highlightBorder ? control.Tesra.Theme.focusColor : Impl.Theme.separatorColor()
    border.width: Impl.Units.smallBorder

    Behavior on color {
        enabled: root.highlightBackground
        ColorAnimation {
            duration: Tesra.Units.shortDuration
            easing.type: Easing.OutCubic
        }
    }
    Behavior on border.color {
        enabled: root.highlightBorder
        ColorAnimation {
            duration: Tesra.Units.shortDuration
            easing.type: Easing.OutCubic
        }
    }

    // Shadow and ring keep the uniform radius, also where a grouped button's corners are square.
    Impl.SmallBoxShadow {
        opacity: root.control.down ? 0 : 1
        visible: !root.__editable && !root.__flat && root.enabled
        radius: root.radius
    }
    Impl.FocusRect {
        baseRadius: root.radius
        visible: root.control.visualFocus
    }
}
