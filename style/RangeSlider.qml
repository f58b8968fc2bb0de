import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

T.RangeSlider {
    id: control

    // Room for a finger around the handles.
    padding: Tesra.Settings.tabletMode ? Tesra.Units.mediumSpacing : 0

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            Math.max(first.implicitHandleWidth, second.implicitHandleWidth) + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             Math.max(first.implicitHandleHeight, second.implicitHandleHeight) + topPadding + bottomPadding)

    Tesra.Theme.colorSet: Tesra.Theme.Button
    Tesra.Theme.inherit: false

    // Each handle takes focus on its own, so each shows its own ring.
    first.handle: Impl.SliderHandle {
        control: control
        visualPosition: control.first.visualPosition
        hovered: control.first.hovered
        pressed: control.first.pressed
        visualFocus: activeFocus
        vertical: control.vertical
    }

    second.handle: Impl.SliderHandle {
        control: control
        visualPosition: control.second.visualPosition
        hovered: control.second.hovered
        pressed: control.second.pressed
        visualFocus: activeFocus
        vertical: control.vertical
    }

    background: Impl.SliderGroove {
        control: control
        isRangeSlider: true
        startPosition: control.first.position
        endPosition: control.second.position
        handleWidth: control.first.handle ? control.first.handle.width : 0
        handleHeight: control.first.handle ? control.first.handle.height : 0
        secondHandleWidth: control.second.handle ? control.second.handle.width : 0
        secondHandleHeight: control.second.handle ? control.second.handle.height : 0
        horizontal: control.horizontal
        vertical: control.vertical
    }
}
