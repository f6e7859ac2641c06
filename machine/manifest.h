#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>

// The manifest of a machine backup, machine.json beside the drives' settings files: which
// drive each file came from and the file's SHA-256, so that a restore puts every file back
// into the right axis and never a file that changed since.
struct ManifestDrive
{
    int address = 0;
    QString model; // model name without the maker, e.g. "VARO Pro"
    int hwType = 0;
    qint64 serial = 0;
    int fwVersion = 0;
    int vxFwVersion = 0;
    QString file;   // name of its settings file in the backup folder
    QString sha256; // of the file as saved, lower-case hexadecimal
};

struct MachineManifest
{
    QDateTime created; // UTC
    QString programVersion;
    QString port;
    QList<ManifestDrive> drives; // in address order

    const ManifestDrive *drive(int address) const;
};

namespace machinefile {

// The manifest's name in a backup folder.
inline constexpr char kManifestName[] = "machine.json";
// The format a manifest names, and the version this program writes and reads.
inline constexpr char kFormat[] = "vorlane-machine-backup";
constexpr int kVersion = 1;

// A drive's file name: bus address, model and serial number, e.g. "003-VARO_Pro-21000003.drc".
QString driveFileName(int address, const QString &model, qint64 serial);
QByteArray manifestJson(const MachineManifest &manifest);
// Reads DIR/machine.json; empty on success, otherwise why the folder is no machine backup.
QString readManifest(const QString &dir, MachineManifest *out);
// SHA-256 of a regular file in lower-case hexadecimal; empty (and the reason) when unreadable.
QString fileSha256(const QString &path, QString *problem);

} // namespace machinefile
