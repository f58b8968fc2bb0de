/*
 * Decides which colour set applies to an attachee and looks up palette colours for it. Reading
 * colorSet or a colour calls attach() before anything else; writing only stores a request until
 * the theme has been resolved. inheritColorSet() is where request and parent meet: it computes the
 * effective set, signals a change and passes it down through propagateColorSet(), which runs the
 * same step on each child. Scheme and enabled-state changes leave the set alone and just announce
 * that the colours need reading again.
 */
#include "theme.h"

#include "palette.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>

using Tesra::Palette;
using Tesra::Role;

class TesraThemePrivate
{
public:
    // A negative set follows the parent even when inherit is false.
    bool follows() const { return inherit || colorSet < 0; }
    // Out-of-range values fall back to Window. This is also the result for a following theme
    // without a parent, so inherit == true with View stored gives View at the top of a tree.
    int ownSet() const { return colorSet >= 0 && colorSet < Tesra::ColorSetCount ? colorSet : TesraTheme::Window; }

    int colorSet = TesraTheme::Window; // as written
    int effectiveSet = TesraTheme::Window; // in effect; kept up to date once attached
    bool inherit = true;
    bool useAlternateBackgroundColor = false;
    // Set by the first inheritColorSet(); until then the setters have no effective set to
    // recompute.
    bool resolved = false;
    bool disabled = false;
    bool fontWatched = false;
};

namespace {
QQmlAttachedPropertiesFunc themeLookup()
{
    static const QQmlAttachedPropertiesFunc lookup
        = qmlAttachedPropertiesFunction(nullptr, &TesraTheme::staticMetaObject);
    return lookup;
}
} // namespace

TesraTheme::TesraTheme(QObject *attachee)
    : TesraAttachedObject(attachee, themeLookup())
    , d(std::make_unique<TesraThemePrivate>())
{
    // A theme that appears on an item may now be the nearest one for themes below it that
    // already resolved past this item.
    adoptChildren();
}

TesraTheme::~TesraTheme() = default;

TesraTheme *TesraTheme::qmlAttachedProperties(QObject *object)
{
    return new TesraTheme(object);
}

void TesraTheme::attaching()
{
    // Forwarding the signal is enough, because color() asks the palette on every read and caches
    // nothing.
    connect(Palette::instance(), &Palette::schemeChanged, this, &TesraTheme::colorsChanged);
    if (QQuickItem *item = attacheeItem()) {
        // Takes the present state first, since updateDisabled() only reacts to a difference from
        // it.
        d->disabled = !item->isEnabled();
        connect(item, &QQuickItem::enabledChanged, this, &TesraTheme::updateDisabled);
    }
}

void TesraTheme::attachedParentChange(TesraAttachedObject *, TesraAttachedObject *)
{
    inheritColorSet();
}

int TesraTheme::colorSet()
{
    attach();
    return d->effectiveSet;
}

void TesraTheme::setColorSet(int colorSet)
{
    // Compared with the stored request, not with the set in effect, so a value that happens to
    // match the inherited one is still recorded.
    if (colorSet == d->colorSet)
        return;
    d->colorSet = colorSet;
    if (d->resolved)
        inheritColorSet();
    else
        Q_EMIT colorSetChanged();
}

bool TesraTheme::inherit() const
{
    return d->inherit;
}

void TesraTheme::setInherit(bool inherit)
{
    if (inherit == d->inherit)
        return;
    d->inherit = inherit;
    Q_EMIT inheritChanged();
    if (d->resolved)
        inheritColorSet();
}

bool TesraTheme::useAlternateBackgroundColor() const
{
    return d->useAlternateBackgroundColor;
}

void TesraTheme::setUseAlternateBackgroundColor(bool use)
{
    if (use == d->useAlternateBackgroundColor)
        return;
    d->useAlternateBackgroundColor = use;
    Q_EMIT useAlternateBackgroundColorChanged();
}

void TesraTheme::inheritColorSet()
{
    auto *parent = static_cast<TesraTheme *>(attachedParent());
    // With View (2) stored and a parent on Button (1): inherit gives 1, no inherit gives 2. With
    // -1 stored and no parent the result is Window (0).
    const int set = d->follows() && parent ? parent->d->effectiveSet : d->ownSet();
    if (!d->resolved) {
        // The first resolution happens inside a read: nothing can be bound to the old value.
        d->resolved = true;
        d->effectiveSet = set;
        return;
    }
    // An unchanged set ends the walk here, so a child that keeps its own set shields everything
    // below it.
    if (set == d->effectiveSet)
        return;
    // Stored before the signals and the propagation, because handlers and children read it.
    d->effectiveSet = set;
    Q_EMIT colorSetChanged();
    Q_EMIT colorsChanged();
    propagateColorSet();
}

void TesraTheme::propagateColorSet()
{
    // What a child's change signals run may destroy other children.
    const auto children = attachedChildren();
    // The copy keeps the loop valid if the child list changes, and each QPointer turns null when
    // its object is destroyed.
    const QList<QPointer<TesraAttachedObject>> guarded(children.cbegin(), children.cend());
    for (const QPointer<TesraAttachedObject> &child : guarded) {
        if (child)
            static_cast<TesraTheme *>(child.data())->inheritColorSet();
    }
}

void TesraTheme::updateDisabled()
{
    QQuickItem *item = attacheeItem();
    // Without an item the theme counts as enabled.
    const bool disabled = item && !item->isEnabled();
    if (disabled == d->disabled)
        return;
    d->disabled = disabled;
    Q_EMIT colorsChanged();
}

QColor TesraTheme::color(int role)
{
    attach();
    return Palette::instance()->color(d->effectiveSet, Role(role), d->disabled);
}

QColor TesraTheme::textColor()
{
    return color(int(Role::Text));
}
QColor TesraTheme::backgroundColor()
{
    return color(int(Role::Background));
}
QColor TesraTheme::alternateBackgroundColor()
{
    return color(int(Role::AlternateBackground));
}
QColor TesraTheme::focusColor()
{
    return color(int(Role::Focus));
}
QColor TesraTheme::hoverColor()
{
    return color(int(Role::Hover));
}
QColor TesraTheme::highlightColor()
{
    return color(int(Role::Highlight));
}
QColor TesraTheme::highlightedTextColor()
{
    return color(int(Role::HighlightedText));
}
QColor TesraTheme::disabledTextColor()
{
    return color(int(Role::DisabledText));
}
QColor TesraTheme::linkColor()
{
    return color(int(Role::Link));
}

QFont TesraTheme::defaultFont()
{
    // Connects on the first read only; without the flag every read would add a connection and
    // repeat the signal. No attach() is needed, as the font does not depend on the colour set.
    if (!d->fontWatched) {
        d->fontWatched = true;
        connect(Palette::instance(), &Palette::fontChanged, this, &TesraTheme::defaultFontChanged);
    }
    return QGuiApplication::font();
}
