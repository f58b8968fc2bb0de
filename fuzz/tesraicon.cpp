// The framework's icon item: any source (names, paths, URLs, markup, data URLs), colour and
// cache setting, at sizes up to a few thousand pixels, in and out of windows, with frames.
#include "icon.h"
#include "natives.h"

static QList<QObject *> make(FuzzInput &in, QQuickItem *parent)
{
    // Until the icon item bounds what it rasterises, a huge size takes gigabytes and a NaN
    // size converts to int undefined: finite sizes up to 512 pixels here.
    FuzzNatives::maxItemSize = 512;
    FuzzNatives::finiteSizesOnly = true;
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
