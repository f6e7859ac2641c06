#pragma once

#include <QList>
#include <QString>

#include "machinebus.h"
#include "machineresult.h"

// One drive of a machine backup.
struct BackupDrive
{
    enum class Outcome {
        Saved,        // its file is in the backup
        InBootloader, // it runs its bootloader: it has no settings to save
        Failed,       // it could not be saved: the backup was not made
        NotReached,   // the backup had stopped before it
    };
    int address = 0;
    QString model;
    qint64 serial = -1; // -1: not known
    QString file;
    Outcome outcome = Outcome::NotReached;
    QString detail; // why it failed
};

struct BackupResult
{
    bool complete = false;      // the folder is in place, with every drive that runs its firmware
    QString problem;            // why not; nothing was saved then
    bool targetRefused = false; // the folder was refused before the bus was used
    QList<BackupDrive> drives;
};

// Why the folder cannot receive a machine backup, before the bus is touched; empty when it can.
// A folder that is not empty is replaced only when allowed and only when it holds an earlier
// machine backup (its machine.json).
QString backupTargetProblem(const QString &dir, bool replace);

// Scans the bus and saves every drive that runs its firmware into its own settings file, with
// the manifest, into a new folder that takes the name dir only once every file is in it and
// read back. Any failure (a drive silent, a spoiled reply, the adapter gone, a full disk)
// leaves dir as it was.
BackupResult backupMachine(MachineBus &bus, const QString &dir, bool replace,
                           const MachineProgress &progress = {});

// The drive's line of the result: "saved to 001-VARO_Pro-21000001.drc", or why not.
MachineLine backupLine(const BackupDrive &drive);
