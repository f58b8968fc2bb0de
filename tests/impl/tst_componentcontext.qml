import QtQuick
import QtTest
import org.orvik.coravel.impl as Impl

// The icon and label components see the ids of the document they are written in, as every
// inline component does.
TestCase {
    name: "ComponentContext"

    Impl.IconLabelLayout {
        id: layout
        objectName: "outer layout"
        text: "Label"
        // Linter gap "value types" (CONTRIBUTING.md).
        icon.name: "document-save" // qmllint disable
        display: Impl.IconLabelLayout.TextBesideIcon
        iconComponent: Component {
            Item {
                property string source
                property color color
                property bool cache
                property bool firstLayoutCompleted
                property string seen: layout.objectName // qmllint disable unqualified
            }
        }
        labelComponent: Component {
            Text {
                property bool firstLayoutCompleted
                property string seen: layout.objectName // qmllint disable unqualified
            }
        }
    }

    function test_itemsSeeTheirDocument() {
        let seen = []
        for (let i = 0; i < layout.children.length; ++i)
            seen.push(layout.children[i].seen)
        compare(seen.length, 2)
        compare(seen[0], "outer layout")
        compare(seen[1], "outer layout")
    }
}
