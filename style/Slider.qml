import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

T.Slider {
    id: control

    hoverEnabled: Impl.Rules.useHoverEffects

    // Room for a finger around the handle.
    padding: Tesra.Settings.tabletMode ? Tesra.Units.mediumSpacing : 0

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitHandleWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitHandleHeight + topPadding + bottomPadding)

    Tesra.Theme.colorSet: Tesra.Theme.Button
    Tesra.Theme.inherit: false

    handle: Impl.SliderHandle {
        control: control
        visualPosition: control.visualPosition
        pressed: control.pressed
        vertical: control.vertical
    }

    // The groove and its fill both live in the background; there is no content item.
    background: Impl.SliderGroove {
        control: control
        isRangeSlider: false
        startPosition: 0
        endPosition: control.position
        handleWidth: control.handle ? control.handle.width : 0
        handleHeight: control.handle ? control.handle.height : 0
        secondHandleWidth: handleWidth
        secondHandleHeight: handleHeight
        horizontal: control.horizontal
        vertical: control.vertical
    }
}
