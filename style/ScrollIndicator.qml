import QtQuick
import QtQuick.Templates as T
import org.orvik.coravel.impl as Impl

T.ScrollIndicator {
    id: control

    // Above content that the view creates after the indicator.
    z: 9999

    padding: Impl.Units.verySmallSpacing

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    visible: size < 1
    // The thumb is never shorter than the indicator is thick.
    minimumSize: horizontal ? height / width : width / height

    // Hidden at rest, shown while the view moves, faded out afterwards.
    contentItem: Impl.ScrollHandle {
        control: control
    }
}
