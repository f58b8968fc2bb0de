import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls as Controls
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

T.ComboBox {
    id: control

    // The room the arrow takes at the end: spacing on both of its sides.
    property real __indicatorMargin: indicator && indicator.visible && indicator.width > 0
        ? spacing + indicator.width + spacing : 0
    property real __widestImplicitContentWidth: implicitContentWidth
    // Only a text input's own paddings are known here.
    readonly property bool __isContentItemTextInput: contentItem instanceof TextInput

    Tesra.Theme.colorSet: editable ? Tesra.Theme.View : Tesra.Theme.Button
    Tesra.Theme.inherit: false

    spacing: Tesra.Units.mediumSpacing
    hoverEnabled: Impl.Rules.useHoverEffects
    leftPadding: horizontalPadding + (mirrored ? __indicatorMargin : 0)
    rightPadding: horizontalPadding + (mirrored ? 0 : __indicatorMargin)

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            __widestImplicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                      implicitContentHeight + topPadding + bottomPadding),
                             implicitIndicatorHeight + topPadding + bottomPadding)

    contentItem: TextField {
        palette: control.palette
        // Its own padding only on the side away from the arrow; it does not mirror them itself.
        leftPadding: control.mirrored ? 0 : Impl.Units.mediumHorizontalPadding
        rightPadding: control.mirrored ? Impl.Units.mediumHorizontalPadding : 0

        text: control.editable ? control.editText : control.displayText

        enabled: control.editable
        autoScroll: control.editable
        readOnly: control.down || !control.editable
        inputMethodHints: control.inputMethodHints
        validator: control.validator
        selectByMouse: control.selectTextByMouse

        // A read-only field is disabled and would take its disabled colours.
        color: control.Tesra.Theme.textColor
        background: null
    }

    indicator: Tesra.Icon {
        x: control.mirrored ? control.horizontalPadding + control.spacing
                            : control.leftPadding + control.availableWidth + control.spacing
        y: control.topPadding + (control.availableHeight - height) / 2
        implicitWidth: implicitHeight
        implicitHeight: Tesra.Units.iconSizes.sizeForLabels
        source: "arrow-down"
    }

    // The separator and the pressed arrow background name each other and the frame, which
    // makes the background immediate.
    // qmllint disable deferred-property-id
    background: Impl.ComboBoxBackground {
        id: frame

        control: control

        Rectangle {
            id: separator

            visible: control.editable
            width: Impl.Units.smallBorder
            anchors {
                right: frame.right
                top: frame.top
                bottom: frame.bottom
                rightMargin: (control.mirrored ? control.leftPadding : control.rightPadding) - width
                topMargin: control.topPadding + (control.__isContentItemTextInput ? (control.contentItem as TextInput).topPadding : 0)
                bottomMargin: control.bottomPadding + (control.__isContentItemTextInput ? (control.contentItem as TextInput).bottomPadding : 0)
            }
            // The field shows its own hover; over it the separator keeps its resting colour.
            color: control.down || ((control.hovered || control.visualFocus) && !control.__contentHovered())
                ? control.Tesra.Theme.focusColor : Impl.Theme.separatorColor()

            Behavior on color {
                enabled: control.down || control.hovered
                ColorAnimation {
                    duration: Tesra.Units.shortDuration
                    easing.type: Easing.OutCubic
                }
            }
        }

        Tesra.ShadowedRectangle {
            id: pressedBg

            property real leftRadius: control.mirrored ? radius : 0
            property real rightRadius: control.mirrored ? 0 : radius

            anchors {
                left: separator.left
                right: frame.right
                top: frame.top
                bottom: frame.bottom
            }
            Tesra.Theme.colorSet: Tesra.Theme.Button
            Tesra.Theme.inherit: false
            color: Tesra.Theme.alternateBackgroundColor
            radius: frame.radius
            corners.topLeftRadius: leftRadius
            corners.bottomLeftRadius: leftRadius
            corners.topRightRadius: rightRadius
            corners.bottomRightRadius: rightRadius
            border.color: Tesra.Theme.focusColor
            border.width: Impl.Units.smallBorder
            // Shown at once while the arrow part is pressed, then faded out and hidden. A fade
            // that a new press or the popup interrupts is stopped or restarted, never left
            // halfway: a state transition interrupted that way kept the shape on screen.
            property bool pressed: control.down && control.editable

            opacity: 0
            visible: opacity > 0

            onPressedChanged: {
                if (pressed) {
                    fadeOut.stop()
                    opacity = 1
                } else {
                    fadeOut.restart()
                }
            }

            NumberAnimation {
                id: fadeOut
                target: pressedBg
                property: "opacity"
                to: 0
                duration: Tesra.Units.shortDuration
                easing.type: Easing.OutCubic
            }
        }
    }

    // qmllint enable deferred-property-id

    // The delegate and the list's highlight are components of their own; they reach the box by
    // id. A bound document would keep the list from creating its highlight at all.
    // qmllint disable unqualified
    delegate: MenuItem {
        implicitWidth: leftPadding + implicitContentWidth + rightPadding
        width: parent ? parent.width : implicitWidth
        // A role the model lacks shows nothing; an item model of several roles without a text
        // role has no modelData and shows its display role.
        text: (control.textRole ? (Array.isArray(control.model) ? modelData[control.textRole] : model[control.textRole])
                                : (model.modelData !== undefined ? model.modelData : model.display)) ?? ""
        highlighted: control.highlightedIndex === index
        hoverEnabled: control.hoverEnabled
        // Entries take no mnemonics: the box selects by typing, and a long list would hand keys
        // out to every entry it scrolls past.
        Tesra.MnemonicData.enabled: false
        // An entry belongs to no menu (the list shows the box's own model), so it keeps no room
        // for indicators, icons or arrows.
    }
    // qmllint enable unqualified

    popup: Menu {
        y: control.height
        // Centred under the box, and never narrower than it.
        x: (control.width - width) / 2
        implicitWidth: contentWidth + leftPadding + rightPadding
        width: Math.max(control.width, implicitWidth)
        // No taller than the window, so that a long list makes only the entries it shows.
        height: control.Window.window ? Math.min(implicitHeight, control.Window.height) : implicitHeight
        padding: Tesra.Units.smallSpacing
        delegate: null
        // A menu takes the focus when it opens, which would leave the box's own keys (Up, Down,
        // Return, Escape, typing) without effect while the list is open.
        focus: false

        contentItem: ListView {
            implicitHeight: contentHeight
            // A vertical list has no content width of its own: the widest entry it has made.
            implicitWidth: {
                var entries = contentItem.visibleChildren
                var width = 0
                for (var i = 0; i < entries.length; ++i)
                    width = Math.max(width, entries[i].implicitWidth)
                return width
            }
            model: control.delegateModel
            currentIndex: control.highlightedIndex
            // A popup does not follow the box's layout direction by itself; its entries do.
            LayoutMirroring.enabled: control.mirrored
            LayoutMirroring.childrenInherit: true
            // qmllint disable unqualified
            highlight: Impl.ListViewHighlight {
                currentIndex: control.highlightedIndex
                count: control.count
                alwaysCurveCorners: true
            }
            // qmllint enable unqualified
            highlightMoveDuration: Tesra.Units.shortDuration
            highlightMoveVelocity: Tesra.Units.gridUnit * 20
            interactive: Window.window ? contentHeight + control.topPadding + control.bottomPadding > Window.window.height : false
            clip: interactive
            keyNavigationWraps: true

            Controls.ScrollBar.vertical: Controls.ScrollBar {}
        }
    }

    // One entry per notch while the list is closed; rotation towards an end already reached is
    // dropped rather than kept for later.
    WheelHandler {
        target: control
        // Not pressed stands for "the list is not open": reading the popup itself would make
        // the box build its popup, list and entries long before anyone opens it.
        enabled: control.count > 1 && !control.down
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: {
            if (rotation >= 15) {
                control.decrementCurrentIndex()
                rotation = 0
            } else if (rotation <= -15) {
                control.incrementCurrentIndex()
                rotation = 0
            } else if ((rotation > 0 && control.currentIndex === 0)
                       || (rotation < 0 && control.currentIndex === control.count - 1)) {
                rotation = 0
            }
        }
    }

    // A content item without `hovered` counts as not hovered. The instanceof test keeps this
    // interpreted: Qt 6.4's compiled form of the cast misses the style's own text field.
    function __contentHovered(): bool {
        var field = contentItem
        return field instanceof T.TextField ? (field as T.TextField).hovered : false
    }
}
