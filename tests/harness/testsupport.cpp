#include "testsupport.h"

#include "theme.h"

QObject *TestSupport::tesraTheme(QObject *object) const
{
    return object ? qmlAttachedPropertiesObject<TesraTheme>(object, true) : nullptr;
}
