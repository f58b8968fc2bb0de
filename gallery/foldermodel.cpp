/*
 * Builds the whole tree once, at construction, by walking a nested literal depth first.
 */
#include "foldermodel.h"

namespace {

struct Folder
{
    const char *name;
    // Does not own its elements: the nested lists last only for the constructor's append() call,
    // so keep no Folder beyond it.
    std::initializer_list<Folder> children;
};

void append(QStandardItem *parent, const std::initializer_list<Folder> &folders)
{
    for (const Folder &folder : folders) {
        auto *item = new QStandardItem(QString::fromLatin1(folder.name));
        item->setEditable(false);
        // An empty list ends the recursion. Children go in before the item is attached, so
        // "Invoices" already holds "2025" and "2026" when "Documents" takes ownership of it.
        append(item, folder.children);
        parent->appendRow(item);
    }
}

} // namespace

FolderModel::FolderModel(QObject *parent)
    : QStandardItemModel(parent)
{
    append(invisibleRootItem(),
        {
            { "Documents",
                {
                    { "Letters", {} },
                    { "Invoices", { { "2025", {} }, { "2026", {} } } },
                    { "Recipes", {} },
                } },
            { "Music", { { "Albums", {} }, { "Playlists", {} } } },
            { "Pictures", { { "Holidays", { { "Coast", {} }, { "Mountains", {} } } }, { "Screenshots", {} } } },
            { "Projects", {} },
        });
}
