// A platform flash time of 0 means a cursor that never blinks, even while it moves. The flash
// time can only be set from C++, before the cursor exists, hence a test of its own.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QtTest>

#include <memory>

namespace {

// A text field that shows its cursor through a loader, as the style's text controls do. This
// loader follows the focus alone, so that a move reaches the same cursor instead of a new one.
const char fixture[] = R"(
import QtQuick
import QtQuick.Templates as T
import org.orvik.coravel.impl as Impl

Window {
    width: 240
    height: 60
    color: "white"

    property alias field: field

    T.TextField {
        id: field
        x: 10
        y: 10
        width: 200
        height: 30
        text: "hello world"
        color: "black"
        cursorDelegate: Loader {
            visible: field.activeFocus
            active: visible
            sourceComponent: Impl.CursorDelegate {
                target: field
            }
        }
    }
}
)";

template<typename Child> Child *childOfClass(const QList<Child *> &children, const char *className)
{
    for (Child *child : children) {
        if (child->inherits(className))
            return child;
    }
    return nullptr;
}

} // namespace

class CursorFlashTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void noBlinkWithoutFlashTime()
    {
        QGuiApplication::styleHints()->setCursorFlashTime(0);

        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(CORAVEL_QML_DIR));
        QQmlComponent component(&engine);
        component.setData(fixture, QUrl(QStringLiteral("qrc:/cursorflash.qml")));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *window = qobject_cast<QQuickWindow *>(object.get());
        QVERIFY(window);
        window->show();
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));

        auto *field = object->property("field").value<QQuickItem *>();
        QVERIFY(field);
        field->forceActiveFocus();

        // The cursor moves itself and its line into the field.
        QQuickItem *line = nullptr;
        QObject *delegate = nullptr;
        QTRY_VERIFY((line = childOfClass(field->childItems(), "QQuickRectangle")));
        const QList<QQuickItem *> items = field->childItems();
        for (QQuickItem *item : items) {
            if (QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String("CursorDelegate")))
                delegate = item;
        }
        QVERIFY(delegate);
        QObject *blink = childOfClass(delegate->children(), "QQuickSequentialAnimation");
        QVERIFY(blink);

        const auto solidFor = [&](int milliseconds) {
            QElapsedTimer timer;
            timer.start();
            while (timer.elapsed() < milliseconds) {
                const QImage image = window->grabWindow();
                const QPointF point = line->mapToScene(QPointF(0, line->height() / 2));
                const QColor pixel = image.pixelColor(int(point.x()), int(point.y()));
                if (pixel != QColor(Qt::black) || line->opacity() != 1.0)
                    return false;
                QTest::qWait(50);
            }
            return true;
        };

        QVERIFY(!blink->property("running").toBool());
        QVERIFY(solidFor(700));

        // Moving the cursor restarts the blink only where it may run at all.
        field->setProperty("cursorPosition", 3);
        QCOMPARE(line->x(), std::floor(field->property("cursorRectangle").toRectF().x()));
        QVERIFY(!blink->property("running").toBool());
        QVERIFY(solidFor(700));
    }
};

QTEST_MAIN(CursorFlashTest)
#include "tst_cursorflash.moc"
