// Apart from the layout's test, whose icon value has the name of Qt's own.
#include <QtQuickTemplates2/private/qquickabstractbutton_p.h>

QObject *createPlainButton()
{
    return new QQuickAbstractButton;
}
