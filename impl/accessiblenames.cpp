#include "accessiblenames.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuick/private/qquickaccessibleattached_p.h>
#include <QtQuickTemplates2/private/qquickabstractbutton_p.h>

namespace {

void rename(QQuickAbstractButton *button)
{
    const QString text = button->text();
    if (!text.contains(QLatin1Char('&')))
        return;
    auto *attached
        = qobject_cast<QQuickAccessibleAttached *>(qmlAttachedPropertiesObject<QQuickAccessibleAttached>(button, true));
    // A name the application gave, or one that is no longer the raw text, is left as it is.
    if (!attached || attached->wasNameExplicitlySet() || attached->name() != text)
        return;
    attached->setNameImplicitly(AccessibleNames::withoutMnemonicMarkers(text));
}

void renameAll(QQuickItem *item)
{
    if (auto *button = qobject_cast<QQuickAbstractButton *>(item))
        AccessibleNames::follow(button);
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        renameAll(child);
}

// One receiver for every followed button, so that a button is connected once however often it
// is followed; the sender of a name change is the button's attached Accessible object.
class Follower : public QObject, public QAccessible::ActivationObserver
{
public:
    static Follower *instance()
    {
        static Follower *follower = [] {
            auto *made = new Follower;
            QAccessible::installActivationObserver(made);
            return made;
        }();
        return follower;
    }

    // Only once the template's write is over does the attached object say whether the name was
    // the application's, so the new name is read after the event loop has run.
    void nameChanged()
    {
        QPointer<QQuickAbstractButton> button
            = qobject_cast<QQuickAbstractButton *>(sender() ? sender()->parent() : nullptr);
        if (!button)
            return;
        QMetaObject::invokeMethod(
            this,
            [button] {
                if (button)
                    rename(button);
            },
            Qt::QueuedConnection);
    }

    void accessibilityActiveChanged(bool active) override
    {
        if (!active)
            return;
        // Each control names itself from its text in the same notification; this runs after.
        QMetaObject::invokeMethod(
            this,
            [] {
                const QWindowList windows = QGuiApplication::allWindows();
                for (QWindow *window : windows) {
                    if (auto *quickWindow = qobject_cast<QQuickWindow *>(window))
                        renameAll(quickWindow->contentItem());
                }
            },
            Qt::QueuedConnection);
    }
};

} // namespace

QString AccessibleNames::withoutMnemonicMarkers(const QString &text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
            plain.append(text.at(i));
            continue;
        }
        plain.append(c);
    }
    return plain;
}

void AccessibleNames::follow(QQuickAbstractButton *button)
{
    Follower *follower = Follower::instance();
    if (!button || !QAccessible::isActive())
        return;
    // The template names the button after its text on completion and on every change of text;
    // each time, the name is written again without markers.
    auto *attached
        = qobject_cast<QQuickAccessibleAttached *>(qmlAttachedPropertiesObject<QQuickAccessibleAttached>(button, true));
    if (!attached)
        return;
    QObject::connect(
        attached, &QQuickAccessibleAttached::nameChanged, follower, &Follower::nameChanged, Qt::UniqueConnection);
    rename(button);
}
