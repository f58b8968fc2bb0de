pragma Singleton

import QtQuick
import org.orvik.tesra as Tesra

// Separator colours: outlines, frames, grooves and separator lines that are not highlighted.
// The framework theme read here is the one attached to this singleton, so every caller in an
// engine gets the same colours whatever colour set it has chosen for itself.
QtObject {
    function separatorColor(): color {
        switch (Tesra.Theme.colorSet) {
        case Tesra.Theme.Button:
            return separatorColorHelper(Tesra.Theme.backgroundColor, Tesra.Theme.textColor, 0.3)
        case Tesra.Theme.Selection:
            return Tesra.Theme.focusColor
        default:
            return separatorColorHelper(Tesra.Theme.backgroundColor, Tesra.Theme.textColor, 0.2)
        }
    }

    function buttonSeparatorColor(): color {
        return separatorColorHelper(Tesra.Theme.backgroundColor, Tesra.Theme.textColor, 0.3)
    }

    // baseRatio of the way from bg to fg on a light background, half as far on a dark one.
    function separatorColorHelper(bg: color, fg: color, baseRatio: real): color {
        if (Tesra.ColorUtils.brightnessForColor(bg) === Tesra.ColorUtils.Light)
            return Tesra.ColorUtils.linearInterpolation(bg, fg, baseRatio)
        return Tesra.ColorUtils.linearInterpolation(bg, fg, baseRatio / 2)
    }
}
