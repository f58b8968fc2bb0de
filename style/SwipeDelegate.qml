import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

T.SwipeDelegate {
    id: control

    // What the side paddings and sizes read comes first: declared in this order, each is
    // worked out once while a delegate is made, not again as the values it reads arrive.
    padding: Tesra.Units.mediumSpacing
    spacing: Tesra.Units.mediumSpacing

    icon.width: Tesra.Units.iconSizes.sizeForLabels
    icon.height: Tesra.Units.iconSizes.sizeForLabels

    // Text gets the wider padding where it meets the row's edge.
    leftPadding: Impl.Rules.leftSidePadding(control, Impl.Units.mediumHorizontalPadding)
    rightPadding: Impl.Rules.rightSidePadding(control, Impl.Units.mediumHorizontalPadding, false)

    implicitWidth: Math.max(Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                     implicitContentWidth + leftPadding + rightPadding),
                            implicitIndicatorWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                      implicitContentHeight + topPadding + bottomPadding),
                             implicitIndicatorHeight + topPadding + bottomPadding)

    // A swipe moves the content and background out past the row's edge.
    clip: true
    // Released, opened or closed, the swipe settles smoothly: a whole swipe takes a third of a
    // second.
    // One transition for every swipe delegate: Qt prepares it afresh for each use.
    swipe.transition: Tesra.Settings.reducedMotion ? Impl.Rules.positionJump : Impl.Rules.swipeTransition

    // The content follows the delegate's text itself. A binding of its own would hand it the
    // text before the font, and the label would be laid out twice while the row is made.
    contentItem: Impl.IconLabelContent {
        control: control
        // Added rather than or-ed: the two flags share no bit (CONTRIBUTING).
        alignment: Qt.AlignLeft + Qt.AlignVCenter
        // On the highlight the text takes the colour made to be read there, as a menu item's.
        color: control.highlighted || control.down ? control.Tesra.Theme.highlightedTextColor : control.Tesra.Theme.textColor
    }

    background: Impl.DelegateBackground {
        control: control
    }
}
