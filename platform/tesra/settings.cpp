#include "settings.h"

#include "palette.h"

#include <QQmlEngine>
#include <QQmlInfo>

namespace {
bool flagFromEnvironment(const char *name)
{
    const QByteArray value = qgetenv(name).toLower();
    return value == "1" || value == "true" || value == "on" || value == "yes";
}
} // namespace

TesraSettings *TesraSettings::instance()
{
    static TesraSettings *settings = new TesraSettings;
    return settings;
}

TesraSettings *TesraSettings::create(QQmlEngine *, QJSEngine *)
{
    TesraSettings *settings = instance();
    QJSEngine::setObjectOwnership(settings, QJSEngine::CppOwnership);
    return settings;
}

TesraSettings::TesraSettings()
{
    connect(Tesra::Palette::instance(), &Tesra::Palette::schemeChanged, this, &TesraSettings::colorSchemeChanged);
    reset();
}

void TesraSettings::reset()
{
    setTabletMode(flagFromEnvironment("TESRA_TABLET_MODE"));
    setHasTransientTouchInput(flagFromEnvironment("TESRA_TRANSIENT_TOUCH_INPUT"));
    setIsMobile(flagFromEnvironment("TESRA_MOBILE"));
}

void TesraSettings::setTabletMode(bool on)
{
    if (on == m_tabletMode)
        return;
    m_tabletMode = on;
    Q_EMIT tabletModeChanged();
}

void TesraSettings::setHasTransientTouchInput(bool on)
{
    if (on == m_hasTransientTouchInput)
        return;
    m_hasTransientTouchInput = on;
    Q_EMIT hasTransientTouchInputChanged();
}

void TesraSettings::setIsMobile(bool on)
{
    if (on == m_isMobile)
        return;
    m_isMobile = on;
    Q_EMIT isMobileChanged();
}

QString TesraSettings::colorScheme() const
{
    return Tesra::Palette::instance()->scheme();
}

void TesraSettings::setColorScheme(const QString &scheme)
{
    if (!Tesra::Palette::instance()->setScheme(scheme))
        qmlWarning(this) << "unknown colour scheme \"" << scheme << "\"; the schemes are "
                         << Tesra::Palette::schemes().join(QLatin1String(", "));
}
