import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

T.RoundButton {
    id: control

    // The selection colours have no disabled look of their own (their fill stays as strong):
    // a disabled highlighted button takes the button colours, which have.
    Tesra.Theme.colorSet: control.highlighted && control.enabled ? Tesra.Theme.Selection : Tesra.Theme.Button
    // A flat round button at rest shows the colours of what it sits on.
    Tesra.Theme.inherit: control.flat && !control.down && !control.checked

    padding: Tesra.Units.mediumSpacing
    spacing: Tesra.Units.mediumSpacing

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                      implicitContentHeight + topPadding + bottomPadding),
                             implicitIndicatorHeight + topPadding + bottomPadding)

    icon.width: Tesra.Units.iconSizes.sizeForLabels
    icon.height: Tesra.Units.iconSizes.sizeForLabels

    // An application may take the content item away.
    baselineOffset: contentItem ? contentItem.y + contentItem.baselineOffset : 0

    Tesra.MnemonicData.enabled: control.enabled && control.visible
    Tesra.MnemonicData.controlType: Tesra.MnemonicData.ActionElement
    Tesra.MnemonicData.label: control.display !== T.AbstractButton.IconOnly ? control.text : ""
    Tesra.MnemonicData.onSequenceChanged: Impl.Rules.updateMnemonicShortcut(control, Impl.MnemonicShortcut.Click)

    contentItem: Impl.IconLabelContent {
        control: control
        text: control.Tesra.MnemonicData.richTextLabel
    }

    // The template's radius is half the smaller side, so a square button is a circle.
    background: Impl.ButtonBackground {
        control: control
        radius: control.radius
    }
}
