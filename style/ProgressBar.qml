import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

T.ProgressBar {
    id: control

    // Stripes of two segments' pitch. The colour is looked up once for all of them.
    component Stripes: Row {
        id: stripes

        readonly property color stripeColor: Tesra.Theme.alternateBackgroundColor

        spacing: 14

        Repeater {
            model: Math.round(stripes.width / 28)
            Rectangle {
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                implicitWidth: 14
                radius: Impl.Units.grooveHeight / 2
                color: stripes.stripeColor // qmllint disable unqualified
            }
        }
    }

    // The determinate fill and the indeterminate stripes, clipped to the groove.
    component Content: Item {
        id: content

        property T.ProgressBar control

        readonly property real __segmentLength: 14
        // Inside the background's border, when it has one.
        readonly property real __backgroundBorderWidth: (control.background as Rectangle)
                                                        ? (control.background as Rectangle).border.width : 0

        implicitWidth: 200
        implicitHeight: Impl.Units.grooveHeight
        clip: true

        // The fill grows from the side the bar reads from.
        Rectangle {
            x: content.control.mirrored ? content.width - width : 0
            width: content.control.position * content.width
            height: content.height
            radius: Impl.Units.grooveHeight / 2
            color: content.control.Tesra.Theme.alternateBackgroundColor
            border.width: Impl.Units.smallBorder
            border.color: content.control.Tesra.Theme.focusColor
            visible: !content.control.indeterminate && width > 0
        }

        // The stripes exist, and slide, only while they can be seen. Their pattern repeats
        // every two segments, so sliding by that much shows no seam.
        Loader {
            id: stripesLoader

            x: -content.__segmentLength * 2
            y: content.__backgroundBorderWidth
            width: content.width + content.__segmentLength * 2
            height: content.height - content.__backgroundBorderWidth * 2
            clip: true
            active: content.control.indeterminate && content.control.visible && content.width > 0

            sourceComponent: Stripes {}
        }

        // On the render thread; nothing else changes from frame to frame.
        XAnimator {
            target: stripesLoader
            from: content.control.mirrored ? 0 : -content.__segmentLength * 2
            to: content.control.mirrored ? -content.__segmentLength * 2 : 0
            duration: Tesra.Units.veryLongDuration * 3
            loops: Animation.Infinite
            // With reduced motion the stripes stand still.
            running: stripesLoader.active && !Tesra.Settings.reducedMotion
        }
    }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    Tesra.Theme.colorSet: Tesra.Theme.Button
    Tesra.Theme.inherit: false

    contentItem: Content {
        control: control
    }

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: Impl.Units.grooveHeight
        radius: Impl.Units.grooveHeight / 2
        color: control.Tesra.Theme.backgroundColor
        border.width: Impl.Units.smallBorder
        border.color: Impl.Theme.separatorColor()
    }
}
