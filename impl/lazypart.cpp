#include "lazypart.h"

#include <QHash>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>

namespace {

// The module's documents, as its qmldir prefers them.
const QString documentBase = QStringLiteral("qrc:/qt/qml/org/orvik/coravel/impl/");

// One component per document, children of their engine: they go with it.
QHash<QQmlEngine *, QHash<QString, QQmlComponent *>> &components()
{
    static QHash<QQmlEngine *, QHash<QString, QQmlComponent *>> cache;
    return cache;
}

} // namespace

LazyPartAttached::LazyPartAttached(QObject *object)
    : QObject(object)
{
    // An object inside a part: it learns of the piece from the part's own attached object, the
    // first one above it. The part's own is set up by the maker before its bindings run.
    for (QObject *o = object->parent(); o; o = o->parent()) {
        if (auto *above = qobject_cast<LazyPartAttached *>(qmlAttachedPropertiesObject<LazyPart>(o, false))) {
            m_host = above->m_host;
            m_settled = above->m_settled;
            connect(above, &LazyPartAttached::settledChanged, this, [this, above] { setSettled(above->settled()); });
            break;
        }
    }
}

void LazyPartAttached::setSettled(bool settled)
{
    if (m_settled == settled)
        return;
    m_settled = settled;
    emit settledChanged();
}

LazyPart::LazyPart(QObject *parent)
    : QObject(parent)
{
}

LazyPart::~LazyPart()
{
    // Out of the scene before it goes, so that its host never draws it half destroyed.
    if (auto *item = qobject_cast<QQuickItem *>(m_object))
        item->setParentItem(nullptr);
}

void LazyPart::setPart(const QString &part)
{
    m_part = part;
}

void LazyPart::setWhen(bool when)
{
    if (m_when == when)
        return;
    m_when = when;
    emit whenChanged();
    // Until the declaring document is complete, its bindings are still arriving.
    if (!m_complete)
        return;
    if (when && !m_object) {
        m_object = make(parent(), m_part, false);
        emit objectChanged();
    } else if (!when && !m_keep) {
        dropObject();
    }
}

void LazyPart::setKeep(bool keep)
{
    m_keep = keep;
}

void LazyPart::componentComplete()
{
    // A control built in the part's state gets the part now, arriving as a handler that made
    // it on the state's change would have made it.
    m_complete = true;
    if (m_when && !m_object) {
        m_object = make(parent(), m_part, false);
        emit objectChanged();
    }
}

QQmlComponent *LazyPart::component(QQmlEngine *engine, const QString &part)
{
    if (!engine)
        return nullptr;
    auto &cache = components();
    auto perEngine = cache.find(engine);
    if (perEngine == cache.end()) {
        perEngine = cache.insert(engine, {});
        QObject::connect(engine, &QObject::destroyed, [engine] { components().remove(engine); });
    }
    QQmlComponent *&component = (*perEngine)[part];
    if (!component) {
        component = new QQmlComponent(
            engine, QUrl(documentBase + part + QLatin1String(".qml")), QQmlComponent::PreferSynchronous, engine);
        if (component->isError())
            qWarning().noquote() << component->errorString();
    }
    return component;
}

LazyPartAttached *LazyPart::qmlAttachedProperties(QObject *object)
{
    return new LazyPartAttached(object);
}

QObject *LazyPart::make(QObject *host, const QString &part, bool settled, QQuickItem *scene)
{
    QQmlEngine *engine = qmlEngine(host);
    QQmlComponent *component = LazyPart::component(engine, part);
    if (!component || !component->isReady())
        return nullptr;
    QObject *object = component->beginCreate(engine->rootContext());
    if (!object)
        return nullptr;
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    // Owned by its host and drawn in it, before the part's bindings first read either.
    object->setParent(host);
    if (auto *item = qobject_cast<QQuickItem *>(object))
        item->setParentItem(scene ? scene : qobject_cast<QQuickItem *>(host));
    auto *attached = static_cast<LazyPartAttached *>(qmlAttachedPropertiesObject<LazyPart>(object, true));
    attached->m_host = host;
    attached->m_settled = settled;
    component->completeCreate();
    attached->setSettled(true);
    return object;
}

void LazyPart::drop(QObject *part)
{
    if (!part)
        return;
    // Out of the scene at once; deleted later, as it may be in use up the stack.
    if (auto *item = qobject_cast<QQuickItem *>(part))
        item->setParentItem(nullptr);
    part->deleteLater();
}

void LazyPart::dropObject()
{
    if (!m_object)
        return;
    drop(m_object);
    m_object = nullptr;
    emit objectChanged();
}

QQmlComponent *Parts::component(const QString &part) const
{
    return LazyPart::component(qmlEngine(this), part);
}

QQmlComponent *Parts::contentIcon() const
{
    if (!m_contentIcon)
        m_contentIcon = component(QStringLiteral("ContentIcon"));
    return m_contentIcon;
}

QQmlComponent *Parts::selectionHandleTopLeft() const
{
    if (!m_selectionHandleTopLeft)
        m_selectionHandleTopLeft = component(QStringLiteral("SelectionHandleTopLeft"));
    return m_selectionHandleTopLeft;
}

QQmlComponent *Parts::selectionHandleBottomRight() const
{
    if (!m_selectionHandleBottomRight)
        m_selectionHandleBottomRight = component(QStringLiteral("SelectionHandleBottomRight"));
    return m_selectionHandleBottomRight;
}

QObject *Parts::make(QObject *host, const QString &part, QQuickItem *scene) const
{
    return host ? LazyPart::make(host, part, true, scene) : nullptr;
}

void Parts::drop(QObject *part) const
{
    LazyPart::drop(part);
}
