import QtQuick
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// The panel of a tool tip, made when the tip first shows: most tool tips never do.
Rectangle {
    implicitWidth: implicitHeight
    implicitHeight: Impl.Units.mediumControlHeight
    radius: Impl.Units.smallRadius
    color: Tesra.Theme.backgroundColor
    border.width: Impl.Units.smallBorder
    border.color: Impl.Theme.separatorColor()

    Impl.LargeShadow {
        radius: Impl.Units.smallRadius
    }
}
