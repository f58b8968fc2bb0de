// Tesra.MnemonicData: gives a labelled item a keyboard mnemonic that is unique in its window.
//
// An item states its label, its kind of control and whether it currently takes part; the
// framework answers with a key sequence for a Shortcut ("Alt+S") and the label as rich text with
// the chosen character underlined. Assignment is per window and lazy: see mnemonicdata.cpp.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqml.h>

#include <memory>

class QQuickItem;
class QQuickWindow;
class TesraMnemonicRegistry;
class TesraMnemonicDataPrivate;

class TesraMnemonicData : public QObject
{
    Q_OBJECT
    // Only enabled holders take part; the style binds this to the control's enabled && visible.
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged FINAL)
    Q_PROPERTY(ControlType controlType READ controlType WRITE setControlType NOTIFY controlTypeChanged FINAL)
    // Plain text; "&x" asks for x as the mnemonic and "&&" stands for a literal ampersand.
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged FINAL)
    // "Alt+<key>", or empty when the holder has no mnemonic.
    Q_PROPERTY(QString sequence READ sequence NOTIFY sequenceChanged FINAL)
    // The label as rich text with the mnemonic character in <u>..</u>; always escaped.
    Q_PROPERTY(QString richTextLabel READ richTextLabel NOTIFY richTextLabelChanged FINAL)
    QML_NAMED_ELEMENT(MnemonicData)
    QML_UNCREATABLE("MnemonicData is only available as an attached property")
    QML_ATTACHED(TesraMnemonicData)

public:
    // Declared in order of precedence: earlier kinds choose their characters first.
    enum ControlType { DialogButton, MenuItem, ActionElement };
    Q_ENUM(ControlType)

    explicit TesraMnemonicData(QObject *attachee = nullptr);
    ~TesraMnemonicData() override;

    static TesraMnemonicData *qmlAttachedProperties(QObject *object);

    bool enabled() const;
    void setEnabled(bool enabled);
    ControlType controlType() const;
    void setControlType(ControlType type);
    QString label() const;
    void setLabel(const QString &label);

    QString sequence() const;
    QString richTextLabel() const;

Q_SIGNALS:
    void enabledChanged();
    void controlTypeChanged();
    void labelChanged();
    void sequenceChanged();
    void richTextLabelChanged();

private:
    friend class TesraMnemonicRegistry;
    friend class TesraMnemonicDataPrivate;

    // A label with its markers resolved: the shown text and the position of an explicit "&x".
    struct Parsed
    {
        QString text;
        int explicitIndex = -1;
    };
    static Parsed parse(const QString &label);

    bool takesPart() const;
    void updateWindow();
    void inputsChanged(bool hadKey);
    // Stores the result for a mnemonic at that index of the shown text (-1: none) and returns
    // which results changed; notify() announces what has been collected.
    int store(int mnemonicIndex);
    void notify();

    std::unique_ptr<TesraMnemonicDataPrivate> d;
};
