#include "palette.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QStringList>

namespace Tesra {

namespace {

struct SetColors
{
    const char *text;
    const char *background;
    const char *alternateBackground;
    const char *focus;
    const char *hover;
    const char *highlight;
    const char *highlightedText;
    const char *disabledText;
    const char *link;
};

// Order: Window, Button, View, Selection, Tooltip, Header. Text on background and on the
// alternate background stays above a contrast of 4.5:1 in every set (the tests check it).
const SetColors lightScheme[ColorSetCount] = {
    { "#1f2328", "#f2f3f5", "#e6e8eb", "#2f6fd6", "#5b8ee6", "#2f6fd6", "#ffffff", "#6c727a", "#1d5fc4" },
    { "#1f2328", "#fbfbfc", "#e3e8ef", "#2f6fd6", "#5b8ee6", "#2f6fd6", "#ffffff", "#6c727a", "#1d5fc4" },
    { "#1b1e22", "#ffffff", "#f3f5f7", "#2f6fd6", "#5b8ee6", "#2f6fd6", "#ffffff", "#6c727a", "#1d5fc4" },
    { "#ffffff", "#2c64c4", "#2457ad", "#9cc0ff", "#c5dbff", "#ffffff", "#2c64c4", "#c9d8f2", "#ffffff" },
    { "#f4f5f6", "#30343a", "#3b4047", "#6c9ef0", "#8bb3f5", "#2f6fd6", "#ffffff", "#a3a9b1", "#9cc0ff" },
    { "#1f2328", "#e8eaed", "#dcdfe3", "#2f6fd6", "#5b8ee6", "#2f6fd6", "#ffffff", "#656b73", "#1d5fc4" },
};

const SetColors darkScheme[ColorSetCount] = {
    { "#e6e8eb", "#202327", "#2a2e33", "#4f8ff0", "#6a9ff2", "#3a74d6", "#ffffff", "#8a9098", "#7fb0ff" },
    { "#e6e8eb", "#2d3136", "#3a3f45", "#4f8ff0", "#6a9ff2", "#3a74d6", "#ffffff", "#8a9098", "#7fb0ff" },
    { "#e8eaed", "#1a1c1f", "#222528", "#4f8ff0", "#6a9ff2", "#3a74d6", "#ffffff", "#8a9098", "#7fb0ff" },
    { "#ffffff", "#2c5fb8", "#23519f", "#a8c8ff", "#c5dbff", "#ffffff", "#2c5fb8", "#c2d3f0", "#ffffff" },
    { "#e6e8eb", "#33373d", "#3e434a", "#4f8ff0", "#6a9ff2", "#3a74d6", "#ffffff", "#979da5", "#8dbaff" },
    { "#e6e8eb", "#26292e", "#30343a", "#4f8ff0", "#6a9ff2", "#3a74d6", "#ffffff", "#8a9098", "#7fb0ff" },
};

// High contrast: text reads at 7:1 or more on both backgrounds of its set and on the highlight,
// disabled text at 4.5:1, and the focus, hover and highlight colours stand at 3:1 or more
// against both backgrounds, so that outlines and rings drawn in them are seen (the tests check
// it). Text on a light ground in the first, on a dark ground in the second.
const SetColors highContrastScheme[ColorSetCount] = {
    { "#000000", "#ffffff", "#e6e6e6", "#0032a0", "#0032a0", "#0032a0", "#ffffff", "#545454", "#0032a0" },
    { "#000000", "#ffffff", "#d6e0f5", "#0032a0", "#0032a0", "#0032a0", "#ffffff", "#545454", "#0032a0" },
    { "#000000", "#ffffff", "#ececec", "#0032a0", "#0032a0", "#0032a0", "#ffffff", "#545454", "#0032a0" },
    { "#ffffff", "#0032a0", "#00287f", "#ffffff", "#ffffff", "#ffffff", "#0032a0", "#d0dcf5", "#ffffff" },
    { "#ffffff", "#000000", "#1c1c1c", "#9cc3ff", "#9cc3ff", "#9cc3ff", "#000000", "#b0b0b0", "#9cc3ff" },
    { "#000000", "#f0f0f0", "#e0e0e0", "#0032a0", "#0032a0", "#0032a0", "#ffffff", "#4d4d4d", "#0032a0" },
};

const SetColors highContrastDarkScheme[ColorSetCount] = {
    { "#ffffff", "#000000", "#1f1f1f", "#9cc3ff", "#9cc3ff", "#9cc3ff", "#000000", "#ababab", "#9cc3ff" },
    { "#ffffff", "#0a0a0a", "#2a3550", "#9cc3ff", "#9cc3ff", "#9cc3ff", "#000000", "#ababab", "#9cc3ff" },
    { "#ffffff", "#000000", "#171717", "#9cc3ff", "#9cc3ff", "#9cc3ff", "#000000", "#ababab", "#9cc3ff" },
    { "#000000", "#9cc3ff", "#b5d3ff", "#000000", "#000000", "#000000", "#9cc3ff", "#26364f", "#000000" },
    { "#000000", "#ffffff", "#e6e6e6", "#0032a0", "#0032a0", "#0032a0", "#ffffff", "#545454", "#0032a0" },
    { "#ffffff", "#141414", "#242424", "#9cc3ff", "#9cc3ff", "#9cc3ff", "#000000", "#ababab", "#9cc3ff" },
};

// A scheme by name, and how far its disabled accents and highlighted text fade into the
// background: the high-contrast schemes fade less, so that a disabled control's outline and
// the text on a disabled highlight stay readable.
struct Scheme
{
    const char *name;
    const SetColors *sets;
    qreal accentFade;
    qreal highlightedTextFade;
};

const Scheme allSchemes[] = {
    { "light", lightScheme, 0.5, 0.4 },
    { "dark", darkScheme, 0.5, 0.4 },
    { "high-contrast", highContrastScheme, 0.3, 0.15 },
    { "high-contrast-dark", highContrastDarkScheme, 0.3, 0.15 },
};

const Scheme &schemeNamed(const QString &name)
{
    for (const Scheme &scheme : allSchemes) {
        if (name == QLatin1String(scheme.name))
            return scheme;
    }
    return allSchemes[0];
}

QColor mixed(const QColor &a, const QColor &b, qreal ratio)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * ratio, a.greenF() + (b.greenF() - a.greenF()) * ratio,
        a.blueF() + (b.blueF() - a.blueF()) * ratio, a.alphaF() + (b.alphaF() - a.alphaF()) * ratio);
}

} // namespace

Palette *Palette::instance()
{
    static Palette *palette = new Palette;
    return palette;
}

class PalettePrivate
{
public:
    QString scheme;
    QColor colors[ColorSetCount][int(Role::Count)];
    QColor disabled[ColorSetCount][int(Role::Count)];
};

Palette::~Palette() = default;

QString Palette::scheme() const
{
    return d->scheme;
}

Palette::Palette()
    : d(std::make_unique<PalettePrivate>())
{
    const QString fromEnvironment = qEnvironmentVariable("TESRA_COLOR_SCHEME").toLower();
    load(schemes().contains(fromEnvironment) ? fromEnvironment : QStringLiteral("light"));
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
    applyToApplication();
}

void Palette::applyToApplication() const
{
    // A platform integration hands its scheme to Qt as well, so that what reads Qt's palette
    // (the delay button's fill, say, or plain Qt Quick items) matches the colour sets.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    enum { WindowSet, ButtonSet, ViewSet, SelectionSet, TooltipSet };
    auto c = [this](int set, Role role, bool disabled = false) { return color(set, role, disabled); };
    QPalette palette;
    for (bool disabled : { false, true }) {
        const QPalette::ColorGroup group = disabled ? QPalette::Disabled : QPalette::Active;
        palette.setColor(group, QPalette::Window, c(WindowSet, Role::Background, disabled));
        palette.setColor(group, QPalette::WindowText, c(WindowSet, Role::Text, disabled));
        palette.setColor(group, QPalette::Base, c(ViewSet, Role::Background, disabled));
        palette.setColor(group, QPalette::AlternateBase, c(ViewSet, Role::AlternateBackground, disabled));
        palette.setColor(group, QPalette::Text, c(ViewSet, Role::Text, disabled));
        palette.setColor(group, QPalette::PlaceholderText, c(ViewSet, Role::DisabledText, disabled));
        palette.setColor(group, QPalette::Button, c(ButtonSet, Role::Background, disabled));
        palette.setColor(group, QPalette::ButtonText, c(ButtonSet, Role::Text, disabled));
        palette.setColor(group, QPalette::Highlight, c(WindowSet, Role::Highlight, disabled));
        palette.setColor(group, QPalette::HighlightedText, c(WindowSet, Role::HighlightedText, disabled));
        palette.setColor(group, QPalette::ToolTipBase, c(TooltipSet, Role::Background, disabled));
        palette.setColor(group, QPalette::ToolTipText, c(TooltipSet, Role::Text, disabled));
        palette.setColor(group, QPalette::Link, c(WindowSet, Role::Link, disabled));
        palette.setColor(group, QPalette::BrightText, c(SelectionSet, Role::Text, disabled));
        if (!disabled) {
            for (QPalette::ColorRole role : { QPalette::Window, QPalette::WindowText, QPalette::Base,
                     QPalette::AlternateBase, QPalette::Text, QPalette::PlaceholderText, QPalette::Button,
                     QPalette::ButtonText, QPalette::Highlight, QPalette::HighlightedText, QPalette::ToolTipBase,
                     QPalette::ToolTipText, QPalette::Link, QPalette::BrightText })
                palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
        }
    }
    QGuiApplication::setPalette(palette);
}

bool Palette::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ApplicationFontChange && watched == QCoreApplication::instance())
        Q_EMIT fontChanged();
    return QObject::eventFilter(watched, event);
}

QStringList Palette::schemes()
{
    QStringList names;
    for (const Scheme &scheme : allSchemes)
        names.append(QLatin1String(scheme.name));
    return names;
}

bool Palette::setScheme(const QString &name)
{
    if (!schemes().contains(name))
        return false;
    if (name == d->scheme)
        return true;
    load(name);
    applyToApplication();
    Q_EMIT schemeChanged();
    return true;
}

void Palette::load(const QString &name)
{
    d->scheme = name;
    const Scheme &scheme = schemeNamed(name);
    const SetColors *sets = scheme.sets;
    for (int set = 0; set < ColorSetCount; ++set) {
        const SetColors &s = sets[set];
        const char *names[int(Role::Count)] = { s.text, s.background, s.alternateBackground, s.focus, s.hover,
            s.highlight, s.highlightedText, s.disabledText, s.link };
        for (int role = 0; role < int(Role::Count); ++role)
            d->colors[set][role] = QColor(QLatin1String(names[role]));

        // Disabled colours: backgrounds stay, text turns to the disabled text colour and the
        // accents fade halfway into the background.
        QColor *active = d->colors[set];
        QColor *disabled = d->disabled[set];
        const QColor background = active[int(Role::Background)];
        for (int role = 0; role < int(Role::Count); ++role)
            disabled[role] = active[role];
        disabled[int(Role::Text)] = active[int(Role::DisabledText)];
        disabled[int(Role::Link)] = active[int(Role::DisabledText)];
        disabled[int(Role::HighlightedText)]
            = mixed(active[int(Role::HighlightedText)], background, scheme.highlightedTextFade);
        for (Role accent : { Role::Focus, Role::Hover, Role::Highlight })
            disabled[int(accent)] = mixed(active[int(accent)], background, scheme.accentFade);
    }
}

QColor Palette::color(int colorSet, Role role, bool disabled) const
{
    if (colorSet < 0 || colorSet >= ColorSetCount)
        colorSet = 0;
    return disabled ? d->disabled[colorSet][int(role)] : d->colors[colorSet][int(role)];
}

} // namespace Tesra
