// Charts.ModelSource: the values of one role of every row of a model, in row order.
#pragma once

#include <QAbstractItemModel>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqml.h>

#include <memory>

class ArcplotModelSourcePrivate;

class ArcplotModelSource : public QObject
{
    Q_OBJECT
    // The role to read, by its name in the model's roleNames() ("value", "color").
    Q_PROPERTY(QString roleName READ roleName WRITE setRoleName NOTIFY roleNameChanged FINAL)
    // Any item model; a QML ListModel is one. Only column 0 is read.
    Q_PROPERTY(QAbstractItemModel *model READ model WRITE setModel NOTIFY modelChanged FINAL)
    Q_PROPERTY(int itemCount READ itemCount NOTIFY dataChanged FINAL)
    QML_NAMED_ELEMENT(ModelSource)

public:
    explicit ArcplotModelSource(QObject *parent = nullptr);
    ~ArcplotModelSource() override;

    QString roleName() const;
    void setRoleName(const QString &roleName);
    QAbstractItemModel *model() const;
    void setModel(QAbstractItemModel *model);

    int itemCount() const;
    // The value of the row, or an invalid value for a row that does not exist.
    Q_INVOKABLE QVariant item(int row) const;
    // Every row's value, read once per change of the model and kept.
    const QVariantList &items() const;

Q_SIGNALS:
    void roleNameChanged();
    void modelChanged();
    // The values changed: rows came or went, data changed, the model or role was replaced.
    void dataChanged();

private:
    void refresh();
    void modelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles);

    std::unique_ptr<ArcplotModelSourcePrivate> d;
};
