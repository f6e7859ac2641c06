#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <limits>

#include "parameters.h"
#include "settingsfile.h"

// Why a value of the file would not reach the drive through a load and an apply.
enum class NotApplied {
    UnknownName, // this program does not know the name: the load refuses the whole file
    DeviceType,  // the file's device type: only compared, never taken
    ReadOnly,    // never written to a drive
    NotOnModel,  // the drive's model has no such parameter: never written
    OutOfRange,  // outside the range the drive reported: the drive would refuse it
};

// One parameter whose value in the file differs from the base's (the drive's, or the first
// file's), or that only the file has.
struct SettingDifference
{
    QString name;
    // NaN: the base has no such entry, or its drive has no such parameter (never read)
    double base = std::numeric_limits<double>::quiet_NaN();
    double file = 0;
    double min = 0; // the base's range
    double max = 0;
    QList<NotApplied> notApplied;
};

struct SettingsDiff
{
    QString refusal;   // why a load would refuse the file as a whole; empty when it loads
    QString warning;   // what a load would warn about (another device type)
    QString baseModel; // model of the base's device type; empty when unknown
    QList<SettingDifference> differences; // in table order, then the names the table lacks

    bool equal() const { return refusal.isEmpty() && differences.isEmpty(); }
};

// Compares the settings file with the base set: what loading the file onto it would change,
// compared as the drive's integers, and what of that a load and an apply would not bring to
// the drive. The base's device type (HWTYPE) names its model; when it is 0 (no drive was
// identified) neither the model nor the range is checked. The load's own checks run as for a
// real load, so a file it refuses is said to be refused; identity values (firmware versions,
// serial number, build revision) are never compared.
SettingsDiff diffSettings(const Parameters &base, const QString &path, const DeviceNamer &namer);

// The reason in words, e.g. "outside the range 0 to 32767".
QString notAppliedText(NotApplied reason, const SettingDifference &row, const QString &model);
