// SceneGraphInfo: what the scene graph renders with in this process, for items that are not in
// a window yet. Every window of a process renders through the same adaptation and graphics
// API, so once one window has a scene graph, an item can build what that renderer needs while
// it is being created instead of when it reaches a window.
#pragma once

#include <QObject>
#include <QtQml/qqml.h>

class SceneGraphInfo : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The windows' graphics API, as GraphicsInfo.api gives it (QSGRendererInterface's values);
    // GraphicsInfo.Unknown while no Qt Quick window exists.
    Q_INVOKABLE int graphicsApi() const;
};
