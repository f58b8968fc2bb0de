// AccessibleNames: what assistive technology reads as a button's name. A text that marks its own
// mnemonic ("&Open") is spoken without the marker ("Open"); the key stays reachable through the
// mnemonic itself. Qt's templates name a button after its raw text whenever accessibility is
// active, so the marker-free name is written after theirs: whenever a followed button's
// name becomes its raw text again, and once, for every button in every window, when accessibility is switched on.
// While accessibility is off nothing is connected or made.
#pragma once

#include <QObject>
#include <QtQml/qqml.h>

#include <QtQuickTemplates2/private/qquickabstractbutton_p.h>

class AccessibleNames : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The text as it reads: "&x" gives "x", "&&" a literal "&".
    Q_INVOKABLE static QString withoutMnemonicMarkers(const QString &text);

    // Names the button without its markers from now on, unless the application names it itself.
    Q_INVOKABLE static void follow(QQuickAbstractButton *button);
};
