// What the host gives the text controls and QML tests cannot: an input method that composes
// text, and an application's translation function for the touch tool bar.
#include "settings.h"

#include "quickfixture.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickStyle>
#include <QtTest>

namespace {

// The application's translation function, as the tool bar expects it in its QML context.
class Translator : public QObject
{
    Q_OBJECT

public:
    // Invokable, so that QML can call it by its bare name once the object is the context object.
    Q_INVOKABLE QString i18nc(const QString &context, const QString &text)
    {
        contexts.append(context);
        // The brackets mark text that came through here: "Cut" becomes "<Cut>", while an
        // untranslated label stays bare.
        return QStringLiteral("<%1>").arg(text);
    }

    QStringList contexts;
};

// Finds an item that has no id to reach it by, from a property it declares. Only direct children
// are searched; the first match wins, and null means none.
QQuickItem *childWithProperty(QQuickItem *item, const char *name)
{
    const auto children = item->childItems();
    for (QQuickItem *child : children) {
        if (child->metaObject()->indexOfProperty(name) >= 0)
            return child;
    }
    return nullptr;
}

// The bar sits in the loader of the touch parts, in tablet mode only.
QObject *toolBarOf(QQuickItem *field)
{
    const auto children = field->childItems();
    for (QQuickItem *child : children) {
        // A child without an "item" property yields an invalid variant, hence a null pointer, and
        // is passed over.
        auto *parts = child->property("item").value<QObject *>();
        if (parts && parts->metaObject()->indexOfProperty("toolBar") >= 0)
            return parts->property("toolBar").value<QObject *>();
    }
    return nullptr;
}

} // namespace

class TextHostTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The style must be chosen before any QML that imports the controls is loaded, so it is set
    // once ahead of all tests.
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("org.orvik.coravel")); }
    void init() { QuickFixture::failOnAnyWarning(); }
    // The settings instance is shared by the whole process, so tablet mode from one test must not
    // carry over into the next.
    void cleanup() { TesraSettings::instance()->reset(); }

    void placeholderHidesWhileComposing_data();
    void placeholderHidesWhileComposing();
    void toolBarTranslates();
};

void TextHostTest::placeholderHidesWhileComposing_data()
{
    QTest::addColumn<QString>("type");
    QTest::newRow("TextField") << QStringLiteral("TextField");
    QTest::newRow("TextArea") << QStringLiteral("TextArea");
}

void TextHostTest::placeholderHidesWhileComposing()
{
    QFETCH(QString, type);
    QuickFixture fixture;
    const QByteArray qml = "import QtQuick\nimport QtQuick.Controls\n" + type.toUtf8()
        + " { x: 20; y: 20; placeholderText: \"Type here\" }\n";
    QQuickItem *field = fixture.show(qml, QSize(300, 200));
    QVERIFY(field);
    field->forceActiveFocus();
    QVERIFY(field->hasActiveFocus());
    // The placeholder is recognised by its "elide" property, which belongs to a text label.
    QQuickItem *placeholder = childWithProperty(field, "elide");
    QVERIFY(placeholder);
    QVERIFY(placeholder->isVisible());

    // Composed text is not yet content: preeditText is "ka" while length stays 0, so an empty text
    // alone cannot decide whether the placeholder shows.
    QInputMethodEvent compose(QStringLiteral("ka"), {});
    QGuiApplication::sendEvent(field, &compose);
    QCOMPARE(field->property("preeditText").toString(), QStringLiteral("ka"));
    QCOMPARE(field->property("length").toInt(), 0);
    QVERIFY(!placeholder->isVisible());

    // An empty preedit with nothing committed ends the composition and leaves the field empty, so
    // the placeholder returns.
    QInputMethodEvent cancel(QString(), {});
    QGuiApplication::sendEvent(field, &cancel);
    QVERIFY(placeholder->isVisible());

    // Here the preedit is empty but the text is not, the opposite of the first case, and the
    // placeholder must hide again.
    QInputMethodEvent commit(QString(), {});
    commit.setCommitString(QStringLiteral("\u304b"));
    QGuiApplication::sendEvent(field, &commit);
    QCOMPARE(field->property("text").toString(), QStringLiteral("\u304b"));
    QVERIFY(!placeholder->isVisible());
}

void TextHostTest::toolBarTranslates()
{
    QuickFixture fixture;
    Translator translator;
    // Set before the QML is created, so that i18nc can be resolved when the bindings are first
    // evaluated.
    fixture.engine()->rootContext()->setContextObject(&translator);
    TesraSettings::instance()->setTabletMode(true);
    QQuickItem *field = fixture.show(
        "import QtQuick\nimport QtQuick.Controls\nTextField { x: 20; y: 80; text: \"some words\" }\n", QSize(300, 200));
    QVERIFY(field);
    field->forceActiveFocus();
    QMetaObject::invokeMethod(field, "selectAll");
    // The buttons are reached in steps: the bar's "item" is the popup, and the popup's contentItem
    // holds the buttons as children.
    QObject *toolBar = toolBarOf(field);
    QVERIFY(toolBar);
    auto *popup = toolBar->property("item").value<QObject *>();
    QVERIFY(popup);
    // A popup reports "opened" only after its enter transition has ended, so this has to wait.
    QTRY_VERIFY(popup->property("opened").toBool());
    auto *row = popup->property("contentItem").value<QQuickItem *>();
    QVERIFY(row);
    QStringList texts;
    const auto buttons = row->childItems();
    for (QQuickItem *button : buttons)
        texts.append(button->property("text").toString());
    QCOMPARE(texts, QStringList({ QStringLiteral("<Cut>"), QStringLiteral("<Copy>"), QStringLiteral("<Paste>") }));
    // Without this check, the loop below would pass on an empty list.
    QVERIFY(!translator.contexts.isEmpty());
    for (const QString &context : std::as_const(translator.contexts))
        QCOMPARE(context, QStringLiteral("@action:inmenu Text editor action"));
}

QTEST_MAIN(TextHostTest)

#include "tst_texthost.moc"
