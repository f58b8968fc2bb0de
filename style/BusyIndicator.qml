import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.arcplot as Charts
import org.orvik.coravel.impl as Impl

T.BusyIndicator {
    id: control

    // Holds the ring, or with the software renderer a cheap turning icon.
    component Spinner: Loader {
        id: spinner

        property T.BusyIndicator control
        // Only what someone can see is animated.
        readonly property bool spinning: control.visible && control.enabled && control.running

        // The item's window's renderer; before the item is in a window, the one every window
        // of the process has, so that the spinner is built with the indicator. Nothing while
        // no window exists at all: guessing would build one spinner only to replace it.
        readonly property int graphicsApi: GraphicsInfo.api !== GraphicsInfo.Unknown ? GraphicsInfo.api
                                         : Impl.SceneGraphInfo.graphicsApi()

        sourceComponent: graphicsApi === GraphicsInfo.Unknown ? null
                       : graphicsApi === GraphicsInfo.Software ? lowPowerSpinner : ringSpinner

        Component {
            id: ringSpinner
            RingSpinner {}
        }
        Component {
            id: lowPowerSpinner
            LowPowerSpinner {}
        }
    }

    component RingSpinner: Charts.PieChart {
        id: chart

        // Read by name from the loader: a cast to the inline type gives null in Qt 6.4.
        readonly property bool spinning: parent?.spinning ?? false // qmllint disable type
        // Followed on a change of colour scheme, also while spinning.
        readonly property color segmentColor: Tesra.Theme.focusColor

        implicitWidth: Tesra.Units.gridUnit
        implicitHeight: Tesra.Units.gridUnit
        opacity: spinning ? 1 : 0
        Behavior on opacity {
            OpacityAnimator {
                id: ringFade
                duration: Tesra.Units.shortDuration
            }
        }
        // Out of the scene while faded out, so that a stopped indicator paints nothing. An
        // animator writes the opacity only when it ends, so the fade out still shows.
        visible: spinning || opacity > 0 || ringFade.running

        valueSources: Charts.ModelSource {
            roleName: "value"
            model: segments
        }
        colorSource: Charts.ModelSource {
            roleName: "color"
            model: segments
        }
        fromAngle: 0
        toAngle: 360
        thickness: Math.max(Impl.Units.smallRadius * 2, Math.floor(Math.min(width, height) / 6))
        filled: false

        // Six coloured arcs and six gaps of 30 degrees each; the first and last half arcs meet
        // at the start angle. Colours are kept as names: a model with fixed roles takes half
        // the memory of one with dynamic roles. Filled, and refilled on a change of colour, in
        // one go, so the chart reads the rows once rather than once a row. The colour is first
        // worked out while the ring is built, which fills the model.
        onSegmentColorChanged: {
            var arc = String(segmentColor)
            var gap = "transparent"
            segments.clear()
            segments.append([{ value: 1, color: arc }, { value: 2, color: gap }, { value: 2, color: arc },
                             { value: 2, color: gap }, { value: 2, color: arc }, { value: 2, color: gap },
                             { value: 2, color: arc }, { value: 2, color: gap }, { value: 2, color: arc },
                             { value: 2, color: gap }, { value: 2, color: arc }, { value: 2, color: gap },
                             { value: 1, color: arc }])
        }

        ListModel {
            id: segments
        }

        // The ring grows to a full circle, holds, then shrinks from its start; during the hold
        // it turns faster, so the spinning looks even.
        // With reduced motion the ring stands still.
        ParallelAnimation {
            running: chart.spinning && !Tesra.Settings.reducedMotion
            loops: Animation.Infinite

            SequentialAnimation {
                NumberAnimation {
                    target: chart
                    property: "toAngle"
                    from: 0
                    to: 360
                    duration: 1000
                }
                PauseAnimation {
                    duration: 1000
                }
                NumberAnimation {
                    target: chart
                    property: "fromAngle"
                    from: 0
                    to: 360
                    duration: 1000
                }
                PropertyAction {
                    target: chart
                    properties: "fromAngle,toAngle"
                    value: 0
                }
            }
            SequentialAnimation {
                RotationAnimator {
                    target: chart
                    from: 0
                    to: 30
                    duration: 1000
                }
                RotationAnimator {
                    target: chart
                    from: 30
                    to: 330
                    duration: 1000
                }
                RotationAnimator {
                    target: chart
                    from: 330
                    to: 360
                    duration: 1000
                }
            }
        }
    }

    component LowPowerSpinner: Tesra.Icon {
        id: icon

        // Read by name from the loader: a cast to the inline type gives null in Qt 6.4.
        readonly property bool spinning: parent?.spinning ?? false // qmllint disable type

        // While faded out it is out of the scene and has no image: a stopped indicator looks
        // up, rasterises and paints nothing. An animator writes the opacity only when it ends,
        // so the fade out still shows.
        readonly property bool shown: spinning || opacity > 0 || iconFade.running

        implicitWidth: Tesra.Units.iconSizes.sizeForLabels
        implicitHeight: Tesra.Units.iconSizes.sizeForLabels
        visible: shown
        source: shown ? "view-refresh" : ""
        smooth: true
        opacity: spinning ? 1 : 0
        Behavior on opacity {
            OpacityAnimator {
                id: iconFade
                duration: Tesra.Units.shortDuration
            }
        }

        RotationAnimator {
            target: icon
            running: icon.spinning && !Tesra.Settings.reducedMotion
            from: 0
            to: 360
            duration: 1500
            loops: Animation.Infinite
        }
    }

    hoverEnabled: false
    padding: Tesra.Units.mediumSpacing

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    contentItem: Spinner {
        control: control
    }
}
