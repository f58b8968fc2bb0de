import QtQuick
import QtQuick.Templates as T
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

TestCase {
    name: "Units"

    property var realMetrics

    // Stands in for the default font's metrics, so a test can pick the font height and the
    // width of the full-width low line.
    function fakeMetrics(height, fullWidth) {
        return {
            height: height,
            fullWidthCharWidth: fullWidth,
            tightBoundingRect: function() { return Qt.rect(0, 0, fullWidth, height) }
        }
    }

    function initTestCase() {
        realMetrics = Impl.Units.fontMetrics
    }

    function cleanup() {
        Impl.Units.fontMetrics = realMetrics
        Tesra.Units.reset()
    }

    function test_defaultFont() {
        const metrics = Impl.Units.fontMetrics
        verify(metrics.height > 0)
        verify(metrics.fullWidthCharWidth > 0)
        compare(Impl.Units.inlineControlHeight, Math.trunc(metrics.height))
        compare(Impl.Units.grooveHeight % 2, 0)
        compare(Impl.Units.thickGrooveHeight % 2, 0)
    }

    function test_fontHeights_data() {
        return [
            { tag: "17", height: 17, groove: 6, thickGroove: 12, inline: 17 },
            { tag: "18", height: 18, groove: 6, thickGroove: 12, inline: 18 },
            { tag: "17.6 truncates", height: 17.6, groove: 6, thickGroove: 12, inline: 17 },
            { tag: "21", height: 21, groove: 8, thickGroove: 14, inline: 21 },
        ]
    }

    function test_fontHeights(data) {
        Tesra.Units.smallSpacing = 4
        Tesra.Units.mediumSpacing = 6
        Tesra.Units.largeSpacing = 8
        Impl.Units.fontMetrics = fakeMetrics(data.height, 9)
        compare(Impl.Units.grooveHeight, data.groove)
        compare(Impl.Units.thickGrooveHeight, data.thickGroove)
        compare(Impl.Units.inlineControlHeight, data.inline)
        compare(Impl.Units.smallControlHeight, Math.trunc(data.height + 8))
        compare(Impl.Units.mediumControlHeight, Math.trunc(data.height + 12))
        compare(Impl.Units.largeControlHeight, Math.trunc(data.height + 16))
    }

    function test_horizontalPaddings_data() {
        return [
            // ratio 2: paddings twice the spacings, rounded
            { tag: "tall font", height: 18, fullWidth: 9, ratio: 2, verySmall: 4, small: 8, medium: 12, large: 16 },
            // the ratio never goes below 1
            { tag: "wide font", height: 10, fullWidth: 20, ratio: 1, verySmall: 2, small: 4, medium: 6, large: 8 },
            { tag: "zero height", height: 0, fullWidth: 5, ratio: 1, verySmall: 2, small: 4, medium: 6, large: 8 },
            // no ink: an infinite ratio, which converts to 0
            { tag: "no ink", height: 18, fullWidth: 0, ratio: Infinity, verySmall: 0, small: 0, medium: 0, large: 0 },
            // 1.25 × 6 = 7.5 rounds up, 1.25 × 2 = 2.5 too
            { tag: "halves round up", height: 10, fullWidth: 8, ratio: 1.25, verySmall: 3, small: 5, medium: 8, large: 10 },
        ]
    }

    function test_horizontalPaddings(data) {
        Tesra.Units.smallSpacing = 4
        Tesra.Units.mediumSpacing = 6
        Tesra.Units.largeSpacing = 8
        Impl.Units.fontMetrics = fakeMetrics(data.height, data.fullWidth)
        compare(Impl.Units.horizontalPaddingRatio, data.ratio)
        compare(Impl.Units.verySmallHorizontalPadding, data.verySmall)
        compare(Impl.Units.smallHorizontalPadding, data.small)
        compare(Impl.Units.mediumHorizontalPadding, data.medium)
        compare(Impl.Units.largeHorizontalPadding, data.large)
    }

    function test_zeroSmallSpacing_data() {
        return [
            { tag: "finite ratio", fullWidth: 9 },
            // Infinity × 0 is NaN, which converts to 0 as well
            { tag: "infinite ratio", fullWidth: 0 },
        ]
    }

    function test_zeroSmallSpacing(data) {
        Impl.Units.fontMetrics = fakeMetrics(18, data.fullWidth)
        Tesra.Units.smallSpacing = 0
        compare(Impl.Units.verySmallSpacing, 0)
        compare(Impl.Units.verySmallHorizontalPadding, 0)
        compare(Impl.Units.smallHorizontalPadding, 0)
    }

    function test_truncatedSpacings_data() {
        return [
            { tag: "small 4", small: 4, large: 8, verySmall: 2, veryLarge: 12 },
            { tag: "small 5", small: 5, large: 8, verySmall: 2, veryLarge: 12 },
            { tag: "small 3, large 9", small: 3, large: 9, verySmall: 1, veryLarge: 13 },
        ]
    }

    function test_truncatedSpacings(data) {
        Tesra.Units.smallSpacing = data.small
        Tesra.Units.largeSpacing = data.large
        compare(Impl.Units.verySmallSpacing, data.verySmall)
        compare(Impl.Units.veryLargeSpacing, data.veryLarge)
    }

    function test_followsFrameworkUnits() {
        Impl.Units.fontMetrics = fakeMetrics(18, 9)
        Tesra.Units.mediumSpacing = 5
        compare(Impl.Units.mediumControlHeight, 28)
        compare(Impl.Units.mediumHorizontalPadding, 10)
        Tesra.Units.mediumSpacing = 7
        compare(Impl.Units.mediumControlHeight, 32)
        compare(Impl.Units.mediumHorizontalPadding, 14)
    }

    function test_symbolSize_data() {
        return [
            { tag: "16", size: 16, expected: 8 },
            { tag: "18", size: 18, expected: 12 },
            { tag: "17.5", size: 17.5, expected: 8 },
            { tag: "24", size: 24, expected: 16 },
            { tag: "5", size: 5, expected: 0 },
            { tag: "0", size: 0, expected: 0 },
        ]
    }

    function test_symbolSize(data) {
        compare(Impl.Units.symbolSize(data.size), data.expected)
    }

    Component {
        id: toggleComponent
        T.CheckBox {
            width: 200
            leftPadding: 10
            rightPadding: 30
        }
    }

    // At the start of the padding box, at its end when mirrored, and in its middle with
    // nothing beside it.
    function test_indicatorX_data() {
        return [
            { tag: "text", props: { text: "Save" }, mirrored: false, x: 10 },
            { tag: "text, mirrored", props: { text: "Save" }, mirrored: true, x: 200 - 16 - 30 },
            { tag: "icon", props: { "icon.name": "document-save" }, mirrored: false, x: 10 },
            { tag: "icon source", props: { "icon.source": "file:///nowhere.png" }, mirrored: true, x: 200 - 16 - 30 },
            { tag: "nothing", props: {}, mirrored: false, x: 10 + (160 - 16) / 2 },
            { tag: "nothing, mirrored", props: {}, mirrored: true, x: 10 + (160 - 16) / 2 },
        ]
    }

    function test_indicatorX(data) {
        const control = createTemporaryObject(toggleComponent, this, data.props)
        compare(Impl.Rules.showsTextOrIcon(control), Object.keys(data.props).length > 0)
        compare(Impl.Rules.indicatorX(control, 16, data.mirrored), data.x)
    }
}
