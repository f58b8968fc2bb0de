// The framework's colour utilities: brightness and interpolation of any colours and ratio.
#include "colorutils.h"
#include "natives.h"

static QList<QObject *> make(FuzzInput &, QQuickItem *)
{
    return { new TesraColorUtils };
}

CORAVEL_FUZZ_NATIVES(make)
