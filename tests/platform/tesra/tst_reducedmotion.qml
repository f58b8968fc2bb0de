import QtQuick
import QtTest
import org.orvik.tesra as Tesra

// Reduced motion: the framework's durations read 0 while it is on, what was set returns when it
// is switched off, and bindings on the durations follow both ways.
TestCase {
    id: testCase
    name: "ReducedMotion"

    QtObject {
        id: reader
        property int shortDuration: Tesra.Units.shortDuration
        property int longDuration: Tesra.Units.longDuration
        property int veryLongDuration: Tesra.Units.veryLongDuration
        property int toolTipDelay: Tesra.Units.toolTipDelay
    }

    function init() {
        failOnWarning(/.*/)
    }

    function cleanup() {
        Tesra.Settings.reset()
        Tesra.Units.reset()
    }

    function test_durationsFollow() {
        compare(Tesra.Settings.reducedMotion, false)
        Tesra.Units.longDuration = 250
        Tesra.Settings.reducedMotion = true
        compare([reader.shortDuration, reader.longDuration, reader.veryLongDuration], [0, 0, 0])
        // A delay is no motion.
        compare(reader.toolTipDelay, 700)
        // What is set meanwhile is kept for later.
        Tesra.Units.shortDuration = 150
        compare(reader.shortDuration, 0)
        Tesra.Settings.reducedMotion = false
        compare([reader.shortDuration, reader.longDuration, reader.veryLongDuration], [150, 250, 400])
    }

    function test_resetReadsTheEnvironment() {
        Tesra.Settings.reducedMotion = true
        Tesra.Settings.reset()
        compare(Tesra.Settings.reducedMotion, false)
    }
}
