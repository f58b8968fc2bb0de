import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

T.DelayButton {
    id: control

    // Unlike Button, the template has no highlighted; it takes the selection colours like a
    // highlighted round button.
    property bool highlighted: false

    // The selection colours have no disabled look of their own: a disabled highlighted button
    // takes the button colours, which have.
    Tesra.Theme.colorSet: control.highlighted && control.enabled ? Tesra.Theme.Selection : Tesra.Theme.Button
    Tesra.Theme.inherit: false

    padding: Tesra.Units.mediumSpacing
    // Text gets the wider padding on the sides where it meets the frame.
    leftPadding: Impl.Rules.leftSidePadding(control, Impl.Units.mediumHorizontalPadding)
    rightPadding: Impl.Rules.rightSidePadding(control, Impl.Units.mediumHorizontalPadding, false)
    spacing: Tesra.Units.mediumSpacing

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                      implicitContentHeight + topPadding + bottomPadding),
                             implicitIndicatorHeight + topPadding + bottomPadding)

    icon.width: Tesra.Units.iconSizes.sizeForLabels
    icon.height: Tesra.Units.iconSizes.sizeForLabels

    Tesra.MnemonicData.enabled: control.enabled && control.visible
    Tesra.MnemonicData.controlType: Tesra.MnemonicData.ActionElement
    Tesra.MnemonicData.label: control.display !== T.AbstractButton.IconOnly ? control.text : ""
    Tesra.MnemonicData.onSequenceChanged: Impl.Rules.updateMnemonicShortcut(control, Impl.MnemonicShortcut.Click)

    // Pressing fills the rest of the delay at an even rate; letting go early empties the fill
    // in 30 % of the time it took to build up.
    transition: Transition {
        NumberAnimation {
            duration: control.delay * (control.pressed ? 1.0 - control.progress : 0.3 * control.progress)
        }
    }

    contentItem: Impl.IconLabelContent {
        control: control
        text: control.Tesra.MnemonicData.richTextLabel
    }

    // The fill's height states name it, which makes the background immediate.
    // qmllint disable deferred-property-id
    background: Impl.ButtonBackground {
        id: buttonBackground

        control: control
        highlighted: control.highlighted
        color: control.palette.button

        Tesra.ShadowedRectangle {
            id: progressFillRect

            property real leftRadius: Impl.Units.smallRadius
            // The trailing corners round off only over the last stretch, as the fill meets
            // the far end of the outline.
            property real radiusThreshold: buttonBackground.width - leftRadius
            property real rightRadius: width > radiusThreshold ? width - radiusThreshold : 0

            visible: width > 0
            width: control.progress * buttonBackground.width
            x: control.mirrored ? (1 - control.progress) * buttonBackground.width : 0
            y: 0
            height: buttonBackground.height

            corners.topLeftRadius: control.mirrored ? rightRadius : leftRadius
            corners.bottomLeftRadius: control.mirrored ? rightRadius : leftRadius
            corners.topRightRadius: control.mirrored ? leftRadius : rightRadius
            corners.bottomRightRadius: control.mirrored ? leftRadius : rightRadius

            color: control.Tesra.Theme.alternateBackgroundColor
            border.color: control.Tesra.Theme.focusColor
            border.width: buttonBackground.border.width

            // A sliver narrower than the corner radius stays inside the rounded outline.
            states: [
                State {
                    name: "normalHeight"
                    when: progressFillRect.width >= progressFillRect.leftRadius
                    PropertyChanges {
                        progressFillRect.y: 0
                        progressFillRect.height: buttonBackground.height
                    }
                },
                State {
                    name: "reducedHeight"
                    when: progressFillRect.width < progressFillRect.leftRadius
                    PropertyChanges {
                        progressFillRect.y: progressFillRect.leftRadius / 2
                        progressFillRect.height: buttonBackground.height - progressFillRect.leftRadius
                    }
                }
            ]
            transitions: Transition {
                from: "*"
                to: "normalHeight"
                NumberAnimation {
                    property: "height"
                    duration: control.delay * (progressFillRect.leftRadius / buttonBackground.width)
                }
                YAnimator {
                    duration: control.delay * (progressFillRect.leftRadius / buttonBackground.width)
                }
            }
        }
    }
    // qmllint enable deferred-property-id
}

