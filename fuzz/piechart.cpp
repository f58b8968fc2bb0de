// The pie chart and its model sources: a list model of values and colours that the input
// fills, any role name, any angles and thickness, painted in frames.
#include "piechart.h"
#include "modelsource.h"
#include "natives.h"

#include <QStandardItemModel>

static QList<QObject *> make(FuzzInput &in, QQuickItem *parent)
{
    auto *model = new QStandardItemModel;
    const int rows = in.byte() % 12;
    for (int row = 0; row < rows; ++row) {
        auto *entry = new QStandardItem;
        switch (in.byte() % 4) {
        case 0:
            entry->setData(in.number(), Qt::UserRole + 1);
            break;
        case 1:
            entry->setData(FuzzNatives::dictionaryText(in), Qt::UserRole + 1);
            break;
        case 2:
            entry->setData(in.color(), Qt::UserRole + 1);
            break;
        default:
            break;
        }
        entry->setData(in.color(), Qt::UserRole + 2);
        model->appendRow(entry);
    }
    model->setItemRoleNames({ { Qt::UserRole + 1, "value" }, { Qt::UserRole + 2, "color" } });
    auto *values = new ArcplotModelSource;
    values->setModel(model);
    values->setRoleName(QStringLiteral("value"));
    auto *colors = new ArcplotModelSource;
    colors->setModel(model);
    colors->setRoleName(QStringLiteral("color"));
    auto *chart = new ArcplotPieChart;
    chart->setParentItem(parent);
    chart->setSize(QSizeF(32, 32));
    chart->setColorSource(colors);
    QQmlListProperty<ArcplotModelSource> sources = chart->valueSources();
    sources.append(&sources, values);
    // The chart before the sources it reads, the model last.
    return { chart, values, colors, model };
}

CORAVEL_FUZZ_NATIVES(make)
