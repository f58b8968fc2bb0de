// Tesra.WheelHandler: scrolls a Flickable by wheel and touchpad input over it, and shows its
// scroll bars while it does.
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
    // The target's bars (scroll bars or scroll indicators). Moving the content by itself does
    // not activate them, as a flick does: the handler makes a bar active while it scrolls along
    // the bar, and gives it back its resting state a moment after the last step, as a Flickable
    // ends a movement of its own.
    Q_PROPERTY(QQuickItem *verticalScrollBar READ verticalScrollBar WRITE setVerticalScrollBar NOTIFY
            verticalScrollBarChanged FINAL)
    Q_PROPERTY(QQuickItem *horizontalScrollBar READ horizontalScrollBar WRITE setHorizontalScrollBar NOTIFY
            horizontalScrollBarChanged FINAL)
    QML_NAMED_ELEMENT(WheelHandler)

public:
    explicit TesraWheelHandler(QObject *parent = nullptr);
    ~TesraWheelHandler() override;

    QQuickItem *target() const;
    void setTarget(QQuickItem *target);
    QQuickItem *verticalScrollBar() const;
    void setVerticalScrollBar(QQuickItem *bar);
    QQuickItem *horizontalScrollBar() const;
    void setHorizontalScrollBar(QQuickItem *bar);

    // Pixels one notch of a mouse wheel (an angle delta of 120) scrolls: the platform's wheel
    // scroll lines, each a line of the default font.
    static qreal notchStep();

    // How long after its last step a wheel movement ends (ms): the bars it showed rest then.
    static constexpr int MovementEndDelay = 100;

Q_SIGNALS:
    void targetChanged();
    void verticalScrollBarChanged();
    void horizontalScrollBarChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    // Returns whether the content moved.
    bool scroll(QWheelEvent *event);
    void setBar(int axis, QQuickItem *bar);

    std::unique_ptr<TesraWheelHandlerPrivate> d;
};
