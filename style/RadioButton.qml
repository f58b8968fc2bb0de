import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

T.RadioButton {
    id: control

    hoverEnabled: Impl.Rules.useHoverEffects

    padding: Impl.Units.verySmallSpacing
    horizontalPadding: Tesra.Units.mediumSpacing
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
    Tesra.MnemonicData.label: control.text
    Tesra.MnemonicData.onSequenceChanged: Impl.Rules.updateMnemonicShortcut(control, Impl.MnemonicShortcut.Check)

    indicator: Impl.RadioIndicator {
        control: control
        // Centred while the control shows neither text nor icon.
        x: Impl.Rules.indicatorX(control, width, mirrored)
    }

    contentItem: Impl.InlineIconLabelContent {
        control: control
        spacing: Impl.Rules.toggleContentSpacing(control)
        text: control.Tesra.MnemonicData.richTextLabel
        // Added rather than or-ed: the two flags share no bit (CONTRIBUTING).
        alignment: Qt.AlignLeft + Qt.AlignVCenter
        // The indicator stands at the start. Finding that out from its position would feed the
        // control's width back into its own implicit width when mirrored.
        oppositeSideIndicator: false
    }
}
