import QtQuick
import QtQuick.Controls
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// The natively painted items: the dial groove at several angles and sizes, and the five
// symbols at a few sizes and colours, each in the Window and the Button colour sets. The last
// row shows what the colour utilities make of the set's focus colour.
Flickable {
    id: page

    // Every symbol at every size, smallest first.
    readonly property var symbols: {
        const cells = []
        for (const size of [8, 12, 16, 24]) {
            for (const type of [Impl.PaintedSymbol.Checkmark, Impl.PaintedSymbol.LeftArrow, Impl.PaintedSymbol.RightArrow,
                                Impl.PaintedSymbol.UpArrow, Impl.PaintedSymbol.DownArrow])
                cells.push({ type: type, size: size })
        }
        return cells
    }

    contentHeight: column.implicitHeight + 40
    clip: true

    // A groove coloured as the dial control colours it, with its angle and size written below.
    component Groove: Column {
        id: groove

        property real angle: 0
        property int size: 80
        property int thickness: Impl.Units.grooveHeight
        property int grooveWidth: size

        width: Math.max(grooveWidth, 84)
        spacing: 2

        Impl.CoravelDial {
            anchors.horizontalCenter: parent.horizontalCenter
            width: groove.grooveWidth
            height: groove.size
            angle: groove.angle
            grooveThickness: groove.thickness
            // The separator colour of the set the groove sits in.
            backgroundBorderColor: Impl.OColorUtils.mix(Tesra.Theme.backgroundColor, Tesra.Theme.textColor,
                                                        Tesra.Theme.colorSet === Tesra.Theme.Button ? 0.3 : 0.2)
            backgroundColor: Tesra.Theme.backgroundColor
            fillBorderColor: Tesra.Theme.focusColor
            fillColor: Tesra.Theme.alternateBackgroundColor
        }
        Label {
            width: groove.width
            horizontalAlignment: Text.AlignHCenter
            text: groove.angle + "°"
        }
        Label {
            width: groove.width
            horizontalAlignment: Text.AlignHCenter
            text: groove.grooveWidth + "×" + groove.size + ", " + groove.thickness + " px"
            font.pointSize: 8
            opacity: 0.7
        }
    }

    // One symbol on a faint square that shows the item's box.
    component Symbol: Rectangle {
        id: symbolBox

        property int symbolType: Impl.PaintedSymbol.Checkmark
        property int symbolSize: 12
        property color symbolColor: Tesra.Theme.textColor

        width: symbol.width
        height: symbol.height
        color: Tesra.Theme.alternateBackgroundColor

        Impl.PaintedSymbol {
            id: symbol
            // Room for the stroke on every side, as the check indicator leaves it.
            width: symbolBox.symbolSize + penWidth * 2
            height: width
            symbolType: symbolBox.symbolType
            color: symbolBox.symbolColor
        }
    }

    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 20 }
        spacing: 16

        Repeater {
            model: [
                { name: "Window", set: Tesra.Theme.Window, symbols: page.symbols },
                { name: "Button", set: Tesra.Theme.Button, symbols: page.symbols }
            ]
            delegate: Rectangle {
                id: pane

                required property var modelData

                width: parent ? parent.width : 0
                height: paneColumn.implicitHeight + 24
                radius: 4
                Tesra.Theme.colorSet: modelData.set
                Tesra.Theme.inherit: false
                color: Tesra.Theme.backgroundColor
                border.color: Tesra.Theme.alternateBackgroundColor

                Column {
                    id: paneColumn
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
                    spacing: 10

                    Label {
                        text: pane.modelData.name + " set: dial groove"
                        font.bold: true
                    }
                    Flow {
                        width: parent.width
                        spacing: 14
                        Repeater {
                            model: [-140, -70, 0, 70, 140]
                            delegate: Groove {
                                required property real modelData
                                angle: modelData
                            }
                        }
                        Groove { angle: 30; size: 48 }
                        Groove { angle: -100; size: 120; thickness: 10 }
                        Groove { angle: 100; size: 70; grooveWidth: 120 }
                    }

                    Label {
                        text: pane.modelData.name + " set: symbols"
                        font.bold: true
                    }
                    Row {
                        spacing: 6
                        Repeater {
                            model: pane.modelData.symbols
                            delegate: Symbol {
                                required property var modelData
                                anchors.verticalCenter: parent.verticalCenter
                                symbolType: modelData.type
                                symbolSize: modelData.size
                            }
                        }
                    }
                    Row {
                        spacing: 18
                        Repeater {
                            model: ["textColor", "focusColor", "highlightColor", "disabledTextColor", "linkColor"]
                            delegate: Row {
                                id: colorRow
                                required property string modelData
                                spacing: 6
                                Symbol {
                                    symbolSize: 16
                                    symbolColor: Tesra.Theme[colorRow.modelData]
                                }
                                Symbol {
                                    symbolType: Impl.PaintedSymbol.DownArrow
                                    symbolSize: 16
                                    symbolColor: Tesra.Theme[colorRow.modelData]
                                }
                                Label {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: colorRow.modelData
                                }
                            }
                        }
                    }

                    Label {
                        text: pane.modelData.name + " set: colour utilities on the focus colour"
                        font.bold: true
                    }
                    Flow {
                        width: parent.width
                        spacing: 6
                        Repeater {
                            model: [
                                { name: "focus", color: Tesra.Theme.focusColor },
                                { name: "lighten", color: Impl.OColorUtils.lighten(Tesra.Theme.focusColor) },
                                { name: "lighten 0.3, 0", color: Impl.OColorUtils.lighten(Tesra.Theme.focusColor, 0.3, 0) },
                                { name: "darken", color: Impl.OColorUtils.darken(Tesra.Theme.focusColor) },
                                { name: "darken 0.3, 2", color: Impl.OColorUtils.darken(Tesra.Theme.focusColor, 0.3, 2) },
                                { name: "shade -0.1", color: Impl.OColorUtils.shade(Tesra.Theme.focusColor, -0.1) },
                                { name: "tinted background", color: Impl.OColorUtils.tint(Tesra.Theme.backgroundColor, Tesra.Theme.focusColor) },
                                { name: "mixed with text", color: Impl.OColorUtils.mix(Tesra.Theme.focusColor, Tesra.Theme.textColor) }
                            ]
                            delegate: Column {
                                id: swatch
                                required property var modelData
                                spacing: 2
                                Rectangle {
                                    width: 92
                                    height: 28
                                    radius: 3
                                    color: swatch.modelData.color
                                    border.color: Tesra.Theme.alternateBackgroundColor
                                }
                                Label {
                                    width: 92
                                    elide: Text.ElideRight
                                    text: swatch.modelData.name
                                    font.pointSize: 8
                                }
                                Label {
                                    // Contrast on the set's background.
                                    text: Impl.OColorUtils.contrastRatio(swatch.modelData.color,
                                                                         Tesra.Theme.backgroundColor).toFixed(1) + ":1"
                                    font.pointSize: 8
                                    opacity: 0.7
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
