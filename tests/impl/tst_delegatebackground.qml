import QtQuick
import QtQuick.Templates as T
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl
import "../harness/pixels.js" as Pixels

TestCase {
    id: testCase
    name: "DelegateBackground"
    when: windowShown
    width: 400
    height: 300
    visible: true

    Rectangle {
        id: canvas
        width: 200
        height: 200
        color: "white"
    }

    Component {
        id: delegateComponent
        T.ItemDelegate {
            id: control
            x: 20
            y: 20
            width: 120
            height: 30
            hoverEnabled: true
            focusPolicy: Qt.StrongFocus
            // As the style's delegates do.
            Tesra.Theme.colorSet: Tesra.Theme.View
            Tesra.Theme.inherit: false
            background: Impl.DelegateBackground {
                control: control
            }
        }
    }

    Component {
        id: listComponent
        ListView {
            width: 120
            height: 120
            model: 4
            delegate: T.ItemDelegate {
                id: control
                required property int index
                width: 120
                height: 30
                background: Impl.DelegateBackground {
                    control: control
                }
            }
        }
    }

    Component {
        id: tableComponent
        TableView {
            width: 120
            height: 120
            model: 4
            delegate: T.ItemDelegate {
                id: control
                implicitWidth: 120
                implicitHeight: 30
                background: Impl.DelegateBackground {
                    control: control
                }
            }
        }
    }

    // Delegates that declare required properties other than index and row: the view gives
    // them no index or row in their context.
    Component {
        id: requiredListComponent
        ListView {
            width: 120
            height: 150
            model: ListModel {
                ListElement { name: "a" }
                ListElement { name: "b" }
                ListElement { name: "c" }
                ListElement { name: "d" }
            }
            delegate: T.ItemDelegate {
                id: control
                required property var modelData
                width: 120
                height: 30
                Tesra.Theme.useAlternateBackgroundColor: true
                background: Impl.DelegateBackground {
                    control: control
                }
            }
        }
    }

    Component {
        id: requiredRepeaterComponent
        Column {
            property alias repeater: repeater
            Repeater {
                id: repeater
                model: ["a", "b", "c", "d"]
                delegate: T.ItemDelegate {
                    id: control
                    required property string modelData
                    width: 120
                    height: 30
                    Tesra.Theme.useAlternateBackgroundColor: true
                    background: Impl.DelegateBackground {
                        control: control
                    }
                }
            }
        }
    }

    Component {
        id: requiredTableComponent
        TableView {
            width: 120
            height: 120
            model: 4
            alternatingRows: true
            delegate: T.ItemDelegate {
                id: control
                required property var modelData
                implicitWidth: 120
                implicitHeight: 30
                background: Impl.DelegateBackground {
                    control: control
                }
            }
        }
    }

    Component {
        id: requiredRowTableComponent
        TableView {
            width: 120
            height: 120
            model: 4
            alternatingRows: true
            delegate: T.ItemDelegate {
                id: control
                required property var modelData
                required property int row
                implicitWidth: 120
                implicitHeight: 30
                background: Impl.DelegateBackground {
                    control: control
                }
            }
        }
    }

    function cleanup() {
        Tesra.Units.reset()
    }

    function rowColors(items, theme) {
        return items.map(item => {
            const color = item.background.color
            return Qt.colorEqual(color, item.Tesra.Theme.alternateBackgroundColor) ? "alternate"
                : Qt.colorEqual(color, item.Tesra.Theme.backgroundColor) ? "normal" : String(color)
        })
    }

    function test_alternationByIndex_data() {
        return [
            { tag: "alternating", alternate: true, colors: ["normal", "alternate", "normal", "alternate"] },
            { tag: "plain", alternate: false, colors: ["normal", "normal", "normal", "normal"] },
        ]
    }

    function test_alternationByIndex(data) {
        const list = createTemporaryObject(listComponent, canvas)
        const items = [0, 1, 2, 3].map(i => list.itemAtIndex(i))
        for (const item of items)
            item.Tesra.Theme.useAlternateBackgroundColor = data.alternate
        compare(rowColors(items), data.colors)
        // At rest the inner shape would show the row's colour over itself: rows that never
        // showed it have none.
        compare(items[1].background.children.length, 0, "inner shape at rest")
    }

    function test_alternationByRow_data() {
        return [
            { tag: "alternating rows", alternatingRows: true, colors: ["normal", "alternate", "normal", "alternate"] },
            { tag: "plain rows", alternatingRows: false, colors: ["normal", "normal", "normal", "normal"] },
        ]
    }

    function test_alternationByRow(data) {
        const table = createTemporaryObject(tableComponent, canvas, { alternatingRows: data.alternatingRows })
        table.forceLayout()
        const items = [0, 1, 2, 3].map(row => table.itemAtCell(0, row))
        compare(rowColors(items), data.colors)
    }

    // A list's delegates alternate by the delegate model's count of their rows, and follow
    // rows that come and go above them.
    function test_alternationWithRequiredProperties_data() {
        return [
            { tag: "list view", component: requiredListComponent },
            { tag: "repeater", component: requiredRepeaterComponent },
        ]
    }

    function test_alternationWithRequiredProperties(data) {
        const view = createTemporaryObject(data.component, canvas)
        const list = data.component === requiredListComponent
        const itemAt = i => list ? view.itemAtIndex(i) : view.repeater.itemAt(i)
        compare(rowColors([0, 1, 2, 3].map(itemAt)), ["normal", "alternate", "normal", "alternate"])
        if (list) {
            view.model.insert(0, { name: "z" })
            view.forceLayout()
        } else {
            view.repeater.model = ["z", "a", "b", "c", "d"]
        }
        compare(rowColors([0, 1, 2, 3, 4].map(itemAt)), ["normal", "alternate", "normal", "alternate", "normal"])
        if (list) {
            view.model.remove(0)
            view.forceLayout()
            compare(rowColors([0, 1, 2, 3].map(itemAt)), ["normal", "alternate", "normal", "alternate"])
        }
    }

    // A table gives its cells their row whatever they declare.
    function test_tableAlternationWithRequiredProperties_data() {
        return [
            { tag: "row declared", component: requiredRowTableComponent },
            { tag: "row not declared", component: requiredTableComponent },
        ]
    }

    function test_tableAlternationWithRequiredProperties(data) {
        const table = createTemporaryObject(data.component, canvas)
        table.forceLayout()
        compare(rowColors([0, 1, 2, 3].map(row => table.itemAtCell(0, row))), ["normal", "alternate", "normal", "alternate"])
    }

    // Outside a view there is nothing to alternate by.
    function test_noAlternationOutsideAView() {
        const delegate = createTemporaryObject(delegateComponent, canvas)
        delegate.Tesra.Theme.useAlternateBackgroundColor = true
        compare(delegate.background.color, delegate.Tesra.Theme.backgroundColor)
    }

    function test_insets_data() {
        return [
            { tag: "default", vertical: undefined, horizontal: undefined },
            { tag: "vertical 5", vertical: 5, horizontal: 6, top: 3, bottom: 2 },
            { tag: "vertical 4", vertical: 4, horizontal: 0, top: 2, bottom: 2 },
        ]
    }

    function test_insets(data) {
        const background = createTemporaryObject(delegateComponent, canvas).background
        if (data.vertical !== undefined) {
            background.verticalPadding = data.vertical
            background.horizontalPadding = data.horizontal
        }
        const spacing = Tesra.Units.smallSpacing
        const horizontal = data.horizontal ?? spacing
        const top = data.top ?? Math.ceil(spacing / 2)
        const bottom = data.bottom ?? Math.floor(spacing / 2)
        // Made the first time it shows, rounded while it shows something; kept, out of the
        // scene, once it shows nothing again.
        compare(background.children.length, 0, "no inner shape before it shows")
        background.control.highlighted = true
        compare(background.children.length, 1, "inner shape made")
        const inner = background.children[0]
        compare([inner.x, background.width - inner.x - inner.width], [horizontal, horizontal])
        compare([inner.y, background.height - inner.y - inner.height], [top, bottom])
        compare(inner.border.width, 1)
        verify(inner.visible)
        compare(inner.radius, 3)
        background.control.highlighted = false
        verify(!inner.visible)
        compare(background.children[0], inner, "inner shape kept")
    }

    // Inner fill and border on pixels, in the delegate's colour set; the root keeps the row
    // colour around the inner shape.
    function test_looks_data() {
        return [
            { tag: "rest", props: {}, fill: "normal", border: "normal" },
            { tag: "highlighted", props: { highlighted: true }, fill: "highlightColor", border: "highlightColor" },
            { tag: "pressed", props: { down: true }, fill: "highlightColor", border: "highlightColor" },
            { tag: "hovered", hover: true, props: {}, fill: "hover", border: "hoverColor" },
            { tag: "hovered and highlighted", hover: true, props: { highlighted: true }, fill: "highlightColor", border: "highlightColor" },
            { tag: "tab focus", focus: Qt.TabFocusReason, props: {}, fill: "hover", border: "hoverColor" },
            { tag: "other focus", focus: Qt.OtherFocusReason, props: {}, fill: "hover", border: "hoverColor" },
            { tag: "mouse focus", focus: Qt.MouseFocusReason, props: {}, fill: "normal", border: "normal" },
        ]
    }

    function test_looks(data) {
        const delegate = createTemporaryObject(delegateComponent, canvas, data.props)
        if (data.hover)
            mouseMove(delegate, 60, 15)
        if (data.focus !== undefined)
            delegate.forceActiveFocus(data.focus)
        const theme = delegate.Tesra.Theme
        const normal = theme.backgroundColor
        const expected = name => name === "normal" ? normal : name === "hover" ? Pixels.over(theme.hoverColor, 0.3, normal) : theme[name]
        const image = grabImage(delegate)
        const spacing = Tesra.Units.smallSpacing
        const centre = image.pixel(60, 15)
        const border = image.pixel(spacing, 15)
        verify(Pixels.near(centre, expected(data.fill)), "fill " + centre + ", not " + expected(data.fill))
        verify(Pixels.near(border, expected(data.border)), "border " + border + ", not " + expected(data.border))
        verify(Pixels.near(image.pixel(spacing - 1, 15), normal), "row colour beside the shape")
        verify(Pixels.near(image.pixel(60, 0), normal), "row colour above the shape")
    }

    function test_checkedShowsNothing() {
        const delegate = createTemporaryObject(delegateComponent, canvas, { checkable: true, checked: true })
        compare(delegate.background.children.length, 0, "no inner shape")
        const image = grabImage(delegate)
        verify(Pixels.near(image.pixel(60, 15), delegate.Tesra.Theme.backgroundColor), "row colour in the middle")
        verify(Pixels.near(image.pixel(Tesra.Units.smallSpacing, 15), delegate.Tesra.Theme.backgroundColor), "no border")
    }
}
