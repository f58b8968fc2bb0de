import QtQuick
import org.orvik.tesra as Tesra

// A one-pixel line in the separator colour of the colour set in effect: the text colour mixed
// into the background, a fifth of the way for Normal and a tenth for Light; in high contrast,
// 0.6 of the way for both, so that the line stands at 3:1 against the background.
Rectangle {
    enum Weight {
        Light,
        Normal
    }

    property int weight: Tesra.Separator.Weight.Normal

    implicitWidth: 1
    implicitHeight: 1
    color: Tesra.ColorUtils.linearInterpolation(Tesra.Theme.backgroundColor, Tesra.Theme.textColor,
                                                Tesra.Settings.highContrast ? 0.6
                                                : weight === Tesra.Separator.Weight.Light ? 0.1 : 0.2)
}
