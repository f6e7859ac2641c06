/*
 * Builds the translated names and result lines for drives, leaving out the parts that are not
 * known.
 */
#include "machineresult.h"

#include <QCoreApplication>

QString machineDriveLabel(const QString &model, qint64 serial)
{
    // An empty model gives an empty label even when the serial number is known; machineDriveName
    // then returns the bus address alone, without a trailing comma.
    if (model.isEmpty() || serial < 0)
        return model;
    return QCoreApplication::translate("MachineResult", "%1 serial %2").arg(model).arg(serial);
}

QString machineDriveName(int address, const QString &model, qint64 serial)
{
    const QString at = QCoreApplication::translate("MachineResult", "Bus address %1").arg(address);
    const QString label = machineDriveLabel(model, serial);
    return label.isEmpty() ? at : QStringLiteral("%1, %2").arg(at, label);
}

QString machineLineText(const MachineLine &line)
{
    const QString at =
        QCoreApplication::translate("MachineResult", "Bus address %1").arg(line.address);
    const QString name = line.drive.isEmpty() ? at : QStringLiteral("%1, %2").arg(at, line.drive);
    return QStringLiteral("%1: %2").arg(name, line.result);
}
