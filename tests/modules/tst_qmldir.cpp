// The qmldir files of both modules, line by line, as the engine reads them from the resources
// and as they stand in the build's QML directory.
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <algorithm>
#include <memory>

// The modules' registration functions live in their backing libraries; calling them keeps
// the libraries, and with them their resources, linked in.
void qml_register_types_org_orvik_coravel_impl();
void qml_register_types_org_orvik_coravel();

// Checks the qmldir files twice: lines() compares their text, and typesResolve() imports the types
// they name. Both take their rows from implLines() and styleLines(), so a type added to those
// lists is covered by both tests.
class QmldirTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before the data functions and before any engine exists, so the resources are in
    // place for all rows.
    void initTestCase()
    {
        qml_register_types_org_orvik_coravel_impl();
        qml_register_types_org_orvik_coravel();
    }
    void lines_data();
    void lines();
    void typesResolve_data();
    void typesResolve();
};

namespace {

// Builds the expected impl qmldir in file order. lines() compares by index, so moving an entry
// matters as much as changing it.
QStringList implLines()
{
    QStringList lines = {
        QStringLiteral("module org.orvik.coravel.impl"),
        QStringLiteral("linktarget CoravelImpl"),
        QStringLiteral("optional plugin qml_org_orvik_coravel_impl_CoravelImpl"),
        QStringLiteral("classname org_orvik_coravel_implPlugin"),
        QStringLiteral("typeinfo CoravelImpl.qmltypes"),
        QStringLiteral("depends QtQuick.Controls"),
        QStringLiteral("depends org.orvik.tesra"),
        QStringLiteral("prefer :/qt/qml/org/orvik/coravel/impl/"),
    };
    // Each name stands for one line, such as "FocusRing 254.0 FocusRing.qml". The list is not
    // sorted in code, so a new name has to go where the qmldir has it.
    const char *pieces[] = {
        "ButtonBackground",
        "CheckFades",
        "CheckIndicator",
        "ComboBoxBackground",
        "ContentIcon",
        "CursorDelegate",
        "CursorHandle",
        "CursorLoader",
        "DelegateBackground",
        "DelegateShape",
        "DialSheen",
        "FocusRect",
        "FocusRing",
        "FocusUnderline",
        "IconLabelContent",
        "IconLabelShortcutContent",
        "InlineIconLabelContent",
        "LargeShadow",
        "ListViewHighlight",
        "MediumShadow",
        "MenuArrow",
        "MenuItemBackground",
        "MenuScrollBar",
        "MnemonicShortcut",
        "OverlayDimBackground",
        "OverlayModalBackground",
        "PartialCheckmark",
        "PositionJump",
        "RadioIndicator",
        "ScrollHandle",
        "SelectionHandle",
        "SelectionHandleBottomRight",
        "SelectionHandleTopLeft",
        "SliderGroove",
        "SliderHandle",
        "SmallBoxShadow",
        "SpinBoxIndicator",
        "SpinBoxPressedBackground",
        "SwipeTransition",
        "SwitchIndicator",
        "TabLines",
        "TextEditBackground",
        "TextTouchParts",
        "ToolTipBackground",
        "ToolTipEscape",
    };
    // A single arg() call fills both %1 places with the same name.
    for (const char *piece : pieces)
        lines.append(QStringLiteral("%1 254.0 %1.qml").arg(QLatin1String(piece)));
    // Singleton lines have four words instead of three, which is how typesResolve_data() tells
    // them apart.
    lines.append(QStringLiteral("singleton Rules 254.0 Rules.qml"));
    lines.append(QStringLiteral("singleton Theme 254.0 Theme.qml"));
    lines.append(QStringLiteral("singleton Units 254.0 Units.qml"));
    return lines;
}

// Builds the expected style qmldir: a fixed header, followed by one line for each control named in
// the types file.
QStringList styleLines()
{
    QStringList lines = {
        QStringLiteral("module org.orvik.coravel"),
        QStringLiteral("linktarget CoravelStyle"),
        QStringLiteral("optional plugin qml_org_orvik_coravel_CoravelStyle"),
        QStringLiteral("classname org_orvik_coravelPlugin"),
        QStringLiteral("designersupported"),
        QStringLiteral("typeinfo CoravelStyle.qmltypes"),
        QStringLiteral("depends QtQuick.Controls"),
        QStringLiteral("depends org.orvik.tesra"),
        QStringLiteral("depends org.orvik.arcplot"),
        QStringLiteral("depends org.orvik.coravel.impl"),
        QStringLiteral("prefer :/qt/qml/org/orvik/coravel/"),
    };
    // The style's controls are listed once, in style-types.txt; the qmldir lists them in
    // code-point order.
    QFile types(QStringLiteral(CORAVEL_STYLE_TYPES));
    // The marker joins the expected lines, so lines() fails with the path in its message. It does
    // not end in ".qml", so typesResolve_data() makes no row from it.
    if (!types.open(QIODevice::ReadOnly | QIODevice::Text)) {
        lines.append(QStringLiteral("<cannot open %1>").arg(types.fileName()));
        return lines;
    }
    QStringList names;
    const QStringList entries = QString::fromUtf8(types.readAll()).split(QLatin1Char('\n'));
    for (const QString &entry : entries) {
        const QString name = entry.trimmed();
        // Drops comment lines and blank ones, including the empty entry that split() leaves after
        // a final newline.
        if (!name.isEmpty() && !name.startsWith(QLatin1Char('#')))
            names.append(name);
    }
    // QString's operator< compares code units and ignores the locale, so the order is the same on
    // every machine.
    std::sort(names.begin(), names.end());
    for (const QString &name : std::as_const(names))
        lines.append(QStringLiteral("%1 254.0 %1.qml").arg(name));
    return lines;
}

QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return { QStringLiteral("<cannot open %1>").arg(path) };
    const QString text = QString::fromUtf8(file.readAll());
    // Every line ends with a newline, and an empty line closes the file.
    if (!text.endsWith(QLatin1String("\n\n")))
        return { QStringLiteral("<%1 does not end with an empty line>").arg(path) };
    // Removes the last line's newline and the closing empty line, so "a\nb\n\n" gives "a" and "b"
    // without two empty entries behind them.
    return text.chopped(2).split(QLatin1Char('\n'));
}

} // namespace

void QmldirTest::lines_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("expected");
    // The resource and the build directory copy of a module are held to the same expected list, so
    // the two cannot drift apart unnoticed.
    const QString buildDir = QStringLiteral(CORAVEL_QML_DIR);
    QTest::newRow("impl resource") << QStringLiteral(":/qt/qml/org/orvik/coravel/impl/qmldir") << implLines();
    QTest::newRow("impl build dir") << buildDir + QStringLiteral("/org/orvik/coravel/impl/qmldir") << implLines();
    QTest::newRow("style resource") << QStringLiteral(":/qt/qml/org/orvik/coravel/qmldir") << styleLines();
    QTest::newRow("style build dir") << buildDir + QStringLiteral("/org/orvik/coravel/qmldir") << styleLines();
}

void QmldirTest::lines()
{
    QFETCH(QString, path);
    QFETCH(QStringList, expected);
    const QStringList actual = readLines(path);
    for (int i = 0; i < qMax(actual.size(), expected.size()); ++i) {
        const QString line = i < actual.size() ? actual.at(i) : QStringLiteral("<missing>");
        const QString want = i < expected.size() ? expected.at(i) : QStringLiteral("<none>");
        // The number is filled in first, then both texts in one call, so a percent sequence inside
        // a line is not taken for a placeholder. The test stops at the first mismatch.
        QVERIFY2(
            line == want, qPrintable(QStringLiteral("line %1: \"%2\", expected \"%3\"").arg(i + 1).arg(line, want)));
    }
}

void QmldirTest::typesResolve_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("singleton");
    const QStringList impl = implLines();
    for (const QString &line : impl) {
        const QStringList words = line.split(QLatin1Char(' '));
        // Splitting on spaces sorts the lines: "singleton Theme 254.0 Theme.qml" has four words
        // and "FocusRing 254.0 FocusRing.qml" three. The "optional plugin ..." line also has
        // three, so the .qml ending is needed to keep it out.
        if (words.size() == 4 && words.first() == QLatin1String("singleton"))
            QTest::addRow("impl %s", qPrintable(words.at(1)))
                << QStringLiteral("org.orvik.coravel.impl") << words.at(1) << true;
        else if (words.size() == 3 && words.at(2).endsWith(QLatin1String(".qml")))
            QTest::addRow("impl %s", qPrintable(words.at(0)))
                << QStringLiteral("org.orvik.coravel.impl") << words.at(0) << false;
    }
    // These types have no .qml line in implLines(), so the loop above cannot find them and they
    // are added by hand.
    for (const char *native : { "CoravelDial", "IconLabelLayout", "PaintedSymbol" })
        QTest::addRow("impl %s", native) << QStringLiteral("org.orvik.coravel.impl") << QString::fromLatin1(native)
                                         << false;
    QTest::addRow("impl OColorUtils") << QStringLiteral("org.orvik.coravel.impl") << QStringLiteral("OColorUtils")
                                      << true;
    const QStringList style = styleLines();
    // styleLines() produces no singleton lines, so the three-word form is the only one to look
    // for.
    for (const QString &line : style) {
        const QStringList words = line.split(QLatin1Char(' '));
        if (words.size() == 3 && words.at(2).endsWith(QLatin1String(".qml")))
            QTest::addRow("style %s", qPrintable(words.at(0)))
                << QStringLiteral("org.orvik.coravel") << words.at(0) << false;
    }
}

// Every name resolves through an import without a version, as the system's own documents
// write it; a document type is loaded and compiled with everything it imports.
void QmldirTest::typesResolve()
{
    QFETCH(QString, uri);
    QFETCH(QString, type);
    QFETCH(bool, singleton);
    // A new engine for each row keeps types loaded for one name from helping another to resolve.
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(CORAVEL_QML_DIR));
    // A singleton is read as a value, for example "property var probe: Theme". Any other type is
    // used as a property type with a null value, which makes the compiler resolve it without
    // creating an instance.
    const QString use = singleton ? QStringLiteral("property var probe: %1").arg(type)
                                  : QStringLiteral("property %1 probe: null").arg(type);
    QQmlComponent component(&engine);
    component.setData(QStringLiteral("import QtQml\nimport %1\nQtObject { %2 }\n").arg(uri, use).toUtf8(), QUrl());
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    // A singleton's name in a binding is looked up only when the binding runs, so a ready
    // component proves too little. The object has to be created; an unresolved name would leave
    // probe without an object and fail the last check.
    if (singleton) {
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QVERIFY(object->property("probe").value<QObject *>());
    }
}

// Unlike a guiless main, this creates a GUI application when the GUI module is linked, which the
// Qt Quick Controls imports of these modules need.
QTEST_MAIN(QmldirTest)
#include "tst_qmldir.moc"
