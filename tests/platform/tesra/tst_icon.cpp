// Tesra.Icon: what a source resolves to, what it draws (size, tint, colour set, device pixel
// ratio) and when it rasterises. Built twice: at a device pixel ratio of 1 and of 2.
#include "icon.h"
#include "palette.h"
#include "theme.h"

#include "quickfixture.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

#include <memory>

#ifndef ICON_TEST_SCALE
// The build can define another ratio. main() passes it to Qt, and the reference images are
// rasterised at the logical size times this number.
#define ICON_TEST_SCALE 1
#endif

using Tesra::Palette;

namespace {

// Fills the test window as well as the reference images, so a pixel of another colour must have
// been drawn by an icon.
const QColor Background(0x80, 0x80, 0x80);

// Each name is drawn at three sizes, which makes 19 * 3 = 57 rows for the drawing test.
const QStringList ownIcons = { QStringLiteral("arrow-up"), QStringLiteral("arrow-down"), QStringLiteral("arrow-left"),
    QStringLiteral("arrow-right"), QStringLiteral("view-refresh"), QStringLiteral("edit-cut"),
    QStringLiteral("edit-copy"), QStringLiteral("edit-paste"), QStringLiteral("edit-delete"),
    QStringLiteral("edit-undo"), QStringLiteral("dialog-ok"), QStringLiteral("dialog-ok-apply"),
    QStringLiteral("dialog-cancel"), QStringLiteral("dialog-close"), QStringLiteral("document-save"),
    QStringLiteral("document-save-all"), QStringLiteral("document-open"), QStringLiteral("document-revert"),
    QStringLiteral("help-contents") };

// An icon theme "coraveltest" below root with one directory of the given index section.
bool writeTestTheme(const QDir &root, const QByteArray &directory, const QByteArray &section)
{
    if (!root.mkpath(QStringLiteral("coraveltest/") + QString::fromLatin1(directory)))
        return false;
    QFile index(root.filePath(QStringLiteral("coraveltest/index.theme")));
    if (!index.open(QIODevice::WriteOnly))
        return false;
    index.write("[Icon Theme]\nName=Coravel test\nDirectories=" + directory + "\n\n[" + directory + "]\n" + section);
    return true;
}

QImage solidImage(const QColor &color, int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// What an icon of ours must look like: the SVG rasterised at the given pixel size, in the
// tint, over the background.
QImage reference(const QString &name, int pixels, const QColor &tint)
{
    // Starts fully transparent, so that after rendering the alpha channel holds just the coverage
    // of the icon's shape.
    QImage icon(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    {
        QPainter painter(&icon);
        QSvgRenderer(QStringLiteral(":/qt/qml/org/orvik/tesra/icons/%1.svg").arg(name)).render(&painter);
        // SourceIn keeps the alpha already drawn and replaces the colour: a pixel half covered by
        // the shape becomes the tint at half opacity, whatever colour the SVG had there.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(icon.rect(), tint);
    }
    QImage result(pixels, pixels, QImage::Format_RGB32);
    result.fill(Background);
    // The temporary painter ends with this statement, so nothing is still painting on the image
    // when it is returned.
    QPainter(&result).drawImage(0, 0, icon);
    return result;
}

int maxDifference(const QImage &a, const QImage &b)
{
    // 256 is more than two 8-bit channels can differ, so images of different sizes fail any
    // tolerance.
    if (a.size() != b.size())
        return 256;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p(a.pixel(x, y));
            const QColor q(b.pixel(x, y));
            // Takes the worst single channel of the worst pixel and not an average, so one
            // misplaced edge pixel is enough to show.
            worst = qMax(
                worst, qMax(qAbs(p.red() - q.red()), qMax(qAbs(p.green() - q.green()), qAbs(p.blue() - q.blue()))));
        }
    }
    return worst;
}

// The match is exact, so a count of 0 means the whole image has this one colour, with no blended
// edge left in it.
int pixelsUnlike(const QImage &image, const QColor &color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += QColor(image.pixel(x, y)) != color;
    return count;
}

} // namespace

class IconTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void validity_data();
    void validity();
    void validChangesWithSource();
    void ownIconsDrawCrisplyInTheTextColour_data();
    void ownIconsDrawCrisplyInTheTextColour();
    void followsColorSetDisabledAndScheme();
    void tintOverridesTheTextColour();
    void ownIconsTakeTheGlyphColour();
    void drawsFiles();
    void invalidDrawsNothing();
    void themeIconsComeFirst();
    void rasterisesOnlyWhenNeeded();
    void uncachedIconsRasteriseTheirOwn();
    void hiddenIconsWaitUntilShown();
    void glyphFilesTakeTheTextColour();
    void hugeIconsRasteriseNoLargerThanTheWindow_data();
    void hugeIconsRasteriseNoLargerThanTheWindow();
    void largeIconsFollowTheWindowSize();

private:
    // Shows the QML in a fresh window; the item named "icon" is returned through icon.
    QQuickItem *show(const QByteArray &qml, const QUrl &base = QUrl());
    // Takes a rectangle in the window's logical coordinates and returns it in device pixels, so
    // the image is larger than the rectangle at a ratio above 1.
    QImage grab(const QRectF &logical);
    QColor textColorOf(QQuickItem *item);

    QuickFixture m_fixture;
    // Lives as long as the test object and is deleted with it. initTestCase() puts the image in,
    // and the file tests read it.
    QTemporaryDir m_files;
};

void IconTest::initTestCase()
{
    QVERIFY(m_files.isValid());
    // No platform theme may answer for our own names, whatever the machine has installed.
    QIcon::setThemeSearchPaths({});
    QIcon::setThemeName(QString());
    // At 8 pixels the image is smaller than the icons that show it, so drawsFiles() also covers
    // scaling up.
    QVERIFY(solidImage(Qt::red, 8).save(m_files.filePath(QStringLiteral("red.png"))));
}

void IconTest::init()
{
    // QTest calls init() before each data row as well, so every row starts with this in place.
    QuickFixture::failOnAnyWarning();
}

void IconTest::cleanup()
{
    m_fixture.reset();
    // Icons read their colours from this one instance, so a scheme left dark would change what the
    // next test sees.
    Palette::instance()->setScheme(QStringLiteral("light"));
}

QQuickItem *IconTest::show(const QByteArray &qml, const QUrl &base)
{
    return m_fixture.show("import QtQuick\nimport org.orvik.tesra\nimport org.orvik.tesra as Tesra\n" + qml,
        QSize(200, 120), Background,
        base.isEmpty() ? QUrl::fromLocalFile(QDir::temp().filePath(QStringLiteral("icon-test.qml"))) : base);
}

QImage IconTest::grab(const QRectF &logical)
{
    const QImage window = m_fixture.window()->grabWindow();
    // The software renderer's grab does not carry the ratio it was drawn at.
    const qreal dpr = m_fixture.window()->effectiveDevicePixelRatio();
    // A crop at the wrong scale would compare the wrong pixels, so the run is stopped here instead
    // of reporting misleading colour differences.
    if (!qFuzzyCompare(qreal(window.width()), m_fixture.window()->width() * dpr))
        qFatal("the grab is not at the window's device pixel ratio");
    // At a ratio of 2 the logical rectangle 4,4 16x16 is cut out as 8,8 32x32. The format is the
    // one reference() returns.
    return window.copy(QRectF(logical.topLeft() * dpr, logical.size() * dpr).toRect())
        .convertToFormat(QImage::Format_RGB32);
}

QColor IconTest::textColorOf(QQuickItem *item)
{
    // Asks the theme attached to this very item, so the answer takes in the colour set it inherits
    // from its parents.
    return qobject_cast<TesraTheme *>(qmlAttachedPropertiesObject<TesraTheme>(item))->textColor();
}

void IconTest::validity_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("valid");
    // Data functions run after initTestCase(), so the file exists by the time the rows are used.
    const QString red = m_files.filePath(QStringLiteral("red.png"));
    QTest::newRow("own name") << "arrow-down" << true;
    QTest::newRow("unknown name") << "no-such-icon-anywhere" << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("qrc url") << "qrc:/qt/qml/org/orvik/tesra/icons/edit-cut.svg" << true;
    // The same resource as the row before, written as a path instead of a URL.
    QTest::newRow("resource path") << ":/qt/qml/org/orvik/tesra/icons/edit-cut.svg" << true;
    QTest::newRow("missing resource") << "qrc:/no/such/icon.svg" << false;
    QTest::newRow("file url") << QUrl::fromLocalFile(red).toString() << true;
    QTest::newRow("absolute path") << red << true;
    QTest::newRow("missing file") << QUrl::fromLocalFile(m_files.filePath(QStringLiteral("gone.svg"))).toString()
                                  << false;
    // Valid only because validity() places the document in the directory that holds red.png.
    QTest::newRow("relative to the document") << "red.png" << true;
    QTest::newRow("missing relative file") << "gone.png" << false;
    // A remote address is to be invalid at once, with no attempt to load it.
    QTest::newRow("not a local url") << "https://example.org/icon.png" << false;
}

void IconTest::validity()
{
    QFETCH(QString, source);
    QFETCH(bool, valid);
    // The document lies in the temporary directory, so relative sources resolve there.
    QQuickItem *icon = show("Icon {}", QUrl::fromLocalFile(m_files.filePath(QStringLiteral("test.qml"))));
    QVERIFY(icon);
    icon->setProperty("source", source);
    // Read directly after the source is set, without waiting for a frame, so validity has to be
    // settled within the setter.
    QCOMPARE(icon->property("valid").toBool(), valid);
}

void IconTest::validChangesWithSource()
{
    QQuickItem *icon = show("Icon {}");
    QVERIFY(icon);
    QCOMPARE(icon->property("valid").toBool(), false);
    // With no source the icon still asks for 16 by 16, so layouts have a size to work with.
    QCOMPARE(icon->implicitWidth(), 16.0);
    QCOMPARE(icon->implicitHeight(), 16.0);
    // The item is held as a plain QQuickItem, so the signals are looked up by name.
    QSignalSpy validSpy(icon, SIGNAL(validChanged()));
    QSignalSpy sourceSpy(icon, SIGNAL(sourceChanged()));
    icon->setProperty("source", QStringLiteral("edit-copy"));
    QCOMPARE(validSpy.count(), 1);
    icon->setProperty("source", QStringLiteral("edit-paste"));
    // Going from one valid source to another leaves valid as it was, so there is no second signal,
    // while sourceChanged comes both times.
    QCOMPARE(validSpy.count(), 1);
    QCOMPARE(sourceSpy.count(), 2);
    icon->setProperty("source", QStringLiteral("edit-paste"));
    // Setting the value it already has must not signal.
    QCOMPARE(sourceSpy.count(), 2);
    icon->setProperty("source", QStringLiteral("edit-nothing"));
    QCOMPARE(validSpy.count(), 2);
    QCOMPARE(icon->property("valid").toBool(), false);
}

void IconTest::ownIconsDrawCrisplyInTheTextColour_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    for (const QString &name : ownIcons) {
        // The sizes are logical. At a ratio of 2 the same rows rasterise at 32, 44 and 64 pixels.
        for (int size : { 16, 22, 32 })
            QTest::addRow("%s %d", qPrintable(name), size) << name << size;
    }
}

void IconTest::ownIconsDrawCrisplyInTheTextColour()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    QQuickItem *icon = show(
        QStringLiteral("Icon { x: 4; y: 4; width: %1; height: %1; source: \"%2\" }").arg(size).arg(name).toUtf8());
    QVERIFY(icon);
    QVERIFY(icon->property("valid").toBool());
    // The same 4 pixel offset as in the QML, so the crop holds the icon and nothing around it.
    const QImage drawn = grab(QRectF(4, 4, size, size));
    // Rasterised at the size in device pixels, not scaled up from a smaller image.
    const QImage expected = reference(name, size * ICON_TEST_SCALE, textColorOf(icon));
    // The scene and QPainter may round blended edges differently, so each channel may be off by 2.
    // An image scaled up from a lower resolution would blur its edges by far more.
    QVERIFY2(maxDifference(drawn, expected) <= 2, qPrintable(QString::number(maxDifference(drawn, expected))));
    // Two blank images would match as well. Asking for more than size changed pixels proves that
    // something was drawn.
    QVERIFY(pixelsUnlike(drawn, Background) > size);
}

void IconTest::followsColorSetDisabledAndScheme()
{
    // The colour set is given to the parent only, so the icon shows it only if it inherits from
    // there. The alias makes the inner icon reachable from the root item.
    QQuickItem *root = show(R"(
        Item {
            width: 100; height: 50
            property alias icon: icon
            Tesra.Theme.colorSet: Tesra.Theme.Selection
            Tesra.Theme.inherit: false
            Tesra.Icon { id: icon; x: 4; y: 4; width: 32; height: 32; source: "dialog-close" }
        })");
    QVERIFY(root);
    auto *icon = root->property("icon").value<QQuickItem *>();
    // The icon starts at 4 and is 32 wide, so its middle is at 4 + 16 = 20. Without an opaque
    // pixel the background would be mixed into the colour.
    auto centre = [this] {
        // Where the two strokes of the cross meet, the icon is fully opaque.
        return QColor(grab(QRectF(20, 20, 1, 1)).pixel(0, 0));
    };
    // The last argument selects the disabled variant. The expected colour comes from the palette
    // and not from the icon, so the two sides are found independently.
    const QColor selectionText = Palette::instance()->color(TesraTheme::Selection, Tesra::Role::Text, false);
    QCOMPARE(textColorOf(icon), selectionText);
    QCOMPARE(centre(), selectionText);

    // Disabling the root disables the icon with it, which is how the change reaches an item nobody
    // touched.
    root->setEnabled(false);
    const QColor disabled = Palette::instance()->color(TesraTheme::Selection, Tesra::Role::Text, true);
    // If both states had the same colour, the next check would pass without any change on screen.
    QVERIFY(disabled != selectionText);
    // The new colour appears with a later frame, so the comparison is retried until it holds or
    // times out.
    QTRY_COMPARE(centre(), disabled);
    root->setEnabled(true);

    QVERIFY(Palette::instance()->setScheme(QStringLiteral("dark")));
    const QColor dark = Palette::instance()->color(TesraTheme::Selection, Tesra::Role::Text, false);
    QTRY_COMPARE(centre(), dark);

    auto *theme = qobject_cast<TesraTheme *>(qmlAttachedPropertiesObject<TesraTheme>(root));
    // Set on the parent while the icon is shown: the change has to travel down and cause a
    // repaint.
    theme->setColorSet(TesraTheme::View);
    QTRY_COMPARE(centre(), Palette::instance()->color(TesraTheme::View, Tesra::Role::Text, false));
}

void IconTest::ownIconsTakeTheGlyphColour()
{
    QQuickItem *icon
        = show(R"(Icon { x: 4; y: 4; width: 32; height: 32; source: "dialog-close"; glyphColor: "#c02080" })");
    QVERIFY(icon);
    QCOMPARE(QColor(grab(QRectF(20, 20, 1, 1)).pixel(0, 0)), QColor(0xc0, 0x20, 0x80));
}

void IconTest::tintOverridesTheTextColour()
{
    QQuickItem *icon = show(R"(Icon { x: 4; y: 4; width: 32; height: 32; source: "dialog-close"; color: "#2060c0" })");
    QVERIFY(icon);
    // An explicit colour is drawn exactly as given, with the text colour playing no part.
    QCOMPARE(QColor(grab(QRectF(20, 20, 1, 1)).pixel(0, 0)), QColor(0x20, 0x60, 0xc0));
    // Back to transparent: the text colour again.
    icon->setProperty("color", QColor(Qt::transparent));
    QTRY_COMPARE(QColor(grab(QRectF(20, 20, 1, 1)).pixel(0, 0)), textColorOf(icon));
}

void IconTest::drawsFiles()
{
    const QString red = QUrl::fromLocalFile(m_files.filePath(QStringLiteral("red.png"))).toString();
    QQuickItem *icon
        = show(QStringLiteral("Icon { x: 4; y: 4; width: 16; height: 16; source: \"%1\" }").arg(red).toUtf8());
    QVERIFY(icon);
    // Raster images are scaled to the item and keep their colours unless tinted.
    QCOMPARE(pixelsUnlike(grab(QRectF(4, 4, 16, 16)), Qt::red), 0);
    // Tinting replaces the colour wherever the image has coverage. This image is opaque
    // throughout, so all of it must turn blue.
    icon->setProperty("color", QColor(Qt::blue));
    QTRY_COMPARE(pixelsUnlike(grab(QRectF(4, 4, 16, 16)), Qt::blue), 0);
}

void IconTest::invalidDrawsNothing()
{
    QQuickItem *icon = show(R"(Icon { x: 4; y: 4; width: 32; height: 32; source: "dialog-close" })");
    QVERIFY(icon);
    // Shows that the icon does draw in this area, so that the blank grabs below mean something.
    QVERIFY(pixelsUnlike(grab(QRectF(0, 0, 40, 40)), Background) > 0);
    for (const char *source : { "no-such-icon", "", "file:///no/such/file.svg" }) {
        icon->setProperty("source", QString::fromLatin1(source));
        QVERIFY(!icon->property("valid").toBool());
        // The area reaches past the icon on all sides, so leftovers at its edges would be counted
        // too. Nothing of the last valid image may stay.
        QTRY_COMPARE(pixelsUnlike(grab(QRectF(0, 0, 40, 40)), Background), 0);
        // Back to a drawn icon, so that each bad source in the list has something to clear away.
        icon->setProperty("source", QStringLiteral("dialog-close"));
        QTRY_VERIFY(pixelsUnlike(grab(QRectF(0, 0, 40, 40)), Background) > 0);
    }
}

void IconTest::themeIconsComeFirst()
{
    // A platform theme with one of our names and one of its own, both plain green images.
    QTemporaryDir themes;
    QVERIFY(themes.isValid());
    QDir root(themes.path());
    QVERIFY(writeTestTheme(root, "16x16/actions", "Size=16\nType=Fixed\n"));
    for (const char *name : { "arrow-down", "coravel-theme-only" })
        QVERIFY(solidImage(Qt::green, 16)
                    .save(root.filePath(
                        QStringLiteral("coraveltest/16x16/actions/%1.png").arg(QString::fromLatin1(name)))));
    QIcon::setThemeSearchPaths({ themes.path() });
    QIcon::setThemeName(QStringLiteral("coraveltest"));
    auto restore = qScopeGuard([] {
        QIcon::setThemeName(QString());
        QIcon::setThemeSearchPaths({});
    });

    QQuickItem *row = show(R"(
        Row {
            x: 4; y: 4
            Tesra.Icon { source: "arrow-down" }
            Tesra.Icon { source: "coravel-theme-only" }
            Tesra.Icon { width: 32; height: 32; source: "dialog-close" }
        })");
    QVERIFY(row);
    const auto icons = row->childItems();
    for (QQuickItem *icon : icons)
        QVERIFY(icon->property("valid").toBool());
    // The theme's images are drawn as they are: no text colour on them.
    QCOMPARE(pixelsUnlike(grab(QRectF(4, 4, 16, 16)), Qt::green), 0);
    QCOMPARE(pixelsUnlike(grab(QRectF(20, 4, 16, 16)), Qt::green), 0);
    // A name the theme lacks falls back to ours.
    QCOMPARE(QColor(grab(QRectF(36 + 16, 4 + 16, 1, 1)).pixel(0, 0)), textColorOf(icons.at(2)));
}

void IconTest::rasterisesOnlyWhenNeeded()
{
    // A size no other test uses, so the process-wide cache starts cold for it.
    const int start = TesraIcon::rasterizationCount();
    // The two icons are the same in source, size and colour, which is what lets them share an
    // entry in the cache.
    QQuickItem *row = show(R"(
        Row {
            Tesra.Icon { width: 27; height: 27; source: "edit-cut" }
            Tesra.Icon { width: 27; height: 27; source: "edit-cut" }
        })");
    QVERIFY(row);
    QQuickItem *first = row->childItems().at(0);
    QQuickItem *second = row->childItems().at(1);
    // Changes take effect when an item is polished, so the count is read only after both items are
    // through with it.
    auto settle = [&] { return QQuickTest::qWaitForPolish(first) && QQuickTest::qWaitForPolish(second); };
    QVERIFY(settle());
    // Equal icons share one image.
    QCOMPARE(TesraIcon::rasterizationCount(), start + 1);

    // Moving or fading is not a reason to rasterise.
    row->setX(10);
    // Position and opacity are applied when the scene is drawn and do not change the icon's image.
    first->setOpacity(0.5);
    QVERIFY(settle());
    QCOMPARE(TesraIcon::rasterizationCount(), start + 1);

    // Both icons change to the same colour, so together they cost one more image and not two.
    first->setProperty("color", QColor(Qt::red));
    second->setProperty("color", QColor(Qt::red));
    QVERIFY(settle());
    QCOMPARE(TesraIcon::rasterizationCount(), start + 2);

    // Only the first icon changes size, and 29 pixels in red has not been asked for yet: one more.
    first->setSize(QSizeF(29, 29));
    QVERIFY(settle());
    QCOMPARE(TesraIcon::rasterizationCount(), start + 3);

    // Back to a size and colour seen before: served from the cache.
    first->setSize(QSizeF(27, 27));
    QVERIFY(settle());
    QCOMPARE(TesraIcon::rasterizationCount(), start + 3);

    // A new name at 27 pixels in red, the size and colour the first icon now has.
    first->setProperty("source", QStringLiteral("edit-copy"));
    QVERIFY(settle());
    QCOMPARE(TesraIcon::rasterizationCount(), start + 4);

    // A burst of changes costs one rasterisation, at the next frame.
    second->setProperty("color", QColor(Qt::green));
    second->setProperty("color", QColor(Qt::blue));
    // Only the last state, blue at 31 pixels, is rasterised. The green set in between is never
    // drawn, so the count goes up by one for three changes.
    second->setSize(QSizeF(31, 31));
    QVERIFY(settle());
    QCOMPARE(TesraIcon::rasterizationCount(), start + 5);
}

void IconTest::uncachedIconsRasteriseTheirOwn()
{
    QQuickItem *row = show(R"(
        Row {
            Tesra.Icon { width: 25; height: 25; source: "edit-undo"; cache: false }
            Tesra.Icon { width: 25; height: 25; source: "edit-undo"; cache: false }
        })");
    QVERIFY(row);
    QQuickItem *first = row->childItems().at(0);
    QQuickItem *second = row->childItems().at(1);
    QVERIFY(QQuickTest::qWaitForPolish(first));
    QVERIFY(QQuickTest::qWaitForPolish(second));
    // Taken after the uncached images were made, so the count below covers only what follows the
    // switch to the cache.
    const int before = TesraIcon::rasterizationCount();
    first->setProperty("cache", true);
    second->setProperty("cache", true);
    QVERIFY(QQuickTest::qWaitForPolish(first));
    QVERIFY(QQuickTest::qWaitForPolish(second));
    // Nothing uncached was kept: the first cached one rasterises, the second shares it.
    QCOMPARE(TesraIcon::rasterizationCount(), before + 1);
    first->setProperty("cache", false);
    second->setProperty("cache", false);
    QVERIFY(QQuickTest::qWaitForPolish(first));
    QVERIFY(QQuickTest::qWaitForPolish(second));
    // The one from before plus two new ones: without the cache each icon makes its own image,
    // although the cache holds an equal one by now.
    QCOMPARE(TesraIcon::rasterizationCount(), before + 3);
    // The second icon starts at x = 25, right after the first, and must still draw with the cache
    // off.
    QVERIFY(pixelsUnlike(grab(QRectF(25, 0, 25, 25)), Background) > 0);
}

void IconTest::hiddenIconsWaitUntilShown()
{
    QQuickItem *icon = show(R"(Icon { x: 4; y: 4; width: 26; height: 26; source: "help-contents"; visible: false })");
    QVERIFY(icon);
    // Lets any work from loading finish first, so it cannot be mistaken for a result of the
    // changes below.
    QVERIFY(QQuickTest::qWaitForPolish(icon));
    const int before = TesraIcon::rasterizationCount();
    icon->setProperty("color", QColor(Qt::red));
    icon->setSize(QSizeF(23, 23));
    QVERIFY(QQuickTest::qWaitForPolish(icon));
    // While the icon is hidden, neither the new colour nor the new size may cost an image.
    QCOMPARE(TesraIcon::rasterizationCount(), before);
    icon->setVisible(true);
    QTRY_VERIFY(pixelsUnlike(grab(QRectF(4, 4, 23, 23)), Background) > 0);
    // The two changes made while hidden are paid for together, with one image in red at 23 pixels.
    QCOMPARE(TesraIcon::rasterizationCount(), before + 1);
}

// A glyph file (one colour on transparency) is drawn in the text colour like our own icons; a
// picture without transparency keeps its colour even when it has only one (drawsFiles).
void IconTest::glyphFilesTakeTheTextColour()
{
    QImage glyph(16, 16, QImage::Format_ARGB32);
    glyph.fill(Qt::transparent);
    {
        QPainter painter(&glyph);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x30, 0x30, 0x30));
        painter.drawEllipse(QRectF(1, 1, 14, 14));
    }
    const QString path = m_files.filePath(QStringLiteral("glyph.png"));
    QVERIFY(glyph.save(path));
    QImage twoColours = glyph;
    twoColours.setPixelColor(8, 8, QColor(0xc0, 0x20, 0x20));
    const QString twoPath = m_files.filePath(QStringLiteral("two.png"));
    QVERIFY(twoColours.save(twoPath));
    // Exported over white: the half-transparent edge carries the white, the shape is one colour.
    QImage fringed = glyph;
    for (int y = 0; y < fringed.height(); ++y) {
        for (int x = 0; x < fringed.width(); ++x) {
            const QColor pixel = fringed.pixelColor(x, y);
            if (pixel.alpha() > 0 && pixel.alpha() < 160)
                fringed.setPixelColor(x, y, QColor(255, 255, 255, pixel.alpha()));
        }
    }
    const QString fringedPath = m_files.filePath(QStringLiteral("fringed.png"));
    QVERIFY(fringed.save(fringedPath));

    QQuickItem *row = show(QStringLiteral(R"(
        Row {
            x: 4; y: 4
            Tesra.Theme.colorSet: Tesra.Theme.View
            Tesra.Theme.inherit: false
            Tesra.Icon { width: 32; height: 32; source: "%1" }
            Tesra.Icon { width: 32; height: 32; source: "%2" }
            Tesra.Icon { width: 32; height: 32; source: "%3" }
        })")
                               .arg(QUrl::fromLocalFile(path).toString(), QUrl::fromLocalFile(twoPath).toString(),
                                   QUrl::fromLocalFile(fringedPath).toString())
                               .toUtf8());
    QVERIFY(row);
    const QColor text = textColorOf(row->childItems().at(0));
    QCOMPARE(QColor(grab(QRectF(4 + 16, 4 + 16, 1, 1)).pixel(0, 0)), text);
    // Not a glyph: its colours as they are.
    QCOMPARE(QColor(grab(QRectF(36 + 8, 4 + 8, 1, 1)).pixel(0, 0)), QColor(0x30, 0x30, 0x30));
    QCOMPARE(QColor(grab(QRectF(68 + 16, 4 + 16, 1, 1)).pixel(0, 0)), text);
    QVERIFY(Palette::instance()->setScheme(QStringLiteral("dark")));
    QTRY_COMPARE(QColor(grab(QRectF(4 + 16, 4 + 16, 1, 1)).pixel(0, 0)), textColorOf(row->childItems().at(0)));
    QVERIFY(textColorOf(row->childItems().at(0)) != text);

    // Given the colour of the text beside them, glyphs and our own icons take that instead;
    // pictures still keep theirs, and a tint still wins.
    QQuickItem *glyphIcon = row->childItems().at(0);
    glyphIcon->setProperty("glyphColor", QColor(0x20, 0xa0, 0x40));
    row->childItems().at(1)->setProperty("glyphColor", QColor(0x20, 0xa0, 0x40));
    QTRY_COMPARE(QColor(grab(QRectF(4 + 16, 4 + 16, 1, 1)).pixel(0, 0)), QColor(0x20, 0xa0, 0x40));
    QCOMPARE(QColor(grab(QRectF(36 + 8, 4 + 8, 1, 1)).pixel(0, 0)), QColor(0x30, 0x30, 0x30));
    glyphIcon->setProperty("color", QColor(0x20, 0x60, 0xc0));
    QTRY_COMPARE(QColor(grab(QRectF(4 + 16, 4 + 16, 1, 1)).pixel(0, 0)), QColor(0x20, 0x60, 0xc0));
    glyphIcon->setProperty("color", QColor(Qt::transparent));
    // Reset, the colour set's text colour again.
    QVERIFY(glyphIcon->metaObject()->property(glyphIcon->metaObject()->indexOfProperty("glyphColor")).reset(glyphIcon));
    QTRY_COMPARE(QColor(grab(QRectF(4 + 16, 4 + 16, 1, 1)).pixel(0, 0)), textColorOf(glyphIcon));
}

namespace {

qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * 4096 : -1;
}

} // namespace

// An icon asked to be 30000 px square is laid out that size but rasterised no larger than its
// window can show: memory stays small, and what is shown is still the icon.
void IconTest::hugeIconsRasteriseNoLargerThanTheWindow_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("own") << QStringLiteral("dialog-close");
    QTest::newRow("svg file") << QStringLiteral("qrc:/qt/qml/org/orvik/tesra/icons/edit-cut.svg");
    QTest::newRow("raster file") << QStringLiteral("red.png");
    QTest::newRow("theme") << QStringLiteral("coravel-huge-theme");
}

void IconTest::hugeIconsRasteriseNoLargerThanTheWindow()
{
    QFETCH(QString, source);
    QTemporaryDir themes;
    QVERIFY(themes.isValid());
    QDir root(themes.path());
    QVERIFY(writeTestTheme(root, "scalable/actions", "Size=16\nMinSize=1\nMaxSize=65536\nType=Scalable\n"));
    QVERIFY(QFile::copy(QStringLiteral(":/qt/qml/org/orvik/tesra/icons/dialog-close.svg"),
        root.filePath(QStringLiteral("coraveltest/scalable/actions/coravel-huge-theme.svg"))));
    QIcon::setThemeSearchPaths({ themes.path() });
    QIcon::setThemeName(QStringLiteral("coraveltest"));
    auto restore = qScopeGuard([] {
        QIcon::setThemeName(QString());
        QIcon::setThemeSearchPaths({});
    });

    QQuickItem *icon = show(QStringLiteral("Icon { width: 200; height: 120; source: \"%1\" }").arg(source).toUtf8(),
        QUrl::fromLocalFile(m_files.filePath(QStringLiteral("test.qml"))));
    QVERIFY(icon);
    QVERIFY(icon->property("valid").toBool());
    QVERIFY(QQuickTest::qWaitForPolish(icon));
    QVERIFY(pixelsUnlike(grab(QRectF(0, 0, 200, 120)), Background) > 0);
    const qint64 before = residentBytes();
    QVERIFY(before > 0);

    // Centred on the window, so that the middle of the icon is what the window shows.
    icon->setSize(QSizeF(30000, 30000));
    icon->setPosition(QPointF(100 - 15000, 60 - 15000));
    QVERIFY(QQuickTest::qWaitForPolish(icon));
    const QImage shown = grab(QRectF(0, 0, 200, 120));
    QCOMPARE(icon->width(), 30000.0);
    QCOMPARE(icon->height(), 30000.0);
    // Far from the 3.6 GB of a full rasterisation; the image, its texture and a grab of the window.
    const qint64 grown = residentBytes() - before;
    QVERIFY2(grown < 64 * 1024 * 1024, qPrintable(QString::number(grown / 1024 / 1024) + QStringLiteral(" MB")));
    // The middle of the icon, magnified: the red file fills it; the others draw there at all.
    if (source == QLatin1String("red.png"))
        QCOMPARE(pixelsUnlike(shown, Qt::red), 0);
    else
        QVERIFY(pixelsUnlike(shown, Background) > 0);
}

// Rasterised smaller than itself for a small window, an icon is rasterised again, sharper, when
// the window grows; one that fits is left alone.
void IconTest::largeIconsFollowTheWindowSize()
{
    QQuickItem *row = show(R"(
        Row {
            Tesra.Icon { width: 600; height: 600; source: "edit-paste" }
            Tesra.Icon { width: 24; height: 24; source: "edit-paste" }
        })");
    QVERIFY(row);
    QQuickItem *large = row->childItems().at(0);
    QQuickItem *small = row->childItems().at(1);
    QVERIFY(QQuickTest::qWaitForPolish(large));
    QVERIFY(QQuickTest::qWaitForPolish(small));
    const int before = TesraIcon::rasterizationCount();
    m_fixture.window()->resize(300, 200);
    QTRY_COMPARE(TesraIcon::rasterizationCount(), before + 1);
    m_fixture.window()->resize(700, 700);
    QTRY_COMPARE(TesraIcon::rasterizationCount(), before + 2);
    // Now it fits: no longer a reason to rasterise.
    m_fixture.window()->resize(800, 800);
    QTest::qWait(50);
    QVERIFY(QQuickTest::qWaitForPolish(large));
    QCOMPARE(TesraIcon::rasterizationCount(), before + 2);
}

int main(int argc, char **argv)
{
    // Qt reads this variable while the application object is built, so it must be set before that.
    // This is why main() is written out here instead of coming from a QTest macro.
    if (ICON_TEST_SCALE != 1)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(ICON_TEST_SCALE));
    useScratchRuntimeDir();
    QGuiApplication app(argc, argv);
    IconTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_icon.moc"
