import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// Its colours are the menu bar's header set, which it inherits.
T.MenuBarItem {
    id: control

    topPadding: Tesra.Units.smallSpacing
    bottomPadding: Tesra.Units.smallSpacing
    leftPadding: Tesra.Units.largeSpacing
    rightPadding: Tesra.Units.largeSpacing

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                      implicitContentHeight + topPadding + bottomPadding),
                             implicitIndicatorHeight + topPadding + bottomPadding)

    hoverEnabled: true

    Tesra.MnemonicData.enabled: control.enabled && control.visible
    Tesra.MnemonicData.controlType: Tesra.MnemonicData.MenuItem
    Tesra.MnemonicData.label: control.text
    Tesra.MnemonicData.onSequenceChanged: Impl.Rules.updateMnemonicShortcut(control, Impl.MnemonicShortcut.Click)
    // Its label is marked-up text, so the name a screen reader reads is kept free of markers here.
    Component.onCompleted: Impl.AccessibleNames.follow(control)

    contentItem: Label {
        text: control.Tesra.MnemonicData.richTextLabel
        font: control.font
        // In high contrast the highlight is opaque, and the text on it is always the text for it.
        color: (Impl.Theme.highContrast ? control.down || control.highlighted : control.hovered && !control.pressed)
               ? Tesra.Theme.highlightedTextColor : Tesra.Theme.textColor
        elide: Text.ElideRight
        visible: control.text !== ""
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        // The item is named by its text already; the label would repeat it with markup.
        Accessible.ignored: true
    }

    background: Rectangle {
        implicitWidth: 40
        implicitHeight: Tesra.Units.gridUnit + 2 * Tesra.Units.smallSpacing
        color: control.Tesra.Theme.highlightColor
        opacity: control.down || control.highlighted ? (Impl.Theme.highContrast ? 1 : 0.7) : 0

        Behavior on opacity {
            NumberAnimation {
                duration: Tesra.Units.shortDuration
            }
        }
    }
}
