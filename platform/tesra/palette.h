// The colour schemes of the framework stand-in: one palette per colour set, light and dark, and
// a high-contrast light and dark.
#pragma once

#include <QColor>
#include <QObject>
#include <QString>

#include <memory>

class QEvent;
class QPalette;

namespace Tesra {

enum class Role {
    Text,
    Background,
    AlternateBackground,
    Focus,
    Hover,
    Highlight,
    HighlightedText,
    DisabledText,
    Link,
    Count
};

constexpr int ColorSetCount = 6; // Window, Button, View, Selection, Tooltip, Header

// WCAG 2.1's relative luminance of a colour, and the contrast ratio of two (1 to 21).
qreal relativeLuminance(const QColor &color);
qreal contrastRatio(const QColor &a, const QColor &b);

// Process-wide store of the active scheme. Every attached Theme reads its colours from here
// and listens to schemeChanged, so switching the scheme repaints everything at once.
class PalettePrivate;

class Palette : public QObject
{
    Q_OBJECT

public:
    static Palette *instance();

    QString scheme() const;
    // Returns false (and changes nothing) for a name that is not a known scheme.
    bool setScheme(const QString &name);
    static QStringList schemes();

    QColor color(int colorSet, Role role, bool disabled) const;

Q_SIGNALS:
    void schemeChanged();
    // The application's default font changed.
    void fontChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Palette();
    ~Palette() override;
    void load(const QString &name);
    // Qt's palette for the scheme: every role in every group, from the colour sets.
    QPalette qtPalette() const;
    void applyToApplication() const;

    std::unique_ptr<PalettePrivate> d;
};

} // namespace Tesra
