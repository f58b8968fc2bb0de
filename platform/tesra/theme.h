// Attached colour sets: Tesra.Theme.colorSet / inherit and the colours they select.
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QtQml/qqml.h>

class QQuickItem;

class TesraTheme : public QObject
{
    Q_OBJECT
    // Writing stores the set this object asks for; reading gives the set in effect, which is
    // the nearest ancestor's while the object inherits.
    Q_PROPERTY(int colorSet READ colorSet WRITE setColorSet NOTIFY colorSetChanged)
    Q_PROPERTY(bool inherit READ inherit WRITE setInherit NOTIFY inheritChanged)
    Q_PROPERTY(bool useAlternateBackgroundColor READ useAlternateBackgroundColor WRITE setUseAlternateBackgroundColor
            NOTIFY useAlternateBackgroundColorChanged)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor alternateBackgroundColor READ alternateBackgroundColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor focusColor READ focusColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor hoverColor READ hoverColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor highlightColor READ highlightColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor highlightedTextColor READ highlightedTextColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor disabledTextColor READ disabledTextColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor linkColor READ linkColor NOTIFY colorsChanged)
    Q_PROPERTY(QFont defaultFont READ defaultFont NOTIFY defaultFontChanged)
    QML_NAMED_ELEMENT(Theme)
    QML_UNCREATABLE("Theme is only available as an attached property")
    QML_ATTACHED(TesraTheme)

public:
    // -1 asks for no set of its own: the object takes the set in effect around it, as if it
    // inherited, and the Window set where nothing is around it.
    enum ColorSet { Window = 0, Button, View, Selection, Tooltip, Header };
    Q_ENUM(ColorSet)

    explicit TesraTheme(QObject *attachee = nullptr);
    ~TesraTheme() override;

    static TesraTheme *qmlAttachedProperties(QObject *object);

    int colorSet() const;
    void setColorSet(int colorSet);
    bool inherit() const { return m_inherit; }
    void setInherit(bool inherit);
    bool useAlternateBackgroundColor() const { return m_useAlternateBackgroundColor; }
    void setUseAlternateBackgroundColor(bool use);

    QColor textColor() const;
    QColor backgroundColor() const;
    QColor alternateBackgroundColor() const;
    QColor focusColor() const;
    QColor hoverColor() const;
    QColor highlightColor() const;
    QColor highlightedTextColor() const;
    QColor disabledTextColor() const;
    QColor linkColor() const;
    QFont defaultFont() const;

Q_SIGNALS:
    void colorSetChanged();
    void inheritChanged();
    void useAlternateBackgroundColorChanged();
    void colorsChanged();
    void defaultFontChanged();

private:
    QColor color(int role) const;
    // The set in effect, resolved lazily: nothing is watched until a colour or the effective
    // set is read, so objects that only write colorSet stay cheap.
    int effectiveSet() const;
    void watch() const;
    void watchChain() const;
    void unwatchChain() const;
    void resolve() const;
    void refresh();
    bool disabled() const;
    void updateDisabled();
    TesraTheme *findParentTheme(QList<QObject *> *chain) const;
    static void refreshDescendants(QQuickItem *item);

    QObject *m_attachee = nullptr;
    QQuickItem *m_item = nullptr;
    int m_colorSet = Window;
    bool m_inherit = true;
    bool m_useAlternateBackgroundColor = false;

    mutable bool m_watching = false;
    mutable bool m_watchingSelf = false;
    mutable bool m_resolved = false;
    mutable bool m_disabled = false;
    mutable bool m_fontWatched = false;
    mutable int m_effectiveSet = Window;
    mutable QPointer<TesraTheme> m_parentTheme;
    // What watchChain() watches: the parent changes of the ancestors between this item and the
    // theme it follows, the window of the topmost of them, and that theme's set. Kept so that
    // a refresh only touches the links that changed.
    struct Link
    {
        QObject *object;
        QMetaObject::Connection connection;
    };
    mutable QList<Link> m_chainLinks;
    mutable Link m_windowLink = { nullptr, {} };
    mutable QPointer<TesraTheme> m_watchedTheme;
    mutable QMetaObject::Connection m_watchedThemeConnection;
};
