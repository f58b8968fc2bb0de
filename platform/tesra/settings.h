// Tesra.Settings: the touch-related switches, the colour scheme and reduced motion. One instance per process,
// shared by every engine, so the gallery's switches reach everything at once.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqml.h>

#include <memory>

class QJSEngine;
class QQmlEngine;

class TesraSettingsPrivate;

class TesraSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool tabletMode READ tabletMode WRITE setTabletMode NOTIFY tabletModeChanged FINAL)
    Q_PROPERTY(bool hasTransientTouchInput READ hasTransientTouchInput WRITE setHasTransientTouchInput NOTIFY
            hasTransientTouchInputChanged FINAL)
    Q_PROPERTY(bool isMobile READ isMobile WRITE setIsMobile NOTIFY isMobileChanged FINAL)
    // "light", "dark", "high-contrast" or "high-contrast-dark"; the environment variable
    // TESRA_COLOR_SCHEME picks the first one.
    Q_PROPERTY(QString colorScheme READ colorScheme WRITE setColorScheme NOTIFY colorSchemeChanged FINAL)
    // True in the high-contrast schemes: pieces drawn in a translucent colour draw it opaque.
    Q_PROPERTY(bool highContrast READ highContrast NOTIFY highContrastChanged FINAL)
    // Motion kept to what a transition must show: while on, the framework's durations read 0,
    // so every transition ends in the frame that starts it. TESRA_REDUCED_MOTION=1 turns it on.
    Q_PROPERTY(bool reducedMotion READ reducedMotion WRITE setReducedMotion NOTIFY reducedMotionChanged FINAL)
    QML_NAMED_ELEMENT(Settings)
    QML_SINGLETON

public:
    static TesraSettings *instance();
    static TesraSettings *create(QQmlEngine *, QJSEngine *);
    ~TesraSettings() override;

    bool tabletMode() const;
    void setTabletMode(bool on);
    bool hasTransientTouchInput() const;
    void setHasTransientTouchInput(bool on);
    bool isMobile() const;
    void setIsMobile(bool on);
    QString colorScheme() const;
    void setColorScheme(const QString &scheme);
    bool highContrast() const;
    bool reducedMotion() const;
    void setReducedMotion(bool on);

    // Back to the values the environment gave at start.
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void tabletModeChanged();
    void hasTransientTouchInputChanged();
    void isMobileChanged();
    void colorSchemeChanged();
    void highContrastChanged();
    void reducedMotionChanged();

private:
    TesraSettings();

    std::unique_ptr<TesraSettingsPrivate> d;
};
