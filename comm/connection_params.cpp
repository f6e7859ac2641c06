#include "connection.h"

#include <QDebug>
#include <QMutexLocker>
#include <cmath>

#include "batchtransfer.h"
#include "bus.h"
#include "registers.h"
#include "workerlog.h"

namespace {

// What a parameter write can carry: a 14-bit address and a 30-bit signed value.
constexpr qint32 kMaxParameterAddress = 0x3FFF;
constexpr qint32 kMinBusValue = -(1 << 29);
constexpr qint32 kMaxBusValue = (1 << 29) - 1;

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
        qCDebug(workerLog) << "err1 " << r.status;
    r.executed = executeInstant(handle, node);
    r.status |= r.executed;
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < 4; ++k)
            r.status |= nextReturnValue(handle, &raw[i]);
    }
    return r;
}

// The window's edits win over a read that ran while they were handed over for an apply: its
// values are kept for the writable entries; the ranges and the read-only values are the drive's.
Parameters keepHandedOverValues(const Parameters &read, const Parameters &handedOver,
                                const QString &model)
{
    Parameters merged = read;
    for (int i = 0; i < merged.count(); ++i) {
        Parameter p = merged.at(i);
        const Parameter edited = handedOver.byName(p.name);
        if (p.readonly || !p.existsOnDevice(model) || edited.name != p.name)
            continue;
        p.value = edited.value;
        merged.replaceAt(i, p);
    }
    return merged;
}

} // namespace

void Connection::readAllTask()
{
    Parameters set = snapshotParameters();
    const QString model = driveIdentity.model;
    const bool complete =
        batchThisTask() ? readRangesBatched(set, model) : readRangesOneByOne(set, model);
    {
        QMutexLocker locker(&queueLock);
        if (handOverPending && driveSetRead)
            set = keepHandedOverValues(set, params, model);
        params = set;
        handOverPending = false; // the edits are in the set now
    }
    driveSetRead = driveSetRead || complete;
    emit parametersRetreived(set, false);
}

// One instant command per parameter; false when an exchange failed and ended the read.
bool Connection::readRangesOneByOne(Parameters &set, const QString &model)
{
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
            qCDebug(workerLog) << "err2 " << busStatus;
        if (errorReported)
            readDeviceStatus();
        const QString report = commErrorReportAt(p.addr, -1);
        if (!report.isEmpty())
            emit error(report);
        if (read.executed != kStatusOk)
            return false;
        if (p.name == QLatin1String("CM"))
            controlMode = truncateToInt32(p.value);
    }
    return true;
}

// A write of the apply, noted by what became of it: answered, or sent as the adapter went
// away. A write after the loss sends nothing (the bus lets nothing through) and is not noted.
int Connection::writeNoted(const QString &name, int address, qint32 value)
{
    if (portLost())
        return writeParameter(busHandle, currentNode, address, value);
    const int status = writeParameter(busHandle, currentNode, address, value);
    if (status == kStatusOk)
        writesAnswered << name;
    else if (portLost())
        writesUnanswered << name;
    return status;
}

void Connection::applyTask()
{
    qCDebug(workerLog) << "   SET PARAMS";
    writesAnswered.clear();
    writesUnanswered.clear();
    const Parameters set = takeHandedOverParameters();
    QStringList only;
    {
        QMutexLocker locker(&queueLock);
        only.swap(applyOnly);
    }
    const bool batched = only.isEmpty() && batchThisTask();
    startRecorder();
    writeParam(reg::kReturnMode, 3);
    const bool oneByteReturns = busStatus == kStatusOk && !errorReported;
    const QString model = driveIdentity.model;
    QList<Parameter> writes;
    for (int i = 0; i < set.count(); ++i) {
        const Parameter p = set.at(i);
        if (!p.existsOnDevice(model))
            continue;
        if (!only.isEmpty()) {
            if (only.contains(p.name) && !writeNamedParameter(p))
                return;
            continue;
        }
        qCDebug(workerLog) << "       SET PARAM " << i << p.name << p.value;
        if (p.readonly)
            continue;
        if (p.name == QLatin1String("CM")) {
            const int mode = truncateToInt32(p.value);
            if (static_cast<double>(controlMode) != p.value)
                emit controlModeChanged(mode);
            controlMode = mode;
        }
        if (batched) {
            writes.append(p); // written below, in order
            continue;
        }
        busStatus |= writeNoted(p.name, p.addr, p.toDrive(p.value));
        if (errorReported) {
            readDeviceStatus();
            const QString report = commErrorReport(&p);
            if (!report.isEmpty())
                emit error(report);
        }
    }
    if (batched)
        writeBatches(writes, oneByteReturns);
    if (only.isEmpty()) {
        for (int slot = 1; slot <= 3; ++slot)
            applyOverride(set, slot);
    }
}

// Writes one parameter that was asked for by name and checks the drive's command error flags
// right after it; false, with the report sent, when the write or the drive failed.
bool Connection::writeNamedParameter(const Parameter &p)
{
    qCDebug(workerLog) << "       SET NAMED PARAM " << p.name << p.value;
    if (p.readonly)
        return true;
    busStatus |= writeNoted(p.name, p.addr, p.toDrive(p.value));
    const auto ok = [this] { return static_cast<unsigned>(busStatus) <= kStatusOk; };
    if (ok())
        readDeviceStatus();
    if (ok() && deviceStatus == 0) {
        if (p.name == QLatin1String("CM"))
            controlMode = truncateToInt32(p.value);
        return true;
    }
    const QString report = commErrorReport(&p);
    if (!report.isEmpty())
        emit error(report);
    return false;
}

// Writes one raw address/value override after the regular parameters. A pair the bus cannot
// carry as given (an address beyond 14 bits, a value beyond 30) would reach another parameter
// or another value: it is refused instead.
void Connection::applyOverride(const Parameters &set, int slot)
{
    if (slot < 1 || slot > 3)
        return;
    const QString n = QString::number(slot);
    const Parameter addr = set.byName(QStringLiteral("overrideAddr") + n);
    const Parameter value = set.byName(QStringLiteral("overrideVal") + n);
    if (addr.value == 0)
        return;
    qCDebug(workerLog) << "overriding " << addr.value << " to " << value.value;
    const qint32 target = truncateToInt32(addr.value);
    const qint32 raw = truncateToInt32(value.value);
    if (target < 1 || target > kMaxParameterAddress || raw < kMinBusValue || raw > kMaxBusValue) {
        emit error(tr("Parameter override %1 was not written: its address %2 and value %3 must "
                      "lie within 1 to %4 and %5 to %6.")
                       .arg(slot)
                       .arg(addr.value, 0, 'g', 12)
                       .arg(value.value, 0, 'g', 12)
                       .arg(kMaxParameterAddress)
                       .arg(kMinBusValue)
                       .arg(kMaxBusValue));
        return;
    }
    busStatus |=
        writeNoted(QStringLiteral("override%1 (address %2)").arg(slot).arg(target), target, raw);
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

void Connection::setApplyOnly(const QStringList &names)
{
    QMutexLocker locker(&queueLock);
    applyOnly = names;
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
