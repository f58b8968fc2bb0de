pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl
import "../harness/pixels.js" as Pixels

// A frame: rounded-up content size, padding inside the border, and a rounded outline in the
// separator colour around a fill of the context's background.
TestCase {
    id: testCase
    name: "Frame"
    when: windowShown
    width: 300
    height: 200
    visible: true

    Item {
        id: viewSet
        anchors.fill: parent
        Tesra.Theme.colorSet: Tesra.Theme.View
        Tesra.Theme.inherit: false
        LayoutMirroring.childrenInherit: true
    }

    Component {
        id: frameComponent
        Frame {
            x: 10
            y: 10
        }
    }
    Component {
        id: contentComponent
        Item {}
    }

    function cleanup() {
        viewSet.LayoutMirroring.enabled = false
        Tesra.Settings.reset()
        Tesra.Settings.colorScheme = "light"
    }

    function test_size_data() {
        return [
            { tag: "whole", width: 100, height: 40, expectedWidth: 100, expectedHeight: 40 },
            { tag: "fractional", width: 100.3, height: 40.01, expectedWidth: 101, expectedHeight: 41 },
            { tag: "empty", width: 0, height: 0, expectedWidth: 0, expectedHeight: 0 },
        ]
    }

    function test_size(data) {
        const frame = createTemporaryObject(frameComponent, viewSet)
        const padding = Impl.Units.veryLargeSpacing + Impl.Units.smallBorder
        compare(frame.padding, padding)
        createTemporaryObject(contentComponent, frame.contentItem,
                              { implicitWidth: data.width, implicitHeight: data.height })
        frame.contentWidth = data.width
        frame.contentHeight = data.height
        compare(frame.implicitWidth, data.expectedWidth + padding * 2)
        compare(frame.implicitHeight, data.expectedHeight + padding * 2)
    }

    function test_look_data() {
        return [
            { tag: "light", scheme: "light", rtl: false },
            { tag: "dark", scheme: "dark", rtl: false },
            { tag: "dark, right to left", scheme: "dark", rtl: true },
        ]
    }

    function test_look(data) {
        Tesra.Settings.colorScheme = data.scheme
        viewSet.LayoutMirroring.enabled = data.rtl
        const frame = createTemporaryObject(frameComponent, viewSet, { width: 80, height: 60 })
        compare(frame.background.radius, Impl.Units.smallRadius)
        waitForRendering(frame)
        const image = grabImage(frame)
        const fill = viewSet.Tesra.Theme.backgroundColor
        const line = Impl.Theme.separatorColor()
        verify(Pixels.near(image.pixel(40, 30), fill, Pixels.blended), "fill " + image.pixel(40, 30))
        for (const point of [[40, 0], [40, 59], [0, 30], [79, 30]])
            verify(Pixels.near(image.pixel(point[0], point[1]), line, Pixels.blended), "outline at " + point + ": " + image.pixel(point[0], point[1]))
        // One pixel wide: the next pixel in is the fill.
        for (const point of [[40, 1], [40, 58], [1, 30], [78, 30]])
            verify(Pixels.near(image.pixel(point[0], point[1]), fill, Pixels.blended), "fill inside the outline at " + point + ": " + image.pixel(point[0], point[1]))
        // The rounded corner leaves its outermost pixel to what lies behind.
        verify(!Pixels.near(image.pixel(0, 0), line, Pixels.blended), "square corner " + image.pixel(0, 0))
    }
}
