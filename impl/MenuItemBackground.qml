import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// The highlight behind a menu item, while it is pressed or highlighted and until its colours
// have faded. Lists that draw their own highlight never show it.
Loader {
    id: root

    component BorderGroup: QtObject {
        property real width
        property color color
    }

    property T.MenuItem control: parent as T.MenuItem

    property bool isInListView: control.ListView.view ? true : false
    property bool listViewHasHighlight: isInListView && (control.ListView.view.highlight ? true : false)
    // The control's colours: the background sets no colour set of its own, and reading its
    // own would give it an attached colour set to keep.
    property color normalColor: Qt.alpha(control.Tesra.Theme.backgroundColor, 0)
    property bool highlightBackground: control.down || control.highlighted

    // Declared here as well, so that code treating the background as a Rectangle can read and
    // set them; the loaded shape follows.
    property color color: highlightBackground ? control.Tesra.Theme.alternateBackgroundColor : normalColor
    property real radius: Impl.Units.smallRadius
    property BorderGroup border: BorderGroup {
        width: root.highlightBackground ? Impl.Units.smallBorder : 0
        color: root.control.Tesra.Theme.focusColor
    }

    // Keep the shape alive while its colours fade out.
    property bool backgroundAnimationRunning: false
    property bool borderAnimationRunning: false

    visible: (highlightBackground || backgroundAnimationRunning || borderAnimationRunning) && !listViewHasHighlight
    active: visible

    // The loaded item reaches the loader by id. Qt 6.4's qmllint cannot follow an id into a
    // component unless it is bound, and a bound component cannot be loaded by a document's root.
    // qmllint disable unqualified
    sourceComponent: Tesra.ShadowedRectangle {
        readonly property bool isCurrentItem: root.isInListView && root.control.ListView.isCurrentItem
        readonly property int currentIndex: root.isInListView ? root.control.ListView.view.currentIndex : 0
        // In a list only the outer corners of the first and last rows are rounded.
        readonly property real topRadius: !root.isInListView || (isCurrentItem && currentIndex === 0) ? radius : 0
        readonly property real bottomRadius: !root.isInListView
            || (isCurrentItem && currentIndex === root.control.ListView.view.count - 1) ? radius : 0

        implicitHeight: Impl.Units.mediumControlHeight
        radius: root.radius
        corners.topLeftRadius: topRadius
        corners.topRightRadius: topRadius
        corners.bottomLeftRadius: bottomRadius
        corners.bottomRightRadius: bottomRadius
        color: root.color
        border.width: root.border.width
        border.color: root.border.color

        Behavior on color {
            enabled: root.highlightBackground
            ColorAnimation {
                duration: Tesra.Units.shortDuration
                easing.type: Easing.OutCubic
                onRunningChanged: root.backgroundAnimationRunning = running
            }
        }
        Behavior on border.color {
            enabled: root.highlightBackground
            ColorAnimation {
                duration: Tesra.Units.shortDuration
                easing.type: Easing.OutCubic
                onRunningChanged: root.borderAnimationRunning = running
            }
        }
    }
    // qmllint enable unqualified
}
