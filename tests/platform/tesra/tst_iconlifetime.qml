import QtQuick
import QtTest
import org.orvik.tesra as Tesra

// An icon that follows its colour set, destroyed while it sits in a window: taking it out of
// its parent on the way makes its theme announce new colours, which must not reach the icon.
TestCase {
    id: testCase
    name: "IconLifetime"
    when: windowShown
    visible: true
    width: 100
    height: 100

    Component {
        id: iconComponent
        Item {
            Tesra.Theme.colorSet: Tesra.Theme.View
            Tesra.Theme.inherit: false
            Tesra.Icon {
                source: "document-save"
                width: 16
                height: 16
            }
        }
    }

    function test_destroyedWhileShown() {
        for (let i = 0; i < 20; ++i) {
            const holder = iconComponent.createObject(testCase)
            wait(20)
            holder.children[0].destroy()
            holder.destroy()
            wait(0)
        }
        verify(true)
    }
}
