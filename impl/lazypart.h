// LazyPart: makes a part of a control, an implementation document named by `part`, the first
// time `when` holds, and keeps it. Most parts show only in states that most instances never
// reach (a checked tab's side lines, a focus ring, a pressed background): declared up front,
// every instance would pay for them; made from a handler, every document would carry its own
// maker. A piece is a bare QObject with one binding, and every piece of an engine makes its
// parts from one compiled component per document, made on first use.
//
// A piece is itself an object of the control, though, and costs about as much to create as a
// handler and a latch: where a document has a handler that can make the part anyway (or a
// single cheap one would do), it calls Parts.make() instead, which makes the part in the same
// way from the same components.
//
// The part's parent is its host, the item the piece is declared in (or the object given to
// Parts.make()): it reads what it needs from there (an item part through its parent, any part
// through the attached LazyPart.host). A part that a piece makes comes as its state arrives,
// also while the control is being built: LazyPart.settled is false while it is made and turns
// true at once after, so that it can grow or fade in from the state it would have been in, as
// a part that was there already would.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqml.h>
#include <QtQml/qqmlparserstatus.h>

QT_BEGIN_NAMESPACE
class QQmlComponent;
class QQmlEngine;
class QQuickItem;
QT_END_NAMESPACE

class LazyPart;

// What a part (and each object in it) learns of the piece that made it.
class LazyPartAttached : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    // The item (or object) the piece is declared in.
    Q_PROPERTY(QObject *host READ host CONSTANT FINAL)
    // False while a piece makes the part; true from just after.
    Q_PROPERTY(bool settled READ settled NOTIFY settledChanged FINAL)

public:
    explicit LazyPartAttached(QObject *object);

    QObject *host() const { return m_host; }
    bool settled() const { return m_settled; }
    void setSettled(bool settled);

Q_SIGNALS:
    void settledChanged();

private:
    friend class LazyPart;
    QPointer<QObject> m_host;
    bool m_settled = true;
};

class LazyPart : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    QML_ATTACHED(LazyPartAttached)
    // The implementation document to make, by its type name ("FocusRing").
    Q_PROPERTY(QString part READ part WRITE setPart FINAL)
    Q_PROPERTY(bool when READ when WRITE setWhen NOTIFY whenChanged FINAL)
    // False: the part is destroyed whenever `when` stops holding, and made again when it next
    // holds (a part that must not outlive its state).
    Q_PROPERTY(bool keep READ keep WRITE setKeep FINAL)
    // The part, once made; null before.
    Q_PROPERTY(QObject *object READ object NOTIFY objectChanged FINAL)

public:
    explicit LazyPart(QObject *parent = nullptr);
    ~LazyPart() override;

    QString part() const { return m_part; }
    void setPart(const QString &part);
    bool when() const { return m_when; }
    void setWhen(bool when);
    bool keep() const { return m_keep; }
    void setKeep(bool keep);
    QObject *object() const { return m_object; }

    // The component of an implementation document, one per engine and document, made on first
    // use; for a part that Qt or a native item makes itself from a component.
    static QQmlComponent *component(QQmlEngine *engine, const QString &part);
    // Makes the document part for host: its parent (and parent item, for an item in an item),
    // settled or arriving. Null if the document cannot be made.
    static QObject *make(QObject *host, const QString &part, bool settled, QQuickItem *scene = nullptr);
    static void drop(QObject *part);

    static LazyPartAttached *qmlAttachedProperties(QObject *object);

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void whenChanged();
    void objectChanged();

private:
    void dropObject();

    QString m_part;
    QObject *m_object = nullptr;
    bool m_when = false;
    bool m_keep = true;
    bool m_complete = false;
};

// The components of the implementation documents that Qt or a native item makes itself (a
// table's selection handles, the icon of an icon-and-label content), shared as LazyPart shares
// its parts' components.
class Parts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // ContentIcon's, read by every icon-and-label content: a property read costs a binding less
    // than a call.
    Q_PROPERTY(QQmlComponent *contentIcon READ contentIcon CONSTANT FINAL)
    // SelectionHandleTopLeft's and SelectionHandleBottomRight's, for a table's selection
    // rectangle.
    Q_PROPERTY(QQmlComponent *selectionHandleTopLeft READ selectionHandleTopLeft CONSTANT FINAL)
    Q_PROPERTY(QQmlComponent *selectionHandleBottomRight READ selectionHandleBottomRight CONSTANT FINAL)

public:
    QQmlComponent *contentIcon() const;
    QQmlComponent *selectionHandleTopLeft() const;
    QQmlComponent *selectionHandleBottomRight() const;
    Q_INVOKABLE QQmlComponent *component(const QString &part) const;
    // Makes the part for host, as a piece does once its condition holds; for a handler. An
    // item part is drawn in scene, if given, else in host.
    Q_INVOKABLE QObject *make(QObject *host, const QString &part, QQuickItem *scene = nullptr) const;
    // Takes a part made so out of the scene at once and deletes it later.
    Q_INVOKABLE void drop(QObject *part) const;

private:
    // Looked up once: one singleton an engine, and every content reads the icon's.
    mutable QQmlComponent *m_contentIcon = nullptr;
    mutable QQmlComponent *m_selectionHandleTopLeft = nullptr;
    mutable QQmlComponent *m_selectionHandleBottomRight = nullptr;
};
