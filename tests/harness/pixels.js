// Colour checks on rendered pixels, shared by every suite that reads them.
.pragma library

// How far a rendered channel may lie from the colour asked for, in 0..1 per channel:
// rendering rounds each channel; blending and antialiased edges land a few steps off;
// painted strokes, rasterised on their own, further still.
const rounding = 2.5 / 255
const blended = 0.02
const painted = 0.06

// fg at alpha a painted over an opaque bg.
function over(fg, a, bg) {
    return Qt.rgba(fg.r * a + bg.r * (1 - a), fg.g * a + bg.g * (1 - a), fg.b * a + bg.b * (1 - a), 1)
}

// The largest difference of the red, green and blue channels.
function distance(actual, expected) {
    const a = Qt.color(actual)
    const e = Qt.color(expected)
    return Math.max(Math.abs(a.r - e.r), Math.abs(a.g - e.g), Math.abs(a.b - e.b))
}

function near(actual, expected, tolerance) {
    return distance(actual, expected) <= (tolerance === undefined ? rounding : tolerance)
}

// A message for verify(): what was read against what was asked for.
function describe(what, actual, expected) {
    return what + ": " + actual + " is not " + expected
}

// Empty while actual is near expected, else what describe() says: for
// compare(Pixels.mismatch("fill", pixel, color), ""), which shows the colours when it fails.
function mismatch(what, actual, expected, tolerance) {
    return near(actual, expected, tolerance) ? "" : describe(what, actual, expected)
}
