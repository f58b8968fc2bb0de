// The types a module's qmldir declares as documents, in its order, from the module tree the
// tests run against (CORAVEL_TEST_QML_DIR, or the build's); and how a suite makes one of the
// style's controls on its own.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

inline QStringList moduleDocumentTypes(const QString &uri)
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

// A document of one control of the style, made on its own: a tree row is given its place by
// its view, and Qt 6.4's selection rectangle crashes when it is disabled without a target.
inline QString standaloneControlSource(const QString &type)
{
    QString properties;
    if (type == QLatin1String("TreeViewDelegate"))
        properties = QStringLiteral("treeView: null; isTreeNode: true; hasChildren: true; expanded: false; depth: 1; "
                                    "current: false; selected: false; row: 0; model: ({ display: \"Row\" })");
    else if (type == QLatin1String("SelectionRectangle"))
        properties = QStringLiteral("target: TableView {}");
    return QStringLiteral("import QtQuick\nimport QtQuick.Controls\n%1 { %2 }\n").arg(type, properties);
}
