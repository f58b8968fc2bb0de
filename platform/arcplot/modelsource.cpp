/*
 * Keeps a flat copy of one role's values from a model's top-level rows and signals when that copy
 * changes. refresh() resolves the role name to a number and reads the rows again; it runs on a new
 * name, a new model and changes to the model's shape. Plain data changes take a shorter path
 * through modelDataChanged(), which patches the affected rows. Both emit dataChanged only if a
 * value really differs.
 */
#include "modelsource.h"

#include <QPointer>

class ArcplotModelSourcePrivate
{
public:
    QString roleName;
    QPointer<QAbstractItemModel> model;
    QList<QMetaObject::Connection> connections;
    QVariantList values;
    // Number behind roleName as refresh() last resolved it; -1 while there is no model, no name or
    // no match.
    int role = -1;
};

ArcplotModelSource::ArcplotModelSource(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<ArcplotModelSourcePrivate>())
{
}

ArcplotModelSource::~ArcplotModelSource() = default;

QString ArcplotModelSource::roleName() const
{
    return d->roleName;
}

QAbstractItemModel *ArcplotModelSource::model() const
{
    return d->model;
}

int ArcplotModelSource::itemCount() const
{
    return int(d->values.size());
}

QVariant ArcplotModelSource::item(int row) const
{
    return d->values.value(row);
}

const QVariantList &ArcplotModelSource::items() const
{
    return d->values;
}

void ArcplotModelSource::setRoleName(const QString &roleName)
{
    if (roleName == d->roleName)
        return;
    d->roleName = roleName;
    refresh();
    Q_EMIT roleNameChanged();
}

void ArcplotModelSource::setModel(QAbstractItemModel *model)
{
    if (model == d->model)
        return;
    // The old model may live on, so its signals have to be cut or it would keep triggering reads
    // of the new one.
    for (const auto &connection : std::as_const(d->connections))
        disconnect(connection);
    d->connections.clear();
    d->model = model;
    if (model) {
        // Models are small here; any change of shape is read again in full.
        const auto reread = [this] { refresh(); };
        d->connections = {
            connect(model, &QAbstractItemModel::rowsInserted, this, reread),
            connect(model, &QAbstractItemModel::rowsRemoved, this, reread),
            connect(model, &QAbstractItemModel::rowsMoved, this, reread),
            connect(model, &QAbstractItemModel::modelReset, this, reread),
            connect(model, &QAbstractItemModel::layoutChanged, this, reread),
            connect(model, &QAbstractItemModel::dataChanged, this, &ArcplotModelSource::modelDataChanged),
            connect(model, &QObject::destroyed, this,
                [this] {
                    // QObject has already cleared the QPointer when it emits destroyed, so
                    // refresh() sees no model and empties the values.
                    d->connections.clear();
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
    // Rows below a parent and changes that start past column 0 do not touch the values.
    if (d->role < 0 || topLeft.parent().isValid() || topLeft.column() > 0) {
        // The role may have just come into being (a ListModel with dynamic roles).
        if (d->role < 0)
            refresh();
        return;
    }
    // An empty list of roles means that any role may have changed.
    if (!roles.isEmpty() && !roles.contains(d->role))
        return;
    bool changed = false;
    // Only rows already held are patched: with 3 values, a change of rows 1 to 5 touches rows 1
    // and 2.
    const int last = qMin(bottomRight.row(), int(d->values.size()) - 1);
    for (int row = qMax(0, topLeft.row()); row <= last; ++row) {
        const QVariant value = d->model->data(d->model->index(row, 0), d->role);
        if (value != d->values.at(row)) {
            d->values[row] = value;
            changed = true;
        }
    }
    if (changed)
        Q_EMIT dataChanged();
}

void ArcplotModelSource::refresh()
{
    QVariantList values;
    d->role = -1;
    if (d->model && !d->roleName.isEmpty()) {
        const QByteArray name = d->roleName.toUtf8();
        const QHash<int, QByteArray> roles = d->model->roleNames();
        for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
            if (it.value() == name) {
                d->role = it.key();
                break;
            }
        }
        if (d->role >= 0) {
            const int rows = d->model->rowCount();
            values.reserve(rows);
            for (int row = 0; row < rows; ++row)
                values.append(d->model->data(d->model->index(row, 0), d->role));
        }
    }
    if (values == d->values)
        return;
    d->values = values;
    Q_EMIT dataChanged();
}
