import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

T.ScrollBar {
    id: control

    // The background's separator, along the top of a horizontal bar and along the side of a
    // vertical one that faces the content (the right side when mirrored). It has a thickness
    // only while the background shows. Placed by x and size, which no layout mirroring turns:
    // the side is chosen from the bar's own mirroring.
    component Background: Rectangle {
        id: background

        property T.ScrollBar control

        color: "transparent"
        visible: control.policy === T.ScrollBar.AlwaysOn
        readonly property int separatorThickness: separator.thickness

        Tesra.Separator {
            id: separator

            readonly property int thickness: background.visible ? Math.min(width, height) : 0

            weight: Tesra.Separator.Weight.Light
            x: background.control.horizontal || !background.control.mirrored ? 0 : background.width - width
            width: background.control.horizontal ? background.width : implicitWidth
            height: background.control.horizontal ? implicitHeight : background.height
        }
    }

    // Above content that the view creates after the bar.
    z: 9999

    padding: interactive ? Tesra.Units.mediumSpacing : Impl.Units.verySmallSpacing
    // Room for the separator on the start side, in both orientations. Read by name: a cast to
    // the inline type gives null in Qt 6.4, and an application's own background has no
    // separator.
    leftPadding: horizontalPadding + (mirrored ? 0 : (background?.separatorThickness ?? 0)) // qmllint disable type
    rightPadding: horizontalPadding + (mirrored ? (background?.separatorThickness ?? 0) : 0) // qmllint disable type

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    visible: size < 1 && policy !== T.ScrollBar.AlwaysOff
    // The thumb is never shorter than the bar is thick. An empty bar keeps the last value.
    minimumSize: horizontal ? height / width : width / height

    interactive: !Tesra.Settings.hasTransientTouchInput
    policy: Tesra.Settings.isMobile || !interactive ? T.ScrollBar.AsNeeded : T.ScrollBar.AlwaysOn

    contentItem: Impl.ScrollHandle {
        control: control
        policy: control.policy
        pressed: control.pressed
    }

    background: Background {
        control: control
    }
}
