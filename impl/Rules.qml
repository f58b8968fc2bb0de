pragma Singleton

import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// The rules that several controls follow, each written here once and read by every control
// (a typed function of this singleton compiles to C++ in the callers' bindings): size and
// padding rules, indicator placement, the mnemonic shortcut, the framework's hover hint, and
// the objects that every instance of a control shares.
QtObject {
    id: rules

    // Whether controls answer hovering (a control's hoverEnabled). Read here once: Qt.styleHints
    // is a plain QObject to Qt 6.4's tools, and a binding in every control that read it would
    // stay interpreted (scripts/lint).
    readonly property bool useHoverEffects: Qt.styleHints.useHoverEffects // qmllint disable type

    // Side padding rule of buttons and delegates: a side where the text meets the frame gets
    // the wider `unit`, a side where an icon or an indicator stands keeps horizontalPadding.
    // Read from the control's own display, icon and text: its content settles only after the
    // control does. A content item of another kind shows no icon or label of ours, so only
    // the display modes that put text at the side count then.
    function leftSidePadding(control: T.AbstractButton, unit: real): real {
        if (control.display === T.AbstractButton.TextOnly || control.display === T.AbstractButton.TextUnderIcon)
            return unit
        return control.display === T.AbstractButton.TextBesideIcon && control.icon.name === ""
            && (control.icon.source + "") === "" && (control.contentItem as Impl.IconLabelLayout)
            ? unit : control.horizontalPadding
    }
    // endIndicator: the control's indicator stands at that side (check, radio and switch
    // delegates); while it is shown it meets the frame there, not the text.
    function rightSidePadding(control: T.AbstractButton, unit: real, endIndicator: bool): real {
        if (endIndicator && (control.indicator ? control.indicator.visible : false))
            return control.horizontalPadding
        return control.text !== "" && control.display !== T.AbstractButton.IconOnly
            && (control.contentItem as Impl.IconLabelLayout)
            ? unit : control.horizontalPadding
    }

    // Whether a button-like control shows anything beside its indicator.
    function showsTextOrIcon(control: T.AbstractButton): bool {
        return control.text !== "" || control.icon.name !== "" || (control.icon.source + "") !== ""
    }
    // Indicator placement rule of check boxes, radio buttons, switches and their delegates: at
    // the start of the padding box (its end when mirrored), and in its middle when the control
    // shows neither text nor icon. The template sizes the content item to the padding box
    // whatever it shows, so the content's size cannot tell.
    function indicatorX(control: T.AbstractButton, indicatorWidth: real, mirrored: bool): real {
        return indicatorXBeside(control, indicatorWidth, mirrored, showsTextOrIcon(control))
    }
    // The same placement where something else tells whether there is content beside the
    // indicator (the indicator pieces on their own go by the content item's width).
    function indicatorXBeside(control: T.AbstractButton, indicatorWidth: real, mirrored: bool, besideContent: bool): real {
        if (!besideContent)
            return control.leftPadding + (control.availableWidth - indicatorWidth) / 2
        return mirrored ? control.width - indicatorWidth - control.rightPadding : control.leftPadding
    }
    // Indicators are centred vertically in the padding box.
    function indicatorY(control: T.AbstractButton, indicatorHeight: real): real {
        return control.topPadding + (control.availableHeight - indicatorHeight) / 2
    }
    // Whether an indicator piece has content beside it: a content item with room.
    function hasContentBeside(control: T.AbstractButton): bool {
        return control.contentItem ? control.contentItem.width > 0 : false
    }

    // The spacing a toggle's content keeps beside its indicator: none while there is no label
    // or icon to keep it for.
    function toggleContentSpacing(control: T.AbstractButton): real {
        return showsTextOrIcon(control) ? control.spacing : 0
    }

    // Mnemonic shortcut rule. A control states its attached Tesra.MnemonicData (enabled,
    // controlType, label) and calls this from its Tesra.MnemonicData.onSequenceChanged; the
    // Shortcut is made on the first key the framework gives it, so that the many controls
    // that never get one carry none.
    // action is an Impl.MnemonicShortcut.Action.
    function updateMnemonicShortcut(control: T.AbstractButton, action: int) {
        if (control.Tesra.MnemonicData.sequence === "")
            return
        for (var i = 0; i < control.resources.length; ++i) {
            if (control.resources[i] instanceof Shortcut && control.resources[i].objectName === "mnemonicShortcut")
                return
        }
        control.resources.push(Impl.Parts.component("MnemonicShortcut").createObject(control, { control: control, action: action }))
    }

    // What every instance would make alike, made once: the swipe delegate's transition, the
    // jump of a swipe's or a drawer's position with reduced motion (Qt prepares a transition
    // afresh for each use) and the dial knob's sheen, rather than objects in each.
    readonly property Transition swipeTransition: Impl.SwipeTransition {}
    readonly property Transition positionJump: Impl.PositionJump {}
    readonly property Gradient dialSheen: Impl.DialSheen {}
}
