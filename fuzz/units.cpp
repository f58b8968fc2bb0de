// The framework's units: every setter and reset with any int, the icon sizes too.
#include "units.h"
#include "natives.h"

static QList<QObject *> make(FuzzInput &, QQuickItem *)
{
    return { new TesraUnits };
}

CORAVEL_FUZZ_NATIVES(make)
