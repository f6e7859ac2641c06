#pragma once

#include <QList>
#include <QString>

#include "machinebus.h"
#include "machineresult.h"
#include "manifest.h"
#include "restorecheck.h"

// One drive of a machine restore: how its checks came out and, once writing began, what was
// written to it.
struct RestoreDrive
{
    enum class Check {
        Passed,         // its file may be restored into it
        Replaced,       // another serial number than the backup's: restored only when named
        Missing,        // nothing answers at its address
        InBootloader,   // it runs its bootloader
        OtherModel,     // another model than the backup's: never restored
        FileRefused,    // its file fails its checks, or the settings loader refuses it
        OutOfRange,     // values of its file lie outside the drive's ranges
        NotRead,        // it answered, but could not be read
        NamedWrongly,   // named as replaced, but it has the backup's serial number
        ActingOverride, // an override stored in it makes it act: an apply would run it
    };
    enum class Outcome {
        NotWritten, // nothing was sent to it
        Restored,   // written, read back and found as the file says
        CutShort,   // writing began and did not end: some parameters may have been written
        DidNotTake, // written, but some values read back differ from the file's
        NotStored,  // restored, but the store into its non-volatile memory failed
    };
    ManifestDrive backup;
    QString model;         // as found on the bus; empty when not read
    qint64 serial = -1;    // as found on the bus
    bool replaced = false; // restored into a replaced drive, as allowed
    Check check = Check::Passed;
    Outcome outcome = Outcome::NotWritten;
    QString detail;
    bool adapterLost = false; // the restore was cut short by the adapter going away
    WritesAtLoss atLoss;      // then: which of its values that differ reached it

    int address() const { return backup.address; }
};

struct RestorePlan
{
    QString dir;
    QString problem;            // the folder is no usable backup, or the bus could not be used
    bool refusedInput = false;  // the problem is the folder's
    QList<RestoreDrive> drives; // the backup's drives, in address order
    QList<NodeType> added;      // drives on the bus that the backup does not have: left alone
    bool stored = false;        // the restore stored the parameters in every restored drive

    // Every check passed: writing may begin.
    bool passed() const;
    // The checks failed only for replaced drives that were not named.
    bool onlyReplacedRefused() const;
    // A file was refused (as against a drive or the bus failing the checks).
    bool fileRefused() const;
    // Every drive of the backup was restored.
    bool restored() const;
};

// Every check before the first write: the manifest, each file's SHA-256 and device type, each
// drive's model and serial number against the manifest (a replaced drive passes only when its
// address is in replaced), the settings loader and the drives' ranges. Reads only.
RestorePlan checkRestore(MachineBus &bus, const QString &dir, const QList<int> &replaced,
                         const MachineProgress &progress = {});

// Restores the checked plan one drive after another, each read again and found unchanged just
// before it is written, and stored in its non-volatile memory when store is set. Stops at the
// first drive that does not restore whole; the plan then tells which drives were written.
void runRestore(MachineBus &bus, RestorePlan &plan, bool store,
                const MachineProgress &progress = {});

// The drive's line: its checks before writing began, its outcome after.
MachineLine restoreCheckLine(const RestoreDrive &drive, const PlainText &plain);
MachineLine restoreOutcomeLine(const RestoreDrive &drive, const PlainText &plain);
// Which drives were written and which not, in one line, once writing began.
QString restoreSummaryText(const RestorePlan &plan);
