import QtQuick

// The dial knob's faint light-to-dark sheen (Dial): white at 1/32, black at 1/16.
Gradient {
    GradientStop {
        position: 0
        color: "#08ffffff"
    }
    GradientStop {
        position: 1
        color: "#10000000"
    }
}
