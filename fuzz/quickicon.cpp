// The icon value type as QML reaches it, through its gadget's meta-object: every property
// written with names, URLs and extreme sizes and reset, on copies that share their data. A
// copy must stay as it was when the original changes, and equal values must compare equal.
#include "natives.h"
#include "qquickicon.h"

#include <cstdio>
#include <cstdlib>

using Coravel::QQuickIcon;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzInitApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const QMetaObject &meta = QQuickIcon::staticMetaObject;
    QQuickIcon icons[3];
    for (int step = 0; step < 64 && !in.atEnd(); ++step) {
        QQuickIcon &icon = icons[in.byte() % 3];
        const QMetaProperty property = meta.property(meta.propertyOffset() + in.byte() % 6);
        switch (in.byte() % 4) {
        case 0:
        case 1: {
            const QVariant value = FuzzNatives::valueFor(in, property.metaType(), {});
            const QQuickIcon before = icons[(&icon - icons + 1) % 3];
            property.writeOnGadget(&icon, value);
            if (before != icons[(&icon - icons + 1) % 3]) {
                std::fprintf(stderr, "icon: writing %s changed another icon\n", property.name());
                std::abort();
            }
            break;
        }
        case 2:
            property.resetOnGadget(&icon);
            break;
        default: {
            QQuickIcon &other = icons[in.byte() % 3];
            other = icon;
            if (other != icon || other.isEmpty() != icon.isEmpty()) {
                std::fprintf(stderr, "icon: a copy does not equal its original\n");
                std::abort();
            }
            break;
        }
        }
    }
    return 0;
}
