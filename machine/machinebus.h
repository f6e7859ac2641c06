#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "modelname.h"
#include "nodetype.h"
#include "parameters.h"

// What a machine operation asks of the worker, one drive at a time. Every call returns once
// the worker has finished with it (bounded in time). The worker's messages reach the user
// through the implementation (vorlanectl prints them as they come, the window's dialog lists
// them); the calls say whether they succeeded.
class MachineBus
{
public:
    virtual ~MachineBus() = default;

    virtual QString port() const = 0;
    // The drives a scan finds; false when the port could not be used. *spoiled: the addresses
    // whose replies came back spoiled, so that what answers there is not known;
    // *lateTimeoutMs: the scan's time-out when replies came later than it (drives may be
    // missing from the list), 0 otherwise.
    virtual bool scan(QList<NodeType> *nodes, QList<int> *spoiled, int *lateTimeoutMs) = 0;
    // Connects and identifies; false when the drive was refused or did not answer, with
    // *unanswered set when nothing at all answers at the address.
    virtual bool connect(int address, bool *unanswered) = 0;
    // The connected drive runs its bootloader.
    virtual bool upgradeMode() = 0;
    virtual DriveIdentity identity() = 0;
    virtual int firmwareVersion() = 0;
    // Every parameter of the connected drive; false unless every read succeeded.
    virtual bool readAll(Parameters *set) = 0;
    // Applies the set and reads every parameter back; false when any of it failed.
    virtual bool applyAndReadBack(const Parameters &set, Parameters *after) = 0;
    // Stores the applied parameters in the drive's non-volatile memory.
    virtual bool store() = 0;
    virtual void disconnect() = 0;
    // The adapter went away: nothing more can reach any drive.
    virtual bool adapterLost() = 0;
    // After a loss during an apply: the writes the drive answered, and the one sent as the
    // adapter went away, whose reply never came.
    virtual void writesBeforeLoss(QStringList *answered, QStringList *unanswered) = 0;
};
