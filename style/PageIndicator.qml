import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

T.PageIndicator {
    id: control

    padding: Tesra.Units.mediumSpacing
    spacing: Tesra.Units.mediumSpacing

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    // A shadowed rectangle draws smoother circles than a plain one.
    delegate: Tesra.ShadowedRectangle {
        required property int index

        // Even, so the dot sits on whole pixels when centred.
        implicitHeight: Impl.Units.inlineControlHeight / 2 - (Impl.Units.inlineControlHeight / 2) % 2
        implicitWidth: implicitHeight
        radius: height / 2
        // The indicator's colours: a dot attaches no colour set of its own.
        color: control.Tesra.Theme.textColor // qmllint disable unqualified
        // The template tells the dot under the pointer by a context property, "pressed".
        // In high contrast the other dots stand at 3:1 against the ground too.
        opacity: index === control.currentIndex ? 1 // qmllint disable unqualified
                 : Impl.Theme.highContrast ? (pressed ? 0.8 : 0.6) : pressed ? 0.67 : 0.33 // qmllint disable unqualified
        Behavior on opacity {
            OpacityAnimator {
                duration: Tesra.Units.shortDuration
            }
        }
    }

    contentItem: Row {
        spacing: control.spacing

        Repeater {
            // A negative count shows no dots; a count beyond any screen's width is not worth
            // a million items.
            model: Math.max(0, Math.min(control.count, 1000))
            delegate: control.delegate
        }
    }
}
