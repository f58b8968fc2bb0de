import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tesra as Tesra

// Sliders, the dial, scroll bars and the indicators where applications put them: in list
// delegates, in popups and in layouts. Used there through mouse, keys, wheel and touch, through
// a scheme switch, a change of direction, tablet mode and disabling, none may warn.
TestCase {
    id: testCase
    name: "RangesInViews"
    when: windowShown
    visible: true
    width: 500
    height: 500

    readonly property var types: ["Slider", "RangeSlider", "Dial", "ScrollBar", "ScrollIndicator", "ProgressBar",
                                  "BusyIndicator", "PageIndicator"]
    // What each needs to show something.
    readonly property var setup: ({
        "Slider": "value: 0.3",
        "RangeSlider": "first.value: 0.2; second.value: 0.6",
        "Dial": "value: 0.4",
        "ScrollBar": "size: 0.3; position: 0.2",
        "ScrollIndicator": "size: 0.3; position: 0.2; active: true",
        "ProgressBar": "value: 0.5",
        "BusyIndicator": "",
        "PageIndicator": "count: 5; interactive: true",
    })

    Item {
        id: stage
        anchors.fill: parent
        LayoutMirroring.childrenInherit: true
    }

    function cleanup() {
        stage.LayoutMirroring.enabled = false
        Tesra.Settings.reset()
        Tesra.Settings.colorScheme = "light"
    }

    function document(type, context) {
        const control = type + " { objectName: \"control\"; " + setup[type] + " }"
        if (context === "list delegate") {
            return "ListView { anchors.fill: parent; model: 30; delegate: Item { width: ListView.view.width; "
                 + "height: 120; " + control.replace("objectName", "anchors.centerIn: parent; objectName") + " } }"
        }
        if (context === "popup") {
            return "Item { anchors.fill: parent; Popup { x: 20; y: 20; width: 300; height: 300; visible: true; "
                 + "contentItem: Item { " + control.replace("objectName", "anchors.centerIn: parent; objectName")
                 + " } } }"
        }
        if (context === "row layout") {
            return "RowLayout { width: 400; height: 200; Label { text: \"Label\" } "
                 + control.replace("objectName", "Layout.fillWidth: true; objectName") + " }"
        }
        if (context === "column layout")
            return "ColumnLayout { width: 200; height: 400; " + control.replace("objectName", "Layout.fillHeight: true; objectName") + " }"
        return "Item { anchors.fill: parent; Item { anchors.fill: parent; visible: false; " + control + " } }"
    }

    function find(item, name) {
        if (item.objectName === name)
            return item
        const lists = [item.children || []]
        if (item.contentItem)
            lists.push([item.contentItem])
        for (const list of lists) {
            for (let i = 0; i < list.length; ++i) {
                const found = find(list[i], name)
                if (found)
                    return found
            }
        }
        return null
    }

    function findInPopup(root) {
        for (let i = 0; i < root.data.length; ++i) {
            const popup = root.data[i]
            if (popup instanceof Popup)
                return find(popup.contentItem, "control")
        }
        return null
    }

    function test_placed_data() {
        let rows = []
        for (const context of ["list delegate", "popup", "row layout", "column layout", "hidden parent"]) {
            for (const type of types)
                rows.push({ tag: type + " in a " + context, type: type, context: context })
        }
        return rows
    }

    function test_placed(data) {
        const root = createTemporaryQmlObject("import QtQuick\nimport QtQuick.Controls\nimport QtQuick.Layouts\n"
                                              + document(data.type, data.context), stage)
        verify(root)
        wait(20)
        const control = data.context === "popup" ? findInPopup(root) : find(root, "control")
        verify(control, "no " + data.type + " found")
        if (data.context === "row layout")
            verify(control.width > control.implicitWidth - 1)
        if (control.visible) {
            const cx = control.width / 2
            const cy = control.height / 2
            mouseMove(control, cx, cy)
            mousePress(control, cx, cy)
            mouseMove(control, cx + 15, cy - 10)
            mouseRelease(control, cx + 15, cy - 10)
            mouseWheel(control, cx, cy, 0, 120)
            const touch = touchEvent(control)
            touch.press(0, control, cx, cy).commit()
            touch.move(0, control, cx - 10, cy + 10).commit()
            touch.release(0, control, cx - 10, cy + 10).commit()
        }
        control.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Tab)
        Tesra.Settings.colorScheme = "dark"
        stage.LayoutMirroring.enabled = true
        Tesra.Settings.tabletMode = true
        Tesra.Settings.hasTransientTouchInput = true
        wait(10)
        control.enabled = false
        control.enabled = true
        Tesra.Settings.isMobile = true
        control.width = 0
        control.height = 0
        wait(10)
        control.width = 150
        control.height = 150
        Tesra.Settings.reset()
        stage.LayoutMirroring.enabled = false
        Tesra.Settings.colorScheme = "light"
        wait(30)
        // A view may have replaced its delegates meanwhile.
        const shown = data.context === "popup" ? findInPopup(root) : find(root, "control")
        verify(isFinite(shown.implicitWidth) && isFinite(shown.implicitHeight))
    }
}
