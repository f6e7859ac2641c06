#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include "machinebus.h"
#include "machineresult.h"
#include "manifest.h"
#include "settingsdiff.h"

// One drive of a comparison of the bus with a machine backup.
struct CompareDrive
{
    enum class State {
        Same,         // its settings are the file's
        Differs,      // loading its file would change what the diff lists
        Replaced,     // another serial number than the backup's there (compared all the same)
        OtherModel,   // another model than the backup's there (compared all the same)
        Missing,      // in the backup, but nothing answers at its address
        Added,        // on the bus, not in the backup
        InBootloader, // runs its bootloader: not compared
        FileRefused,  // the backup's file fails its checks or a load refuses it
        NotRead,      // it answered, but could not be read: not compared
    };
    int address = 0;
    State state = State::Same;
    bool inBackup = false;
    ManifestDrive backup; // when in the backup
    QString model;        // as found on the bus; empty when not read
    qint64 serial = -1;
    QString detail; // why the file is refused or the drive was not read
    SettingsDiff diff;
    bool compared = false; // diff holds the comparison of the drive with its file

    // Anything that keeps the bus from being the backup: every state but Same, and but a drive
    // in its bootloader that the backup does not have (a backup has no settings of it).
    bool differs() const
    {
        return state != State::Same && !(state == State::InBootloader && !inBackup);
    }
};

struct CompareResult
{
    QString problem;            // the folder is no usable backup, or the bus could not be scanned
    bool refusedInput = false;  // the problem is the folder's
    QList<CompareDrive> drives; // in address order
};

// Compares every drive of the backup and every drive on the bus: reads only.
CompareResult compareMachine(MachineBus &bus, const QString &dir,
                             const MachineProgress &progress = {});

// The drive's line: how it compares. The worker's and the loader's messages are small HTML
// texts: plain turns them into the caller's.
MachineLine compareLine(const CompareDrive &drive, const PlainText &plain);
// The line and, below it, the indented table of what a load would change, for a terminal.
QString compareDriveText(const CompareDrive &drive, const PlainText &plain);
QJsonObject compareResultJson(const CompareResult &result, const PlainText &plain);
