import QtQuick
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// The partial-check mark of a CheckIndicator, its parent: three dots, not a bar, made the first
// time the box is partially checked. They are uncovered like the check mark, by a cover of the
// fill's colour over the mark's box that shrinks towards its right end.
Item {
    id: partialCheckmark

    // Its host, read once: a part's host never changes.
    readonly property Impl.CheckIndicator indicator: Impl.LazyPart.host as Impl.CheckIndicator
    // Where the check mark stands; the cover starts over it.
    readonly property Item markBox: indicator.markBox

    // Once the box is built, each partial check starts the cover's shrinking from the mark's
    // whole width, and a check takes the cover away.
    readonly property int checkState: indicator.checkState
    onCheckStateChanged: {
        if (!indicator.loaded)
            return
        if (checkState === Qt.Checked)
            cover(false)
        else if (checkState === Qt.PartiallyChecked)
            cover(!Tesra.Settings.isMobile)
    }
    // Made for a box built partially checked, or as a built one becomes so.
    Component.onCompleted: {
        if (indicator.loaded)
            cover(!Tesra.Settings.isMobile)
    }
    function cover(animated: bool) {
        coverAnimation.stop()
        revealCover.width = 0
        if (animated)
            coverAnimation.start()
    }

    objectName: "partialCheckmark"
    anchors.centerIn: parent
    width: indicator.symbolSize
    height: 2
    visible: checkState === Qt.PartiallyChecked

    Rectangle {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height
        width: height
        color: partialCheckmark.indicator.Tesra.Theme.textColor
    }
    Rectangle {
        anchors.centerIn: parent
        height: parent.height
        width: height
        color: partialCheckmark.indicator.Tesra.Theme.textColor
    }
    Rectangle {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height
        width: height
        color: partialCheckmark.indicator.Tesra.Theme.textColor
    }

    // Over the mark's box, in this item's coordinates.
    Rectangle {
        id: revealCover
        x: partialCheckmark.markBox.x + partialCheckmark.markBox.width - partialCheckmark.x - width
        y: partialCheckmark.markBox.y - partialCheckmark.y
        width: 0
        height: partialCheckmark.markBox.height
        visible: width > 0
        antialiasing: true
        color: partialCheckmark.indicator.color
    }

    NumberAnimation {
        id: coverAnimation
        target: revealCover
        property: "width"
        from: partialCheckmark.markBox.height
        to: 0
        duration: Tesra.Units.shortDuration
    }
}
