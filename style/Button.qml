import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

T.Button {
    id: control

    flat: false
    hoverEnabled: Impl.Rules.useHoverEffects

    // A choice of the application's own, declared on the button, wins over these.
    Tesra.Theme.colorSet: Tesra.Theme.Button
    Tesra.Theme.inherit: false

    padding: Tesra.Units.largeSpacing
    // Text gets the wider padding on the sides where it meets the frame.
    leftPadding: Impl.Rules.leftSidePadding(control, Impl.Units.largeHorizontalPadding)
    rightPadding: Impl.Rules.rightSidePadding(control, Impl.Units.largeHorizontalPadding, false)
    spacing: Tesra.Units.mediumSpacing

    implicitWidth: Math.max(Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                     implicitContentWidth + leftPadding + rightPadding),
                            implicitIndicatorWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                      implicitContentHeight + topPadding + bottomPadding),
                             implicitIndicatorHeight + topPadding + bottomPadding)

    icon.width: Tesra.Units.iconSizes.sizeForLabels
    icon.height: Tesra.Units.iconSizes.sizeForLabels

    Tesra.MnemonicData.enabled: control.enabled && control.visible
    Tesra.MnemonicData.controlType: Tesra.MnemonicData.ActionElement
    Tesra.MnemonicData.label: control.display !== T.AbstractButton.IconOnly ? control.text : ""
    Tesra.MnemonicData.onSequenceChanged: Impl.Rules.updateMnemonicShortcut(control, Impl.MnemonicShortcut.Click)

    contentItem: Impl.IconLabelContent {
        control: control
        text: control.Tesra.MnemonicData.richTextLabel
    }

    // The background holds the minimum width of a button with a text.
    background: Impl.ButtonBackground {
        control: control
    }
}
