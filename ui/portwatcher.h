#pragma once

#include <QList>
#include <QObject>
#include <QTimer>
#include <functional>

#include "portlist.h"

// Follows the machine's serial ports: enumerates them about once a second and says when they
// changed (an adapter plugged in or pulled out), the extra ports named in VORLANE_EXTRA_PORTS
// included. What the port list does with it is the window's decision; the window pauses the
// watcher while it has no use for the ports (an enumeration costs milliseconds of its thread).
class PortWatcher : public QObject
{
    Q_OBJECT

public:
    using Enumerator = std::function<QList<PortRecord>()>;
    static constexpr int kIntervalMs = 1000;

    explicit PortWatcher(QObject *parent = nullptr);
    // Where the ports come from (the system's serial ports unless set; tests set their own).
    void setEnumerator(Enumerator enumerator);
    // The ports found by the last enumeration.
    QList<PortRecord> ports() const { return last; }
    // The extra ports of VORLANE_EXTRA_PORTS as they were resolved by the last look.
    QStringList extraPorts() const { return lastExtra; }
    // Enumerates now.
    void check();
    // No more looks until resume().
    void pause();
    // Enumerates now and about once a second from then on; nothing when not paused.
    void resume();
    bool isWatching() const { return timer.isActive(); }

signals:
    void portsChanged(QList<PortRecord> ports);

private:
    QTimer timer;
    Enumerator enumerate;
    QList<PortRecord> last;
    QStringList lastExtra;
};
