#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "statusreadings.h"

// Status bits the history watches besides the fault register: the ones that stop a drive.
namespace watchedbit {
constexpr qint32 kEnabled = 0x0010;
constexpr qint32 kFaultStopped = 0x0020;
constexpr qint32 kSafeTorqueOff = 0x0080;
constexpr qint32 kPermanentStop = 0x8000;
constexpr qint32 kAll = kEnabled | kFaultStopped | kSafeTorqueOff | kPermanentStop;
} // namespace watchedbit

// One change of the fault register or of the watched status bits between two polls.
struct FaultEvent
{
    QDateTime time;
    bool first = false;       // the state found by the first poll of the connection
    bool reconnected = false; // the first poll after a reconnection to the same drive
    qint32 faultsBefore = 0;
    qint32 faultsAfter = 0;
    qint32 statusBefore = 0; // watched bits only
    qint32 statusAfter = 0;
    qint32 location1 = 0; // fault location IDs of the poll that saw the change
    qint32 location2 = 0;
};

// The changes of a drive's faults and stop conditions during one connection, kept in memory.
// Fed with every successful status poll; nothing is read or written for it.
class FaultHistory
{
public:
    // Oldest events are let go beyond this many.
    static constexpr int kMaxEvents = 10000;

    // Keeps an event for the connection's first poll and for every poll whose faults or
    // watched status bits differ from the poll before; true when it kept one.
    bool note(const StatusReadings &poll, const QDateTime &when);
    // Forgets everything: a new connection starts.
    void clear();
    // A connection to a drive starts; drive names it (driveKey), empty when it is not known.
    // The drive of the history keeps it, and its next poll is kept as the reconnection with
    // the changes since the last poll before; any other drive starts a new history. True
    // when the history was kept.
    bool startConnection(const QString &drive);
    // What tells drives apart: the device type with the serial number (and unique id, where
    // the model has one); empty when the serial number is not known.
    static QString driveKey(qint64 hwType, qint64 serial, qint64 uid);

    const QList<FaultEvent> &events() const { return kept; } // oldest first
    int dropped() const { return droppedCount; }

    // The event in words, e.g. "Over current fault appeared, Fault stopped on (fault location
    // IDs 1201, 0)".
    static QString describe(const FaultEvent &event);
    // An event's time as the history shows it, to the millisecond.
    static QString timeText(const QDateTime &time);
    // The time and the words of an event on one line.
    static QString line(const FaultEvent &event);
    // Every event, newest first, one line each, for the clipboard.
    QString text() const;

private:
    QList<FaultEvent> kept;
    int droppedCount = 0;
    bool seen = false;
    bool reconnecting = false;
    QString connectedDrive;
    qint32 faults = 0;
    qint32 status = 0;
};
