import QtQuick

// A swipe delegate's content or a drawer with reduced motion (SwipeDelegate, Drawer): there at once (a smoothed
// animation follows no duration).
Transition {
    NumberAnimation {
        property: "position"
        duration: 0
    }
}
