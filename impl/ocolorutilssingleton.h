// OColorUtils: the colour library's functions for QML. Stateless; every method forwards to the
// function of the same name in OColorUtils:: and returns its result as it is.
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqml.h>

class OColorUtilsSingleton : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(OColorUtils)
    QML_SINGLETON

public:
    OColorUtilsSingleton();

    // moc registers each shorter form of a method with defaults as an overload of its own, so
    // QML may leave out the trailing arguments.
    Q_INVOKABLE qreal hue(const QColor &color) const;
    Q_INVOKABLE qreal chroma(const QColor &color) const;
    Q_INVOKABLE qreal luma(const QColor &color) const;
    Q_INVOKABLE QColor hcyColor(qreal hue, qreal chroma, qreal luma, qreal alpha = 1) const;
    Q_INVOKABLE qreal contrastRatio(const QColor &color1, const QColor &color2) const;
    Q_INVOKABLE QColor lighten(const QColor &color, qreal amount = 0.5, qreal chromaInverseGain = 1) const;
    Q_INVOKABLE QColor darken(const QColor &color, qreal amount = 0.5, qreal chromaGain = 1) const;
    Q_INVOKABLE QColor shade(const QColor &color, qreal lumaAmount, qreal chromaAmount = 0) const;
    Q_INVOKABLE QColor tint(const QColor &base, const QColor &color, qreal amount = 0.3) const;
    Q_INVOKABLE QColor mix(const QColor &color1, const QColor &color2, qreal bias = 0.5) const;
};
