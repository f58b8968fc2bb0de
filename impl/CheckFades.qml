import QtQuick
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// The fades of a CheckIndicator back from its highlights, made the first time a highlight
// goes: each a progress from 0 to 1 over the short duration of how far the fill or the border
// has faded back.
QtObject {
    id: fades

    // The CheckIndicator, untyped: it names this type.
    readonly property QtObject indicator: Impl.LazyPart.host

    readonly property NumberAnimation fill: NumberAnimation {
        target: fades.indicator
        property: "__fillFaded"
        from: 0
        to: 1
        duration: Tesra.Units.shortDuration
        easing.type: Easing.OutCubic
    }
    readonly property NumberAnimation border: NumberAnimation {
        target: fades.indicator
        property: "__borderFaded"
        from: 0
        to: 1
        duration: Tesra.Units.shortDuration
        easing.type: Easing.OutCubic
    }
}
