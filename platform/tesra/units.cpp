#include "units.h"

#include "palette.h"

#include <QFontMetricsF>
#include <QGuiApplication>

#include <cmath>

void TesraIconSizes::setSizeForLabels(int v)
{
    m_labelOverride = true;
    set(m_sizeForLabels, v);
}

void TesraIconSizes::resetSizeForLabels(int derived)
{
    m_labelOverride = false;
    set(m_sizeForLabels, derived);
}

TesraUnits::TesraUnits(QObject *parent)
    : QObject(parent)
    , m_iconSizes(new TesraIconSizes(this))
{
    update();
    connect(Tesra::Palette::instance(), &Tesra::Palette::fontChanged, this, &TesraUnits::update);
}

void TesraUnits::update()
{
    // The grid unit is the height of a line of the default font; spacings are fractions of
    // it, so that a larger font spreads the whole interface evenly.
    const QFontMetricsF metrics(QGuiApplication::font());
    const int grid = std::max(1, int(std::round(metrics.height())));
    const int small = std::max(2, int(std::round(grid / 4.5)));
    auto apply = [](Derived &d, int value, auto signal, TesraUnits *self) {
        if (d.overridden || d.value == value)
            return;
        d.value = value;
        Q_EMIT(self->*signal)();
    };
    apply(m_gridUnit, grid, &TesraUnits::gridUnitChanged, this);
    apply(m_smallSpacing, small, &TesraUnits::smallSpacingChanged, this);
    apply(m_mediumSpacing, int(std::round(small * 1.5)), &TesraUnits::mediumSpacingChanged, this);
    apply(m_largeSpacing, small * 2, &TesraUnits::largeSpacingChanged, this);

    // Icons beside a label: the largest standard size that fits the line.
    int labelSize = 16;
    for (int size : { 22, 32, 48 })
        if (size <= grid)
            labelSize = size;
    if (!m_iconSizes->labelSizeOverridden())
        m_iconSizes->resetSizeForLabels(labelSize);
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

TESRA_DERIVED_SETTERS(GridUnit, m_gridUnit, gridUnitChanged)
TESRA_DERIVED_SETTERS(SmallSpacing, m_smallSpacing, smallSpacingChanged)
TESRA_DERIVED_SETTERS(MediumSpacing, m_mediumSpacing, mediumSpacingChanged)
TESRA_DERIVED_SETTERS(LargeSpacing, m_largeSpacing, largeSpacingChanged)

#define TESRA_DURATION_SETTER(Name, field, signal)                                                                     \
    void TesraUnits::set##Name(int v)                                                                                  \
    {                                                                                                                  \
        if (field == v)                                                                                                \
            return;                                                                                                    \
        field = v;                                                                                                     \
        Q_EMIT signal();                                                                                               \
    }

TESRA_DURATION_SETTER(ShortDuration, m_shortDuration, shortDurationChanged)
TESRA_DURATION_SETTER(LongDuration, m_longDuration, longDurationChanged)
TESRA_DURATION_SETTER(VeryLongDuration, m_veryLongDuration, veryLongDurationChanged)
TESRA_DURATION_SETTER(ToolTipDelay, m_toolTipDelay, toolTipDelayChanged)

void TesraUnits::reset()
{
    m_gridUnit.overridden = m_smallSpacing.overridden = m_mediumSpacing.overridden = m_largeSpacing.overridden = false;
    m_iconSizes->setSmall(16);
    m_iconSizes->setSmallMedium(22);
    m_iconSizes->setMedium(32);
    m_iconSizes->setLarge(48);
    m_iconSizes->setHuge(64);
    m_iconSizes->resetSizeForLabels(m_iconSizes->sizeForLabels());
    update();
    setShortDuration(100);
    setLongDuration(200);
    setVeryLongDuration(400);
    setToolTipDelay(700);
}
