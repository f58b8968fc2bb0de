import QtQuick
import QtTest
import org.orvik.coravel.impl as Impl

// The colour utilities as QML calls them: every shorter form passes the defaults.
TestCase {
    name: "OColorUtils"

    readonly property color blue: "#3daee9"
    readonly property color orange: "#f67400"

    function test_defaults_data() {
        return [
            { tag: "lighten()", shorter: () => Impl.OColorUtils.lighten(blue), full: () => Impl.OColorUtils.lighten(blue, 0.5, 1) },
            { tag: "lighten(, amount)", shorter: () => Impl.OColorUtils.lighten(blue, 0.2), full: () => Impl.OColorUtils.lighten(blue, 0.2, 1) },
            { tag: "darken()", shorter: () => Impl.OColorUtils.darken(blue), full: () => Impl.OColorUtils.darken(blue, 0.5, 1) },
            { tag: "darken(, amount)", shorter: () => Impl.OColorUtils.darken(blue, 0.2), full: () => Impl.OColorUtils.darken(blue, 0.2, 1) },
            { tag: "shade(, luma)", shorter: () => Impl.OColorUtils.shade(blue, 0.1), full: () => Impl.OColorUtils.shade(blue, 0.1, 0) },
            { tag: "tint()", shorter: () => Impl.OColorUtils.tint(blue, orange), full: () => Impl.OColorUtils.tint(blue, orange, 0.3) },
            { tag: "mix()", shorter: () => Impl.OColorUtils.mix(blue, orange), full: () => Impl.OColorUtils.mix(blue, orange, 0.5) },
            { tag: "hcyColor()", shorter: () => Impl.OColorUtils.hcyColor(0.55, 0.3, 0.4), full: () => Impl.OColorUtils.hcyColor(0.55, 0.3, 0.4, 1) }
        ]
    }

    function test_defaults(data) {
        const shorter = data.shorter()
        const full = data.full()
        verify(Qt.colorEqual(shorter, full), shorter + " is not " + full)
    }

    function test_defaultsChangeTheResult() {
        // The defaults are real arguments, not ignored ones.
        verify(!Qt.colorEqual(Impl.OColorUtils.lighten(blue), Impl.OColorUtils.lighten(blue, 0.2)))
        verify(!Qt.colorEqual(Impl.OColorUtils.mix(blue, orange), Impl.OColorUtils.mix(blue, orange, 0.1)))
    }

    function test_shadeNeedsAnAmount() {
        let error = null
        try {
            Impl.OColorUtils.shade(blue)
        } catch (e) {
            error = e
        }
        verify(error instanceof Error, "shade(color) was accepted")
        verify(String(error).indexOf("shade(QColor,double)") >= 0, String(error))
    }

    function test_measures() {
        compare(Impl.OColorUtils.contrastRatio("black", "white"), 21)
        compare(Impl.OColorUtils.contrastRatio(blue, blue), 1)
        fuzzyCompare(Impl.OColorUtils.luma("white"), 1, 1e-9)
        fuzzyCompare(Impl.OColorUtils.hue("#00ff00"), 1 / 3, 1e-6)
        fuzzyCompare(Impl.OColorUtils.chroma("#808080"), 0, 1e-9)
    }
}
