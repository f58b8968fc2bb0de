/*
 * Gives QML tests a hand from C++: attached themes, ready-made models, lookups below an object and
 * a list of what is animating. The calls share no state. Each works on what the test passes in,
 * and a model belongs to the parent given with it.
 */
#include "testsupport.h"

#include "moduletypes.h"
#include "theme.h"

#include <QStandardItemModel>
#include <QStringListModel>

namespace {

void appendRows(QStandardItem *parent, const QVariantList &rows)
{
    // A row's children are filled in before the row joins its parent. A row without "rows" gives
    // an empty list, which ends the recursion.
    for (const QVariant &row : rows) {
        const QVariantMap map = row.toMap();
        auto *item = new QStandardItem(map.value(QStringLiteral("display")).toString());
        item->setEditable(false);
        appendRows(item, map.value(QStringLiteral("rows")).toList());
        parent->appendRow(item);
    }
}

} // namespace

QObject *TestSupport::tesraTheme(QObject *object) const
{
    // The true makes Qt create the attached theme when the object has none yet.
    return object ? qmlAttachedPropertiesObject<TesraTheme>(object, true) : nullptr;
}

QStringList TestSupport::moduleTypes(const QString &uri) const
{
    return moduleDocumentTypes(uri);
}

QString TestSupport::standaloneControlSource(const QString &type) const
{
    // The leading :: picks the free function; without it the method would call itself.
    return ::standaloneControlSource(type);
}

QObject *TestSupport::stringListModel(const QStringList &strings, QObject *parent) const
{
    return new QStringListModel(strings, parent);
}

QObject *TestSupport::treeModel(const QVariantList &rows, QObject *parent) const
{
    auto *model = new QStandardItemModel(parent);
    appendRows(model->invisibleRootItem(), rows);
    return model;
}

QObject *TestSupport::findChild(QObject *object, const QString &name) const
{
    return object ? object->findChild<QObject *>(name) : nullptr;
}

QStringList TestSupport::runningAnimations(QObject *object) const
{
    QStringList running;
    if (!object)
        return running;
    const QList<QObject *> descendants = object->findChildren<QObject *>();
    for (QObject *child : descendants) {
        // Matching by class name needs no private Qt headers.
        const bool animation = child->inherits("QQuickAbstractAnimation") || child->inherits("QQuickTransition");
        if (!animation || !child->property("running").toBool())
            continue;
        QString target;
        // An animation without a target is described by its QObject parent instead.
        if (QObject *animated = child->property("target").value<QObject *>())
            target = QString::fromLatin1(animated->metaObject()->className());
        else if (child->parent())
            target = QString::fromLatin1(child->parent()->metaObject()->className());
        running.append(QString::fromLatin1(child->metaObject()->className()) + QStringLiteral(" on ") + target);
    }
    return running;
}
