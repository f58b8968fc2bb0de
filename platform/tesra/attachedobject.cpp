#include "attachedobject.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVarLengthArray>

#include <utility>

namespace {

// Popups come from Qt Quick Templates, whose classes are private: they are reached through
// their meta-objects. A popup shows its background and content in a popup item, whose
// QObject parent is the popup and whose parent item is the overlay while it is open.
struct PopupAccess
{
    int parentProperty = -1;
    QMetaMethod parentChanged;
};

const PopupAccess &popupAccess(const QObject *popup)
{
    // Indices of QQuickPopup's own members are the same in every class derived from it.
    static PopupAccess access;
    if (access.parentProperty < 0) {
        const QMetaObject *meta = popup->metaObject();
        while (meta && qstrcmp(meta->className(), "QQuickPopup") != 0)
            meta = meta->superClass();
        if (meta) {
            access.parentProperty = meta->indexOfProperty("parent");
            access.parentChanged = meta->method(meta->indexOfSignal("parentChanged()"));
        }
    }
    return access;
}

bool isPopup(const QObject *object)
{
    return object && object->inherits("QQuickPopup");
}

// The popup an item shows, if it is a popup item.
QObject *popupOfItem(const QQuickItem *item)
{
    QObject *parent = item->parent();
    // An item declared in a popup has the popup as QObject parent too, but a parent item of
    // its own; the popup item alone is parented to the popup and shown in the overlay.
    if (!parent || parent == item->parentItem() || !item->inherits("QQuickPopupItem") || !isPopup(parent))
        return nullptr;
    return parent;
}

QQuickItem *popupParentItem(const QObject *popup)
{
    const PopupAccess &access = popupAccess(popup);
    if (access.parentProperty < 0)
        return nullptr;
    return popup->metaObject()->property(access.parentProperty).read(popup).value<QQuickItem *>();
}

// Where the way up leaves a popup: the item it is shown from, except that a popup shown in a
// window's overlay (as drawers are, so that nothing clips them) leads to where it is declared:
// the nearest item, popup or window among its QObject parents. Null when it is shown nowhere.
QObject *popupExit(const QObject *popup)
{
    QQuickItem *shownFrom = popupParentItem(popup);
    if (!shownFrom || !shownFrom->inherits("QQuickOverlay"))
        return shownFrom;
    for (QObject *ancestor = popup->parent(); ancestor; ancestor = ancestor->parent()) {
        if (qobject_cast<QQuickItem *>(ancestor) || isPopup(ancestor))
            return ancestor;
        if (auto *window = qobject_cast<QQuickWindow *>(ancestor))
            return window->contentItem();
    }
    // Created without a parent: the overlay is all there is.
    return shownFrom;
}

QQuickItem *popupItemOf(const QObject *popup)
{
    const auto children = popup->children();
    for (QObject *child : children) {
        if (auto *item = qobject_cast<QQuickItem *>(child); item && popupOfItem(item) == popup)
            return item;
    }
    return nullptr;
}

} // namespace

class TesraAttachedObjectPrivate
{
public:
    // What can change the way up from the attachee; each is watched while attached.
    enum class Watch { ItemParent, ItemWindow, PopupParent, TransientParent };
    struct Step
    {
        QObject *object;
        Watch watch;
    };
    struct Link
    {
        QObject *object;
        Watch watch;
        QMetaObject::Connection connection;
    };
    enum class State { Detached, Attaching, Attached };
    // Most ways up are short; keep them off the heap.
    using Steps = QVarLengthArray<Step, 8>;

    TesraAttachedObjectPrivate(TesraAttachedObject *q, QObject *attachee, QQmlAttachedPropertiesFunc lookup);

    TesraAttachedObject *attachedTo(QObject *object) const;
    TesraAttachedObject *findParent(Steps *steps, const QObject *known, TesraAttachedObject *knownAttached) const;
    void relink(const QObject *known = nullptr, TesraAttachedObject *knownAttached = nullptr);
    void watch(const Steps &steps);
    QMetaObject::Connection connect(const Step &step);
    void setParent(TesraAttachedObject *parent);
    void adoptBelow(QQuickItem *item);
    void adoptPopupsOf(QObject *holder);
    void adoptIn(QObject *object, QQuickItem *item);

    TesraAttachedObject *const q;
    QObject *const attachee;
    QQuickItem *const item;
    QObject *const popup;
    QQuickItem *const popupItem;
    const QQmlAttachedPropertiesFunc lookup;
    State state = State::Detached;
    bool dying = false;
    TesraAttachedObject *parent = nullptr;
    QList<TesraAttachedObject *> children;
    QList<Link> links;
};

TesraAttachedObjectPrivate::TesraAttachedObjectPrivate(
    TesraAttachedObject *q, QObject *attachee, QQmlAttachedPropertiesFunc lookup)
    : q(q)
    , attachee(attachee)
    , item(qobject_cast<QQuickItem *>(attachee))
    , popup(!item && isPopup(attachee) ? attachee : nullptr)
    , popupItem(popup ? popupItemOf(popup) : nullptr)
    , lookup(lookup)
{
}

TesraAttachedObject *TesraAttachedObjectPrivate::attachedTo(QObject *object) const
{
    auto *attached = static_cast<TesraAttachedObject *>(qmlAttachedPropertiesObject(object, lookup, false));
    return attached && !attached->d->dying ? attached : nullptr;
}

// Walks up from the attachee to the nearest attached object, recording what to watch on the
// way. `known` is an object whose attached object the engine may not have stored yet (one
// being constructed), given as `knownAttached`.
TesraAttachedObject *TesraAttachedObjectPrivate::findParent(
    Steps *steps, const QObject *known, TesraAttachedObject *knownAttached) const
{
    auto attachedAt = [&](QObject *object) -> TesraAttachedObject * {
        if (object == known)
            return knownAttached;
        return object == attachee ? nullptr : attachedTo(object);
    };

    // Leaves the popup `from`, which the way up has reached, for the item it leads to; popups
    // declared in popups are passed through on the way.
    enum class Exit { Found, Item, Nowhere, Loop };
    auto leavePopup = [&](QObject *from, QQuickItem **to, TesraAttachedObject **found) {
        for (QObject *at = from;;) {
            // A popup declared or shown inside its own content would lead back here.
            for (const Step &step : std::as_const(*steps)) {
                if (step.object == at)
                    return Exit::Loop;
            }
            if ((*found = attachedAt(at)))
                return Exit::Found;
            steps->append({ at, Watch::PopupParent });
            QObject *up = popupExit(at);
            if (!up)
                return Exit::Nowhere;
            if (!isPopup(up)) {
                *to = static_cast<QQuickItem *>(up);
                return Exit::Item;
            }
            at = up;
        }
    };

    QQuickItem *current = item;
    if (popup) {
        TesraAttachedObject *found = nullptr;
        switch (leavePopup(popup, &current, &found)) {
        case Exit::Found:
            return found;
        case Exit::Item:
            break;
        case Exit::Nowhere:
        case Exit::Loop:
            return nullptr;
        }
        if (TesraAttachedObject *attached = attachedAt(current))
            return attached;
    } else if (auto *window = qobject_cast<QWindow *>(attachee)) {
        for (QWindow *w = window; w; w = w->transientParent()) {
            if (TesraAttachedObject *attached = attachedAt(w))
                return attached;
            steps->append({ w, Watch::TransientParent });
        }
        return nullptr;
    } else if (!item) {
        // A plain object follows its QObject parents; they are not watched.
        for (QObject *ancestor = attachee ? attachee->parent() : nullptr; ancestor; ancestor = ancestor->parent()) {
            if (TesraAttachedObject *attached = attachedAt(ancestor))
                return attached;
        }
        return nullptr;
    }

    for (;;) {
        QQuickItem *next = nullptr;
        if (QObject *shownPopup = popupOfItem(current)) {
            TesraAttachedObject *found = nullptr;
            switch (leavePopup(shownPopup, &next, &found)) {
            case Exit::Found:
                return found;
            case Exit::Loop:
                return nullptr;
            case Exit::Item:
            case Exit::Nowhere:
                break;
            }
        } else {
            steps->append({ current, Watch::ItemParent });
            next = current->parentItem();
        }
        if (!next)
            break;
        if (TesraAttachedObject *attached = attachedAt(next))
            return attached;
        current = next;
    }

    // At the top of the tree: the window, then the windows it is transient for.
    steps->append({ current, Watch::ItemWindow });
    for (QWindow *w = current->window(); w; w = w->transientParent()) {
        if (TesraAttachedObject *attached = attachedAt(w))
            return attached;
        steps->append({ w, Watch::TransientParent });
    }
    return nullptr;
}

QMetaObject::Connection TesraAttachedObjectPrivate::connect(const Step &step)
{
    auto relinkNow = [this] { relink(); };
    switch (step.watch) {
    case Watch::ItemParent:
        return QObject::connect(static_cast<QQuickItem *>(step.object), &QQuickItem::parentChanged, q, relinkNow);
    case Watch::ItemWindow:
        return QObject::connect(static_cast<QQuickItem *>(step.object), &QQuickItem::windowChanged, q, relinkNow);
    case Watch::TransientParent:
        return QObject::connect(static_cast<QWindow *>(step.object), &QWindow::transientParentChanged, q, relinkNow);
    case Watch::PopupParent: {
        const QMetaMethod relinkMethod = q->metaObject()->method(q->metaObject()->indexOfSlot("relinkFromPopup()"));
        return QObject::connect(step.object, popupAccess(step.object).parentChanged, q, relinkMethod);
    }
    }
    return {};
}

// Watches what the walk recorded. Links still in place keep their connections; a connection
// whose sender is gone no longer counts as in place, even if another object took its address.
void TesraAttachedObjectPrivate::watch(const Steps &steps)
{
    qsizetype kept = 0;
    const qsizetype common = qMin(qsizetype(steps.size()), links.size());
    while (kept < common && links.at(kept).object == steps.at(kept).object
        && links.at(kept).watch == steps.at(kept).watch && links.at(kept).connection)
        ++kept;
    for (qsizetype i = kept; i < links.size(); ++i)
        QObject::disconnect(links.at(i).connection);
    links.resize(kept);
    for (qsizetype i = kept; i < steps.size(); ++i)
        links.append({ steps.at(i).object, steps.at(i).watch, connect(steps.at(i)) });
}

void TesraAttachedObjectPrivate::relink(const QObject *known, TesraAttachedObject *knownAttached)
{
    Steps steps;
    TesraAttachedObject *found = findParent(&steps, known, knownAttached);
    watch(steps);
    // Popups shown in each other's content lead up to each other, and so may the objects in
    // them: the one that would close the ring stays out of it and has nothing to follow.
    for (TesraAttachedObject *above = found; above; above = above->d->parent) {
        if (above == q) {
            found = nullptr;
            break;
        }
    }
    if (found)
        found->attach();
    setParent(found);
}

void TesraAttachedObjectPrivate::setParent(TesraAttachedObject *newParent)
{
    if (newParent == parent)
        return;
    TesraAttachedObject *oldParent = parent;
    if (oldParent)
        oldParent->d->children.removeOne(q);
    parent = newParent;
    if (newParent)
        newParent->d->children.append(q);
    if (state == State::Attached)
        q->attachedParentChange(newParent, oldParent);
}

void TesraAttachedObjectPrivate::adoptBelow(QQuickItem *below)
{
    const auto childItems = below->childItems();
    for (QQuickItem *child : childItems)
        adoptIn(child, child);
    adoptPopupsOf(below);
}

// Popups declared in `holder` that lead up to it: those shown from it, and those shown in the
// overlay.
void TesraAttachedObjectPrivate::adoptPopupsOf(QObject *holder)
{
    const auto objects = holder->children();
    for (QObject *object : objects) {
        if (!qobject_cast<QQuickItem *>(object) && isPopup(object) && popupExit(object) == holder)
            adoptIn(object, popupItemOf(object));
    }
}

void TesraAttachedObjectPrivate::adoptIn(QObject *object, QQuickItem *shownIn)
{
    if (TesraAttachedObject *attached = attachedTo(object)) {
        // Only objects that have attached follow anything; the rest find us when they attach.
        if (attached->d->state == State::Attached)
            attached->d->relink(attachee, q);
        return;
    }
    if (shownIn)
        adoptBelow(shownIn);
}

TesraAttachedObject::TesraAttachedObject(QObject *attachee, QQmlAttachedPropertiesFunc lookup)
    : QObject(attachee)
    , d(std::make_unique<TesraAttachedObjectPrivate>(this, attachee, lookup))
{
}

TesraAttachedObject::~TesraAttachedObject()
{
    d->dying = true;
    if (d->parent)
        d->parent->d->children.removeOne(this);
    // Whatever followed this object is left without a parent: walking up from here could
    // meet objects that are being destroyed along with the attachee.
    const auto children = std::exchange(d->children, {});
    const QList<QPointer<TesraAttachedObject>> guarded(children.cbegin(), children.cend());
    for (const QPointer<TesraAttachedObject> &child : guarded) {
        if (!child)
            continue;
        child->d->parent = nullptr;
        child->attachedParentChange(nullptr, this);
    }
}

QObject *TesraAttachedObject::attachee() const
{
    return d->attachee;
}

TesraAttachedObject *TesraAttachedObject::attachedParent() const
{
    return d->parent;
}

QList<TesraAttachedObject *> TesraAttachedObject::attachedChildren() const
{
    return d->children;
}

bool TesraAttachedObject::isAttached() const
{
    return d->state == TesraAttachedObjectPrivate::State::Attached;
}

QQuickItem *TesraAttachedObject::attacheeItem() const
{
    return d->item ? d->item : d->popupItem;
}

void TesraAttachedObject::adoptChildren()
{
    if (QQuickItem *below = attacheeItem())
        d->adoptBelow(below);
    else if (auto *window = qobject_cast<QQuickWindow *>(d->attachee))
        d->adoptBelow(window->contentItem());
    // Popups declared in a popup's own properties, and shown in the overlay, lead up to it.
    if (d->popup)
        d->adoptPopupsOf(d->popup);
}

void TesraAttachedObject::attach()
{
    if (d->state != TesraAttachedObjectPrivate::State::Detached)
        return;
    d->state = TesraAttachedObjectPrivate::State::Attaching;
    attaching();
    d->relink();
    d->state = TesraAttachedObjectPrivate::State::Attached;
    attachedParentChange(d->parent, nullptr);
}

void TesraAttachedObject::attachedParentChange(TesraAttachedObject *, TesraAttachedObject *)
{
}

void TesraAttachedObject::relinkFromPopup()
{
    d->relink();
}
