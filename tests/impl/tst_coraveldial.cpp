// CoravelDial: the square its arcs are drawn on, the spans of the groove and the fill, the
// pens, and the picture they make.
#include "recordingdevice.h"

#include <coraveldial.h>

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

namespace {

// Counts the calls of paint(), so that setters() can tell whether a property change led to exactly
// one repaint.
class CountingDial : public CoravelDial
{
public:
    using CoravelDial::CoravelDial;
    void paint(QPainter *painter) override
    {
        ++paints;
        CoravelDial::paint(painter);
    }
    int paints = 0;
};

// The four colours lie much further apart than the tolerance of 16 per channel in pixels(), so a
// sample there can match only one of them.
const QColor grooveBorder(0, 0, 255);
const QColor grooveBody(0, 160, 0);
const QColor fillBorder(255, 0, 0);
const QColor fillBody(255, 255, 0);

void colorize(CoravelDial &dial)
{
    dial.setBackgroundBorderColor(grooveBorder);
    dial.setBackgroundColor(grooveBody);
    dial.setFillBorderColor(fillBorder);
    dial.setFillColor(fillBody);
}

// Paints without a window or scene, straight onto a recording device, and returns the strokes in
// the order they were drawn. The list is a copy and outlives the device.
QList<RecordedStroke> record(CoravelDial &dial)
{
    RecordingDevice device;
    QPainter painter(&device);
    dial.paint(&painter);
    painter.end();
    return device.strokes();
}

// The raster counterpart of record(). A new QImage holds undefined pixels, so it is cleared first;
// samples outside the arcs rely on that to read as transparent.
QImage render(CoravelDial &dial)
{
    QImage image(dial.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    dial.paint(&painter);
    return image;
}

// Degrees counter-clockwise from three o'clock, as QPainter measures arcs, in (-180, 180].
qreal polarAngle(const QPointF &centre, const QPointF &point)
{
    // The y difference is reversed because item coordinates grow downwards: a point straight above
    // the centre gives 90, not -90.
    return qRadiansToDegrees(std::atan2(centre.y() - point.y(), point.x() - centre.x()));
}

// The shorter way round the circle, so that equal directions written differently compare as equal.
// The groove's end is computed as -130 - 280 = -410 but measured as about -50: the difference of
// 360 becomes 0. Likewise 179 and -179 are 2 apart.
qreal angleDistance(qreal a, qreal b)
{
    const qreal d = std::fmod(std::abs(a - b), 360.0);
    return std::min(d, 360 - d);
}

// Checks that path is the arc drawn on square from the start of the groove over span
// sixteenths of a degree (negative is clockwise).
void verifyArc(const QPainterPath &path, const QRectF &square, int span)
{
    // A failing QVERIFY2 returns from this function only, so callers have to check
    // currentTestFailed() before they go on.
    const QPointF centre = square.center();
    const qreal radius = square.width() / 2;
    // QPainter draws arcs as cubic curves, true to the circle within 3e-4 of the radius and,
    // along it, within some hundredths of a degree.
    for (int i = 0; i <= 32; ++i) {
        const qreal distance = QLineF(centre, path.pointAtPercent(i / 32.0)).length();
        QVERIFY2(std::abs(distance - radius) < 3e-4 * radius, qPrintable(QString::number(distance)));
    }
    const qreal start = polarAngle(centre, path.elementAt(0));
    const qreal end = polarAngle(centre, path.currentPosition());
    const qreal middle = polarAngle(centre, path.pointAtPercent(0.5));
    // -130 is the lower left start of the groove, which the dial calls -140: dial angles run
    // clockwise from the top, so the polar angle is 90 - (-140) = 230, the same direction as -130.
    QVERIFY2(angleDistance(start, -130) < 0.05, qPrintable(QString::number(start)));
    QVERIFY2(angleDistance(end, -130 + span / 16.0) < 0.05, qPrintable(QString::number(end)));
    // The middle tells clockwise from counter-clockwise.
    QVERIFY2(angleDistance(middle, -130 + span / 32.0) < 0.5, qPrintable(QString::number(middle)));

    // And to the sixteenth of a degree: it ends where QPainter ends that very arc.
    QPainterPath reference;
    // The angle checks above allow 0.05 degrees, close to the 0.0625 of a single sixteenth, so
    // they alone would barely notice a span off by one. The end point of a reference arc settles
    // it.
    reference.arcMoveTo(square, -130);
    reference.arcTo(square, -130, span / 16.0);
    QVERIFY2(QLineF(path.currentPosition(), reference.currentPosition()).length() < 1e-9,
        qPrintable(QStringLiteral("ends at %1 degrees").arg(end)));
}

} // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name with _data
// exists. All but setters() paint the dial directly, without a window.
class TestCoravelDial : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults()
    {
        CoravelDial dial;
        QVERIFY(!dial.backgroundBorderColor().isValid());
        QVERIFY(!dial.backgroundColor().isValid());
        QVERIFY(!dial.fillBorderColor().isValid());
        QVERIFY(!dial.fillColor().isValid());
        QCOMPARE(dial.angle(), -140.0);
        QCOMPARE(dial.grooveThickness(), 0.0);
        QCOMPARE(dial.notchesVisible(), false);
        // Sized and coloured, but without a thickness: nothing.
        dial.setSize({ 100, 100 });
        colorize(dial);
        // Moves the angle off its default, the start of the groove, where the fill would be empty
        // anyway. The missing thickness is then the only reason for drawing nothing.
        dial.setAngle(0);
        QVERIFY(record(dial).isEmpty());
    }

    void nothingWithoutRoom_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<qreal>("thickness");
        QTest::newRow("no width") << QSizeF(0, 100) << 6.0;
        QTest::newRow("no height") << QSizeF(100, 0) << 6.0;
        QTest::newRow("negative thickness") << QSizeF(100, 100) << -2.0;
        // By the rule of arcSquare() the square's side would be 10 - 10 = 0, so thickness equal to
        // the shorter side already leaves no room.
        QTest::newRow("thicker than the item") << QSizeF(10, 40) << 10.0;
    }
    void nothingWithoutRoom()
    {
        QFETCH(QSizeF, size);
        QFETCH(qreal, thickness);
        CoravelDial dial;
        dial.setSize(size);
        dial.setGrooveThickness(thickness);
        dial.setAngle(0);
        colorize(dial);
        QVERIFY(record(dial).isEmpty());
    }

    // The square's side is the shorter item side less the thickness, centred in the item, so that
    // the pen's outer edge just touches the item's edge. For 120x80 and 6 the side is 80 - 6 = 74,
    // x is (120 - 74) / 2 = 23 and y is 3.
    void arcSquare_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<qreal>("thickness");
        QTest::addColumn<QRectF>("square");
        QTest::newRow("100x100, 6") << QSizeF(100, 100) << 6.0 << QRectF(3, 3, 94, 94);
        QTest::newRow("120x80, 6") << QSizeF(120, 80) << 6.0 << QRectF(23, 3, 74, 74);
        QTest::newRow("80x120, 6") << QSizeF(80, 120) << 6.0 << QRectF(3, 23, 74, 74);
        QTest::newRow("41x60, 5") << QSizeF(41, 60) << 5.0 << QRectF(2.5, 12, 36, 36);
    }
    void arcSquare()
    {
        QFETCH(QSizeF, size);
        QFETCH(qreal, thickness);
        QFETCH(QRectF, square);
        CoravelDial dial;
        dial.setSize(size);
        dial.setGrooveThickness(thickness);
        dial.setAngle(0);
        colorize(dial);

        const QList<RecordedStroke> strokes = record(dial);
        // The order matters, since later strokes cover earlier ones: groove border, groove body,
        // fill border, fill body. A body is 2 thinner than its border on the same arc, which
        // leaves one pixel of border showing on each side.
        QCOMPARE(strokes.size(), 4);
        const QColor colors[] = { grooveBorder, grooveBody, fillBorder, fillBody };
        const qreal widths[] = { thickness, thickness - 2, thickness, thickness - 2 };
        for (int i = 0; i < 4; ++i) {
            const RecordedStroke &stroke = strokes.at(i);
            // The groove spans 280 degrees, 280 * 16 = 4480 sixteenths, clockwise and so negative.
            // Angle 0 is the top, halfway along, hence 2240 for the fill.
            verifyArc(stroke.path, square, i < 2 ? -4480 : -2240);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(stroke.pen.color(), colors[i]);
            QCOMPARE(stroke.pen.widthF(), widths[i]);
            QCOMPARE(stroke.pen.brush().style(), Qt::SolidPattern);
            QCOMPARE(stroke.pen.style(), Qt::SolidLine);
            QCOMPARE(stroke.pen.capStyle(), Qt::RoundCap);
            QCOMPARE(stroke.pen.joinStyle(), Qt::BevelJoin);
            QCOMPARE(stroke.brush.style(), Qt::NoBrush);
            QVERIFY(stroke.antialiased);
        }
    }

    // The span is (-140 - angle) * 16, cut towards zero. For 12.34 that is -152.34 * 16 =
    // -2437.44, so -2437; for 30.05 it is -2720.8, so -2720, where rounding would give -2721. For
    // -139.99 it is -0.16, so 0.
    void fillSpan_data()
    {
        QTest::addColumn<qreal>("angle");
        QTest::addColumn<int>("span");
        QTest::newRow("start") << -140.0 << 0;
        QTest::newRow("just after the start") << -139.99 << 0;
        QTest::newRow("top") << 0.0 << -2240;
        QTest::newRow("end") << 140.0 << -4480;
        QTest::newRow("12.34 truncated") << 12.34 << -2437;
        QTest::newRow("-100.5") << -100.5 << -632;
        QTest::newRow("30.05 truncated, not rounded") << 30.05 << -2720;
        // Outside the groove the fill stays inside it.
        QTest::newRow("past the end") << 200.0 << -4480;
        QTest::newRow("before the start") << -300.0 << 0;
        QTest::newRow("not a number") << qQNaN() << 0;
    }
    void fillSpan()
    {
        QFETCH(qreal, angle);
        QFETCH(int, span);
        CoravelDial dial;
        dial.setSize({ 100, 100 });
        dial.setGrooveThickness(6);
        dial.setAngle(angle);
        colorize(dial);

        const QList<RecordedStroke> strokes = record(dial);
        // An empty fill must leave out its strokes altogether: with round caps, even an arc of no
        // length could show as a dot.
        QCOMPARE(strokes.size(), span == 0 ? 2 : 4);
        for (int i = 0; i < strokes.size(); ++i) {
            verifyArc(strokes.at(i).path, QRectF(3, 3, 94, 94), i < 2 ? -4480 : span);
            if (QTest::currentTestFailed())
                return;
        }
    }

    void thinGrooveHasNoBody()
    {
        CoravelDial dial;
        dial.setSize({ 40, 40 });
        // The body's width would be 2 - 2 = 0, and Qt draws a pen of width 0 as a one-pixel line
        // instead of nothing, so the body strokes have to be left out.
        dial.setGrooveThickness(2);
        dial.setAngle(0);
        colorize(dial);
        const QList<RecordedStroke> strokes = record(dial);
        QCOMPARE(strokes.size(), 2);
        QCOMPARE(strokes.at(0).pen.color(), grooveBorder);
        QCOMPARE(strokes.at(1).pen.color(), fillBorder);
    }

    void pixels()
    {
        // Square (10, 10, 180, 180): borders at radii 80 to 81 and 99 to 100, bodies between.
        CoravelDial dial;
        dial.setSize({ 200, 200 });
        dial.setGrooveThickness(20);
        dial.setAngle(0);
        colorize(dial);
        const QImage image = render(dial);
        const QPointF centre(100, 100);
        // Reads the pixel that contains the given polar position. The y offset is negated because
        // image rows grow downwards.
        auto at = [&](qreal radius, qreal degrees) {
            const qreal radians = qDegreesToRadians(degrees);
            const QPointF point = centre + QPointF(radius * std::cos(radians), -radius * std::sin(radians));
            return image.pixelColor(int(std::floor(point.x())), int(std::floor(point.y())));
        };
        struct Sample
        {
            qreal radius;
            qreal degrees;
            QColor color;
        };
        // Samples near an arc's end keep clear of the round caps, which reach 10 pixels past it.
        // The fill ends at 90 degrees; the sample at 80 lies about 2 * 90 * sin(5) = 15.7 pixels
        // from there and so shows the groove.
        const Sample samples[] = {
            { 90, -140, fillBody }, // just past the start, lower left
            { 90, 180, fillBody }, // nine o'clock
            { 90, 100, fillBody }, // just before the top
            { 90, 80, grooveBody }, // just after the top
            { 90, 0, grooveBody }, // three o'clock
            { 90, -40, grooveBody }, // lower right, before the end
            { 99.5, 180, fillBorder },
            { 80.5, 180, fillBorder },
            { 99.5, 0, grooveBorder },
            { 80.5, 0, grooveBorder },
            { 90, -90, Qt::transparent }, // the gap at six o'clock
            { 90, -112, Qt::transparent },
            { 90, -68, Qt::transparent },
            { 102, 135, Qt::transparent },
            { 78, 135, Qt::transparent },
            { 50, 45, Qt::transparent },
        };
        for (const Sample &sample : samples) {
            const QColor pixel = at(sample.radius, sample.degrees);
            // Transparent samples must be fully untouched, while coloured ones may be off a
            // little, as antialiasing blends the edges of the thin borders.
            const bool matches = sample.color.alpha() == 0
                ? pixel.alpha() == 0
                : pixel.alpha() > 240 && std::abs(pixel.red() - sample.color.red()) < 16
                    && std::abs(pixel.green() - sample.color.green()) < 16
                    && std::abs(pixel.blue() - sample.color.blue()) < 16;
            QVERIFY2(matches,
                qPrintable(QStringLiteral("at radius %1, %2 degrees: %3")
                               .arg(sample.radius)
                               .arg(sample.degrees)
                               .arg(pixel.name(QColor::HexArgb))));
        }
    }

    // Each value differs from the default or from what setters() and colorize() set before, as a
    // first write that changed nothing would give neither a signal nor a repaint.
    void setters_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("backgroundBorderColor") << QByteArray("backgroundBorderColor") << QVariant(QColor(Qt::red));
        QTest::newRow("backgroundColor") << QByteArray("backgroundColor") << QVariant(QColor(Qt::green));
        QTest::newRow("fillBorderColor") << QByteArray("fillBorderColor") << QVariant(QColor(Qt::blue));
        QTest::newRow("fillColor") << QByteArray("fillColor") << QVariant(QColor(Qt::cyan));
        QTest::newRow("angle") << QByteArray("angle") << QVariant(12.5);
        QTest::newRow("grooveThickness") << QByteArray("grooveThickness") << QVariant(4.0);
        QTest::newRow("notchesVisible") << QByteArray("notchesVisible") << QVariant(true);
    }
    void setters()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        // Repaints need a scene that renders, so this dial sits in an exposed window, and every
        // grabWindow() renders a frame with the paints still pending.
        QQuickWindow window;
        window.resize(120, 120);
        auto *dial = new CountingDial(window.contentItem());
        dial->setSize({ 100, 100 });
        dial->setGrooveThickness(6);
        colorize(*dial);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Uses up the repaint owed to the set-up above, so that the count taken next is a steady
        // base.
        window.grabWindow();
        const int paints = dial->paints;

        const QMetaProperty meta = dial->metaObject()->property(dial->metaObject()->indexOfProperty(property));
        QVERIFY(meta.isWritable());
        QSignalSpy changed(dial, meta.notifySignal());
        QVERIFY(dial->setProperty(property, value));
        QCOMPARE(dial->property(property), value);
        QCOMPARE(changed.count(), 1);
        window.grabWindow();
        QCOMPARE(dial->paints, paints + 1);

        // setProperty() returns true for a write that changes nothing as well; the unchanged
        // signal and paint counts show that the setter ignored the equal value.
        QVERIFY(dial->setProperty(property, value));
        QCOMPARE(changed.count(), 1);
        window.grabWindow();
        QCOMPARE(dial->paints, paints + 1);
    }

    // Turning the notches on is announced like any change, yet the picture stays the same pixel
    // for pixel.
    void notchesChangeNothingDrawn()
    {
        CoravelDial dial;
        dial.setSize({ 100, 100 });
        dial.setGrooveThickness(6);
        dial.setAngle(30);
        colorize(dial);
        const QImage before = render(dial);
        QSignalSpy changed(&dial, &CoravelDial::notchesVisibleChanged);
        dial.setNotchesVisible(true);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(render(dial), before);
    }
};

// Supplies main() with the application object that the window in setters() needs. The moc include
// after it is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestCoravelDial)
#include "tst_coraveldial.moc"
