// Links attached objects of one type along the item tree, so that each knows the nearest one
// above its attachee (its attached parent) and the ones that follow it (its attached children).
#pragma once

#include <QList>
#include <QObject>
#include <QtQml/qqml.h>

#include <memory>

class QQuickItem;
class TesraAttachedObjectPrivate;

// The way up from an attachee: an item's parent items, then its window; a window's transient
// parents. A popup's item leads to its popup, and a popup to its parent item; a popup whose
// parent is a window's overlay leads to the item it is declared in instead (its nearest
// QObject parent that is an item, a popup or a window), so that it takes the colours of where
// it is written, not of the window.
//
// Linking is lazy: an object takes part only once attach() has been called (when something
// first reads a value that depends on its parent). Until then it watches nothing and no
// parent lists it, so an attached object that is only written stays cheap.
class TesraAttachedObject : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    ~TesraAttachedObject() override;

    QObject *attachee() const;
    TesraAttachedObject *attachedParent() const;
    QList<TesraAttachedObject *> attachedChildren() const;
    bool isAttached() const;

protected:
    // `lookup` finds the object of the derived type attached to an object, without creating
    // one (what qmlAttachedPropertiesFunction() returns for the derived type).
    TesraAttachedObject(QObject *attachee, QQmlAttachedPropertiesFunc lookup);

    // Takes over the objects below the attachee that have already attached and now have this
    // one as their nearest; called once from the derived constructor.
    void adoptChildren();
    // Finds the attached parent, watches the way up to it and keeps following it from now on.
    void attach();

    // Called whenever the attached parent changes, and once when the object attaches
    // (with `oldParent` null).
    virtual void attachedParentChange(TesraAttachedObject *newParent, TesraAttachedObject *oldParent);
    // Called when attaching, before the parent is looked up: the derived class starts
    // watching what its own values depend on.
    virtual void attaching() { }

    // The item that shows the attachee: the attachee itself, or a popup's popup item.
    QQuickItem *attacheeItem() const;

private Q_SLOTS:
    // A popup's parent item changed (connected by meta-method: popups have no public header).
    void relinkFromPopup();

private:
    friend class TesraAttachedObjectPrivate;
    std::unique_ptr<TesraAttachedObjectPrivate> d;
};
