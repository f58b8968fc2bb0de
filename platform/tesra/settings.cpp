/*
 * Keeps four boolean switches that start from environment variables, and fronts the colour scheme,
 * which is stored in Tesra::Palette rather than here. Each switch's setter stores the value before
 * it signals and stays silent when nothing changes. Scheme writes go to the palette and come back
 * as its schemeChanged, from which both scheme signals are sent.
 */
#include "settings.h"

#include "palette.h"

#include <QQmlEngine>
#include <QQmlInfo>

namespace {
// Case does not matter, so "TRUE" and "On" count as set. An unset variable reads as empty and
// gives false, as does any other text, such as "2".
bool flagFromEnvironment(const char *name)
{
    const QByteArray value = qgetenv(name).toLower();
    return value == "1" || value == "true" || value == "on" || value == "yes";
}
} // namespace

class TesraSettingsPrivate
{
public:
    bool tabletMode = false;
    bool hasTransientTouchInput = false;
    bool isMobile = false;
    bool reducedMotion = false;
    // Last value told, so that highContrastChanged fires only when it changes.
    bool highContrast = false;
};

TesraSettings *TesraSettings::instance()
{
    static TesraSettings *settings = new TesraSettings;
    return settings;
}

TesraSettings *TesraSettings::create(QQmlEngine *, QJSEngine *)
{
    TesraSettings *settings = instance();
    // Without this a QML engine could take ownership of the object and delete it while other
    // engines and C++ callers still hold the same pointer.
    QJSEngine::setObjectOwnership(settings, QJSEngine::CppOwnership);
    return settings;
}

TesraSettings::TesraSettings()
    : d(std::make_unique<TesraSettingsPrivate>())
{
    connect(Tesra::Palette::instance(), &Tesra::Palette::schemeChanged, this, &TesraSettings::colorSchemeChanged);
    d->highContrast = highContrast();
    connect(Tesra::Palette::instance(), &Tesra::Palette::schemeChanged, this, [this] {
        if (highContrast() == d->highContrast)
            return;
        // Flipping is enough, as the check above has shown that the two differ. Going from "dark"
        // to "high-contrast-dark" signals; going on to "high-contrast" does not.
        d->highContrast = !d->highContrast;
        Q_EMIT highContrastChanged();
    });
    reset();
}

TesraSettings::~TesraSettings() = default;

// Reads the environment anew on each call and goes through the setters, so only switches that
// differ are announced. The colour scheme is left as it is.
void TesraSettings::reset()
{
    setTabletMode(flagFromEnvironment("TESRA_TABLET_MODE"));
    setHasTransientTouchInput(flagFromEnvironment("TESRA_TRANSIENT_TOUCH_INPUT"));
    setIsMobile(flagFromEnvironment("TESRA_MOBILE"));
    setReducedMotion(flagFromEnvironment("TESRA_REDUCED_MOTION"));
}

bool TesraSettings::tabletMode() const
{
    return d->tabletMode;
}

void TesraSettings::setTabletMode(bool on)
{
    if (on == d->tabletMode)
        return;
    d->tabletMode = on;
    Q_EMIT tabletModeChanged();
}

bool TesraSettings::hasTransientTouchInput() const
{
    return d->hasTransientTouchInput;
}

void TesraSettings::setHasTransientTouchInput(bool on)
{
    if (on == d->hasTransientTouchInput)
        return;
    d->hasTransientTouchInput = on;
    Q_EMIT hasTransientTouchInputChanged();
}

bool TesraSettings::isMobile() const
{
    return d->isMobile;
}

void TesraSettings::setIsMobile(bool on)
{
    if (on == d->isMobile)
        return;
    d->isMobile = on;
    Q_EMIT isMobileChanged();
}

bool TesraSettings::reducedMotion() const
{
    return d->reducedMotion;
}

void TesraSettings::setReducedMotion(bool on)
{
    if (on == d->reducedMotion)
        return;
    d->reducedMotion = on;
    Q_EMIT reducedMotionChanged();
}

QString TesraSettings::colorScheme() const
{
    return Tesra::Palette::instance()->scheme();
}

bool TesraSettings::highContrast() const
{
    return Tesra::Palette::instance()->scheme().startsWith(QLatin1String("high-contrast"));
}

void TesraSettings::setColorScheme(const QString &scheme)
{
    if (!Tesra::Palette::instance()->setScheme(scheme))
        qmlWarning(this) << "unknown colour scheme \"" << scheme << "\"; the schemes are "
                         << Tesra::Palette::schemes().join(QLatin1String(", "));
}
