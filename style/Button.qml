import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

T.Button {
    id: control

    // A button with a text is never narrower than five label icons, whatever it shows.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            text !== "" ? Math.max(implicitContentWidth + leftPadding + rightPadding,
                                                   Tesra.Units.iconSizes.sizeForLabels * 5)
                                        : implicitContentWidth + leftPadding + rightPadding,
                            implicitIndicatorWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    flat: false
    hoverEnabled: Qt.styleHints.useHoverEffects // qmllint disable type

    Tesra.Theme.colorSet: Tesra.Theme.Button
    Tesra.Theme.inherit: false

    padding: Tesra.Units.largeSpacing
    // Text gets the wider padding on the sides where it meets the frame.
    leftPadding: {
        const content = contentItem as Impl.IconLabelContent
        return (content !== null && !content.hasIcon && content.textBesideIcon)
            || display === T.AbstractButton.TextOnly || display === T.AbstractButton.TextUnderIcon
            ? Impl.Units.largeHorizontalPadding : horizontalPadding
    }
    rightPadding: {
        const content = contentItem as Impl.IconLabelContent
        return content !== null && content.hasLabel && display !== T.AbstractButton.IconOnly
            ? Impl.Units.largeHorizontalPadding : horizontalPadding
    }
    spacing: Tesra.Units.mediumSpacing

    icon.width: Tesra.Units.iconSizes.sizeForLabels
    icon.height: Tesra.Units.iconSizes.sizeForLabels

    Tesra.MnemonicData.enabled: control.enabled && control.visible
    Tesra.MnemonicData.controlType: Tesra.MnemonicData.ActionElement
    Tesra.MnemonicData.label: control.display !== T.AbstractButton.IconOnly ? control.text : ""

    // A text with its own "&x" marker is left to the template's mnemonic handling. A button
    // driven by an action runs it, and the template then emits clicked itself.
    Shortcut {
        sequence: control.Tesra.MnemonicData.sequence
        enabled: !/\&[^\&]/.test(control.text)
        onActivated: {
            if (control.action !== null)
                control.action.trigger(control)
            else
                control.clicked()
        }
    }

    contentItem: Impl.IconLabelContent {
        control: control
        text: control.Tesra.MnemonicData.richTextLabel
    }

    background: Impl.ButtonBackground {
        control: control
    }

    // Containers such as the framework's tool bars may have set other values before completion.
    Component.onCompleted: {
        Tesra.Theme.colorSet = Tesra.Theme.Button
        Tesra.Theme.inherit = false
    }
}
