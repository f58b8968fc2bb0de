// Tesra.Settings: the touch-related switches and the colour scheme. One instance per process,
// shared by every engine, so the gallery's switches reach everything at once.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqml.h>

class QJSEngine;
class QQmlEngine;

class TesraSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool tabletMode READ tabletMode WRITE setTabletMode NOTIFY tabletModeChanged FINAL)
    Q_PROPERTY(bool hasTransientTouchInput READ hasTransientTouchInput WRITE setHasTransientTouchInput NOTIFY
            hasTransientTouchInputChanged FINAL)
    Q_PROPERTY(bool isMobile READ isMobile WRITE setIsMobile NOTIFY isMobileChanged FINAL)
    // "light" or "dark"; the environment variable TESRA_COLOR_SCHEME picks the first one.
    Q_PROPERTY(QString colorScheme READ colorScheme WRITE setColorScheme NOTIFY colorSchemeChanged FINAL)
    QML_NAMED_ELEMENT(Settings)
    QML_SINGLETON

public:
    static TesraSettings *instance();
    static TesraSettings *create(QQmlEngine *, QJSEngine *);

    bool tabletMode() const { return m_tabletMode; }
    void setTabletMode(bool on);
    bool hasTransientTouchInput() const { return m_hasTransientTouchInput; }
    void setHasTransientTouchInput(bool on);
    bool isMobile() const { return m_isMobile; }
    void setIsMobile(bool on);
    QString colorScheme() const;
    void setColorScheme(const QString &scheme);

    // Back to the values the environment gave at start.
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void tabletModeChanged();
    void hasTransientTouchInputChanged();
    void isMobileChanged();
    void colorSchemeChanged();

private:
    TesraSettings();

    bool m_tabletMode = false;
    bool m_hasTransientTouchInput = false;
    bool m_isMobile = false;
};
