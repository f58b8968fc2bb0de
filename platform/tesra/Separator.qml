import QtQuick
import org.orvik.tesra as Tesra

// A one-pixel line in the separator colour of the colour set in effect: the text colour mixed
// into the background, a fifth of the way for Normal and a tenth for Light.
Rectangle {
    enum Weight {
        Light,
        Normal
    }

    property int weight: Tesra.Separator.Weight.Normal

    implicitWidth: 1
    implicitHeight: 1
    color: Tesra.ColorUtils.linearInterpolation(Tesra.Theme.backgroundColor, Tesra.Theme.textColor,
                                                weight === Tesra.Separator.Weight.Light ? 0.1 : 0.2)
}
