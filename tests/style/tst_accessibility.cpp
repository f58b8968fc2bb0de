// What assistive technology reads from every control: the accessibility tree Qt builds from the
// items, walked as a screen reader walks it. Offscreen, accessibility is switched on through the
// platform integration, as Qt's own tests do: QAccessible::setActive() alone only tells observers.
#include "moduletypes.h"
#include "quickfixture.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQmlProperty>
#include <QQuickStyle>
#include <QRegularExpression>
#include <QtGui/private/qguiapplication_p.h>
#include <QtTest>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

QStringList styleTypes()
{
    return moduleDocumentTypes(QStringLiteral("org.orvik.coravel"));
}

// Types that are no item of a scene, or are one only inside something else.
bool isPopup(const QString &type)
{
    static const QStringList popups = { QStringLiteral("Popup"), QStringLiteral("Dialog"), QStringLiteral("Drawer"),
        QStringLiteral("Menu"), QStringLiteral("ToolTip") };
    return popups.contains(type);
}

bool isSkipped(const QString &type)
{
    // A window of its own, a group that is no item, and a bar that needs a text control to serve.
    static const QStringList skipped = { QStringLiteral("ApplicationWindow"), QStringLiteral("ButtonGroup"),
        QStringLiteral("MobileTextActionsToolBar") };
    return skipped.contains(type);
}

// A name as a screen reader speaks it: no markup, and on a button (whose text may mark its
// mnemonic) no mnemonic marker ("&&" is a literal "&").
QString faultOfText(const QString &text, bool marksMnemonic)
{
    static const QRegularExpression markup(QStringLiteral("<\\s*/?\\s*[A-Za-z][^>]*>"));
    static const QRegularExpression marker(QStringLiteral("&[^&\\s]"));
    if (markup.match(text).hasMatch())
        return QStringLiteral("markup");
    if (!marksMnemonic)
        return QString();
    QString plain = text;
    plain.remove(QStringLiteral("&&"));
    if (marker.match(plain).hasMatch())
        return QStringLiteral("a mnemonic marker");
    return QString();
}

QString describe(QAccessibleInterface *node)
{
    QObject *object = node->object();
    return QStringLiteral("%1 \"%2\" (%3)")
        .arg(QString::fromLatin1(
                 QAccessible::staticMetaObject.enumerator(QAccessible::staticMetaObject.indexOfEnumerator("Role"))
                     .valueToKey(node->role())),
            node->text(QAccessible::Name),
            object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("no object"));
}

// Everything wrong below (and at) a node: a text that carries markup or a marker; a text child
// that repeats what an ancestor already says, shows nothing or is hidden; a decoration.
void collectFaults(QAccessibleInterface *node, QStringList ancestorTexts, QStringList *faults, int depth = 0)
{
    if (!node || depth > 12)
        return;
    // A bare AbstractButton draws no label of its own: whatever content an application gives it
    // speaks for it. A tree row shows its model's text as it stands, markers and all.
    QObject *object = node->object();
    const bool marksMnemonic = object && object->inherits("QQuickAbstractButton")
        && !object->inherits("QQuickTreeViewDelegate") && object->metaObject()->superClass()
        && qstrcmp(object->metaObject()->superClass()->className(), "QQuickAbstractButton") != 0;
    for (QAccessible::Text which : { QAccessible::Name, QAccessible::Description, QAccessible::Value }) {
        const QString fault = faultOfText(node->text(which), marksMnemonic);
        if (!fault.isEmpty())
            faults->append(describe(node) + QStringLiteral(" carries ") + fault);
    }
    if (depth > 0) {
        const QAccessible::Role role = node->role();
        const QString name = node->text(QAccessible::Name);
        if (role == QAccessible::StaticText) {
            auto *item = qobject_cast<QQuickItem *>(node->object());
            if (name.isEmpty())
                faults->append(describe(node) + QStringLiteral(" is a text child that says nothing"));
            else if (ancestorTexts.contains(name))
                faults->append(describe(node) + QStringLiteral(" repeats its control's text"));
            if (node->state().invisible || (item && !item->isVisible()))
                faults->append(describe(node) + QStringLiteral(" is a hidden text child"));
        }
        if (role == QAccessible::Graphic || role == QAccessible::Separator || role == QAccessible::Indicator)
            faults->append(describe(node) + QStringLiteral(" is a decoration in the tree"));
    }
    for (QAccessible::Text which : { QAccessible::Name, QAccessible::Description, QAccessible::Value }) {
        const QString text = node->text(which);
        if (!text.isEmpty())
            ancestorTexts.append(text);
    }
    for (int i = 0; i < node->childCount(); ++i)
        collectFaults(node->child(i), ancestorTexts, faults, depth + 1);
}

QQuickItem *popupItemOf(QObject *popup)
{
    auto *content = popup->property("contentItem").value<QQuickItem *>();
    return content ? content->parentItem() : nullptr;
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QPlatformIntegration *integration = QGuiApplicationPrivate::platformIntegration();
        QVERIFY(integration && integration->accessibility());
        integration->accessibility()->setActive(true);
        QVERIFY(QAccessible::isActive());
        QVERIFY(styleTypes().size() > 50);
    }
    void init() { QuickFixture::failOnAnyWarning(); }
    void cleanup() { m_fixture.reset(); }

    void cleanTree_data();
    void cleanTree();
    void rolesNamesValues_data();
    void rolesNamesValues();
    void namesOnceAccessibilityIsSwitchedOn();

private:
    // One engine for every row, as in an application: each row makes its control afresh in a
    // window of its own, and the engine compiles each document once instead of once a row.
    QuickFixture m_fixture;
};

void AccessibilityTest::cleanTree_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("properties");
    const QByteArray labelled = "text: \"&Open\"; icon.name: \"document-open\"; title: \"Settings\"; "
                                "placeholderText: \"Search\"";
    for (const QString &type : styleTypes()) {
        if (isSkipped(type))
            continue;
        const QByteArray name = type.toUtf8();
        QTest::newRow(name + ", plain") << type << QByteArray();
        QTest::newRow(name + ", labelled") << type << labelled;
        QTest::newRow(name + ", labelled, checked") << type << labelled + "; checkable: true; checked: true";
        QTest::newRow(name + ", labelled, disabled") << type << labelled + "; enabled: false";
    }
}

// No control's subtree carries markup or mnemonic markers, hidden or repeated text children, or
// decorations, in any of the states a user meets.
void AccessibilityTest::cleanTree()
{
    QFETCH(QString, type);
    QFETCH(QByteArray, properties);
    QuickFixture &fixture = m_fixture;
    // The properties a type lacks are left out: the object is made first, then each assignment
    // tried on it, so that one list serves every type.
    QQuickItem *root
        = fixture.show("import QtQuick\nimport QtQuick.Controls\nItem { width: 400; height: 300 }\n", QSize(400, 300));
    QVERIFY(root);
    QQmlComponent component(fixture.engine());
    component.setData(standaloneControlSource(type).toUtf8(), QUrl(QStringLiteral("file:///fixture.qml")));
    QObject *control = component.create();
    QVERIFY2(control, qPrintable(component.errorString()));
    control->setParent(root);
    for (const QByteArray &assignment : properties.split(';')) {
        const QList<QByteArray> parts = assignment.trimmed().split(':');
        if (parts.size() != 2)
            continue;
        const QByteArray property = parts.at(0).trimmed();
        QByteArray value = parts.at(1).trimmed();
        QVariant variant;
        if (value == "true" || value == "false")
            variant = value == "true";
        else
            variant = QString::fromUtf8(value.mid(1, value.size() - 2));
        if (property == "icon.name") {
            if (control->metaObject()->indexOfProperty("icon") < 0)
                continue;
            QQmlProperty(control, QStringLiteral("icon.name")).write(variant);
        } else if (control->metaObject()->indexOfProperty(property) >= 0) {
            control->setProperty(property, variant);
        }
    }

    QQuickItem *treeRoot = nullptr;
    if (isPopup(type)) {
        control->setProperty("parent", QVariant::fromValue(root));
        QMetaObject::invokeMethod(control, "open");
        QTRY_VERIFY(control->property("opened").toBool());
        treeRoot = popupItemOf(control);
    } else {
        treeRoot = qobject_cast<QQuickItem *>(control);
        QVERIFY(treeRoot);
        treeRoot->setParentItem(root);
    }
    QVERIFY(treeRoot);
    QTest::qWait(0);

    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(treeRoot);
    if (!node)
        return; // a plain item with nothing to say, such as a view of no content
    QStringList faults;
    collectFaults(node, {}, &faults);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void AccessibilityTest::rolesNamesValues_data()
{
    QTest::addColumn<QByteArray>("qml");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("checked");

    // A text that marks its own mnemonic is spoken without the marker.
    QTest::newRow("Button") << QByteArray("Button { text: \"&Open\" }") << int(QAccessible::Button) << "Open"
                            << QString() << false;
    QTest::newRow("Button, literal ampersand") << QByteArray("Button { text: \"Save && Close\" }")
                                               << int(QAccessible::Button) << "Save & Close" << QString() << false;
    QTest::newRow("Button, named by the application")
        << QByteArray("Button { text: \"&Open\"; Accessible.name: \"Opens a &file\" }") << int(QAccessible::Button)
        << "Opens a &file" << QString() << false;
    QTest::newRow("ToolButton") << QByteArray("ToolButton { text: \"&Undo\"; icon.name: \"edit-undo\" }")
                                << int(QAccessible::Button) << "Undo" << QString() << false;
    QTest::newRow("RoundButton") << QByteArray("RoundButton { text: \"&Add\" }") << int(QAccessible::Button) << "Add"
                                 << QString() << false;
    QTest::newRow("DelayButton") << QByteArray("DelayButton { text: \"&Hold\" }") << int(QAccessible::CheckBox)
                                 << "Hold" << QString() << false;
    QTest::newRow("CheckBox") << QByteArray("CheckBox { text: \"&Wrap\"; checked: true }") << int(QAccessible::CheckBox)
                              << "Wrap" << QString() << true;
    QTest::newRow("RadioButton") << QByteArray("RadioButton { text: \"&Left\"; checked: true }")
                                 << int(QAccessible::RadioButton) << "Left" << QString() << true;
    QTest::newRow("Switch") << QByteArray("Switch { text: \"&Sync\" }") << int(QAccessible::CheckBox) << "Sync"
                            << QString() << false;
    QTest::newRow("ItemDelegate") << QByteArray("ItemDelegate { text: \"&Item\" }") << int(QAccessible::ListItem)
                                  << "Item" << QString() << false;
    QTest::newRow("CheckDelegate") << QByteArray("CheckDelegate { text: \"&Mark\"; checked: true }")
                                   << int(QAccessible::CheckBox) << "Mark" << QString() << true;
    QTest::newRow("RadioDelegate") << QByteArray("RadioDelegate { text: \"&Pick\" }") << int(QAccessible::RadioButton)
                                   << "Pick" << QString() << false;
    QTest::newRow("SwitchDelegate") << QByteArray("SwitchDelegate { text: \"&Sync\"; checked: true }")
                                    << int(QAccessible::ListItem) << "Sync" << QString() << true;
    QTest::newRow("SwipeDelegate") << QByteArray("SwipeDelegate { text: \"&Row\" }") << int(QAccessible::ListItem)
                                   << "Row" << QString() << false;
    QTest::newRow("TabButton") << QByteArray("TabButton { text: \"&Tab\" }") << int(QAccessible::PageTab) << "Tab"
                               << QString() << false;
    QTest::newRow("MenuItem") << QByteArray("MenuItem { text: \"&Copy\" }") << int(QAccessible::MenuItem) << "Copy"
                              << QString() << false;
    QTest::newRow("MenuBarItem") << QByteArray("MenuBarItem { menu: Menu { title: \"&Edit\" } }")
                                 << int(QAccessible::MenuBar) << "Edit" << QString() << false;
    QTest::newRow("GroupBox") << QByteArray("GroupBox { title: \"Options\" }") << int(QAccessible::Grouping)
                              << "Options" << QString() << false;
    QTest::newRow("Label") << QByteArray("Label { text: \"Plain & simple\" }") << int(QAccessible::StaticText)
                           << "Plain & simple" << QString() << false;
    QTest::newRow("TextField") << QByteArray("TextField { text: \"typed\"; placeholderText: \"Search\" }")
                               << int(QAccessible::EditableText) << QString() << "typed" << false;
    QTest::newRow("Slider") << QByteArray("Slider { from: 0; to: 10; value: 4 }") << int(QAccessible::Slider)
                            << QString() << "4" << false;
    QTest::newRow("Dial") << QByteArray("Dial { from: 0; to: 10; value: 3 }") << int(QAccessible::Dial) << QString()
                          << "3" << false;
    QTest::newRow("SpinBox") << QByteArray("SpinBox { value: 7 }") << int(QAccessible::SpinBox) << QString() << "7"
                             << false;
    QTest::newRow("ProgressBar") << QByteArray("ProgressBar { value: 0.25 }") << int(QAccessible::ProgressBar)
                                 << QString() << QString() << false;
    QTest::newRow("ComboBox") << QByteArray("ComboBox { model: [\"First\", \"Second\"] }") << int(QAccessible::ComboBox)
                              << "First" << QString() << false;
    QTest::newRow("ScrollBar") << QByteArray("ScrollBar { size: 0.5 }") << int(QAccessible::ScrollBar) << QString()
                               << QString() << false;
    QTest::newRow("TabBar") << QByteArray("TabBar { TabButton { text: \"One\" } }") << int(QAccessible::PageTabList)
                            << QString() << QString() << false;
}

// The role, name and value each control must have, its checked state among them.
void AccessibilityTest::rolesNamesValues()
{
    QFETCH(QByteArray, qml);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(bool, checked);
    QuickFixture &fixture = m_fixture;
    QQuickItem *root = fixture.show(
        "import QtQuick\nimport QtQuick.Controls\nItem { width: 400; height: 300\n" + qml + "\n}\n", QSize(400, 300));
    QVERIFY(root);
    QVERIFY(!root->childItems().isEmpty());
    QQuickItem *control = root->childItems().constFirst();
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(control);
    QVERIFY(node);
    QCOMPARE(int(node->role()), role);
    QCOMPARE(node->text(QAccessible::Name), name);
    if (!value.isEmpty()) {
        QString spoken = node->text(QAccessible::Value);
        if (QAccessibleValueInterface *values = node->valueInterface())
            spoken = values->currentValue().toString();
        QCOMPARE(spoken, value);
    }
    QCOMPARE(bool(node->state().checked), checked);
}

// Controls made while nobody listened are named without markers once a screen reader arrives,
// and a text changed afterwards is followed.
void AccessibilityTest::namesOnceAccessibilityIsSwitchedOn()
{
    QPlatformAccessibility *accessibility = QGuiApplicationPrivate::platformIntegration()->accessibility();
    accessibility->setActive(false);
    QuickFixture fixture;
    QQuickItem *root = fixture.show("import QtQuick\nimport QtQuick.Controls\n"
                                    "Column { CheckBox { text: \"&Wrap\" } TabBar { TabButton { text: \"&Tab\" } } }\n",
        QSize(400, 300));
    accessibility->setActive(true);
    QVERIFY(root);
    QQuickItem *checkBox = root->childItems().at(0);
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(checkBox);
    QVERIFY(node);
    QTRY_COMPARE(node->text(QAccessible::Name), QStringLiteral("Wrap"));
    QAccessibleInterface *tabBar = QAccessible::queryAccessibleInterface(root->childItems().at(1));
    QVERIFY(tabBar && tabBar->childCount() == 1);
    QTRY_COMPARE(tabBar->child(0)->text(QAccessible::Name), QStringLiteral("Tab"));

    checkBox->setProperty("text", QStringLiteral("Wrap &lines"));
    QTRY_COMPARE(node->text(QAccessible::Name), QStringLiteral("Wrap lines"));
}

int main(int argc, char **argv)
{
    useScratchRuntimeDir();
    QQuickStyle::setStyle(QStringLiteral("org.orvik.coravel"));
    QGuiApplication app(argc, argv);
    AccessibilityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_accessibility.moc"
