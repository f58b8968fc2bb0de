import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

T.Dial {
    id: control

    // The knob, centred on the groove; its face turns with the angle.
    component Knob: Tesra.ShadowedRectangle {
        id: knob

        property T.Dial control

        readonly property real grooveOffset: Impl.Units.grooveHeight * 4
        readonly property bool highlighted: control.hovered || control.pressed || control.visualFocus

        x: control.background.x + (control.background.width - width) / 2
        y: control.background.y + (control.background.height - height) / 2
        implicitWidth: implicitHeight
        implicitHeight: 100 - grooveOffset + 2
        // A large dial leaves a ring of half the offset around the knob for the groove, a small
        // one a quarter. Never negative, however small the dial.
        height: {
            var extent = Math.min(control.background.width, control.background.height)
            return Math.max(0, extent - grooveOffset <= grooveOffset * 2 ? extent - (grooveOffset / 2 - 2)
                                                                         : extent - (grooveOffset - 2))
        }
        width: height
        radius: height / 2
        color: control.Tesra.Theme.backgroundColor

        border.width: Impl.Units.smallBorder
        // Declared before the colours, so that leaving a state disables the animation first:
        // highlights come in smoothly and go at once.
        Behavior on border.color {
            enabled: knob.highlighted
            ColorAnimation {
                duration: Tesra.Units.shortDuration
                easing.type: Easing.OutCubic
            }
        }
        border.color: highlighted ? control.Tesra.Theme.focusColor : Impl.Theme.separatorColor()

        Behavior on shadow.color {
            enabled: knob.control.pressed
            ColorAnimation {
                duration: Tesra.Units.shortDuration
                easing.type: Easing.OutCubic
            }
        }
        // Black at 0.2.
        shadow.color: control.pressed ? "transparent" : "#33000000"
        shadow.size: enabled ? Math.round(height / 10 + 1) : 0
        shadow.yOffset: Math.round(Math.round(height / 10 + 1) / 4)

        // The face turns with the angle and carries the dot that marks it. It would be drawn in
        // the knob's own colour over the knob, so it draws nothing itself. It shows the groove's
        // angle as that animates, so the dot and the fill never part.
        Item {
            id: face

            anchors.fill: parent
            anchors.margins: knob.border.width
            rotation: (knob.control.background as Impl.CoravelDial) ? (knob.control.background as Impl.CoravelDial).angle
                                                                     : knob.control.angle

            Rectangle {
                width: 4
                height: 4
                radius: 2
                // Centred across the face, its centre 4 pixels below the face's top edge.
                x: (face.width - 4) / 2
                y: 2
                color: knob.enabled ? knob.control.Tesra.Theme.focusColor : Impl.Theme.separatorColor()
            }
        }

        Impl.FocusRect {
            z: -1
            baseRadius: knob.radius
            visible: knob.control.visualFocus
        }

        // A faint light-to-dark sheen that gives way while the knob is touched; the gradient is
        // shared by every knob.
        Rectangle {
            anchors.fill: parent
            anchors.margins: knob.border.width
            radius: knob.radius
            visible: knob.enabled
            opacity: knob.control.pressed || knob.control.hovered ? 0 : 1
            // An animator of no duration never lands its value: with reduced motion, none.
            Behavior on opacity {
                enabled: !Tesra.Settings.reducedMotion
                OpacityAnimator {
                    duration: Tesra.Units.shortDuration
                    easing.type: Easing.OutCubic
                }
            }
            gradient: Impl.Rules.dialSheen
        }
    }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    // A finger turns the knob round; a mouse drags up and down.
    inputMode: Tesra.Settings.tabletMode ? T.Dial.Circular : T.Dial.Vertical

    Tesra.Theme.colorSet: Tesra.Theme.Button
    Tesra.Theme.inherit: false

    background: Impl.CoravelDial {
        implicitWidth: 100
        implicitHeight: 100
        backgroundBorderColor: Impl.Theme.separatorColor()
        backgroundColor: control.Tesra.Theme.backgroundColor
        fillBorderColor: control.Tesra.Theme.focusColor
        fillColor: control.Tesra.Theme.alternateBackgroundColor
        grooveThickness: Impl.Units.grooveHeight
        angle: control.angle
        // Touch input turns the fill with the finger, unsmoothed; so does reduced motion.
        Behavior on angle {
            enabled: !Tesra.Settings.hasTransientTouchInput && !Tesra.Settings.reducedMotion
            SmoothedAnimation {
                duration: Tesra.Units.longDuration
                velocity: 800
            }
        }
    }

    handle: Knob {
        control: control
    }
}
