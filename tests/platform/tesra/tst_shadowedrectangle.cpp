// ShadowedRectangle, drawn three ways and read back pixel by pixel: in a window (the software
// scene graph with its painter node), with the painter fills alone at other device pixel
// ratios, and with the hardware mesh rasterised here, since no GPU path can run headless.
#include "shadowedrectangle.h"
#include "shadowshape.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <unistd.h>

using Tesra::ShadowedInput;

namespace {

// Logical pixels. A 60 by 40 item placed at the origin ends at (80, 60), which leaves 20 pixels of
// margin above and to the left for its shadow, and more on the other sides.
constexpr int canvas = 200;
const QPointF origin(20, 20);
const QColor background(Qt::white);

// The ratio counts for the painter and the mesh only. render() ignores it for a window, so window
// entries must say 1, or the pixel lookups that multiply by it would miss.
struct Renderer
{
    enum Kind { Window, Painter, Mesh } kind;
    qreal dpr;
};

// Top-left fill rule, so that triangles sharing an edge cover each pixel once, as a GPU does.
bool topLeft(QPointF a, QPointF b)
{
    return (a.y() == b.y() && b.x() < a.x()) || b.y() < a.y();
}

// Draws the mesh with premultiplied source-over blending, like the vertex colour material.
void rasterize(QImage &image, const Tesra::ShadowedMesh &mesh, qreal dpr)
{
    // Takes a position in the index list, not a vertex number. Mesh coordinates are relative to
    // the item, so the origin is added before scaling to device pixels.
    auto pos = [&](int index) {
        const auto &v = mesh.vertices.at(mesh.indices.at(index));
        return QPointF((v.x + origin.x()) * dpr, (v.y + origin.y()) * dpr);
    };
    for (int i = 0; i + 2 < mesh.indices.size(); i += 3) {
        QPointF p[3] = { pos(i), pos(i + 1), pos(i + 2) };
        // Read inside the loop, so that a mesh without triangles never asks for its first vertex.
        const auto *v = &mesh.vertices.at(0);
        int idx[3] = { mesh.indices.at(i), mesh.indices.at(i + 1), mesh.indices.at(i + 2) };
        auto edge = [](QPointF a, QPointF b, QPointF c) {
            return (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x());
        };
        qreal area = edge(p[0], p[1], p[2]);
        // The value is twice the triangle's area. Slivers with next to none cover no pixel centre
        // worth drawing, and the weights below are divided by it.
        if (std::abs(area) < 1e-9)
            continue;
        if (area < 0) {
            // Turns the triangle around so that the inside test needs only one sign. The indices
            // have to be swapped along with the points, or two vertices would trade colours.
            std::swap(p[1], p[2]);
            std::swap(idx[1], idx[2]);
            area = -area;
        }
        // With y down, positive area is clockwise on screen; a top-left edge then runs up
        // or, when horizontal, to the left.
        const int x0 = std::max(0, int(std::floor(std::min({ p[0].x(), p[1].x(), p[2].x() }))));
        // The bounding box is clipped to the image, so parts of the mesh outside it are never
        // written.
        const int x1 = std::min(image.width() - 1, int(std::ceil(std::max({ p[0].x(), p[1].x(), p[2].x() }))));
        const int y0 = std::max(0, int(std::floor(std::min({ p[0].y(), p[1].y(), p[2].y() }))));
        const int y1 = std::min(image.height() - 1, int(std::ceil(std::max({ p[0].y(), p[1].y(), p[2].y() }))));
        for (int y = y0; y <= y1; ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = x0; x <= x1; ++x) {
                // Coverage is decided at the pixel's centre alone. Soft edges therefore come from
                // the mesh's own vertex alpha, not from this loop.
                const QPointF c(x + 0.5, y + 0.5);
                qreal w[3];
                bool inside = true;
                // Stops at the first edge that fails and leaves the remaining weights unset, which
                // does no harm because such a pixel is skipped before they are read.
                for (int e = 0; e < 3 && inside; ++e) {
                    const QPointF a = p[(e + 1) % 3];
                    const QPointF b = p[(e + 2) % 3];
                    // The edge opposite vertex e gives the weight of vertex e. For a point inside,
                    // the three weights add up to the area, so dividing by it turns them into
                    // fractions of 1.
                    w[e] = edge(a, b, c);
                    // Neighbouring triangles walk their shared edge in opposite directions, so a
                    // centre exactly on it is accepted by one and refused by the other. Without
                    // this, translucent shadows would show doubled or missing pixels along the
                    // joins.
                    inside = w[e] > 0 || (w[e] == 0 && topLeft(a, b));
                }
                if (!inside)
                    continue;
                qreal rgba[4] = { 0, 0, 0, 0 };
                for (int k = 0; k < 3; ++k) {
                    const auto &vx = v[idx[k]];
                    const qreal f = w[k] / area;
                    rgba[0] += vx.r * f;
                    rgba[1] += vx.g * f;
                    rgba[2] += vx.b * f;
                    rgba[3] += vx.a * f;
                }
                const QRgb dst = line[x];
                // The vertex colours are already multiplied by their alpha, so only the
                // destination is scaled. Black with alpha 128 over white keeps 1 - 128 / 255 =
                // 0.498 of 255, which is 127.
                const qreal keep = 1 - rgba[3] / 255;
                auto mix = [&](qreal src, int d) { return std::clamp(int(std::lround(src + d * keep)), 0, 255); };
                line[x] = qRgba(mix(rgba[0], qRed(dst)), mix(rgba[1], qGreen(dst)), mix(rgba[2], qBlue(dst)),
                    mix(rgba[3], qAlpha(dst)));
            }
        }
    }
}

// Goes through the item's public setters, so the window drawing also tests that each property
// reaches the scene graph. A field added to the input must be added here, or the window would draw
// something else than the painter and the mesh.
void apply(TesraShadowedRectangle *item, const ShadowedInput &in)
{
    item->setSize(in.size);
    item->setRadius(in.radius);
    item->setColor(in.color);
    item->corners()->setTopLeftRadius(in.corners[Tesra::TopLeft]);
    item->corners()->setTopRightRadius(in.corners[Tesra::TopRight]);
    item->corners()->setBottomRightRadius(in.corners[Tesra::BottomRight]);
    item->corners()->setBottomLeftRadius(in.corners[Tesra::BottomLeft]);
    item->border()->setWidth(in.borderWidth);
    item->border()->setColor(in.borderColor);
    item->shadow()->setSize(in.shadowSize);
    item->shadow()->setXOffset(in.shadowOffset.x());
    item->shadow()->setYOffset(in.shadowOffset.y());
    item->shadow()->setColor(in.shadowColor);
}

// Draws one input in the chosen way on a white canvas. The painter and the mesh start from the
// same computed shape, while the window leaves that to the item. The three return the same pixel
// format, so the checks need not know which one ran.
QImage render(const ShadowedInput &in, const Renderer &renderer)
{
    if (renderer.kind == Renderer::Window) {
        QQuickWindow window;
        window.setColor(background);
        window.resize(canvas, canvas);
        auto *item = new TesraShadowedRectangle(window.contentItem());
        item->setPosition(origin);
        apply(item, in);
        window.show();
        return window.grabWindow().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    // Rounded up so that a fractional ratio does not cut off the last row and column. At 1.5 the
    // side is 300.
    const int side = int(std::ceil(canvas * renderer.dpr));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    const Tesra::ShadowedShape shape = Tesra::computeShape(in);
    if (renderer.kind == Renderer::Mesh) {
        // The rasteriser scales by the ratio itself, so the image keeps a ratio of 1 here.
        rasterize(image, Tesra::buildMesh(shape, renderer.dpr), renderer.dpr);
        return image;
    }
    // From here on the painter takes logical coordinates, so the translation by the origin is
    // logical as well.
    image.setDevicePixelRatio(renderer.dpr);
    QPainter painter(&image);
    painter.translate(origin);
    Tesra::preparePainting(shape, renderer.dpr).paint(&painter);
    // The painter has to let go of the image before its ratio is changed and it is handed back.
    painter.end();
    // The callers address device pixels and multiply by the ratio themselves.
    image.setDevicePixelRatio(1);
    return image;
}

// The device pixel under the centre of a logical pixel of the item.
QColor at(const QImage &image, const Renderer &renderer, qreal x, qreal y)
{
    // For x = 30 at a ratio of 1.5 this is (30.5 + 20) * 1.5 = 75.75, so column 75. Negative
    // coordinates reach the margin around the item: x = -2 at a ratio of 1 is column 18.
    return image.pixelColor(
        int(std::floor((x + 0.5 + origin.x()) * renderer.dpr)), int(std::floor((y + 0.5 + origin.y()) * renderer.dpr)));
}

// Compares channel by channel and ignores alpha, which says nothing here since the background is
// opaque. A tolerance of 0 asks for the exact colour.
bool near(const QColor &a, const QColor &b, int tolerance = 2)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

// A plain sum from 0 for black to 765 for white, so limits on it are three times as large as
// limits on a single channel.
int lightness(const QColor &c)
{
    return c.red() + c.green() + c.blue();
}

QByteArray describe(const QColor &c)
{
    return c.name(QColor::HexArgb).toLatin1();
}

// Signed distance of a logical point (item coordinates) to a rounded box; negative inside.
qreal distance(const Tesra::RoundedBox &box, QPointF p)
{
    // The quadrant that holds the point picks the radius, so boxes with four different corners
    // work too. This relies on radii of at most half the smaller side, which computeShape()
    // provides.
    const QRectF &r = box.rect;
    const bool left = p.x() < r.center().x();
    const bool top = p.y() < r.center().y();
    const Tesra::Corner corner
        = top ? (left ? Tesra::TopLeft : Tesra::TopRight) : (left ? Tesra::BottomLeft : Tesra::BottomRight);
    const qreal radius = box.radii[corner];
    const QPointF half(r.width() / 2 - radius, r.height() / 2 - radius);
    // The offset from the centre, measured beyond the core left after taking the radius off each
    // side. In a 60 by 40 box with radius 10, the point (0, 0) gives (30 - 20, 20 - 10) = (10,
    // 10).
    const QPointF q(std::abs(p.x() - r.center().x()) - half.x(), std::abs(p.y() - r.center().y()) - half.y());
    const QPointF outside(std::max(q.x(), qreal(0)), std::max(q.y(), qreal(0)));
    // Outside the core the length counts, inside it the nearer side does. The point above gives
    // 14.14 - 10 = 4.14, outside the arc; the centre of that box gives -10 - 10 = -20.
    return std::hypot(outside.x(), outside.y()) + std::min(std::max(q.x(), q.y()), qreal(0)) - radius;
}

// The common starting point: an opaque red fill, with the remaining fields at their defaults. Many
// tests sample (30, 20) as the middle, so another default size would move what they look at.
ShadowedInput box(qreal width = 60, qreal height = 40)
{
    ShadowedInput in;
    in.size = QSizeF(width, height);
    in.color = Qt::red;
    return in;
}

} // namespace

// These have to stand at global scope and ahead of the first use in a test column, which is why
// the unnamed namespace is closed before them and opened again after.
Q_DECLARE_METATYPE(Renderer)
Q_DECLARE_METATYPE(ShadowedInput)

namespace {

struct NamedRenderer
{
    const char *tag;
    Renderer renderer;
};

// The tests that take a renderer run once per entry. The painter has no entry at a ratio of 1,
// since the window covers that case; pathsAgree() does draw it directly.
const NamedRenderer renderers[]
    = { { "window", { Renderer::Window, 1 } }, { "painter x1.5", { Renderer::Painter, 1.5 } },
          { "painter x2", { Renderer::Painter, 2 } }, { "mesh x1", { Renderer::Mesh, 1 } },
          { "mesh x1.5", { Renderer::Mesh, 1.5 } }, { "mesh x2", { Renderer::Mesh, 2 } } };

// The device pixel in a corner of the item's rectangle.
QColor cornerPixel(const QImage &image, const Renderer &renderer, const ShadowedInput &in, Tesra::Corner corner)
{
    // The edges are in device pixels. At 1.5 the default box spans columns 30 to 120, so its
    // outermost pixels are 30 and 119. Rounding outward finds the partly covered pixel when an
    // edge falls between two.
    const qreal left = origin.x() * renderer.dpr;
    const qreal top = origin.y() * renderer.dpr;
    const qreal right = (origin.x() + in.size.width()) * renderer.dpr;
    const qreal bottom = (origin.y() + in.size.height()) * renderer.dpr;
    const bool isLeft = corner == Tesra::TopLeft || corner == Tesra::BottomLeft;
    const bool isTop = corner == Tesra::TopLeft || corner == Tesra::TopRight;
    return image.pixelColor(isLeft ? int(std::floor(left)) : int(std::ceil(right)) - 1,
        isTop ? int(std::floor(top)) : int(std::ceil(bottom)) - 1);
}

// Calls f(colour, logical point in item coordinates) for every device pixel.
template<typename F> void forEachPixel(const QImage &image, const Renderer &renderer, F f)
{
    // Visits the whole image, margins included, so callers that care only about the item filter by
    // position. At a ratio of 1 the first pixel is at (-19.5, -19.5).
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            f(image.pixelColor(x, y), QPointF((x + 0.5) / renderer.dpr, (y + 0.5) / renderer.dpr) - origin);
    }
}

} // namespace

// QTest runs the slots one by one and feeds each from the slot of the same name ending in _data.
// Most build an input, draw it with render() and check single pixels or whole regions; shape() and
// farOutGeometry() look at the computed geometry as well. No state is kept between tests.
class TestShadowedRectangle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Any warning, such as one from QML or the painter, fails the test that caused it. It is set
    // again before each row because QTest drops the patterns when a test function ends.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void corners_data()
    {
        QTest::addColumn<Renderer>("renderer");
        QTest::addColumn<ShadowedInput>("input");
        QTest::addColumn<QList<bool>>("square");
        const struct
        {
            const char *name;
            qreal radius;
            // A negative value means the corner follows the common radius, while 0 makes it square
            // whatever that radius is.
            qreal corners[Tesra::CornerCount]; // top-left, top-right, bottom-right, bottom-left
        } cases[] = {
            { "all square", 0, { -1, -1, -1, -1 } },
            { "all round", 10, { -1, -1, -1, -1 } },
            { "top left square", 10, { 0, -1, -1, -1 } },
            { "top right square", 10, { -1, 0, -1, -1 } },
            { "bottom right square", 10, { -1, -1, 0, -1 } },
            { "bottom left square", 10, { -1, -1, -1, 0 } },
            { "only bottom left round", 0, { -1, -1, -1, 12 } },
            { "each its own", 0, { 4, 0, 16, 0 } },
            { "radius beyond half the side", 500, { -1, 0, -1, -1 } },
        };
        for (const auto &c : cases) {
            ShadowedInput in = box();
            in.radius = c.radius;
            QList<bool> square;
            for (int corner = 0; corner < Tesra::CornerCount; ++corner) {
                in.corners[corner] = c.corners[corner];
                // The expected result follows the same fallback. With radius 10 and a top left of
                // 0 the list is true, false, false, false.
                square.append((c.corners[corner] < 0 ? c.radius : c.corners[corner]) == 0);
            }
            for (const auto &r : renderers)
                QTest::addRow("%s, %s", r.tag, c.name) << r.renderer << in << square;
        }
    }

    // A square corner is filled to its last pixel, a rounded one leaves it empty.
    void corners()
    {
        QFETCH(Renderer, renderer);
        QFETCH(ShadowedInput, input);
        QFETCH(QList<bool>, square);
        const QImage image = render(input, renderer);
        for (int corner = 0; corner < Tesra::CornerCount; ++corner) {
            const QColor pixel = cornerPixel(image, renderer, input, Tesra::Corner(corner));
            // Even the smallest radius used, 4, clears the corner pixel at a ratio of 1: its inner
            // corner (1, 1) is 4.24 from the arc's centre at (4, 4), so no part of it is covered.
            const QColor expected = square.at(corner) ? input.color : background;
            QVERIFY2(near(pixel, expected, 1), QByteArray::number(corner) + ": " + describe(pixel));
        }
        // The middle is far from any edge, so the colour must be exact.
        QVERIFY(near(at(image, renderer, 30, 20), input.color, 0));
    }

    // Edges are anti-aliased: across a rounded corner the colour passes through blends.
    void antialiasedArc_data()
    {
        QTest::addColumn<Renderer>("renderer");
        for (const auto &r : renderers)
            QTest::addRow("%s", r.tag) << r.renderer;
    }

    void antialiasedArc()
    {
        QFETCH(Renderer, renderer);
        ShadowedInput in = box();
        in.radius = 12;
        const QImage image = render(in, renderer);
        // Only pixels more than 8 levels away from both pure colours count, so rounding noise is
        // left out. The limit below is 60 blends at a ratio of 1 and 120 at 2, lower than the arc
        // length to leave some slack.
        int blends = 0;
        forEachPixel(image, renderer, [&](const QColor &c, QPointF) {
            if (!near(c, background, 8) && !near(c, in.color, 8))
                ++blends;
        });
        // Four arcs of about 19 px each, at least one partly covered pixel per device pixel
        // of arc length.
        QVERIFY2(blends >= 4 * 15 * renderer.dpr, QByteArray::number(blends));
    }

    // QTest looks for data by the test's name, so tests with the same single column pass the call
    // on.
    void clampedRadius_data() { antialiasedArc_data(); }

    // Radii beyond half the smaller side draw as half the smaller side.
    void clampedRadius()
    {
        QFETCH(Renderer, renderer);
        ShadowedInput huge = box();
        huge.radius = 1000;
        // A corner's own radius is clamped just like the common one, so both kinds are covered.
        huge.corners[Tesra::BottomRight] = 300;
        ShadowedInput half = box();
        half.radius = 20;
        // Both shapes end up with a radius of 20, half of the height of 40, so the images must
        // match pixel for pixel.
        QCOMPARE(render(huge, renderer), render(half, renderer));
    }

    void border_data()
    {
        QTest::addColumn<Renderer>("renderer");
        QTest::addColumn<ShadowedInput>("input");
        QTest::addColumn<QColor>("borderPixel");
        QTest::addColumn<QColor>("fillPixel");
        QTest::addColumn<bool>("onlyBorderAndFill");
        ShadowedInput opaque = box();
        opaque.radius = 9;
        opaque.borderWidth = 3;
        opaque.borderColor = Qt::blue;
        ShadowedInput translucent = opaque;
        // Blue at alpha 128 over white leaves 127 of red and of green, which is the border colour
        // expected below. Red fill beneath the border would take the green away.
        translucent.borderColor = QColor(0, 0, 255, 128);
        ShadowedInput perCorner = opaque;
        perCorner.corners[Tesra::TopLeft] = 0;
        perCorner.corners[Tesra::BottomRight] = 16;
        ShadowedInput thick = opaque;
        // Clamped to 20, half the height. The border then meets in the middle and the pixel
        // expected to show fill is blue as well.
        thick.borderWidth = 100;
        ShadowedInput hairline = opaque;
        hairline.borderWidth = 1;
        for (const auto &r : renderers) {
            QTest::addRow("%s, opaque", r.tag) << r.renderer << opaque << QColor(Qt::blue) << QColor(Qt::red) << true;
            QTest::addRow("%s, per corner", r.tag)
                << r.renderer << perCorner << QColor(Qt::blue) << QColor(Qt::red) << true;
            // The fill stays inside a translucent border: what is behind shows through it.
            QTest::addRow("%s, translucent", r.tag)
                << r.renderer << translucent << QColor(127, 127, 255) << QColor(Qt::red) << false;
            QTest::addRow("%s, wider than half", r.tag)
                << r.renderer << thick << QColor(Qt::blue) << QColor(Qt::blue) << true;
            QTest::addRow("%s, one pixel", r.tag)
                << r.renderer << hairline << QColor(Qt::blue) << QColor(Qt::red) << true;
        }
    }

    // The border is drawn in its colour inside the edge, the fill inside it, and where the two
    // meet, only their blends: no seam lets the background through.
    void border()
    {
        QFETCH(Renderer, renderer);
        QFETCH(ShadowedInput, input);
        QFETCH(QColor, borderPixel);
        QFETCH(QColor, fillPixel);
        QFETCH(bool, onlyBorderAndFill);
        const QImage image = render(input, renderer);
        const qreal middle = input.size.height() / 2;
        // Finds a pixel well within the border: 1 for a width of 3, 0 for a width of 1, and 10 for
        // the width of 100, which is first limited to the 20 that is drawn.
        const qreal inBorder = std::floor(std::min(input.borderWidth, qreal(20)) / 2);
        QVERIFY2(near(at(image, renderer, inBorder, middle), borderPixel, 3),
            describe(at(image, renderer, inBorder, middle)));
        QVERIFY2(near(at(image, renderer, 30, middle), fillPixel, 3), describe(at(image, renderer, 30, middle)));
        // Nothing may spill over: past the edge the background is untouched.
        QVERIFY(near(at(image, renderer, -2, middle), background, 0));
        // A translucent border mixes with the background by design, so the search for leaks would
        // report its own colour.
        if (!onlyBorderAndFill)
            return;
        // Pixels within one device pixel of the outer edge are left out of the search, because
        // there the border rightly blends with the white behind it.
        const Tesra::RoundedBox outer = Tesra::computeShape(input).outer;
        int leaks = 0;
        forEachPixel(image, renderer, [&](const QColor &c, QPointF p) {
            // Blends of blue and red have no green; the background would bring some.
            if (distance(outer, p) < -1 / renderer.dpr && c.green() > 3)
                ++leaks;
        });
        QCOMPARE(leaks, 0);
    }

    void shadow_data()
    {
        QTest::addColumn<Renderer>("renderer");
        QTest::addColumn<ShadowedInput>("input");
        ShadowedInput down = box();
        down.radius = 6;
        down.shadowSize = 10;
        down.shadowOffset = QPointF(0, 4);
        ShadowedInput translucent = down;
        // 51 of 255 is 20 percent.
        translucent.shadowColor = QColor(0, 0, 0, 51);
        ShadowedInput square = down;
        square.radius = 0;
        for (const auto &r : renderers) {
            QTest::addRow("%s, black", r.tag) << r.renderer << down;
            QTest::addRow("%s, 20 percent", r.tag) << r.renderer << translucent;
            QTest::addRow("%s, square", r.tag) << r.renderer << square;
        }
    }

    // With a downward offset the shadow darkens below the rectangle far more than above it,
    // fades out within its size and is the same on both sides.
    void shadow()
    {
        QFETCH(Renderer, renderer);
        QFETCH(ShadowedInput, input);
        const QImage image = render(input, renderer);
        const qreal bottom = input.size.height();
        // Both samples have their centre 3.5 pixels from the rectangle's edge: 43.5 below a bottom
        // at 40, and -3.5 above. The difference between them comes from the offset alone.
        const QColor below = at(image, renderer, 30, bottom + 3);
        const QColor above = at(image, renderer, 30, -4);
        const int darkening = lightness(background) - lightness(below);
        QVERIFY2(darkening > 30, describe(below));
        QVERIFY2(lightness(background) - lightness(above) < darkening / 3, describe(above) + " " + describe(below));
        // Size 10 moved down by 4 reaches 6 pixels above the top. The sample's centre is at -6.5,
        // just past that end, and must be plain background.
        QVERIFY(near(at(image, renderer, 30, -input.shadowSize + input.shadowOffset.y() - 1), background, 0));
        // Below, the shadow ends at 40 + 4 + 10 = 54 and the sample's centre is at 55.5.
        QVERIFY(near(at(image, renderer, 30, bottom + input.shadowOffset.y() + input.shadowSize + 1), background, 0));
        // Mirrored device pixels on either side.
        const int left = int(origin.x() * renderer.dpr);
        const int right = int((origin.x() + input.size.width()) * renderer.dpr);
        // At 1.5 the edges are at columns 30 and 120 and this is 4, so columns 25 and 124 are
        // compared, each with four pixels between it and the edge. The extra 1 on the left is
        // there because the right edge is already the first column outside.
        const int away = int(3 * renderer.dpr);
        const int row = int((origin.y() + 20) * renderer.dpr);
        QVERIFY(near(image.pixelColor(left - away - 1, row), image.pixelColor(right + away, row), 3));
        // The fill covers the shadow where it lies beneath.
        QVERIFY(near(at(image, renderer, 30, bottom - 2), input.color, 0));
    }

    void shadowOffsets_data() { antialiasedArc_data(); }

    void shadowOffsets()
    {
        QFETCH(Renderer, renderer);
        ShadowedInput in = box();
        in.shadowSize = 8;
        // The samples below are centred 2.5 pixels outside the right and left edges, so an offset
        // applied to the wrong side or axis would fail.
        in.shadowOffset = QPointF(4, 0);
        const QImage image = render(in, renderer);
        QVERIFY(lightness(at(image, renderer, in.size.width() + 2, 20)) < lightness(at(image, renderer, -3, 20)) - 30);
    }

    void transparentFill_data() { antialiasedArc_data(); }

    // Under a transparent fill the shadow shows, evenly, and falls off outward without seams
    // between the pieces it is drawn from.
    void transparentFill()
    {
        QFETCH(Renderer, renderer);
        ShadowedInput in = box();
        in.color = Qt::transparent;
        in.radius = 6;
        in.shadowSize = 8;
        in.shadowColor = QColor(0, 0, 0, 128);
        const QImage image = render(in, renderer);
        // The reference for the rest of the test. Black at alpha 128 over white leaves 127, so the
        // shadow has its full strength beneath the whole rectangle.
        const QColor inside = at(image, renderer, 30, 20);
        QVERIFY2(near(inside, QColor(127, 127, 127), 2), describe(inside));
        const Tesra::RoundedBox outer = Tesra::computeShape(in).outer;
        int uneven = 0;
        forEachPixel(image, renderer, [&](const QColor &c, QPointF p) {
            // The outermost half pixel is left out. Deeper in, a tolerance of 1 reveals faint
            // lines where pieces overlap or leave a gap.
            if (distance(outer, p) < -0.5 && !near(c, inside, 1))
                ++uneven;
        });
        QCOMPARE(uneven, 0);

        // Outward along a row, a column and the diagonal of a corner it only gets lighter.
        const QList<QPair<QPointF, QPointF>> rays
            = { { { 4, 20 }, { -1, 0 } }, { { 30, 4 }, { 0, -1 } }, { { 56, 20 }, { 1, 0 } },
                  { { 6, 6 }, { -M_SQRT1_2, -M_SQRT1_2 } }, { { 54, 34 }, { M_SQRT1_2, M_SQRT1_2 } } };
        for (const auto &ray : rays) {
            int previous = lightness(inside);
            // Steps of half a device pixel do not jump over a pixel. After 19 pixels even the
            // diagonal rays are 13 past the arc, well beyond the shadow's size of 8 and still on
            // the canvas.
            for (qreal step = 0; step < 19; step += 0.5 / renderer.dpr) {
                const QPointF p = ray.first + ray.second * step;
                const int value = lightness(at(image, renderer, p.x(), p.y()));
                // Three steps of lightness are one level per channel, enough for rounding but not
                // for a seam.
                QVERIFY2(value >= previous - 3, QByteArray::number(step) + ": " + QByteArray::number(value));
                // Keeps the lightest value so far rather than the last one, so that a slow slide
                // back into the dark cannot pass in small steps.
                previous = std::max(previous, value);
            }
            // The ray must end on untouched background, not just on something faint.
            QCOMPARE(previous, lightness(background));
        }
    }

    void pathsAgree_data()
    {
        QTest::addColumn<ShadowedInput>("input");
        QTest::addColumn<qreal>("dpr");
        ShadowedInput under = box();
        under.color = Qt::transparent;
        under.radius = 6;
        // One square corner among round ones makes both ways of drawing handle the two kinds of
        // corner piece in a single shadow.
        under.corners[Tesra::BottomLeft] = 0;
        under.shadowSize = 8;
        under.shadowColor = QColor(0, 0, 0, 128);
        ShadowedInput popup = box();
        popup.color = QColor(240, 240, 240);
        popup.radius = 3;
        popup.borderWidth = 1;
        popup.borderColor = QColor(180, 180, 180);
        popup.shadowSize = 15;
        popup.shadowOffset = QPointF(0, 3);
        popup.shadowColor = QColor(0, 0, 0, 51);
        // A full circle, with radius 18 on a side of 36. Fill and border are both translucent, so
        // whatever lies under them shows in the comparison.
        ShadowedInput knob = box(36, 36);
        knob.radius = 18;
        knob.borderWidth = 2;
        knob.borderColor = QColor(0, 0, 255, 160);
        knob.color = QColor(255, 0, 0, 200);
        knob.shadowSize = 5;
        knob.shadowOffset = QPointF(1, 2);
        for (const qreal dpr : { 1.0, 1.5, 2.0 }) {
            QTest::addRow("shadow under a transparent fill x%g", dpr) << under << dpr;
            QTest::addRow("popup x%g", dpr) << popup << dpr;
            QTest::addRow("translucent knob x%g", dpr) << knob << dpr;
        }
    }

    // The painter draws its shadow from gradient tiles, the mesh from rings: away from the
    // anti-aliased edges the two agree, so neither has seams or steps the other lacks. (They
    // differ a little where a steep shadow follows an arc: the mesh's arcs are polygons.)
    void pathsAgree()
    {
        QFETCH(ShadowedInput, input);
        QFETCH(qreal, dpr);
        const Renderer painter { Renderer::Painter, dpr };
        const QImage painted = render(input, painter);
        const QImage meshed = render(input, { Renderer::Mesh, dpr });
        const Tesra::ShadowedShape shape = Tesra::computeShape(input);
        int worst = 0;
        QPointF where;
        // Walks both images in step, which forEachPixel() cannot do since it reads only one.
        for (int y = 0; y < painted.height(); ++y) {
            for (int x = 0; x < painted.width(); ++x) {
                const QPointF p = QPointF((x + 0.5) / dpr, (y + 0.5) / dpr) - origin;
                // The two ways smooth their edges differently, so pixels within 1.5 logical pixels
                // of the outer or the inner outline are not compared.
                if (std::abs(distance(shape.outer, p)) < 1.5 || std::abs(distance(shape.inner, p)) < 1.5)
                    continue;
                const QColor a = painted.pixelColor(x, y);
                const QColor b = meshed.pixelColor(x, y);
                // The largest difference in a single channel, from 0 to 255, not a sum.
                const int difference = std::max(
                    { std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue()) });
                if (difference > worst) {
                    worst = difference;
                    where = p;
                }
            }
        }
        // The position is in item coordinates and belongs to the first pixel that reached the
        // worst value, so a failure says where to look.
        QVERIFY2(worst <= 16,
            QByteArray::number(worst) + " at " + QByteArray::number(where.x()) + "," + QByteArray::number(where.y()));
    }

    void nothingDrawn_data()
    {
        QTest::addColumn<Renderer>("renderer");
        QTest::addColumn<ShadowedInput>("input");
        ShadowedInput invisible = box();
        invisible.color = Qt::transparent;
        invisible.shadowSize = 0;
        invisible.shadowColor = Qt::black;
        // Here border and shadow do have a size and only their colours hide them, unlike the case
        // before.
        ShadowedInput clearBorder = invisible;
        clearBorder.borderWidth = 2;
        clearBorder.borderColor = Qt::transparent;
        clearBorder.shadowSize = 6;
        clearBorder.shadowColor = Qt::transparent;
        // An empty rectangle casts no shadow, although the shadow has a size of its own.
        ShadowedInput noWidth = box(0, 40);
        noWidth.shadowSize = 10;
        noWidth.borderWidth = 2;
        ShadowedInput noHeight = box(60, 0);
        noHeight.shadowSize = 10;
        ShadowedInput negative = box(-10, 40);
        negative.shadowSize = 10;
        for (const auto &r : renderers) {
            QTest::addRow("%s, transparent, no shadow", r.tag) << r.renderer << invisible;
            QTest::addRow("%s, transparent border and shadow", r.tag) << r.renderer << clearBorder;
            QTest::addRow("%s, zero width", r.tag) << r.renderer << noWidth;
            QTest::addRow("%s, zero height", r.tag) << r.renderer << noHeight;
            if (r.renderer.kind != Renderer::Window) // an item's size is never negative
                QTest::addRow("%s, negative width", r.tag) << r.renderer << negative;
        }
    }

    void nothingDrawn()
    {
        QFETCH(Renderer, renderer);
        QFETCH(ShadowedInput, input);
        // The shape reports itself empty, yet it is drawn all the same, because each way of
        // drawing must also cope with an empty shape.
        QVERIFY(Tesra::computeShape(input).isEmpty());
        const QImage image = render(input, renderer);
        int touched = 0;
        // Compared exactly, over the margins as well: a single faint pixel fails the test.
        forEachPixel(image, renderer, [&](const QColor &c, QPointF) { touched += c != background; });
        QCOMPARE(touched, 0);
    }

    // From QML: grouped properties, children above the rectangle, animated colours.
    void fromQml()
    {
        QQmlEngine engine;
        // The directory is a macro set by the build and has to hold the QML module imported below.
        engine.addImportPath(QStringLiteral(CORAVEL_QML_DIR));
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import org.orvik.tesra as Tesra
            Window {
                width: 200; height: 200; color: "white"
                Tesra.ShadowedRectangle {
                    objectName: "rect"
                    x: 20; y: 20; width: 60; height: 40
                    color: "red"
                    radius: 10
                    corners.topLeftRadius: 0
                    border.width: 2
                    border.color: "blue"
                    shadow.size: 6
                    shadow.yOffset: 3
                    shadow.color: "black"
                    Behavior on color { ColorAnimation { duration: 150 } }
                    Behavior on border.color { ColorAnimation { duration: 150 } }
                    Behavior on shadow.color { ColorAnimation { duration: 150 } }
                    Rectangle { x: 25; y: 15; width: 10; height: 10; color: "lime" }
                }
            })",
            QUrl());
        // Declared after the engine and the component, so the window is destroyed before them.
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        QVERIFY(window);
        auto *rect = window->findChild<TesraShadowedRectangle *>(QStringLiteral("rect"));
        QVERIFY(rect);
        QCOMPARE(rect->corners()->topLeftRadius(), 0);
        // A corner that QML does not mention keeps -1 and so follows the radius of 10.
        QCOMPARE(rect->corners()->topRightRadius(), -1);
        // A Window made in QML starts hidden unless it sets its visible property.
        window->show();

        const Renderer renderer { Renderer::Window, 1 };
        // Taken from the item itself, so that cornerPixel() uses the size QML really gave it.
        const ShadowedInput in = rect->input();
        QImage image = window->grabWindow();
        QVERIFY(near(cornerPixel(image, renderer, in, Tesra::TopLeft), Qt::blue, 1));
        const QColor roundCorner = cornerPixel(image, renderer, in, Tesra::TopRight); // only a little shadow
        // Grey means that neither the red fill nor the blue border reaches this corner. More than
        // 600 of 765 leaves room for a light shadow only.
        QVERIFY2(std::abs(roundCorner.blue() - roundCorner.red()) < 8 && lightness(roundCorner) > 600,
            describe(roundCorner));
        QVERIFY(near(at(image, renderer, 1, 20), Qt::blue, 1));
        QVERIFY(near(at(image, renderer, 10, 20), Qt::red, 1));
        // The child spans 25 to 35 across and 15 to 25 down, so this pixel is its middle. The
        // colour named lime in QML is Qt::green in C++.
        QVERIFY(near(at(image, renderer, 30, 20), QColor(Qt::green), 1));
        QVERIFY(lightness(at(image, renderer, 30, 42)) < lightness(background) - 100);

        // Written through the property system so that the Behaviors take part. Calling the C++
        // setter directly would bypass them and set the colour at once.
        rect->setProperty("color", QColor(Qt::yellow));
        rect->border()->setProperty("color", QColor(Qt::magenta));
        rect->shadow()->setProperty("color", QColor(Qt::transparent));
        // Proves that the Behavior is at work: without it the new colour would be there already.
        QVERIFY(rect->color() != QColor(Qt::yellow)); // on its way
        // Keeps the event loop running until the value arrives, which the animation needs to
        // advance.
        QTRY_COMPARE(rect->color(), QColor(Qt::yellow));
        QTRY_COMPARE(rect->border()->color(), QColor(Qt::magenta));
        QTRY_COMPARE(rect->shadow()->color(), QColor(Qt::transparent));
        image = window->grabWindow();
        QVERIFY(near(at(image, renderer, 10, 20), Qt::yellow, 1));
        QVERIFY(near(at(image, renderer, 1, 20), Qt::magenta, 1));
        QVERIFY(near(at(image, renderer, 30, 42), background, 0));
    }

    // The scene graph is asked for a new node only when something that shows has changed.
    void updatesOnlyOnChange()
    {
        // Qt Quick calls updatePaintNode() only for an item that has asked for an update, so
        // counting the calls shows which setters ask.
        class Counting : public TesraShadowedRectangle
        {
        public:
            int updates = 0;

        protected:
            QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override
            {
                ++updates;
                return TesraShadowedRectangle::updatePaintNode(oldNode, data);
            }
        };
        QQuickWindow window;
        window.resize(canvas, canvas);
        auto *item = new Counting;
        item->setParent(window.contentItem()); // owned, so it goes with the window
        item->setParentItem(window.contentItem());
        // The many changes made before the first frame are gathered into one call, hence the count
        // of 1.
        apply(item, box());
        item->setRadius(4);
        window.show();
        window.grabWindow();
        QCOMPARE(item->updates, 1);

        // The item already has these values, so the setters must stay quiet. The position does
        // change, but it only moves the item's transform and leaves its own node alone.
        item->setColor(Qt::red);
        item->setRadius(4);
        item->corners()->setTopLeftRadius(-1);
        item->border()->setWidth(0);
        item->shadow()->setSize(0);
        item->setPosition(QPointF(30, 30));
        window.grabWindow();
        QCOMPARE(item->updates, 1);

        item->setColor(Qt::blue);
        // A frame is drawn after each change. Without that, the changes would merge into one
        // update and a setter that fails to ask for one could go unnoticed.
        window.grabWindow();
        QCOMPARE(item->updates, 2);
        // The offset counts even while the shadow's size is 0.
        item->shadow()->setYOffset(2);
        window.grabWindow();
        QCOMPARE(item->updates, 3);
        item->setWidth(80);
        window.grabWindow();
        QCOMPARE(item->updates, 4);
    }

    // Geometry far beyond any window, as a runaway binding gives it: the mesh stays whole and
    // small, and painting it (which once crashed in the raster engine) draws what is near.
    void farOutGeometry_data()
    {
        QTest::addColumn<ShadowedInput>("input");
        QTest::addColumn<qreal>("dpr");
        ShadowedInput hugeShadow = box();
        // Finite as a double but far beyond the range of a float, so a conversion without a limit
        // would give infinity.
        hugeShadow.shadowSize = 1e300;
        hugeShadow.shadowColor = QColor(0, 0, 0, 90);
        ShadowedInput farShadow = hugeShadow;
        farShadow.shadowSize = 5.6e112;
        farShadow.shadowOffset = QPointF(5.6e112, 5.6e112);
        ShadowedInput tall = box();
        // Close to the largest double, so doubling it or scaling it by the ratio of 2 overflows to
        // infinity.
        tall.size = QSizeF(60, 1.7e308);
        tall.borderWidth = 2;
        tall.borderColor = Qt::blue;
        tall.shadowSize = 8;
        tall.shadowColor = QColor(0, 0, 0, 90);
        QTest::newRow("huge shadow") << hugeShadow << qreal(1);
        QTest::newRow("shadow far away") << farShadow << qreal(5.6e112);
        QTest::newRow("endless height") << tall << qreal(2);
        // Here the shape is ordinary and only the ratio is out of range.
        QTest::newRow("infinite pixel ratio") << box() << qreal(qInf());
    }

    void farOutGeometry()
    {
        QFETCH(ShadowedInput, input);
        QFETCH(qreal, dpr);
        const Tesra::ShadowedShape shape = Tesra::computeShape(input);
        const Tesra::ShadowedMesh mesh = Tesra::buildMesh(shape, dpr);
        // Extreme sizes must not turn into more geometry. The limit also stays well below the
        // 65536 vertices a 16 bit index can reach.
        QVERIFY(mesh.vertices.size() < 10000);
        QCOMPARE(mesh.indices.size() % 3, 0);
        // An index past the end would make the renderer read outside the vertex data.
        for (quint16 index : mesh.indices)
            QVERIFY(index < mesh.vertices.size());

        // The painter is not moved here, so the item's top left corner is the image's. The ratio
        // goes to preparePainting() only, and the image stays at 1.
        QImage image(80, 60, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        Tesra::preparePainting(shape, dpr).paint(&painter);
        painter.end();
        // The fill near the top left corner is drawn whatever lies far away.
        QCOMPARE(image.pixelColor(10, 10), input.color);
    }

    // The shape both ways of drawing share.
    void shape_data()
    {
        QTest::addColumn<ShadowedInput>("input");
        QTest::addColumn<QList<qreal>>("radii");
        QTest::addColumn<qreal>("borderWidth");
        QTest::addColumn<QRectF>("bounds");
        ShadowedInput plain = box();
        plain.radius = 5;
        plain.corners[Tesra::TopRight] = 0;
        // Half of the smaller side is 20, so this corner ends up as 20, and the unset ones take
        // the radius of 5.
        plain.corners[Tesra::BottomLeft] = 50;
        ShadowedInput bordered = plain;
        bordered.borderWidth = 30;
        bordered.borderColor = Qt::blue;
        ShadowedInput shadowed = plain;
        // Corners that follow a negative radius count as 0, while the bottom left keeps its own
        // clamped 20.
        shadowed.radius = -3;
        shadowed.shadowSize = 8;
        shadowed.shadowOffset = QPointF(2, 5);
        // The radii are in the order top left, top right, bottom right, bottom left. Even without
        // a shadow the bounds reach one pixel past the 60 by 40 rectangle on each side.
        QTest::newRow("clamped to half the smaller side")
            << plain << QList<qreal> { 5, 0, 5, 20 } << qreal(0) << QRectF(-1, -1, 62, 42);
        QTest::newRow("border clamped too")
            << bordered << QList<qreal> { 5, 0, 5, 20 } << qreal(20) << QRectF(-1, -1, 62, 42);
        // The shadow's margin is its size of 8 plus the same extra pixel, so 9 around the shifted
        // rectangle. That gives (-7, -4) with a size of 78 by 58, which here already contains the
        // first rectangle.
        QTest::newRow("negative radius is none") << shadowed << QList<qreal> { 0, 0, 0, 20 } << qreal(0)
                                                 << (QRectF(-1, -1, 62, 42) | QRectF(2 - 9, 5 - 9, 60 + 18, 40 + 18));
    }

    void shape()
    {
        QFETCH(ShadowedInput, input);
        QFETCH(QList<qreal>, radii);
        QFETCH(qreal, borderWidth);
        QFETCH(QRectF, bounds);
        const Tesra::ShadowedShape shape = Tesra::computeShape(input);
        QCOMPARE(QList<qreal>(std::begin(shape.outer.radii), std::end(shape.outer.radii)), radii);
        QCOMPARE(shape.borderWidth, borderWidth);
        // The inner box is measured with the clamped border width. With 20 it shrinks to 20 by 0,
        // which has no area left to fill.
        QCOMPARE(shape.inner.rect, shape.outer.rect.adjusted(borderWidth, borderWidth, -borderWidth, -borderWidth));
        QCOMPARE(shape.bounds, bounds);
    }
};

// Written by hand instead of with QTEST_MAIN, because the environment has to be ready before the
// application object is created.
int main(int argc, char **argv)
{
    // Headless machines often have no runtime directory; Qt warns about that at start.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // The user's number in the name gives each user a directory of their own.
        const QString dir = QDir::tempPath() + QStringLiteral("/coravel-runtime-%1").arg(getuid());
        QDir().mkpath(dir);
        // Qt also warns when other users have access to the runtime directory, so only the owner
        // gets any rights.
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", dir.toUtf8());
    }
    QGuiApplication app(argc, argv);
    TestShadowedRectangle test;
    // QTEST_MAIN would do this too: it tells QTest where the source lies, for finding test data.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shadowedrectangle.moc"
