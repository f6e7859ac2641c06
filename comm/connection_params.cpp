#include "connection.h"

#include <QDebug>
#include <QMutexLocker>
#include <cmath>

#include "bus.h"
#include "registers.h"

namespace {

struct RangeRead
{
    int status = 0;   // OR of every step
    int executed = 0; // the execution alone
};

// Reads the value, minimum and maximum of one parameter in one instant command.
RangeRead readValueAndRange(int handle, int node, int addr, qint32 raw[3])
{
    RangeRead r;
    r.status = queueParameterRead(handle, addr) | queueParameterRead(handle, addr | reg::kAttrMin) |
               queueParameterRead(handle, addr | reg::kAttrMax);
    if (r.status != kStatusOk)
        qDebug() << "err1 " << r.status;
    r.executed = executeInstant(handle, node);
    r.status |= r.executed;
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < 4; ++k)
            r.status |= nextReturnValue(handle, &raw[i]);
    }
    return r;
}

} // namespace

void Connection::readAllTask()
{
    Parameters set = snapshotParameters();
    const QString model = driveIdentity.model;
    for (int i = 0; i < set.count(); ++i) {
        Parameter p = set.at(i);
        if (!p.existsOnDevice(model)) {
            p.value = -1;
            set.replaceAt(i, p);
            continue;
        }
        qint32 raw[3] = {0, 0, 0};
        RangeRead read;
        busStatus |= readWithRetries([&] {
            read = readValueAndRange(busHandle, currentNode, p.addr, raw);
            return read.status;
        });
        p.value = p.fromDrive(raw[0]);
        p.min = p.fromDrive(raw[1]);
        p.max = p.fromDrive(raw[2]);
        set.replaceAt(i, p);
        if (busStatus != kStatusOk)
            qDebug() << "err2 " << busStatus;
        if (errorReported)
            readDeviceStatus();
        const QString report = commErrorReportAt(p.addr, -1);
        if (!report.isEmpty())
            emit error(report);
        if (read.executed != kStatusOk)
            break;
        if (p.name == QLatin1String("CM"))
            controlMode = truncateToInt32(p.value);
    }
    {
        QMutexLocker locker(&queueLock);
        params = set;
    }
    emit parametersRetreived(set, false);
}

void Connection::applyTask()
{
    qDebug() << "   SET PARAMS";
    const Parameters set = snapshotParameters();
    startRecorder();
    writeParam(reg::kReturnMode, 3);
    const QString model = driveIdentity.model;
    for (int i = 0; i < set.count(); ++i) {
        const Parameter p = set.at(i);
        if (!p.existsOnDevice(model))
            continue;
        qDebug() << "       SET PARAM " << i << p.name << p.value;
        if (p.readonly)
            continue;
        if (p.name == QLatin1String("CM")) {
            const int mode = truncateToInt32(p.value);
            if (static_cast<double>(controlMode) != p.value)
                emit controlModeChanged(mode);
            controlMode = mode;
        }
        busStatus |= writeParameter(busHandle, currentNode, p.addr, p.toDrive(p.value));
        if (errorReported) {
            readDeviceStatus();
            const QString report = commErrorReport(&p);
            if (!report.isEmpty())
                emit error(report);
        }
    }
    for (int slot = 1; slot <= 3; ++slot)
        applyOverride(set, slot);
}

// Writes one raw address/value override after the regular parameters.
void Connection::applyOverride(const Parameters &set, int slot)
{
    if (slot < 1 || slot > 3)
        return;
    const QString n = QString::number(slot);
    const Parameter addr = set.byName(QStringLiteral("overrideAddr") + n);
    const Parameter value = set.byName(QStringLiteral("overrideVal") + n);
    if (addr.value == 0)
        return;
    qDebug() << "overriding " << addr.value << " to " << value.value;
    const int target = static_cast<quint16>(truncateToInt32(addr.value));
    const qint32 raw = truncateToInt32(value.value);
    busStatus |= writeParameter(busHandle, currentNode, target, raw);
    if (errorReported) {
        readDeviceStatus();
        const QString report = commErrorReportAt(target, raw);
        if (!report.isEmpty())
            emit error(report);
    }
}

// Starts a scope capture that was armed to begin with the next apply.
void Connection::startRecorder()
{
    int trigger = 0;
    {
        QMutexLocker locker(&queueLock);
        if (!armOnApply)
            return;
        trigger = triggerValue;
        armOnApply = false;
    }
    busStatus |= writeParameter(busHandle, currentNode, reg::kScopeTrigger, trigger);
    capturePending = true;
}

void Connection::configureCapture(double rate, int triggerIndex, const QList<bool> &flags)
{
    QMutexLocker locker(&queueLock);
    requestedRate = rate;
    if (triggerIndex == 1) {
        armOnApply = true;
        triggerValue = 1;
    } else {
        armOnApply = false;
        triggerValue = triggerIndex <= 0 ? triggerIndex + 1 : triggerIndex;
    }
    selectedCount = 0;
    for (int i = 0; i < captureChannels.size() && i < flags.size(); ++i)
        captureChannels[i].selected = flags.at(i);
    for (const CaptureData &c : std::as_const(captureChannels)) {
        if (c.selected)
            ++selectedCount;
    }
}
