#pragma once

#include <QString>
#include <functional>

// Says how far a machine operation has come before each drive: the drive's place, their number
// and what is done with it. False stops the operation there, between two drives.
using MachineProgress = std::function<bool(int done, int total, const QString &what)>;

// Turns a message of the worker or the settings loader (a small HTML text) into plain text.
using PlainText = std::function<QString(const QString &html)>;

// A drive as the results name it: "VARO Pro serial 21000003", the model alone where the serial
// number is not known, empty where neither is.
QString machineDriveLabel(const QString &model, qint64 serial = -1);
// The same with its bus address first: "Bus address 3, VARO Pro serial 21000003".
QString machineDriveName(int address, const QString &model = QString(), qint64 serial = -1);

// One drive's line of a machine operation's result: its bus address, the drive (as found, or
// as the backup has it) and what came of it.
struct MachineLine
{
    int address = 0;
    QString drive;
    QString result;
};

// The line as one text: "Bus address 3, VARO Pro serial 21000003: restored from ...".
QString machineLineText(const MachineLine &line);
