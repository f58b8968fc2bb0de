// A PNG chart of the results: for each control, our creation time and heap per instance as a
// ratio to each of Qt's styles that was measured.
#pragma once

#include "report.h"

#include <QString>

// Writes the chart to `path`; true without writing when there is nothing to compare.
bool writeChart(const BenchResults &results, const QString &path);
