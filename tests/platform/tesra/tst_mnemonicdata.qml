import QtQuick
import QtQuick.Templates as T
import QtTest
import org.orvik.tesra as Tesra

// Mnemonic assignment: uniqueness within a window, reassignment, markers, escaping and a
// Shortcut bound to the result.
Item {
    id: root
    width: 300
    height: 200

    component Holder: Item {
        property string text
        property bool active: true
        property int type: Tesra.MnemonicData.ActionElement
        readonly property string sequence: Tesra.MnemonicData.sequence
        readonly property string rich: Tesra.MnemonicData.richTextLabel
        Tesra.MnemonicData.label: text
        Tesra.MnemonicData.enabled: active
        Tesra.MnemonicData.controlType: type
    }

    Component {
        id: holderComponent
        Holder {}
    }

    // A button of Qt's templates without a holder: it takes the key its text marks itself.
    Component {
        id: templateButtonComponent
        T.Button {}
    }

    Component {
        id: windowComponent
        Window {
            width: 100
            height: 100
        }
    }

    Component {
        id: shortcutComponent
        Holder {
            id: holder
            property int activations: 0
            Shortcut {
                sequence: holder.Tesra.MnemonicData.sequence
                onActivated: holder.activations++
            }
        }
    }

    Component {
        id: styledTextComponent
        Text {
            textFormat: Text.StyledText
        }
    }

    TestCase {
        name: "MnemonicData"
        when: windowShown

        function holders(labels, parent) {
            return labels.map(label => createTemporaryObject(holderComponent, parent === undefined ? root : parent,
                                                             { text: label }))
        }

        function sequences(list) {
            return list.map(holder => holder.sequence)
        }

        // The assignment is deterministic: explicit markers, then word starts, then any letter
        // or digit, in the order of creation.
        function test_unique_data() {
            return [
                { tag: "one initial each", labels: ["Open", "Save", "Close"], expected: ["Alt+O", "Alt+S", "Alt+C"] },
                { tag: "shared initial", labels: ["Save", "Send", "Search", "Settings", "Stop"],
                  expected: ["Alt+S", "Alt+E", "Alt+A", "Alt+T", "Alt+O"] },
                { tag: "later words first", labels: ["Save", "Save as", "Save all"], expected: ["Alt+S", "Alt+A", "Alt+V"] },
                { tag: "case does not matter", labels: ["s", "S"], expected: ["Alt+S", ""] },
                { tag: "digits", labels: ["2 pages", "2 more"], expected: ["Alt+2", "Alt+M"] },
                { tag: "nothing usable", labels: ["!!!", "", "..."], expected: ["", "", ""] }
            ]
        }

        function test_unique(data) {
            const list = holders(data.labels)
            tryCompare(list[0], "sequence", data.expected[0])
            compare(sequences(list), data.expected)
            const taken = sequences(list).filter(sequence => sequence !== "")
            compare(new Set(taken).size, taken.length)
        }

        function test_reassigned_data() {
            return [
                { tag: "destroyed", change: first => first.destroy() },
                { tag: "disabled", change: first => first.active = false },
                { tag: "relabelled", change: first => first.text = "Open" },
                { tag: "moved to another window", change: first => first.parent = createTemporaryObject(windowComponent, root).contentItem }
            ]
        }

        function test_reassigned(data) {
            const list = holders(["Save", "Send"])
            compare(sequences(list), ["Alt+S", "Alt+E"])
            const spy = createTemporaryObject(signalSpyComponent, root, { target: list[1].Tesra.MnemonicData, signalName: "sequenceChanged" })
            data.change(list[0])
            tryCompare(list[1], "sequence", "Alt+S")
            compare(list[1].rich, "<u>S</u>end")
            wait(0)
            compare(spy.count, 1)
        }

        function test_reenabled_holder_gets_its_key_back() {
            const list = holders(["Save", "Send"])
            list[0].active = false
            tryCompare(list[1], "sequence", "Alt+S")
            compare(list[0].sequence, "")
            compare(list[0].rich, "Save")
            list[0].active = true
            tryCompare(list[0], "sequence", "Alt+S")
            compare(list[1].sequence, "Alt+E")
        }

        // A read sees the new assignment at once; bound readers follow with the queued pass.
        function test_read_after_change_is_current() {
            const list = holders(["Save", "Send"])
            list[0].text = "Open"
            compare(list[1].Tesra.MnemonicData.sequence, "Alt+S")
            compare(list[0].Tesra.MnemonicData.sequence, "Alt+O")
            tryCompare(list[1], "sequence", "Alt+S")
        }

        function test_markers_data() {
            return [
                { tag: "explicit", labels: ["Save", "&Send"], expected: ["Alt+A", "Alt+S"], rich: ["S<u>a</u>ve", "<u>S</u>end"] },
                { tag: "explicit inside a word", labels: ["E&xit"], expected: ["Alt+X"], rich: ["E<u>x</u>it"] },
                { tag: "first explicit claim wins", labels: ["&Save", "&Send"], expected: ["Alt+S", "Alt+E"], rich: ["<u>S</u>ave", "S<u>e</u>nd"] },
                { tag: "literal ampersand", labels: ["Fish && Chips"], expected: ["Alt+F"], rich: ["<u>F</u>ish &amp; Chips"] },
                { tag: "literal then explicit", labels: ["A && &B"], expected: ["Alt+B"], rich: ["A &amp; <u>B</u>"] },
                { tag: "ampersand before a space", labels: ["a & b"], expected: ["Alt+A"], rich: ["<u>a</u> &amp; b"] },
                { tag: "nothing usable", labels: ["!!!"], expected: [""], rich: ["!!!"] },
                { tag: "only an ampersand", labels: ["&&"], expected: [""], rich: ["&amp;"] },
                { tag: "empty", labels: [""], expected: [""], rich: [""] }
            ]
        }

        function test_markers(data) {
            const list = holders(data.labels)
            wait(0)
            compare(sequences(list), data.expected)
            compare(list.map(holder => holder.rich), data.rich)
        }

        function test_escaping() {
            const holder = holders(["a < b & c \"d\""])[0]
            wait(0)
            compare(holder.rich, "<u>a</u> &lt; b &amp; c &quot;d&quot;")
            const styled = createTemporaryObject(styledTextComponent, root, { text: holder.rich })
            const plain = createTemporaryObject(styledTextComponent, root, { text: holder.text, textFormat: Text.PlainText })
            verify(styled.contentWidth > 0)
            fuzzyCompare(styled.contentWidth, plain.contentWidth, 1)
        }

        // The keys Qt's own buttons mark are taken: automatic choices avoid them, explicit
        // claims keep theirs; a hidden or disabled button, or one that marks nothing, takes
        // no key.
        function test_templateButtonMarks_data() {
            return [
                { tag: "marked", button: { text: "&Open" }, labels: ["Open"], expected: ["Alt+P"] },
                { tag: "marked inside a word", button: { text: "Cl&ose" }, labels: ["Open", "Close"], expected: ["Alt+P", "Alt+C"] },
                { tag: "explicit claim keeps its key", button: { text: "&Open" }, labels: ["&Open"], expected: ["Alt+O"] },
                { tag: "unmarked", button: { text: "Open" }, labels: ["Open"], expected: ["Alt+O"] },
                { tag: "hidden", button: { text: "&Open", visible: false }, labels: ["Open"], expected: ["Alt+O"] },
                { tag: "disabled", button: { text: "&Open", enabled: false }, labels: ["Open"], expected: ["Alt+O"] },
            ]
        }

        function test_templateButtonMarks(data) {
            createTemporaryObject(templateButtonComponent, root, data.button)
            const list = holders(data.labels)
            tryCompare(list[0], "sequence", data.expected[0])
            wait(0)
            compare(sequences(list), data.expected)
        }

        // A button marked after the holders have their keys is seen as Alt goes down, before
        // the key that follows it.
        function test_templateButtonMarkedLater() {
            const button = createTemporaryObject(templateButtonComponent, root, { text: "Open" })
            const list = holders(["Open"])
            tryCompare(list[0], "sequence", "Alt+O")
            button.text = "&Open"
            keyPress(Qt.Key_Alt)
            compare(list[0].sequence, "Alt+P")
            keyRelease(Qt.Key_Alt)
            // And the key comes back once the button marks nothing.
            button.text = "Open"
            keyClick(Qt.Key_Alt)
            compare(list[0].sequence, "Alt+O")
        }

        function test_control_types_rank() {
            const action = createTemporaryObject(holderComponent, root, { text: "Save" })
            const menuItem = createTemporaryObject(holderComponent, root, { text: "Save", type: Tesra.MnemonicData.MenuItem })
            const dialogButton = createTemporaryObject(holderComponent, root, { text: "Save", type: Tesra.MnemonicData.DialogButton })
            wait(0)
            compare(dialogButton.sequence, "Alt+S")
            compare(menuItem.sequence, "Alt+A")
            compare(action.sequence, "Alt+V")
        }

        function test_windows_do_not_conflict() {
            const other = createTemporaryObject(windowComponent, root)
            const here = holders(["Save"])[0]
            const there = holders(["Save"], other.contentItem)[0]
            wait(0)
            compare(here.sequence, "Alt+S")
            compare(there.sequence, "Alt+S")
        }

        function test_holder_waits_for_a_window() {
            const holder = createTemporaryObject(holderComponent, null, { text: "&Save" })
            wait(0)
            compare(holder.sequence, "")
            compare(holder.rich, "Save")
            holder.parent = root
            tryCompare(holder, "sequence", "Alt+S")
            compare(holder.rich, "<u>S</u>ave")
            holder.parent = null
            compare(holder.sequence, "")
            compare(holder.rich, "Save")
        }

        function test_unchanged_label_does_not_notify() {
            const holder = holders(["Save"])[0]
            wait(0)
            const spy = createTemporaryObject(signalSpyComponent, root, { target: holder.Tesra.MnemonicData, signalName: "richTextLabelChanged" })
            holder.text = "Save"
            holder.type = Tesra.MnemonicData.ActionElement
            wait(0)
            compare(spy.count, 0)
        }

        // Far more holders than keys: every key goes once, the rest go without.
        function test_many_holders() {
            const labels = []
            for (let i = 0; i < 200; ++i)
                labels.push("Item " + i)
            const list = holders(labels)
            wait(0)
            const taken = sequences(list).filter(sequence => sequence !== "")
            compare(new Set(taken).size, taken.length)
            compare(taken.length, 14) // I, T, E, M and the ten digits
            compare(list[0].sequence, "Alt+I")
            compare(list[1].sequence, "Alt+1")
        }

        function test_shortcut_fires() {
            // A holder without a mnemonic hands the Shortcut an empty sequence, quietly.
            const none = createTemporaryObject(shortcutComponent, root, { text: "!!!" })
            const other = createTemporaryObject(holderComponent, root, { text: "Save" })
            const holder = createTemporaryObject(shortcutComponent, root, { text: "Send" })
            tryCompare(holder, "sequence", "Alt+E")
            keyClick(Qt.Key_E, Qt.AltModifier)
            compare(holder.activations, 1)
            keyClick(Qt.Key_S, Qt.AltModifier)
            compare(holder.activations, 1)
            // The shortcut follows a reassignment.
            other.destroy()
            tryCompare(holder, "sequence", "Alt+S")
            keyClick(Qt.Key_S, Qt.AltModifier)
            compare(holder.activations, 2)
            compare(none.sequence, "")
            compare(none.activations, 0)
        }

        Component {
            id: signalSpyComponent
            SignalSpy {}
        }
    }
}
