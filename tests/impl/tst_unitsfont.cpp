// The metrics follow the application font live: a larger default font grows the framework's
// units and every size derived from the font.
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

// A small QML object binds its properties to the metrics. The test reads them, doubles the
// application font and expects the same living object to show the new values, without the document
// being created again.
class FontFollowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void followsApplicationFont()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(CORAVEL_QML_DIR));
        QQmlComponent component(&engine);
        component.setData("import QtQml\n"
                          "import org.orvik.tesra as Tesra\n"
                          "import org.orvik.coravel.impl as Impl\n"
                          "QtObject {\n"
                          "    property real fontHeight: Impl.Units.fontMetrics.height\n"
                          "    property int inline: Impl.Units.inlineControlHeight\n"
                          "    property int medium: Impl.Units.mediumControlHeight\n"
                          "    property int grid: Tesra.Units.gridUnit\n"
                          "    property real fullWidth: Impl.Units.fontMetrics.fullWidthCharWidth\n"
                          "    property real ratio: Impl.Units.horizontalPaddingRatio\n"
                          "}\n",
            QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));

        // These readings must be taken before the font changes, since the bindings overwrite the
        // old values.
        const qreal height = object->property("fontHeight").toReal();
        const int inlineHeight = object->property("inline").toInt();
        const int grid = object->property("grid").toInt();
        const qreal fullWidth = object->property("fullWidth").toReal();
        QVERIFY(fullWidth > 0);
        QVERIFY(height > 0);

        QFont font = QGuiApplication::font();
        // A font set in points reports a pixel size of -1; QFontInfo then supplies the size
        // actually used. Either way the new font is twice as large.
        font.setPixelSize(font.pixelSize() > 0 ? font.pixelSize() * 2 : QFontInfo(font).pixelSize() * 2);
        QGuiApplication::setFont(font);

        // The change may arrive through the event loop, so this line waits for it, and the checks
        // after it read at once. The factor 1.5 leaves room because metrics need not double
        // exactly.
        QTRY_VERIFY(object->property("fontHeight").toReal() > height * 1.5);
        QVERIFY(object->property("inline").toInt() > inlineHeight);
        // The control height is the font height cut to a whole number: 37.6 gives 37.
        QCOMPARE(object->property("inline").toInt(), int(object->property("fontHeight").toReal()));
        QVERIFY(object->property("grid").toInt() > grid);
        // The width of the full-width low line is measured again with the new font, so the
        // ratio of the paddings keeps the font's proportions.
        QVERIFY(object->property("fullWidth").toReal() > fullWidth * 1.5);
        const QFontMetricsF metrics(font);
        QCOMPARE(object->property("fullWidth").toReal(), metrics.tightBoundingRect(QStringLiteral("＿")).width());
        // The ratio is height over width but at least 1: 38 over 32 gives 1.1875, 30 over 32 gives
        // 1.
        QCOMPARE(object->property("ratio").toReal(),
            std::max(metrics.height() / metrics.tightBoundingRect(QStringLiteral("＿")).width(), 1.0));
        QVERIFY(object->property("medium").toInt() > object->property("inline").toInt());
    }
};

QTEST_MAIN(FontFollowTest)
#include "tst_unitsfont.moc"
