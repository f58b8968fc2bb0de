// A driver for the natives that QML reaches through properties and invokable methods: the
// fuzzer's bytes become a stream of writes (values of the property's type, from a dictionary
// of markup, URLs, names and extreme numbers or as they come), resets, calls, resizes, moves
// between two windows and out of any, wheel turns and rendered frames. A target gives the
// objects to drive; items go into a window.
#pragma once

#include "fuzzinput.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>
#include <QVariant>
#include <QWheelEvent>

#include <array>
#include <climits>
#include <memory>

namespace FuzzNatives {

// Outside input a binding or an application can hand over.
inline QString dictionaryText(FuzzInput &in)
{
    static const std::array<const char *, 40> words = { "", " ", "light", "dark", "Light", "dark ", "system",
        "arrow-down", "go-next", "edit-copy", "document-open-symbolic", "nonexistent-icon", "icons/arrow-down.svg",
        "qrc:/qt/qml/org/orvik/tesra/icons/arrow-down.svg", "qrc:/nothing.svg", "file:///dev/zero", "file:///dev/null",
        "file:///etc/passwd", "file:///tmp/", "/", ":", "::", "http://example.invalid/a.svg", "image://provider/id",
        "data:image/svg+xml,<svg xmlns='http://www.w3.org/2000/svg' width='4096' "
        "height='4096'><rect width='100%' height='100%'/></svg>",
        "data:image/png;base64,AAAA", "a.png", "a.svg", "../../../../etc/hosts", "%00", "<b>bold</b>",
        "<img src=\"file:///dev/zero\" width=\"100000\" height=\"100000\">", "&amp;&&&", "<a href=\"x\">link</a>",
        "\xe2\x80\xae\xe2\x80\xad", "\xf0\x9f\x98\x80", "&\xcc\x81", "value", "color", "display" };
    switch (in.byte() % 4) {
    case 0:
        return in.text(64);
    case 1: {
        // Long and repeated: a path or a name far beyond what anyone types.
        QString one = QString::fromUtf8(words[in.byte() % words.size()]);
        return one.repeated(1 + in.byte() % 64);
    }
    default:
        return QString::fromUtf8(words[in.byte() % words.size()]);
    }
}

inline int extremeInt(FuzzInput &in)
{
    switch (in.byte() % 8) {
    case 0:
        return INT_MIN;
    case 1:
        return INT_MAX;
    case 2:
        return -1;
    case 3:
        return 0;
    case 4:
        return int(uint32_t(in.word()) | (uint32_t(in.word()) << 16));
    case 5:
        return -int(in.byte());
    default:
        return in.byte();
    }
}

// A value for a property or an argument of this type; invalid when the driver has none.
inline QVariant valueFor(FuzzInput &in, QMetaType type, const QList<QObject *> &objects)
{
    switch (type.id()) {
    case QMetaType::Bool:
        return in.flag();
    case QMetaType::Int:
        return extremeInt(in);
    case QMetaType::UInt:
        return uint(extremeInt(in));
    case QMetaType::Double:
        return in.number();
    case QMetaType::Float:
        return float(in.number());
    case QMetaType::QString:
        return dictionaryText(in);
    case QMetaType::QUrl:
        return QUrl(dictionaryText(in));
    case QMetaType::QColor:
        return in.color();
    case QMetaType::QVariant:
        return in.flag() ? QVariant(in.number()) : QVariant(dictionaryText(in));
    default:
        break;
    }
    if (type.flags() & QMetaType::IsEnumeration)
        return QVariant(type, nullptr).toInt() + extremeInt(in) % 8;
    if (type.flags() & QMetaType::PointerToQObject) {
        // Only what QML would let through: null or an object of the property's class.
        QList<QObject *> fitting;
        for (QObject *candidate : objects)
            if (type.metaObject() && candidate->metaObject()->inherits(type.metaObject()))
                fitting.append(candidate);
        const int pick = in.byte() % (fitting.size() + 1);
        QObject *object = pick < fitting.size() ? fitting.at(pick) : nullptr;
        QVariant value(type, &object);
        return value;
    }
    return QVariant();
}

// The largest item side the driver sets; NaN and infinities come as they are. A painted item
// (the pie chart) allocates its whole texture, as Qt's painted items do, so a few thousand
// pixels; the icon item, which bounds what it rasterises, is fed far larger sizes.
inline double maxItemSize = 4096;

struct Scene
{
    std::array<std::unique_ptr<QQuickWindow>, 2> windows;
    QList<QObject *> objects;
};

// Runs one input over the objects the target made, then lets the objects go.
template<typename Make> int run(const uint8_t *data, size_t size, Make make)
{
    FuzzInput in(data, size);
    Scene scene;
    for (auto &window : scene.windows) {
        window = std::make_unique<QQuickWindow>();
        window->resize(64, 64);
    }
    if (in.flag())
        scene.windows[0]->show();
    // The target's objects: items under the first window's content item, the rest parentless
    // and owned by the list.
    QList<QObject *> owned = make(in, scene.windows[0]->contentItem());
    scene.objects = owned;
    // Sub-objects a property hands out (grouped properties: corners, border, shadow, sizes).
    for (QObject *object : owned) {
        const QMetaObject *meta = object->metaObject();
        // Our own classes' groups only (an item's layer and anchors are Qt's).
        const int first = qobject_cast<QQuickItem *>(object) ? QQuickItem::staticMetaObject.propertyCount()
                                                             : meta->propertyOffset();
        for (int i = first; i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (!property.isWritable() && (property.metaType().flags() & QMetaType::PointerToQObject))
                if (QObject *group = property.read(object).value<QObject *>())
                    scene.objects.append(group);
        }
    }
    for (int step = 0; step < 48 && !in.atEnd() && !scene.objects.isEmpty(); ++step) {
        QObject *object = scene.objects.at(in.byte() % scene.objects.size());
        const QMetaObject *meta = object->metaObject();
        auto *item = qobject_cast<QQuickItem *>(object);
        switch (in.byte() % 9) {
        case 0:
        case 1:
        case 2: {
            // Properties of our own classes; an item's geometry is set below.
            const int first = item ? QQuickItem::staticMetaObject.propertyCount() : meta->propertyOffset();
            const int count = meta->propertyCount() - first;
            if (count <= 0)
                break;
            const QMetaProperty property = meta->property(first + in.byte() % count);
            if (!property.isWritable())
                break;
            const QVariant value = valueFor(in, property.metaType(), scene.objects);
            if (value.isValid())
                property.write(object, value);
            break;
        }
        case 3: {
            const int first = item ? QQuickItem::staticMetaObject.propertyCount() : meta->propertyOffset();
            const int count = meta->propertyCount() - first;
            if (count > 0) {
                const QMetaProperty property = meta->property(first + in.byte() % count);
                if (property.isResettable())
                    property.reset(object);
            }
            break;
        }
        case 4: {
            // Methods of our own classes (an item's grabToImage and the like are Qt's).
            const int first = item ? QQuickItem::staticMetaObject.methodCount() : meta->methodOffset();
            const int count = meta->methodCount() - first;
            if (count <= 0)
                break;
            const QMetaMethod method = meta->method(first + in.byte() % count);
            if (method.methodType() != QMetaMethod::Method && method.methodType() != QMetaMethod::Slot)
                break;
            if (method.parameterCount() > 4)
                break;
            std::array<QVariant, 4> arguments;
            std::array<QGenericArgument, 4> generic;
            bool ok = true;
            for (int p = 0; p < method.parameterCount(); ++p) {
                arguments[p] = valueFor(in, method.parameterMetaType(p), scene.objects);
                ok = ok && arguments[p].isValid();
                generic[p] = QGenericArgument(method.parameterMetaType(p).name(), arguments[p].constData());
            }
            if (!ok)
                break;
            QVariant returned(method.returnMetaType(), nullptr);
            QGenericReturnArgument result(method.returnMetaType().name(), returned.data());
            if (method.returnMetaType().id() == QMetaType::Void)
                method.invoke(object, Qt::DirectConnection, generic[0], generic[1], generic[2], generic[3]);
            else
                method.invoke(object, Qt::DirectConnection, result, generic[0], generic[1], generic[2], generic[3]);
            break;
        }
        case 5:
            if (item) {
                // Sizes up to maxItemSize, NaN and infinities included.
                double width = in.number();
                double height = in.number();
                if (std::isfinite(width))
                    width = std::fmod(width, maxItemSize);
                if (std::isfinite(height))
                    height = std::fmod(height, maxItemSize);
                item->setSize(QSizeF(width, height));
            }
            break;
        case 6:
            if (item) {
                // Into the other window, back, or out of any.
                const uint8_t where = in.byte() % 3;
                item->setParentItem(where == 2 ? nullptr : scene.windows[where]->contentItem());
            }
            break;
        case 7:
            for (auto &window : scene.windows) {
                if (in.flag())
                    window->show();
                if (window->isVisible()) {
                    // A frame: polish, synchronisation and the paint nodes (or painting).
                    const QImage frame = window->grabWindow();
                    Q_UNUSED(frame);
                }
            }
            break;
        case 8: {
            if (item && item->window()) {
                const QPoint angle(extremeInt(in) % 100000, extremeInt(in) % 100000);
                const QPoint pixels(in.byte() % 2 ? 0 : extremeInt(in) % 100000, extremeInt(in) % 100000);
                QWheelEvent wheel(QPointF(4, 4), QPointF(4, 4), pixels, angle, Qt::NoButton,
                    Qt::KeyboardModifiers(int(in.byte() & 0x0e) << 24), Qt::ScrollPhase(in.byte() % 5), in.flag());
                QCoreApplication::sendEvent(item, &wheel);
            }
            break;
        }
        }
        if (in.byte() % 8 == 0)
            QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    // They go before the windows they may be in; what another of them owns goes with its
    // owner, and what lives for the process (a singleton, marked "fuzzKeep") stays.
    QList<QPointer<QObject>> doomed;
    for (QObject *object : owned)
        if (!object->parent() && !object->property("fuzzKeep").toBool())
            doomed.append(object);
    for (const QPointer<QObject> &object : doomed)
        delete object.data();
    for (auto &window : scene.windows)
        window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}

} // namespace FuzzNatives

// Defines the fuzzer's entry points for a target whose objects `make(FuzzInput &, QQuickItem
// *parent)` creates.
#define CORAVEL_FUZZ_NATIVES(make)                                                                                     \
    extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)                                                       \
    {                                                                                                                  \
        fuzzInitApplication(argc, argv);                                                                               \
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);                                                  \
        return 0;                                                                                                      \
    }                                                                                                                  \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)                                            \
    {                                                                                                                  \
        return FuzzNatives::run(data, size, make);                                                                     \
    }
