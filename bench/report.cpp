#include "report.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

struct Metric
{
    const char *key;
    const char *title;
    double scale; // printed value = raw / scale
    bool timing; // timings get a spread, counts do not vary
};

const Metric metrics[] = {
    { "createMs", "create ms", 1, true },
    { "firstFrameMs", "first frame ms", 1, true },
    { "toggleFrameMs", "toggle frame ms", 1, true },
    { "heapBytesPerInstance", "heap KiB/inst", 1024, true },
    { "objectsPerInstance", "objects/inst", 1, false },
    { "itemsPerInstance", "items/inst", 1, false },
};

struct Stat
{
    double median = std::nan("");
    double low = std::nan("");
    double high = std::nan("");
    QString error;
};

Stat statOf(const QList<QJsonObject> &runs, const char *key)
{
    QList<double> values;
    Stat stat;
    for (const QJsonObject &run : runs) {
        if (run.contains(QStringLiteral("error"))) {
            stat.error = run.value(QStringLiteral("error")).toString();
            continue;
        }
        const double value = run.value(QLatin1String(key)).toDouble(std::nan(""));
        if (!std::isnan(value))
            values.append(value);
    }
    if (values.isEmpty())
        return stat;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    stat.median = n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
    stat.low = values.first();
    stat.high = values.last();
    return stat;
}

QString number(double value)
{
    if (std::isnan(value))
        return QStringLiteral("n/a");
    const double magnitude = std::fabs(value);
    return QString::number(value, 'f', magnitude >= 100 ? 0 : magnitude >= 10 ? 1 : 2);
}

QString cell(const Stat &stat, const Metric &metric)
{
    if (std::isnan(stat.median))
        return QStringLiteral("n/a");
    QString text = number(stat.median / metric.scale);
    if (metric.timing && stat.high > stat.low)
        text += QStringLiteral(" (%1-%2)").arg(number(stat.low / metric.scale), number(stat.high / metric.scale));
    return text;
}

double ratio(const Stat &ours, const Stat &theirs)
{
    if (std::isnan(ours.median) || std::isnan(theirs.median) || theirs.median <= 0 || ours.median <= 0)
        return std::nan("");
    return ours.median / theirs.median;
}

void printRow(const QString &first, const QStringList &cells)
{
    QString line = first.leftJustified(14);
    for (const QString &c : cells)
        line += c.leftJustified(24);
    std::printf("%s\n", qPrintable(line.trimmed()));
}

} // namespace

bool writeReport(const BenchResults &results, const QString &directory)
{
    const QString ours = QStringLiteral("coravel");
    const QStringList references = { QStringLiteral("Fusion"), QStringLiteral("Basic") };
    // reference style -> metric index -> ratios over controls
    QMap<QString, QList<QList<double>>> ratios;
    for (const QString &reference : references)
        ratios[reference] = QList<QList<double>>(std::size(metrics));

    QStringList titles;
    for (const Metric &metric : metrics)
        titles.append(QString::fromLatin1(metric.title));

    QString csv = QStringLiteral("control,style,metric,median,min,max,error\n");
    QJsonArray json;

    for (const QString &control : results.controls) {
        const auto byStyle = results.runs.value(control);
        std::printf("\n%s  (%d instances, %d runs; median, spread min-max)\n", qPrintable(control), results.count,
            results.repeats);
        printRow(QStringLiteral("style"), titles);
        QMap<QString, QList<Stat>> stats;
        for (const QString &style : results.styles) {
            QStringList cells;
            QString error;
            for (const Metric &metric : metrics) {
                const Stat stat = statOf(byStyle.value(style), metric.key);
                stats[style].append(stat);
                cells.append(cell(stat, metric));
                error = stat.error;
                csv += QStringLiteral("%1,%2,%3,%4,%5,%6,\"%7\"\n")
                           .arg(control, style, QLatin1String(metric.key), number(stat.median), number(stat.low),
                               number(stat.high), QString(stat.error).replace(QLatin1Char('"'), QLatin1Char('\'')));
            }
            if (!error.isEmpty() && std::isnan(stats[style].first().median))
                cells = { QStringLiteral("failed: ") + error.section(QLatin1Char('\n'), 0, 0) };
            printRow(style, cells);
            json.append(QJsonObject { { QStringLiteral("control"), control }, { QStringLiteral("style"), style },
                { QStringLiteral("runs"), QJsonArray::fromVariantList([&] {
                     QVariantList list;
                     for (const QJsonObject &run : byStyle.value(style))
                         list.append(run.toVariantMap());
                     return list;
                 }()) } });
        }
        if (!stats.contains(ours))
            continue;
        for (const QString &reference : references) {
            if (!stats.contains(reference))
                continue;
            QStringList cells;
            for (qsizetype m = 0; m < qsizetype(std::size(metrics)); ++m) {
                const double r = ratio(stats[ours].at(m), stats[reference].at(m));
                cells.append(number(r));
                if (!std::isnan(r))
                    ratios[reference][m].append(r);
            }
            printRow(QStringLiteral("ours/") + reference, cells);
        }
    }

    if (!results.skipped.isEmpty())
        std::printf("\nSkipped: %s\n", qPrintable(results.skipped.join(QLatin1String("; "))));

    QJsonObject summary;
    for (const QString &reference : references) {
        if (!results.styles.contains(reference) || !results.styles.contains(ours))
            continue;
        QStringList parts;
        QJsonObject means;
        for (qsizetype m = 0; m < qsizetype(std::size(metrics)); ++m) {
            const QList<double> &values = ratios[reference].at(m);
            double logSum = 0;
            for (double value : values)
                logSum += std::log(value);
            const double mean = values.isEmpty() ? std::nan("") : std::exp(logSum / values.size());
            parts.append(QStringLiteral("%1 %2").arg(QLatin1String(metrics[m].title), number(mean)));
            means.insert(QLatin1String(metrics[m].key), values.isEmpty() ? QJsonValue() : QJsonValue(mean));
        }
        std::printf("\nSummary, geometric mean of ours/%s over %lld controls: %s\n", qPrintable(reference),
            qlonglong(ratios[reference].first().size()), qPrintable(parts.join(QLatin1String(", "))));
        summary.insert(QStringLiteral("ours/") + reference, means);
    }
    std::fflush(stdout);

    if (!QDir().mkpath(directory)) {
        std::fprintf(stderr, "coravel-bench: cannot create the output directory \"%s\"\n", qPrintable(directory));
        return false;
    }
    const QJsonObject document { { QStringLiteral("count"), results.count },
        { QStringLiteral("repeats"), results.repeats },
        { QStringLiteral("styles"), QJsonArray::fromStringList(results.styles) },
        { QStringLiteral("skipped"), QJsonArray::fromStringList(results.skipped) },
        { QStringLiteral("summary"), summary }, { QStringLiteral("results"), json } };
    const QList<QPair<QString, QByteArray>> files = {
        { QStringLiteral("results.csv"), csv.toUtf8() },
        { QStringLiteral("results.json"), QJsonDocument(document).toJson() },
    };
    for (const auto &[name, data] : files) {
        QFile file(QDir(directory).filePath(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size()) {
            std::fprintf(stderr, "coravel-bench: cannot write %s\n", qPrintable(file.fileName()));
            return false;
        }
        std::printf("wrote %s\n", qPrintable(QFileInfo(file).absoluteFilePath()));
    }
    return true;
}
