import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// The groove of sliders and range sliders, with the span between the start and end positions
// filled. It runs from half a groove thickness before the centre of the first handle to half a
// groove thickness past the centre of the last one, so the round ends sit under the handles.
Rectangle {
    id: root

    property T.Control control
    // Sliders and range sliders share no base that declares what is read from them here. The
    // style's sliders set all of these from their own typed properties, which compiles.
    // qmllint disable type
    property real startPosition: isRangeSlider ? control.first.position : 0
    property real endPosition: isRangeSlider ? control.second.position : control.position

    property bool isRangeSlider: control instanceof T.RangeSlider
    property real handleWidth: isRangeSlider ? (control.first.handle ? control.first.handle.width : 0)
                                             : (control.handle ? control.handle.width : 0)
    property real handleHeight: isRangeSlider ? (control.first.handle ? control.first.handle.height : 0)
                                              : (control.handle ? control.handle.height : 0)
    property real secondHandleWidth: isRangeSlider ? (control.second.handle ? control.second.handle.width : 0) : handleWidth
    property real secondHandleHeight: isRangeSlider ? (control.second.handle ? control.second.handle.height : 0) : handleHeight
    property bool horizontal: control.horizontal
    property bool vertical: control.vertical
    // qmllint enable type

    // Placed explicitly rather than by insets, so the groove follows the handles' travel.
    x: control.leftPadding + (horizontal
        ? (control.mirrored ? secondHandleWidth / 2 : handleWidth / 2) - radius
        : (control.availableWidth - width) / 2)
    y: control.topPadding + (vertical
        ? secondHandleHeight / 2 - radius
        : (control.availableHeight - height) / 2)
    implicitWidth: horizontal ? 200 : Impl.Units.grooveHeight
    implicitHeight: vertical ? 200 : Impl.Units.grooveHeight
    width: horizontal
        ? control.availableWidth - handleWidth / 2 - secondHandleWidth / 2 + Impl.Units.grooveHeight
        : implicitWidth
    height: vertical
        ? control.availableHeight - handleHeight / 2 - secondHandleHeight / 2 + Impl.Units.grooveHeight
        : implicitHeight

    radius: Impl.Units.grooveHeight / 2
    color: control.Tesra.Theme.backgroundColor
    border.width: Impl.Units.smallBorder
    border.color: Impl.Theme.separatorColor()

    Rectangle {
        id: fill

        // Off while the slider is being built, so the fill does not grow from nothing.
        property bool loaded: false

        // Vertical fills grow upwards: the start owns the bottom margin, the end the top.
        anchors {
            fill: parent
            leftMargin: root.horizontal ? root.startPosition * (root.width - Impl.Units.grooveHeight) : 0
            rightMargin: root.horizontal ? (1 - root.endPosition) * (root.width - Impl.Units.grooveHeight) : 0
            topMargin: root.vertical ? (1 - root.endPosition) * (root.height - Impl.Units.grooveHeight) : 0
            bottomMargin: root.vertical ? root.startPosition * (root.height - Impl.Units.grooveHeight) : 0
        }
        radius: root.radius
        color: root.control.Tesra.Theme.alternateBackgroundColor
        border.width: Impl.Units.smallBorder
        border.color: root.control.Tesra.Theme.focusColor

        // Touch input moves the fill with the finger, unsmoothed.
        Behavior on anchors.leftMargin {
            enabled: fill.loaded && !Tesra.Settings.hasTransientTouchInput
            SmoothedAnimation {
                duration: Tesra.Units.longDuration
                velocity: 800
            }
        }
        Behavior on anchors.rightMargin {
            enabled: fill.loaded && !Tesra.Settings.hasTransientTouchInput
            SmoothedAnimation {
                duration: Tesra.Units.longDuration
                velocity: 800
            }
        }
        Behavior on anchors.topMargin {
            enabled: fill.loaded && !Tesra.Settings.hasTransientTouchInput
            SmoothedAnimation {
                duration: Tesra.Units.longDuration
                velocity: 800
            }
        }
        Behavior on anchors.bottomMargin {
            enabled: fill.loaded && !Tesra.Settings.hasTransientTouchInput
            SmoothedAnimation {
                duration: Tesra.Units.longDuration
                velocity: 800
            }
        }

        Timer {
            id: loadTimer
            interval: 1
            onTriggered: fill.loaded = true
        }
        Component.onCompleted: loadTimer.start()
    }
}
