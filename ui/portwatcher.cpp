/*
 * A timer drives check(), which compares fresh port lists with the stored ones and signals only a
 * difference.
 */
#include "portwatcher.h"

namespace {

QStringList currentExtraPorts()
{
    return extraPortPaths(qEnvironmentVariable("VORLANE_EXTRA_PORTS"));
}

} // namespace

PortWatcher::PortWatcher(QObject *parent) : QObject(parent), enumerate(enumerateSerialPorts)
{
    // Ports present at construction are the baseline and raise no signal.
    last = enumerate();
    lastExtra = currentExtraPorts();
    timer.setInterval(kIntervalMs);
    connect(&timer, &QTimer::timeout, this, &PortWatcher::check);
    timer.start();
}

void PortWatcher::setEnumerator(Enumerator enumerator)
{
    enumerate = std::move(enumerator);
}

void PortWatcher::check()
{
    const QList<PortRecord> now = enumerate();
    const QStringList extra = currentExtraPorts();
    if (now == last && extra == lastExtra)
        return;
    // Stored before the signal, so a slot calling extraPorts() gets the new list.
    last = now;
    lastExtra = extra;
    emit portsChanged(now);
}

void PortWatcher::pause()
{
    timer.stop();
}

void PortWatcher::resume()
{
    if (timer.isActive())
        return;
    timer.start();
    // Compares with the lists from before the pause, so a change made meanwhile is signalled at
    // once.
    check();
}
