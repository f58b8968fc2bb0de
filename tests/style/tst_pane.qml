pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl
import "../harness/pixels.js" as Pixels

// A pane: the content size plus its padding, filled with its context's background.
TestCase {
    id: testCase
    name: "Pane"
    when: windowShown
    width: 300
    height: 200
    visible: true

    Item {
        id: windowSet
        width: 150
        height: 200
        Tesra.Theme.colorSet: Tesra.Theme.Window
        Tesra.Theme.inherit: false
    }
    Item {
        id: viewSet
        x: 0
        width: 150
        height: 200
        Tesra.Theme.colorSet: Tesra.Theme.View
        Tesra.Theme.inherit: false
    }

    Component {
        id: paneComponent
        Pane {
            width: 100
            height: 100
        }
    }
    Component {
        id: contentComponent
        Item {
            implicitWidth: 70
            implicitHeight: 30
        }
    }

    function cleanup() {
        Tesra.Settings.reset()
        Tesra.Settings.colorScheme = "light"
    }

    function test_size() {
        const pane = createTemporaryObject(paneComponent, windowSet)
        compare(pane.padding, Impl.Units.veryLargeSpacing)
        createTemporaryObject(contentComponent, pane.contentItem)
        // A single child gives the content size.
        compare(pane.contentWidth, 70)
        compare(pane.implicitWidth, 70 + Impl.Units.veryLargeSpacing * 2)
        compare(pane.implicitHeight, 30 + Impl.Units.veryLargeSpacing * 2)
    }

    function test_colours_data() {
        return [
            { tag: "light", scheme: "light" },
            { tag: "dark", scheme: "dark" },
        ]
    }

    function test_colours(data) {
        Tesra.Settings.colorScheme = data.scheme
        for (const context of [windowSet, viewSet]) {
            const pane = createTemporaryObject(paneComponent, context)
            compare(pane.background.color, context.Tesra.Theme.backgroundColor)
            waitForRendering(pane)
            const image = grabImage(pane)
            verify(Pixels.near(image.pixel(50, 50), context.Tesra.Theme.backgroundColor, Pixels.blended), "fill " + image.pixel(50, 50) + " not " + context.Tesra.Theme.backgroundColor + " in " + context.Tesra.Theme.colorSet)
        }
    }
}
