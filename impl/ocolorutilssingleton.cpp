/*
 * Hands calls from QML straight to the colour library without checking, clamping or caching, so
 * out-of-range arguments arrive there unchanged.
 */
#include "ocolorutilssingleton.h"

#include <ocolorutils.h>

// The QML engine creates its instance through this constructor, which must stay public and
// callable without arguments.
OColorUtilsSingleton::OColorUtilsSingleton() = default;

qreal OColorUtilsSingleton::hue(const QColor &color) const
{
    // The qualifier is needed here and below: a bare hue(color) would find this method itself and
    // recurse without end.
    return OColorUtils::hue(color);
}

qreal OColorUtilsSingleton::chroma(const QColor &color) const
{
    return OColorUtils::chroma(color);
}

qreal OColorUtilsSingleton::luma(const QColor &color) const
{
    return OColorUtils::luma(color);
}

QColor OColorUtilsSingleton::hcyColor(qreal hue, qreal chroma, qreal luma, qreal alpha) const
{
    return OColorUtils::hcyColor(hue, chroma, luma, alpha);
}

qreal OColorUtilsSingleton::contrastRatio(const QColor &color1, const QColor &color2) const
{
    return OColorUtils::contrastRatio(color1, color2);
}

QColor OColorUtilsSingleton::lighten(const QColor &color, qreal amount, qreal chromaInverseGain) const
{
    return OColorUtils::lighten(color, amount, chromaInverseGain);
}

QColor OColorUtilsSingleton::darken(const QColor &color, qreal amount, qreal chromaGain) const
{
    return OColorUtils::darken(color, amount, chromaGain);
}

// Leaving out chromaAmount passes 0, whereas the gains of lighten() and darken() default to 1.
QColor OColorUtilsSingleton::shade(const QColor &color, qreal lumaAmount, qreal chromaAmount) const
{
    return OColorUtils::shade(color, lumaAmount, chromaAmount);
}

QColor OColorUtilsSingleton::tint(const QColor &base, const QColor &color, qreal amount) const
{
    return OColorUtils::tint(base, color, amount);
}

// A QML call mix(a, b) arrives with bias 0.5.
QColor OColorUtilsSingleton::mix(const QColor &color1, const QColor &color2, qreal bias) const
{
    return OColorUtils::mix(color1, color2, bias);
}
