// The wheel handler on a Flickable-like target: wheel events of any angle and pixel delta,
// modifiers and phase, with the target changing, going away and coming from another window.
#include "wheelhandler.h"
#include "natives.h"

static QList<QObject *> make(FuzzInput &in, QQuickItem *parent)
{
    // What the handler reads of a Flickable, as properties of a plain item.
    auto *target = new QQuickItem;
    target->setParentItem(parent);
    target->setSize(QSizeF(48, 48));
    for (const char *name : { "contentX", "contentY", "contentWidth", "contentHeight", "originX", "originY",
             "leftMargin", "rightMargin", "topMargin", "bottomMargin" })
        target->setProperty(name, in.number());
    auto *handler = new TesraWheelHandler;
    handler->setTarget(target);
    return { handler, target };
}

CORAVEL_FUZZ_NATIVES(make)
