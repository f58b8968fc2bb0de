// The theme attached to a tree of items: any colour set (any int), inheritance and alternate
// backgrounds, with items moving between parents and windows and the scheme switching.
#include "theme.h"
#include "natives.h"
#include "settings.h"

static QList<QObject *> make(FuzzInput &in, QQuickItem *parent)
{
    auto *outer = new QQuickItem;
    outer->setParentItem(parent);
    auto *inner = new QQuickItem;
    inner->setParentItem(outer);
    QList<QObject *> objects = { inner, outer };
    for (QQuickItem *item : { outer, inner })
        objects.append(TesraTheme::qmlAttachedProperties(item));
    if (in.flag()) {
        TesraSettings *settings = TesraSettings::instance();
        // Lives for the process: driven, never deleted.
        settings->setProperty("fuzzKeep", true);
        objects.append(settings);
    }
    return objects;
}

CORAVEL_FUZZ_NATIVES(make)
