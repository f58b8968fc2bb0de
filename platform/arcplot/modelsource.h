// Charts.ModelSource: the values of one role of every row of a model, in row order.
#pragma once

#include <QAbstractItemModel>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqml.h>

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

    QString roleName() const { return m_roleName; }
    void setRoleName(const QString &roleName);
    QAbstractItemModel *model() const { return m_model; }
    void setModel(QAbstractItemModel *model);

    int itemCount() const { return int(m_values.size()); }
    // The value of the row, or an invalid value for a row that does not exist.
    Q_INVOKABLE QVariant item(int row) const { return m_values.value(row); }
    // Every row's value, read once per change of the model and kept.
    const QVariantList &items() const { return m_values; }

Q_SIGNALS:
    void roleNameChanged();
    void modelChanged();
    // The values changed: rows came or went, data changed, the model or role was replaced.
    void dataChanged();

private:
    void refresh();
    void modelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles);

    QString m_roleName;
    QPointer<QAbstractItemModel> m_model;
    QList<QMetaObject::Connection> m_connections;
    QVariantList m_values;
    int m_role = -1;
};
