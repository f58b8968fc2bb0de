// coravel-gallery: shows every control of the style. With a display it opens a window; without
// one, or with --screenshots DIR, it renders every page in the four colour schemes and both layout
// directions to PNG files and prints their paths.
#include <QCommandLineParser>
#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

// The host translation function the style's text tool bar calls; the gallery has no
// catalogue, so every text stands as written.
class GalleryContext : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    Q_INVOKABLE QString i18nc(const QString &context, const QString &text) const
    {
        Q_UNUSED(context);
        return text;
    }
};

bool hasDisplay()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.startsWith("offscreen") || platform.startsWith("minimal"))
        return false;
    if (!platform.isEmpty())
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

QStringList pageFiles()
{
    QStringList pages;
    QDirIterator it(QStringLiteral(":/qt/qml/Gallery/pages"), { QStringLiteral("*Page.qml") }, QDir::Files);
    while (it.hasNext())
        pages.append(QFileInfo(it.next()).fileName());
    pages.sort();
    // The page of what everything else stands on comes first; the rest in alphabetical order.
    const QString basics = QStringLiteral("BasicsPage.qml");
    if (pages.removeOne(basics))
        pages.prepend(basics);
    return pages;
}

QString fail(const QString &message)
{
    std::fprintf(stderr, "coravel-gallery: %s\n", qPrintable(message));
    return message;
}

// Lets bindings, loaders and animations run for a while; grabbing the window renders it.
void letPageSettle(int settleMs)
{
    QEventLoop loop;
    QTimer::singleShot(settleMs, &loop, &QEventLoop::quit);
    loop.exec();
}

void findPointerItems(QQuickItem *item, QList<QQuickItem *> &found)
{
    if (item->objectName() == QLatin1String("galleryPointer"))
        found.append(item);
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        findPointerItems(child, found);
}

// A picture has no mouse: a page asks for a gesture with an item named "galleryPointer" whose
// `points` (in its own coordinates) the left button presses at the first, drags through and
// releases at the last, unless the item's `release` is false (the button is then held).
// Pages without one are grabbed exactly as before.
void playPointerGestures(QQuickWindow *window)
{
    QList<QQuickItem *> items;
    findPointerItems(window->contentItem(), items);
    if (items.isEmpty())
        return;
    // Views lay out their rows once the window has polished them.
    letPageSettle(50);
    for (QQuickItem *item : std::as_const(items)) {
        const QVariantList points = item->property("points").toList();
        if (points.isEmpty())
            continue;
        QList<QPoint> path;
        for (const QVariant &point : points)
            path.append(item->mapToScene(point.toPointF()).toPoint());
        // Through the platform's event queue, as a real mouse's events come.
        QTest::mousePress(window, Qt::LeftButton, {}, path.first());
        for (qsizetype i = 1; i < path.size(); ++i)
            QTest::mouseMove(window, path.at(i));
        const QVariant release = item->property("release");
        if (!release.isValid() || release.toBool())
            QTest::mouseRelease(window, Qt::LeftButton, {}, path.last());
    }
}

int writeScreenshots(QQmlApplicationEngine &engine, QQuickWindow *window, const QString &directory, int settleMs)
{
    if (!QDir().mkpath(directory)) {
        fail(QStringLiteral("cannot create the screenshot directory \"%1\"").arg(directory));
        return 1;
    }
    QObject *root = window;
    const QVariantList pages = root->property("pages").toList();
    if (pages.isEmpty()) {
        fail(QStringLiteral("the gallery has no pages"));
        return 1;
    }
    Q_UNUSED(engine);
    int failures = 0;
    for (int index = 0; index < pages.size(); ++index) {
        const QString title = pages.at(index).toMap().value(QStringLiteral("title")).toString();
        for (const char *scheme : { "light", "dark", "high-contrast", "high-contrast-dark" }) {
            for (bool rtl : { false, true }) {
                QMetaObject::invokeMethod(
                    root, "showPage", Q_ARG(int, index), Q_ARG(QString, QString::fromLatin1(scheme)), Q_ARG(bool, rtl));
                playPointerGestures(window);
                letPageSettle(settleMs);
                // A page with several views (one dialog at a time, say) gets a picture of each.
                QVariant shotsOfPage;
                QMetaObject::invokeMethod(root, "shotsOfPage", Q_RETURN_ARG(QVariant, shotsOfPage));
                QStringList shots = shotsOfPage.toStringList();
                const bool oneShot = shots.isEmpty();
                if (oneShot)
                    shots.append(QString());
                for (const QString &shot : std::as_const(shots)) {
                    if (!oneShot) {
                        QMetaObject::invokeMethod(root, "showShot", Q_ARG(int, index),
                            Q_ARG(QString, QString::fromLatin1(scheme)), Q_ARG(bool, rtl), Q_ARG(QString, shot));
                        letPageSettle(settleMs);
                    }
                    const QImage image = window->grabWindow();
                    QString name = title.toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
                    if (!oneShot)
                        name += QLatin1Char('-') + shot;
                    const QString file
                        = QDir(directory).filePath(QStringLiteral("%1-%2-%3.png")
                                                       .arg(name, QString::fromLatin1(scheme),
                                                           rtl ? QStringLiteral("rtl") : QStringLiteral("ltr")));
                    if (image.isNull() || !image.save(file)) {
                        fail(QStringLiteral("could not write %1").arg(file));
                        ++failures;
                        continue;
                    }
                    std::printf("%s\n", qPrintable(QDir::current().absoluteFilePath(file)));
                }
            }
        }
    }
    std::fflush(stdout);
    return failures ? 1 : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool display = hasDisplay();
    if (!display && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // Headless machines often have none, and Qt warns about that at start.
        const QString runtimeDir = QDir::tempPath() + QStringLiteral("/coravel-gallery-runtime");
        QDir().mkpath(runtimeDir);
        QFile::setPermissions(runtimeDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtimeDir.toUtf8());
    }

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("coravel-gallery"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows every control of the Coravel style."));
    parser.addHelpOption();
    const QCommandLineOption screenshots(QStringLiteral("screenshots"),
        QStringLiteral("Render every page, in the four colour schemes (light, dark and "
                       "their high-contrast forms) and both layout "
                       "directions, to PNG files in <dir> and print their paths."),
        QStringLiteral("dir"));
    parser.addOption(screenshots);
    // The default catches a page's opening animations part of the way; a longer wait lets
    // them end, so that two runs give the same pixels but for what never stops moving.
    const QCommandLineOption settle(QStringLiteral("settle"),
        QStringLiteral("With --screenshots: wait <ms> milliseconds after a page appears before "
                       "grabbing it (default: 180)."),
        QStringLiteral("ms"), QStringLiteral("180"));
    parser.addOption(settle);
    if (!parser.parse(QGuiApplication::arguments())) {
        std::fprintf(
            stderr, "coravel-gallery: %s\n\n%s", qPrintable(parser.errorText()), qPrintable(parser.helpText()));
        return 2;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        std::printf("%s", qPrintable(parser.helpText()));
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "coravel-gallery: unexpected argument \"%s\"\n\n%s",
            qPrintable(parser.positionalArguments().first()), qPrintable(parser.helpText()));
        return 2;
    }
    if (parser.isSet(screenshots) && parser.value(screenshots).isEmpty()) {
        std::fprintf(stderr, "coravel-gallery: --screenshots needs a directory\n\n%s", qPrintable(parser.helpText()));
        return 2;
    }
    bool settleIsNumber = false;
    const int settleMs = parser.value(settle).toInt(&settleIsNumber);
    if (!settleIsNumber || settleMs < 0) {
        std::fprintf(stderr, "coravel-gallery: --settle needs a whole number of milliseconds, not \"%s\"\n\n%s",
            qPrintable(parser.value(settle)), qPrintable(parser.helpText()));
        return 2;
    }
    const bool headless = parser.isSet(screenshots) || !display;
    const QString screenshotDir
        = parser.isSet(screenshots) ? parser.value(screenshots) : QStringLiteral("gallery-screenshots");

    QQuickStyle::setStyle(QStringLiteral("org.orvik.coravel"));
    QQmlApplicationEngine engine;
    // The modules of the build tree come first, so the gallery shows what was just built.
    engine.addImportPath(QStringLiteral(CORAVEL_QML_DIR));
    GalleryContext context;
    engine.rootContext()->setContextObject(&context);

    QVariantList pages;
    for (const QString &file : pageFiles()) {
        QString title = file.chopped(int(sizeof("Page.qml") - 1));
        // "ButtonsAndToggles" reads "Buttons and toggles".
        for (int i = title.size() - 1; i > 0; --i)
            if (title.at(i).isUpper())
                title.replace(i, 1, QLatin1Char(' ') + title.at(i).toLower());
        pages.append(QVariantMap { { QStringLiteral("title"), title },
            { QStringLiteral("source"), QStringLiteral("qrc:/qt/qml/Gallery/pages/") + file } });
    }
    engine.setInitialProperties({ { QStringLiteral("pages"), pages }, { QStringLiteral("headless"), headless } });
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Gallery/Main.qml")));
    if (engine.rootObjects().isEmpty()) {
        fail(QStringLiteral("the gallery's main document did not load"));
        return 1;
    }
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window) {
        fail(QStringLiteral("the gallery's main document is not a window"));
        return 1;
    }
    if (headless)
        return writeScreenshots(engine, window, screenshotDir, settleMs);
    return app.exec();
}

#include "main.moc"
