import QtQuick
import QtQuick.Controls
import org.orvik.tesra as Tesra

// Read-only and editable combo boxes in their common states, one with icons in its list and
// a long one. The screenshot run shows the list with icons open.
Flickable {
    id: page

    // Set by the gallery when it renders screenshots.
    // qmllint disable type
    readonly property bool headless: ApplicationWindow.window ? ApplicationWindow.window.headless : false
    // qmllint enable type

    readonly property var fruits: ["Apple", "Banana", "Cherry", "Damson", "Elderberry"]
    readonly property var files: [
        { name: "Report.odt", icon: "document-save" },
        { name: "Notes.txt", icon: "document-open" },
        { name: "Budget.ods", icon: "document-save-all" },
        { name: "Old draft.odt", icon: "edit-delete" }
    ]

    contentHeight: column.implicitHeight + 40
    clip: true

    component Section: Column {
        property alias title: heading.text
        default property alias samples: flow.data

        width: parent ? parent.width : 0
        spacing: Tesra.Units.largeSpacing

        Tesra.Heading {
            id: heading
            width: parent.width
            // Set explicitly, so that it follows the layout's direction.
            horizontalAlignment: Text.AlignLeft
            level: 4
        }
        Flow {
            id: flow
            width: parent.width
            spacing: Tesra.Units.largeSpacing * 2
        }
    }

    Column {
        id: column
        x: 20
        y: 20
        width: page.width - 40
        spacing: Tesra.Units.largeSpacing * 3

        Section {
            title: "Read-only"

            ComboBox {
                model: page.fruits
            }
            ComboBox {
                model: page.fruits
                currentIndex: 2
                flat: true
            }
            ComboBox {
                id: focusedBox
                model: page.fruits
                currentIndex: 1
            }
            ComboBox {
                model: page.fruits
                enabled: false
            }
        }

        Section {
            title: "Editable"

            ComboBox {
                id: editableBox
                editable: true
                model: page.fruits
                currentIndex: 3
            }
            ComboBox {
                editable: true
                model: page.fruits
                enabled: false
            }
        }

        Section {
            title: "With icons, and a long list"

            ComboBox {
                id: iconBox
                model: page.files
                textRole: "name"
                valueRole: "icon"
                delegate: MenuItem {
                    required property var modelData
                    required property int index
                    width: ListView.view.width
                    text: modelData.name
                    icon.name: modelData.icon
                    highlighted: iconBox.highlightedIndex === index // qmllint disable unqualified
                    Tesra.MnemonicData.enabled: false
                }
            }
            ComboBox {
                model: 10000
                currentIndex: 4711
            }
        }
    }

    Component.onCompleted: {
        if (!headless)
            return
        focusedBox.forceActiveFocus(Qt.TabFocusReason)
        iconBox.popup.open()
    }
}
