pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Dialogs
import Qt.labs.folderlistmodel
import QtQuick.Templates as T
import QtTest
import org.orvik.tesra as Tesra

// Qt Quick Dialogs' own dialogs, which Qt draws with the current style and its palette: each
// opens whole inside an 800 × 600 window and its texts read on what lies under them, in both
// schemes and both directions; a message dialog's buttons never run into each other or into
// "Show Details"; headers and footers follow the scheme.
Item {
    id: root
    width: 800
    height: 600

    Component {
        id: fileComponent
        FileDialog {
            currentFolder: "file:///usr/share"
        }
    }
    Component {
        id: folderComponent
        FolderDialog {
            currentFolder: "file:///usr"
        }
    }
    Component {
        id: messageComponent
        MessageDialog {
            title: "Unsaved changes"
            text: "The document has been modified."
            informativeText: "Do you want to save your changes?"
            detailedText: "Three paragraphs were added and one image was moved."
            buttons: T.Dialog.Save | T.Dialog.Discard | T.Dialog.Cancel
        }
    }
    Component {
        id: fontComponent
        FontDialog {
            title: "Choose a font"
        }
    }
    Component {
        id: colorComponent
        ColorDialog {
            title: "Choose a colour"
            selectedColor: "#3a74d6"
        }
    }

    TestCase {
        name: "QuickDialogs"
        when: windowShown

        property var dialog: null

        function cleanup() {
            // Qt's dialogs outlive the objects that open them: close them before they go.
            if (dialog)
                dialog.close()
            dialog = null
            root.LayoutMirroring.enabled = false
            Tesra.Settings.reset()
        }

        function luminance(c) {
            const linear = v => v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
            return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b)
        }
        function contrast(a, b) {
            const la = luminance(Qt.color(a))
            const lb = luminance(Qt.color(b))
            return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
        }

        // The popup item of the one dialog that is open, in the window's overlay.
        function openPopupItem() {
            const overlay = root.T.Overlay.overlay
            for (let i = 0; i < overlay.children.length; ++i) {
                const child = overlay.children[i]
                if (child.visible && child.width > 0 && child.toString().indexOf("QQuickPopupItem") !== -1)
                    return child
            }
            return null
        }

        // The first item of the given name, or whose type's name holds it.
        function findByName(item, name) {
            if (item.objectName === name || item.toString().indexOf(name) !== -1)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = findByName(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        // Every visible, non-empty text item under an item (labels, the controls' own texts).
        function texts(item, found) {
            // A disabled control's text is dimmed on purpose.
            if (!item.visible || item.opacity === 0 || !item.enabled)
                return found
            if (item.text !== undefined && item.color !== undefined && item.contentWidth !== undefined
                    && String(item.text).trim() !== "" && item.width > 0 && item.height > 0)
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                texts(item.children[i], found)
            return found
        }

        // The colour that covers most of a rectangle of the image: what the text is drawn on.
        function backgroundUnder(image, x, y, width, height) {
            const counts = {}
            let best = ""
            let bestCount = 0
            const stepX = Math.max(1, Math.floor(width / 12))
            const stepY = Math.max(1, Math.floor(height / 4))
            for (let py = Math.ceil(y); py < y + height; py += stepY) {
                for (let px = Math.ceil(x); px < x + width; px += stepX) {
                    if (px < 0 || py < 0 || px >= root.width || py >= root.height)
                        continue
                    const key = String(image.pixel(px, py))
                    counts[key] = (counts[key] || 0) + 1
                    if (counts[key] > bestCount) {
                        bestCount = counts[key]
                        best = key
                    }
                }
            }
            return best
        }

        function openDialog(component) {
            dialog = createTemporaryObject(component, root)
            verify(dialog)
            dialog.parentWindow = root.Window.window
            dialog.open()
            tryVerify(() => openPopupItem() !== null && openPopupItem().opacity === 1)
            const popupItem = openPopupItem()
            // The file lists fill from the file system on their own time, and may start over.
            for (const name of ["fileDialogListView", "folderDialogListView"]) {
                const list = findByName(popupItem, name)
                if (list) {
                    tryVerify(() => (list.model as FolderListModel).status === FolderListModel.Ready
                                    && list.count > 0 && list.currentItem !== null)
                    wait(50)
                    tryVerify(() => (list.model as FolderListModel).status === FolderListModel.Ready)
                }
            }
            // A frame of what is there now: with nothing left to draw none comes, and the wait
            // would run to its timeout.
            root.Window.window.update()
            waitForRendering(root)
            return popupItem
        }

        function test_wholeAndReadable_data() {
            const rows = []
            const kinds = [
                { kind: "file", component: fileComponent },
                { kind: "folder", component: folderComponent },
                { kind: "message", component: messageComponent },
                { kind: "font", component: fontComponent },
                { kind: "color", component: colorComponent },
            ]
            for (const scheme of ["light", "dark"]) {
                for (const kind of kinds) {
                    for (const rtl of [false, true])
                        rows.push({ tag: kind.kind + " " + scheme + (rtl ? " rtl" : ""), kind: kind.kind,
                                    component: kind.component, scheme: scheme, rtl: rtl })
                }
            }
            return rows
        }
        function test_wholeAndReadable(data) {
            Tesra.Settings.colorScheme = data.scheme
            root.LayoutMirroring.enabled = data.rtl
            root.LayoutMirroring.childrenInherit = true
            const popupItem = openDialog(data.component)
            verify(popupItem, "the dialog opened")
            // Whole inside the window.
            verify(popupItem.x >= 0 && popupItem.y >= 0, "top left " + popupItem.x + ", " + popupItem.y)
            verify(popupItem.x + popupItem.width <= root.width, "right edge " + (popupItem.x + popupItem.width))
            verify(popupItem.y + popupItem.height <= root.height, "bottom edge " + (popupItem.y + popupItem.height))

            // Every text reads on what lies under it.
            const image = grabImage(root)
            const breadcrumbBar = findByName(popupItem, "FolderBreadcrumbBar")
            const found = texts(popupItem, [])
            verify(found.length > 2, "the dialog shows texts")
            for (const text of found) {
                // Qt draws the file dialogs' path bar on a fixed white, whatever the palette;
                // no style reaches it.
                if (data.scheme === "dark" && breadcrumbBar && isInside(text, breadcrumbBar))
                    continue
                // The current rows of the font lists are the style's own item delegates, whose
                // highlighted colours are their own suite's matter.
                if (data.kind === "font" && highlightedDelegate(text))
                    continue
                const shown = shownRect(text, Math.min(text.width, Math.max(text.contentWidth, 8)),
                                        Math.min(text.height, Math.max(text.contentHeight, 8)))
                if (!shown)
                    continue
                const background = backgroundUnder(image, shown.x, shown.y, shown.width, shown.height)
                if (background === "")
                    continue
                // Selected text is drawn in its own colour on the selection.
                const selected = text.selectedText !== undefined && text.selectedText !== ""
                const ratio = selected ? contrast(text.selectedTextColor, text.selectionColor)
                                       : contrast(text.color, background)
                verify(ratio >= 4.5, text + " in " + text.parent + " \"" + text.text + "\": " + text.color + " on " + background + " is " + ratio.toFixed(2) + ":1")
            }
        }

        // The part of a text's rectangle that its clipping ancestors let through, in the root's
        // coordinates; null when less than most of a line shows (rows a list keeps out of sight).
        function shownRect(item, width, height) {
            let r = item.mapToItem(root, 0, 0, width, height)
            let left = Math.max(0, r.x), top = Math.max(0, r.y)
            let right = Math.min(root.width, r.x + r.width), bottom = Math.min(root.height, r.y + r.height)
            for (let p = item.parent; p; p = p.parent) {
                if (!p.clip)
                    continue
                const c = p.mapToItem(root, 0, 0, p.width, p.height)
                left = Math.max(left, c.x)
                top = Math.max(top, c.y)
                right = Math.min(right, c.x + c.width)
                bottom = Math.min(bottom, c.y + c.height)
            }
            if (right - left < 4 || bottom - top < height * 0.75)
                return null
            return Qt.rect(left, top, right - left, bottom - top)
        }

        function highlightedDelegate(item) {
            for (let p = item; p; p = p.parent) {
                if ((p as T.ItemDelegate) && (p as T.ItemDelegate).highlighted)
                    return true
            }
            return false
        }

        function isInside(item, ancestor) {
            for (let p = item; p; p = p.parent) {
                if (p === ancestor)
                    return true
            }
            return false
        }

        // The current row of the file lists: HighlightedText on Qt's blend of Highlight into Light.
        function test_currentRowReadable_data() {
            return [
                { tag: "file light", component: fileComponent, scheme: "light", list: "fileDialogListView" },
                { tag: "file dark", component: fileComponent, scheme: "dark", list: "fileDialogListView" },
                { tag: "folder light", component: folderComponent, scheme: "light", list: "folderDialogListView" },
                { tag: "folder dark", component: folderComponent, scheme: "dark", list: "folderDialogListView" },
            ]
        }
        function test_currentRowReadable(data) {
            Tesra.Settings.colorScheme = data.scheme
            const popupItem = openDialog(data.component)
            const list = findByName(popupItem, data.list)
            verify(list)
            tryVerify(() => list.count > 0 && list.currentItem !== null)
            const row = list.currentItem
            verify(row.highlighted)
            // A frame of what is there now: with nothing left to draw none comes, and the wait
            // would run to its timeout.
            root.Window.window.update()
            waitForRendering(root)
            const image = grabImage(root)
            const rowPoint = row.mapToItem(root, 0, 0)
            const fill = image.pixel(rowPoint.x + row.width - 4, rowPoint.y + 2)
            verify(contrast(row.palette.highlightedText, fill) >= 4.5,
                   row.palette.highlightedText + " on " + fill)
            // The row stands out from the rows beside it.
            verify(!Qt.colorEqual(fill, row.palette.window), "the current row is marked")
        }

        // Header and footer are drawn on the palette's Light, which follows the scheme, and the
        // footer's button box shows the same colour as the rest of the footer.
        function test_headerAndFooterFollowTheScheme_data() {
            return [
                { tag: "font light", component: fontComponent, scheme: "light" },
                { tag: "font dark", component: fontComponent, scheme: "dark" },
                { tag: "color light", component: colorComponent, scheme: "light" },
                { tag: "color dark", component: colorComponent, scheme: "dark" },
            ]
        }
        function test_headerAndFooterFollowTheScheme(data) {
            Tesra.Settings.colorScheme = data.scheme
            const popupItem = openDialog(data.component)
            const box = findByName(popupItem, "DialogButtonBox")
            verify(box)
            const image = grabImage(root)
            const boxPoint = box.mapToItem(root, 0, 0)
            // Inside the box's top padding, and beside the box in the footer.
            const inBox = image.pixel(boxPoint.x + box.width / 2, boxPoint.y + 4)
            const beside = image.pixel(popupItem.x + 8, boxPoint.y + 4)
            verify(Qt.colorEqual(inBox, beside), "one footer background: " + inBox + " and " + beside)
            const dark = data.scheme === "dark"
            verify((luminance(Qt.color(beside)) < 0.2) === dark, "the footer follows the scheme: " + beside)
        }

        function test_messageButtonsApart_data() {
            return [
                { tag: "light", scheme: "light", rtl: false },
                { tag: "dark rtl", scheme: "dark", rtl: true },
            ]
        }
        function test_messageButtonsApart(data) {
            Tesra.Settings.colorScheme = data.scheme
            root.LayoutMirroring.enabled = data.rtl
            root.LayoutMirroring.childrenInherit = true
            const popupItem = openDialog(messageComponent)
            const box = findByName(popupItem, "buttonBox")
            const details = findByName(popupItem, "detailedTextButton")
            verify(box && details)
            const rects = [details.mapToItem(root, 0, 0, details.width, details.height)]
            for (let i = 0; i < box.count; ++i) {
                const button = box.itemAt(i)
                rects.push(button.mapToItem(root, 0, 0, button.width, button.height))
            }
            const boxRect = box.mapToItem(root, 0, 0, box.width, box.height)
            for (let i = 0; i < rects.length; ++i) {
                // Inside the dialog, and the box's buttons inside the box.
                verify(rects[i].x >= popupItem.x && rects[i].x + rects[i].width <= popupItem.x + popupItem.width)
                if (i > 0)
                    verify(rects[i].x >= boxRect.x - 0.5 && rects[i].x + rects[i].width <= boxRect.x + boxRect.width + 0.5,
                           "button " + i + " leaves its box")
                for (let j = i + 1; j < rects.length; ++j) {
                    const apart = rects[i].x + rects[i].width <= rects[j].x + 0.5 || rects[j].x + rects[j].width <= rects[i].x + 0.5
                    verify(apart, "buttons " + i + " and " + j + " overlap")
                }
            }
        }
    }
}
