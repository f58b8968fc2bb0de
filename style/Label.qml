import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra

T.Label {
    id: control

    color: Tesra.Theme.textColor
    linkColor: Tesra.Theme.linkColor
}
