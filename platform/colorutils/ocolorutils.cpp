/*
 * Adjusts colours by hue, chroma and luma instead of by their stored channel values. A QColor is
 * decoded to linear RGB, turned into Hcy, changed and sent back the same way; mix() blends in
 * linear RGB without that detour. Hue is a fraction of a turn, and chroma, luma and alpha run from
 * 0 to 1. The step from Hcy to RGB lowers a chroma that the luma cannot carry, so callers may ask
 * for more than can be shown.
 */
#include "ocolorutils.h"

#include <algorithm>
#include <cmath>

namespace {

// Rec. 709 luma weights of linear r, g and b.
constexpr double redWeight = 0.2126;
constexpr double greenWeight = 0.7152;
constexpr double blueWeight = 0.0722;

// x clamped to [0, 1]; NaN counts as 0.
double unit(double x)
{
    if (!(x > 0))
        return 0;
    return x < 1 ? x : 1;
}

double orZero(double x)
{
    return std::isnan(x) ? 0 : x;
}

double toLinear(double encoded)
{
    encoded = unit(encoded);
    // The sRGB transfer curve: a straight piece near black, a power curve above it.
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

double toEncoded(double linear)
{
    linear = unit(linear);
    return linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

struct Linear
{
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    double luma() const { return redWeight * r + greenWeight * g + blueWeight * b; }
};

struct Hcy
{
    double h = 0;
    double c = 0;
    double y = 0;
    double a = 1;
};

Linear linearOf(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return { toLinear(rgb.redF()), toLinear(rgb.greenF()), toLinear(rgb.blueF()), unit(rgb.alphaF()) };
}

QColor colorOf(const Linear &linear)
{
    return QColor::fromRgbF(
        float(toEncoded(linear.r)), float(toEncoded(linear.g)), float(toEncoded(linear.b)), float(unit(linear.a)));
}

Hcy hcyOf(const Linear &rgb)
{
    const double max = std::max({ rgb.r, rgb.g, rgb.b });
    const double min = std::min({ rgb.r, rgb.g, rgb.b });
    const double chroma = max - min;
    Hcy hcy { 0, chroma, rgb.luma(), rgb.a };
    // A grey has no hue; it stays 0, and the divisions below are avoided.
    if (chroma <= 0)
        return hcy;
    double sector;
    // The largest channel picks a third of the circle. For r 1, g 0, b 0.5 the red case gives -0.5
    // + 6 = 5.5, a hue of about 0.917.
    if (max == rgb.r)
        sector = (rgb.g - rgb.b) / chroma + (rgb.g < rgb.b ? 6 : 0);
    else if (max == rgb.g)
        sector = (rgb.b - rgb.r) / chroma + 2;
    else
        sector = (rgb.r - rgb.g) / chroma + 4;
    hcy.h = sector / 6;
    // A tiny negative quotient plus 6 can round to 6, a full turn.
    if (hcy.h >= 1)
        hcy.h -= 1;
    return hcy;
}

// Hue as a fraction of a turn in [0, 1); NaN and infinities count as 0.
double wrapHue(double hue)
{
    if (!std::isfinite(hue))
        return 0;
    hue = std::fmod(hue, 1.0);
    if (hue < 0)
        hue += 1;
    return hue < 1 ? hue : 0;
}

// The fully saturated colour of a hue: one channel 1, one 0.
Linear saturated(double hue)
{
    const double h = wrapHue(hue) * 6;
    // The middle channel, rising and falling across the sectors: hue 1/12 gives h 0.5 and x 0.5,
    // so 1, 0.5, 0.
    const double x = 1 - std::abs(std::fmod(h, 2.0) - 1);
    switch (int(h)) {
    case 0:
        return { 1, x, 0, 1 };
    case 1:
        return { x, 1, 0, 1 };
    case 2:
        return { 0, 1, x, 1 };
    case 3:
        return { 0, x, 1, 1 };
    case 4:
        return { x, 0, 1, 1 };
    default:
        return { 1, 0, x, 1 };
    }
}

Linear linearOf(const Hcy &hcy)
{
    const Linear q = saturated(hcy.h);
    const double qLuma = q.luma();
    const double y = unit(hcy.y);
    // Past this chroma the largest channel would rise above 1 or the smallest fall below 0.
    // Both weights are at least that of blue, so neither division is by zero.
    const double maxChroma = std::min(y / qLuma, (1 - y) / (1 - qLuma));
    const double c = std::min(unit(hcy.c), maxChroma);
    // The weights add up to 1, so the offsets cancel and the result keeps luma y. Pure red has
    // luma 0.2126; at y 0.5 a chroma of 1 is cut to 0.5 / 0.7874, about 0.635, giving 1, 0.365,
    // 0.365.
    return { y + c * (q.r - qLuma), y + c * (q.g - qLuma), y + c * (q.b - qLuma), unit(hcy.a) };
}

Hcy hcyOf(const QColor &color)
{
    return hcyOf(linearOf(color));
}

QColor colorOf(const Hcy &hcy)
{
    return colorOf(linearOf(hcy));
}

} // namespace

namespace OColorUtils {

qreal hue(const QColor &color)
{
    return hcyOf(color).h;
}

qreal chroma(const QColor &color)
{
    return hcyOf(color).c;
}

qreal luma(const QColor &color)
{
    return linearOf(color).luma();
}

QColor hcyColor(qreal hue, qreal chroma, qreal luma, qreal alpha)
{
    return colorOf(Hcy { wrapHue(hue), chroma, luma, alpha });
}

qreal contrastRatio(const QColor &color1, const QColor &color2)
{
    const double y1 = luma(color1);
    const double y2 = luma(color2);
    // The order of the colours does not matter and alpha is ignored; black and white give 1.05 /
    // 0.05 = 21.
    return (std::max(y1, y2) + 0.05) / (std::min(y1, y2) + 0.05);
}

QColor lighten(const QColor &color, qreal amount, qreal chromaInverseGain)
{
    const double a = unit(amount);
    const double gain = chromaInverseGain > 0 ? chromaInverseGain : 0;
    Hcy hcy = hcyOf(color);
    // Covers the given share of the distance to full luma: 0.2 with amount 0.5 becomes 0.6. A gain
    // of 0 keeps the chroma unless the new luma forces it down.
    hcy.y += (1 - hcy.y) * a;
    hcy.c *= std::pow(1 - a, gain);
    return colorOf(hcy);
}

QColor darken(const QColor &color, qreal amount, qreal chromaGain)
{
    const double a = unit(amount);
    const double gain = chromaGain > 0 ? chromaGain : 0;
    Hcy hcy = hcyOf(color);
    // With a gain of 1 chroma falls in step with luma; at amount 0.5 a gain of 2 leaves it as it
    // was.
    hcy.y *= 1 - a;
    // unit() also settles 0 times an infinite gain.
    hcy.c = unit(hcy.c * (1 - a) * gain);
    return colorOf(hcy);
}

QColor shade(const QColor &color, qreal lumaAmount, qreal chromaAmount)
{
    Hcy hcy = hcyOf(color);
    hcy.y = unit(hcy.y + orZero(lumaAmount));
    hcy.c = unit(hcy.c + orZero(chromaAmount));
    return colorOf(hcy);
}

QColor tint(const QColor &base, const QColor &color, qreal amount)
{
    const Linear baseLinear = linearOf(base);
    Hcy hcy = hcyOf(linearOf(mix(base, color, amount)));
    // Putting back the luma and alpha of the base lets only hue and chroma move towards the other
    // colour.
    hcy.y = baseLinear.luma();
    hcy.a = baseLinear.a;
    return colorOf(hcy);
}

QColor mix(const QColor &color1, const QColor &color2, qreal bias)
{
    const double t = unit(bias);
    const Linear one = linearOf(color1);
    const Linear two = linearOf(color2);
    // Blending linear light makes the midpoint of black and white encode to about 0.735, not 0.5.
    auto blend = [t](double x, double y) { return x + (y - x) * t; };
    return colorOf(Linear { blend(one.r, two.r), blend(one.g, two.g), blend(one.b, two.b), blend(one.a, two.a) });
}

} // namespace OColorUtils
