#include "iconlabellayout.h"

#include <QCoreApplication>
#include <QMetaProperty>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

using Coravel::QQuickIcon;

// A Qt Quick Templates button made in C++, outside any engine (plainbutton.cpp).
QObject *createPlainButton();

namespace {

// Stand-ins for the icon and label items: they declare the properties the layout hands over,
// and the label's implicit size is fractional so that the rounding rules show. The font's letter
// spacing widens every character, so that a font change can change the label's size.
const char iconSource[] = R"(import QtQuick
Item {
    property string source
    property color color
    property bool cache: false
    property bool firstLayoutCompleted: false
})";

// The width is 8 per character plus half a pixel: "Label" is 5 * 8 + 0.5 = 40.5 wide, and with a
// letter spacing of 2 it is 5 * 10 + 0.5 = 50.5. The alignments start at -1, which is none of the
// values the tests expect, so one that was not handed over shows.
const char labelSource[] = R"(import QtQuick
Item {
    property string text
    property font font
    property color color
    property int horizontalAlignment: -1
    property int verticalAlignment: -1
    property bool firstLayoutCompleted: false
    implicitWidth: text.length * (8 + font.letterSpacing) + 0.5
    implicitHeight: 13.25
    baselineOffset: 10
})";

// This creates a plain object, not an item, so the layout has nothing to place. Its destruction is
// counted through the context property "tracker", which must be set on the engine's root context
// beforehand.
const char objectSource[] = R"(import QtQml
QtObject {
    Component.onDestruction: tracker.destroyedObjects += 1
})";

// MEMBER makes the field readable and writable from QML, so the handler in objectSource can add to
// it without a setter. One instance serves the whole class, hence a test that reads the count sets
// it to 0 first.
class Tracker : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int destroyedObjects MEMBER destroyedObjects)

public:
    int destroyedObjects = 0;
};

// Records the layout's own signals, and the item signals a relayout can cause, in order.
class SignalLog : public QObject
{
    Q_OBJECT

public:
    // The connections are made by method index, because the signals have different parameters and
    // record() takes none. One slot hears all of them, so the log keeps their order across
    // signals, which a separate spy for each would lose.
    explicit SignalLog(IconLabelLayout *layout)
    {
        const QMetaObject &mo = IconLabelLayout::staticMetaObject;
        const int record = staticMetaObject.indexOfSlot("record()");
        // Starting at methodOffset() skips inherited methods, so signals such as widthChanged stay
        // out of the log. A signal added to the layout is picked up without a change here and then
        // has to appear in the lists of signalSequence_data().
        for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
            if (mo.method(i).methodType() == QMetaMethod::Signal)
                QMetaObject::connect(layout, i, this, record);
        }
        // These three are inherited from QQuickItem and so lie outside the loop above. They are
        // looked up by their exact signature; a wrong one gives -1, which the assertion catches in
        // debug builds.
        for (const char *signal :
            { "implicitWidthChanged()", "implicitHeightChanged()", "baselineOffsetChanged(qreal)" }) {
            const int index = mo.indexOfSignal(signal);
            Q_ASSERT(index >= 0);
            QMetaObject::connect(layout, index, this, record);
        }
    }

    QStringList names;

public Q_SLOTS:
    // sender() and senderSignalIndex() hold only while a slot runs through a direct connection, so
    // the log and the layout have to live in the same thread.
    void record() { names << QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name()); }
};

// The defaults are the "beside" row of geometry_data(): with the paddings and spacing of
// createLayout() they give an icon rectangle of (17, 6, 17, 16) and an implicit size of 71 x 22.
// signalSequence() starts from that state, so changing a default here moves its results too.
struct Setup
{
    // An int rather than the enumeration, so that a row can also pass a value outside it, such as
    // 7.
    int display = IconLabelLayout::TextBesideIcon;
    bool mirrored = false;
    Qt::Alignment alignment = Qt::AlignCenter;
    QString iconName = QStringLiteral("x");
    QString text = QStringLiteral("Label");
    QSizeF size = QSizeF(100, 30);
    QSize iconSize = QSize(16, 16);
};

// QQuickItem keeps classBegin() and componentComplete() protected, while the interface has them
// public. The tests reach them through this conversion.
QQmlParserStatus *status(IconLabelLayout *layout)
{
    return layout;
}

void flushDeletes()
{
    // deleteLater() posts an event that waits for the event loop, which a test function running
    // straight through does not return to. The null receiver delivers the pending deletions of
    // every object, not just those of the layout under test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The live item of a role; items already scheduled for deletion are flushed first.
QQuickItem *roleItem(IconLabelLayout *layout, const char *name)
{
    flushDeletes();
    // Anything but exactly one match gives nullptr, so a duplicate item fails a test just as a
    // missing one does. The search follows QObject children at any depth, not the visual children.
    const QList<QQuickItem *> items = layout->findChildren<QQuickItem *>(QString::fromLatin1(name));
    return items.size() == 1 ? items.first() : nullptr;
}

// Read from the item itself, so that comparing it with iconRect() or labelRect() shows whether the
// layout really applied the rectangle it reports.
QRectF itemGeometry(QQuickItem *item)
{
    return QRectF(item->x(), item->y(), item->width(), item->height());
}

// This equals the icon of a default Setup, so writing icon16("x") to such a layout is no change.
// The "iconSame" step of signalSequence() relies on that.
QQuickIcon icon16(const QString &name)
{
    QQuickIcon icon;
    icon.setName(name);
    icon.setWidth(16);
    icon.setHeight(16);
    return icon;
}

} // namespace

class tst_IconLabelLayout : public QObject
{
    Q_OBJECT

    QQmlEngine engine;
    Tracker tracker;
    // Declared after the engine and therefore destroyed before it, as a component must not outlive
    // the engine it was made for.
    std::unique_ptr<QQmlComponent> iconComponent;
    std::unique_ptr<QQmlComponent> labelComponent;

    // Errors are not reported here: callers check isReady() where a broken source should be
    // explained, and create() on a broken component returns nullptr.
    std::unique_ptr<QQmlComponent> component(const char *source)
    {
        auto result = std::make_unique<QQmlComponent>(&engine);
        // A local URL keeps compilation synchronous.
        result->setData(source, QUrl::fromLocalFile(QStringLiteral("/fixture.qml")));
        return result;
    }

    // Built the way the engine builds it: properties written between classBegin and
    // componentComplete. Paddings (3, 7, 2, 4) and spacing 4 are the same for every case.
    std::unique_ptr<IconLabelLayout> createLayout(const Setup &setup = Setup(), bool complete = true)
    {
        auto layout = std::make_unique<IconLabelLayout>();
        status(layout.get())->classBegin();
        // The components go in before the icon and the text, so each item is created as soon as
        // its content is written. The layout does not own them; they have to be kept by the test.
        layout->setIconComponent(iconComponent.get());
        layout->setLabelComponent(labelComponent.get());
        layout->setLeftPadding(3);
        layout->setRightPadding(7);
        layout->setTopPadding(2);
        layout->setBottomPadding(4);
        layout->setSpacing(4);
        // An invalid size leaves the layout to its implicit size.
        if (setup.size.isValid())
            layout->setSize(setup.size);
        // The size overrides the 16 x 16 of icon16(), so that rows can try an icon of no width or
        // no height. With an empty name the icon has neither name nor source, and the layout makes
        // no icon item for it.
        QQuickIcon icon = icon16(setup.iconName);
        icon.setWidth(setup.iconSize.width());
        icon.setHeight(setup.iconSize.height());
        layout->setIcon(icon);
        layout->setText(setup.text);
        layout->setDisplay(IconLabelLayout::Display(setup.display));
        layout->setAlignment(setup.alignment);
        layout->setMirrored(setup.mirrored);
        if (complete)
            status(layout.get())->componentComplete();
        return layout;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The documents that import org.orvik.coravel.impl find the module through this path.
        engine.addImportPath(QStringLiteral(CORAVEL_QML_DIR));
        engine.rootContext()->setContextProperty(QStringLiteral("tracker"), &tracker);
        iconComponent = component(iconSource);
        labelComponent = component(labelSource);
        QVERIFY2(iconComponent->isReady(), qPrintable(iconComponent->errorString()));
        QVERIFY2(labelComponent->isReady(), qPrintable(labelComponent->errorString()));
    }

    // Qt Test drops the pattern after each test function, so it is armed again before every one. A
    // test that expects a warning announces it with ignoreMessage().
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    // Also runs after a test that failed half way, so items it left waiting for deletion do not
    // reach the next one.
    void cleanup() { flushDeletes(); }

    void initialValues()
    {
        // A bare C++ object without classBegin() or components. Its colour is invalid rather than
        // black, which keeps "not set" apart from a colour somebody chose, and its alignment
        // already names both directions.
        IconLabelLayout layout;
        QCOMPARE(layout.iconComponent(), nullptr);
        QCOMPARE(layout.labelComponent(), nullptr);
        QVERIFY(!layout.hasIcon());
        QVERIFY(!layout.hasLabel());
        QVERIFY(layout.icon() == QQuickIcon());
        QCOMPARE(layout.text(), QString());
        QCOMPARE(layout.font(), QFont());
        QVERIFY(!layout.color().isValid());
        QCOMPARE(layout.iconRect(), QRectF());
        QCOMPARE(layout.labelRect(), QRectF());
        QCOMPARE(layout.availableWidth(), 0.0);
        QCOMPARE(layout.spacing(), 0.0);
        QCOMPARE(layout.leftPadding(), 0.0);
        QVERIFY(!layout.isMirrored());
        QCOMPARE(layout.alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
        QCOMPARE(layout.display(), IconLabelLayout::TextBesideIcon);
        QVERIFY(layout.textBesideIcon());
        QVERIFY(!layout.iconOnly() && !layout.textOnly() && !layout.textUnderIcon());
    }

    void metaObject()
    {
        // A changed type name, enumeration value or signal parameter can still compile in C++ and
        // yet break documents and lookups by name, so these are checked through the meta-object.
        const QMetaObject &mo = IconLabelLayout::staticMetaObject;
        QCOMPARE(mo.classInfo(mo.indexOfClassInfo("QML.Element")).value(), "IconLabelLayout");
        const QMetaProperty component = mo.property(mo.indexOfProperty("iconComponent"));
        // Required, so a document has to give the component. The class does send
        // iconComponentChanged, as signalSequence() expects, but the property does not name it as
        // its notify signal.
        QVERIFY(component.isRequired());
        QVERIFY(!component.hasNotifySignal());
        // The namespace in the name keeps this value type apart from Qt's own QQuickIcon.
        QCOMPARE(mo.property(mo.indexOfProperty("icon")).metaType().name(), "Coravel::QQuickIcon");
        const QMetaEnum display = mo.enumerator(mo.indexOfEnumerator("Display"));
        QCOMPARE(display.keyToValue("IconOnly"), 0);
        QCOMPARE(display.keyToValue("TextOnly"), 1);
        QCOMPARE(display.keyToValue("TextBesideIcon"), 2);
        QCOMPARE(display.keyToValue("TextUnderIcon"), 3);
        QVERIFY(mo.indexOfSignal("textChanged(QString)") >= 0);
        QVERIFY(mo.indexOfSignal("fontChanged(QFont)") >= 0);
        QVERIFY(mo.indexOfSlot("relayout()") >= 0);
    }

    // Paddings (3, 7, 2, 4), spacing 4, a 16 x 16 icon and a label of 40.5 x 13.25 with a
    // baseline at 10 (the text "Label").
    void geometry_data()
    {
        // Rectangles are in the layout's own coordinates, and implicitSize includes the paddings,
        // 10 across and 6 down. iconItem and labelItem say whether the item exists, which is a
        // separate matter from its rectangle: "beside no text" has a position for the label but no
        // label item.
        QTest::addColumn<int>("display");
        QTest::addColumn<bool>("mirrored");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QString>("iconName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QRectF>("iconRect");
        QTest::addColumn<QRectF>("labelRect");
        QTest::addColumn<QSizeF>("implicitSize");
        QTest::addColumn<bool>("iconItem");
        QTest::addColumn<bool>("labelItem");
        QTest::addColumn<QSize>("iconSize");

        const int center = Qt::AlignCenter;
        const int leftCenter = Qt::AlignLeft | Qt::AlignVCenter;
        // Less the paddings, row leaves a box of 90 x 24 and tall one of 90 x 54. The second has
        // room for icon, spacing and label on top of each other, 16 + 4 + 13.25 = 33.25.
        const QSizeF row(100, 30);
        const QSizeF tall(100, 60);
        const QRectF none;
        const QSize icon16Size(16, 16);

        // Content 60.5 x 16 centred in the box (3, 2, 90, 24) lands at x 17.75: the icon rectangle
        // widens to whole pixels, the label rectangle keeps its fractions.
        QTest::newRow("beside") << int(IconLabelLayout::TextBesideIcon) << false << center << "x"
                                << "Label" << row << QRectF(17, 6, 17, 16) << QRectF(37.75, 7.375, 40.5, 13.25)
                                << QSizeF(71, 22) << true << true << icon16Size;
        // Mirrored, the box runs from 7 to 97 and the label comes first, at 7 + (90 - 60.5) / 2 =
        // 21.75. It ends at 62.25; 4 further on the icon covers 66.25 to 82.25, widened to 66 to
        // 83.
        QTest::newRow("beside mirrored") << int(IconLabelLayout::TextBesideIcon) << true << center << "x"
                                         << "Label" << row << QRectF(66, 6, 17, 16) << QRectF(21.75, 7.375, 40.5, 13.25)
                                         << QSizeF(71, 22) << true << true << icon16Size;
        // The icon starts on a whole pixel, so nothing widens, and the label follows at 3 + 16 + 4
        // = 23. The implicit width rounds the label up: 16 + 4 + 41 + 10 = 71.
        QTest::newRow("beside left") << int(IconLabelLayout::TextBesideIcon) << false << leftCenter << "x"
                                     << "Label" << row << QRectF(3, 6, 16, 16) << QRectF(23, 7.375, 40.5, 13.25)
                                     << QSizeF(71, 22) << true << true << icon16Size;
        // Mirrored, the start is the right edge and the box begins at the right padding (7).
        QTest::newRow("beside left mirrored")
            << int(IconLabelLayout::TextBesideIcon) << true << leftCenter << "x"
            << "Label" << row << QRectF(81, 6, 16, 16) << QRectF(36.5, 7.375, 40.5, 13.25) << QSizeF(71, 22) << true
            << true << icon16Size;
        // Icon and label are aligned as one block. It ends at 93 and so starts at 93 - 60.5 =
        // 32.5; its bottom is at 26 and its height 16, so its top is at 10. The lower label is
        // centred within the block, at 10 + (16 - 13.25) / 2 = 11.375, and does not touch the
        // bottom edge.
        QTest::newRow("beside right bottom")
            << int(IconLabelLayout::TextBesideIcon) << false << int(Qt::AlignRight | Qt::AlignBottom) << "x"
            << "Label" << row << QRectF(32, 10, 17, 16) << QRectF(52.5, 11.375, 40.5, 13.25) << QSizeF(71, 22) << true
            << true << icon16Size;
        // The block stands on the top edge, but the label is still centred beside the icon: 2 +
        // 1.375 = 3.375.
        QTest::newRow("beside left top") << int(IconLabelLayout::TextBesideIcon) << false
                                         << int(Qt::AlignLeft | Qt::AlignTop) << "x"
                                         << "Label" << row << QRectF(3, 2, 16, 16) << QRectF(23, 3.375, 40.5, 13.25)
                                         << QSizeF(71, 22) << true << true << icon16Size;
        // Without text the spacing does not count and the label rectangle shrinks to the end edge.
        QTest::newRow("beside no text") << int(IconLabelLayout::TextBesideIcon) << false << center << "x"
                                        << "" << row << QRectF(40, 6, 16, 16) << QRectF(56, 14, 0, 0) << QSizeF(26, 22)
                                        << true << false << icon16Size;
        // The icon is clamped to the 12 px available; the label gets what is left, 12 - 12 - 4.
        QTest::newRow("beside narrow") << int(IconLabelLayout::TextBesideIcon) << false << leftCenter << "x"
                                       << "Label" << QSizeF(22, 30) << QRectF(3, 6, 12, 16)
                                       << QRectF(19, 7.375, -4, 13.25) << QSizeF(71, 22) << true << true << icon16Size;
        // Content 40.5 x 33.25 in the box (3, 2, 90, 54).
        QTest::newRow("under") << int(IconLabelLayout::TextUnderIcon) << false << center << "x"
                               << "Label" << tall << QRectF(40, 12, 16, 17) << QRectF(27.75, 32.375, 40.5, 13.25)
                               << QSizeF(51, 40) << true << true << icon16Size;
        // The label is flush with the mirrored start, 97 - 40.5 = 56.5. The icon is centred over
        // the label, not over the box: around 76.75 it covers 68.75 to 84.75, widened to 68 to 85.
        QTest::newRow("under mirrored left")
            << int(IconLabelLayout::TextUnderIcon) << true << leftCenter << "x"
            << "Label" << tall << QRectF(68, 12, 17, 17) << QRectF(56.5, 32.375, 40.5, 13.25) << QSizeF(51, 40) << true
            << true << icon16Size;
        // A missing item takes no room: the label stands where it would stand alone, the empty
        // icon rectangle on its top edge, widened to whole pixels.
        QTest::newRow("under no icon") << int(IconLabelLayout::TextUnderIcon) << false << center << ""
                                       << "Label" << tall << QRectF(48, 22, 0, 1) << QRectF(27.75, 22.375, 40.5, 13.25)
                                       << QSizeF(51, 20) << false << true << icon16Size;
        // No spacing is counted, so the icon is centred alone at 2 + (54 - 16) / 2 = 21. The empty
        // label rectangle marks the middle of its bottom edge, (48, 37).
        QTest::newRow("under no text") << int(IconLabelLayout::TextUnderIcon) << false << center << "x"
                                       << "" << tall << QRectF(40, 21, 16, 16) << QRectF(48, 37, 0, 0) << QSizeF(26, 22)
                                       << true << false << icon16Size;
        // There is a text, but this mode does not want it: no label item is made and its rectangle
        // stays empty. The implicit size is the icon and the paddings, 16 + 10 by 16 + 6.
        QTest::newRow("icon only") << int(IconLabelLayout::IconOnly) << false << center << "x"
                                   << "Label" << row << QRectF(40, 6, 16, 16) << none << QSizeF(26, 22) << true << false
                                   << icon16Size;
        // The start is the right end of the mirrored box: 97 - 16 = 81.
        QTest::newRow("icon only mirrored left")
            << int(IconLabelLayout::IconOnly) << true << leftCenter << "x"
            << "Label" << row << QRectF(81, 6, 16, 16) << none << QSizeF(26, 22) << true << false << icon16Size;
        // Clamped to the available size; never clipped by the box otherwise.
        QTest::newRow("icon only clamped")
            << int(IconLabelLayout::IconOnly) << false << center << "x"
            << "" << QSizeF(22, 16) << QRectF(3, 2, 12, 10) << none << QSizeF(26, 22) << true << false << icon16Size;
        // Alone, the label is centred at 3 + (90 - 40.5) / 2 = 27.75. The implicit size rounds it
        // up to 41 x 14 before the paddings are added, which gives 51 x 20.
        QTest::newRow("text only") << int(IconLabelLayout::TextOnly) << false << center << "x"
                                   << "Label" << row << none << QRectF(27.75, 7.375, 40.5, 13.25) << QSizeF(51, 20)
                                   << false << true << icon16Size;
        // Flush with the mirrored start, the label begins at 97 - 40.5 = 56.5, a fraction that is
        // kept.
        QTest::newRow("text only mirrored left") << int(IconLabelLayout::TextOnly) << true << leftCenter << "x"
                                                 << "Label" << row << none << QRectF(56.5, 7.375, 40.5, 13.25)
                                                 << QSizeF(51, 20) << false << true << icon16Size;
        // With nothing to show, the implicit size is that of the paddings alone, 3 + 7 by 2 + 4.
        QTest::newRow("text only empty") << int(IconLabelLayout::TextOnly) << false << center << "x"
                                         << "" << row << none << none << QSizeF(10, 6) << false << false << icon16Size;
        // Outside the enumeration: placed as a row, sized by the larger of the two.
        QTest::newRow("unknown display") << 7 << false << center << "x"
                                         << "Label" << row << QRectF(17, 6, 17, 16) << QRectF(37.75, 7.375, 40.5, 13.25)
                                         << QSizeF(51, 22) << true << true << icon16Size;
        // An icon of no width or no height takes no spacing in the placement. The implicit size
        // drops the spacing only for a zero width: its test is on the width alone.
        QTest::newRow("beside icon zero width")
            << int(IconLabelLayout::TextBesideIcon) << false << center << "x"
            << "Label" << row << QRectF(27, 6, 1, 16) << QRectF(27.75, 7.375, 40.5, 13.25) << QSizeF(51, 22) << true
            << true << QSize(0, 16);
        // Placed without spacing, the content is 16 + 40.5 = 56.5 wide and starts at 19.75, with
        // the label straight after the icon at 35.75. The implicit width does count the spacing,
        // 16 + 4 + 41 + 10 = 71, and the implicit height is the label's, 14 + 6.
        QTest::newRow("beside icon zero height")
            << int(IconLabelLayout::TextBesideIcon) << false << center << "x"
            << "Label" << row << QRectF(19, 14, 17, 0) << QRectF(35.75, 7.375, 40.5, 13.25) << QSizeF(71, 20) << true
            << true << QSize(16, 0);
        // The icon keeps its height of 16 but brings no spacing, so the content is 29.25 high and
        // starts at 2 + (54 - 29.25) / 2 = 14.375, with the label at 30.375. The implicit height
        // leaves the spacing out as well: 16 + 14 + 6 = 36.
        QTest::newRow("under icon zero width")
            << int(IconLabelLayout::TextUnderIcon) << false << center << "x"
            << "Label" << tall << QRectF(48, 14, 0, 17) << QRectF(27.75, 30.375, 40.5, 13.25) << QSizeF(51, 36) << true
            << true << QSize(0, 16);
        // The label is placed as if it were alone, at 22.375, while the implicit height keeps the
        // spacing: 0 + 4 + 14 + 6 = 24.
        QTest::newRow("under icon zero height")
            << int(IconLabelLayout::TextUnderIcon) << false << center << "x"
            << "Label" << tall << QRectF(40, 22, 16, 1) << QRectF(27.75, 22.375, 40.5, 13.25) << QSizeF(51, 24) << true
            << true << QSize(16, 0);
        // Under the icon the label gets what is left of the height: 24 - 16 - 4.
        QTest::newRow("under short") << int(IconLabelLayout::TextUnderIcon) << false << center << "x"
                                     << "Label" << row << QRectF(40, 2, 16, 16) << QRectF(27.75, 22, 40.5, 4)
                                     << QSizeF(51, 40) << true << true << icon16Size;
        // Without an icon item the label takes the available 10, never more.
        QTest::newRow("under no icon short")
            << int(IconLabelLayout::TextUnderIcon) << false << center << ""
            << "Label" << QSizeF(100, 16) << QRectF(48, 2, 0, 0) << QRectF(27.75, 2, 40.5, 10) << QSizeF(51, 20)
            << false << true << icon16Size;
        // In a row both are clamped to the available height of 6.
        QTest::newRow("beside short") << int(IconLabelLayout::TextBesideIcon) << false << center << "x"
                                      << "Label" << QSizeF(100, 12) << QRectF(17, 2, 17, 6) << QRectF(37.75, 2, 40.5, 6)
                                      << QSizeF(71, 22) << true << true << icon16Size;
        // Smaller than the paddings: the available size stops at 0 x 0 and so do both items.
        QTest::newRow("beside within paddings") << int(IconLabelLayout::TextBesideIcon) << false << center << "x"
                                                << "Label" << QSizeF(8, 4) << QRectF(3, 2, 0, 0) << QRectF(3, 2, 0, 0)
                                                << QSizeF(71, 22) << true << true << icon16Size;
        // The implicit size does not shrink with the actual one: it is 51 x 40, as in the roomy
        // "under" row.
        QTest::newRow("under within paddings") << int(IconLabelLayout::TextUnderIcon) << false << center << "x"
                                               << "Label" << QSizeF(8, 4) << QRectF(3, 2, 0, 0) << QRectF(3, 2, 0, 0)
                                               << QSizeF(51, 40) << true << true << icon16Size;
    }

    void geometry()
    {
        QFETCH(int, display);
        QFETCH(bool, mirrored);
        QFETCH(int, alignment);
        QFETCH(QString, iconName);
        QFETCH(QString, text);
        QFETCH(QSizeF, size);
        QFETCH(QRectF, iconRect);
        QFETCH(QRectF, labelRect);
        QFETCH(QSizeF, implicitSize);
        QFETCH(bool, iconItem);
        QFETCH(bool, labelItem);
        QFETCH(QSize, iconSize);

        Setup setup;
        setup.display = display;
        setup.mirrored = mirrored;
        setup.alignment = Qt::Alignment(alignment);
        setup.iconName = iconName;
        setup.text = text;
        setup.size = size;
        setup.iconSize = iconSize;
        // The layout is complete here, so everything below reads the result of its first
        // placement.
        const auto layout = createLayout(setup);

        QCOMPARE(layout->iconRect(), iconRect);
        QCOMPARE(layout->labelRect(), labelRect);
        QCOMPARE(QSizeF(layout->implicitWidth(), layout->implicitHeight()), implicitSize);
        // The paddings take 3 + 7 and 2 + 4. The result stops at 0, so a width of 8 leaves 0 and
        // not -2.
        QCOMPARE(layout->availableWidth(), std::max(0.0, size.width() - 10));
        QCOMPARE(layout->availableHeight(), std::max(0.0, size.height() - 6));

        QQuickItem *icon = roleItem(layout.get(), "iconItem");
        QQuickItem *label = roleItem(layout.get(), "labelItem");
        // Compared in both directions: a row that expects no item also fails when one was made.
        QCOMPARE(icon != nullptr, iconItem);
        QCOMPARE(label != nullptr, labelItem);
        if (icon) {
            QCOMPARE(icon->parentItem(), layout.get());
            // The item has to be exactly where the layout says it is.
            QCOMPARE(itemGeometry(icon), iconRect);
        }
        if (label) {
            QCOMPARE(label->parentItem(), layout.get());
            // The label takes its rectangle as it stands, so in "beside narrow" the item really
            // has a width of -4.
            QCOMPARE(itemGeometry(label), labelRect);
            // 10 is the baselineOffset of labelSource, so the layout's baseline follows the
            // label's top edge: 7.375 + 10 = 17.375 for "beside". Without a label item it is 0.
            QCOMPARE(layout->baselineOffset(), labelRect.y() + 10);
        } else {
            QCOMPARE(layout->baselineOffset(), 0.0);
        }
    }

    // What each write emits on a complete layout in the "beside" state of geometry(): the change
    // signal comes after the relayout it causes, except for those that relayout afterwards.
    void signalSequence_data()
    {
        // action names steps from the table in signalSequence(), joined by "+", and expected lists
        // what the last of them sends, in order. The layout has an explicit size of 100 x 30, so a
        // new implicit size does not resize it.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("expected");

        // Without the icon the implicit size goes from 71 x 22 to 51 x 20 and the label moves from
        // x 37.75 to 27.75. The icon rectangle keeps its last value in this mode, so it sends
        // nothing. The label's y stays 7.375, and the baseline with it.
        QTest::newRow("display text only")
            << "displayTextOnly"
            << QStringList({ "displayChanged", "textOnlyChanged", "textBesideIconChanged", "hasIconChanged",
                   "implicitWidthChanged", "implicitHeightChanged", "labelRectChanged" });
        // Both items are wanted before and after, so neither hasIconChanged nor hasLabelChanged
        // comes. The label moves down to y 22, which takes the baseline from 17.375 to 32.
        QTest::newRow("display under") << "displayUnder"
                                       << QStringList({ "displayChanged", "textBesideIconChanged",
                                              "textUnderIconChanged", "implicitWidthChanged", "implicitHeightChanged",
                                              "iconRectChanged", "labelRectChanged", "baselineOffsetChanged" });
        // The icon is the taller item, so the implicit height stays 22 while the width falls from
        // 71 to 26. The label rectangle keeps its last value, but the baseline drops to 0 because
        // the label itself is gone.
        QTest::newRow("display icon only")
            << "displayIconOnly"
            << QStringList({ "displayChanged", "iconOnlyChanged", "textBesideIconChanged", "hasLabelChanged",
                   "implicitWidthChanged", "iconRectChanged", "baselineOffsetChanged" });
        QTest::newRow("same display") << "displaySame" << QStringList();
        // Back from a mode without icon or without text: the item comes back before the relayout.
        QTest::newRow("display back from text only")
            << "displayTextOnly+displayBeside"
            << QStringList({ "displayChanged", "textOnlyChanged", "textBesideIconChanged", "hasIconChanged",
                   "implicitWidthChanged", "implicitHeightChanged", "labelRectChanged" });
        QTest::newRow("display back from icon only")
            << "displayIconOnly+displayBeside"
            << QStringList({ "displayChanged", "iconOnlyChanged", "textBesideIconChanged", "hasLabelChanged",
                   "implicitWidthChanged", "iconRectChanged", "baselineOffsetChanged" });
        // Seven characters make the label 56.5 wide and the implicit width 16 + 4 + 57 + 10 = 87.
        // Neither the label's height nor its y depends on the text, so the implicit height and the
        // baseline stay quiet.
        QTest::newRow("text") << "text"
                              << QStringList(
                                     { "implicitWidthChanged", "iconRectChanged", "labelRectChanged", "textChanged" });
        // hasLabelChanged comes before the relayout and textChanged after it. The implicit width
        // falls from 71 to 26, the icon moves to the middle of the box at 40, and the baseline
        // goes back to 0.
        QTest::newRow("text cleared") << "textCleared"
                                      << QStringList({ "hasLabelChanged", "implicitWidthChanged", "iconRectChanged",
                                             "labelRectChanged", "baselineOffsetChanged", "textChanged" });
        QTest::newRow("same text") << "textSame" << QStringList();
        // The colour has no part in the placement, so iconChanged stands alone.
        QTest::newRow("icon colour") << "iconColor" << QStringList({ "iconChanged" });
        // The label now decides the height, 14 + 6 = 20 instead of 22. It is centred at the same y
        // as before, which is why the baseline does not appear in the list.
        QTest::newRow("icon cleared") << "iconCleared"
                                      << QStringList(
                                             { "hasIconChanged", "implicitWidthChanged", "implicitHeightChanged",
                                                 "iconRectChanged", "labelRectChanged", "iconChanged" });
        QTest::newRow("same icon") << "iconSame" << QStringList();
        // The step makes the font bold. labelSource takes its width from the letter spacing and
        // not from the weight, so the size stays the same and fontChanged stands alone.
        QTest::newRow("font") << "font" << QStringList({ "fontChanged" });
        // The label grows to 50.5: both move to keep the content centred.
        QTest::newRow("font wider") << "fontWider"
                                    << QStringList({ "implicitWidthChanged", "iconRectChanged", "labelRectChanged",
                                           "fontChanged" });
        QTest::newRow("colour") << "color" << QStringList({ "colorChanged" });
        // Here the property's own signal comes first and the relayout follows. With a spacing of 6
        // the implicit width is 73, and the content, now 62.5 wide, starts at 16.75.
        QTest::newRow("spacing") << "spacing"
                                 << QStringList({ "spacingChanged", "implicitWidthChanged", "iconRectChanged",
                                        "labelRectChanged" });
        // The icon item's own size changed behind the layout's back: a relayout would show it.
        QTest::newRow("spacing with one item")
            << "textCleared+iconItemWider+spacing" << QStringList({ "spacingChanged" });
        // NaN differs from the old spacing, so the property announces it, but with a single item
        // there is still nothing to lay out again.
        QTest::newRow("nan spacing with one item")
            << "textCleared+iconItemWider+spacingNaN" << QStringList({ "spacingChanged" });
        QTest::newRow("same spacing") << "spacingSame" << QStringList();
        // A left padding of 5 makes the implicit width 73 and the available width 88. The middle
        // of the box moves from 48 to 49 and takes both items with it.
        QTest::newRow("left padding") << "leftPadding"
                                      << QStringList({ "leftPaddingChanged", "implicitWidthChanged",
                                             "availableWidthChanged", "iconRectChanged", "labelRectChanged" });
        // With a top padding of 4 the box runs from 4 to 26, so its middle moves from 14 to 15 and
        // the baseline from 17.375 to 18.375.
        QTest::newRow("top padding") << "topPadding"
                                     << QStringList(
                                            { "topPaddingChanged", "implicitHeightChanged", "availableHeightChanged",
                                                "iconRectChanged", "labelRectChanged", "baselineOffsetChanged" });
        QTest::newRow("same padding") << "paddingSame" << QStringList();
        // The two items swap sides, but the sum of sizes, spacing and paddings is the same, so the
        // implicit size is not announced.
        QTest::newRow("mirrored") << "mirrored"
                                  << QStringList({ "mirroredChanged", "iconRectChanged", "labelRectChanged" });
        QTest::newRow("alignment") << "alignmentLeft"
                                   << QStringList({ "alignmentChanged", "iconRectChanged", "labelRectChanged" });
        // No flags at all are completed to both centres, which is what the layout already has. The
        // vertical centre alone, in the next row, ends at the same value.
        QTest::newRow("alignment zero") << "alignmentZero" << QStringList();
        QTest::newRow("alignment vertical only") << "alignmentVCenter" << QStringList();
        QTest::newRow("width") << "width"
                               << QStringList({ "availableWidthChanged", "iconRectChanged", "labelRectChanged" });
        // Nothing changed since the last layout, so each result is found equal to the old one and
        // none is announced.
        QTest::newRow("relayout") << "relayout" << QStringList();
        // The item already exists and stays as it is; the new component is kept for the next item
        // that has to be made.
        QTest::newRow("icon component") << "iconComponent" << QStringList({ "iconComponentChanged" });
        QTest::newRow("label component") << "labelComponent" << QStringList({ "labelComponentChanged" });
        // A component that arrives while its item is wanted creates it and lays out at once; its
        // own signal comes last.
        QTest::newRow("icon component creates") << "iconCleared+iconComponentNull+iconSame+iconComponent"
                                                << QStringList({ "implicitWidthChanged", "implicitHeightChanged",
                                                       "iconRectChanged", "labelRectChanged", "iconComponentChanged" });
        // The "text" step has already turned hasLabel on while there was no component to make the
        // item from, so hasLabelChanged belongs to the preparation. The recorded step makes the
        // item, which brings the baseline from 0 to 17.375.
        QTest::newRow("label component creates")
            << "textCleared+labelComponentNull+text+labelComponent"
            << QStringList({ "implicitWidthChanged", "iconRectChanged", "labelRectChanged", "baselineOffsetChanged",
                   "labelComponentChanged" });
    }

    void signalSequence()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, expected);

        // Made from the same sources as the shared components: the pointer is new, but an item
        // made from them measures the same. They are declared before the layout and therefore
        // destroyed after it.
        auto other = component(iconSource);
        auto otherLabel = component(labelSource);
        using Step = std::function<void(IconLabelLayout *)>;
        // Each step changes the layout from the defaults of createLayout(). The steps called
        // "Same" write the value already in place, such as 4 for the spacing and for the bottom
        // padding, and must stay silent.
        const QHash<QString, Step> actions = {
            { "displayTextOnly", [](IconLabelLayout *l) { l->setDisplay(IconLabelLayout::TextOnly); } },
            { "displayUnder", [](IconLabelLayout *l) { l->setDisplay(IconLabelLayout::TextUnderIcon); } },
            { "displayIconOnly", [](IconLabelLayout *l) { l->setDisplay(IconLabelLayout::IconOnly); } },
            { "displaySame", [](IconLabelLayout *l) { l->setDisplay(IconLabelLayout::TextBesideIcon); } },
            { "displayBeside", [](IconLabelLayout *l) { l->setDisplay(IconLabelLayout::TextBesideIcon); } },
            { "text", [](IconLabelLayout *l) { l->setText(QStringLiteral("Label!!")); } },
            { "textCleared", [](IconLabelLayout *l) { l->setText(QString()); } },
            { "textSame", [](IconLabelLayout *l) { l->setText(QStringLiteral("Label")); } },
            { "iconColor",
                [](IconLabelLayout *l) {
                    // The colour is set on a copy and the whole icon is written back, so the
                    // layout still has the old value to compare with.
                    QQuickIcon icon = l->icon();
                    icon.setColor(Qt::red);
                    l->setIcon(icon);
                } },
            { "iconCleared", [](IconLabelLayout *l) { l->setIcon(QQuickIcon()); } },
            { "iconSame", [](IconLabelLayout *l) { l->setIcon(icon16(QStringLiteral("x"))); } },
            { "font",
                [](IconLabelLayout *l) {
                    QFont font;
                    font.setBold(true);
                    l->setFont(font);
                } },
            { "fontWider",
                [](IconLabelLayout *l) {
                    QFont font;
                    font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
                    l->setFont(font);
                } },
            { "color", [](IconLabelLayout *l) { l->setColor(Qt::green); } },
            { "spacing", [](IconLabelLayout *l) { l->setSpacing(6); } },
            { "spacingSame", [](IconLabelLayout *l) { l->setSpacing(4); } },
            { "spacingNaN", [](IconLabelLayout *l) { l->setSpacing(std::numeric_limits<qreal>::quiet_NaN()); } },
            { "iconItemWider", [](IconLabelLayout *l) { roleItem(l, "iconItem")->setImplicitWidth(20); } },
            { "leftPadding", [](IconLabelLayout *l) { l->setLeftPadding(5); } },
            { "topPadding", [](IconLabelLayout *l) { l->setTopPadding(4); } },
            { "paddingSame", [](IconLabelLayout *l) { l->setBottomPadding(4); } },
            { "mirrored", [](IconLabelLayout *l) { l->setMirrored(true); } },
            { "alignmentLeft", [](IconLabelLayout *l) { l->setAlignment(Qt::AlignLeft); } },
            { "alignmentZero", [](IconLabelLayout *l) { l->setAlignment(Qt::Alignment()); } },
            { "alignmentVCenter", [](IconLabelLayout *l) { l->setAlignment(Qt::AlignVCenter); } },
            { "width", [](IconLabelLayout *l) { l->setWidth(120); } },
            { "relayout", [](IconLabelLayout *l) { l->relayout(); } },
            { "iconComponent", [&other](IconLabelLayout *l) { l->setIconComponent(other.get()); } },
            { "labelComponent", [&otherLabel](IconLabelLayout *l) { l->setLabelComponent(otherLabel.get()); } },
            { "iconComponentNull", [](IconLabelLayout *l) { l->setIconComponent(nullptr); } },
            { "labelComponentNull", [](IconLabelLayout *l) { l->setLabelComponent(nullptr); } },
        };
        // "a+b": a prepares the layout, only b is recorded.
        const QStringList steps = action.split(QLatin1Char('+'));
        // value() would return an empty function for an unknown name, and calling that throws.
        // This check names the misspelt step instead.
        for (const QString &step : steps)
            QVERIFY2(actions.contains(step), qPrintable(step));

        const auto layout = createLayout();
        // The bound i + 1 leaves the last step for the recording; an action of a single step does
        // not enter the loop at all.
        for (qsizetype i = 0; i + 1 < steps.size(); ++i)
            actions.value(steps.at(i))(layout.get());
        // Items the preparation discarded are deleted before the log is connected. The rectangles
        // are remembered at the same point, so the comparison at the end covers the recorded step
        // alone.
        flushDeletes();
        const QRectF iconRect = layout->iconRect();
        const QRectF labelRect = layout->labelRect();
        SignalLog log(layout.get());
        actions.value(steps.last())(layout.get());
        QCOMPARE(log.names, expected);

        // Whatever did not signal a change kept its value.
        if (!expected.contains(QLatin1String("iconRectChanged")))
            QCOMPARE(layout->iconRect(), iconRect);
        if (!expected.contains(QLatin1String("labelRectChanged")))
            QCOMPARE(layout->labelRect(), labelRect);
    }

    // Exact comparison: the same value twice emits once, a NaN emits every time. A NaN takes no
    // room, so the available size moves once and then stays as it is for 0.
    void realValues_data()
    {
        // available names the property that a padding takes its room from. It is empty for the
        // spacing, which leaves the available size alone.
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QByteArray>("available");

        QTest::newRow("spacing") << QByteArray("spacing") << QByteArray();
        QTest::newRow("leftPadding") << QByteArray("leftPadding") << QByteArray("availableWidth");
        QTest::newRow("rightPadding") << QByteArray("rightPadding") << QByteArray("availableWidth");
        QTest::newRow("topPadding") << QByteArray("topPadding") << QByteArray("availableHeight");
        QTest::newRow("bottomPadding") << QByteArray("bottomPadding") << QByteArray("availableHeight");
    }

    void realValues()
    {
        QFETCH(QByteArray, property);
        QFETCH(QByteArray, available);

        const auto layout = createLayout();
        const QMetaObject *mo = layout->metaObject();
        // Reading, writing and the notify signal all go through the meta-property, so one body
        // serves the five values.
        const QMetaProperty metaProperty = mo->property(mo->indexOfProperty(property));
        QSignalSpy changed(layout.get(), metaProperty.notifySignal());
        std::unique_ptr<QSignalSpy> availableChanged;
        if (!available.isEmpty())
            availableChanged = std::make_unique<QSignalSpy>(
                layout.get(), mo->property(mo->indexOfProperty(available)).notifySignal());

        // 5 differs from the starting values 3, 7, 2, 4 and the spacing of 4, so the first write
        // is a change in every row and the second in none.
        QVERIFY(metaProperty.write(layout.get(), 5.0));
        QVERIFY(metaProperty.write(layout.get(), 5.0));
        QCOMPARE(changed.count(), 1);

        const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
        // NaN is not equal to itself, so an exact comparison finds a change on each of the three
        // writes: 1 + 3 = 4.
        for (int i = 0; i < 3; ++i)
            QVERIFY(metaProperty.write(layout.get(), nan));
        QCOMPARE(changed.count(), 4);
        QVERIFY(std::isnan(metaProperty.read(layout.get()).toReal()));
        if (availableChanged) {
            // For the left padding the available width goes from 90 to 88 with the 5, then to 93
            // with the first NaN, which counts as 0. The other two NaNs leave it at 93, hence two
            // signals.
            QCOMPARE(availableChanged->count(), 2);
            const QMetaProperty availableProperty = mo->property(mo->indexOfProperty(available));
            const qreal value = availableProperty.read(layout.get()).toReal();
            QVERIFY(std::isfinite(value));
            // A real 0 has to give the same available size as NaN did, and so sends no third
            // signal for it.
            QVERIFY(metaProperty.write(layout.get(), 0.0));
            QCOMPARE(availableProperty.read(layout.get()).toReal(), value);
            QCOMPARE(availableChanged->count(), 2);
        }
    }

    // A padding or spacing that is not a finite number counts as 0, also where the layout takes
    // its implicit size: a NaN there would change the geometry again on every relayout.
    void nonFiniteValues_data()
    {
        // first and second are property names, and an empty second means a single write. Two
        // opposite infinities add up to NaN, so each value has to be turned into 0 before the
        // paddings are summed.
        QTest::addColumn<int>("display");
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<qreal>("firstValue");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<qreal>("secondValue");

        const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
        const qreal inf = std::numeric_limits<qreal>::infinity();
        const int beside = IconLabelLayout::TextBesideIcon;
        const int under = IconLabelLayout::TextUnderIcon;
        QTest::newRow("leftPadding NaN") << beside << QByteArray("leftPadding") << nan << QByteArray() << 0.0;
        QTest::newRow("rightPadding NaN") << beside << QByteArray("rightPadding") << nan << QByteArray() << 0.0;
        QTest::newRow("topPadding NaN") << beside << QByteArray("topPadding") << nan << QByteArray() << 0.0;
        QTest::newRow("bottomPadding NaN") << under << QByteArray("bottomPadding") << nan << QByteArray() << 0.0;
        QTest::newRow("leftPadding infinite") << beside << QByteArray("leftPadding") << inf << QByteArray() << 0.0;
        QTest::newRow("topPadding -infinite") << under << QByteArray("topPadding") << -inf << QByteArray() << 0.0;
        QTest::newRow("paddings of both infinities")
            << beside << QByteArray("leftPadding") << inf << QByteArray("rightPadding") << -inf;
        QTest::newRow("vertical paddings of both infinities")
            << under << QByteArray("topPadding") << -inf << QByteArray("bottomPadding") << inf;
        QTest::newRow("spacing NaN") << beside << QByteArray("spacing") << nan << QByteArray() << 0.0;
        QTest::newRow("spacing infinite") << under << QByteArray("spacing") << inf << QByteArray() << 0.0;
        QTest::newRow("spacing -infinite") << beside << QByteArray("spacing") << -inf << QByteArray() << 0.0;
    }

    void nonFiniteValues()
    {
        QFETCH(int, display);
        QFETCH(QByteArray, first);
        QFETCH(qreal, firstValue);
        QFETCH(QByteArray, second);
        QFETCH(qreal, secondValue);

        Setup setup;
        setup.display = display;
        // An invalid size keeps createLayout() from setting one. The layout then takes its
        // implicit size, so a value that is not finite could feed back into its own width and
        // height.
        setup.size = QSizeF();
        const auto layout = createLayout(setup);
        // The reference is the same layout with 0 written where the first one gets the odd value.
        // Equal geometry then shows that the value counts as 0, without numbers in the rows.
        const auto reference = createLayout(setup);
        // setProperty() returns false for a name the class does not declare, so a misspelt row is
        // noticed.
        const auto write = [&](IconLabelLayout *target, const QByteArray &name, qreal value) {
            if (!name.isEmpty())
                QVERIFY(target->setProperty(name.constData(), value));
        };
        write(layout.get(), first, firstValue);
        write(layout.get(), second, secondValue);
        write(reference.get(), first, 0.0);
        write(reference.get(), second, 0.0);
        // Laid out again with the values in place.
        layout->relayout();

        for (qreal value : { layout->implicitWidth(), layout->implicitHeight(), layout->width(), layout->height(),
                 layout->availableWidth(), layout->availableHeight() })
            QVERIFY(std::isfinite(value));
        QCOMPARE(layout->implicitWidth(), reference->implicitWidth());
        QCOMPARE(layout->implicitHeight(), reference->implicitHeight());
        QCOMPARE(layout->width(), reference->width());
        QCOMPARE(layout->height(), reference->height());
        QCOMPARE(layout->availableWidth(), reference->availableWidth());
        QCOMPARE(layout->availableHeight(), reference->availableHeight());
        QCOMPARE(layout->iconRect(), reference->iconRect());
        QCOMPARE(layout->labelRect(), reference->labelRect());
        QCOMPARE(layout->baselineOffset(), reference->baselineOffset());
        // The value itself reads back as written.
        if (std::isnan(firstValue))
            QVERIFY(std::isnan(layout->property(first.constData()).toReal()));
        else
            QCOMPARE(layout->property(first.constData()).toReal(), firstValue);
    }

    // As a document writes it, left to its implicit size.
    void nanPaddingFromQml()
    {
        // iconComponent is given because the property is required. Without an icon name or source
        // it is not used to make an item, so the implicit width has neither an icon nor a label in
        // it.
        auto document = component(R"(import QtQuick
import org.orvik.coravel.impl as Impl
Impl.IconLabelLayout {
    iconComponent: Component { Item { property string source; property color color; property bool cache; property bool firstLayoutCompleted } }
    text: "Save"
    leftPadding: NaN
})");
        QVERIFY2(document->isReady(), qPrintable(document->errorString()));
        std::unique_ptr<QObject> object(document->create());
        auto *layout = qobject_cast<IconLabelLayout *>(object.get());
        QVERIFY(layout);
        // No label item without a label component: the padding alone would make the width.
        QCOMPARE(layout->implicitWidth(), 0.0);
        QCOMPARE(layout->width(), 0.0);
        QCOMPARE(layout->availableWidth(), 0.0);
    }

    // An item whose implicit size is not a finite number takes no room either.
    void nonFiniteItemSize_data()
    {
        QTest::addColumn<QString>("size");
        QTest::newRow("NaN") << QStringLiteral("NaN");
        QTest::newRow("infinite") << QStringLiteral("Infinity");
        QTest::newRow("-infinite") << QStringLiteral("-Infinity");
    }

    void nonFiniteItemSize()
    {
        QFETCH(QString, size);

        // One value serves both directions. It is pasted into the source as text, since NaN and
        // Infinity are ordinary names in JavaScript.
        auto label = component(QStringLiteral(R"(import QtQuick
Item {
    property string text
    implicitWidth: %1
    implicitHeight: %1
})")
                                   .arg(size)
                                   .toUtf8()
                                   .constData());
        QVERIFY2(label->isReady(), qPrintable(label->errorString()));
        auto layout = std::make_unique<IconLabelLayout>();
        status(layout.get())->classBegin();
        layout->setLabelComponent(label.get());
        layout->setText(QStringLiteral("Label"));
        layout->setLeftPadding(3);
        layout->setTopPadding(2);
        status(layout.get())->componentComplete();
        // The left and top paddings are the only ones set, so the implicit size is 3 x 2 and the
        // empty label rectangle stands at the corner they make.
        QCOMPARE(layout->implicitWidth(), 3.0);
        QCOMPARE(layout->implicitHeight(), 2.0);
        QCOMPARE(layout->size(), QSizeF(3, 2));
        QCOMPARE(layout->labelRect(), QRectF(3, 2, 0, 0));
    }

    void alignmentCompletes_data()
    {
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("read");

        // A direction that was not written is filled in with its centre; a pair that names both
        // directions reads back as written.
        QTest::newRow("none") << 0 << int(Qt::AlignCenter);
        QTest::newRow("left") << int(Qt::AlignLeft) << int(Qt::AlignLeft | Qt::AlignVCenter);
        QTest::newRow("bottom") << int(Qt::AlignBottom) << int(Qt::AlignHCenter | Qt::AlignBottom);
        QTest::newRow("right top") << int(Qt::AlignRight | Qt::AlignTop) << int(Qt::AlignRight | Qt::AlignTop);
    }

    void alignmentCompletes()
    {
        QFETCH(int, written);
        QFETCH(int, read);

        const auto layout = createLayout();
        QQuickItem *label = roleItem(layout.get(), "labelItem");
        QVERIFY(label);
        QSignalSpy changed(layout.get(), &IconLabelLayout::alignmentChanged);
        layout->setAlignment(Qt::Alignment(written));
        QCOMPARE(int(layout->alignment()), read);
        // The layout starts out centred, so completing "none" to the centre is no change and sends
        // nothing. Each of the other rows sends one signal.
        QCOMPARE(changed.count(), read == int(Qt::AlignCenter) ? 0 : 1);
        // The label gets the completed value, split by mask into its two properties, and not the
        // one that was written.
        QCOMPARE(label->property("horizontalAlignment").toInt(), read & Qt::AlignHorizontal_Mask);
        QCOMPARE(label->property("verticalAlignment").toInt(), read & Qt::AlignVertical_Mask);
    }

    void itemProperties_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QUrl>("source");
        QTest::addColumn<QString>("expected");

        QTest::newRow("name wins") << "document-save" << QUrl(QStringLiteral("file:///a.png")) << "document-save";
        QTest::newRow("source") << "" << QUrl(QStringLiteral("file:///a.png")) << "file:///a.png";
        // Not empty, so there is an icon, but not valid, so there is nothing to show.
        QTest::newRow("invalid source") << "" << QUrl(QStringLiteral("http://[::1")) << "";
    }

    void itemProperties()
    {
        QFETCH(QString, name);
        QFETCH(QUrl, source);
        QFETCH(QString, expected);
        // With neither a name nor a source there would be no icon, and so no item to look at
        // below.
        QVERIFY(!source.isEmpty() || !name.isEmpty());

        Setup setup;
        // The layout starts without an icon, so that setIcon() further down creates the item on a
        // layout that is already complete.
        setup.iconName.clear();
        auto layout = createLayout(setup);
        // Font, colour and alignment are written after the label was made, so the checks on it
        // below show that changes reach an existing item.
        QFont font;
        font.setPixelSize(17);
        layout->setFont(font);
        layout->setColor(Qt::blue);
        layout->setAlignment(Qt::AlignRight | Qt::AlignTop);

        QQuickIcon icon;
        icon.setName(name);
        icon.setSource(source);
        icon.setWidth(16);
        // The height differs from the width, so that the two could not be swapped unnoticed.
        icon.setHeight(22);
        icon.setColor(Qt::red);
        icon.setCache(false);
        layout->setIcon(icon);

        QQuickItem *iconItem = roleItem(layout.get(), "iconItem");
        QVERIFY(iconItem);
        QCOMPARE(iconItem->property("source").toString(), expected);
        // The icon's width and height arrive as the item's implicit size, which is what the layout
        // measures.
        QCOMPARE(iconItem->implicitWidth(), 16.0);
        QCOMPARE(iconItem->implicitHeight(), 22.0);
        QCOMPARE(iconItem->property("color").value<QColor>(), QColor(Qt::red));
        QCOMPARE(iconItem->property("cache").toBool(), false);

        // A later change reaches the existing item.
        icon.setColor(Qt::yellow);
        icon.setCache(true);
        layout->setIcon(icon);
        // The same pointer means that the change was written to the item in place and no new one
        // was made.
        QCOMPARE(roleItem(layout.get(), "iconItem"), iconItem);
        QCOMPARE(iconItem->property("color").value<QColor>(), QColor(Qt::yellow));
        QCOMPARE(iconItem->property("cache").toBool(), true);

        QQuickItem *label = roleItem(layout.get(), "labelItem");
        QVERIFY(label);
        QCOMPARE(label->property("text").toString(), QStringLiteral("Label"));
        QCOMPARE(label->property("font").value<QFont>().pixelSize(), 17);
        QCOMPARE(label->property("color").value<QColor>(), QColor(Qt::blue));
        QCOMPARE(label->property("horizontalAlignment").toInt(), int(Qt::AlignRight));
        QCOMPARE(label->property("verticalAlignment").toInt(), int(Qt::AlignTop));

        // Names the item does not declare become dynamic properties of it.
        auto plainComponent = component("import QtQuick\nItem {}");
        // This layout gets neither classBegin() nor componentComplete(): the setters alone are
        // enough for the item to be made.
        auto plain = std::make_unique<IconLabelLayout>();
        plain->setIconComponent(plainComponent.get());
        plain->setIcon(icon);
        QQuickItem *plainItem = roleItem(plain.get(), "iconItem");
        QVERIFY(plainItem);
        QVERIFY(plainItem->dynamicPropertyNames().contains("source"));
        QCOMPARE(plainItem->property("source").toString(), expected);
    }

    void beforeCompletion()
    {
        const auto layout = createLayout(Setup(), false);
        QQuickItem *icon = roleItem(layout.get(), "iconItem");
        QQuickItem *label = roleItem(layout.get(), "labelItem");
        QVERIFY(icon && label);
        // The setters have created the items and filled them, but placing them is left to
        // componentComplete(). Until then the rectangles, the implicit size and the baseline stay
        // at zero.
        QCOMPARE(layout->iconRect(), QRectF());
        QCOMPARE(layout->labelRect(), QRectF());
        QCOMPARE(layout->implicitWidth(), 0.0);
        QCOMPARE(layout->baselineOffset(), 0.0);
        // Not placed yet: at the origin, at its own implicit size.
        QCOMPARE(itemGeometry(label), QRectF(0, 0, 40.5, 13.25));
        QCOMPARE(icon->property("firstLayoutCompleted").toBool(), false);
        // The available size follows geometry changes already.
        QCOMPARE(layout->availableWidth(), 90.0);
        QCOMPARE(layout->availableHeight(), 24.0);

        // Completion runs the first layout and then marks the items that took part in it. The
        // results equal the "beside" row of geometry_data().
        status(layout.get())->componentComplete();
        QCOMPARE(layout->iconRect(), QRectF(17, 6, 17, 16));
        QCOMPARE(layout->labelRect(), QRectF(37.75, 7.375, 40.5, 13.25));
        QCOMPARE(layout->implicitWidth(), 71.0);
        QCOMPARE(icon->property("firstLayoutCompleted").toBool(), true);
        QCOMPARE(label->property("firstLayoutCompleted").toBool(), true);
    }

    // Items that come after the first layout never get the mark, so they never animate.
    void firstLayoutOnlyOnce()
    {
        Setup setup;
        // Without a text no label takes part in the first layout, so the one made for "Later"
        // comes after it.
        setup.text.clear();
        const auto layout = createLayout(setup);
        QQuickItem *icon = roleItem(layout.get(), "iconItem");
        QVERIFY(icon);
        QCOMPARE(icon->property("firstLayoutCompleted").toBool(), true);

        layout->setText(QStringLiteral("Later"));
        QQuickItem *label = roleItem(layout.get(), "labelItem");
        QVERIFY(label);
        QCOMPARE(label->property("firstLayoutCompleted").toBool(), false);

        layout->setDisplay(IconLabelLayout::TextOnly);
        layout->setDisplay(IconLabelLayout::TextBesideIcon);
        // The old icon was still waiting for its deletion when the new one was made, so the two
        // cannot share an address and comparing the pointers does tell them apart.
        QQuickItem *newIcon = roleItem(layout.get(), "iconItem");
        QVERIFY(newIcon && newIcon != icon);
        QCOMPARE(newIcon->property("firstLayoutCompleted").toBool(), false);
    }

    void relayoutReadsItemsAgain()
    {
        const auto layout = createLayout();
        QQuickItem *label = roleItem(layout.get(), "labelItem");
        // The layout does not watch the sizes of its items: its implicit width stays 71 until
        // relayout() is called.
        label->setImplicitWidth(60.2);
        QCOMPARE(layout->implicitWidth(), 71.0);
        layout->relayout();
        // The 60.2 counts as 61 here, which makes 91 with icon, spacing and paddings. The label
        // rectangle keeps the fraction.
        QCOMPARE(layout->implicitWidth(), 16 + 61 + 4 + 10.0);
        QCOMPARE(layout->labelRect().width(), 60.2);
    }

    void componentSetLater()
    {
        auto layout = std::make_unique<IconLabelLayout>();
        status(layout.get())->classBegin();
        layout->setText(QStringLiteral("Label"));
        layout->setIcon(icon16(QStringLiteral("x")));
        status(layout.get())->componentComplete();
        // hasIcon() and hasLabel() follow the content and not the items. Both are true here while
        // neither item exists, and the implicit width counts nothing for them, not even the
        // spacing.
        QVERIFY(layout->hasIcon() && layout->hasLabel());
        QVERIFY(!roleItem(layout.get(), "labelItem"));
        QCOMPARE(layout->implicitWidth(), 0.0);

        QSignalSpy changed(layout.get(), &IconLabelLayout::labelComponentChanged);
        layout->setLabelComponent(labelComponent.get());
        QCOMPARE(changed.count(), 1);
        QVERIFY(roleItem(layout.get(), "labelItem"));
        // No paddings are set, so this is the label's 40.5 rounded up. The icon is wanted but has
        // no item, and therefore adds neither width nor spacing.
        QCOMPARE(layout->implicitWidth(), 41.0);

        // A new component does not replace the item; it serves the next creation.
        auto other = component(labelSource);
        // The label is fetched before the change, so the comparison afterwards can show that it
        // survived.
        QQuickItem *label = roleItem(layout.get(), "labelItem");
        layout->setLabelComponent(other.get());
        QCOMPARE(roleItem(layout.get(), "labelItem"), label);
    }

    void componentDestroyedWhileItemLives_data()
    {
        QTest::addColumn<bool>("icon");
        QTest::newRow("icon") << true;
        QTest::newRow("label") << false;
    }

    // The item stays and still follows the layout; only the next creation finds nothing.
    void componentDestroyedWhileItemLives()
    {
        QFETCH(bool, icon);

        // A component of this test's own instead of the shared ones, because it is destroyed half
        // way through.
        auto items = component(icon ? iconSource : labelSource);
        auto layout = std::make_unique<IconLabelLayout>();
        const char *role = icon ? "iconItem" : "labelItem";
        // An empty value clears the content and so discards the item; any other value creates the
        // item or updates it.
        const auto show = [&](const QString &value) {
            if (icon)
                layout->setIcon(value.isEmpty() ? QQuickIcon() : icon16(value));
            else
                layout->setText(value);
        };
        if (icon)
            layout->setIconComponent(items.get());
        else
            layout->setLabelComponent(items.get());
        show(QStringLiteral("A"));
        QPointer<QQuickItem> item = roleItem(layout.get(), role);
        QVERIFY(item);

        items.reset();
        // The layout does not keep the component alive. Once it is gone the getter gives nullptr
        // and not a dangling pointer.
        QCOMPARE(icon ? layout->iconComponent() : layout->labelComponent(), nullptr);
        QVERIFY(item);
        show(QStringLiteral("B"));
        QCOMPARE(item->property(icon ? "source" : "text").toString(), QStringLiteral("B"));

        // Clearing the content discards the item, but it is the flush that deletes it. With no
        // component left, "C" is wanted and yet makes no item, which leaves the layout without
        // children.
        show(QString());
        flushDeletes();
        QVERIFY(!item);
        show(QStringLiteral("C"));
        QVERIFY(icon ? layout->hasIcon() : layout->hasLabel());
        QVERIFY(!roleItem(layout.get(), role));
        QVERIFY(layout->childItems().isEmpty());
        QCOMPARE(layout->baselineOffset(), 0.0);
    }

    void componentCreatesNoItem()
    {
        auto objects = component(objectSource);
        QVERIFY2(objects->isReady(), qPrintable(objects->errorString()));
        tracker.destroyedObjects = 0;
        auto layout = std::make_unique<IconLabelLayout>();
        layout->setIconComponent(objects.get());
        layout->setLabelComponent(objects.get());
        layout->setIcon(icon16(QStringLiteral("x")));
        layout->setText(QStringLiteral("A"));
        QVERIFY(layout->hasIcon() && layout->hasLabel());
        QVERIFY(layout->childItems().isEmpty());
        QCOMPARE(layout->implicitWidth(), 0.0);
        // What the component made is of no use to the layout and has to be deleted again: one
        // object for the icon and one for the label. Nothing is flushed before this check, so both
        // must have gone without waiting for the event loop.
        QCOMPARE(tracker.destroyedObjects, 2);
    }

    // An item that is no longer needed leaves at once: no lookup by name and no child list finds
    // it while it waits for its deletion, yet it still goes with the layout.
    void discardedItemsCannotBeFound_data()
    {
        QTest::addColumn<bool>("icon");
        QTest::newRow("icon") << true;
        QTest::newRow("label") << false;
    }

    void discardedItemsCannotBeFound()
    {
        QFETCH(bool, icon);
        auto layout = createLayout();
        const char *name = icon ? "iconItem" : "labelItem";
        // findChild() and not roleItem(), which flushes deletions: the item would be gone before
        // the test could look at it.
        QPointer<QQuickItem> item = layout->findChild<QQuickItem *>(QString::fromLatin1(name));
        QVERIFY(item);
        if (icon)
            layout->setIcon(QQuickIcon());
        else
            layout->setText(QString());
        // The item is alive and waiting for its deletion. The checks that follow show that it can
        // no longer be reached by name or through the visual children.
        QVERIFY(item);
        QCOMPARE(layout->findChild<QQuickItem *>(QString::fromLatin1(name)), nullptr);
        QVERIFY(!layout->childItems().contains(item.data()));
        QCOMPARE(item->parentItem(), nullptr);
        // Nothing is flushed here either, so the item is destroyed together with the layout, ahead
        // of its own scheduled deletion.
        layout.reset();
        QVERIFY(!item);
    }

    // The items belong to the layout: they go with it, also one already scheduled for deletion.
    void itemsGoWithTheLayout()
    {
        auto layout = createLayout();
        QPointer<QQuickItem> icon = roleItem(layout.get(), "iconItem");
        QPointer<QQuickItem> label = roleItem(layout.get(), "labelItem");
        QVERIFY(icon && label);
        // From here the label waits for its deletion while the icon is still in use, so the one
        // reset below covers both states.
        layout->setText(QString());
        QVERIFY(label);
        layout.reset();
        QVERIFY(!icon);
        QVERIFY(!label);
        // A deletion still pending for the label must have gone with it; delivering it now would
        // touch a destroyed item.
        flushDeletes();
    }

    // Placement goes through the meta-object, so a behaviour on the label's x animates every
    // move after the first layout, and none before it.
    void behavioursSeePlacement()
    {
        auto gliding = component(R"(import QtQuick
Item {
    property string text
    property bool firstLayoutCompleted: false
    implicitWidth: text.length * 8 + 0.5
    implicitHeight: 13.25
    Behavior on x {
        enabled: firstLayoutCompleted
        NumberAnimation { duration: 40 }
    }
})");
        QVERIFY2(gliding->isReady(), qPrintable(gliding->errorString()));
        auto layout = std::make_unique<IconLabelLayout>();
        status(layout.get())->classBegin();
        layout->setLabelComponent(gliding.get());
        layout->setText(QStringLiteral("Label"));
        layout->setSize(QSizeF(100, 30));
        status(layout.get())->componentComplete();
        QQuickItem *label = roleItem(layout.get(), "labelItem");
        QVERIFY(label);
        // There are no paddings, so the label is centred at (100 - 40.5) / 2 = 29.75. It stands
        // there right after completion, which shows that the behaviour was still off for the first
        // placement.
        QCOMPARE(label->x(), 29.75);

        layout->setText(QStringLiteral("Label!!"));
        // The layout reports the target at once, (100 - 56.5) / 2 = 21.75, while the item itself
        // is still gliding there from 29.75.
        QCOMPARE(layout->labelRect().x(), 21.75);
        QVERIFY(label->x() > 21.75);
        QTRY_COMPARE(label->x(), 21.75);
    }

    // The layout hears of its new parent while its button is being destroyed; what the button
    // gave stays shown, and nothing reads the button any more.
    void controlGoes_data()
    {
        QTest::addColumn<bool>("asParent");
        QTest::newRow("parent") << true;
        QTest::newRow("written") << false;
    }

    void controlGoes()
    {
        QFETCH(bool, asParent);

        // The spacing of 4 differs from the layout's default of 0, so reading 4 after the button
        // is gone shows that its value was kept.
        auto buttonComponent = component(R"(import QtQuick.Templates as T
T.AbstractButton { text: "Save"; spacing: 4 })");
        QVERIFY2(buttonComponent->isReady(), qPrintable(buttonComponent->errorString()));
        std::unique_ptr<QObject> object(buttonComponent->create());
        auto *button = qobject_cast<QQuickItem *>(object.get());
        QVERIFY(button);

        // The layout has no owner but its parent item, so it outlives the button.
        auto layout = std::make_unique<IconLabelLayout>();
        status(layout.get())->classBegin();
        layout->setLabelComponent(labelComponent.get());
        // The layout finds a control as its parent item or has it written to the property. Both
        // ways have to end alike when the control goes.
        if (asParent)
            layout->setParentItem(button);
        else
            QVERIFY(layout->setProperty("control", QVariant::fromValue(object.get())));
        status(layout.get())->componentComplete();
        QCOMPARE(layout->property("control").value<QObject *>(), object.get());
        // No setText() was called on the layout: the text is the button's.
        QCOMPARE(layout->text(), QStringLiteral("Save"));

        QSignalSpy controlChanged(layout.get(), SIGNAL(controlChanged()));
        // Destroying the button has to clear the control with a single signal. The parent item is
        // null afterwards in both rows: in the first the button let go of its child, in the second
        // there was no parent to begin with.
        object.reset();
        QCOMPARE(controlChanged.count(), 1);
        QVERIFY(!layout->property("control").value<QObject *>());
        QVERIFY(!layout->parentItem());
        QCOMPARE(layout->text(), QStringLiteral("Save"));
        QCOMPARE(layout->spacing(), 4.0);
        // The layout still works without its control: a text written to it reaches the label in
        // place of the one the button gave.
        layout->setText(QStringLiteral("Open"));
        QCOMPARE(roleItem(layout.get(), "labelItem")->property("text").toString(), QStringLiteral("Open"));
    }

    // The label the layout makes for a control shows rich text with images, which Qt's text
    // item loads through a QML engine: from a document, with only the control in one, and with
    // no engine anywhere. The text is the control's from the start, and changes afterwards.
    void richTextImagesInTheOwnLabel_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("document") << QStringLiteral("document");
        QTest::newRow("control in a document") << QStringLiteral("control");
        QTest::newRow("no engine") << QStringLiteral("none");
    }

    void richTextImagesInTheOwnLabel()
    {
        QFETCH(QString, where);
        // Both images are missing on purpose, since the warning about them is the sign that
        // something tried to load them. The second address is relative, so it also needs a base to
        // be resolved against.
        const QString rich = QStringLiteral("<b>x</b><img src=\"file:///nonexistent.png\">");
        const QString relative = QStringLiteral("<i>y</i><img src=\"nonexistent.png\">");
        const QRegularExpression missing(QStringLiteral("Cannot open: file:///(fixture/)?nonexistent\\.png"));
        // init() makes any warning a failure, so the expected one is announced beforehand;
        // ignoreMessage() in turn fails the test if the warning does not come. Without an engine
        // none is announced, so no attempt to load the image may be reported there.
        if (where != QLatin1String("none"))
            QTest::ignoreMessage(QtWarningMsg, missing);

        std::unique_ptr<QObject> owner;
        IconLabelLayout *layout = nullptr;
        // Filled in for the two cases that build the layout in C++. In the document case the
        // layout belongs to the button that owner holds, and layout points to whichever of the two
        // is in use.
        std::unique_ptr<IconLabelLayout> ownLayout;
        if (where == QLatin1String("document")) {
            // Not a raw string: moc reads the quotes inside one as its own.
            auto document = component("import QtQuick.Templates as T\n"
                                      "import org.orvik.coravel.impl\n"
                                      "T.AbstractButton {\n"
                                      "    text: \"<b>x</b><img src=\\\"file:///nonexistent.png\\\">\"\n"
                                      "    contentItem: IconLabelLayout { iconComponent: Item {} }\n"
                                      "}\n");
            QVERIFY2(document->isReady(), qPrintable(document->errorString()));
            owner.reset(document->create());
            QVERIFY(owner);
            layout = qobject_cast<IconLabelLayout *>(owner->property("contentItem").value<QObject *>());
        } else {
            QObject *button = nullptr;
            if (where == QLatin1String("control")) {
                auto buttonComponent = component(R"(import QtQuick.Templates as T
T.AbstractButton {})");
                // The button outlives the component it was made from, which goes at the end of
                // this block.
                owner.reset(buttonComponent->create());
                button = owner.get();
            } else {
                owner.reset(createPlainButton());
                button = owner.get();
            }
            QVERIFY(button);
            // Written before the layout gets to know the control, so the label has to start out
            // with this text.
            QVERIFY(button->setProperty("text", rich));
            ownLayout = std::make_unique<IconLabelLayout>();
            status(ownLayout.get())->classBegin();
            QVERIFY(ownLayout->setProperty("control", QVariant::fromValue(button)));
            status(ownLayout.get())->componentComplete();
            layout = ownLayout.get();
        }
        QVERIFY(layout);
        // No label component was given in any of the three cases, so this is the label the layout
        // makes by itself.
        QQuickItem *label = roleItem(layout, "labelItem");
        QVERIFY(label);
        QCOMPARE(label->property("text").toString(), rich);
        // The text takes room even though the image is not there.
        QVERIFY(label->implicitWidth() > 0);

        // The earlier announcement was used up by the first image; the new text causes a second
        // warning.
        if (where != QLatin1String("none"))
            QTest::ignoreMessage(QtWarningMsg, missing);
        // Written to the control and not to the layout, so the label changes only if the layout
        // follows its control.
        QVERIFY(owner->setProperty("text", relative));
        QCOMPARE(label->property("text").toString(), relative);
        QVERIFY(label->implicitWidth() > 0);
        // Here the layout goes before its control; controlGoes() covers the opposite order.
        ownLayout.reset();
        owner.reset();
    }

    // Built by the engine from a document: the icon group, the enumeration and a real Text.
    void fromQml()
    {
        // Item and Text are written directly as the values of component properties, and the engine
        // wraps each of them into a component.
        auto document = component(R"(import QtQuick
import org.orvik.coravel.impl
IconLabelLayout {
    width: 200
    height: 40
    spacing: 4
    iconComponent: Item {
        property string source
        property bool firstLayoutCompleted: false
    }
    labelComponent: Text {
        property bool firstLayoutCompleted: false
    }
    icon.name: "document-save"
    icon.width: 16
    icon.height: 16
    text: "Save"
    display: IconLabelLayout.TextUnderIcon
    alignment: Qt.AlignLeft
})");
        QVERIFY2(document->isReady(), qPrintable(document->errorString()));
        std::unique_ptr<QObject> object(document->create());
        auto *layout = qobject_cast<IconLabelLayout *>(object.get());
        QVERIFY(layout);
        QCOMPARE(layout->icon().name(), QStringLiteral("document-save"));
        QCOMPARE(layout->icon().width(), 16);
        QVERIFY(layout->textUnderIcon());
        // The document names the horizontal direction alone; the vertical one is completed as in
        // alignmentCompletes().
        QCOMPARE(layout->alignment(), Qt::AlignLeft | Qt::AlignVCenter);

        QQuickItem *icon = roleItem(layout, "iconItem");
        QQuickItem *label = roleItem(layout, "labelItem");
        QVERIFY(icon && label);
        QCOMPARE(icon->property("source").toString(), QStringLiteral("document-save"));
        QCOMPARE(icon->property("firstLayoutCompleted").toBool(), true);
        QCOMPARE(label->property("text").toString(), QStringLiteral("Save"));
        QCOMPARE(label->property("horizontalAlignment").toInt(), int(Qt::AlignLeft));
        // The size of a real Text depends on the font of the machine, so the expected values are
        // computed from the label. No paddings are set: the sum is the icon, the label's height
        // rounded up and the spacing.
        QCOMPARE(layout->implicitHeight(), 16 + std::ceil(label->implicitHeight()) + 4);
        QCOMPARE(layout->baselineOffset(), label->y() + label->baselineOffset());
        QVERIFY(label->baselineOffset() > 0);
        // Under the icon, both centred on the content's middle.
        const qreal middle = label->implicitWidth() / 2;
        QCOMPARE(layout->labelRect().center().x(), middle);
        // The icon's 16 pixels lie around that middle and are widened outwards to whole pixels,
        // the left edge down and the right edge up, as in the rows of geometry_data().
        QCOMPARE(layout->iconRect().x(), std::floor(middle - 8));
        QCOMPARE(layout->iconRect().right(), std::ceil(middle + 8));
    }
};

// The classes with Q_OBJECT are defined in a source file and not in a header, so the generated
// code has to be included after them.
QTEST_MAIN(tst_IconLabelLayout)
#include "tst_iconlabellayout.moc"
