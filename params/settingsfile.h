#pragma once

#include <QString>
#include <functional>

#include "parameters.h"

// Drive settings files (".drc"): a small header and the whole parameter set in INI form.
// Both return an empty text on success and the user's message otherwise.

// The version written into the header and the versions a load accepts.
constexpr int kSettingsFileVersion = 110;
constexpr int kSettingsFileOldVersion = 100;

// Writes the set to the file, keeping keys of an existing file that are not written again.
// The old file is replaced only by a complete new one; a file that is no settings file is
// left alone. On failure *reason, when given, receives the system's reason.
QString saveSettings(const Parameters &set, const QString &path, QString *reason = nullptr);

// Names a device type id for the device-type warning (e.g. "VARO Pro").
using DeviceNamer = std::function<QString(int hwType)>;

// Loads the values and ranges of the file's entries into the set by name; addresses, scaling,
// offsets and read-only flags stay the set's. A refused file (version, unknown parameter, a
// value that is no number, an override aimed at a register with an effect, read error, no
// regular file, a file cut short: no entries or fewer than its count) leaves the set unchanged;
// identity values (firmware versions, serial, build revision) become -1 and the set's device type
// stays. A file from another device type loads with a message starting "Warning"; entries the file
// lacks keep their values. *loaded, when given, tells whether the set took the file's values (the
// message may be in another language).
QString loadSettings(Parameters &set, const QString &path, const DeviceNamer &modelName,
                     bool *loaded = nullptr);

// The file's entries as written (identity values included), in file order, without any check:
// what a comparison lists. Empty for a file that cannot be read as settings or was cut short.
QList<Parameter> settingsFileEntries(const QString &path);

// Entries that say which drive a file came from (firmware versions, serial number, build
// revision): never taken from a file.
bool isIdentityParameter(const QString &name);
