#include "backupfiles.h"

#include <QDir>

#include "modelname.h"
#include "settingsfile.h"

QString backupFileProblem(const QString &dir, const ManifestDrive &drive)
{
    const QString path = QDir(dir).filePath(drive.file);
    QString why;
    const QString sha256 = machinefile::fileSha256(path, &why);
    if (sha256.isEmpty())
        return QStringLiteral("%1: %2").arg(drive.file, why);
    if (sha256 != drive.sha256)
        return QCoreApplication::translate("MachineBackup", "%1 has changed since the backup (its "
                                                            "SHA-256 is not the manifest's)")
            .arg(drive.file);
    for (const Parameter &entry : settingsFileEntries(path)) {
        if (entry.name == QLatin1String("HWTYPE") && entry.value != drive.hwType)
            return QCoreApplication::translate("MachineBackup", "%1 was saved from device type %2, "
                                                                "the manifest says %3")
                .arg(drive.file)
                .arg(entry.value)
                .arg(drive.hwType);
    }
    return QString();
}

QString modelOfType(int hwType)
{
    return deviceModelName(hwType, false);
}
