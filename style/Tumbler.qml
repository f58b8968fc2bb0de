import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.impl
import org.orvik.coravel.impl as Impl

// A spinning column of texts: the middle one opaque, the others fading towards the ends.
T.Tumbler {
    id: control

    // Without a background or a sized content item it keeps a usable size.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding) || 60
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding) || 200

    // Qt's wrapping tumbler does not turn with the wheel; here each notch turns it by one item.
    // (Without wrapping, the list inside scrolls by the wheel itself and snaps to an item.)
    wheelEnabled: true

    // The view creates its delegates in this document's context.
    // qmllint disable unqualified
    delegate: Text {
        required property var modelData
        required property int index

        text: modelData
        color: control.visualFocus ? control.palette.highlight : control.palette.text
        font: control.font
        // In high contrast the fade stops short of what would leave the text unreadable.
        opacity: 1.0 - Math.abs(T.Tumbler.displacement) / (control.visibleItemCount / 2)
                 * (Impl.Theme.highContrast ? 0.2 : 1)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    // qmllint enable unqualified

    // visibleItemCount items fully in view, with room for half an item beyond each end. The
    // view fills the control's padding box; the path reads that from the control, as an id on
    // the view would make the content immediate.
    contentItem: TumblerView {
        property real delegateHeight: control.availableHeight / control.visibleItemCount

        implicitWidth: 60
        implicitHeight: 200
        model: control.model
        delegate: control.delegate
        path: Path {
            startX: control.availableWidth / 2
            startY: -control.availableHeight / control.visibleItemCount / 2
            PathLine {
                x: control.availableWidth / 2
                y: (control.visibleItemCount + 0.5) * control.availableHeight / control.visibleItemCount
            }
        }
    }

    WheelHandler {
        id: wheelHandler

        // Angle left over from notches smaller than one (touchpads).
        property real rest: 0

        enabled: control.wheelEnabled && control.wrap && control.count > 0
        onWheel: event => {
            wheelHandler.rest += event.angleDelta.y !== 0 ? event.angleDelta.y : event.angleDelta.x
            var steps = Math.trunc(wheelHandler.rest / 120)
            if (steps === 0)
                return
            wheelHandler.rest -= steps * 120
            // Turning the wheel away from the user brings the earlier items.
            var index = control.currentIndex - steps
            control.currentIndex = ((index % control.count) + control.count) % control.count
        }
    }
}
