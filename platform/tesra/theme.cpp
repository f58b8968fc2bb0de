#include "theme.h"

#include "palette.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

using Tesra::Palette;
using Tesra::Role;

namespace {
// The engine files an attached object only once its constructor has returned; until then a
// lookup of the item's theme has to be told about the one being built.
thread_local QObject *constructingAttachee = nullptr;
thread_local TesraTheme *constructingTheme = nullptr;

TesraTheme *themeOf(QObject *object)
{
    if (object == constructingAttachee)
        return constructingTheme;
    return qobject_cast<TesraTheme *>(qmlAttachedPropertiesObject<TesraTheme>(object, false));
}
} // namespace

TesraTheme::TesraTheme(QObject *attachee)
    : QObject(attachee)
    , m_attachee(attachee)
    , m_item(qobject_cast<QQuickItem *>(attachee))
{
    // A theme that appears on an item may now be the nearest one for themes below it that
    // already resolved past this item.
    if (m_item && !m_item->childItems().isEmpty()) {
        constructingAttachee = attachee;
        constructingTheme = this;
        refreshDescendants(m_item);
        constructingAttachee = nullptr;
        constructingTheme = nullptr;
    }
}

TesraTheme::~TesraTheme()
{
    unwatchChain();
}

TesraTheme *TesraTheme::qmlAttachedProperties(QObject *object)
{
    return new TesraTheme(object);
}

void TesraTheme::refreshDescendants(QQuickItem *item)
{
    const auto children = item->childItems();
    for (QQuickItem *child : children) {
        if (TesraTheme *theme = themeOf(child)) {
            if (theme->m_watching)
                theme->refresh();
        } else {
            refreshDescendants(child);
        }
    }
}

int TesraTheme::colorSet() const
{
    return effectiveSet();
}

void TesraTheme::setColorSet(int colorSet)
{
    if (colorSet == m_colorSet)
        return;
    m_colorSet = colorSet;
    refresh();
}

void TesraTheme::setInherit(bool inherit)
{
    if (inherit == m_inherit)
        return;
    m_inherit = inherit;
    Q_EMIT inheritChanged();
    refresh();
}

void TesraTheme::setUseAlternateBackgroundColor(bool use)
{
    if (use == m_useAlternateBackgroundColor)
        return;
    m_useAlternateBackgroundColor = use;
    Q_EMIT useAlternateBackgroundColorChanged();
}

TesraTheme *TesraTheme::findParentTheme(QList<QObject *> *chain) const
{
    if (m_item) {
        QQuickItem *top = m_item;
        for (QQuickItem *ancestor = m_item->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
            if (TesraTheme *theme = themeOf(ancestor))
                return theme;
            if (chain)
                chain->append(ancestor);
            top = ancestor;
        }
        if (QQuickWindow *window = top->window()) {
            if (TesraTheme *theme = themeOf(window))
                return theme;
        }
        return nullptr;
    }
    // Windows and plain objects: a window inherits from its transient parent, an object from
    // its QObject parent chain.
    if (auto *window = qobject_cast<QWindow *>(m_attachee)) {
        for (QWindow *w = window->transientParent(); w; w = w->transientParent()) {
            if (TesraTheme *theme = themeOf(w))
                return theme;
        }
        return nullptr;
    }
    for (QObject *ancestor = m_attachee ? m_attachee->parent() : nullptr; ancestor; ancestor = ancestor->parent()) {
        if (TesraTheme *theme = themeOf(ancestor))
            return theme;
    }
    return nullptr;
}

void TesraTheme::resolve() const
{
    m_resolved = true;
    const bool follows = m_inherit || m_colorSet < 0;
    TesraTheme *parentTheme = nullptr;
    if (follows)
        parentTheme = findParentTheme(nullptr);
    m_parentTheme = parentTheme;
    if (follows && parentTheme)
        m_effectiveSet = parentTheme->effectiveSet();
    else
        m_effectiveSet = (m_colorSet >= 0 && m_colorSet < Tesra::ColorSetCount) ? m_colorSet : Window;
}

int TesraTheme::effectiveSet() const
{
    watch();
    if (!m_resolved)
        resolve();
    return m_effectiveSet;
}

void TesraTheme::unwatchChain() const
{
    for (const Link &link : std::as_const(m_chainLinks))
        QObject::disconnect(link.connection);
    m_chainLinks.clear();
    QObject::disconnect(m_windowLink.connection);
    m_windowLink = { nullptr, {} };
    QObject::disconnect(m_watchedThemeConnection);
    m_watchedThemeConnection = {};
    m_watchedTheme.clear();
}

void TesraTheme::watch() const
{
    if (m_watching)
        return;
    m_watching = true;
    auto *self = const_cast<TesraTheme *>(this);
    if (!m_watchingSelf) {
        m_watchingSelf = true;
        connect(Palette::instance(), &Palette::schemeChanged, self, &TesraTheme::colorsChanged);
        if (m_item) {
            m_disabled = !m_item->isEnabled();
            connect(m_item, &QQuickItem::enabledChanged, self, &TesraTheme::updateDisabled);
            connect(m_item, &QQuickItem::parentChanged, self, &TesraTheme::refresh);
        }
    }
    watchChain();
}

void TesraTheme::watchChain() const
{
    // Anything between this object and the theme it follows can be reparented, and the
    // followed theme can change its own set: watch both. Links that are still in place keep
    // their connections; a connection whose sender is gone no longer counts as in place, even
    // if another object took the sender's address.
    auto *self = const_cast<TesraTheme *>(this);
    QList<QObject *> chain;
    TesraTheme *parentTheme = findParentTheme(&chain);
    if (m_item) {
        qsizetype kept = 0;
        const qsizetype common = qMin(chain.size(), m_chainLinks.size());
        while (kept < common && m_chainLinks.at(kept).object == chain.at(kept) && m_chainLinks.at(kept).connection)
            ++kept;
        for (qsizetype i = kept; i < m_chainLinks.size(); ++i)
            QObject::disconnect(m_chainLinks.at(i).connection);
        m_chainLinks.resize(kept);
        for (qsizetype i = kept; i < chain.size(); ++i) {
            QObject *link = chain.at(i);
            m_chainLinks.append({ link,
                connect(static_cast<QQuickItem *>(link), &QQuickItem::parentChanged, self, &TesraTheme::refresh) });
        }
        QObject *top = chain.isEmpty() ? m_item : chain.last();
        if (m_windowLink.object != top || !m_windowLink.connection) {
            QObject::disconnect(m_windowLink.connection);
            m_windowLink = { top,
                connect(static_cast<QQuickItem *>(top), &QQuickItem::windowChanged, self, &TesraTheme::refresh) };
        }
    }
    if (parentTheme)
        parentTheme->watch();
    if (parentTheme != m_watchedTheme || (parentTheme && !m_watchedThemeConnection)) {
        QObject::disconnect(m_watchedThemeConnection);
        m_watchedThemeConnection = {};
        m_watchedTheme = parentTheme;
        if (parentTheme)
            m_watchedThemeConnection = connect(parentTheme, &TesraTheme::colorSetChanged, self, &TesraTheme::refresh);
    }
}

void TesraTheme::refresh()
{
    if (!m_watching) {
        // Nothing has read a colour yet; only the stored set may have changed.
        m_resolved = false;
        Q_EMIT colorSetChanged();
        return;
    }
    const int before = m_effectiveSet;
    const bool wasResolved = m_resolved;
    m_resolved = false;
    watchChain();
    resolve();
    if (!wasResolved || before != m_effectiveSet) {
        Q_EMIT colorSetChanged();
        Q_EMIT colorsChanged();
    }
}

bool TesraTheme::disabled() const
{
    watch();
    return m_disabled;
}

void TesraTheme::updateDisabled()
{
    const bool disabled = m_item && !m_item->isEnabled();
    if (disabled == m_disabled)
        return;
    m_disabled = disabled;
    Q_EMIT colorsChanged();
}

QColor TesraTheme::color(int role) const
{
    const int set = effectiveSet();
    return Palette::instance()->color(set, Role(role), disabled());
}

QColor TesraTheme::textColor() const
{
    return color(int(Role::Text));
}
QColor TesraTheme::backgroundColor() const
{
    return color(int(Role::Background));
}
QColor TesraTheme::alternateBackgroundColor() const
{
    return color(int(Role::AlternateBackground));
}
QColor TesraTheme::focusColor() const
{
    return color(int(Role::Focus));
}
QColor TesraTheme::hoverColor() const
{
    return color(int(Role::Hover));
}
QColor TesraTheme::highlightColor() const
{
    return color(int(Role::Highlight));
}
QColor TesraTheme::highlightedTextColor() const
{
    return color(int(Role::HighlightedText));
}
QColor TesraTheme::disabledTextColor() const
{
    return color(int(Role::DisabledText));
}
QColor TesraTheme::linkColor() const
{
    return color(int(Role::Link));
}

QFont TesraTheme::defaultFont() const
{
    if (!m_fontWatched) {
        m_fontWatched = true;
        connect(Palette::instance(), &Palette::fontChanged, const_cast<TesraTheme *>(this),
            &TesraTheme::defaultFontChanged);
    }
    return QGuiApplication::font();
}
