// coravel-bench: creates N instances of every control in one component and measures creation
// time, the first frame, a frame after a state change on all of them, and the memory and
// objects each instance adds. Each style runs in its own process (a style is chosen once per
// process); runs alternate between the styles and repeat, and the medians are compared.
#include "cases.h"
#include "report.h"
#include "worker.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <cstdio>
#include <memory>

namespace {

const QStringList knownStyles = { QStringLiteral("coravel"), QStringLiteral("Basic"), QStringLiteral("Fusion"),
    QStringLiteral("Material"), QStringLiteral("Universal") };

int usageError(const QCommandLineParser &parser, const QString &message)
{
    std::fprintf(stderr, "coravel-bench: %s\n\n%s", qPrintable(message), qPrintable(parser.helpText()));
    return 2;
}

// The types the style module declares, from its qmldir.
QStringList styleTypes(QString *error)
{
    const QString path = QStringLiteral(CORAVEL_QML_DIR "/org/orvik/coravel/qmldir");
    QFile qmldir(path);
    if (!qmldir.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot read the style's qmldir at %1: build the project first").arg(path);
        return {};
    }
    QStringList types;
    const QList<QByteArray> lines = qmldir.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() == 3 && words.at(2).endsWith(".qml"))
            types.append(QString::fromUtf8(words.at(0)));
    }
    return types;
}

bool runStyle(const QString &style, const QStringList &controls, int count, BenchResults &results)
{
    QProcess worker;
    // Warnings of the worker go straight to our standard error; its results come as JSON lines.
    worker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!environment.contains(QStringLiteral("XDG_RUNTIME_DIR"))) {
        // Headless machines often have none, and every worker would warn about it.
        const QString runtimeDir = QDir::tempPath() + QStringLiteral("/coravel-bench-runtime");
        QDir().mkpath(runtimeDir);
        QFile::setPermissions(runtimeDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    }
    worker.setProcessEnvironment(environment);
    worker.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--worker"), QStringLiteral("--styles"), style, QStringLiteral("--controls"),
            controls.join(QLatin1Char(',')), QStringLiteral("--count"), QString::number(count) });
    if (!worker.waitForStarted()) {
        std::fprintf(stderr, "coravel-bench: cannot start a worker: %s\n", qPrintable(worker.errorString()));
        return false;
    }
    worker.waitForFinished(-1);
    if (worker.exitStatus() != QProcess::NormalExit || worker.exitCode() != 0) {
        std::fprintf(
            stderr, "coravel-bench: the %s worker failed (exit code %d)\n", qPrintable(style), worker.exitCode());
        return false;
    }
    const QList<QByteArray> lines = worker.readAllStandardOutput().split('\n');
    for (const QByteArray &line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        const QJsonObject run = QJsonDocument::fromJson(line).object();
        const QString control = run.value(QStringLiteral("control")).toString();
        if (!control.isEmpty())
            results.runs[control][style].append(run);
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Only a worker shows windows; the driver that starts the workers needs no display.
    bool worker = false;
    for (int i = 1; i < argc; ++i)
        worker = worker || qstrcmp(argv[i], "--worker") == 0;
    std::unique_ptr<QCoreApplication> app;
    if (worker) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Measures the cost of each control of the Coravel style against Qt's own styles."));
    parser.addHelpOption();
    const QCommandLineOption stylesOption(QStringLiteral("styles"),
        QStringLiteral("Comma-separated styles to measure (default: %1).").arg(knownStyles.join(QLatin1Char(','))),
        QStringLiteral("list"), knownStyles.join(QLatin1Char(',')));
    const QCommandLineOption controlsOption(QStringLiteral("controls"),
        QStringLiteral("Comma-separated controls to measure (default: all)."), QStringLiteral("list"));
    const QCommandLineOption countOption(QStringLiteral("count"),
        QStringLiteral("Instances created per control (default: 500)."), QStringLiteral("n"), QStringLiteral("500"));
    const QCommandLineOption repeatsOption(QStringLiteral("repeats"),
        QStringLiteral("Runs per style; medians are reported (default: 5)."), QStringLiteral("n"), QStringLiteral("5"));
    const QCommandLineOption outputOption(QStringLiteral("output"),
        QStringLiteral("Directory for results.csv and results.json (default: bench-results)."), QStringLiteral("dir"),
        QStringLiteral("bench-results"));
    const QCommandLineOption workerOption(QStringLiteral("worker"), QStringLiteral("Internal: measure one style."));
    parser.addOptions({ stylesOption, controlsOption, countOption, repeatsOption, outputOption, workerOption });
    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser, parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        std::printf("%s", qPrintable(parser.helpText()));
        return 0;
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError(
            parser, QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first()));

    bool ok = false;
    const int count = parser.value(countOption).toInt(&ok);
    if (!ok || count < 1)
        return usageError(parser,
            QStringLiteral("--count needs a whole number of at least 1, not \"%1\"").arg(parser.value(countOption)));
    const int repeats = parser.value(repeatsOption).toInt(&ok);
    if (!ok || repeats < 1)
        return usageError(parser,
            QStringLiteral("--repeats needs a whole number of at least 1, not \"%1\"")
                .arg(parser.value(repeatsOption)));

    const QStringList styles = parser.value(stylesOption).split(QLatin1Char(','), Qt::SkipEmptyParts);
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
        for (const QString &control : controls)
            if (!findCase(control))
                return usageError(parser, QStringLiteral("unknown control \"%1\"").arg(control));
    } else {
        for (const ControlCase &c : controlCases())
            controls.append(c.type);
    }

    if (parser.isSet(workerOption))
        return runWorker(styles.first(), controls, count);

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
    if (!parser.isSet(controlsOption) && ourTypes.contains(QStringLiteral("ApplicationWindow")))
        results.skipped.append(QStringLiteral("ApplicationWindow (a window of its own, not measured)"));
    for (const QString &control : std::as_const(controls)) {
        if (ourTypes.contains(control))
            results.controls.append(control);
        else
            results.skipped.append(control + QStringLiteral(" (not in the style yet)"));
    }
    if (results.controls.isEmpty()) {
        std::printf("Nothing to measure: the style has none of the requested controls.\n");
        return writeReport(results, parser.value(outputOption)) ? 0 : 1;
    }

    // Alternate the order of the styles from run to run, so that no style always runs first
    // on a cold machine.
    for (int run = 0; run < repeats; ++run) {
        for (qsizetype i = 0; i < styles.size(); ++i) {
            const QString &style = styles.at((i + run) % styles.size());
            std::fprintf(stderr, "run %d/%d: %s\n", run + 1, repeats, qPrintable(style));
            if (!runStyle(style, results.controls, count, results))
                return 1;
        }
    }
    return writeReport(results, parser.value(outputOption)) ? 0 : 1;
}
