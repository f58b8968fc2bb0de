// Benchmarks of the hot native paths: the icon-and-label layout's relayout and the framework's
// colour lookups. Run with -iterations N for a quick look; no figure is asserted.
#include "iconlabellayout.h"
#include "shadowshape.h"
#include "theme.h"

#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>

#include <memory>

namespace {

// The root object must be an IconLabelLayout, since layoutRelayout() casts it to that type. The
// text "Save" and the width 200 are also the values that benchmark switches back to, so its first
// pass has to set the other ones.
const char layoutSource[] = R"(import QtQuick
import org.orvik.coravel.impl as Impl
Impl.IconLabelLayout {
    width: 200
    height: 40
    spacing: 6
    leftPadding: 8
    rightPadding: 8
    display: Impl.IconLabelLayout.TextBesideIcon
    icon.name: "document-save"
    icon.width: 16
    icon.height: 16
    text: "Save"
    iconComponent: Component { Item { property string source; property color color; property bool cache; property bool firstLayoutCompleted } }
    labelComponent: Component { Text { property bool firstLayoutCompleted } }
})";

// The colour set is given on the root alone, and the leaf sits six Items below it, so a lookup
// from the leaf has to get Button from far up the tree. Changing the nesting changes what the
// theme benchmarks measure.
const char themeSource[] = R"(import QtQuick
import org.orvik.tesra as Tesra
Item {
    Tesra.Theme.colorSet: Tesra.Theme.Button
    Tesra.Theme.inherit: false
    Item { Item { Item { Item { Item { Item { objectName: "leaf" } } } } } }
})";

// Builds the root object from source held in memory. The caller owns the result, which must not
// outlive the engine. A load failure prints the component's errors and returns null, so callers
// check before use.
std::unique_ptr<QObject> create(QQmlEngine &engine, const char *source)
{
    QQmlComponent component(&engine);
    component.setData(source, QUrl());
    std::unique_ptr<QObject> object(component.create());
    if (!object)
        qWarning("%s", qPrintable(component.errorString()));
    return object;
}

} // namespace

class NativesBenchmark : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before the first test function, so the import path is set before create()
    // loads any source.
    void initTestCase() { m_engine.addImportPath(QStringLiteral(CORAVEL_QML_DIR)); }

    // What a relayout costs when the text or the width changes, as on a relabel or a resize.
    void layoutRelayout_data()
    {
        // Qt Test runs layoutRelayout() once for each row, and QFETCH finds the value by this
        // column name.
        QTest::addColumn<bool>("textChange");
        QTest::newRow("text change") << true;
        QTest::newRow("width change") << false;
    }

    void layoutRelayout()
    {
        QFETCH(bool, textChange);
        auto object = create(m_engine, layoutSource);
        // Casting null gives null, so the check below catches a failed load as well as a wrong
        // root type.
        auto *layout = qobject_cast<IconLabelLayout *>(object.get());
        QVERIFY(layout);
        // Flipping gives each pass a value that differs from the last: 240, 200, 240 and so on.
        // Setting an unchanged width would return early and time nothing.
        bool flip = false;
        QBENCHMARK
        {
            flip = !flip;
            if (textChange)
                layout->setText(flip ? QStringLiteral("Save all") : QStringLiteral("Save"));
            else
                layout->setWidth(flip ? 240 : 200);
        }
    }

    void themeColorLookup()
    {
        auto object = create(m_engine, themeSource);
        QVERIFY(object);
        auto *leaf = object->findChild<QQuickItem *>(QStringLiteral("leaf"));
        QVERIFY(leaf);
        // The true argument creates the attached theme if the leaf has none yet.
        auto *theme = qobject_cast<TesraTheme *>(qmlAttachedPropertiesObject<TesraTheme>(leaf, true));
        QVERIFY(theme);
        // Confirms before timing that the leaf really sees the root's set.
        QCOMPARE(theme->colorSet(), int(TesraTheme::Button));
        QBENCHMARK
        {
            const QColor text = theme->textColor();
            const QColor background = theme->backgroundColor();
            Q_UNUSED(text);
            Q_UNUSED(background);
        }
    }

    void themeReparent()
    {
        // What an attached theme pays when its item moves: it resolves its set again.
        auto object = create(m_engine, themeSource);
        QVERIFY(object);
        auto *root = qobject_cast<QQuickItem *>(object.get());
        auto *leaf = object->findChild<QQuickItem *>(QStringLiteral("leaf"));
        // Keeps the original parent, so that the passes alternate between a place directly under
        // the root and one five Items deeper. Only the visual parent changes; QObject ownership
        // stays as it was.
        auto *first = leaf->parentItem();
        auto *theme = qobject_cast<TesraTheme *>(qmlAttachedPropertiesObject<TesraTheme>(leaf, true));
        (void)theme->textColor();
        bool flip = false;
        QBENCHMARK
        {
            flip = !flip;
            leaf->setParentItem(flip ? root : first);
        }
    }

    // A button background's shape changing colour or size: what a hover or a resize costs
    // before anything reaches the renderer.
    void shadowedShape_data()
    {
        QTest::addColumn<bool>("withShadow");
        QTest::newRow("button background") << false;
        QTest::newRow("soft shadow") << true;
    }

    void shadowedShape()
    {
        QFETCH(bool, withShadow);
        Tesra::ShadowedInput input;
        input.size = QSizeF(120, 32);
        input.radius = 3;
        input.borderWidth = 1;
        input.borderColor = QColor(0x80, 0x80, 0x80);
        input.shadowSize = withShadow ? 9 : 0;
        input.shadowOffset = QPointF(0, 2);
        input.shadowColor = withShadow ? QColor(0, 0, 0, 50) : QColor(Qt::transparent);
        // The width alternates between 121 and 120, so no pass gets the same input as the one
        // before.
        bool flip = false;
        QBENCHMARK
        {
            flip = !flip;
            input.size.setWidth(flip ? 121 : 120);
            const Tesra::ShadowedShape shape = Tesra::computeShape(input);
            const Tesra::ShadowedMesh mesh = Tesra::buildMesh(shape, 1.0);
            const Tesra::ShadowedPainting painting = Tesra::preparePainting(shape, 1.0);
            Q_UNUSED(mesh);
            Q_UNUSED(painting);
        }
    }

    // Painting a popup's soft shadow, as the software scene graph does in every frame that
    // repaints a shown popup: the medium shadow of a popup and the large one of a dialog,
    // opaque, and the large one fading in.
    void shadowPaint_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<qreal>("shadowSize");
        QTest::addColumn<qreal>("yOffset");
        QTest::addColumn<qreal>("opacity");
        QTest::newRow("popup, medium shadow") << QSizeF(200, 120) << qreal(9) << qreal(2) << qreal(1);
        QTest::newRow("dialog, large shadow") << QSizeF(300, 180) << qreal(15) << qreal(3) << qreal(1);
        QTest::newRow("dialog, fading in") << QSizeF(300, 180) << qreal(15) << qreal(3) << qreal(0.5);
    }

    void shadowPaint()
    {
        QFETCH(QSizeF, size);
        QFETCH(qreal, shadowSize);
        QFETCH(qreal, yOffset);
        QFETCH(qreal, opacity);
        Tesra::ShadowedInput input;
        input.size = size;
        input.radius = 3;
        input.color = Qt::transparent;
        input.shadowSize = shadowSize;
        input.shadowOffset = QPointF(0, yOffset);
        input.shadowColor = QColor(0, 0, 0, 51);
        const Tesra::ShadowedPainting painting = Tesra::preparePainting(Tesra::computeShape(input), 1.0);
        QImage target(640, 480, QImage::Format_ARGB32_Premultiplied);
        target.fill(Qt::white);
        QPainter painter(&target);
        painter.translate(100.5, 80);
        QBENCHMARK
        {
            painter.setOpacity(opacity);
            painting.paint(&painter);
        }
    }

private:
    QQmlEngine m_engine;
};

// Supplies main(). The moc output is included below because the Q_OBJECT class is defined in this
// source file.
QTEST_MAIN(NativesBenchmark)
#include "tst_natives.moc"
