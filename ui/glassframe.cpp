/*
 * Extends the window frame through the window manager and keeps the affected widgets in step with
 * desktop composition. A successful extension registers the widget with one shared notifier
 * window; a composition message arriving there sets the background attribute of the registered
 * widgets and repaints them.
 */
#include "glassframe.h"

#include "dwm.h"

#include <QCoreApplication>

namespace {

WindowNotifier *notifier()
{
    static WindowNotifier *instance = nullptr;
    // Made at the first successful extension, so a refused one creates no extra native window.
    if (!instance) {
        instance = new WindowNotifier;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, instance, &QObject::deleteLater);
    }
    return instance;
}

} // namespace

bool isCompositionEnabled()
{
    return glass::compositionEnabled();
}

bool extendFrameIntoClientArea(QWidget *widget, int left, int top, int right, int bottom)
{
    if (!glass::frameExtensionAvailable())
        return false;
    // winId() creates the native window if there is none yet, so this works before the widget is
    // shown.
    const bool done =
        glass::extendFrame(static_cast<std::uintptr_t>(widget->winId()), left, top, right, bottom);
    if (done)
        notifier()->addWidget(widget);
    widget->setAttribute(Qt::WA_TranslucentBackground, done);
    return done;
}

WindowNotifier::WindowNotifier()
{
    // A native window of its own, so that the desktop's top-level notices reach it.
    winId();
}

void WindowNotifier::addWidget(QWidget *widget)
{
    widgets.append(widget);
}

void WindowNotifier::compositionChanged()
{
    const bool enabled = isCompositionEnabled();
    for (const QPointer<QWidget> &widget : std::as_const(widgets)) {
        // A destroyed widget leaves a null QPointer in the list, which is skipped.
        if (!widget)
            continue;
        widget->setAttribute(Qt::WA_NoSystemBackground, enabled);
        widget->update();
    }
}

bool WindowNotifier::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    if (eventType == "windows_generic_MSG" &&
        glass::nativeMessageNumber(message) == glass::kCompositionChangedMessage)
        compositionChanged();
    return QWidget::nativeEvent(eventType, message, result);
}
