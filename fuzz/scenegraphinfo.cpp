// The scene-graph information, asked before, while and after windows exist and show.
#include "scenegraphinfo.h"
#include "natives.h"

static QList<QObject *> make(FuzzInput &, QQuickItem *)
{
    return { new SceneGraphInfo };
}

CORAVEL_FUZZ_NATIVES(make)
