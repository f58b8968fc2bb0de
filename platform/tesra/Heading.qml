import QtQuick
import QtQuick.Controls
import org.orvik.tesra as Tesra

// A label that opens a section. Level 1 is the largest; level 5 has the size of body text, so
// only its weight sets it apart.
Label {
    property int level: 1

    readonly property real __scale: [1.5, 1.3, 1.15, 1.05, 1.0][Math.max(1, Math.min(5, level)) - 1]
    readonly property font __base: Tesra.Theme.defaultFont

    font.pointSize: __base.pointSize > 0 ? __base.pointSize * __scale : __base.pixelSize * 0.75 * __scale
    font.weight: Font.DemiBold
    Accessible.role: Accessible.Heading
}
