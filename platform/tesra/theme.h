// Attached colour sets: Tesra.Theme.colorSet / inherit and the colours they select.
#pragma once

#include "attachedobject.h"

#include <QColor>
#include <QFont>
#include <QtQml/qqml.h>

#include <memory>

class TesraThemePrivate;

// Sets, inherits and propagates the colour set; where it sits in the tree is the business of
// TesraAttachedObject. A theme resolves its set only once something reads it (the readers
// below attach it, which is why they are not const); one that is only written costs a store.
class TesraTheme : public TesraAttachedObject
{
    Q_OBJECT
    // Writing stores the set this object asks for; reading gives the set in effect, which is
    // the nearest ancestor's while the object inherits.
    Q_PROPERTY(int colorSet READ colorSet WRITE setColorSet NOTIFY colorSetChanged FINAL)
    Q_PROPERTY(bool inherit READ inherit WRITE setInherit NOTIFY inheritChanged FINAL)
    Q_PROPERTY(bool useAlternateBackgroundColor READ useAlternateBackgroundColor WRITE setUseAlternateBackgroundColor
            NOTIFY useAlternateBackgroundColorChanged FINAL)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor alternateBackgroundColor READ alternateBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor focusColor READ focusColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor hoverColor READ hoverColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor highlightColor READ highlightColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor highlightedTextColor READ highlightedTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor disabledTextColor READ disabledTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor linkColor READ linkColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QFont defaultFont READ defaultFont NOTIFY defaultFontChanged FINAL)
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

    int colorSet();
    void setColorSet(int colorSet);
    bool inherit() const;
    void setInherit(bool inherit);
    bool useAlternateBackgroundColor() const;
    void setUseAlternateBackgroundColor(bool use);

    QColor textColor();
    QColor backgroundColor();
    QColor alternateBackgroundColor();
    QColor focusColor();
    QColor hoverColor();
    QColor highlightColor();
    QColor highlightedTextColor();
    QColor disabledTextColor();
    QColor linkColor();
    QFont defaultFont();

Q_SIGNALS:
    void colorSetChanged();
    void inheritChanged();
    void useAlternateBackgroundColorChanged();
    void colorsChanged();
    void defaultFontChanged();

protected:
    void attaching() override;
    void attachedParentChange(TesraAttachedObject *newParent, TesraAttachedObject *oldParent) override;

private:
    // Takes the set that the stored one and the parent's give, and hands it on if it changed.
    void inheritColorSet();
    void propagateColorSet();
    void updateDisabled();
    QColor color(int role);

    friend class TesraThemePrivate;
    std::unique_ptr<TesraThemePrivate> d;
};
