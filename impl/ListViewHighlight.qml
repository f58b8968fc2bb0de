import QtQuick
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// The current row of a menu or combo box list, in the selection colours. The list view sizes
// and moves it; only the list's outer corners are rounded.
Tesra.ShadowedRectangle {
    property int currentIndex: -1
    property int count: 0
    property bool alwaysCurveCorners: false

    // An empty list counts row 0 as its last.
    readonly property real topRadius: alwaysCurveCorners || currentIndex === 0 ? Impl.Units.smallRadius : 0
    readonly property real bottomRadius: alwaysCurveCorners || currentIndex === (count > 1 ? count - 1 : 0)
        ? Impl.Units.smallRadius : 0

    Tesra.Theme.colorSet: Tesra.Theme.Selection
    Tesra.Theme.inherit: false

    corners.topLeftRadius: topRadius
    corners.topRightRadius: topRadius
    corners.bottomLeftRadius: bottomRadius
    corners.bottomRightRadius: bottomRadius
    color: Tesra.Theme.alternateBackgroundColor
    border.width: Impl.Units.smallBorder
    border.color: Tesra.Theme.focusColor
}
