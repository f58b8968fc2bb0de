#pragma once

#include <QColor>
#include <QMetaType>
#include <QSharedDataPointer>
#include <QString>
#include <QUrl>

QT_BEGIN_NAMESPACE
class QObject;
QT_END_NAMESPACE

namespace Coravel {

class QQuickIconPrivate;

// What an icon item is asked to show: a theme name or a source, a requested size, a tint and
// whether the image may be cached. A value type with implicitly shared data; QML reaches it
// through the meta-object of the property that holds it.
class QQuickIcon
{
    Q_GADGET
    Q_PROPERTY(QString name READ name WRITE setName RESET resetName FINAL)
    Q_PROPERTY(QUrl source READ source WRITE setSource RESET resetSource FINAL)
    Q_PROPERTY(int width READ width WRITE setWidth RESET resetWidth FINAL)
    Q_PROPERTY(int height READ height WRITE setHeight RESET resetHeight FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor RESET resetColor FINAL)
    Q_PROPERTY(bool cache READ cache WRITE setCache RESET resetCache FINAL)

public:
    QQuickIcon();
    QQuickIcon(const QQuickIcon &other);
    ~QQuickIcon();
    QQuickIcon &operator=(const QQuickIcon &other);

    // Also compares the resolved sources: one relative source in two documents is two images.
    bool operator==(const QQuickIcon &other) const;
    bool operator!=(const QQuickIcon &other) const { return !(*this == other); }

    // Neither a name nor a source; size, colour and cache play no part.
    bool isEmpty() const;

    QString name() const;
    void setName(const QString &name);
    void resetName();

    QUrl source() const;
    // Writing or resetting the source forgets its resolved form.
    void setSource(const QUrl &source);
    void resetSource();
    // The source as the document that gave it resolved it: a relative source names a file
    // beside that document, not beside whoever draws it. The source itself until resolved.
    QUrl resolvedSource() const;
    // Resolves a relative source against the document of the owner (the object whose property
    // was written), unless it was resolved already, maybe by another owner on its way here.
    void ensureRelativeSourceResolved(const QObject *owner);
    // Takes the resolved form that another icon value found for the same source.
    void setResolvedSource(const QUrl &resolved);

    int width() const;
    void setWidth(int width);
    void resetWidth();

    int height() const;
    void setHeight(int height);
    void resetHeight();

    QColor color() const;
    void setColor(const QColor &color);
    void resetColor();

    bool cache() const;
    void setCache(bool cache);
    void resetCache();

private:
    QSharedDataPointer<QQuickIconPrivate> d;
};

} // namespace Coravel
