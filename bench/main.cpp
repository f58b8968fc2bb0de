// coravel-bench: creates N instances of every control in one component and measures creation
// time, the first frame, a frame after a state change on all of them, and the memory and
// objects each instance adds. Each style runs in its own process (a style is chosen once per
// process); runs alternate between the styles and repeat, and the medians are compared.
// Other modes: instructions per instance under callgrind, scenes (animations, popups, typing,
// long lists), a soak (create and destroy, look for growth) and a stress run.
#include "cases.h"
#include "chart.h"
#include "report.h"
#include "worker.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

// Serves as the default of --styles and as the list of names it accepts; the comparison is exact,
// so "fusion" is refused. Its order is also the order in which the styles take their first turns
// by default.
const QStringList knownStyles = { QStringLiteral("coravel"), QStringLiteral("Basic"), QStringLiteral("Fusion"),
    QStringLiteral("Material"), QStringLiteral("Universal") };

// What the soak and the stress run allow before they fail. Objects: a control that keeps one
// QObject per round shows 1; half of that is the limit. Heap: bytes per instance and round. A
// sound control, once the engine's caches for its type are filled (a few hundred instances),
// shows a few bytes at most over a long enough tail of rounds; a leaked piece that is no
// QObject (an image, a texture, a path, a few hundred bytes) costs many times the limit.
constexpr double defaultMaxHeapGrowth = 16;
// The stress window keeps its instances: what it measures is growth from switching and using
// them, per instance and cycle, where the engine's and the renderer's tables move by more.
constexpr double defaultMaxStressHeapGrowth = 512;
constexpr double defaultMaxObjectGrowth = 0.5;

// Returns the exit code 2, so that main can end with it in one statement; failed runs end with 1
// instead.
int usageError(const QCommandLineParser &parser, const QString &message)
{
    std::fprintf(stderr, "coravel-bench: %s\n\n%s", qPrintable(message), qPrintable(parser.helpText()));
    return 2;
}

// The types the style module declares, from its qmldir.
QStringList styleTypes(QString *error)
{
    // CORAVEL_QML_DIR has to be a macro that expands to a string literal, as the compiler joins it
    // with the rest of the path. The place searched is therefore fixed when the program is built.
    const QString path = QStringLiteral(CORAVEL_QML_DIR "/org/orvik/coravel/qmldir");
    QFile qmldir(path);
    if (!qmldir.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot read the style's qmldir at %1: build the project first").arg(path);
        return {};
    }
    QStringList types;
    const QList<QByteArray> lines = qmldir.readAll().split('\n');
    for (const QByteArray &line : lines) {
        // simplified() folds runs of blanks, so the number of words is reliable. `Button 1.0
        // Button.qml` has three words and gives Button; a module line has two and a singleton line
        // four, so both are passed over. A type declared for several versions is listed once per
        // line, which makes no difference to the contains() tests in main.
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() == 3 && words.at(2).endsWith(".qml"))
            types.append(QString::fromUtf8(words.at(0)));
    }
    return types;
}

// Starts from the driver's environment as it is at the moment of the call, so what main and
// runCallgrind set with qputenv reaches the workers, and a value the user has set is kept.
QProcessEnvironment workerEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A window asks for its next frame through a timer of the platform plugin, 5 ms by
    // default: a frame time would then be that wait for a scene with little to draw, or the
    // work alone when the frame came another way. Without the wait it is the work.
    if (!environment.contains(QStringLiteral("QT_QPA_UPDATE_IDLE_TIME")))
        environment.insert(QStringLiteral("QT_QPA_UPDATE_IDLE_TIME"), QStringLiteral("0"));
    return environment;
}

QStringList workerArguments(const QString &mode, const QString &style, const QStringList &controls, int count,
    int iterations = 0, double maxHeapGrowth = defaultMaxHeapGrowth)
{
    return { QStringLiteral("--worker"), QStringLiteral("--mode"), mode, QStringLiteral("--styles"), style,
        QStringLiteral("--controls"), controls.join(QLatin1Char(',')), QStringLiteral("--count"),
        QString::number(count), QStringLiteral("--iterations"), QString::number(iterations),
        QStringLiteral("--max-heap-growth"), QString::number(maxHeapGrowth) };
}

// Runs a worker (or a tool that runs one) to its end and returns its JSON lines; false after
// saying why when it fails.
bool runProcess(const QString &program, const QStringList &arguments, const QString &what, QList<QJsonObject> &lines)
{
    QProcess worker;
    // Warnings of the worker go straight to our standard error; its results come as JSON lines.
    worker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    worker.setProcessEnvironment(workerEnvironment());
    worker.start(program, arguments);
    if (!worker.waitForStarted()) {
        std::fprintf(
            stderr, "coravel-bench: cannot start %s: %s\n", qPrintable(program), qPrintable(worker.errorString()));
        return false;
    }
    // No time limit: the default of QProcess is 30 seconds, which a slow style or a run under
    // callgrind can exceed.
    worker.waitForFinished(-1);
    // A worker that crashes or ends with another code than 0 counts as a whole failure, and what
    // it had printed by then is dropped.
    if (worker.exitStatus() != QProcess::NormalExit || worker.exitCode() != 0) {
        std::fprintf(stderr, "coravel-bench: the %s worker failed (%s %d)\n", qPrintable(what),
            worker.exitStatus() == QProcess::NormalExit ? "exit code" : "crashed, signal", worker.exitCode());
        return false;
    }
    // Reading after the end gives the whole output at once, so no line is cut in half between two
    // reads.
    const QList<QByteArray> output = worker.readAllStandardOutput().split('\n');
    for (const QByteArray &line : output) {
        if (line.trimmed().isEmpty())
            continue;
        // Text that isn't a JSON object parses to an empty one, which has no "control" and is
        // dropped, so other output on the same channel doesn't reach the results.
        const QJsonObject run = QJsonDocument::fromJson(line).object();
        if (!run.value(QStringLiteral("control")).toString().isEmpty())
            lines.append(run);
    }
    return true;
}

// Starts this same program as a worker for one style and files each line it returns under its
// control and then its style. Calls add up: after five repeats a control has five entries per
// style, and the chart takes its medians over them. When the worker fails, `results` is left as it
// was.
bool runStyle(const QString &mode, const QString &style, const QStringList &controls, int count, BenchResults &results)
{
    QList<QJsonObject> lines;
    if (!runProcess(
            QCoreApplication::applicationFilePath(), workerArguments(mode, style, controls, count), style, lines))
        return false;
    for (const QJsonObject &run : std::as_const(lines))
        results.runs[run.value(QStringLiteral("control")).toString()][style].append(run);
    return true;
}

// The dumps of one callgrind run ("baseline", "instances", "baseline frame", "frame"):
// instructions of each, by name.
bool readCallgrindDumps(const QString &outFile, QMap<QString, double> &totals, QString *error,
    const QStringList &names = { QStringLiteral("baseline"), QStringLiteral("instances"),
        QStringLiteral("baseline frame"), QStringLiteral("frame") })
{
    totals.clear();
    const QFileInfo info(outFile);
    const QStringList parts = QDir(info.absolutePath()).entryList({ info.fileName() + QStringLiteral(".*") });
    for (const QString &part : parts) {
        QFile file(info.absoluteDir().filePath(part));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QString trigger;
        double total = std::nan("");
        while (!file.atEnd()) {
            const QByteArray line = file.readLine().trimmed();
            if (line.startsWith("desc: Trigger: Client Request: "))
                trigger = QString::fromUtf8(line.mid(int(qstrlen("desc: Trigger: Client Request: "))));
            else if (line.startsWith("summary: ") || line.startsWith("totals: "))
                total = line.mid(line.indexOf(' ') + 1).split(' ').first().toDouble();
        }
        if (names.contains(trigger) && !std::isnan(total))
            totals.insert(trigger, total);
    }
    for (const QString &name : names) {
        if (!totals.contains(name)) {
            *error = QStringLiteral("no \"%1\" dump in %2.*").arg(name, outFile);
            return false;
        }
    }
    return true;
}

int runCallgrind(const QStringList &styles, const QStringList &controls, const QStringList &scenarios, int count,
    const QString &output)
{
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    if (valgrind.isEmpty()) {
        std::fprintf(stderr,
            "coravel-bench: --callgrind needs valgrind (Debian package valgrind; scripts/install-deps "
            "installs it)\n");
        return 1;
    }
    // Qt seeds its hashes at random in every process, which moves the counts by about half a
    // percent from run to run; a fixed seed makes them repeat to a few in a hundred thousand.
    if (qEnvironmentVariableIsEmpty("QT_HASH_SEED"))
        qputenv("QT_HASH_SEED", "0");
    const QString dumps = QDir(output).filePath(QStringLiteral("callgrind"));
    if (!QDir().mkpath(dumps)) {
        std::fprintf(stderr, "coravel-bench: cannot create \"%s\"\n", qPrintable(dumps));
        return 1;
    }
    // control -> style -> instructions per instance
    QMap<QString, QMap<QString, InstructionCounts>> perInstance;
    for (const QString &control : controls) {
        for (const QString &style : styles) {
            const QString outFile = QDir(dumps).filePath(QStringLiteral("%1-%2.out").arg(style, control));
            for (const QString &old : QDir(dumps).entryList({ QFileInfo(outFile).fileName() + QStringLiteral("*") }))
                QFile::remove(QDir(dumps).filePath(old));
            std::fprintf(stderr, "callgrind: %s, %s\n", qPrintable(control), qPrintable(style));
            QStringList arguments = { QStringLiteral("--tool=callgrind"), QStringLiteral("--instr-atstart=no"),
                QStringLiteral("--callgrind-out-file=") + outFile, QStringLiteral("--quiet"),
                QCoreApplication::applicationFilePath() };
            arguments += workerArguments(QStringLiteral("instructions"), style, { control }, count);
            QList<QJsonObject> lines;
            if (!runProcess(valgrind, arguments, style + QStringLiteral(" callgrind"), lines))
                return 1;
            if (!lines.isEmpty() && lines.first().contains(QStringLiteral("error"))) {
                std::fprintf(stderr, "coravel-bench: %s in %s: %s\n", qPrintable(control), qPrintable(style),
                    qPrintable(lines.first().value(QStringLiteral("error")).toString()));
                perInstance[control][style] = { std::nan(""), std::nan("") };
                continue;
            }
            QMap<QString, double> totals;
            QString error;
            if (!readCallgrindDumps(outFile, totals, &error)) {
                std::fprintf(stderr, "coravel-bench: %s\n", qPrintable(error));
                return 1;
            }
            perInstance[control][style] = {
                (totals.value(QStringLiteral("instances")) - totals.value(QStringLiteral("baseline"))) / count,
                (totals.value(QStringLiteral("frame")) - totals.value(QStringLiteral("baseline frame"))) / count
            };
        }
    }
    // The start-up scene: instructions from loading the window to its first frame, one
    // process a style (the scene's one dump, "startup").
    QMap<QString, QMap<QString, InstructionCounts>> scenes;
    if (scenarios.contains(QStringLiteral("startup"))) {
        for (const QString &style : styles) {
            const QString outFile = QDir(dumps).filePath(QStringLiteral("%1-startup.out").arg(style));
            for (const QString &old : QDir(dumps).entryList({ QFileInfo(outFile).fileName() + QStringLiteral("*") }))
                QFile::remove(QDir(dumps).filePath(old));
            std::fprintf(stderr, "callgrind: startup, %s\n", qPrintable(style));
            QStringList arguments = { QStringLiteral("--tool=callgrind"), QStringLiteral("--instr-atstart=no"),
                QStringLiteral("--callgrind-out-file=") + outFile, QStringLiteral("--quiet"),
                QCoreApplication::applicationFilePath() };
            arguments += workerArguments(QStringLiteral("scenarios"), style, { QStringLiteral("startup") }, count);
            QList<QJsonObject> lines;
            if (!runProcess(valgrind, arguments, style + QStringLiteral(" callgrind"), lines))
                return 1;
            QMap<QString, double> totals;
            QString error;
            if (!lines.isEmpty() && lines.first().contains(QStringLiteral("error")))
                error = lines.first().value(QStringLiteral("error")).toString();
            else
                readCallgrindDumps(outFile, totals, &error, { QStringLiteral("startup") });
            if (!error.isEmpty()) {
                std::fprintf(stderr, "coravel-bench: startup in %s: %s\n", qPrintable(style), qPrintable(error));
                return 1;
            }
            scenes[QStringLiteral("startup")][style] = { totals.value(QStringLiteral("startup")), std::nan("") };
        }
    }
    return writeInstructionReport(perInstance, scenes, styles, count, output) ? 0 : 1;
}

// Soak and stress: one process for our style; fails on warnings and growth over the bounds.
int runSoakOrStress(bool stressRun, const QString &style, const QStringList &controls, int count, int iterations,
    double maxHeapGrowth, double maxObjectGrowth, const QString &output)
{
    QList<QJsonObject> lines;
    if (!runProcess(QCoreApplication::applicationFilePath(),
            workerArguments(stressRun ? QStringLiteral("stress") : QStringLiteral("soak"), style, controls, count,
                iterations, maxHeapGrowth),
            style, lines))
        return 1;
    return writeGrowthReport(lines, stressRun, count, iterations, maxHeapGrowth, maxObjectGrowth, output) ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // Nothing here needs a display: the workers render off screen, the driver draws its chart
    // into an image.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // Headless machines often have none, and Qt would warn about it in every process.
        const QByteArray runtimeDir = QDir::tempPath().toLocal8Bit() + "/coravel-bench-runtime";
        QDir().mkpath(QString::fromLocal8Bit(runtimeDir));
        QFile::setPermissions(QString::fromLocal8Bit(runtimeDir),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtimeDir);
    }
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Measures the cost of each control of the Coravel style against Qt's own styles."));
    parser.addHelpOption();
    const QCommandLineOption stylesOption(QStringLiteral("styles"),
        QStringLiteral("Comma-separated styles to measure (default: %1; with --callgrind: coravel,Fusion).")
            .arg(knownStyles.join(QLatin1Char(','))),
        QStringLiteral("list"), knownStyles.join(QLatin1Char(',')));
    const QCommandLineOption controlsOption(QStringLiteral("controls"),
        QStringLiteral("Comma-separated controls to measure (default: all)."), QStringLiteral("list"));
    const QCommandLineOption scenariosOption(QStringLiteral("scenarios"),
        QStringLiteral("Comma-separated scenes to measure, \"all\" or \"none\" (default: all, none with "
                       "--controls). Scenes: %1.")
            .arg([] {
                QStringList names;
                for (const ScenarioCase &s : scenarioCases())
                    names.append(s.name);
                return names.join(QLatin1String(", "));
            }()),
        QStringLiteral("list"));
    const QCommandLineOption countOption(QStringLiteral("count"),
        QStringLiteral("Instances created per control (default: 500; --callgrind 100; --soak 5 a round; "
                       "--stress 2000)."),
        QStringLiteral("n"), QStringLiteral("500"));
    const QCommandLineOption repeatsOption(QStringLiteral("repeats"),
        QStringLiteral("Runs per style; medians are reported (default: 5)."), QStringLiteral("n"), QStringLiteral("5"));
    const QCommandLineOption outputOption(QStringLiteral("output"),
        QStringLiteral("Directory for results.csv, results.json and chart.png (default: bench-results)."),
        QStringLiteral("dir"), QStringLiteral("bench-results"));
    const QCommandLineOption callgrindOption(QStringLiteral("callgrind"),
        QStringLiteral("Count the instructions of creating each instance under valgrind's callgrind, one control "
                       "a process (repeatable to a few thousandths of a percent)."));
    const QCommandLineOption soakOption(QStringLiteral("soak"),
        QStringLiteral("Create and destroy every control N times in one engine; report (and fail on) heap and "
                       "object growth and warnings."),
        QStringLiteral("n"));
    const QCommandLineOption stressOption(QStringLiteral("stress"),
        QStringLiteral("A window of mixed controls switched N times between schemes, directions, enabled and "
                       "tablet mode; fails on warnings, crashes and growth (measured from 96 rounds on)."),
        QStringLiteral("n"));
    const QCommandLineOption maxHeapOption(QStringLiteral("max-heap-growth"),
        QStringLiteral("Soak and stress: heap growth allowed, bytes per instance and round (default: %1; %2 for "
                       "--stress).")
            .arg(defaultMaxHeapGrowth)
            .arg(defaultMaxStressHeapGrowth),
        QStringLiteral("bytes"), QString::number(defaultMaxHeapGrowth));
    const QCommandLineOption maxObjectsOption(QStringLiteral("max-object-growth"),
        QStringLiteral("Soak and stress: growth of live QObjects allowed per round (default: %1).")
            .arg(defaultMaxObjectGrowth),
        QStringLiteral("n"), QString::number(defaultMaxObjectGrowth));
    QCommandLineOption workerOption(QStringLiteral("worker"), QStringLiteral("Internal: measure one style."));
    QCommandLineOption modeOption(QStringLiteral("mode"), QStringLiteral("Internal: what a worker measures."),
        QStringLiteral("mode"), QStringLiteral("measure"));
    QCommandLineOption iterationsOption(QStringLiteral("iterations"), QStringLiteral("Internal: rounds of a worker."),
        QStringLiteral("n"), QStringLiteral("0"));
    for (QCommandLineOption *internal : { &workerOption, &modeOption, &iterationsOption })
        internal->setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions(
        { stylesOption, controlsOption, scenariosOption, countOption, repeatsOption, outputOption, callgrindOption,
            soakOption, stressOption, maxHeapOption, maxObjectsOption, workerOption, modeOption, iterationsOption });
    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser, parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        std::printf("%s", qPrintable(parser.helpText()));
        return 0;
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError(
            parser, QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first()));

    auto wholeNumber = [&](const QCommandLineOption &option, int &value) {
        bool ok = false;
        value = parser.value(option).toInt(&ok);
        return ok && value >= 1;
    };
    const bool callgrind = parser.isSet(callgrindOption);
    const bool soak = parser.isSet(soakOption);
    const bool stressRun = parser.isSet(stressOption);
    if (int(callgrind) + int(soak) + int(stressRun) > 1)
        return usageError(parser, QStringLiteral("--callgrind, --soak and --stress go one at a time"));

    int count = 0;
    if (!wholeNumber(countOption, count))
        return usageError(parser,
            QStringLiteral("--count needs a whole number of at least 1, not \"%1\"").arg(parser.value(countOption)));
    if (!parser.isSet(countOption) && !parser.isSet(workerOption))
        count = callgrind ? 100 : soak ? 5 : stressRun ? 2000 : count;
    int repeats = 0;
    if (!wholeNumber(repeatsOption, repeats))
        return usageError(parser,
            QStringLiteral("--repeats needs a whole number of at least 1, not \"%1\"")
                .arg(parser.value(repeatsOption)));
    int rounds = 0;
    if (soak && !wholeNumber(soakOption, rounds))
        return usageError(parser,
            QStringLiteral("--soak needs a whole number of at least 1, not \"%1\"").arg(parser.value(soakOption)));
    if (stressRun && !wholeNumber(stressOption, rounds))
        return usageError(parser,
            QStringLiteral("--stress needs a whole number of at least 1, not \"%1\"").arg(parser.value(stressOption)));
    bool ok = false;
    const double maxHeapGrowth = !parser.isSet(maxHeapOption) && stressRun ? defaultMaxStressHeapGrowth
                                                                           : parser.value(maxHeapOption).toDouble(&ok);
    ok = ok || (!parser.isSet(maxHeapOption) && stressRun);
    if (!ok || maxHeapGrowth < 0)
        return usageError(parser,
            QStringLiteral("--max-heap-growth needs a number of bytes, not \"%1\"").arg(parser.value(maxHeapOption)));
    const double maxObjectGrowth = parser.value(maxObjectsOption).toDouble(&ok);
    if (!ok || maxObjectGrowth < 0)
        return usageError(parser,
            QStringLiteral("--max-object-growth needs a number, not \"%1\"").arg(parser.value(maxObjectsOption)));

    QStringList styles = parser.value(stylesOption).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (callgrind && !parser.isSet(stylesOption))
        styles = { QStringLiteral("coravel"), QStringLiteral("Fusion") };
    if ((soak || stressRun) && !parser.isSet(stylesOption))
        styles = { QStringLiteral("coravel") };
    if (styles.isEmpty())
        return usageError(parser, QStringLiteral("--styles needs at least one style"));
    for (const QString &style : styles)
        if (!knownStyles.contains(style))
            return usageError(parser,
                QStringLiteral("unknown style \"%1\"; the styles are %2")
                    .arg(style, knownStyles.join(QLatin1String(", "))));

    QStringList controls;
    if (parser.isSet(controlsOption)) {
        controls = parser.value(controlsOption).split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (controls.isEmpty())
            return usageError(parser, QStringLiteral("--controls needs at least one control"));
        const bool scenes = parser.isSet(workerOption) && parser.value(modeOption) == QLatin1String("scenarios");
        const bool soaking = soak
            || (parser.isSet(workerOption)
                && (parser.value(modeOption) == QLatin1String("soak")
                    || parser.value(modeOption) == QLatin1String("once")));
        for (const QString &control : controls)
            if (scenes ? !findScenario(control)
                       : !findCase(control) && !(soaking && control == QLatin1String("ApplicationWindow")))
                return usageError(parser, QStringLiteral("unknown control \"%1\"").arg(control));
    } else {
        for (const ControlCase &c : controlCases())
            controls.append(c.type);
    }

    QStringList scenarios;
    const QString scenarioList = parser.isSet(scenariosOption)
        ? parser.value(scenariosOption)
        : (parser.isSet(controlsOption) ? QStringLiteral("none") : QStringLiteral("all"));
    if (scenarioList == QLatin1String("all")) {
        for (const ScenarioCase &s : scenarioCases())
            scenarios.append(s.name);
    } else if (scenarioList != QLatin1String("none")) {
        scenarios = scenarioList.split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString &scenario : std::as_const(scenarios))
            if (!findScenario(scenario))
                return usageError(parser, QStringLiteral("unknown scene \"%1\"").arg(scenario));
    }

    if (parser.isSet(workerOption)) {
        const QStringList modes = { QStringLiteral("measure"), QStringLiteral("instructions"),
            QStringLiteral("scenarios"), QStringLiteral("soak"), QStringLiteral("stress"), QStringLiteral("once") };
        const qsizetype mode = modes.indexOf(parser.value(modeOption));
        if (mode < 0)
            return usageError(parser, QStringLiteral("unknown worker mode \"%1\"").arg(parser.value(modeOption)));
        WorkerOptions options;
        options.mode = WorkerOptions::Mode(mode);
        options.style = styles.first();
        options.controls = controls;
        if (options.mode == WorkerOptions::Once && !parser.isSet(controlsOption))
            options.controls.append(QStringLiteral("ApplicationWindow"));
        options.count = count;
        options.iterations = parser.value(iterationsOption).toInt();
        options.maxHeapGrowth = maxHeapGrowth;
        return runWorker(options);
    }

    QString error;
    const QStringList ourTypes = styleTypes(&error);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "coravel-bench: %s\n", qPrintable(error));
        return 1;
    }

    BenchResults results;
    results.count = count;
    results.repeats = repeats;
    results.styles = styles;
    // The soak puts it in a window of its own; everything else measures controls in a window.
    if (!parser.isSet(controlsOption) && ourTypes.contains(QStringLiteral("ApplicationWindow"))) {
        if (soak)
            controls.append(QStringLiteral("ApplicationWindow"));
        else
            results.skipped.append(QStringLiteral("ApplicationWindow (a window of its own, not measured)"));
    }
    for (const QString &control : std::as_const(controls)) {
        if (ourTypes.contains(control))
            results.controls.append(control);
        else
            results.skipped.append(control + QStringLiteral(" (not in the style yet)"));
    }
    for (const QString &scenario : std::as_const(scenarios)) {
        QStringList missing;
        for (const QString &type : findScenario(scenario)->needs)
            if (!ourTypes.contains(type))
                missing.append(type);
        if (missing.isEmpty())
            results.scenarios.append(scenario);
        else
            results.skipped.append(QStringLiteral("%1 (needs %2)").arg(scenario, missing.join(QLatin1String(", "))));
    }

    const QString output = parser.value(outputOption);
    // Under callgrind the scenes asked for by name (of them, the start-up window counts its
    // instructions) go without the controls unless those are asked for too.
    if (callgrind && parser.isSet(scenariosOption) && !parser.isSet(controlsOption))
        results.controls.clear();
    const bool callgrindStartup = callgrind && results.scenarios.contains(QStringLiteral("startup"));
    if (callgrind || soak || stressRun) {
        if (!results.skipped.isEmpty())
            std::printf("Skipped: %s\n", qPrintable(results.skipped.join(QLatin1String("; "))));
        if (results.controls.isEmpty() && !callgrindStartup) {
            std::printf("Nothing to measure: the style has none of the requested controls.\n");
            return 0;
        }
        if (callgrind)
            return runCallgrind(styles, results.controls, results.scenarios, count, output);
        if (stressRun && styles.size() != 1)
            return usageError(parser, QStringLiteral("--stress runs one style at a time"));
        int status = 0;
        for (const QString &style : std::as_const(styles))
            status = std::max(status,
                runSoakOrStress(
                    stressRun, style, results.controls, count, rounds, maxHeapGrowth, maxObjectGrowth, output));
        return status;
    }

    if (results.controls.isEmpty() && results.scenarios.isEmpty()) {
        std::printf("Nothing to measure: the style has none of the requested controls.\n");
        return writeReport(results, output) ? 0 : 1;
    }

    // The styles take turns on a few controls at a time, each in a worker of its own, so that
    // the times compared for a control are taken moments apart: this machine's speed drifts
    // over minutes, and a style's whole run could read twice as slow as the next one. The
    // order of the styles changes from turn to turn, so that no style always runs first.
    constexpr qsizetype controlsPerTurn = 6;
    for (int run = 0; run < repeats; ++run) {
        int turn = run;
        for (qsizetype first = 0; first < results.controls.size(); first += controlsPerTurn, ++turn) {
            const QStringList batch = results.controls.mid(first, controlsPerTurn);
            for (qsizetype i = 0; i < styles.size(); ++i) {
                const QString &style = styles.at((i + turn) % styles.size());
                std::fprintf(stderr, "run %d/%d, controls %lld-%lld: %s\n", run + 1, repeats, qlonglong(first + 1),
                    qlonglong(first + batch.size()), qPrintable(style));
                if (!runStyle(QStringLiteral("measure"), style, batch, count, results))
                    return 1;
            }
        }
        // Start-up is measured in a process of its own, which has loaded nothing before.
        QStringList scenes = results.scenarios;
        const bool startup = scenes.removeAll(QStringLiteral("startup")) > 0;
        for (qsizetype i = 0; i < styles.size() && !results.scenarios.isEmpty(); ++i) {
            const QString &style = styles.at((i + run) % styles.size());
            std::fprintf(stderr, "run %d/%d, scenes: %s\n", run + 1, repeats, qPrintable(style));
            if (startup && !runStyle(QStringLiteral("scenarios"), style, { QStringLiteral("startup") }, count, results))
                return 1;
            if (!scenes.isEmpty() && !runStyle(QStringLiteral("scenarios"), style, scenes, count, results))
                return 1;
        }
    }
    if (!writeReport(results, output))
        return 1;
    return writeChart(results, QDir(output).filePath(QStringLiteral("chart.png"))) ? 0 : 1;
}
