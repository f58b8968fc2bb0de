import QtQuick
import QtQuick.Controls
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// The icon-and-label layout in its four display modes, unmirrored and mirrored. The outer line
// is the layout's own box, the dotted one its available box (inside the paddings); the icon and
// label rectangles it computes are outlined in the focus and highlight colours.
Flickable {
    id: page

    contentHeight: column.implicitHeight + 40
    clip: true

    component LayoutBox: Column {
        id: box

        property int display: Impl.IconLabelLayout.TextBesideIcon
        property bool mirrored: false
        property int alignment: Qt.AlignCenter
        property string caption
        property int boxWidth: 230
        property int boxHeight: 72

        spacing: 4

        Component {
            id: themeIcon
            Tesra.Icon {
                property bool firstLayoutCompleted: false
                visible: valid
            }
        }
        Component {
            id: labelText
            Label {
                property bool firstLayoutCompleted: false
                elide: Text.ElideRight
            }
        }

        Label {
            text: box.caption
            opacity: 0.8
        }

        Rectangle {
            width: box.boxWidth
            height: box.boxHeight
            // Only the layout's own mirrored property mirrors what is inside, whatever the
            // direction of the page, so each box shows what its caption says.
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            color: Tesra.Theme.backgroundColor
            border.color: Tesra.Theme.textColor
            border.width: 1

            Impl.IconLabelLayout {
                id: layout
                anchors.fill: parent
                iconComponent: themeIcon
                labelComponent: labelText
                // Linter gap "value types" (CONTRIBUTING.md).
                // qmllint disable unqualified property type
                icon.name: "document-save"
                icon.width: 22
                icon.height: 22
                // qmllint enable unqualified property type
                text: "Save the document"
                color: Tesra.Theme.textColor
                spacing: Tesra.Units.smallSpacing * 2
                leftPadding: 10
                rightPadding: 24
                topPadding: 8
                bottomPadding: 8
                display: box.display
                mirrored: box.mirrored
                alignment: box.alignment
            }

            // The available box: the start padding is on the right when mirrored.
            Rectangle {
                x: layout.mirrored ? layout.rightPadding : layout.leftPadding
                y: layout.topPadding
                width: layout.availableWidth
                height: layout.availableHeight
                color: "transparent"
                border.color: Tesra.Theme.disabledTextColor
                border.width: 1
                opacity: 0.6
            }
            Rectangle {
                visible: layout.hasIcon
                x: layout.iconRect.x
                y: layout.iconRect.y
                width: layout.iconRect.width
                height: layout.iconRect.height
                color: "transparent"
                border.color: Tesra.Theme.focusColor
                border.width: 1
            }
            Rectangle {
                visible: layout.hasLabel
                x: layout.labelRect.x
                y: layout.labelRect.y
                width: layout.labelRect.width
                height: layout.labelRect.height
                color: "transparent"
                border.color: Tesra.Theme.focusColor
                border.width: 1
                opacity: 0.7
            }
        }
    }

    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 20 }
        spacing: 14

        Label {
            text: "Display modes"
            font.bold: true
        }
        Label {
            width: parent.width
            wrapMode: Text.WordWrap
            text: "Paddings 10 at the start, 24 at the end, 8 above and below. "
                + "Mirroring puts the start on the right."
        }

        Grid {
            columns: 2
            columnSpacing: 24
            rowSpacing: 14

            LayoutBox {
                caption: "Icon only"
                display: Impl.IconLabelLayout.IconOnly
            }
            LayoutBox {
                caption: "Icon only, mirrored"
                display: Impl.IconLabelLayout.IconOnly
                mirrored: true
            }
            LayoutBox {
                caption: "Text only"
                display: Impl.IconLabelLayout.TextOnly
            }
            LayoutBox {
                caption: "Text only, mirrored"
                display: Impl.IconLabelLayout.TextOnly
                mirrored: true
            }
            LayoutBox {
                caption: "Text beside icon"
                display: Impl.IconLabelLayout.TextBesideIcon
            }
            LayoutBox {
                caption: "Text beside icon, mirrored"
                display: Impl.IconLabelLayout.TextBesideIcon
                mirrored: true
            }
            LayoutBox {
                caption: "Text under icon"
                display: Impl.IconLabelLayout.TextUnderIcon
            }
            LayoutBox {
                caption: "Text under icon, mirrored"
                display: Impl.IconLabelLayout.TextUnderIcon
                mirrored: true
            }
        }

        Label {
            text: "Aligned to the start"
            font.bold: true
        }
        Grid {
            columns: 2
            columnSpacing: 24
            rowSpacing: 14

            LayoutBox {
                caption: "Beside, start and top"
                alignment: Qt.AlignLeft | Qt.AlignTop
            }
            LayoutBox {
                caption: "Beside, start and top, mirrored"
                alignment: Qt.AlignLeft | Qt.AlignTop
                mirrored: true
            }
            LayoutBox {
                caption: "Under, start, narrow: the text is elided"
                display: Impl.IconLabelLayout.TextUnderIcon
                alignment: Qt.AlignLeft
                boxWidth: 110
            }
            LayoutBox {
                caption: "Under, start, narrow, mirrored"
                display: Impl.IconLabelLayout.TextUnderIcon
                alignment: Qt.AlignLeft
                boxWidth: 110
                mirrored: true
            }
        }
    }
}
