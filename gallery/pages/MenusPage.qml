import QtQuick
import QtQuick.Controls
import org.orvik.tesra as Tesra

// A menu bar, a context menu with icons, shortcuts, checkable and exclusive items and a
// submenu, and a menu of actions. The screenshot run shows the bar's first menu, the context
// menu and its submenu open at once.
Item {
    id: page

    // Set by the gallery when it renders screenshots.
    // qmllint disable type
    readonly property bool headless: ApplicationWindow.window ? ApplicationWindow.window.headless : false
    // qmllint enable type

    // Popups do not follow the layout direction of the page: their own items are mirrored.
    readonly property bool rightToLeft: menuBar.mirrored
    readonly property list<Menu> menus: [fileMenu, editMenu, viewMenu, contextMenu, recentMenu, alignMenu, olderMenu]

    function mirrorMenus() {
        for (let i = 0; i < menus.length; ++i) {
            const popupItem = menus[i].contentItem.parent
            popupItem.LayoutMirroring.enabled = rightToLeft
            popupItem.LayoutMirroring.childrenInherit = true
        }
    }
    onRightToLeftChanged: mirrorMenus()

    MenuBar {
        id: menuBar
        width: parent.width

        Menu {
            id: fileMenu
            title: "File"
            Action {
                text: "New"
                icon.name: "document-open"
                shortcut: "Ctrl+N"
            }
            Action {
                text: "Save"
                icon.name: "document-save"
                shortcut: "Ctrl+S"
            }
            Action {
                text: "Save all"
                icon.name: "document-save-all"
            }
            MenuSeparator {}
            Menu {
                id: recentMenu
                title: "Recent files"
                MenuItem {
                    text: "Report.odt"
                }
                MenuItem {
                    text: "Budget.ods"
                }
                Menu {
                    id: olderMenu
                    title: "Older files"
                    MenuItem {
                        text: "Minutes.odt"
                    }
                }
            }
            MenuSeparator {}
            MenuItem {
                text: "Quit"
                icon.name: "dialog-close"
            }
        }
        Menu {
            id: editMenu
            title: "Edit"
            Action {
                text: "Undo"
                icon.name: "edit-undo"
                shortcut: "Ctrl+Z"
            }
            Action {
                text: "Cut"
                icon.name: "edit-cut"
                shortcut: "Ctrl+X"
            }
            Action {
                text: "Paste"
                icon.name: "edit-paste"
                shortcut: "Ctrl+V"
                enabled: false
            }
        }
        Menu {
            id: viewMenu
            title: "View"
            MenuItem {
                text: "Line numbers"
                checkable: true
                checked: true
            }
            MenuItem {
                text: "Wrap lines"
                checkable: true
            }
        }
    }

    Rectangle {
        id: area
        anchors { left: parent.left; right: parent.right; top: menuBar.bottom; bottom: parent.bottom; margins: 20 }
        color: "transparent"
        border.color: Tesra.Theme.disabledTextColor
        radius: 3

        Label {
            anchors.centerIn: parent
            text: "Right-click for a context menu"
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onClicked: mouse => contextMenu.popup(mouse.x, mouse.y)
        }

        Menu {
            id: contextMenu
            MenuItem {
                text: "Copy"
                icon.name: "edit-copy"
            }
            MenuItem {
                text: "Refresh"
                icon.name: "view-refresh"
            }
            MenuItem {
                text: "Show hidden files"
                checkable: true
                checked: true
            }
            MenuSeparator {}
            MenuItem {
                text: "Sort by name"
                checkable: true
                autoExclusive: true
                checked: true
            }
            MenuItem {
                text: "Sort by date"
                checkable: true
                autoExclusive: true
            }
            MenuSeparator {}
            Menu {
                id: alignMenu
                title: "Align"
                ActionGroup {
                    id: alignGroup
                }
                Action {
                    text: "Left"
                    checkable: true
                    checked: true
                    ActionGroup.group: alignGroup
                }
                Action {
                    text: "Centre"
                    checkable: true
                    ActionGroup.group: alignGroup
                }
            }
            MenuItem {
                text: "A rather long item that makes the menu wider"
            }
        }
    }

    Component.onCompleted: {
        // As desktops do.
        Qt.styleHints.showShortcutsInContextMenus = true // qmllint disable type
        mirrorMenus()
        if (!headless)
            return
        fileMenu.popup(menuBar.itemAt(0), 0, menuBar.itemAt(0).height)
        contextMenu.popup(area, area.width / 2, 40)
        contextMenu.currentIndex = 1
        recentMenu.open()
    }
}
