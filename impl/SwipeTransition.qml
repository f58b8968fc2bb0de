import QtQuick

// How a swipe delegate's content moves to where a release leaves it (SwipeDelegate).
Transition {
    SmoothedAnimation {
        velocity: 3
        easing.type: Easing.InOutCubic
    }
}
