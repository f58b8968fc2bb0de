// One benchmark process: one style, every requested control, one run each.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// Measures each control and prints one JSON object a line on standard output.
int runWorker(const QString &style, const QStringList &controls, int count);

// The Qt Quick Controls style name behind a benchmark style name ("coravel" is ours).
QString qtStyleName(const QString &style);
