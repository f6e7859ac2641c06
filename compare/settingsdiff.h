#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <limits>

#include "parameters.h"
#include "settingsfile.h"

// Why a value of the file would not reach the drive through a load and an apply.
enum class NotApplied {
    DeviceType, // the file's device type: only compared, never taken
    ReadOnly,   // never written to a drive
    NotOnModel, // the drive's model has no such parameter: never written
    OutOfRange, // outside the range the drive reported: the drive would refuse it
};

// One parameter whose value in the file differs from the base's (the drive's, or the first
// file's).
struct SettingDifference
{
    QString name;
    // NaN: the base's drive has no such parameter (never read)
    double base = std::numeric_limits<double>::quiet_NaN();
    // What a load and an apply would give the drive, in the pages' units: the file's value
    // through its page field and the drive's integer.
    double file = 0;
    double inFile = 0; // the value as the file writes it
    double min = 0;    // the base's range
    double max = 0;
    QList<NotApplied> notApplied;
};

struct SettingsDiff
{
    QString refusal;   // why a load refuses the file: then nothing is compared
    QString warning;   // what a load would warn about (another device type)
    QString baseModel; // model of the base's device type; empty when unknown
    // What a load and an apply would change on the drive, in table order.
    QList<SettingDifference> differences;
    // Values that differ but that a load and an apply never write (read-only ones such as the
    // serial number, those the model lacks): listed apart, never a difference.
    QList<SettingDifference> notWritten;

    bool equal() const { return refusal.isEmpty() && differences.isEmpty(); }
};

// Predicts what loading the settings file onto the base set and applying it would change:
// the file's values go through the load and the page fields (rounded, clamped and packed as
// they do it) and are compared as the drive's integers. The base's device type (HWTYPE) names
// its model; when it is 0 (no drive was identified) neither the model nor the range is checked
// and the device type is not compared. A file the load refuses is only refused; identity values
// (firmware versions, serial number, build revision) are listed apart when they differ.
SettingsDiff diffSettings(const Parameters &base, const QString &path, const DeviceNamer &namer);

// The reason in words, e.g. "outside the drive's range 0 to 32767".
QString notAppliedText(NotApplied reason, const SettingDifference &row, const QString &model);
