// OColorUtils: colour measures and adjustments in a hue, chroma and luma (HCY) model.
//
// The model works in linear light. A colour's sRGB components are decoded with the sRGB
// transfer function into linear r, g, b in [0, 1]; then
//
//   luma   y = 0.2126 r + 0.7152 g + 0.0722 b    (Rec. 709 weights: relative luminance)
//   chroma c = max(r, g, b) - min(r, g, b)       (in [0, 1])
//   hue    h = the hexagonal hue of (r, g, b) as a fraction of a turn in [0, 1): 0 red,
//              1/6 yellow, 1/3 green, 1/2 cyan, 2/3 blue, 5/6 magenta; 0 for greys.
//
// Every colour is y + c * (q(h) - y(q(h))) per channel, where q(h) is the fully saturated
// colour of hue h (one channel 1, one 0); this is how hcyColor() builds a colour back. For a
// given hue and luma the channels stay in [0, 1] only up to a largest chroma; a chroma above
// it is lowered to it, so hue and luma are kept and the result is always a valid colour.
//
// All functions clamp what they are given (amounts, luma and alpha to [0, 1], chroma to what
// the hue and luma allow, hue taken modulo one turn; a NaN counts as 0) and return valid RGB
// colours. Functions of one colour keep its alpha; mix() blends alpha, tint() keeps base's.
#pragma once

#include <QColor>
#include <QtGlobal>

namespace OColorUtils {

// The hue of color, as a fraction of a turn in [0, 1); 0 for greys.
qreal hue(const QColor &color);
// The chroma of color in linear light, in [0, 1]: 0 for greys, 1 for the primaries and
// secondaries.
qreal chroma(const QColor &color);
// The luma (relative luminance) of color, in [0, 1].
qreal luma(const QColor &color);
// The colour of the given hue, chroma and luma (each as above) and alpha.
QColor hcyColor(qreal hue, qreal chroma, qreal luma, qreal alpha = 1);

// (L1 + 0.05) / (L2 + 0.05) of the lighter luma L1 over the darker L2: from 1 (equal luma) to
// 21 (black and white). Alpha is ignored.
qreal contrastRatio(const QColor &color1, const QColor &color2);

// Raises luma by the fraction amount of the way to white: y' = y + (1 - y) * amount. Chroma
// becomes c * (1 - amount) ^ chromaInverseGain: with the default gain of 1 this is the linear
// light blend towards white, with 0 the chroma is kept as far as the new luma allows.
QColor lighten(const QColor &color, qreal amount = 0.5, qreal chromaInverseGain = 1);
// Lowers luma by the fraction amount of the way to black: y' = y * (1 - amount). Chroma
// becomes c * (1 - amount) * chromaGain: with the default gain of 1 this is the linear light
// blend towards black, a larger gain keeps more colour.
QColor darken(const QColor &color, qreal amount = 0.5, qreal chromaGain = 1);
// Shifts luma and chroma by the given amounts (either may be negative), keeping the hue:
// y' = y + lumaAmount, c' = c + chromaAmount.
QColor shade(const QColor &color, qreal lumaAmount, qreal chromaAmount = 0);
// Blends color into base by amount in linear light, then restores the luma of base: the
// result has the lightness of base and a cast of color. Keeps the alpha of base.
QColor tint(const QColor &base, const QColor &color, qreal amount = 0.3);
// The blend of color1 and color2 in linear light: bias 0 gives color1, 1 gives color2.
// Alpha is blended straight.
QColor mix(const QColor &color1, const QColor &color2, qreal bias = 0.5);

} // namespace OColorUtils
