// One benchmark process: one style, the requested controls or scenes, one run each.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

struct WorkerOptions
{
    enum Mode {
        // Creation, frames, memory and objects per instance (one JSON line a control).
        Measure,
        // Under callgrind: only component.create() is instrumented, once for the scene without
        // instances and once with them; the driver reads the two dumps.
        Instructions,
        // The scenes of scenarioCases() named in `controls`.
        Scenarios,
        // Every control created and destroyed `iterations` times in one engine.
        Soak,
        // `count` mixed controls in one window, switched between schemes, directions, enabled
        // and tablet mode `iterations` times.
        Stress,
        // Every control once through what the soak does in a round, nothing measured: for
        // memory checkers, under which a round costs a thousand times as much.
        Once,
    };
    Mode mode = Measure;
    QString style;
    QStringList controls;
    int count = 500;
    int iterations = 0;
    // The soak's bound, bytes per instance and round: a control above it soaks on for longer.
    double maxHeapGrowth = 16;
};

// Prints one JSON object a line on standard output. Returns the process's exit code.
int runWorker(const WorkerOptions &options);

// The Qt Quick Controls style name behind a benchmark style name ("coravel" is ours).
QString qtStyleName(const QString &style);
