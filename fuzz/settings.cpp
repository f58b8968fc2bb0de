// The framework's settings and the palette behind them: any colour scheme string, touch
// switches and resets, with a themed item following the scheme.
#include "settings.h"
#include "natives.h"
#include "palette.h"
#include "theme.h"

static QList<QObject *> make(FuzzInput &, QQuickItem *parent)
{
    auto *item = new QQuickItem;
    item->setParentItem(parent);
    TesraSettings *settings = TesraSettings::instance();
    // Lives for the process: driven, never deleted.
    settings->setProperty("fuzzKeep", true);
    return { item, TesraTheme::qmlAttachedProperties(item), settings };
}

static int settingsRun(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    TesraSettings *settings = TesraSettings::instance();
    Tesra::Palette *palette = Tesra::Palette::instance();
    for (int step = 0; step < 32 && !in.atEnd(); ++step) {
        switch (in.byte() % 6) {
        case 0:
            settings->setColorScheme(FuzzNatives::dictionaryText(in));
            break;
        case 1:
            palette->setScheme(FuzzNatives::dictionaryText(in));
            break;
        case 2:
            // Any colour set, also those that do not exist, and any role there is.
            (void)palette->color(
                FuzzNatives::extremeInt(in), Tesra::Role(in.byte() % int(Tesra::Role::Count)), in.flag());
            break;
        case 3:
            settings->setTabletMode(in.flag());
            settings->setHasTransientTouchInput(in.flag());
            settings->setIsMobile(in.flag());
            break;
        case 4:
            settings->reset();
            break;
        default:
            break;
        }
    }
    settings->reset();
    return FuzzNatives::run(data, size, make);
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzInitApplication(argc, argv);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return settingsRun(data, size);
}
