// The colour library: its measures on known colours, its adjustments in the direction they
// promise, and results that are always valid colours.
#include <ocolorutils.h>

#include <QTest>

#include <cmath>

using namespace OColorUtils;

namespace {

// A spread of colours: greys, primaries, secondaries, and a few in between.
void addColorRows()
{
    // Test functions whose data function calls this run once per row and fetch the colour under
    // the name "color", so the column name has to stay as it is.
    QTest::addColumn<QColor>("color");
    QTest::newRow("black") << QColor(0, 0, 0);
    QTest::newRow("white") << QColor(255, 255, 255);
    QTest::newRow("grey") << QColor(128, 128, 128);
    QTest::newRow("red") << QColor(255, 0, 0);
    QTest::newRow("green") << QColor(0, 255, 0);
    QTest::newRow("blue") << QColor(0, 0, 255);
    QTest::newRow("yellow") << QColor(255, 255, 0);
    QTest::newRow("cyan") << QColor(0, 255, 255);
    QTest::newRow("magenta") << QColor(255, 0, 255);
    QTest::newRow("focus blue") << QColor(61, 174, 233);
    QTest::newRow("dark slate") << QColor(35, 38, 41);
    QTest::newRow("pale rose") << QColor(250, 210, 220);
    QTest::newRow("olive") << QColor(120, 130, 20);
    // Its luma is well under 0.1, so in shade() taking 0.1 away has to stop at 0 instead of going
    // negative.
    QTest::newRow("near black") << QColor(1, 2, 3);
}

bool isValidColor(const QColor &color)
{
    // The spec check turns away results left in HSV or extended RGB, and a NaN channel fails
    // because every comparison with NaN is false.
    return color.isValid() && color.spec() == QColor::Rgb && color.redF() >= 0 && color.redF() <= 1
        && color.greenF() >= 0 && color.greenF() <= 1 && color.blueF() >= 0 && color.blueF() <= 1 && color.alphaF() >= 0
        && color.alphaF() <= 1;
}

// Equal to the 8-bit channel, as two colours that went through a conversion can be.
bool nearlyEqual(const QColor &a, const QColor &b, int tolerance = 1)
{
    // Alpha counts like the colour channels, so a result that lost its transparency is not nearly
    // equal. The channels are read as 8-bit values, which hides differences finer than that.
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance && std::abs(a.alpha() - b.alpha()) <= tolerance;
}

// Hue distance on the circle of one turn.
qreal hueDistance(qreal a, qreal b)
{
    // Both hues must lie in 0 to 1. For 0.95 and 0.05, d is 0.9, and the shorter way round is 1 -
    // 0.9 = 0.1.
    const qreal d = std::abs(a - b);
    return std::min(d, 1 - d);
}

} // namespace

// Most tests take their colours from a _data() function and compare a result with the measures
// hue(), chroma() and luma(), so measures() pins those to known values and the other tests build
// on them. Slots such as shade(), tint() and contrastRatio() hide the library functions of the
// same name inside the class, which is why those calls are written with OColorUtils:: in front.
class TestOColorUtils : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void measures_data()
    {
        QTest::addColumn<QColor>("color");
        // Hue is given in turns, starting at red: each sixth of a turn is the next primary or
        // secondary colour. Greys have no hue of their own and are expected to report 0.
        QTest::addColumn<qreal>("hue");
        QTest::addColumn<qreal>("chroma");
        QTest::addColumn<qreal>("luma");
        QTest::newRow("black") << QColor(Qt::black) << 0.0 << 0.0 << 0.0;
        QTest::newRow("white") << QColor(Qt::white) << 0.0 << 0.0 << 1.0;
        // A channel at 255 is 1 in linear light and a channel at 0 is 0, so these lumas are sums
        // of the channel weights: yellow is 0.2126 + 0.7152 = 0.9278.
        QTest::newRow("red") << QColor(255, 0, 0) << 0.0 << 1.0 << 0.2126;
        QTest::newRow("yellow") << QColor(255, 255, 0) << 1 / 6.0 << 1.0 << 0.9278;
        QTest::newRow("green") << QColor(0, 255, 0) << 1 / 3.0 << 1.0 << 0.7152;
        QTest::newRow("cyan") << QColor(0, 255, 255) << 0.5 << 1.0 << 0.7874;
        QTest::newRow("blue") << QColor(0, 0, 255) << 2 / 3.0 << 1.0 << 0.0722;
        QTest::newRow("magenta") << QColor(255, 0, 255) << 5 / 6.0 << 1.0 << 0.2848;
        // sRGB 188 is linear 0.5.
        QTest::newRow("mid grey in linear light") << QColor(188, 188, 188) << 0.0 << 0.0 << 0.5029;
    }
    void measures()
    {
        QFETCH(QColor, color);
        // These locals hide the library functions of the same names, so the calls below must be
        // qualified.
        QFETCH(qreal, hue);
        QFETCH(qreal, chroma);
        QFETCH(qreal, luma);
        QVERIFY2(std::abs(OColorUtils::hue(color) - hue) < 1e-4, qPrintable(QString::number(OColorUtils::hue(color))));
        QVERIFY2(std::abs(OColorUtils::chroma(color) - chroma) < 1e-4,
            qPrintable(QString::number(OColorUtils::chroma(color))));
        QVERIFY2(
            std::abs(OColorUtils::luma(color) - luma) < 1e-4, qPrintable(QString::number(OColorUtils::luma(color))));
    }

    void hcyRoundTrip_data() { addColorRows(); }
    void hcyRoundTrip()
    {
        QFETCH(QColor, color);
        // The second pass shows that transparency survives: an alpha of 0.4 reads back as 102 of
        // 255, far outside the tolerance if it came back opaque.
        for (const qreal alpha : { 1.0, 0.4 }) {
            QColor input = color;
            input.setAlphaF(float(alpha));
            // The three measures say nothing of alpha, so it has to be handed over separately.
            const QColor back = hcyColor(hue(input), chroma(input), luma(input), input.alphaF());
            QVERIFY2(
                nearlyEqual(back, input), qPrintable(back.name(QColor::HexArgb) + " " + input.name(QColor::HexArgb)));
        }
    }

    void contrastRatio_data()
    {
        QTest::addColumn<QColor>("color1");
        QTest::addColumn<QColor>("color2");
        QTest::addColumn<qreal>("ratio");
        // (1 + 0.05) / (0 + 0.05) = 21. The next row swaps the colours and expects the same ratio,
        // so the lighter one is the numerator whichever comes first.
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("white on itself") << QColor(Qt::white) << QColor(Qt::white) << 1.0;
        // The 0.05 added to both lumas makes this 0.05 / 0.05 = 1 and not a division of zero by
        // zero.
        QTest::newRow("black on itself") << QColor(Qt::black) << QColor(Qt::black) << 1.0;
        QTest::newRow("blue on itself") << QColor(61, 174, 233) << QColor(61, 174, 233) << 1.0;
        // Alpha plays no part.
        QTest::newRow("translucent on itself") << QColor(61, 174, 233, 40) << QColor(61, 174, 233) << 1.0;
        // (1.05) / (0.2126 + 0.05)
        QTest::newRow("red on white") << QColor(Qt::red) << QColor(Qt::white) << 1.05 / 0.2626;
    }
    void contrastRatio()
    {
        QFETCH(QColor, color1);
        QFETCH(QColor, color2);
        QFETCH(qreal, ratio);
        QVERIFY2(std::abs(OColorUtils::contrastRatio(color1, color2) - ratio) < 1e-4,
            qPrintable(QString::number(OColorUtils::contrastRatio(color1, color2))));
    }

    void mixEnds_data()
    {
        QTest::addColumn<QColor>("color1");
        QTest::addColumn<QColor>("color2");
        QTest::newRow("black and white") << QColor(Qt::black) << QColor(Qt::white);
        QTest::newRow("blue and orange") << QColor(61, 174, 233) << QColor(246, 116, 0);
        QTest::newRow("translucent and opaque") << QColor(10, 200, 30, 60) << QColor(200, 20, 90);
        QTest::newRow("same colour") << QColor(35, 38, 41) << QColor(35, 38, 41);
    }
    void mixEnds()
    {
        QFETCH(QColor, color1);
        QFETCH(QColor, color2);
        // QCOMPARE allows no rounding here, so the ends must give back the given colour itself,
        // alpha included, and not one that came through linear light with small errors.
        QCOMPARE(mix(color1, color2, 0), color1);
        QCOMPARE(mix(color1, color2, 1), color2);
        // A bias beyond the ends stays at the ends.
        QCOMPARE(mix(color1, color2, -2), color1);
        QCOMPARE(mix(color1, color2, 7), color2);
    }

    void mixInLinearLight()
    {
        // Half way between black and white in linear light, not sRGB 128.
        const QColor middle = mix(Qt::black, Qt::white, 0.5);
        // The tolerance is finer than 8 bits: a channel rounded to 188 has a luma of 0.5029, which
        // would fail. The result must keep the finer channels of QColor.
        QVERIFY(std::abs(luma(middle) - 0.5) < 1e-3);
        // Linear 0.5 encodes to about 0.7354 in sRGB, and 0.7354 * 255 is about 187.5, read back
        // as 188.
        QCOMPARE(middle.red(), 188);
        // Alpha is mixed as a plain number, without the sRGB curve, so half way between 0 and 1 is
        // 0.5.
        const QColor halfAlpha = mix(QColor(0, 0, 0, 0), QColor(0, 0, 0, 255), 0.5);
        QVERIFY(std::abs(halfAlpha.alphaF() - 0.5) < 1e-3);
    }

    void lightenBrightens_data() { addColorRows(); }
    void lightenBrightens()
    {
        QFETCH(QColor, color);
        const qreal y = luma(color);
        for (const qreal amount : { 0.1, 0.5, 0.9 }) {
            const QColor lighter = lighten(color, amount);
            // White is at the top already, so a strict increase cannot be asked of it.
            if (y < 1)
                QVERIFY(luma(lighter) > y);
            // The amount is the share of the remaining way to white: red with luma 0.2126 and
            // amount 0.5 goes to 0.2126 + 0.7874 * 0.5 = 0.6063.
            QVERIFY(std::abs(luma(lighter) - (y + (1 - y) * amount)) < 1e-3);
            // Near grey a tiny rounding of one channel swings the hue, so it is compared only
            // where there is enough chroma to carry it.
            if (chroma(color) > 0.05)
                QVERIFY(hueDistance(hue(lighter), hue(color)) < 0.01);
        }
        QVERIFY(nearlyEqual(lighten(color, 0), color));
        // A full amount must give exact white from any colour, while an amount of 0 above may
        // differ by the rounding of a conversion.
        QCOMPARE(lighten(color, 1), QColor(Qt::white));
        // The default gain blends towards white; no gain keeps more colour.
        QVERIFY(nearlyEqual(lighten(color, 0.3), mix(color, Qt::white, 0.3)));
        // Colours with no chroma come out equal under both gains, so the comparison admits
        // equality and a little rounding.
        QVERIFY(chroma(lighten(color, 0.3, 0)) >= chroma(lighten(color, 0.3, 1)) - 1e-3);
    }

    void darkenDarkens_data() { addColorRows(); }
    void darkenDarkens()
    {
        QFETCH(QColor, color);
        const qreal y = luma(color);
        for (const qreal amount : { 0.1, 0.5, 0.9 }) {
            const QColor darker = darken(color, amount);
            // Black cannot get darker, so it is left out of the strict comparison.
            if (y > 0)
                QVERIFY(luma(darker) < y);
            // The amount is the share of luma taken away: 0.2126 at amount 0.5 leaves 0.1063.
            QVERIFY(std::abs(luma(darker) - y * (1 - amount)) < 1e-3);
            if (chroma(color) > 0.05)
                QVERIFY(hueDistance(hue(darker), hue(color)) < 0.01);
        }
        QVERIFY(nearlyEqual(darken(color, 0), color));
        QCOMPARE(darken(color, 1), QColor(Qt::black));
        // With the default gain, darkening is a blend towards black in linear light, the mirror of
        // lighten() and white.
        QVERIFY(nearlyEqual(darken(color, 0.3), mix(color, Qt::black, 0.3)));
        QVERIFY(chroma(darken(color, 0.3, 2)) >= chroma(darken(color, 0.3, 1)) - 1e-3);
        // A fuzzy comparison with 0.0 has no margin, so a gain of 0 must give an exact grey.
        QCOMPARE(chroma(darken(color, 0.3, 0)), 0.0);
    }

    void shade_data() { addColorRows(); }
    void shade()
    {
        QFETCH(QColor, color);
        const qreal y = luma(color);
        QVERIFY(nearlyEqual(OColorUtils::shade(color, 0), color));
        QCOMPARE(OColorUtils::shade(color, 0), OColorUtils::shade(color, 0, 0));
        // Unlike lighten(), the amount is added to the luma itself and not scaled by what is left:
        // black goes to 0.1, and white stays at 1.
        QVERIFY(std::abs(luma(OColorUtils::shade(color, 0.1)) - std::min(y + 0.1, 1.0)) < 1e-3);
        QVERIFY(std::abs(luma(OColorUtils::shade(color, -0.1)) - std::max(y - 0.1, 0.0)) < 1e-3);
        // Luma lies in 0 to 1, so a step of one whole unit reaches the end from any colour.
        QCOMPARE(OColorUtils::shade(color, -1), QColor(Qt::black));
        QCOMPARE(OColorUtils::shade(color, 1), QColor(Qt::white));
        // Taking all chroma away leaves the grey of the same luma.
        const QColor grey = OColorUtils::shade(color, 0, -1);
        QVERIFY(chroma(grey) < 1e-3);
        QVERIFY(std::abs(luma(grey) - y) < 1e-3);
    }

    void shadeAddsChroma()
    {
        const QColor grey(128, 128, 128);
        const QColor reddish = OColorUtils::shade(grey, 0, 0.1);
        QVERIFY(std::abs(chroma(reddish) - 0.1) < 1e-3);
        QVERIFY(std::abs(luma(reddish) - luma(grey)) < 1e-3);
        // A grey reports hue 0, which is red, so chroma added to it shows as red.
        QVERIFY(reddish.red() > reddish.green());
    }

    void tint_data() { addColorRows(); }
    void tint()
    {
        QFETCH(QColor, color);
        const QColor orange(246, 116, 0);
        const QColor tinted = OColorUtils::tint(color, orange);
        QCOMPARE(tinted, OColorUtils::tint(color, orange, 0.3));
        // Lightness of the base, cast of the tint.
        QVERIFY(std::abs(luma(tinted) - luma(color)) < 2e-3);
        QVERIFY(nearlyEqual(OColorUtils::tint(color, orange, 0), color));
        // Tinting a colour with itself has no cast to add, whatever the amount.
        QVERIFY(nearlyEqual(OColorUtils::tint(color, color, 0.5), color));
        // Close to black or white there is too little room for chroma to read a hue from, and a
        // coloured base keeps part of its own hue. The middle grey, with luma about 0.216, meets
        // all three conditions.
        if (luma(color) > 0.05 && luma(color) < 0.95 && chroma(color) < 0.05)
            QVERIFY(hueDistance(hue(tinted), hue(orange)) < 0.01);
    }

    void resultsAreValidColors_data()
    {
        // The value goes into each numeric argument in turn, so clamping must cope with numbers
        // out of range as well as NaN and the infinities.
        QTest::addColumn<qreal>("x");
        QTest::newRow("0") << 0.0;
        QTest::newRow("1") << 1.0;
        QTest::newRow("-3") << -3.0;
        QTest::newRow("5") << 5.0;
        QTest::newRow("0.75") << 0.75;
        QTest::newRow("nan") << qQNaN();
        QTest::newRow("inf") << qInf();
        QTest::newRow("-inf") << -qInf();
    }
    void resultsAreValidColors()
    {
        QFETCH(qreal, x);
        // Beside ordinary colours this holds an invalid one, one in HSV and one with channels
        // outside 0 to 1. Results from these must still be valid RGB.
        const QColor colors[] = { QColor(61, 174, 233, 100), QColor(Qt::white), QColor(Qt::black), QColor(),
            QColor::fromHsvF(0.3f, 0.8f, 0.6f), QColor::fromRgbF(1.5f, -0.5f, 0.5f) };
        for (const QColor &c : colors) {
            for (const QColor &result : { hcyColor(x, x, x, x), hcyColor(x, 0.5, 0.5), hcyColor(0.3, x, 0.5),
                     lighten(c, x), lighten(c, 0.5, x), darken(c, x), darken(c, 0.5, x), OColorUtils::shade(c, x),
                     OColorUtils::shade(c, 0, x), OColorUtils::tint(c, Qt::red, x), mix(c, Qt::red, x) })
                QVERIFY2(isValidColor(result), qPrintable(result.name(QColor::HexArgb)));
            // The measures must stay in range even for the invalid and the out-of-range colour.
            for (const qreal measure : { hue(c), chroma(c), luma(c) })
                QVERIFY(measure >= 0 && measure <= 1);
            QVERIFY(OColorUtils::contrastRatio(c, Qt::white) >= 1);
        }
    }

    void hcyColorClamps()
    {
        // Chroma beyond what the hue and luma allow is lowered; hue and luma stay.
        const QColor lightRed = hcyColor(0, 1, 0.8);
        // Full chroma at hue 0 is pure red, whose luma is 0.2126, so a luma of 0.8 can be had only
        // by giving up chroma.
        QVERIFY(std::abs(luma(lightRed) - 0.8) < 1e-3);
        QVERIFY(hueDistance(hue(lightRed), 0) < 1e-3);
        QVERIFY(chroma(lightRed) < 1);
        // The luma is clamped to 1, where white is the only colour, so hue and chroma no longer
        // matter.
        QCOMPARE(hcyColor(0.25, 0.5, 2), QColor(Qt::white));
        QCOMPARE(hcyColor(0.25, 0.5, -1), QColor(Qt::black));
        // Hue goes round the circle.
        QVERIFY(nearlyEqual(hcyColor(1.25, 0.3, 0.4), hcyColor(0.25, 0.3, 0.4)));
        // Negative hues need a wrap upwards: -0.75 + 1 = 0.25. A plain remainder would keep the
        // minus sign.
        QVERIFY(nearlyEqual(hcyColor(-0.75, 0.3, 0.4), hcyColor(0.25, 0.3, 0.4)));
        QCOMPARE(hcyColor(0.5, 0.2, 0.4, 7).alphaF(), 1.0f);
        QCOMPARE(hcyColor(0.5, 0.2, 0.4, -1).alphaF(), 0.0f);
    }

    void alphaIsKept()
    {
        const QColor translucent(61, 174, 233, 90);
        // The tint here is opaque red, so the alpha must come from the base colour alone. mix() is
        // not in the list because it blends alpha too.
        for (const QColor &result : { lighten(translucent), darken(translucent), OColorUtils::shade(translucent, 0.2),
                 OColorUtils::tint(translucent, Qt::red), hcyColor(0.5, 0.2, 0.4, translucent.alphaF()) })
            QCOMPARE(result.alpha(), 90);
    }
};

// No window is opened and QColor works without a GUI application, so the tests can run where there
// is no display.
QTEST_GUILESS_MAIN(TestOColorUtils)
#include "tst_ocolorutils.moc"
