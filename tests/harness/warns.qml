import QtQuick
import QtTest

// Run by the harness check: the warning below must make the run fail.
TestCase {
    name: "Warns"

    function test_warning() {
        console.warn("a warning the harness must not let pass")
        verify(true)
    }
}
