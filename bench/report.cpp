/*
 * Turns collected benchmark measurements into aligned console tables and into CSV and JSON files.
 * The timing report reduces repeated runs to a median, minimum and maximum, divides one style's
 * medians by those of two reference styles and sums the ratios up as geometric means; the
 * instruction report builds similar ratios from single counts. The growth report instead judges
 * controls against bounds and gives a verdict. NaN stands for a missing value: it prints as n/a
 * and stays out of the means. Tables are printed before the files are opened, so a failed write
 * still leaves the console output, but makes the report function return false.
 */
#include "report.h"

#include "cases.h"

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
    // Must match the key in the run's JSON object exactly, since a key that is not found reads as
    // a missing value and not as an error. It also names the metric in the CSV and in the JSON
    // summary.
    const char *key;
    const char *title;
    double scale; // printed value = raw / scale
    bool timing; // timings get a spread, counts do not vary
};

// The position in this array is also the index into the ratios that writeReport collects for its
// summary.
const Metric metrics[] = {
    { "createMs", "create ms", 1, true },
    { "firstFrameMs", "first frame ms", 1, true },
    { "toggleFrameMs", "toggle frame ms", 1, true },
    { "heapBytesPerInstance", "heap KiB/inst", 1024, true },
    { "objectsPerInstance", "objects/inst", 1, false },
    { "itemsPerInstance", "items/inst", 1, false },
};

// Scenes: what each kind measures; a scene's table shows the columns it has values for.
const Metric scenarioMetrics[] = {
    { "createMs", "create ms", 1, true },
    { "firstFrameMs", "first frame ms", 1, true },
    { "startupMs", "to 1st frame ms", 1, true },
    { "startupCpuMs", "CPU ms to 1st frame", 1, true },
    { "heapBytesPerInstance", "heap KiB", 1024, true },
    { "frameCpuMs", "CPU ms/frame", 1, true },
    { "frameMs", "ms/frame", 1, true },
    { "firstOpenFrameMs", "1st open ms", 1, true },
    { "openFrameMs", "open frame ms", 1, true },
    { "openCpuMs", "open CPU ms", 1, true },
    { "closeFrameMs", "close frame ms", 1, true },
    { "closeCpuMs", "close CPU ms", 1, true },
    { "openFrames", "open frames", 1, false },
    { "closeFrames", "close frames", 1, false },
    { "cycleCpuMs", "open+close CPU ms", 1, true },
    { "stillCycleCpuMs", "same, no motion", 1, true },
    { "typeFrameMs", "ms/char", 1, true },
    { "typeCpuMs", "CPU ms/char", 1, true },
    { "scrollFrameMs", "scroll ms/frame", 1, true },
    { "scrollCpuMs", "scroll CPU ms", 1, true },
};

// The numbers stay NaN until a run supplies a value. An error can stand beside valid numbers when
// only some of the runs failed.
struct Stat
{
    double median = std::nan("");
    double low = std::nan("");
    double high = std::nan("");
    QString error;
};

// Reduces the runs of one control and style to one metric's statistics. Failed runs are left out
// of the numbers, and the last failure's text is kept.
Stat statOf(const QList<QJsonObject> &runs, const char *key)
{
    QList<double> values;
    Stat stat;
    for (const QJsonObject &run : runs) {
        if (run.contains(QStringLiteral("error"))) {
            stat.error = run.value(QStringLiteral("error")).toString();
            continue;
        }
        // The NaN default keeps a missing or non-numeric key apart from a measured 0, which would
        // pull the median down.
        const double value = run.value(QLatin1String(key)).toDouble(std::nan(""));
        if (!std::isnan(value))
            values.append(value);
    }
    // Leaves the NaN defaults in place; the median and first() below need at least one value.
    if (values.isEmpty())
        return stat;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    // With an even count the two middle values are averaged: 3, 5, 9 gives 5, while 3, 5, 9, 11
    // gives (5 + 9) / 2 = 7.
    stat.median = n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
    stat.low = values.first();
    stat.high = values.last();
    return stat;
}

// Formats a value for both the console and the CSV, with NaN as n/a.
QString number(double value)
{
    if (std::isnan(value))
        return QStringLiteral("n/a");
    const double magnitude = std::fabs(value);
    // Keeps about three significant digits: 123.4 becomes 123, 12.34 becomes 12.3 and 1.234
    // becomes 1.23. The choice is made before rounding, so 9.996 still gets two decimals and
    // prints as 10.00.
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

// A result below 1 means that ours has the smaller median. Zero and negative medians give NaN,
// because the summary takes the logarithm of these ratios.
double ratio(const Stat &ours, const Stat &theirs)
{
    if (std::isnan(ours.median) || std::isnan(theirs.median) || theirs.median <= 0 || ours.median <= 0)
        return std::nan("");
    return ours.median / theirs.median;
}

// Columns line up only while the text fits: leftJustified pads a short cell but does not cut a
// long one, which pushes the rest of the row to the right.
void printRow(const QString &first, const QStringList &cells)
{
    // Wide enough for the longest control's name (HorizontalHeaderView) and a space.
    QString line = first.leftJustified(22);
    for (const QString &c : cells)
        line += c.leftJustified(24);
    // Trimming removes the padding after the last cell.
    std::printf("%s\n", qPrintable(line.trimmed()));
}

} // namespace

// Prints a table for each control and scene, then the summary, then writes results.csv and
// results.json. False means that the directory or a file could not be written; failed benchmark
// runs show up in the tables but do not change the result.
bool writeReport(const BenchResults &results, const QString &directory)
{
    const QString ours = QStringLiteral("coravel");
    const QStringList references = { QStringLiteral("Fusion"), QStringLiteral("Basic") };
    // reference style -> metric index -> ratios over controls
    QMap<QString, QList<QList<double>>> ratios;
    // Sized in advance, because the table code appends by metric index and the summary reads every
    // index, even those that got no ratio.
    for (const QString &reference : references)
        ratios[reference] = QList<QList<double>>(std::size(metrics));

    QString csv = QStringLiteral("control,style,metric,median,min,max,error\n");
    QJsonArray json;

    // One table: a row per style, then the ratios. Scenes show only the columns they measure
    // and stay out of the summary.
    auto table = [&](const QString &control, const Metric *begin, const Metric *end, bool scene) {
        const auto byStyle = results.runs.value(control);
        QList<const Metric *> shown;
        for (const Metric *metric = begin; metric != end; ++metric) {
            // Control tables keep all their metrics, even ones without a value, so that a column's
            // position equals its index in metrics. Scene tables drop the columns for which no
            // style has a median.
            bool any = !scene;
            for (const QString &style : results.styles)
                any = any || !std::isnan(statOf(byStyle.value(style), metric->key).median);
            if (any)
                shown.append(metric);
        }
        const ScenarioCase *sceneCase = scene ? findScenario(control) : nullptr;
        // The qPrintable pointers refer to temporary byte arrays that live until the end of this
        // statement, so they must not be stored in variables for a later printf.
        std::printf("\n%s%s  (%s%d runs; median, spread min-max)\n", qPrintable(control),
            sceneCase ? qPrintable(QStringLiteral(": ") + sceneCase->description) : "",
            scene ? "" : qPrintable(QStringLiteral("%1 instances, ").arg(results.count)), results.repeats);
        QStringList titles;
        for (const Metric *metric : shown)
            titles.append(QString::fromLatin1(metric->title));
        printRow(QStringLiteral("style"), titles);
        // Holds the statistics per style in the order of the shown columns; the ratio rows below
        // rely on that to pair two styles by position.
        QMap<QString, QList<Stat>> stats;
        for (const QString &style : results.styles) {
            QStringList cells;
            QString error;
            for (const Metric *metric : std::as_const(shown)) {
                const Stat stat = statOf(byStyle.value(style), metric->key);
                stats[style].append(stat);
                cells.append(cell(stat, *metric));
                if (!stat.error.isEmpty())
                    error = stat.error;
                // The multi-argument arg() fills all places in one pass, so a "%1" inside an error
                // text is not replaced in turn. Double quotes in the error become single ones to
                // keep the quoted field intact.
                csv += QStringLiteral("%1,%2,%3,%4,%5,%6,\"%7\"\n")
                           .arg(control, style, QLatin1String(metric->key), number(stat.median), number(stat.low),
                               number(stat.high), QString(stat.error).replace(QLatin1Char('"'), QLatin1Char('\'')));
            }
            // The first line of the error replaces the row only if the first shown metric has no
            // median. If some runs succeeded, their numbers stay and the error appears in the CSV
            // and JSON alone.
            if (!error.isEmpty() && (shown.isEmpty() || std::isnan(stats[style].first().median)))
                cells = { QStringLiteral("failed: ") + error.section(QLatin1Char('\n'), 0, 0) };
            printRow(style, cells);
            // The JSON takes the runs whole, so it keeps the single values that the CSV reduces to
            // median, minimum and maximum.
            json.append(QJsonObject { { QStringLiteral("control"), control }, { QStringLiteral("style"), style },
                { QStringLiteral("runs"), QJsonArray::fromVariantList([&] {
                     QVariantList list;
                     for (const QJsonObject &run : byStyle.value(style))
                         list.append(run.toVariantMap());
                     return list;
                 }()) } });
        }
        // A style gets an entry only once a column has been stored for it, so this also leaves
        // when our style was not run or a scene shows no columns.
        if (!stats.contains(ours))
            return;
        for (const QString &reference : references) {
            if (!stats.contains(reference))
                continue;
            QStringList cells;
            for (qsizetype m = 0; m < shown.size(); ++m) {
                const double r = ratio(stats[ours].at(m), stats[reference].at(m));
                cells.append(number(r));
                // Scenes must stay out here: their m counts only the shown columns and does not
                // match an index in metrics.
                if (!scene && !std::isnan(r))
                    ratios[reference][m].append(r);
            }
            printRow(QStringLiteral("ours/") + reference, cells);
        }
    };

    // The controls have to go through the table first, since that fills the ratios from which the
    // summary is computed.
    for (const QString &control : results.controls)
        table(control, std::begin(metrics), std::end(metrics), false);
    if (!results.scenarios.isEmpty())
        std::printf("\n--- Scenes ---\n");
    for (const QString &scenario : results.scenarios)
        table(scenario, std::begin(scenarioMetrics), std::end(scenarioMetrics), true);

    if (!results.skipped.isEmpty())
        std::printf("\nSkipped: %s\n", qPrintable(results.skipped.join(QLatin1String("; "))));

    QJsonObject summary;
    for (const QString &reference : references) {
        // Without both styles there are no ratios, and the summary would be a line of n/a.
        if (!results.styles.contains(reference) || !results.styles.contains(ours))
            continue;
        QStringList parts;
        QJsonObject means;
        for (qsizetype m = 0; m < qsizetype(std::size(metrics)); ++m) {
            const QList<double> &values = ratios[reference].at(m);
            // The geometric mean is the exponential of the mean logarithm. It treats half and
            // double alike: ratios 0.5 and 2 give 1, where the arithmetic mean would give 1.25.
            double logSum = 0;
            for (double value : values)
                logSum += std::log(value);
            const double mean = values.isEmpty() ? std::nan("") : std::exp(logSum / values.size());
            parts.append(QStringLiteral("%1 %2").arg(QLatin1String(metrics[m].title), number(mean)));
            // A metric without ratios is stored as null, as JSON has no NaN.
            means.insert(QLatin1String(metrics[m].key), values.isEmpty() ? QJsonValue() : QJsonValue(mean));
        }
        std::printf("\nSummary, geometric mean of ours/%s over %lld controls: %s\n", qPrintable(reference),
            qlonglong(ratios[reference].first().size()), qPrintable(parts.join(QLatin1String(", "))));
        summary.insert(QStringLiteral("ours/") + reference, means);
    }
    // Pushes out buffered tables before any message goes to stderr, so the two keep their order
    // when both end up in one log.
    std::fflush(stdout);

    // mkpath also succeeds if the directory already exists, so repeated runs can share one.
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
    // Stops at the first failure, so results.csv may already be written when results.json fails.
    // Existing files are truncated.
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

namespace {

// Creates the parent directories and replaces any existing file. A write that takes fewer bytes
// than given counts as a failure, reported on stderr.
bool writeFile(const QString &path, const QByteArray &data)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        std::fprintf(stderr, "coravel-bench: cannot create the output directory for %s\n", qPrintable(path));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size()) {
        std::fprintf(stderr, "coravel-bench: cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    std::printf("wrote %s\n", qPrintable(QFileInfo(file).absoluteFilePath()));
    return true;
}

// Prints counts in thousands, with one decimal below 100000: 12345 becomes 12.3k and 250000
// becomes 250k.
QString thousands(double value)
{
    if (std::isnan(value))
        return QStringLiteral("n/a");
    return QStringLiteral("%1k").arg(value / 1000, 0, 'f', value >= 100000 ? 0 : 1);
}

// One table of instructions per instance with the ratios ours/each other style, and their
// geometric means.
void printInstructionTable(const QMap<QString, QMap<QString, InstructionCounts>> &perInstance,
    const QStringList &styles, double InstructionCounts::*which)
{
    const QString ours = QStringLiteral("coravel");
    QStringList others = styles;
    others.removeAll(ours);
    QStringList titles = styles;
    // The titles must follow the order in which the cells are appended below: the styles first,
    // then the ratios.
    if (styles.contains(ours))
        for (const QString &other : std::as_const(others))
            titles.append(QStringLiteral("ours/") + other);
    printRow(QStringLiteral("control"), titles);
    // Reads the member that the caller picked through the pointer, create or firstFrame. A style
    // without counts yields NaN, so it is not taken for a default-constructed count.
    auto value = [&](const QMap<QString, InstructionCounts> &counts, const QString &style) {
        return counts.contains(style) ? counts.value(style).*which : std::nan("");
    };
    QMap<QString, QList<double>> ratios;
    for (auto it = perInstance.begin(); it != perInstance.end(); ++it) {
        QStringList cells;
        for (const QString &style : styles)
            cells.append(thousands(value(it.value(), style)));
        if (styles.contains(ours)) {
            for (const QString &other : std::as_const(others)) {
                const double a = value(it.value(), ours);
                const double b = value(it.value(), other);
                // Comparisons with NaN are false, so this one test rejects missing counts as well
                // as zero ones and keeps the logarithm below defined.
                const double r = (b > 0 && a > 0) ? a / b : std::nan("");
                cells.append(number(r));
                if (!std::isnan(r))
                    ratios[other].append(r);
            }
        }
        printRow(it.key(), cells);
    }
    for (const QString &other : std::as_const(others)) {
        const QList<double> &values = ratios.value(other);
        // Avoids dividing by a size of zero. It also skips all the means when our style is not
        // among the styles, as no ratios were collected then.
        if (values.isEmpty())
            continue;
        double logSum = 0;
        for (double v : values)
            logSum += std::log(v);
        std::printf("Geometric mean of ours/%s over %lld controls: %s\n", qPrintable(other), qlonglong(values.size()),
            qPrintable(number(std::exp(logSum / values.size()))));
    }
}

} // namespace

// Prints up to three tables and writes callgrind.csv, whose result is the return value. Scenes use
// only the create count, which for them covers the whole start-up to the first frame. The file is
// written even if both maps are empty, with just its header.
bool writeInstructionReport(const QMap<QString, QMap<QString, InstructionCounts>> &perInstance,
    const QMap<QString, QMap<QString, InstructionCounts>> &scenes, const QStringList &styles, int count,
    const QString &directory)
{
    if (!perInstance.isEmpty()) {
        std::printf("\nInstructions per instance of component.create(), %d instances, under callgrind\n", count);
        printInstructionTable(perInstance, styles, &InstructionCounts::create);
        std::printf("\nInstructions per instance of the first frame that shows them\n");
        printInstructionTable(perInstance, styles, &InstructionCounts::firstFrame);
    }
    if (!scenes.isEmpty()) {
        std::printf("\nInstructions of the start-up window, from loading it to its first frame, in a new process\n");
        printInstructionTable(scenes, styles, &InstructionCounts::create);
    }
    std::fflush(stdout);

    QString csv = QStringLiteral("control,style,instructions_per_instance,first_frame_instructions_per_instance\n");
    for (auto it = perInstance.begin(); it != perInstance.end(); ++it)
        for (const QString &style : styles)
            if (it.value().contains(style))
                csv += QStringLiteral("%1,%2,%3,%4\n")
                           .arg(it.key(), style, QString::number(it.value().value(style).create, 'f', 0),
                               QString::number(it.value().value(style).firstFrame, 'f', 0));
    // The trailing comma leaves the first-frame field empty, so scene rows have the same four
    // columns as the controls.
    for (auto it = scenes.begin(); it != scenes.end(); ++it)
        for (const QString &style : styles)
            if (it.value().contains(style))
                csv += QStringLiteral("%1,%2,%3,\n")
                           .arg(it.key(), style, QString::number(it.value().value(style).create, 'f', 0));
    return writeFile(QDir(directory).filePath(QStringLiteral("callgrind.csv")), csv.toUtf8());
}

// Judges the worker's lines against the bounds and writes stress.csv or soak.csv. True requires
// that there was at least one line, that all verdicts are ok and that the file was written.
bool writeGrowthReport(const QList<QJsonObject> &lines, bool stress, int count, int rounds, double maxHeapGrowth,
    double maxObjectGrowth, const QString &directory)
{
    bool passed = true;
    QString csv = QStringLiteral("control,style,heap_bytes_per_round,objects_per_round,warnings,verdict\n");
    // The two modes report growth under different keys; reading the wrong one would give NaN and
    // the verdict that no growth was measured.
    const QString heapKey = stress ? QStringLiteral("heapGrowthPerCycle") : QStringLiteral("heapGrowthPerIteration");
    const QString objectKey
        = stress ? QStringLiteral("objectGrowthPerCycle") : QStringLiteral("objectGrowthPerIteration");
    if (stress)
        std::printf("\nStress: %d mixed controls, %d switches of scheme, direction, enabled and tablet mode\n"
                    "growth between the same combination one or more cycles of 32 apart, per cycle; bounds: heap "
                    "%g bytes per instance, %g objects\n",
            count, rounds, maxHeapGrowth, maxObjectGrowth);
    else
        std::printf("\nSoak: every control created and destroyed %d times, %d at a time, in one engine\n"
                    "growth per round after the first rounds; bounds: heap %g bytes per instance, %g objects\n",
            rounds, count, maxHeapGrowth, maxObjectGrowth);
    printRow(QStringLiteral("control"),
        { QStringLiteral("heap B/round"), QStringLiteral("objects/round"), QStringLiteral("warnings"),
            QStringLiteral("verdict") });
    // No lines at all counts as a failure, as the loop below would otherwise leave passed true. No
    // CSV is written in this case.
    if (lines.isEmpty()) {
        std::fprintf(stderr, "coravel-bench: the worker reported nothing\n");
        return false;
    }
    for (const QJsonObject &line : lines) {
        const QString control = line.value(QStringLiteral("control")).toString();
        const QString style = line.value(QStringLiteral("style")).toString();
        const QStringList warnings = line.value(QStringLiteral("warnings")).toVariant().toStringList();
        QString verdict = QStringLiteral("ok");
        // Stays NaN for a line with an error, so that its row shows n/a and not a growth of 0.
        double heap = std::nan("");
        double objects = std::nan("");
        if (line.contains(QStringLiteral("error"))) {
            verdict = QStringLiteral("failed: ")
                + line.value(QStringLiteral("error")).toString().section(QLatin1Char('\n'), 0, 0);
        } else {
            heap = line.value(heapKey).toDouble(std::nan(""));
            objects = line.value(objectKey).toDouble(std::nan(""));
            // The soak creates `count` instances a round; the stress window holds `count`.
            const double heapBound = maxHeapGrowth * count;
            // The NaN test must come first, because NaN is not greater than any bound and would
            // pass as ok. The first match decides the verdict. With 100 bytes per instance and 20
            // instances the heap bound is 2000: 2000 passes and 2001 fails. The object bound is
            // not multiplied by the count.
            if (std::isnan(heap) || std::isnan(objects))
                verdict = stress ? QStringLiteral("no growth measured (at least 96 rounds)")
                                 : QStringLiteral("no growth measured (too few rounds?)");
            else if (heap > heapBound)
                verdict = QStringLiteral("heap grows");
            else if (objects > maxObjectGrowth)
                verdict = QStringLiteral("objects grow");
            else if (!warnings.isEmpty())
                verdict = QStringLiteral("warnings");
        }
        // One bad row fails the whole report, but the loop goes on so that the remaining controls
        // are still shown.
        if (verdict != QLatin1String("ok"))
            passed = false;
        printRow(control, { number(heap), number(objects), QString::number(warnings.size()), verdict });
        // Warnings are listed whatever the verdict, since a growth verdict takes precedence over
        // them.
        for (const QString &warning : warnings)
            std::printf("    warning: %s\n", qPrintable(warning));
        csv += QStringLiteral("%1,%2,%3,%4,%5,\"%6\"\n")
                   .arg(control, style, number(heap), number(objects), QString::number(warnings.size()),
                       QString(verdict).replace(QLatin1Char('"'), QLatin1Char('\'')));
    }
    std::printf("%s\n", passed ? "No growth beyond the bounds, no warnings." : "FAILED: see the verdicts above.");
    std::fflush(stdout);
    // Written before the verdicts are combined: inside "passed && writeFile(...)" the call would
    // be skipped on a failure, just when the figures are needed.
    const bool written = writeFile(
        QDir(directory).filePath(stress ? QStringLiteral("stress.csv") : QStringLiteral("soak.csv")), csv.toUtf8());
    return passed && written;
}
