import QtQuick
import QtTest
import org.orvik.tesra as Tesra

// The first text area of an engine, made after many other controls were made and destroyed in
// it: its pieces must not depend on what the engine still holds of another control's document.
// This file names no text control itself, so that nothing of theirs is loaded before the test
// makes them.
TestCase {
    id: testCase
    name: "TextAreaAfterOtherControls"
    when: windowShown
    width: 400
    height: 300
    visible: true

    function cleanup() {
        Tesra.Settings.reset()
        Tesra.Settings.tabletMode = false
    }

    function make(source) {
        return Qt.createQmlObject("import QtQuick; import QtQuick.Controls; Item { width: 300; height: 300; "
                                  + source + " }", testCase)
    }

    function test_textAreaAfterOtherControls() {
        const others = [
            'AbstractButton { text: "A" }',
            'ApplicationWindow { width: 100; height: 100; visible: true; header: ToolBar { } }',
            'BusyIndicator { running: true }',
            'ButtonGroup { id: g } Button { checkable: true; ButtonGroup.group: g; text: "a" } Button { checkable: true; ButtonGroup.group: g; text: "b" }',
            'CheckBox { text: "Check"; tristate: true; checkState: Qt.PartiallyChecked }',
            'CheckDelegate { text: "Check"; checked: true }',
            'ComboBox { model: ["One", "Two", "Three"]; editable: true }',
            'Container { Label { text: "x" } }',
            'Control { contentItem: Label { text: "x" } }',
            'DelayButton { text: "Hold" }',
            'Dial { value: 0.4 }',
            'MenuSeparator { }',
            'TextField { text: "x" }',
            'Page { header: ToolBar { } footer: TabBar { TabButton { text: "t" } } }',
            'PageIndicator { count: 4; currentIndex: 1 }',
            'Pane { Label { text: "x" } }',
            'ProgressBar { value: 0.5 }',
            'RadioButton { text: "Radio"; checked: true }',
            'RadioDelegate { text: "Radio" }',
            'RangeSlider { first.value: 0.2; second.value: 0.8 }',
            'RoundButton { text: "+" }',
            'SwipeDelegate { text: "Swipe" }',
            'SwipeView { width: 100; height: 100; Label { text: "a" } Label { text: "b" } }',
            'Switch { text: "Switch"; checked: true }',
        ]
        for (let source of others) {
            make(source).destroy()
            wait(0)
        }

        const holder = make("property alias area: area; TextArea { id: area; text: 'after the others' }")
        verify(holder)
        const area = holder.area
        // Its caret and its touch parts work as in any other text area.
        mouseClick(area)
        verify(area.activeFocus)
        let caret = null
        for (let i = 0; i < area.children.length; ++i) {
            const child = area.children[i]
            if (child.sourceComponent !== undefined && child.target === undefined && child.toolBar === undefined)
                caret = child
        }
        verify(caret)
        verify(caret.item)
        Tesra.Settings.tabletMode = true
        area.selectAll()
        let toolBar = null
        for (let i = 0; i < area.children.length; ++i) {
            const parts = area.children[i].item
            if (parts && parts.toolBar !== undefined)
                toolBar = parts.toolBar
        }
        verify(toolBar)
        tryCompare(toolBar.item, "opened", true)
        holder.destroy()
    }
}
