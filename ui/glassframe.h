#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// The glass frame of the main window where the desktop composes windows (Windows with
// composition on). Everywhere else both calls report false and touch nothing.
bool isCompositionEnabled();
// Extends the frame over the widget's client area (-1 margins: the whole window). On success the
// widget is registered with the WindowNotifier and drawn translucent; on a refusal it is drawn
// opaque; without the window manager nothing is touched.
bool extendFrameIntoClientArea(QWidget *widget, int left, int top, int right, int bottom);

// Never shown: its native window receives the desktop's notice that composition was switched on
// or off, and the registered widgets follow it.
class WindowNotifier : public QWidget
{
public:
    WindowNotifier();
    void addWidget(QWidget *widget);
    // Every registered widget draws its system background only while composition is off.
    void compositionChanged();

protected:
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    QList<QPointer<QWidget>> widgets;
};
