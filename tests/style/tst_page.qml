pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tesra as Tesra

// A page: no padding of its own, room for its header and footer with spacing between, and a
// fill in its context's background.
TestCase {
    id: testCase
    name: "Page"
    when: windowShown
    width: 400
    height: 300
    visible: true

    Item {
        id: viewSet
        anchors.fill: parent
        Tesra.Theme.colorSet: Tesra.Theme.View
        Tesra.Theme.inherit: false
    }

    Component {
        id: pageComponent
        Page {}
    }
    Component {
        id: blockComponent
        Item {}
    }

    function cleanup() {
        Tesra.Settings.reset()
        Tesra.Settings.colorScheme = "light"
    }

    function test_size_data() {
        return [
            { tag: "content only", header: 0, footer: 0, spacing: 0, width: 50, height: 40 },
            { tag: "header", header: 30, footer: 0, spacing: 0, width: 120, height: 70 },
            { tag: "header and footer", header: 30, footer: 20, spacing: 0, width: 120, height: 90 },
            { tag: "spacing", header: 30, footer: 20, spacing: 5, width: 120, height: 100 },
        ]
    }

    // Header and footer are given at creation: Qt's page does not tell of a header's size
    // when the header is replaced later.
    function test_size(data) {
        let properties = { spacing: data.spacing }
        if (data.header > 0)
            properties.header = createTemporaryObject(blockComponent, testCase, { implicitWidth: 120, implicitHeight: data.header })
        if (data.footer > 0)
            properties.footer = createTemporaryObject(blockComponent, testCase, { implicitWidth: 90, implicitHeight: data.footer })
        const page = createTemporaryObject(pageComponent, viewSet, properties)
        compare(page.padding, 0)
        createTemporaryObject(blockComponent, page.contentItem, { implicitWidth: 50, implicitHeight: 40 })
        compare(page.implicitWidth, data.width)
        compare(page.implicitHeight, data.height)
    }

    function test_colours_data() {
        return [
            { tag: "light", scheme: "light" },
            { tag: "dark", scheme: "dark" },
        ]
    }

    function test_colours(data) {
        Tesra.Settings.colorScheme = data.scheme
        const page = createTemporaryObject(pageComponent, viewSet, { width: 100, height: 100 })
        compare(page.background.color, viewSet.Tesra.Theme.backgroundColor)
        waitForRendering(page)
        const image = grabImage(page)
        compare(Qt.color(image.pixel(50, 50)).toString(), Qt.color(viewSet.Tesra.Theme.backgroundColor).toString())
    }
}
