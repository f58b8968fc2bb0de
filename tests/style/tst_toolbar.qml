pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl
import "../harness/pixels.js" as Pixels

// Tool bars: header colours and a line along the bottom while heading, window colours and a
// line along the top while ending a page; the line's room in the paddings and the height.
TestCase {
    id: testCase
    name: "ToolBar"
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
    // Reference colours of the two sets, with a line drawn in each.
    Item {
        id: headerSet
        Tesra.Theme.colorSet: Tesra.Theme.Header
        Tesra.Theme.inherit: false
        Tesra.Separator {
            id: headerLine
        }
    }
    Item {
        id: windowSet
        Tesra.Theme.colorSet: Tesra.Theme.Window
        Tesra.Theme.inherit: false
        Tesra.Separator {
            id: windowLine
        }
    }

    Component {
        id: barComponent
        ToolBar {
            width: 300
        }
    }
    Component {
        id: pageComponent
        Page {
            width: 300
            height: 200
            header: ToolBar {
                RowLayout {
                    anchors.fill: parent
                    ToolButton {
                        text: "Back"
                    }
                    ToolSeparator {}
                    ToolButton {
                        text: "Menu"
                        objectName: "menuButton"
                    }
                }
            }
            footer: ToolBar {
                ToolButton {
                    text: "Done"
                }
            }
        }
    }
    Component {
        id: windowComponent
        ApplicationWindow {
            width: 300
            height: 200
            visible: true
            header: ToolBar {
                ToolButton {
                    text: "Open"
                }
            }
            footer: ToolBar {}
        }
    }
    Component {
        id: plainBackground
        Rectangle {
            implicitHeight: 30
        }
    }

    function cleanup() {
        stage.LayoutMirroring.enabled = false
        Tesra.Settings.reset()
        Tesra.Settings.colorScheme = "light"
    }

    // Checks colours, the line's side and the room kept for it.
    function verifyBar(bar, footer, what) {
        const separator = bar.background.separator
        verify(separator.visible, what + ": line shown")
        compare(separator.height, 1)
        compare(separator.width, bar.background.width)
        compare(separator.y, footer ? 0 : bar.background.height - 1, what + ": line side")
        compare(bar.topPadding, Tesra.Units.smallSpacing + (footer ? 1 : 0), what + ": top padding")
        compare(bar.bottomPadding, Tesra.Units.smallSpacing + (footer ? 0 : 1), what + ": bottom padding")
        compare(bar.background.implicitHeight, Impl.Units.mediumControlHeight + Tesra.Units.smallSpacing * 2 + 1)
        const set = footer ? windowSet : headerSet
        compare(bar.Tesra.Theme.colorSet, footer ? Tesra.Theme.Window : Tesra.Theme.Header)
        compare(bar.background.color, set.Tesra.Theme.backgroundColor, what + ": fill")
        // The line is drawn in the bar's own colours, not in those around it.
        compare(separator.color, (footer ? windowLine : headerLine).color, what + ": line colour")
    }

    function test_position_data() {
        return [
            { tag: "header", position: T.ToolBar.Header, footer: false, scheme: "light" },
            { tag: "footer", position: T.ToolBar.Footer, footer: true, scheme: "light" },
            { tag: "header, dark", position: T.ToolBar.Header, footer: false, scheme: "dark" },
            { tag: "footer, dark", position: T.ToolBar.Footer, footer: true, scheme: "dark" },
        ]
    }

    function test_position(data) {
        Tesra.Settings.colorScheme = data.scheme
        const bar = createTemporaryObject(barComponent, stage, { position: data.position })
        compare(bar.padding, Tesra.Units.smallSpacing)
        compare(bar.spacing, Tesra.Units.smallSpacing)
        compare(bar.implicitHeight, Impl.Units.mediumControlHeight + Tesra.Units.smallSpacing * 2 + 1)
        verifyBar(bar, data.footer, data.tag)
        waitForRendering(bar)
        const image = grabImage(bar)
        const lineRow = data.footer ? 0 : bar.height - 1
        verify(Pixels.near(image.pixel(150, lineRow), bar.background.separator.color, Pixels.blended), "line drawn " + image.pixel(150, lineRow))
        verify(Pixels.near(image.pixel(150, bar.height / 2), bar.background.color, Pixels.blended), "fill drawn " + image.pixel(150, bar.height / 2))
    }

    // The templates default to the header position: a bar placed anywhere heads what follows it.
    function test_unplaced() {
        const bar = createTemporaryObject(barComponent, stage)
        compare(bar.position, T.ToolBar.Header)
        verifyBar(bar, false, "unplaced")
    }

    // A replaced background without a line of its own takes no room for one.
    function test_replacedBackground() {
        const bar = createTemporaryObject(barComponent, stage)
        bar.background = createTemporaryObject(plainBackground, bar)
        compare(bar.topPadding, Tesra.Units.smallSpacing)
        compare(bar.bottomPadding, Tesra.Units.smallSpacing)
        compare(bar.implicitHeight, 30)
        bar.background = null
        compare(bar.bottomPadding, Tesra.Units.smallSpacing)
    }

    function test_page_data() {
        return [
            { tag: "left to right", rtl: false },
            { tag: "right to left", rtl: true },
        ]
    }

    function test_page(data) {
        stage.LayoutMirroring.enabled = data.rtl
        const page = createTemporaryObject(pageComponent, stage)
        compare(page.header.position, T.ToolBar.Header)
        compare(page.footer.position, T.ToolBar.Footer)
        verifyBar(page.header, false, "page header")
        verifyBar(page.footer, true, "page footer")
        waitForRendering(page)
        // The buttons are in the bar's row, the first at the start side.
        const row = page.header.contentChildren[0]
        const back = row.children[0]
        const menu = row.children[2]
        verify(back.width > 0 && menu.width > 0)
        if (data.rtl)
            verify(back.x > menu.x, "mirrored row")
        else
            verify(back.x < menu.x, "row")
        // A button that opens a menu shows its arrow inside itself.
        compare(menu.objectName, "menuButton")
        menu.background.showMenuArrow = true
        verify(menu.indicator.visible)
        verify(menu.indicator.x + menu.indicator.width <= menu.width)
        let clicked = 0
        back.clicked.connect(() => ++clicked)
        mouseClick(back)
        compare(clicked, 1)
        // The separator in the row is a vertical line as high as a medium control.
        compare(row.children[1].height, Impl.Units.mediumControlHeight)
    }

    function test_window() {
        const window = createTemporaryObject(windowComponent, testCase)
        waitForRendering(window.contentItem)
        compare(window.header.position, T.ToolBar.Header)
        compare(window.footer.position, T.ToolBar.Footer)
        verifyBar(window.header, false, "window header")
        verifyBar(window.footer, true, "window footer")
        let clicked = 0
        const button = window.header.contentChildren[0]
        button.clicked.connect(() => ++clicked)
        mouseClick(button)
        compare(clicked, 1)
    }
}
