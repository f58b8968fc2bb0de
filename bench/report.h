// Medians, spreads and ratios of the collected runs: the printed tables, CSV and JSON.
#pragma once

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

struct BenchResults
{
    int count = 0;
    int repeats = 0;
    QStringList styles;
    QStringList controls;
    // Controls the style module does not have, and why each was left out.
    QStringList skipped;
    // control -> style -> one object per run
    QMap<QString, QMap<QString, QList<QJsonObject>>> runs;
};

// Prints the tables and the summary to standard output and writes results.csv and
// results.json into the directory. Returns false (after saying why) if a file cannot be written.
bool writeReport(const BenchResults &results, const QString &directory);
