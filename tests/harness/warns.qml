import QtQuick
import QtTest

// Run by the harness checks: the planted warning fails its own function only; the functions
// after it still run and report, and a warning a test expects passes.
TestCase {
    name: "Warns"

    function test_1_plantedWarning() {
        console.warn("a warning the harness must not let pass")
        verify(true)
    }

    function test_2_runsAfterTheWarning() {
        verify(true)
    }

    function test_3_expectedWarning() {
        ignoreWarning("a warning this test expects")
        console.warn("a warning this test expects")
    }
}
