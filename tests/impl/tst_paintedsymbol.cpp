// PaintedSymbol: the stroke width of each symbol, the polyline it paints, the pixels that
// come of it, and its implicit size from the application font.
#include "recordingdevice.h"

#include <paintedsymbolitem.h>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtMath>

#include <limits>

namespace {

using Type = PaintedSymbolItem::SymbolType;

// Counts the calls of paint() and still lets the base class draw, so the window tests can tell a
// repaint from a frame that reused an earlier result. The count is not reset; a test notes its
// value after the first frame.
class CountingSymbol : public PaintedSymbolItem
{
public:
    using PaintedSymbolItem::PaintedSymbolItem;
    void paint(QPainter *painter) override
    {
        ++paints;
        PaintedSymbolItem::paint(painter);
    }
    int paints = 0;
};

// Paints the item on a device that keeps strokes instead of pixels, and returns them. With
// transformAfter the caller also gets the painter's transform as paint() left it, read before
// end() while the painter still has a state; identity means that no shift or scale was left
// behind.
QList<RecordedStroke> record(PaintedSymbolItem &item, QTransform *transformAfter = nullptr)
{
    RecordingDevice device;
    QPainter painter(&device);
    item.paint(&painter);
    if (transformAfter)
        *transformAfter = painter.transform();
    painter.end();
    return device.strokes();
}

// The image has the item's size, rounded to whole pixels. It must be filled first, because a new
// image has undefined contents and the pixel test takes an alpha of 0 as proof that nothing was
// painted there.
QImage render(PaintedSymbolItem &item)
{
    QImage image(item.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    item.paint(&painter);
    return image;
}

// A font of the given height from the installed ones, or none.
std::optional<QFont> fontOfHeight(qreal height)
{
    // The first exact match wins, so the font depends on the machine but its height does not. A
    // fractional height such as 16.4 is passed over, and without a match the callers skip their
    // test.
    const QStringList families = QFontDatabase::families();
    for (const QString &family : families) {
        for (int pixels = 4; pixels <= 48; ++pixels) {
            QFont font(family);
            font.setPixelSize(pixels);
            if (QFontMetricsF(font).height() == height)
                return font;
        }
    }
    return std::nullopt;
}

} // namespace

class TestPaintedSymbol : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The font is shared by the whole application and the implicit size tests replace it. It is
    // kept here once, and cleanup() puts it back after each test function and data row, also after
    // one that failed or was skipped.
    void initTestCase() { m_applicationFont = QGuiApplication::font(); }
    void cleanup() { QGuiApplication::setFont(m_applicationFont); }

    // Without a symbol the item already has the arrows' stroke width of 1.001, and its colour is
    // invalid rather than black.
    void defaults()
    {
        PaintedSymbolItem item;
        item.setSize({ 20, 20 });
        QVERIFY(!item.color().isValid());
        QCOMPARE(item.penWidth(), 1.001);
        QCOMPARE(item.symbolType(), PaintedSymbolItem::None);
        QCOMPARE(int(PaintedSymbolItem::None), 0xFFFF);
        QCOMPARE(int(PaintedSymbolItem::NSymbolTypes), 5);
        QTransform after;
        QVERIFY(record(item, &after).isEmpty());
        QVERIFY(after.isIdentity());
        QCOMPARE(item.penWidth(), 1.001);
    }

    void nonDrawablePaintsNothing_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("None") << int(PaintedSymbolItem::None);
        QTest::newRow("NSymbolTypes") << int(PaintedSymbolItem::NSymbolTypes);
        QTest::newRow("past the symbols") << 6;
        QTest::newRow("negative") << -1;
    }
    // What came before decides the width, so two items are needed: the fresh one keeps its
    // starting 1.001, the former check mark keeps its 2.
    void nonDrawablePaintsNothing()
    {
        QFETCH(int, type);
        PaintedSymbolItem fresh;
        fresh.setSize({ 20, 20 });
        fresh.setSymbolType(Type(type));
        QCOMPARE(fresh.penWidth(), 1.001);
        QVERIFY(record(fresh).isEmpty());

        // Leaving a check mark for nothing keeps the check mark's width.
        PaintedSymbolItem item;
        item.setSize({ 20, 20 });
        item.setSymbolType(PaintedSymbolItem::Checkmark);
        // Attached after the check mark is set, so the step from 1.001 to 2 is not counted and the
        // count expected below is 0.
        QSignalSpy penWidthChanged(&item, &PaintedSymbolItem::penWidthChanged);
        item.setSymbolType(Type(type));
        QTransform after;
        QVERIFY(record(item, &after).isEmpty());
        QVERIFY(after.isIdentity());
        QCOMPARE(item.penWidth(), 2.0);
        QCOMPARE(penWidthChanged.count(), 0);
    }

    // The expected changes follow from the starting width of 1.001: a check mark moves it to 2 and
    // signals once, an arrow finds its width already there and signals nothing.
    void penWidth_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("changes");
        QTest::newRow("Checkmark") << int(PaintedSymbolItem::Checkmark) << 2.0 << 1;
        QTest::newRow("LeftArrow") << int(PaintedSymbolItem::LeftArrow) << 1.001 << 0;
        QTest::newRow("RightArrow") << int(PaintedSymbolItem::RightArrow) << 1.001 << 0;
        QTest::newRow("UpArrow") << int(PaintedSymbolItem::UpArrow) << 1.001 << 0;
        QTest::newRow("DownArrow") << int(PaintedSymbolItem::DownArrow) << 1.001 << 0;
    }
    void penWidth()
    {
        QFETCH(int, type);
        QFETCH(qreal, width);
        QFETCH(int, changes);
        PaintedSymbolItem item;
        item.setSize({ 20, 20 });
        QSignalSpy penWidthChanged(&item, &PaintedSymbolItem::penWidthChanged);
        item.setSymbolType(Type(type));
        // Set with the symbol, before the first paint, so a binding on it settles at once.
        QCOMPARE(item.penWidth(), width);
        QCOMPARE(penWidthChanged.count(), changes);

        // Painting must use the announced width and leave the property alone; a change made inside
        // paint() would show as a further signal.
        const QList<RecordedStroke> strokes = record(item);
        QCOMPARE(strokes.size(), 1);
        QCOMPARE(strokes.first().pen.widthF(), width);
        QCOMPARE(item.penWidth(), width);
        QCOMPARE(penWidthChanged.count(), changes);
    }

    // The width follows the symbol without a size or a paint. Going from 1.001 to 2 is the first
    // change and back to 1.001 the second; left arrow to up arrow adds none, and the return to 2
    // is the third.
    void penWidthFollowsSymbolType()
    {
        PaintedSymbolItem item;
        QSignalSpy penWidthChanged(&item, &PaintedSymbolItem::penWidthChanged);
        const std::pair<Type, qreal> steps[]
            = { { PaintedSymbolItem::Checkmark, 2 }, { PaintedSymbolItem::LeftArrow, 1.001 },
                  { PaintedSymbolItem::UpArrow, 1.001 }, { PaintedSymbolItem::Checkmark, 2 } };
        const int expectedChanges[] = { 1, 2, 2, 3 };
        for (int i = 0; i < 4; ++i) {
            item.setSymbolType(steps[i].first);
            QCOMPARE(item.penWidth(), steps[i].second);
            QCOMPARE(penWidthChanged.count(), expectedChanges[i]);
        }
    }

    // The inner box is the size less one stroke width on each side, 14 - 2 * 2 = 10. The check
    // mark starts half a stroke inside its left edge and half a stroke below the middle, (2 + 1, 7
    // + 1). It turns a third across and a sixth above the bottom, (2 + 10 / 3, 12 - 10 / 6), and
    // ends half a stroke inside the right edge, at (12 - 1, 2 + 10 / 6 + 1).
    void strokeGeometry_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QPolygonF>("points");
        // Stroke 2, inner box 10 by 10 at (2, 2).
        QTest::newRow("Checkmark 14x14") << int(PaintedSymbolItem::Checkmark) << QSizeF(14, 14)
                                         << QPolygonF({ { 3, 8 }, { 16 / 3.0, 31 / 3.0 }, { 11, 14 / 3.0 } });
        // A size that is not square tells width from height: the inner box is 16 by 8, so the turn
        // lies 2 + 16 / 3 = 22 / 3 across and 10 - 8 / 6 = 26 / 3 down.
        QTest::newRow("Checkmark 20x12") << int(PaintedSymbolItem::Checkmark) << QSizeF(20, 12)
                                         << QPolygonF({ { 3, 7 }, { 22 / 3.0, 26 / 3.0 }, { 17, 13 / 3.0 } });
        // Stroke 1.001, inner box 20 by 12 at (1.001, 1.001).
        const QSizeF arrowSize(22.002, 14.002);
        // The tip lies a quarter into the inner box, 1.001 + 20 / 4 = 6.001. The ends lie a sixth
        // of the width past the middle less half a stroke, 11.001 + 20 / 6 - 0.5005 = 13.8338, and
        // half a stroke inside top and bottom.
        QTest::newRow("LeftArrow") << int(PaintedSymbolItem::LeftArrow) << arrowSize
                                   << QPolygonF({ { 13.8338333, 1.5015 }, { 6.001, 7.001 }, { 13.8338333, 12.5005 } });
        // This is not the left arrow mirrored: no half stroke enters its points. The ends lie on
        // the inner box's top and bottom, 1.001 and 13.001, at 11.001 - 20 / 6 = 7.6677, and the
        // tip at 1.001 + 15 = 16.001.
        QTest::newRow("RightArrow") << int(PaintedSymbolItem::RightArrow) << arrowSize
                                    << QPolygonF({ { 7.6676667, 1.001 }, { 16.001, 7.001 }, { 7.6676667, 13.001 } });
        // The ends go half a stroke beyond the inner box, 1.001 - 0.5005 and 21.001 + 0.5005, and
        // sit half a stroke below three quarters of its height, 10.001 + 0.5005. The tip is a
        // quarter down, 1.001 + 12 / 4 = 4.001.
        QTest::newRow("UpArrow") << int(PaintedSymbolItem::UpArrow) << arrowSize
                                 << QPolygonF({ { 0.5005, 10.5015 }, { 11.001, 4.001 }, { 21.5015, 10.5015 } });
        // Here the ends lie half a stroke below the quarter, 4.001 + 0.5005, and the tip a whole
        // stroke below three quarters, 10.001 + 1.001 = 11.002.
        QTest::newRow("DownArrow") << int(PaintedSymbolItem::DownArrow) << arrowSize
                                   << QPolygonF({ { 0.5005, 4.5015 }, { 11.001, 11.002 }, { 21.5015, 4.5015 } });
    }
    void strokeGeometry()
    {
        QFETCH(int, type);
        QFETCH(QSizeF, size);
        QFETCH(QPolygonF, points);
        PaintedSymbolItem item;
        item.setSize(size);
        item.setColor(QColor(10, 20, 30));
        item.setSymbolType(Type(type));

        const QList<RecordedStroke> strokes = record(item);
        QCOMPARE(strokes.size(), 1);
        const RecordedStroke &stroke = strokes.first();
        // One connected polyline is required, since two separate lines would meet with square caps
        // instead of a mitred corner.
        QCOMPARE(stroke.mode, QPaintEngine::PolylineMode);
        QCOMPARE(stroke.polyline.size(), 3);
        for (int i = 0; i < 3; ++i) {
            // The arrows' expected points are rounded to seven decimals, so a small distance is
            // allowed; it is still far below the half stroke of 0.5005 that tells one formula from
            // another.
            QVERIFY2(QLineF(stroke.polyline.at(i), points.at(i)).length() < 1e-5,
                qPrintable(QStringLiteral("point %1 is (%2, %3)")
                               .arg(i)
                               .arg(stroke.polyline.at(i).x(), 0, 'f', 6)
                               .arg(stroke.polyline.at(i).y(), 0, 'f', 6)));
        }
        QCOMPARE(stroke.pen.widthF(), item.penWidth());
        QCOMPARE(stroke.pen.color(), QColor(10, 20, 30));
        QCOMPARE(stroke.pen.brush().style(), Qt::SolidPattern);
        QCOMPARE(stroke.pen.style(), Qt::SolidLine);
        QCOMPARE(stroke.pen.capStyle(), Qt::SquareCap);
        QCOMPARE(stroke.pen.joinStyle(), Qt::MiterJoin);
        QCOMPARE(stroke.brush.style(), Qt::NoBrush);
        QVERIFY(stroke.antialiased);
    }

    // The stroke width is taken off twice, which leaves these inner boxes without extent: 2.002 -
    // 2 * 1.001 = 0 for an arrow, 4 - 2 * 2 = 0 for a check mark. One such direction is enough,
    // however large the other is.
    void tooSmallPaintsNothing_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<qreal>("width");
        QTest::newRow("arrow 2.002 wide") << int(PaintedSymbolItem::RightArrow) << QSizeF(2.002, 20) << 1.001;
        QTest::newRow("arrow 2.002 high") << int(PaintedSymbolItem::DownArrow) << QSizeF(20, 2.002) << 1.001;
        QTest::newRow("arrow without size") << int(PaintedSymbolItem::LeftArrow) << QSizeF(0, 0) << 1.001;
        QTest::newRow("check mark 4 wide") << int(PaintedSymbolItem::Checkmark) << QSizeF(4, 30) << 2.0;
    }
    void tooSmallPaintsNothing()
    {
        QFETCH(int, type);
        QFETCH(QSizeF, size);
        QFETCH(qreal, width);
        PaintedSymbolItem item;
        item.setSize(size);
        item.setSymbolType(Type(type));
        QVERIFY(record(item).isEmpty());
        QCOMPARE(item.penWidth(), width);
    }

    // Inked pixels are chosen by their centres: the long arm of the check mark runs along x + y =
    // 46, and pixel (25, 20) has its centre at (25.5, 20.5). The clear ones lie on both sides of
    // the angle, so a filled shape would fail as well.
    void pixels_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QList<QPoint>>("inked");
        QTest::addColumn<QList<QPoint>>("clear");
        // 40 by 40, stroke 2: the polyline runs (3, 21), (14, 32), (37, 9).
        QTest::newRow("Checkmark") << int(PaintedSymbolItem::Checkmark) << QColor(220, 20, 60)
                                   << QList<QPoint> { { 3, 21 }, { 8, 26 }, { 13, 31 }, { 25, 20 }, { 35, 10 } }
                                   << QList<QPoint> { { 5, 5 }, { 30, 35 }, { 14, 20 }, { 38, 30 }, { 20, 38 } };
        // Stroke 1.001: the polyline runs (13.67, 1.00), (29.50, 20.00), (13.67, 39.00).
        QTest::newRow("RightArrow") << int(PaintedSymbolItem::RightArrow) << QColor(30, 90, 200)
                                    << QList<QPoint> { { 21, 10 }, { 28, 19 }, { 21, 29 } }
                                    << QList<QPoint> { { 5, 20 }, { 35, 20 }, { 20, 20 }, { 30, 5 }, { 30, 35 } };
    }
    void pixels()
    {
        QFETCH(int, type);
        QFETCH(QColor, color);
        QFETCH(QList<QPoint>, inked);
        QFETCH(QList<QPoint>, clear);
        PaintedSymbolItem item;
        item.setSize({ 40, 40 });
        item.setColor(color);
        item.setSymbolType(Type(type));
        const QImage image = render(item);
        for (const QPoint &point : inked) {
            const QColor pixel = image.pixelColor(point);
            // Antialiasing spreads a slanted stroke of about one pixel over its neighbours, so
            // full coverage cannot be asked for; more than 150 of 255 is over half.
            QVERIFY2(pixel.alpha() > 150,
                qPrintable(QStringLiteral("(%1, %2) has alpha %3").arg(point.x()).arg(point.y()).arg(pixel.alpha())));
            // pixelColor() undoes the premultiplication.
            QVERIFY2(std::abs(pixel.red() - color.red()) <= 3 && std::abs(pixel.green() - color.green()) <= 3
                    && std::abs(pixel.blue() - color.blue()) <= 3,
                qPrintable(pixel.name()));
        }
        for (const QPoint &point : clear)
            QVERIFY2(image.pixelColor(point).alpha() == 0,
                qPrintable(QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y())));
    }

    // A symbol far larger than an icon is stroked where it is drawn, not first into an image
    // of its own size (which no int could hold); the sanitizer build catches the overflow.
    void hugeSymbolsStrokedInPlace_data()
    {
        // The largest finite qreal turns infinite as soon as a calculation doubles it, while the
        // height of 16 stays ordinary.
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("just above the cache") << QSizeF(513, 16);
        QTest::newRow("huge") << QSizeF(1e300, 1e300);
        QTest::newRow("largest width") << QSizeF(std::numeric_limits<qreal>::max(), 16);
    }
    void hugeSymbolsStrokedInPlace()
    {
        QFETCH(QSizeF, size);
        PaintedSymbolItem item;
        item.setSize(size);
        item.setColor(Qt::black);
        item.setSymbolType(PaintedSymbolItem::Checkmark);
        QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        item.paint(&painter);
        painter.end();
        QCOMPARE(image.size(), QSize(32, 32));
    }

    // Symbols painted on an image are copied from strokes made once for all items alike; what
    // they show must be what stroking each one shows: per colour, size, symbol and pixel ratio.
    void sharedStrokesMatchOwnStrokes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("check mark") << int(PaintedSymbolItem::Checkmark) << QSizeF(16, 16) << 1.0;
        QTest::newRow("check mark, fractional size") << int(PaintedSymbolItem::Checkmark) << QSizeF(15.5, 15.5) << 1.0;
        QTest::newRow("check mark, ratio 2") << int(PaintedSymbolItem::Checkmark) << QSizeF(16, 16) << 2.0;
        QTest::newRow("down arrow") << int(PaintedSymbolItem::DownArrow) << QSizeF(12, 8) << 1.0;
        QTest::newRow("left arrow, ratio 1.5") << int(PaintedSymbolItem::LeftArrow) << QSizeF(10, 14) << 1.5;
    }
    void sharedStrokesMatchOwnStrokes()
    {
        QFETCH(int, type);
        QFETCH(QSizeF, size);
        QFETCH(qreal, ratio);
        // Rounded up to keep a partly covered last pixel: 15.5 at ratio 1 needs 16 pixels, while
        // 10 by 14 at ratio 1.5 gives exactly 15 by 21.
        const QSize pixels(qCeil(size.width() * ratio), qCeil(size.height() * ratio));
        // The first colour returns as the third, after another was painted with the same symbol
        // and size. Strokes kept under the wrong colour would show in the second pass or on the
        // return.
        for (const QColor &color : { QColor(220, 20, 60), QColor(30, 90, 200), QColor(220, 20, 60) }) {
            PaintedSymbolItem item;
            item.setSize(size);
            item.setColor(color);
            item.setSymbolType(Type(type));

            QImage shared(pixels, QImage::Format_ARGB32_Premultiplied);
            shared.setDevicePixelRatio(ratio);
            shared.fill(Qt::transparent);
            QPainter sharedPainter(&shared);
            item.paint(&sharedPainter);
            sharedPainter.end();

            // A picture is no image: the item strokes into it, and the picture replays that.
            QPicture picture;
            QPainter picturePainter(&picture);
            item.paint(&picturePainter);
            picturePainter.end();
            QImage own(pixels, QImage::Format_ARGB32_Premultiplied);
            own.setDevicePixelRatio(ratio);
            own.fill(Qt::transparent);
            QPainter ownPainter(&own);
            picture.play(&ownPainter);
            ownPainter.end();

            // Two empty images would also agree, so painted pixels are counted and must exist.
            int inked = 0;
            for (int y = 0; y < pixels.height(); ++y) {
                for (int x = 0; x < pixels.width(); ++x) {
                    const QRgb a = shared.pixel(x, y);
                    const QRgb b = own.pixel(x, y);
                    // The two ways may round differently when colour is multiplied by coverage,
                    // hence a tolerance of 1 per channel. The stored, premultiplied values are
                    // compared, which keeps rounding in nearly transparent pixels from being
                    // magnified.
                    QVERIFY2(std::abs(qRed(a) - qRed(b)) <= 1 && std::abs(qGreen(a) - qGreen(b)) <= 1
                            && std::abs(qBlue(a) - qBlue(b)) <= 1 && std::abs(qAlpha(a) - qAlpha(b)) <= 1,
                        qPrintable(QStringLiteral("%1 at (%2, %3): %4, stroked %5")
                                       .arg(color.name())
                                       .arg(x)
                                       .arg(y)
                                       .arg(a, 8, 16)
                                       .arg(b, 8, 16)));
                    inked += qAlpha(a) > 0;
                }
            }
            QVERIFY(inked > 0);
        }
    }

    // The heights lie around a step: 16 gives a width of 8, a single pixel more already gives 12,
    // and 19 still gives 12.
    void implicitSize_data()
    {
        QTest::addColumn<qreal>("fontHeight");
        QTest::addColumn<qreal>("implicitWidth");
        QTest::newRow("16") << 16.0 << 8.0;
        QTest::newRow("17") << 17.0 << 12.0;
        QTest::newRow("19") << 19.0 << 12.0;
    }
    void implicitSize()
    {
        QFETCH(qreal, fontHeight);
        QFETCH(qreal, implicitWidth);
        const std::optional<QFont> font = fontOfHeight(fontHeight);
        if (!font)
            QSKIP("no installed font has this height");
        // This must come before the item is made: the item takes its implicit size from the font
        // of that moment, and a later font does not change it.
        QGuiApplication::setFont(*font);
        PaintedSymbolItem item;
        QCOMPARE(item.implicitWidth(), implicitWidth);
        QCOMPARE(item.implicitHeight(), fontHeight);
        QCOMPARE(item.baselineOffset(), QFontMetricsF(*font).ascent());
    }

    // An item on screen answers a new font with one more paint, yet its implicit size stays at the
    // 8 by 16 of the first font instead of becoming 12 by 19.
    void fontChangeRepaintsButKeepsImplicitSize()
    {
        const std::optional<QFont> font = fontOfHeight(16);
        const std::optional<QFont> larger = fontOfHeight(19);
        if (!font || !larger)
            QSKIP("no installed fonts of these heights");
        QGuiApplication::setFont(*font);
        QQuickWindow window;
        window.resize(60, 60);
        auto *item = new CountingSymbol(window.contentItem());
        item->setSize({ 20, 20 });
        item->setSymbolType(PaintedSymbolItem::Checkmark);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Grabbing renders a frame at once, so a pending paint is done before the counter is read.
        // How often the window painted while being shown does not matter.
        window.grabWindow();
        const int paints = item->paints;
        QVERIFY(paints > 0);

        QGuiApplication::setFont(*larger);
        window.grabWindow();
        QCOMPARE(item->paints, paints + 1);
        QCOMPARE(item->implicitWidth(), 8.0);
        QCOMPARE(item->implicitHeight(), 16.0);
    }

    // A new value costs one signal and one paint, a repeated value neither. A frame is grabbed
    // after each setColor(), because two changes before one frame would merge into a single paint
    // and hide a needless one.
    void sameColorTwiceEmitsOnceRepaintsOnce()
    {
        QQuickWindow window;
        window.resize(60, 60);
        auto *item = new CountingSymbol(window.contentItem());
        item->setSize({ 20, 20 });
        item->setSymbolType(PaintedSymbolItem::DownArrow);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.grabWindow();
        const int paints = item->paints;

        QSignalSpy colorChanged(item, &PaintedSymbolItem::colorChanged);
        item->setColor(Qt::darkGreen);
        window.grabWindow();
        item->setColor(Qt::darkGreen);
        window.grabWindow();
        QCOMPARE(colorChanged.count(), 1);
        QCOMPARE(item->paints, paints + 1);
        // The window shows the arrow in the new colour over its white background.
        const QImage shown = window.grabWindow();
        // Dark green has 128 green and no red, so a fully covered pixel differs by 128, while the
        // white background differs by 0. One pixel above 60 is enough.
        bool green = false;
        for (int y = 0; y < 20 && !green; ++y)
            for (int x = 0; x < 20 && !green; ++x)
                green = shown.pixelColor(x, y).green() - shown.pixelColor(x, y).red() > 60;
        QVERIFY(green);

        QSignalSpy symbolTypeChanged(item, &PaintedSymbolItem::symbolTypeChanged);
        item->setSymbolType(PaintedSymbolItem::DownArrow);
        QCOMPARE(symbolTypeChanged.count(), 0);
        item->setSymbolType(PaintedSymbolItem::UpArrow);
        QCOMPARE(symbolTypeChanged.count(), 1);
        window.grabWindow();
        // Counted from the start: one paint for the colour and one for the up arrow. The repeated
        // down arrow and the extra grab added none.
        QCOMPARE(item->paints, paints + 2);
    }

    void qmlType()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(CORAVEL_QML_DIR));
        QQmlComponent component(&engine);
        component.setData("import org.orvik.coravel.impl\n"
                          "PaintedSymbol { symbolType: PaintedSymbol.Checkmark; color: \"red\" }",
            QUrl());
        // Declared after the engine and therefore destroyed before it. If creation fails the
        // pointer is null and the component holds the reason.
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *item = qobject_cast<PaintedSymbolItem *>(object.get());
        QVERIFY(item);
        QCOMPARE(item->symbolType(), PaintedSymbolItem::Checkmark);
        QCOMPARE(item->color(), QColor(Qt::red));

        QQmlComponent readOnly(&engine);
        readOnly.setData("import org.orvik.coravel.impl\nPaintedSymbol { penWidth: 3 }", QUrl());
        // The assignment is refused when the document is compiled, before any object exists.
        // Looking for the words in the message keeps another error, such as a failed import, from
        // passing as this one.
        QVERIFY(readOnly.isError());
        QVERIFY2(readOnly.errorString().contains(QLatin1String("read-only")), qPrintable(readOnly.errorString()));
    }

private:
    QFont m_applicationFont;
};

QTEST_MAIN(TestPaintedSymbol)
#include "tst_paintedsymbol.moc"
