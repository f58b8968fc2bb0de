// Tesra.ColorUtils: a lightness test and a straight blend between two colours.
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqml.h>

class TesraColorUtils : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ColorUtils)
    QML_SINGLETON

public:
    enum Brightness { Dark, Light };
    Q_ENUM(Brightness)

    using QObject::QObject;

    // Light when the colour's relative luminance is above that of mid grey in lightness
    // (CIE L* 50, luminance 0.184).
    Q_INVOKABLE Brightness brightnessForColor(const QColor &color) const;
    // The colour at fraction ratio of the way from one to two, per channel, alpha included.
    Q_INVOKABLE QColor linearInterpolation(const QColor &one, const QColor &two, double ratio) const;
};
