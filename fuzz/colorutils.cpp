// The colour functions with any colours and amounts: every measure stays in its documented
// range and every colour made is valid, whatever is asked for.
#include "fuzzinput.h"
#include "ocolorutils.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Aborting is what makes a broken rule count as a crash, so the fuzzer keeps the input that led to
// it.
void check(bool ok, const char *what, double value)
{
    if (!ok) {
        std::fprintf(stderr, "colour functions: %s (%g)\n", what, value);
        std::abort();
    }
}

// NaN fails both comparisons, so it is reported like a number out of range.
void checkUnit(qreal value, const char *what)
{
    check(value >= 0 && value <= 1, what, value);
}

// Validity has to be checked by itself: an invalid QColor still reports components within [0, 1].
// It has no measure to print, hence the 0.
void checkColor(const QColor &color, const char *what)
{
    check(color.isValid(), what, 0);
    checkUnit(color.redF(), what);
    checkUnit(color.greenF(), what);
    checkUnit(color.blueF(), what);
    checkUnit(color.alphaF(), what);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzInitApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    // When the bytes end inside a round, the remaining reads give 0: colours come out invalid,
    // numbers NaN, and the choice falls on case 0.
    while (!in.atEnd()) {
        const QColor a = in.color();
        const QColor b = in.color();
        const double x = in.number();
        const double y = in.number();
        switch (in.byte() % 9) {
        case 0: {
            const qreal h = OColorUtils::hue(a);
            // The upper end is open because hue is a circle, where 1 would be the same hue as 0.
            check(h >= 0 && h < 1, "hue outside [0, 1)", h);
            break;
        }
        case 1:
            checkUnit(OColorUtils::chroma(a), "chroma outside [0, 1]");
            break;
        case 2:
            checkUnit(OColorUtils::luma(a), "luma outside [0, 1]");
            break;
        case 3:
            checkColor(OColorUtils::hcyColor(x, y, in.number(), in.number()), "hcyColor");
            break;
        case 4: {
            const qreal ratio = OColorUtils::contrastRatio(a, b);
            // White on black gives (1 + 0.05) / (0 + 0.05) = 21 in the WCAG formula; the 1e-9
            // leaves room for rounding.
            check(ratio >= 1 && ratio <= 21 + 1e-9, "contrast ratio outside [1, 21]", ratio);
            break;
        }
        case 5:
            checkColor(OColorUtils::lighten(a, x, y), "lighten");
            break;
        case 6:
            checkColor(OColorUtils::darken(a, x, y), "darken");
            break;
        case 7:
            checkColor(OColorUtils::shade(a, x, y), "shade");
            break;
        case 8:
            checkColor(OColorUtils::tint(a, b, x), "tint");
            checkColor(OColorUtils::mix(a, b, y), "mix");
            break;
        }
    }
    return 0;
}
