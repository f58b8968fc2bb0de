pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// Tab bars: colours by position, the line between bar and page, overlapping tabs, and the bar
// driving a stack layout or a swipe view, by mouse, keys and flicks, in both directions.
TestCase {
    id: testCase
    name: "TabBar"
    when: windowShown
    width: 400
    height: 300
    visible: true

    Item {
        id: stage
        anchors.fill: parent
        Tesra.Theme.colorSet: Tesra.Theme.View
        Tesra.Theme.inherit: false
        LayoutMirroring.childrenInherit: true
    }
    Item {
        id: headerSet
        Tesra.Theme.colorSet: Tesra.Theme.Header
        Tesra.Theme.inherit: false
    }

    Component {
        id: barComponent
        TabBar {
            width: 300
            TabButton {
                text: "One"
            }
            TabButton {
                text: "Two"
            }
            TabButton {
                text: "Three"
            }
        }
    }
    Component {
        id: emptyBarComponent
        TabBar {
            width: 300
        }
    }
    Component {
        id: stackComponent
        ColumnLayout {
            property alias bar: bar
            property alias stack: stack
            width: 300
            height: 200
            spacing: 0
            TabBar {
                id: bar
                Layout.fillWidth: true
                TabButton {
                    text: "One"
                }
                TabButton {
                    text: "Two"
                }
                TabButton {
                    text: "Three"
                }
            }
            StackLayout {
                id: stack
                Layout.fillWidth: true
                Layout.fillHeight: true
                currentIndex: bar.currentIndex
                Repeater {
                    model: 3
                    Rectangle {
                        required property int index
                        color: Qt.hsla(index / 3, 0.5, 0.5, 1)
                    }
                }
            }
        }
    }
    Component {
        id: swipeComponent
        Page {
            property alias bar: bar
            property alias view: view
            width: 300
            height: 200
            header: TabBar {
                id: bar
                currentIndex: view.currentIndex
                TabButton {
                    text: "One"
                }
                TabButton {
                    text: "Two"
                }
                TabButton {
                    text: "Three"
                }
            }
            SwipeView {
                id: view
                anchors.fill: parent
                currentIndex: bar.currentIndex
                Repeater {
                    model: 3
                    Rectangle {
                        required property int index
                        color: Qt.hsla(index / 3, 0.5, 0.5, 1)
                    }
                }
            }
        }
    }
    Component {
        id: crowdedComponent
        TabBar {
            width: 200
            Repeater {
                model: 12
                TabButton {
                    required property int index
                    text: "Tab number " + index
                    width: implicitWidth
                }
            }
        }
    }

    // A bar of its own width, with tabs of different texts.
    Component {
        id: freeBarComponent
        TabBar {
            property alias texts: repeater.model
            Repeater {
                id: repeater
                TabButton {
                    required property string modelData
                    text: modelData
                }
            }
        }
    }

    function cleanup() {
        stage.LayoutMirroring.enabled = false
        Tesra.Settings.reset()
        Tesra.Settings.colorScheme = "light"
    }

    function test_position_data() {
        return [
            { tag: "header", position: T.TabBar.Header },
            { tag: "footer", position: T.TabBar.Footer },
        ]
    }

    function test_position(data) {
        const bar = createTemporaryObject(barComponent, stage, { position: data.position })
        const header = data.position === T.TabBar.Header
        compare(bar.padding, 0)
        compare(bar.spacing, -1)
        // Only a header takes the header colours; a footer takes its context's.
        compare(bar.Tesra.Theme.inherit, !header)
        compare(bar.background.color, (header ? headerSet : stage).Tesra.Theme.backgroundColor)
        const separator = bar.background.separator
        verify(separator.visible)
        compare(separator.y, header ? bar.background.height - 1 : 0)
        compare(bar.topPadding, header ? 0 : 1)
        compare(bar.bottomPadding, header ? 1 : 0)
        compare(bar.background.implicitHeight, Impl.Units.mediumControlHeight + Tesra.Units.smallSpacing * 2 + 1)
        // The tabs fill the bar's height above or below the line.
        const tab = bar.itemAt(0)
        compare(tab.height, bar.availableHeight)
        compare(bar.contentItem.y, bar.topPadding)
    }

    function test_overlap_data() {
        return [
            { tag: "left to right", rtl: false },
            { tag: "right to left", rtl: true },
        ]
    }

    function test_overlap(data) {
        stage.LayoutMirroring.enabled = data.rtl
        const bar = createTemporaryObject(barComponent, stage)
        waitForRendering(bar)
        const first = bar.itemAt(0)
        const second = bar.itemAt(1)
        const third = bar.itemAt(2)
        if (data.rtl) {
            compare(second.x + second.width - 1, first.x)
            compare(third.x + third.width - 1, second.x)
        } else {
            compare(second.x, first.x + first.width - 1)
            compare(third.x, second.x + second.width - 1)
        }
        // The tabs share the bar's width.
        fuzzyCompare(first.width * 3 - 2, bar.availableWidth, 1)
    }

    // A bar left at its own width gives every tab at least what it asks for, whichever is
    // checked, enabled or not: the template shares the width out evenly, and a checked tab is
    // a line wider than the others.
    function test_freeBarElidesNothing_data() {
        let rows = []
        for (const texts of [["One", "Two"], ["One", "Three"], ["A much longer tab", "B", "Cee"]]) {
            for (const enabled of [true, false]) {
                for (const checked of [0, texts.length - 1]) {
                    for (const rtl of [false, true])
                        rows.push({ tag: texts.join("/") + (enabled ? "" : ", disabled") + ", checked " + checked
                                        + (rtl ? ", right to left" : ""),
                                    texts: texts, enabled: enabled, checked: checked, rtl: rtl })
                }
            }
        }
        return rows
    }

    function test_freeBarElidesNothing(data) {
        stage.LayoutMirroring.enabled = data.rtl
        const bar = createTemporaryObject(freeBarComponent, stage, { texts: data.texts, enabled: data.enabled })
        bar.currentIndex = data.checked
        waitForRendering(bar)
        compare(bar.count, data.texts.length)
        for (let i = 0; i < bar.count; ++i) {
            const tab = bar.itemAt(i)
            verify(tab.width >= tab.implicitWidth, tab.text + ": " + tab.width + " wide, asks for " + tab.implicitWidth)
            verify(tab.contentItem.width >= tab.contentItem.implicitWidth, tab.text + ": its content is squeezed")
        }
        compare(bar.itemAt(data.checked).checked, true)
    }

    function test_empty() {
        const bar = createTemporaryObject(emptyBarComponent, stage)
        compare(bar.count, 0)
        compare(bar.currentIndex, -1)
        compare(bar.implicitHeight, Impl.Units.mediumControlHeight + Tesra.Units.smallSpacing * 2 + 1)
        waitForRendering(bar)
        mouseClick(bar)
        keyClick(Qt.Key_Right)
    }

    function test_stackLayout_data() {
        return test_overlap_data()
    }

    function test_stackLayout(data) {
        stage.LayoutMirroring.enabled = data.rtl
        const fixture = createTemporaryObject(stackComponent, stage)
        const bar = fixture.bar
        waitForRendering(fixture)
        compare(bar.currentIndex, 0)
        mouseClick(bar.itemAt(2))
        compare(bar.currentIndex, 2)
        compare(fixture.stack.currentIndex, 2)
        verify(bar.itemAt(2).checked)
        verify(!bar.itemAt(0).checked)
        mouseClick(bar.itemAt(1))
        compare(fixture.stack.currentIndex, 1)
    }

    function test_keys_data() {
        return test_overlap_data()
    }

    // A focused tab moves the selection with the arrow keys, towards its neighbours on screen.
    function test_keys(data) {
        stage.LayoutMirroring.enabled = data.rtl
        const fixture = createTemporaryObject(stackComponent, stage)
        const bar = fixture.bar
        waitForRendering(fixture)
        bar.itemAt(0).forceActiveFocus(Qt.TabFocusReason)
        keyClick(data.rtl ? Qt.Key_Left : Qt.Key_Right)
        compare(bar.currentIndex, 1)
        compare(fixture.stack.currentIndex, 1)
        keyClick(data.rtl ? Qt.Key_Right : Qt.Key_Left)
        compare(bar.currentIndex, 0)
    }

    function test_swipeView_data() {
        return test_overlap_data()
    }

    function test_swipeView(data) {
        stage.LayoutMirroring.enabled = data.rtl
        const fixture = createTemporaryObject(swipeComponent, stage)
        const bar = fixture.bar
        const view = fixture.view
        waitForRendering(fixture)
        mouseClick(bar.itemAt(1))
        compare(view.currentIndex, 1)
        // The view slides to the page, whichever side it lies on.
        tryCompare(view.contentItem, "contentX", view.currentItem.x)
        // Swiping towards the start side of the next page brings it in, and the bar follows.
        const dx = data.rtl ? 200 : -200
        mouseDrag(view, 250 - (data.rtl ? 200 : 0), 100, dx, 0)
        tryCompare(view, "currentIndex", 2)
        compare(bar.currentIndex, 2)
        verify(bar.itemAt(2).checked)
    }

    function test_flick() {
        const bar = createTemporaryObject(crowdedComponent, stage)
        waitForRendering(bar)
        const list = bar.contentItem
        verify(list.contentWidth > bar.width)
        compare(list.contentX, 0)
        mouseDrag(bar, 180, bar.height / 2, -150, 0)
        tryVerify(() => !list.moving)
        const flicked = list.contentX
        verify(flicked > 0, "flicked to " + flicked)
        // Back again, until the start holds it.
        for (let i = 0; i < 8 && list.contentX > 0; ++i) {
            mouseDrag(bar, 20, bar.height / 2, 170, 0)
            tryVerify(() => !list.moving)
        }
        compare(list.contentX, 0)
    }
}
