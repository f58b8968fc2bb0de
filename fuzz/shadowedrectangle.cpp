// The shadowed rectangle item: its colour, radius, corners, border and shadow groups set to
// anything, drawn in frames, moved between windows.
#include "shadowedrectangle.h"
#include "natives.h"

static QList<QObject *> make(FuzzInput &, QQuickItem *parent)
{
    auto *rectangle = new TesraShadowedRectangle;
    rectangle->setParentItem(parent);
    rectangle->setSize(QSizeF(32, 24));
    return { rectangle };
}

CORAVEL_FUZZ_NATIVES(make)
