/*
 * Brightness is judged in linear light, while blending mixes the encoded sRGB channels directly.
 */
#include "colorutils.h"

#include <cmath>

namespace {
double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}
} // namespace

TesraColorUtils::Brightness TesraColorUtils::brightnessForColor(const QColor &color) const
{
    const QColor rgb = color.toRgb();
    const double luminance = 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
    // The weights sum to 1, so grey 119 of 255 gives about 0.1845, Light, and 118 about 0.181,
    // Dark.
    return luminance > 0.184 ? Light : Dark;
}

QColor TesraColorUtils::linearInterpolation(const QColor &one, const QColor &two, double ratio) const
{
    const QColor a = one.toRgb();
    const QColor b = two.toRgb();
    // The result is clamped, not ratio: 0.2 to 0.8 at ratio 2 gives 1.4, cut to 1.
    auto mix = [ratio](float x, float y) { return std::clamp(x + (y - x) * ratio, 0.0, 1.0); };
    return QColor::fromRgbF(
        mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()), mix(a.blueF(), b.blueF()), mix(a.alphaF(), b.alphaF()));
}
