pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// A tool separator: a one-pixel line as long as a medium control is high; never focused nor
// hovered.
TestCase {
    id: testCase
    name: "ToolSeparator"
    when: windowShown
    width: 200
    height: 100
    visible: true

    Rectangle {
        id: paper
        anchors.fill: parent
        color: Tesra.Theme.backgroundColor
    }

    Component {
        id: separatorComponent
        ToolSeparator {
            x: 10
            y: 10
        }
    }

    function test_size_data() {
        return [
            { tag: "vertical", orientation: Qt.Vertical },
            { tag: "horizontal", orientation: Qt.Horizontal },
        ]
    }

    function test_size(data) {
        const separator = createTemporaryObject(separatorComponent, paper, { orientation: data.orientation })
        const length = Impl.Units.mediumControlHeight
        const vertical = data.orientation === Qt.Vertical
        compare(separator.implicitWidth, vertical ? 1 : length)
        compare(separator.implicitHeight, vertical ? length : 1)
        compare(separator.contentItem.defaultHeight, length)
        compare(separator.focusPolicy, Qt.NoFocus)
        compare(separator.hoverEnabled, false)
        waitForRendering(separator)
        const image = grabImage(separator)
        const line = Qt.color(separator.contentItem.color)
        const drawn = Qt.color(image.pixel(0, 0))
        verify(Math.abs(drawn.r - line.r) < 0.02 && Math.abs(drawn.g - line.g) < 0.02, "line colour " + drawn)
    }

    function test_noFocus() {
        const separator = createTemporaryObject(separatorComponent, paper)
        mouseClick(separator)
        verify(!separator.activeFocus)
    }
}
