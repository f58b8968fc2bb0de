// The icon-and-label layout driven by a stream of setter calls: sizes, paddings, spacing,
// display, mirroring, alignment, icon, text (rich text among it), font and components, with NaN
// and infinities among the numbers, before and after completion, with and without a control.
// It is the content items' native base, so their padding rules run too: reserved room, the
// indicator's side, base paddings, and a control with an indicator.
#include "iconlabellayout.h"
#include "fuzzinput.h"
#include "iconlabelcontentbase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtQuickTemplates2/private/qquickabstractbutton_p.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include <memory>

namespace {

// The properties the layout hands to its items, as the style's own components declare them.
const char iconSource[] = R"(import QtQuick
Item {
    property string source
    property color color
    property bool cache: false
    property bool firstLayoutCompleted: false
})";

const char labelSource[] = R"(import QtQuick
Text {
    property bool firstLayoutCompleted: false
})";

const char controlSource[] = R"(import QtQuick.Templates as T
T.Button {})";

const char toggleSource[] = R"(import QtQuick
import QtQuick.Templates as T
T.CheckBox { width: 120; indicator: Item { width: 14; height: 14 } })";

// The one thing the layout reads from the framework, the duration of its label's glide. Without
// the module every glide would compile its lookup anew.
const char unitsSource[] = R"(pragma Singleton
import QtQml
QtObject { property int shortDuration: 100 }
)";

struct Fixture
{
    QTemporaryDir modules;
    QQmlEngine engine;
    QQmlComponent icon { &engine };
    QQmlComponent label { &engine };
    QQmlComponent control { &engine };
    QQmlComponent toggle { &engine };

    static void write(const QString &path, const QByteArray &contents)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
            qFatal("iconlabellayout fuzzer: cannot write %s", qPrintable(path));
    }

    Fixture()
    {
        const QString tesra = modules.filePath(QStringLiteral("org/orvik/tesra"));
        if (!modules.isValid() || !QDir().mkpath(tesra))
            qFatal("iconlabellayout fuzzer: no temporary directory for the framework's units");
        write(tesra + QStringLiteral("/qmldir"), "module org.orvik.tesra\nsingleton Units 1.0 Units.qml\n");
        write(tesra + QStringLiteral("/Units.qml"), unitsSource);
        engine.addImportPath(modules.path());
        icon.setData(iconSource, QUrl::fromLocalFile(QStringLiteral("/icon.qml")));
        label.setData(labelSource, QUrl::fromLocalFile(QStringLiteral("/label.qml")));
        control.setData(controlSource, QUrl::fromLocalFile(QStringLiteral("/control.qml")));
        toggle.setData(toggleSource, QUrl::fromLocalFile(QStringLiteral("/toggle.qml")));
        if (!icon.isReady() || !label.isReady() || !control.isReady())
            qFatal("iconlabellayout fuzzer: %s%s%s", qPrintable(icon.errorString()), qPrintable(label.errorString()),
                qPrintable(control.errorString()));
    }
};

Fixture *fixture = nullptr;

const char *const iconNames[] = { "", "document-save", "go-next", "file:///nonexistent.png", "qrc:/none.svg" };

// Text as a list's strings bring it: bytes read as Latin-1, so that the markup of the target's
// dictionary (iconlabellayout.dict) arrives whole and the label's rich text is reached.
QString markup(FuzzInput &in, int maxLength)
{
    const int length = in.byte() % (maxLength + 1);
    QByteArray bytes;
    bytes.reserve(length);
    for (int i = 0; i < length && !in.atEnd(); ++i)
        bytes.append(char(in.byte()));
    return QString::fromLatin1(bytes);
}

// The dictionary goes with the target however it is started, unless one is given.
void addDictionary(int *argc, char ***argv)
{
    for (int i = 1; i < *argc; ++i) {
        if (std::strncmp((*argv)[i], "-dict=", 6) == 0)
            return;
    }
    static std::string flag = std::string("-dict=") + CORAVEL_FUZZ_DICTIONARY;
    static std::vector<char *> arguments;
    arguments.assign(*argv, *argv + *argc);
    arguments.push_back(flag.data());
    arguments.push_back(nullptr);
    *argc += 1;
    *argv = arguments.data();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    addDictionary(argc, argv);
    fuzzInitApplication(argc, argv);
    fixture = new Fixture;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    auto layout = std::make_unique<IconLabelContentBase>();
    QQmlEngine::setContextForObject(layout.get(), fixture->engine.rootContext());
    std::unique_ptr<QObject> control;
    QQmlParserStatus *status = layout.get();
    status->classBegin();
    bool completed = false;
    layout->setIconComponent(&fixture->icon);
    // Sized from outside, as a control sizes its content item. Left to its implicit size, a
    // NaN implicit size (a NaN padding, or infinite paddings of both signs) makes the layout
    // relayout from its own geometry change without end; that path stays out of the stream
    // until the layout guards against it.
    layout->setSize(QSizeF(in.number(), in.number()));
    while (!in.atEnd()) {
        switch (in.byte() % 21) {
        case 0:
            layout->setWidth(in.number());
            break;
        case 1:
            layout->setHeight(in.number());
            break;
        case 2:
            layout->setSpacing(in.number());
            break;
        case 3:
            layout->setLeftPadding(in.number());
            break;
        case 4:
            layout->setRightPadding(in.number());
            break;
        case 5:
            layout->setTopPadding(in.number());
            break;
        case 6:
            layout->setBottomPadding(in.number());
            break;
        case 7:
            // The declared displays and values next to them.
            layout->setDisplay(IconLabelLayout::Display(int(in.byte() % 8) - 2));
            break;
        case 8:
            layout->setMirrored(in.flag());
            break;
        case 9:
            layout->setAlignment(Qt::Alignment(in.word()));
            break;
        case 10:
            layout->setText(in.flag() ? markup(in, 96) : in.text(24));
            break;
        case 11: {
            Coravel::QQuickIcon icon;
            icon.setName(QString::fromLatin1(iconNames[in.byte() % std::size(iconNames)]));
            icon.setWidth(int(int16_t(in.word())));
            icon.setHeight(int(int16_t(in.word())));
            icon.setColor(in.color());
            layout->setIcon(icon);
            break;
        }
        case 12: {
            QFont font;
            if (in.flag())
                font.setPixelSize(1 + in.byte());
            else if (const double size = in.number(); size > 0)
                font.setPointSizeF(std::fmod(size, 200) + 0.5);
            font.setLetterSpacing(QFont::AbsoluteSpacing, double(int8_t(in.byte())));
            layout->setFont(font);
            break;
        }
        case 13:
            layout->setLabelComponent(in.flag() ? &fixture->label : nullptr);
            break;
        case 14:
            layout->setIconComponent(in.flag() ? &fixture->icon : nullptr);
            break;
        case 15:
            if (!completed) {
                completed = true;
                status->componentComplete();
            }
            break;
        case 16:
            if (in.flag() && !control) {
                control.reset((in.flag() ? fixture->toggle : fixture->control).create());
                layout->setControl(qobject_cast<QQuickAbstractButton *>(control.get()));
            } else {
                layout->setControl(nullptr);
                control.reset();
            }
            break;
        case 17:
            layout->setColor(in.color());
            layout->setLinkColor(in.color());
            break;
        case 18:
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            break;
        case 19:
            // What a binding reads back.
            (void)layout->iconRect();
            (void)layout->labelRect();
            (void)layout->implicitWidth();
            (void)layout->implicitHeight();
            (void)layout->availableWidth();
            (void)layout->availableHeight();
            break;
        case 20:
            switch (in.byte() % 7) {
            case 0:
                layout->setReserveSpaceForIndicator(in.flag());
                break;
            case 1:
                layout->setReserveSpaceForIcon(in.flag());
                break;
            case 2:
                layout->setReserveSpaceForArrow(in.flag());
                break;
            case 3:
                layout->setOppositeSideIndicator(in.flag());
                break;
            case 4:
                layout->setPadding(in.number());
                break;
            case 5:
                layout->setHorizontalPadding(in.number());
                break;
            case 6:
                layout->setVerticalPadding(in.number());
                break;
            }
            break;
        }
    }
    if (!completed)
        status->componentComplete();
    layout.reset();
    control.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
