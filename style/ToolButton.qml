import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

T.ToolButton {
    id: control

    // Shows a down arrow at the end for buttons that open a menu; the framework's tool bars set
    // it through the background's showMenuArrow.
    property bool __showMenuArrow: false

    flat: true
    hoverEnabled: Impl.Rules.useHoverEffects

    // A choice of the application's own, declared on the button, wins over these.
    Tesra.Theme.colorSet: Tesra.Theme.Button
    Tesra.Theme.inherit: false

    padding: Tesra.Units.mediumSpacing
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
        // The arrow stands at the end. Finding that out from its position would feed the
        // control's width back into its own implicit width whenever the direction changes.
        oppositeSideIndicator: true
    }

    background: Impl.ButtonBackground {
        property alias showMenuArrow: control.__showMenuArrow

        control: control
    }

    indicator: Loader {
        property alias iconHeight: control.icon.height
        property alias iconWidth: control.icon.width

        // At the end, inside the padding on its side, where the content keeps room for it.
        x: control.mirrored ? control.leftPadding : control.width - width - control.rightPadding
        y: (control.height - height) / 2
        visible: control.__showMenuArrow
        active: visible

        sourceComponent: Tesra.Icon {
            anchors.centerIn: parent
            // The loader's iconWidth and iconHeight, read at their source: no id on a deferred
            // item. Only this loader creates the icon, in this document's context, where
            // Qt 6.4's linter cannot follow the id (scripts/lint).
            // qmllint disable unqualified
            implicitWidth: control.icon.width
            implicitHeight: control.icon.height
            // qmllint enable unqualified
            source: "arrow-down"
        }
    }
}
