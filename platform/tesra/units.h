// Tesra.Units: spacings, icon sizes and durations. Derived from the default font and kept in
// step with it; every value is writable (an explicit value holds until reset()).
#pragma once

#include <QObject>
#include <QtQml/qqml.h>

#include <memory>

// Only declared here; the definitions live beside the code that uses them, out of reach of users
// of this header.
class TesraIconSizesPrivate;
class TesraUnitsPrivate;

// The icon sizes behind TesraUnits::iconSizes. The first five are fixed until written, while
// sizeForLabels is supplied by TesraUnits from the font.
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
    explicit TesraIconSizes(QObject *parent = nullptr);
    // Defined in the source file, because destroying the unique_ptr needs the complete private
    // class.
    ~TesraIconSizes() override;

    int small() const;
    int smallMedium() const;
    int medium() const;
    int large() const;
    int huge() const;
    int sizeForLabels() const;
    void setSmall(int v);
    void setSmallMedium(int v);
    void setMedium(int v);
    void setLarge(int v);
    void setHuge(int v);
    void setSizeForLabels(int v);
    // Neither a property RESET nor invokable, so QML returns the label size to its derived value
    // through TesraUnits::reset().
    void resetSizeForLabels(int derived);
    // Asked by TesraUnits::update() before it replaces the label size.
    bool labelSizeOverridden() const;

Q_SIGNALS:
    // Shared by all six properties, so a change to one size makes bindings on the others evaluate
    // again too.
    void changed();

private:
    void set(int &field, int value);

    std::unique_ptr<TesraIconSizesPrivate> d;
};

// The iconSizes property is CONSTANT because the pointer is set once in the constructor; changes
// inside that object are reported by its own signal.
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
    ~TesraUnits() override;

    int gridUnit() const;
    int smallSpacing() const;
    int mediumSpacing() const;
    int largeSpacing() const;
    TesraIconSizes *iconSizes() const;
    int shortDuration() const;
    int longDuration() const;
    int veryLongDuration() const;
    int toolTipDelay() const;

    // Writing one of these pins that value alone. The others keep following the font, even those
    // that are normally proportional to it.
    void setGridUnit(int v);
    void setSmallSpacing(int v);
    void setMediumSpacing(int v);
    void setLargeSpacing(int v);
    // As RESET functions these also run when QML assigns undefined to the property. Each clears
    // its own override and then calls update().
    void resetGridUnit();
    void resetSmallSpacing();
    void resetMediumSpacing();
    void resetLargeSpacing();
    // Durations have no individual reset; reset() writes their defaults back through these
    // setters.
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
    // Safe to repeat at any time: with an unchanged font and no override cleared it finds equal
    // values and emits nothing.
    void update();

    std::unique_ptr<TesraUnitsPrivate> d;
};
