// The controls the benchmark knows how to build, and how to change a state on each.
#pragma once

#include <QList>
#include <QString>

struct ControlCase
{
    QString type;
    // Property bindings of one instance; `index` is the instance's number.
    QString properties;
    // A binding that follows `root.flip`: the state the toggle frame changes on every instance.
    QString toggle;
    // Not an item (popups, groups): the instance sits inside a plain Item.
    bool wrapped = false;
};

const QList<ControlCase> &controlCases();
const ControlCase *findCase(const QString &type);
