// TestSupport: reaches what QML syntax cannot, for tests only.
#pragma once

#include <QObject>
#include <QtQml/qqml.h>

class TestSupport : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The framework theme attached to an object that has no id in the test, such as a
    // singleton.
    Q_INVOKABLE QObject *tesraTheme(QObject *object) const;

    // The types a module's qmldir declares, in its order, from the module tree the tests run
    // against.
    Q_INVOKABLE QStringList moduleTypes(const QString &uri) const;

    // A document that makes one of the style's controls on its own, with what its type needs.
    Q_INVOKABLE QString standaloneControlSource(const QString &type) const;

    // A C++ item model of the given strings, as an application hands one to a view; `parent`
    // owns it.
    Q_INVOKABLE QObject *stringListModel(const QStringList &strings, QObject *parent) const;

    // A C++ tree model, as a tree view is given one: each row a map of its "display" text and,
    // for a row with children, their "rows" in the same form; `parent` owns it.
    Q_INVOKABLE QObject *treeModel(const QVariantList &rows, QObject *parent) const;

    // The first object below `object` with the given objectName, as QObject::findChild finds it
    // (and UI test drivers do): any depth, items scheduled for deletion included.
    Q_INVOKABLE QObject *findChild(QObject *object, const QString &name) const;

    // The animations and transitions below `object` (any depth, as QObject children) that are
    // running now, each described by its class and the object it animates.
    Q_INVOKABLE QStringList runningAnimations(QObject *object) const;
};
