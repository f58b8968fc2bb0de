/*
 * Checks an icon description as a plain value: what its meta-object lists, what a new one holds,
 * and how writing, resetting, copying and comparing behave. The data-driven test goes through the
 * meta-object's gadget calls, while the others use the setters directly. Icons live on the stack
 * of the test that uses them, so the tests share no state and can run in any order. No window or
 * GUI application is needed.
 */
#include "qquickicon.h"

#include <QMetaProperty>
#include <QRegularExpression>
#include <QTest>

using Coravel::QQuickIcon;

class tst_QuickIcon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test drops this setting when a test function ends, so it is made in init(), which runs
    // before each function and data row, and not once in initTestCase(). The pattern matches any
    // message.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void metaType()
    {
        QCOMPARE(QMetaType::fromType<QQuickIcon>().name(), "Coravel::QQuickIcon");
        const QMetaObject &mo = QQuickIcon::staticMetaObject;
        QStringList names;
        // Starting at the offset leaves out inherited properties. The names are then compared in
        // the order of declaration, so moving a property fails the test too.
        for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i) {
            const QMetaProperty property = mo.property(i);
            names << QString::fromLatin1(property.name());
            QVERIFY(property.isWritable());
            QVERIFY(property.isResettable());
            QVERIFY(!property.hasNotifySignal());
        }
        QCOMPARE(names, QStringList({ "name", "source", "width", "height", "color", "cache" }));
        // The macros that register a type with QML leave class info entries, so a count of 0 also
        // says that this type carries none of them.
        QCOMPARE(mo.classInfoCount(), 0);
    }

    void defaults()
    {
        const QQuickIcon icon;
        QCOMPARE(icon.name(), QString());
        QCOMPARE(icon.source(), QUrl());
        QCOMPARE(icon.width(), 0);
        QCOMPARE(icon.height(), 0);
        // Transparent is a valid colour with alpha 0 and differs from a default-constructed
        // QColor, which is invalid.
        QCOMPARE(icon.color(), QColor(Qt::transparent));
        QCOMPARE(icon.cache(), true);
        QVERIFY(icon.isEmpty());
        QVERIFY(icon == QQuickIcon());
    }

    // Each row changes one property away from its default, then resets it through the meta-object.
    void writeAndReset_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("defaultValue");
        // Name and source alone make an icon non-empty; a size, colour or cache setting without
        // them still leaves it empty.
        QTest::addColumn<bool>("empty");

        QTest::newRow("name") << QByteArray("name") << QVariant(QStringLiteral("document-save")) << QVariant(QString())
                              << false;
        QTest::newRow("source") << QByteArray("source") << QVariant(QUrl(QStringLiteral("qrc:/a.svg")))
                                << QVariant(QUrl()) << false;
        QTest::newRow("width") << QByteArray("width") << QVariant(16) << QVariant(0) << true;
        QTest::newRow("height") << QByteArray("height") << QVariant(22) << QVariant(0) << true;
        QTest::newRow("color") << QByteArray("color") << QVariant(QColor(Qt::red)) << QVariant(QColor(Qt::transparent))
                               << true;
        QTest::newRow("cache") << QByteArray("cache") << QVariant(false) << QVariant(true) << true;
    }

    void writeAndReset()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        QFETCH(QVariant, defaultValue);
        QFETCH(bool, empty);

        const QMetaProperty metaProperty
            = QQuickIcon::staticMetaObject.property(QQuickIcon::staticMetaObject.indexOfProperty(property));
        QQuickIcon icon;
        QVERIFY(metaProperty.writeOnGadget(&icon, value));
        QCOMPARE(metaProperty.readOnGadget(&icon), value);
        QCOMPARE(icon.isEmpty(), empty);
        // One changed property must be enough to break equality, and the reset below must restore
        // it in full.
        QVERIFY(icon != QQuickIcon());

        QVERIFY(metaProperty.resetOnGadget(&icon));
        QCOMPARE(metaProperty.readOnGadget(&icon), defaultValue);
        QVERIFY(icon == QQuickIcon());
    }

    void copyOnWrite()
    {
        QQuickIcon original;
        original.setName(QStringLiteral("edit-copy"));
        original.setColor(Qt::blue);

        QQuickIcon copy = original;
        QVERIFY(copy == original);
        copy.setColor(Qt::green);
        QCOMPARE(original.color(), QColor(Qt::blue));
        QCOMPARE(copy.color(), QColor(Qt::green));
        QCOMPARE(copy.name(), QStringLiteral("edit-copy"));
        QVERIFY(copy != original);

        copy = original;
        QVERIFY(copy == original);
    }

    // The two icons are filled separately, so they are equal by content and not as copies of one
    // another. Then a single field, cache, is made to differ.
    void equalityComparesEveryField()
    {
        QQuickIcon a;
        a.setName(QStringLiteral("n"));
        a.setSource(QUrl(QStringLiteral("file:///i.png")));
        a.setWidth(1);
        a.setHeight(2);
        a.setColor(Qt::red);
        a.setCache(false);
        QQuickIcon b;
        b.setName(QStringLiteral("n"));
        b.setSource(QUrl(QStringLiteral("file:///i.png")));
        b.setWidth(1);
        b.setHeight(2);
        b.setColor(Qt::red);
        b.setCache(false);
        QVERIFY(a == b);
        b.setCache(true);
        QVERIFY(a != b);
    }

    void sourceWithoutNameIsNotEmpty()
    {
        QQuickIcon icon;
        icon.setName(QString());
        icon.setSource(QUrl(QStringLiteral("image://theme/x")));
        QVERIFY(!icon.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_QuickIcon)
#include "tst_quickicon.moc"
