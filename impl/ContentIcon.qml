import QtQuick
import org.orvik.tesra as Tesra

// The icon of an icon-and-label content (IconLabelContent), which makes it on first need from
// one component that every content shares. An icon that cannot be found leaves an empty space
// rather than a broken image; it fades in and out only once the content has laid it out.
Tesra.Icon {
    id: icon

    property bool firstLayoutCompleted: false

    visible: valid

    Behavior on opacity {
        enabled: icon.firstLayoutCompleted
        OpacityAnimator {
            duration: Tesra.Units.shortDuration
        }
    }
}
