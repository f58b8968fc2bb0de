// Colour checks on rendered pixels.
.pragma library

// fg at alpha a painted over an opaque bg.
function over(fg, a, bg) {
    return Qt.rgba(fg.r * a + bg.r * (1 - a), fg.g * a + bg.g * (1 - a), fg.b * a + bg.b * (1 - a), 1)
}

// Rendering rounds each channel; allow two steps of 255. Both are colour values.
function near(actual, expected) {
    return Math.abs(actual.r - expected.r) <= 2 / 255 && Math.abs(actual.g - expected.g) <= 2 / 255
        && Math.abs(actual.b - expected.b) <= 2 / 255 && Math.abs(actual.a - expected.a) <= 2 / 255
}
