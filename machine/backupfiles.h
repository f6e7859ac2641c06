#pragma once

#include <QString>

#include "manifest.h"

// Why the backup's file of a drive cannot be used: missing, no regular file, changed since the
// backup (its SHA-256), or not from a drive of the manifest's type; empty when it passes.
QString backupFileProblem(const QString &dir, const ManifestDrive &drive);

// Names a device type id as the drives' files and messages name it.
QString modelOfType(int hwType);
