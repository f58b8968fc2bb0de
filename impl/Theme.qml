pragma Singleton

import QtQuick
import org.orvik.tesra as Tesra

// Separator colours: outlines, frames, grooves and separator lines that are not highlighted.
// The framework theme read here is the one attached to this singleton, so every caller in an
// engine gets the same colours whatever colour set it has chosen for itself.
QtObject {
    // Worked out once per change of scheme or of this singleton's colour set, not on every
    // call: the many outlines that read them would otherwise mix the colours each time.
    readonly property color __separatorColor: {
        switch (Tesra.Theme.colorSet) {
        case Tesra.Theme.Button:
            return separatorColorHelper(Tesra.Theme.backgroundColor, Tesra.Theme.textColor, 0.3)
        case Tesra.Theme.Selection:
            return Tesra.Theme.focusColor
        default:
            return separatorColorHelper(Tesra.Theme.backgroundColor, Tesra.Theme.textColor, 0.2)
        }
    }
    readonly property color __buttonSeparatorColor: separatorColorHelper(Tesra.Theme.backgroundColor,
                                                                         Tesra.Theme.textColor, 0.3)

    function separatorColor(): color {
        return __separatorColor
    }

    function buttonSeparatorColor(): color {
        return __buttonSeparatorColor
    }

    // baseRatio of the way from bg to fg on a light background, half as far on a dark one.
    function separatorColorHelper(bg: color, fg: color, baseRatio: real): color {
        if (Tesra.ColorUtils.brightnessForColor(bg) === Tesra.ColorUtils.Light)
            return Tesra.ColorUtils.linearInterpolation(bg, fg, baseRatio)
        return Tesra.ColorUtils.linearInterpolation(bg, fg, baseRatio / 2)
    }
}
