pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtTest

// A text the application did not write, such as a list's strings, may be rich text holding an
// image. Every control shows it, whether it is given in the declaration or later, with at most
// the engine's warning about an image that cannot be found.
TestCase {
    id: testCase
    name: "RichTextDelegates"
    when: windowShown
    width: 400
    height: 300
    visible: true

    readonly property string markup: "<b>x</b><img src=\"file:///nonexistent.png\">"

    // Declared with the text, as a list's delegate is.
    Component {
        id: itemDelegate
        ItemDelegate { text: "<b>x</b><img src=\"file:///nonexistent.png\">" }
    }
    Component {
        id: checkDelegate
        CheckDelegate { text: "<b>x</b><img src=\"file:///nonexistent.png\">" }
    }
    Component {
        id: radioDelegate
        RadioDelegate { text: "<b>x</b><img src=\"file:///nonexistent.png\">" }
    }
    Component {
        id: switchDelegate
        SwitchDelegate { text: "<b>x</b><img src=\"file:///nonexistent.png\">" }
    }
    Component {
        id: swipeDelegate
        SwipeDelegate { text: "<b>x</b><img src=\"file:///nonexistent.png\">" }
    }
    Component {
        id: button
        Button { text: "<b>x</b><img src=\"file:///nonexistent.png\">" }
    }
    Component {
        id: toolButton
        ToolButton { text: "<b>x</b><img src=\"file:///nonexistent.png\">" }
    }
    Component {
        id: tabButton
        TabButton { text: "<b>x</b><img src=\"file:///nonexistent.png\">" }
    }
    Component {
        id: menuItem
        MenuItem { text: "<b>x</b><img src=\"file:///nonexistent.png\">" }
    }
    Component {
        id: checkBox
        CheckBox { text: "<b>x</b><img src=\"file:///nonexistent.png\">" }
    }
    Component {
        id: radioButton
        RadioButton { text: "<b>x</b><img src=\"file:///nonexistent.png\">" }
    }
    Component {
        id: switchControl
        Switch { text: "<b>x</b><img src=\"file:///nonexistent.png\">" }
    }

    Component {
        id: listComponent
        ListView {
            width: 200
            height: 200
            model: ["<b>a</b><img src=\"file:///nonexistent-a.png\">", "<i>b</i><img src=\"nonexistent-b.png\">"]
            delegate: ItemDelegate {
                required property string modelData
                width: ListView.view.width
                text: modelData
            }
        }
    }

    function ignoreMissing(name: string) {
        ignoreWarning(new RegExp("Cannot open: file:///(.*/)?" + name.replace(".", "\\.") + "$"))
    }

    function test_shows_data() {
        return [
            { tag: "ItemDelegate", component: itemDelegate },
            { tag: "CheckDelegate", component: checkDelegate },
            { tag: "RadioDelegate", component: radioDelegate },
            { tag: "SwitchDelegate", component: switchDelegate },
            { tag: "SwipeDelegate", component: swipeDelegate },
            { tag: "Button", component: button, escaped: true },
            { tag: "ToolButton", component: toolButton, escaped: true },
            { tag: "TabButton", component: tabButton, escaped: true },
            { tag: "MenuItem", component: menuItem, escaped: true },
            { tag: "CheckBox", component: checkBox, escaped: true },
            { tag: "RadioButton", component: radioButton, escaped: true },
            { tag: "Switch", component: switchControl, escaped: true },
        ]
    }

    function test_shows(data) {
        // Qt loads a missing image again for every text that names it, and says so each time;
        // a control that escapes its text (a mnemonic label) loads nothing.
        if (!data.escaped)
            ignoreMissing("nonexistent.png")
        const control = createTemporaryObject(data.component, testCase)
        verify(control)
        compare(control.text, markup)
        waitForRendering(control)
        verify(control.implicitContentWidth > 0)

        const later = "<i>" + data.tag + "</i><img src=\"missing-" + data.tag + ".png\">"
        if (!data.escaped)
            ignoreMissing("missing-" + data.tag + ".png")
        control.text = later
        waitForRendering(control)
        verify(control.implicitContentWidth > 0)
    }

    // The strings of a list, shown by its delegates.
    function test_listOfStrings() {
        ignoreMissing("nonexistent-a.png")
        ignoreMissing("nonexistent-b.png")
        const list = createTemporaryObject(listComponent, testCase)
        verify(list)
        tryCompare(list, "count", 2)
        waitForRendering(list)
        verify(list.itemAtIndex(0).implicitContentWidth > 0)
    }
}
