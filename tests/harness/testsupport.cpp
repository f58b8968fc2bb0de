#include "testsupport.h"

#include "theme.h"

#include <QFile>
#include <QStandardItemModel>
#include <QStringListModel>

namespace {

void appendRows(QStandardItem *parent, const QVariantList &rows)
{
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
    return object ? qmlAttachedPropertiesObject<TesraTheme>(object, true) : nullptr;
}

QStringList TestSupport::moduleTypes(const QString &uri) const
{
    const QString modules = qEnvironmentVariable("CORAVEL_TEST_QML_DIR", QStringLiteral(CORAVEL_QML_DIR));
    QFile qmldir(modules + QLatin1Char('/') + QString(uri).replace(QLatin1Char('.'), QLatin1Char('/'))
        + QStringLiteral("/qmldir"));
    QStringList types;
    if (!qmldir.open(QIODevice::ReadOnly | QIODevice::Text))
        return types;
    const QStringList lines = QString::fromUtf8(qmldir.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() == 3 && words.at(2).endsWith(QLatin1String(".qml")))
            types.append(words.at(0));
    }
    return types;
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
