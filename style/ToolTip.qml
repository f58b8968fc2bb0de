import QtQuick
import QtQuick.Window
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

T.ToolTip {
    id: control

    // Text wraps at 63.5 mm (2.5 in) of screen.
    readonly property real __preferredWidth: Screen.pixelDensity * 63.5 * Screen.devicePixelRatio

    // A text that fits on one line gets its own width; a longer one wraps at the width of its
    // first line, so the first line is the longest. Widths round up, so nothing wraps early.
    contentWidth: __measuredWidth > 0 ? __measuredWidth
        : implicitContentWidth > 0 || contentChildren.length !== 1 ? Math.ceil(implicitContentWidth)
        : Math.ceil(contentChildren[0].implicitWidth)

    // Nothing to measure once the content item is replaced; any item may stand there.
    // qmllint disable type
    readonly property real __measuredWidth: contentItem && contentItem.contentWidthSource
        ? Math.ceil(contentItem.contentWidthSource.contentWidth + 1) : 0
    // qmllint enable type

    // The label holds a hidden copy of its text, cut to the first line at the preferred width.
    component ToolTipLabel: Label {
        id: label

        property real preferredWidth
        property alias contentWidthSource: contentWidthSource

        // The tip is named by its text already.
        Accessible.ignored: true

        Text {
            id: contentWidthSource
            visible: false
            width: label.preferredWidth
            maximumLineCount: 1
            text: label.text
            font: label.font
            wrapMode: label.wrapMode
            renderType: label.renderType
            horizontalAlignment: label.horizontalAlignment
            verticalAlignment: label.verticalAlignment
            elide: label.elide
            fontSizeMode: label.fontSizeMode
            lineHeight: label.lineHeight
            lineHeightMode: label.lineHeightMode
            minimumPixelSize: label.minimumPixelSize
            minimumPointSize: label.minimumPointSize
            style: label.style
            textFormat: label.textFormat
        }
    }

    Tesra.Theme.colorSet: Tesra.Theme.Tooltip
    Tesra.Theme.inherit: false

    // Centred just above its parent, over other popups.
    x: parent ? Math.round((parent.width - implicitWidth) / 2) : 0
    y: -implicitHeight - Tesra.Units.smallSpacing
    z: 999

    padding: Tesra.Units.mediumSpacing
    horizontalPadding: Impl.Units.mediumHorizontalPadding

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent
    delay: Tesra.Units.toolTipDelay
    // The attached tool tip (ToolTip.visible, ToolTip.show()) is one the engine shares, to which
    // Qt hands the attached ToolTip.delay on every show: 0 unless the application sets one, and
    // no 0 it wrote can be told from that. For the shared tool tip a 0 is the framework's delay;
    // a declared one keeps whatever delay the application gives it.
    onDelayChanged: {
        if (delay === 0 && parent && parent.T.ToolTip.toolTip === control)
            delay = Qt.binding(() => Tesra.Units.toolTipDelay)
    }

    enter: Transition {
        OpacityAnimator {
            from: 0
            to: 1
            easing.type: Easing.OutCubic
            duration: Tesra.Units.shortDuration
        }
    }

    exit: Transition {
        OpacityAnimator {
            from: 1
            to: 0
            easing.type: Easing.InCubic
            duration: Tesra.Units.shortDuration
        }
    }

    contentItem: ToolTipLabel {
        text: control.text
        font: control.font
        wrapMode: Text.WordWrap
        preferredWidth: control.__preferredWidth
    }

    // The Escape key (ToolTipEscape) is made when the tip first opens and the panel
    // (ToolTipBackground) when it first shows: most tool tips never do. A background of the
    // application's own, set before that, is kept.
    property QtObject __escapeShortcut: null
    property bool __backgroundMade: false
    onOpened: {
        if (!__escapeShortcut)
            __escapeShortcut = Impl.Parts.make(control, "ToolTipEscape")
    }
    onAboutToShow: {
        if (__backgroundMade)
            return
        __backgroundMade = true
        if (!background)
            background = Impl.Parts.make(control, "ToolTipBackground") as Item
    }

    T.Overlay.modal: Impl.OverlayModalBackground {}
    T.Overlay.modeless: Impl.OverlayDimBackground {}
}
