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
    // Scenes measured (scenarioCases()), reported apart from the controls.
    QStringList scenarios;
    // Controls the style module does not have, and why each was left out.
    QStringList skipped;
    // control -> style -> one object per run
    QMap<QString, QMap<QString, QList<QJsonObject>>> runs;
};

// Prints the tables and the summary to standard output and writes results.csv and
// results.json into the directory. Returns false (after saying why) if a file cannot be written.
bool writeReport(const BenchResults &results, const QString &directory);

// Instructions per instance under callgrind: of creating an instance, and of the first frame
// that shows it.
struct InstructionCounts
{
    double create = 0;
    double firstFrame = 0;
};

// Instructions per instance (control -> style -> counts): a table for creation and one for the
// first frame, each with the ratios ours/each other style and their geometric means; also
// written to callgrind.csv.
// Scenes measured so (scene -> style -> counts; the start-up scene's whole count in `create`)
// get a table of their own and rows in the file.
bool writeInstructionReport(const QMap<QString, QMap<QString, InstructionCounts>> &perInstance,
    const QMap<QString, QMap<QString, InstructionCounts>> &scenes, const QStringList &styles, int count,
    const QString &directory);

// The soak's or stress run's lines: growth per control (or of the window), warnings, and the
// verdict against the bounds. False when a bound is exceeded, a warning was printed or a file
// cannot be written.
bool writeGrowthReport(const QList<QJsonObject> &lines, bool stress, int count, int rounds, double maxHeapGrowth,
    double maxObjectGrowth, const QString &directory);
