// FolderModel: a small tree of folders for the gallery's tree view, as an application hands a
// tree view a C++ model (Qt 6.4's QML has no tree model of its own).
#pragma once

#include <QStandardItemModel>
#include <QtQml/qqml.h>

class FolderModel : public QStandardItemModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FolderModel(QObject *parent = nullptr);
};
