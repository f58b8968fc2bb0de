// Tesra.Units: spacings, icon sizes and durations. Derived from the default font and kept in
// step with it; every value is writable (an explicit value holds until reset()).
#pragma once

#include <QObject>
#include <QtQml/qqml.h>

class TesraIconSizes : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int small READ small WRITE setSmall NOTIFY changed FINAL)
    Q_PROPERTY(int smallMedium READ smallMedium WRITE setSmallMedium NOTIFY changed FINAL)
    Q_PROPERTY(int medium READ medium WRITE setMedium NOTIFY changed FINAL)
    Q_PROPERTY(int large READ large WRITE setLarge NOTIFY changed FINAL)
    Q_PROPERTY(int huge READ huge WRITE setHuge NOTIFY changed FINAL)
    Q_PROPERTY(int sizeForLabels READ sizeForLabels WRITE setSizeForLabels NOTIFY changed FINAL)
    QML_ANONYMOUS

public:
    using QObject::QObject;
    int small() const { return m_small; }
    int smallMedium() const { return m_smallMedium; }
    int medium() const { return m_medium; }
    int large() const { return m_large; }
    int huge() const { return m_huge; }
    int sizeForLabels() const { return m_sizeForLabels; }
    void setSmall(int v) { set(m_small, v); }
    void setSmallMedium(int v) { set(m_smallMedium, v); }
    void setMedium(int v) { set(m_medium, v); }
    void setLarge(int v) { set(m_large, v); }
    void setHuge(int v) { set(m_huge, v); }
    void setSizeForLabels(int v);
    void resetSizeForLabels(int derived);
    bool labelSizeOverridden() const { return m_labelOverride; }

Q_SIGNALS:
    void changed();

private:
    void set(int &field, int value)
    {
        if (field == value)
            return;
        field = value;
        Q_EMIT changed();
    }
    int m_small = 16;
    int m_smallMedium = 22;
    int m_medium = 32;
    int m_large = 48;
    int m_huge = 64;
    int m_sizeForLabels = 16;
    bool m_labelOverride = false;
};

class TesraUnits : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int gridUnit READ gridUnit WRITE setGridUnit RESET resetGridUnit NOTIFY gridUnitChanged FINAL)
    Q_PROPERTY(int smallSpacing READ smallSpacing WRITE setSmallSpacing RESET resetSmallSpacing NOTIFY
            smallSpacingChanged FINAL)
    Q_PROPERTY(int mediumSpacing READ mediumSpacing WRITE setMediumSpacing RESET resetMediumSpacing NOTIFY
            mediumSpacingChanged FINAL)
    Q_PROPERTY(int largeSpacing READ largeSpacing WRITE setLargeSpacing RESET resetLargeSpacing NOTIFY
            largeSpacingChanged FINAL)
    Q_PROPERTY(TesraIconSizes *iconSizes READ iconSizes CONSTANT FINAL)
    Q_PROPERTY(int shortDuration READ shortDuration WRITE setShortDuration NOTIFY shortDurationChanged FINAL)
    Q_PROPERTY(int longDuration READ longDuration WRITE setLongDuration NOTIFY longDurationChanged FINAL)
    Q_PROPERTY(
        int veryLongDuration READ veryLongDuration WRITE setVeryLongDuration NOTIFY veryLongDurationChanged FINAL)
    Q_PROPERTY(int toolTipDelay READ toolTipDelay WRITE setToolTipDelay NOTIFY toolTipDelayChanged FINAL)
    QML_NAMED_ELEMENT(Units)
    QML_SINGLETON

public:
    explicit TesraUnits(QObject *parent = nullptr);

    int gridUnit() const { return m_gridUnit.value; }
    int smallSpacing() const { return m_smallSpacing.value; }
    int mediumSpacing() const { return m_mediumSpacing.value; }
    int largeSpacing() const { return m_largeSpacing.value; }
    TesraIconSizes *iconSizes() const { return m_iconSizes; }
    int shortDuration() const { return m_shortDuration; }
    int longDuration() const { return m_longDuration; }
    int veryLongDuration() const { return m_veryLongDuration; }
    int toolTipDelay() const { return m_toolTipDelay; }

    void setGridUnit(int v);
    void setSmallSpacing(int v);
    void setMediumSpacing(int v);
    void setLargeSpacing(int v);
    void resetGridUnit();
    void resetSmallSpacing();
    void resetMediumSpacing();
    void resetLargeSpacing();
    void setShortDuration(int v);
    void setLongDuration(int v);
    void setVeryLongDuration(int v);
    void setToolTipDelay(int v);

    // Drops every explicit value: spacings and sizes follow the default font again and the
    // durations take their defaults.
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void gridUnitChanged();
    void smallSpacingChanged();
    void mediumSpacingChanged();
    void largeSpacingChanged();
    void shortDurationChanged();
    void longDurationChanged();
    void veryLongDurationChanged();
    void toolTipDelayChanged();

private:
    struct Derived
    {
        int value = 0;
        bool overridden = false;
    };
    void update();

    Derived m_gridUnit;
    Derived m_smallSpacing;
    Derived m_mediumSpacing;
    Derived m_largeSpacing;
    TesraIconSizes *m_iconSizes;
    int m_shortDuration = 100;
    int m_longDuration = 200;
    int m_veryLongDuration = 400;
    int m_toolTipDelay = 700;
};
