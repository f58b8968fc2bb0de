#include "scenegraphinfo.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>

int SceneGraphInfo::graphicsApi() const
{
    // Known for good once a window has it: the process never switches renderers.
    static QSGRendererInterface::GraphicsApi known = QSGRendererInterface::Unknown;
    if (known != QSGRendererInterface::Unknown)
        return known;
    const QWindowList windows = QGuiApplication::allWindows();
    for (QWindow *window : windows) {
        auto *quickWindow = qobject_cast<QQuickWindow *>(window);
        // A window's renderer interface exists from its construction, before its scene graph
        // is initialised.
        if (const QSGRendererInterface *renderer = quickWindow ? quickWindow->rendererInterface() : nullptr) {
            known = renderer->graphicsApi();
            if (known != QSGRendererInterface::Unknown)
                break;
        }
    }
    return known;
}
