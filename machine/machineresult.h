#pragma once

#include <QString>
#include <functional>

// Says how far a machine operation has come before each drive: the drive's place, their number
// and what is done with it. False stops the operation there, between two drives.
using MachineProgress = std::function<bool(int done, int total, const QString &what)>;

// Turns a message of the worker or the settings loader (a small HTML text) into plain text.
using PlainText = std::function<QString(const QString &html)>;

// A drive as the results name it: "Bus address 3, VARO Pro serial 21000003"; the model and the
// serial number where known.
QString machineDriveName(int address, const QString &model = QString(), qint64 serial = -1);
