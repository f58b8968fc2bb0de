import QtQuick
import QtTest
import org.orvik.coravel.impl as Impl

// LazyPart and Parts: a part document made the first time its condition holds, in the item
// the piece is declared in, from one component per document.
TestCase {
    id: testCase
    name: "LazyPart"
    when: windowShown
    width: 200
    height: 200
    visible: true

    Component {
        id: hostComponent
        Item {
            id: host
            property bool shown: false
            property bool keep: true
            readonly property alias piece: piece
            width: 100
            height: 50

            Impl.LazyPart {
                id: piece
                part: "ToolTipBackground"
                when: host.shown
                keep: host.keep
            }
        }
    }

    function test_madeOnFirstNeed_data() {
        return [
            { tag: "kept", keep: true },
            { tag: "dropped when its condition goes", keep: false },
        ]
    }
    function test_madeOnFirstNeed(data) {
        const host = createTemporaryObject(hostComponent, testCase, { keep: data.keep })
        compare(host.piece.object, null, "nothing before the condition holds")
        compare(host.children.length, 0)
        host.shown = true
        const part = host.piece.object
        verify(part instanceof Rectangle)
        compare(part.parent, host, "drawn in its host")
        host.shown = false
        if (data.keep) {
            compare(host.piece.object, part)
            verify(part.visible)
        } else {
            compare(host.piece.object, null)
            compare(part.parent, null, "out of the scene at once")
        }
        host.shown = true
        verify(host.piece.object)
        compare(host.piece.object === part, data.keep, data.keep ? "the same part" : "a new part")
        compare(host.children.length, 1)
    }

    // Built in the part's state, the control has the part once it is complete.
    function test_builtInState() {
        const host = createTemporaryObject(hostComponent, testCase, { shown: true })
        verify(host.piece.object)
        compare(host.piece.object.parent, host)
    }

    // Every part of a document comes from one component; a handler makes and drops parts the
    // same way.
    function test_parts() {
        compare(Impl.Parts.component("ToolTipBackground"), Impl.Parts.component("ToolTipBackground"))
        verify(Impl.Parts.component("ToolTipBackground") !== Impl.Parts.component("ToolTipEscape"))
        compare(Impl.Parts.contentIcon, Impl.Parts.component("ContentIcon"))
        const host = createTemporaryObject(hostComponent, testCase)
        const part = Impl.Parts.make(host, "ToolTipBackground")
        compare(part.parent, host)
        const elsewhere = Impl.Parts.make(host, "ToolTipBackground", testCase)
        compare(elsewhere.parent, testCase, "drawn where it is asked to be")
        Impl.Parts.drop(part)
        compare(part.parent, null)
        tryVerify(() => host.children.length === 0)
        Impl.Parts.drop(elsewhere)
    }
}
