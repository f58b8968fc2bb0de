// The framework's icon item: any source (names, paths, URLs, markup, data URLs), colour and
// cache setting, at any size, in and out of windows, with frames.
#include "icon.h"
#include "natives.h"

static QList<QObject *> make(FuzzInput &in, QQuickItem *parent)
{
    // Past what any window shows: what is rasterised stays bounded.
    FuzzNatives::maxItemSize = 100000;
    QList<QObject *> objects;
    const int count = 1 + in.byte() % 3;
    for (int i = 0; i < count; ++i) {
        auto *icon = new TesraIcon;
        icon->setParentItem(parent);
        icon->setSize(QSizeF(16, 16));
        objects.append(icon);
    }
    return objects;
}

CORAVEL_FUZZ_NATIVES(make)
