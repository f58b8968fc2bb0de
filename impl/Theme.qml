pragma Singleton

import QtQuick
import org.orvik.tesra as Tesra

// Separator colours: outlines, frames, grooves and separator lines that are not highlighted.
// The framework theme read here is the one attached to this singleton, so every caller in an
// engine gets the same colours whatever colour set it has chosen for itself.
QtObject {
    // True in the framework's high-contrast schemes. One flag for every piece: where a piece
    // draws a colour at a fixed opacity (focus ring bands, the scroll handle) it draws it opaque
    // while this holds, and outlines mix more of the text colour in (see separatorColorHelper).
    readonly property bool highContrast: Tesra.Settings.highContrast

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

    // baseRatio of the way from bg to fg on a light background, half as far on a dark one. In
    // high contrast, 0.6 of the way on either: an outline then stands at 3:1 or more against
    // both backgrounds of the set.
    function separatorColorHelper(bg: color, fg: color, baseRatio: real): color {
        if (highContrast)
            return Tesra.ColorUtils.linearInterpolation(bg, fg, 0.6)
        if (Tesra.ColorUtils.brightnessForColor(bg) === Tesra.ColorUtils.Light)
            return Tesra.ColorUtils.linearInterpolation(bg, fg, baseRatio)
        return Tesra.ColorUtils.linearInterpolation(bg, fg, baseRatio / 2)
    }
}
