#include "modelsource.h"

ArcplotModelSource::ArcplotModelSource(QObject *parent)
    : QObject(parent)
{
}

void ArcplotModelSource::setRoleName(const QString &roleName)
{
    if (roleName == m_roleName)
        return;
    m_roleName = roleName;
    refresh();
    Q_EMIT roleNameChanged();
}

void ArcplotModelSource::setModel(QAbstractItemModel *model)
{
    if (model == m_model)
        return;
    for (const auto &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_model = model;
    if (model) {
        // Models are small here; any change of shape is read again in full.
        const auto reread = [this] { refresh(); };
        m_connections = {
            connect(model, &QAbstractItemModel::rowsInserted, this, reread),
            connect(model, &QAbstractItemModel::rowsRemoved, this, reread),
            connect(model, &QAbstractItemModel::rowsMoved, this, reread),
            connect(model, &QAbstractItemModel::modelReset, this, reread),
            connect(model, &QAbstractItemModel::layoutChanged, this, reread),
            connect(model, &QAbstractItemModel::dataChanged, this, &ArcplotModelSource::modelDataChanged),
            connect(model, &QObject::destroyed, this,
                [this] {
                    m_connections.clear();
                    refresh();
                    Q_EMIT modelChanged();
                }),
        };
    }
    refresh();
    Q_EMIT modelChanged();
}

void ArcplotModelSource::modelDataChanged(
    const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles)
{
    if (m_role < 0 || topLeft.parent().isValid() || topLeft.column() > 0) {
        // The role may have just come into being (a ListModel with dynamic roles).
        if (m_role < 0)
            refresh();
        return;
    }
    if (!roles.isEmpty() && !roles.contains(m_role))
        return;
    bool changed = false;
    const int last = qMin(bottomRight.row(), int(m_values.size()) - 1);
    for (int row = qMax(0, topLeft.row()); row <= last; ++row) {
        const QVariant value = m_model->data(m_model->index(row, 0), m_role);
        if (value != m_values.at(row)) {
            m_values[row] = value;
            changed = true;
        }
    }
    if (changed)
        Q_EMIT dataChanged();
}

void ArcplotModelSource::refresh()
{
    QVariantList values;
    m_role = -1;
    if (m_model && !m_roleName.isEmpty()) {
        const QByteArray name = m_roleName.toUtf8();
        const QHash<int, QByteArray> roles = m_model->roleNames();
        for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
            if (it.value() == name) {
                m_role = it.key();
                break;
            }
        }
        if (m_role >= 0) {
            const int rows = m_model->rowCount();
            values.reserve(rows);
            for (int row = 0; row < rows; ++row)
                values.append(m_model->data(m_model->index(row, 0), m_role));
        }
    }
    if (values == m_values)
        return;
    m_values = values;
    Q_EMIT dataChanged();
}
