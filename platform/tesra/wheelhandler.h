// Tesra.WheelHandler: scrolls a Flickable by wheel and touchpad input over it.
#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqml.h>

#include <memory>

class QWheelEvent;

class TesraWheelHandlerPrivate;

class TesraWheelHandler : public QObject
{
    Q_OBJECT
    // The Flickable to scroll (a scroll view's contentItem, a ListView, ...). Anything without
    // the Flickable's content properties is left alone.
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged FINAL)
    QML_NAMED_ELEMENT(WheelHandler)

public:
    explicit TesraWheelHandler(QObject *parent = nullptr);
    ~TesraWheelHandler() override;

    QQuickItem *target() const;
    void setTarget(QQuickItem *target);

    // Pixels one notch of a mouse wheel (an angle delta of 120) scrolls: the platform's wheel
    // scroll lines, each a line of the default font.
    static qreal notchStep();

Q_SIGNALS:
    void targetChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Returns whether the content moved.
    bool scroll(QWheelEvent *event);

    std::unique_ptr<TesraWheelHandlerPrivate> d;
};
