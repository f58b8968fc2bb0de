import QtQuick
import org.orvik.tesra as Tesra

// Darkens the window behind a modal popup, the same in every colour scheme. Qt Quick Templates
// writes the opacity when the popup opens and closes; the behaviour turns that into a fade.
Rectangle {
    color: Qt.rgba(0, 0, 0, 0.4)

    Behavior on opacity {
        OpacityAnimator {
            duration: Tesra.Units.longDuration
        }
    }
}
