import QtQuick
import QtQuick.Templates as T
import QtTest
import org.orvik.coravel.impl as Impl

// Where the three indicators sit in their control: at the start or end of the padding box
// beside the content, centred in it without content.
TestCase {
    id: testCase
    name: "IndicatorPlacement"
    width: 400
    height: 200
    visible: true
    when: windowShown

    // Uneven paddings in every fixture, so that a swapped or misread padding shows.
    Component {
        id: checkBox
        T.CheckBox {
            id: control
            width: 200
            height: 60
            leftPadding: 10
            rightPadding: 30
            topPadding: 4
            bottomPadding: 8
            contentItem: Item {}
            indicator: Impl.CheckIndicator {
                control: control
            }
        }
    }
    Component {
        id: radioButton
        T.RadioButton {
            id: control
            width: 200
            height: 60
            leftPadding: 10
            rightPadding: 30
            topPadding: 4
            bottomPadding: 8
            contentItem: Item {}
            indicator: Impl.RadioIndicator {
                control: control
            }
        }
    }
    Component {
        id: switchButton
        T.Switch {
            id: control
            width: 200
            height: 60
            leftPadding: 10
            rightPadding: 30
            topPadding: 4
            bottomPadding: 8
            contentItem: Item {}
            indicator: Impl.SwitchIndicator {
                control: control
            }
        }
    }

    function cases() {
        const pieces = [
            { name: "check", component: checkBox, widthFactor: 1 },
            { name: "radio", component: radioButton, widthFactor: 1 },
            { name: "switch", component: switchButton, widthFactor: 2 },
        ]
        // layoutMirrored mirrors the control; mirrored overrides the indicator's own side,
        // as the check delegate does.
        const layouts = [
            { tag: "start", layoutMirrored: false, mirrored: undefined, content: true, side: "left" },
            { tag: "mirrored control", layoutMirrored: true, mirrored: undefined, content: true, side: "right" },
            { tag: "indicator mirrored", layoutMirrored: false, mirrored: true, content: true, side: "right" },
            { tag: "delegate unmirrored", layoutMirrored: true, mirrored: false, content: true, side: "left" },
            { tag: "no content", layoutMirrored: false, mirrored: undefined, content: false, side: "centre" },
            { tag: "no content, mirrored", layoutMirrored: true, mirrored: undefined, content: false, side: "centre" },
            { tag: "empty content", layoutMirrored: true, mirrored: undefined, content: "empty", side: "centre" },
        ]
        let rows = []
        for (const piece of pieces) {
            for (const layout of layouts)
                rows.push(Object.assign({}, layout, piece, { tag: piece.name + ": " + layout.tag }))
        }
        return rows
    }

    function test_placement_data() {
        return cases()
    }

    function test_placement(data) {
        const control = createTemporaryObject(data.component, testCase)
        control.LayoutMirroring.enabled = data.layoutMirrored
        compare(control.mirrored, data.layoutMirrored)
        if (data.content === false) {
            control.contentItem = null
        } else if (data.content === "empty") {
            // No room left: the content item is sized to a padding box of width 0.
            control.rightPadding = control.width - control.leftPadding
            compare(control.contentItem.width, 0)
        }
        const indicator = control.indicator
        if (data.mirrored !== undefined)
            indicator.mirrored = data.mirrored

        compare(indicator.height, Impl.Units.inlineControlHeight)
        compare(indicator.width, indicator.height * data.widthFactor)
        compare(indicator.controlHasContent, data.content === true)

        const expectedX = {
            left: control.leftPadding,
            right: control.width - indicator.width - control.rightPadding,
            centre: control.leftPadding + (control.availableWidth - indicator.width) / 2,
        }[data.side]
        compare(indicator.x, expectedX)
        compare(indicator.y, control.topPadding + (control.availableHeight - indicator.height) / 2)
    }
}
