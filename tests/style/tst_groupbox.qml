pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// A group box: its title takes room on top only when there is one; the title is placed at the
// start side and elided; there is no frame.
TestCase {
    id: testCase
    name: "GroupBox"
    when: windowShown
    width: 400
    height: 300
    visible: true

    Item {
        id: stage
        anchors.fill: parent
        LayoutMirroring.childrenInherit: true
    }

    Component {
        id: boxComponent
        GroupBox {
            Item {
                implicitWidth: 60
                implicitHeight: 30
            }
        }
    }

    function cleanup() {
        stage.LayoutMirroring.enabled = false
    }

    function test_titleRoom_data() {
        return [
            { tag: "no title", title: "" },
            { tag: "title", title: "Options" },
        ]
    }

    function test_titleRoom(data) {
        const box = createTemporaryObject(boxComponent, stage, { title: data.title })
        const padding = Impl.Units.veryLargeSpacing
        compare(box.padding, padding)
        compare(box.spacing, Tesra.Units.mediumSpacing)
        compare(box.background, null)
        if (data.title === "") {
            compare(box.implicitLabelWidth, 0)
            compare(box.topPadding, padding)
        } else {
            verify(box.implicitLabelHeight > 0)
            compare(box.topPadding, padding + box.implicitLabelHeight + box.spacing)
        }
        compare(box.implicitHeight, 30 + box.topPadding + padding)
        // The content lies below the title.
        compare(box.contentItem.y, box.topPadding)
    }

    function test_longTitle() {
        const box = createTemporaryObject(boxComponent, stage, { title: "A title much wider than the content" })
        compare(box.implicitWidth, box.implicitLabelWidth + box.leftPadding + box.rightPadding)
        box.width = 80
        compare(box.label.width, box.availableWidth)
        compare(box.label.elide, Text.ElideRight)
        verify(box.label.truncated)
    }

    function test_titlePlace_data() {
        return [
            { tag: "left to right", rtl: false },
            { tag: "right to left", rtl: true },
        ]
    }

    function test_titlePlace(data) {
        stage.LayoutMirroring.enabled = data.rtl
        const box = createTemporaryObject(boxComponent, stage, { title: "Title", width: 300 })
        compare(box.label.x, box.leftPadding)
        compare(box.label.y, 0)
        compare(box.label.color, box.Tesra.Theme.textColor)
        waitForRendering(box)
        // The title's ink sits at the start side.
        const text = box.label.contentWidth
        if (data.rtl)
            verify(box.label.x + box.label.width - box.label.contentWidth > 150, "title at the right")
        else
            verify(box.label.x + text < 150, "title at the left")
        compare(box.label.effectiveHorizontalAlignment, data.rtl ? Text.AlignRight : Text.AlignLeft)
    }
}
