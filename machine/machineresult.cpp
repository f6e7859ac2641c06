#include "machineresult.h"

#include <QCoreApplication>

QString machineDriveName(int address, const QString &model, qint64 serial)
{
    const QString at = QCoreApplication::translate("MachineResult", "Bus address %1").arg(address);
    if (model.isEmpty())
        return at;
    if (serial < 0)
        return QStringLiteral("%1, %2").arg(at, model);
    return QCoreApplication::translate("MachineResult", "%1, %2 serial %3")
        .arg(at, model)
        .arg(serial);
}
