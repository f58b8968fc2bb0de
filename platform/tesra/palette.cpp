#include "palette.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStringList>
#include <QWindow>

#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickpalette_p.h>
#include <QtQuick/private/qquickwindow_p.h>
#include <QtQuickTemplates2/private/qquickoverlay_p.h>
#include <QtQuickTemplates2/private/qquickoverlay_p_p.h>
#include <QtQuickTemplates2/private/qquickpopup_p.h>
#include <QtQuickTemplates2/private/qquickpopup_p_p.h>
#include <QtQuickTemplates2/private/qquicktheme_p.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace Tesra {

namespace {

// One table row as hex strings. The rows below are filled by position, so reordering these fields
// silently swaps colours.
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

// Linear blend per channel, alpha included: ratio 0 gives a, 1 gives b. Red 47 and 242 at 0.5 give
// 144.5.
QColor mixed(const QColor &a, const QColor &b, qreal ratio)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * ratio, a.greenF() + (b.greenF() - a.greenF()) * ratio,
        a.blueF() + (b.blueF() - a.blueF()) * ratio, a.alphaF() + (b.alphaF() - a.alphaF()) * ratio);
}

// Qt's Color.blend: the share `ratio` of b over a.
QColor blended(const QColor &a, const QColor &b, qreal ratio)
{
    return mixed(a, b, ratio);
}

// The text colour itself when it reads at 4.5:1 on every background, else the nearest colour
// towards black or white (away from the first background) that does.
QColor readable(const QColor &text, std::initializer_list<QColor> backgrounds)
{
    auto worst = [&backgrounds](const QColor &color) {
        qreal lowest = 21;
        for (const QColor &background : backgrounds)
            lowest = std::min(lowest, contrastRatio(color, background));
        return lowest;
    };
    if (worst(text) >= 4.5)
        return text;
    const QColor first = *backgrounds.begin();
    const QColor target
        = contrastRatio(Qt::black, first) > contrastRatio(Qt::white, first) ? QColor(Qt::black) : QColor(Qt::white);
    for (int step = 1; step <= 20; ++step) {
        const QColor candidate = mixed(text, target, step / 20.0);
        if (worst(candidate) >= 4.5)
            return candidate;
    }
    return target;
}

} // namespace

Palette *Palette::instance()
{
    // Created on the first call and never deleted here. If no application object exists by then,
    // the constructor installs no event filter and pushes no palette.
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

// Defaulted here, where PalettePrivate is complete, because the owning pointer needs the full type
// to delete it.
Palette::~Palette() = default;

QString Palette::scheme() const
{
    return d->scheme;
}

Palette::Palette()
    : d(std::make_unique<PalettePrivate>())
{
    // Lower-cased to match the names in schemes(), so "Dark" works here; an unset or unknown value
    // falls back to light.
    const QString fromEnvironment = qEnvironmentVariable("TESRA_COLOR_SCHEME").toLower();
    load(schemes().contains(fromEnvironment) ? fromEnvironment : QStringLiteral("light"));
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
    applyToApplication();
}

void Palette::applyToApplication() const
{
    // A platform integration hands its scheme to Qt as well, so that what reads Qt's palette
    // (Qt Quick Dialogs, the delay button's fill, plain Qt Quick items) matches the colour sets.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    const QPalette palette = qtPalette();
    QGuiApplication::setPalette(palette);

    // Qt Quick 6.4 copies the palette into its theme and into each window when they are made,
    // and never looks at the application's palette again: both are handed the new one here.
    // What an item sets itself (a dialog's `palette.window: palette.light`) stays, and every
    // binding on a palette role is told of the change.
    if (QQuickTheme *theme = QQuickTheme::instance()) {
        for (int scope = QQuickTheme::System; scope <= QQuickTheme::Tumbler; ++scope)
            theme->setPalette(QQuickTheme::Scope(scope), palette);
    }
    const QWindowList windows = QGuiApplication::allWindows();
    for (QWindow *window : windows) {
        auto *quickWindow = qobject_cast<QQuickWindow *>(window);
        if (!quickWindow)
            continue;
        QQuickWindowPrivate::get(quickWindow)->inheritPalette(palette);
        // Popups keep a palette of their own, which the items' walk above does not reach,
        // closed ones (a Qt Quick dialog made once and opened again) least of all. The window's
        // overlay knows every popup placed in the window, open or not.
        // (Asking the overlay for it would make one in a window that has none.)
        auto *overlay = quickWindow->property("_q_QQuickOverlay").value<QQuickOverlay *>();
        if (!overlay)
            continue;
        const QList<QQuickPopup *> popups = QQuickOverlayPrivate::get(overlay)->allPopups;
        for (QQuickPopup *popup : popups) {
            // One whose document is being torn down has nothing left to show, and its bindings
            // would only find their objects gone.
            if (QQmlContext *context = qmlContext(popup); context && !context->isValid())
                continue;
            QQuickPopupPrivate *d = QQuickPopupPrivate::get(popup);
            d->inheritPalette(d->parentPalette(palette));
            // Nor does a popup pass its own change on to its items.
            const QPalette popupPalette = d->providesPalette() ? d->palette()->toQPalette() : d->parentPalette(palette);
            const QList<QQuickItem *> items = popup->popupItem()->childItems();
            for (QQuickItem *item : items)
                QQuickItemPrivate::get(item)->inheritPalette(popupPalette);
        }
    }
}

QPalette Palette::qtPalette() const
{
    enum { WindowSet, ButtonSet, ViewSet, SelectionSet, TooltipSet };
    // Dark schemes (the high-contrast one among them) are told by their window's ground.
    const bool dark = color(WindowSet, Role::Background, false).lightnessF() < 0.5;
    QPalette palette;
    for (bool disabled : { false, true }) {
        auto c = [this, disabled](int set, Role role) { return color(set, role, disabled); };
        const QPalette::ColorGroup group = disabled ? QPalette::Disabled : QPalette::Active;

        // Backgrounds. Disabled items keep them; only their text and accents fade.
        const QColor window = color(WindowSet, Role::Background, false);
        const QColor base = color(ViewSet, Role::Background, false);
        const QColor alternateBase = color(ViewSet, Role::AlternateBackground, false);
        const QColor button = color(ButtonSet, Role::Background, false);
        const QColor buttonText = color(ButtonSet, Role::Text, false);
        const QColor toolTipBase = color(TooltipSet, Role::Background, false);
        // Qt's own components draw headers, footers and list rows on Light: it is the window's
        // colour, so that they read as part of the window and its text reads on them.
        const QColor light = window;
        // The bevel shades step from the button colour towards its text; Dark is the one that
        // bright text is drawn on, so in the dark scheme it goes below the button colour.
        const QColor midlight = mixed(button, buttonText, 0.2);
        const QColor mid = mixed(button, buttonText, 0.3);
        const QColor darkShade = dark ? mixed(button, Qt::black, 0.5) : mixed(button, buttonText, 0.65);
        const QColor shadow = Qt::black;
        // Qt marks a current row with Highlight and also with a 15 % blend of Highlight into
        // Light (Midlight while pressed; Qt Quick Dialogs' file lists), and draws HighlightedText
        // on all three. In the light scheme that calls for dark text on a lighter accent than
        // the selection colour set's, which is the Window set's hover colour.
        const QColor highlight = dark ? c(WindowSet, Role::Highlight) : c(WindowSet, Role::Hover);
        const QColor highlightedText = dark ? c(WindowSet, Role::HighlightedText) : c(WindowSet, Role::Text);
        const QColor link = c(WindowSet, Role::Link);
        const QColor linkVisited
            = disabled ? c(WindowSet, Role::DisabledText) : QColor(QLatin1String(dark ? "#c39bff" : "#7b3fb5"));

        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::AlternateBase, alternateBase);
        palette.setColor(group, QPalette::Button, button);
        palette.setColor(group, QPalette::ToolTipBase, toolTipBase);
        palette.setColor(group, QPalette::Light, light);
        palette.setColor(group, QPalette::Midlight, midlight);
        palette.setColor(group, QPalette::Mid, mid);
        palette.setColor(group, QPalette::Dark, darkShade);
        palette.setColor(group, QPalette::Shadow, shadow);
        palette.setColor(group, QPalette::Highlight, highlight);

        // Each text role on every background Qt draws it on, at a contrast of 4.5:1 or more.
        const QColor currentRow = blended(light, highlight, 0.15);
        const QColor pressedRow = blended(midlight, highlight, 0.15);
        palette.setColor(group, QPalette::WindowText, readable(c(WindowSet, Role::Text), { window, light }));
        // Rows of Qt's file lists put text on Light and, pressed, on Midlight; a disabled list
        // has no marked or pressed rows.
        palette.setColor(group, QPalette::Text,
            disabled ? readable(c(ViewSet, Role::Text), { base, alternateBase })
                     : readable(c(ViewSet, Role::Text), { base, alternateBase, light, midlight }));
        palette.setColor(group, QPalette::PlaceholderText, readable(c(ViewSet, Role::DisabledText), { base }));
        palette.setColor(group, QPalette::ButtonText, readable(c(ButtonSet, Role::Text), { button }));
        palette.setColor(group, QPalette::BrightText, readable(c(SelectionSet, Role::Text), { darkShade, shadow }));
        palette.setColor(
            group, QPalette::HighlightedText, readable(highlightedText, { highlight, currentRow, pressedRow }));
        palette.setColor(group, QPalette::ToolTipText, readable(c(TooltipSet, Role::Text), { toolTipBase }));
        palette.setColor(group, QPalette::Link, readable(link, { window, base }));
        palette.setColor(group, QPalette::LinkVisited, readable(linkVisited, { window, base }));
    }
    // An inactive window looks like an active one.
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colorRole = QPalette::ColorRole(role);
        if (colorRole != QPalette::NoRole)
            palette.setColor(QPalette::Inactive, colorRole, palette.color(QPalette::Active, colorRole));
    }
    return palette;
}

bool Palette::eventFilter(QObject *watched, QEvent *event)
{
    // A filter on the application sees events for other objects too; the check on the receiver
    // keeps one font change from being reported again for each of them.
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

// Returns false for an unknown name and leaves the current scheme alone. Matching is
// case-sensitive, and choosing the scheme already in use succeeds without a signal.
bool Palette::setScheme(const QString &name)
{
    if (!schemes().contains(name))
        return false;
    if (name == d->scheme)
        return true;
    // The signal comes last so that its handlers already read the new colours, both from color()
    // and from Qt's palette.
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
    // An unknown set falls back to the first one, Window. The role is not checked, so callers must
    // pass a real one, not Role::Count.
    if (colorSet < 0 || colorSet >= ColorSetCount)
        colorSet = 0;
    return disabled ? d->disabled[colorSet][int(role)] : d->colors[colorSet][int(role)];
}

qreal relativeLuminance(const QColor &color)
{
    auto linear = [](qreal c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

qreal contrastRatio(const QColor &a, const QColor &b)
{
    const qreal la = relativeLuminance(a);
    const qreal lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace Tesra
