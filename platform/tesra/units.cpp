/*
 * Derives the interface's basic measures from the default font and holds the icon sizes and
 * durations beside them. update() runs at construction, on each font change and on every reset of
 * a derived size; it recomputes the grid unit, the spacings and the label icon size, and skips
 * those that were written by hand. Durations do not depend on the font, but the three transition
 * durations are filtered through TesraSettings when read. Setters signal only when the stored
 * value changes.
 */
#include "units.h"

#include "palette.h"
#include "settings.h"

#include <QFontMetricsF>
#include <QGuiApplication>

#include <cmath>

class TesraIconSizesPrivate
{
public:
    int small = 16;
    int smallMedium = 22;
    int medium = 32;
    int large = 48;
    int huge = 64;
    int sizeForLabels = 16;
    // Set by setSizeForLabels() and cleared by resetSizeForLabels(); while true, a font change
    // leaves sizeForLabels alone.
    bool labelOverride = false;
};

TesraIconSizes::TesraIconSizes(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<TesraIconSizesPrivate>())
{
}

TesraIconSizes::~TesraIconSizes() = default;

// Takes a reference to a field of d, so that one function serves all six sizes. They share the one
// signal, which does not say which size changed.
void TesraIconSizes::set(int &field, int value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT changed();
}

int TesraIconSizes::small() const
{
    return d->small;
}
int TesraIconSizes::smallMedium() const
{
    return d->smallMedium;
}
int TesraIconSizes::medium() const
{
    return d->medium;
}
int TesraIconSizes::large() const
{
    return d->large;
}
int TesraIconSizes::huge() const
{
    return d->huge;
}
int TesraIconSizes::sizeForLabels() const
{
    return d->sizeForLabels;
}
bool TesraIconSizes::labelSizeOverridden() const
{
    return d->labelOverride;
}
void TesraIconSizes::setSmall(int v)
{
    set(d->small, v);
}
void TesraIconSizes::setSmallMedium(int v)
{
    set(d->smallMedium, v);
}
void TesraIconSizes::setMedium(int v)
{
    set(d->medium, v);
}
void TesraIconSizes::setLarge(int v)
{
    set(d->large, v);
}
void TesraIconSizes::setHuge(int v)
{
    set(d->huge, v);
}

void TesraIconSizes::setSizeForLabels(int v)
{
    // Marked before the comparison in set(), so that writing the size already in effect still pins
    // it against later font changes.
    d->labelOverride = true;
    set(d->sizeForLabels, v);
}

// Hands the size back to the font. The caller passes the derived value because the line height is
// known to TesraUnits, not to this class.
void TesraIconSizes::resetSizeForLabels(int derived)
{
    d->labelOverride = false;
    set(d->sizeForLabels, derived);
}

class TesraUnitsPrivate
{
public:
    // A size that follows the default font until it is written.
    struct Derived
    {
        // 0 is below anything update() computes (at least 1 for the grid, 2, 3 and 4 for the
        // spacings), so the first update() fills in all four sizes.
        int value = 0;
        bool overridden = false;
    };

    Derived gridUnit;
    Derived smallSpacing;
    Derived mediumSpacing;
    Derived largeSpacing;
    TesraIconSizes *iconSizes = nullptr;
    int shortDuration = 100;
    int longDuration = 200;
    int veryLongDuration = 400;
    int toolTipDelay = 700;
};

TesraUnits::TesraUnits(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<TesraUnitsPrivate>())
{
    // Must exist before update(), which reads and writes the label size through it. As a child of
    // this object it is deleted along with it.
    d->iconSizes = new TesraIconSizes(this);
    update();
    connect(Tesra::Palette::instance(), &Tesra::Palette::fontChanged, this, &TesraUnits::update);
    // The stored durations do not change with the switch, only what their getters return, so
    // bindings would keep the old numbers without these signals. The tooltip delay ignores the
    // switch and needs none.
    connect(TesraSettings::instance(), &TesraSettings::reducedMotionChanged, this, [this] {
        Q_EMIT shortDurationChanged();
        Q_EMIT longDurationChanged();
        Q_EMIT veryLongDurationChanged();
    });
}

TesraUnits::~TesraUnits() = default;

int TesraUnits::gridUnit() const
{
    return d->gridUnit.value;
}
int TesraUnits::smallSpacing() const
{
    return d->smallSpacing.value;
}
int TesraUnits::mediumSpacing() const
{
    return d->mediumSpacing.value;
}
int TesraUnits::largeSpacing() const
{
    return d->largeSpacing.value;
}
TesraIconSizes *TesraUnits::iconSizes() const
{
    return d->iconSizes;
}
// Reduced motion reads every duration as 0 and keeps what was set for when it is switched off.
int TesraUnits::shortDuration() const
{
    return TesraSettings::instance()->reducedMotion() ? 0 : d->shortDuration;
}
int TesraUnits::longDuration() const
{
    return TesraSettings::instance()->reducedMotion() ? 0 : d->longDuration;
}
int TesraUnits::veryLongDuration() const
{
    return TesraSettings::instance()->reducedMotion() ? 0 : d->veryLongDuration;
}
int TesraUnits::toolTipDelay() const
{
    return d->toolTipDelay;
}

void TesraUnits::update()
{
    // The grid unit is the height of a line of the default font; spacings are fractions of
    // it, so that a larger font spreads the whole interface evenly.
    const QFontMetricsF metrics(QGuiApplication::font());
    const int grid = std::max(1, int(std::round(metrics.height())));
    const int small = std::max(2, int(std::round(grid / 4.5)));
    // Stores before it signals, so a handler reads the new value. The signal comes in as a member
    // pointer, which lets one lambda serve all four sizes.
    auto apply = [](TesraUnitsPrivate::Derived &size, int value, auto signal, TesraUnits *self) {
        if (size.overridden || size.value == value)
            return;
        size.value = value;
        Q_EMIT(self->*signal)();
    };
    // The spacings come from the font's own line height, not from d->gridUnit: a grid unit written
    // by hand does not scale them. In the same way a spacing written by hand does not affect the
    // other two.
    apply(d->gridUnit, grid, &TesraUnits::gridUnitChanged, this);
    apply(d->smallSpacing, small, &TesraUnits::smallSpacingChanged, this);
    apply(d->mediumSpacing, int(std::round(small * 1.5)), &TesraUnits::mediumSpacingChanged, this);
    apply(d->largeSpacing, small * 2, &TesraUnits::largeSpacingChanged, this);

    // Icons beside a label: the largest standard size that fits the line.
    int labelSize = 16;
    // The sizes must stay in ascending order, since the last one that fits wins: a line of 40
    // passes 22 and 32 and ends at 32. Lines under 22 keep 16, and 48 is the ceiling.
    for (int size : { 22, 32, 48 })
        if (size <= grid)
            labelSize = size;
    // The reset function is used as a plain store here, as its flag is already clear.
    // setSizeForLabels() would mark the size as written and stop it from following the font.
    if (!d->iconSizes->labelSizeOverridden())
        d->iconSizes->resetSizeForLabels(labelSize);
}

#define TESRA_DERIVED_SETTERS(Name, field, signal)                                                                     \
    void TesraUnits::set##Name(int v)                                                                                  \
    {                                                                                                                  \
        field.overridden = true;                                                                                       \
        if (field.value == v)                                                                                          \
            return;                                                                                                    \
        field.value = v;                                                                                               \
        Q_EMIT signal();                                                                                               \
    }                                                                                                                  \
    void TesraUnits::reset##Name()                                                                                     \
    {                                                                                                                  \
        field.overridden = false;                                                                                      \
        update();                                                                                                      \
    }

// The field argument is pasted as text into member functions, which is why it can name d.
TESRA_DERIVED_SETTERS(GridUnit, d->gridUnit, gridUnitChanged)
TESRA_DERIVED_SETTERS(SmallSpacing, d->smallSpacing, smallSpacingChanged)
TESRA_DERIVED_SETTERS(MediumSpacing, d->mediumSpacing, mediumSpacingChanged)
TESRA_DERIVED_SETTERS(LargeSpacing, d->largeSpacing, largeSpacingChanged)

#define TESRA_DURATION_SETTER(Name, field, signal)                                                                     \
    void TesraUnits::set##Name(int v)                                                                                  \
    {                                                                                                                  \
        if (field == v)                                                                                                \
            return;                                                                                                    \
        field = v;                                                                                                     \
        Q_EMIT signal();                                                                                               \
    }

TESRA_DURATION_SETTER(ShortDuration, d->shortDuration, shortDurationChanged)
TESRA_DURATION_SETTER(LongDuration, d->longDuration, longDurationChanged)
TESRA_DURATION_SETTER(VeryLongDuration, d->veryLongDuration, veryLongDurationChanged)
TESRA_DURATION_SETTER(ToolTipDelay, d->toolTipDelay, toolTipDelayChanged)

void TesraUnits::reset()
{
    // The marks have to be cleared before update() below, which would otherwise skip the sizes
    // still marked.
    d->gridUnit.overridden = d->smallSpacing.overridden = d->mediumSpacing.overridden = d->largeSpacing.overridden
        = false;
    // These numbers repeat the initial values in TesraIconSizesPrivate, as the durations below
    // repeat those in TesraUnitsPrivate; change both places together.
    d->iconSizes->setSmall(16);
    d->iconSizes->setSmallMedium(22);
    d->iconSizes->setMedium(32);
    d->iconSizes->setLarge(48);
    d->iconSizes->setHuge(64);
    // Passing the current size drops only the mark and sends no signal. update() then sets the
    // derived size in one step, with no passing value for bindings to see.
    d->iconSizes->resetSizeForLabels(d->iconSizes->sizeForLabels());
    update();
    // Restores the stored durations only; while reduced motion is on, the three transition
    // durations still read 0.
    setShortDuration(100);
    setLongDuration(200);
    setVeryLongDuration(400);
    setToolTipDelay(700);
}
