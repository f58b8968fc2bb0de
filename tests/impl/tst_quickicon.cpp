/*
 * Exercises a gadget value type through its C++ setters and through its meta-object, checking
 * defaults, copying, equality and the way a relative source turns into a full URL. The data-driven
 * tests take their rows from a function with the same name plus `_data`, and each test builds its
 * own icons, so no state passes between them. Where an owner object is needed, a small QML
 * document is compiled from a string under a chosen URL, and the object created from it supplies
 * the base for resolving.
 */
#include "qquickicon.h"

#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using Coravel::QQuickIcon;

class tst_QuickIcon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this before every test function and data row. It has to be repeated there
    // because the fail-on-warning patterns are cleared when a test function ends.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void metaType()
    {
        QCOMPARE(QMetaType::fromType<QQuickIcon>().name(), "Coravel::QQuickIcon");
        const QMetaObject &mo = QQuickIcon::staticMetaObject;
        QStringList names;
        // Starting at propertyOffset() leaves out anything inherited. The names are gathered in
        // declaration order, so the comparison below also fixes the order of the properties.
        for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i) {
            const QMetaProperty property = mo.property(i);
            names << QString::fromLatin1(property.name());
            QVERIFY(property.isWritable());
            QVERIFY(property.isResettable());
            QVERIFY(!property.hasNotifySignal());
        }
        QCOMPARE(names, QStringList({ "name", "source", "width", "height", "color", "cache" }));
        // QML registration macros such as QML_ELEMENT store their data as class info, so adding
        // one to the type makes this fail.
        QCOMPARE(mo.classInfoCount(), 0);
    }

    void defaults()
    {
        const QQuickIcon icon;
        QCOMPARE(icon.name(), QString());
        QCOMPARE(icon.source(), QUrl());
        QCOMPARE(icon.width(), 0);
        QCOMPARE(icon.height(), 0);
        // Qt::transparent is a valid color with zero alpha. A default-constructed QColor is
        // invalid and would not compare equal to it.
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
        // The isEmpty() result expected after the write, not before it.
        QTest::addColumn<bool>("empty");

        QTest::newRow("name") << QByteArray("name") << QVariant(QStringLiteral("document-save")) << QVariant(QString())
                              << false;
        QTest::newRow("source") << QByteArray("source") << QVariant(QUrl(QStringLiteral("qrc:/a.svg")))
                                << QVariant(QUrl()) << false;
        // From here on the rows expect isEmpty() to stay true: sizes, color and cache do not count
        // as content, only a name or a source does.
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

        // The lookup is by text, so a row's name must match the property exactly; an unknown name
        // gives index -1 and no usable property.
        const QMetaProperty metaProperty
            = QQuickIcon::staticMetaObject.property(QQuickIcon::staticMetaObject.indexOfProperty(property));
        QQuickIcon icon;
        QVERIFY(metaProperty.writeOnGadget(&icon, value));
        QCOMPARE(metaProperty.readOnGadget(&icon), value);
        QCOMPARE(icon.isEmpty(), empty);
        // Run for each row, this shows that a change in any one of the six properties is enough to
        // break equality with a default icon.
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
        // Writing to the copy must leave the original alone: the copy turns green while the
        // original stays blue, and the name, which was not written, is still the same in both.
        copy.setColor(Qt::green);
        QCOMPARE(original.color(), QColor(Qt::blue));
        QCOMPARE(copy.color(), QColor(Qt::green));
        QCOMPARE(copy.name(), QStringLiteral("edit-copy"));
        QVERIFY(copy != original);

        // Assigning over a value that has already diverged must replace all of its state, unlike
        // the copy construction above.
        copy = original;
        QVERIFY(copy == original);
    }

    void equalityComparesEveryField()
    {
        // Both icons are filled by separate calls instead of being copied, so equality has to come
        // from comparing values. Only cache is varied here; the other fields are varied one at a
        // time in writeAndReset().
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

    // A relative source names a file beside the document of the object it was written to,
    // once, whoever passes the value on afterwards.
    void relativeSourceResolvesAgainstItsOwner()
    {
        // Declared first so that it is destroyed last, after the components and the objects
        // created from them.
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml\nQtObject {}", QUrl(QStringLiteral("file:///app/qml/Main.qml")));
        std::unique_ptr<QObject> owner(component.create());
        QVERIFY(owner);
        QQmlComponent otherComponent(&engine);
        otherComponent.setData("import QtQml\nQtObject {}", QUrl(QStringLiteral("qrc:/style/Button.qml")));
        std::unique_ptr<QObject> other(otherComponent.create());
        QVERIFY(other);

        QQuickIcon icon;
        icon.setSource(QUrl(QStringLiteral("icons/menu.png")));
        // Until something resolves it, resolvedSource() hands back the source as it was given.
        QCOMPARE(icon.resolvedSource(), QUrl(QStringLiteral("icons/menu.png")));
        icon.ensureRelativeSourceResolved(owner.get());
        const QUrl resolved(QStringLiteral("file:///app/qml/icons/menu.png"));
        QCOMPARE(icon.resolvedSource(), resolved);
        // Resolving leaves source() untouched, so a reader of the property still sees the relative
        // URL that was written.
        QCOMPARE(icon.source(), QUrl(QStringLiteral("icons/menu.png")));
        // Passed on, it keeps the first document's file.
        QQuickIcon copy = icon;
        copy.ensureRelativeSourceResolved(other.get());
        QCOMPARE(copy.resolvedSource(), resolved);
        // The same relative source from another document is another image.
        QQuickIcon elsewhere;
        elsewhere.setSource(QUrl(QStringLiteral("icons/menu.png")));
        elsewhere.ensureRelativeSourceResolved(other.get());
        QCOMPARE(elsewhere.resolvedSource(), QUrl(QStringLiteral("qrc:/style/icons/menu.png")));
        // Both have the source icons/menu.png, so the inequality can only come from the resolved
        // URLs, one under file: and the other under qrc:.
        QVERIFY(elsewhere != icon);
        // Taken over by another value with the same source, the resolution makes them equal.
        elsewhere.setResolvedSource(icon.resolvedSource());
        QVERIFY(elsewhere == icon);
        // A new source forgets the old resolution, and so does a reset.
        copy.setSource(QUrl(QStringLiteral("other.png")));
        // The copy still carried the resolution of icons/menu.png. Setting a source does not
        // resolve it, so the new URL reads back relative until the next
        // ensureRelativeSourceResolved() call.
        QCOMPARE(copy.resolvedSource(), QUrl(QStringLiteral("other.png")));
        icon.resetSource();
        QCOMPARE(icon.resolvedSource(), QUrl());
        QVERIFY(icon == QQuickIcon());
    }

    void absoluteOrOwnerlessSourcesStayAsGiven_data()
    {
        QTest::addColumn<QUrl>("source");
        // Chooses between an object created from a QML document and a plain QObject that belongs
        // to none.
        QTest::addColumn<bool>("withOwner");
        QTest::newRow("file url") << QUrl(QStringLiteral("file:///usr/share/icons/a.svg")) << true;
        QTest::newRow("resource") << QUrl(QStringLiteral("qrc:/icons/a.svg")) << true;
        QTest::newRow("image provider") << QUrl(QStringLiteral("image://theme/a")) << true;
        QTest::newRow("empty") << QUrl() << true;
        QTest::newRow("relative, no owner") << QUrl(QStringLiteral("a.svg")) << false;
    }

    void absoluteOrOwnerlessSourcesStayAsGiven()
    {
        QFETCH(QUrl, source);
        QFETCH(bool, withOwner);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml\nQtObject {}", QUrl(QStringLiteral("file:///app/Main.qml")));
        std::unique_ptr<QObject> owner(component.create());
        // Created in C++ without a QML context, so there is no document URL to resolve against and
        // a.svg must stay a.svg.
        QObject plain;
        QQuickIcon icon;
        icon.setSource(source);
        icon.ensureRelativeSourceResolved(withOwner ? owner.get() : &plain);
        QCOMPARE(icon.resolvedSource(), source);
        // Compares with an icon that was given the source and never resolved, so the call above
        // must leave no difference that equality can see, even when there was nothing to resolve.
        QVERIFY(icon == [&] {
            QQuickIcon given;
            given.setSource(source);
            return given;
        }());
    }
};

// URLs, colors and QtQml objects need no window system, so a core application is enough.
QTEST_GUILESS_MAIN(tst_QuickIcon)
#include "tst_quickicon.moc"
