import QtQuick
import QtQuick.Templates as T
import org.orvik.tesra as Tesra

T.ApplicationWindow {
    id: window

    Tesra.Theme.colorSet: Tesra.Theme.Window
    color: Tesra.Theme.backgroundColor
}
