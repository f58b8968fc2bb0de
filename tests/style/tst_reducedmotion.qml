import QtQuick
import QtQuick.Controls
import QtTest
import Coravel.Testing
import org.orvik.tesra as Tesra

// Reduced motion: every transition of every control ends in the frame that starts it, nothing
// turns, and switching it off brings every animation back.
TestCase {
    id: testCase
    name: "ReducedMotion"
    when: windowShown
    visible: true
    width: 500
    height: 400

    readonly property var notPlaced: ["ApplicationWindow", "ButtonGroup", "Dialog", "Drawer", "Menu", "Popup",
                                      "ToolTip", "MobileTextActionsToolBar"]

    Item {
        id: stage
        anchors.fill: parent
    }

    Component {
        id: page
        Rectangle {
            width: 100
            height: 100
        }
    }

    function init() {
        failOnWarning(/.*/)
        Tesra.Settings.reducedMotion = true
    }

    function cleanup() {
        Qt.styleHints.useHoverEffects = false // qmllint disable type
        Tesra.Settings.reset()
    }

    // A text cursor blinks at the platform's flash time, the user's own setting: no transition.
    function settled(object, what) {
        let running = []
        for (const animation of TestSupport.runningAnimations(object)) {
            if (animation.indexOf("CursorDelegate") < 0)
                running.push(animation)
        }
        compare(running, [], what + " leaves animations running: " + running.join(", "))
    }

    function placedTypes_data() {
        let rows = []
        for (const type of TestSupport.moduleTypes("org.orvik.coravel")) {
            if (notPlaced.indexOf(type) < 0)
                rows.push({ tag: type, type: type })
        }
        return rows
    }

    function test_everyControlSettlesAtOnce_data() {
        return placedTypes_data()
    }

    // Whatever the user does, nothing is still moving once the change is made.
    function test_everyControlSettlesAtOnce(data) {
        Qt.styleHints.useHoverEffects = true // qmllint disable type
        const control = createTemporaryQmlObject(TestSupport.standaloneControlSource(data.type), stage)
        verify(control)
        if ("text" in control)
            control.text = "Save"
        if ("running" in control)
            control.running = true
        if ("indeterminate" in control)
            control.indeterminate = true
        wait(0)
        settled(control, "showing")
        mouseMove(control, control.width / 2, control.height / 2)
        settled(control, "hovering")
        // A delay button's progress over its delay is what pressing it does, and its checked
        // state comes at the end of that progress.
        const holdsProgress = data.type === "DelayButton"
        mousePress(control, control.width / 2, control.height / 2)
        if (!holdsProgress)
            settled(control, "pressing")
        mouseRelease(control, control.width / 2, control.height / 2)
        if (!holdsProgress)
            settled(control, "releasing")
        if ("checked" in control && !holdsProgress) {
            control.checked = !control.checked
            settled(control, "checking")
        }
        if ("value" in control && "to" in control) {
            control.value = control.to
            settled(control, "setting the value")
        }
        if ("position" in control && "size" in control) {
            control.size = 0.5
            control.position = 0.5
            settled(control, "scrolling")
        }
        if ("currentIndex" in control && "count" in control && control.count > 1) {
            control.currentIndex = 1
            settled(control, "moving the current index")
        }
        mouseMove(stage, stage.width - 1, stage.height - 1)
        settled(control, "leaving")
    }

    function test_popupsOpenAndCloseAtOnce_data() {
        return [
            { tag: "Popup", qml: "Popup { width: 100; height: 100 }" },
            { tag: "Dialog", qml: "Dialog { width: 200; height: 150; title: \"Title\"; standardButtons: Dialog.Ok }" },
            { tag: "Drawer", qml: "Drawer { width: 150; height: 300 }" },
            { tag: "Menu", qml: "Menu { MenuItem { text: \"One\" } MenuItem { text: \"Two\" } }" },
            { tag: "ToolTip", qml: "ToolTip { text: \"Tip\"; delay: 0; timeout: -1 }" },
        ]
    }

    function test_popupsOpenAndCloseAtOnce(data) {
        const popup = createTemporaryQmlObject("import QtQuick.Controls\n" + data.qml, stage)
        verify(popup)
        popup.open()
        compare(popup.opened, true)
        compare(popup.opacity, 1)
        if ("position" in popup)
            compare(popup.position, 1)
        settled(popup, "opening")
        popup.close()
        compare(popup.visible, false)
        settled(popup, "closing")
    }

    function test_comboBoxListOpensAtOnce() {
        const combo = createTemporaryQmlObject("import QtQuick.Controls\nComboBox { model: [\"One\", \"Two\"] }", stage)
        combo.popup.open()
        compare(combo.popup.opened, true)
        combo.popup.close()
        compare(combo.popup.visible, false)
    }

    function test_stackViewTransitionsEndAtOnce() {
        const stack = createTemporaryQmlObject("import QtQuick.Controls\nStackView { width: 300; height: 300 }", stage)
        stack.push(page)
        stack.push(page)
        compare(stack.busy, false)
        compare(stack.currentItem.x, 0)
        stack.replace(page)
        compare(stack.busy, false)
        stack.pop()
        compare(stack.busy, false)
        compare(stack.currentItem.x, 0)
    }

    function test_swipeOpensAtOnce() {
        const row = createTemporaryQmlObject("import QtQuick\nimport QtQuick.Controls\n"
                                             + "SwipeDelegate { width: 300; text: \"Row\"; "
                                             + "swipe.right: Rectangle { width: 60; height: 40 } }", stage)
        row.swipe.open(SwipeDelegate.Right)
        compare(row.swipe.position, -1)
        settled(row, "opening the swipe")
        row.swipe.close()
        compare(row.swipe.position, 0)
    }

    function test_tabsAndBarsSettleAtOnce() {
        const bar = createTemporaryQmlObject("import QtQuick.Controls\nTabBar { width: 300; "
                                             + "TabButton { text: \"One\" } TabButton { text: \"Two\" } }", stage)
        wait(0)
        mouseClick(bar.itemAt(1))
        compare(bar.currentIndex, 1)
        settled(bar, "changing tabs")
        const scrollBar = createTemporaryQmlObject("import QtQuick.Controls\nScrollBar { height: 200; size: 0.3; "
                                                   + "policy: ScrollBar.AsNeeded }", stage)
        scrollBar.active = true
        settled(scrollBar, "showing the bar")
        scrollBar.active = false
        settled(scrollBar, "hiding the bar")
    }

    function test_busyIndicatorStandsStill() {
        const busy = createTemporaryQmlObject("import QtQuick.Controls\nBusyIndicator { running: true }", stage)
        wait(50)
        const before = grabImage(busy)
        wait(300)
        const after = grabImage(busy)
        verify(before.equals(after), "the busy indicator still turns")
        settled(busy, "running")
    }

    // Switched off again, the same change animates as before.
    function test_switchingBackRestoresAnimations() {
        const toggle = createTemporaryQmlObject("import QtQuick.Controls\nSwitch {}", stage)
        toggle.checked = true
        settled(toggle, "checking")
        Tesra.Settings.reducedMotion = false
        toggle.checked = false
        verify(TestSupport.runningAnimations(toggle).length > 0, "nothing animates any more")
        const stack = createTemporaryQmlObject("import QtQuick.Controls\nStackView { width: 300; height: 300 }", stage)
        stack.push(page)
        stack.push(page)
        compare(stack.busy, true)
        tryCompare(stack, "busy", false)
    }
}
