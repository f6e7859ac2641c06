// The read of all parameters and the apply with several parameters per exchange, on a link
// whose exchanges are latency-bound (or when asked for). The results, the reports and the
// rules are those of one parameter per exchange: nothing is taken from a reply that did not
// bring every value, a failed exchange ends the read, and writes are never repeated except to
// find which one the drive refused (a plain parameter written again with its own value).
#include "connection.h"

#include <QDebug>

#include "applynotes.h"
#include "batchtransfer.h"
#include "bus.h"
#include "registers.h"
#include "workerlog.h"

void Connection::setBatchMode(BatchMode mode)
{
    batchMode = static_cast<int>(mode);
}

// Decided at the start of a task from the exchanges made so far on this connection, so a task
// never changes its way half-way. Once the link has shown itself latency-bound it stays so
// until the connection ends: the adapter does not change, and fewer, longer exchanges must not
// make it look quick again.
bool Connection::batchThisTask()
{
    switch (static_cast<BatchMode>(batchMode.load())) {
    case BatchMode::On:
        return true;
    case BatchMode::Off:
        return false;
    case BatchMode::Auto:
        break;
    }
    if (!linkLatencyBound)
        linkLatencyBound = latencyBound(linkHealth.figures(linkClock.elapsed()));
    return linkLatencyBound;
}

// kRangeReadsPerExchange parameters per instant command; false when an exchange failed and
// ended the read. The parameters of a failed exchange keep the values they had.
bool Connection::readRangesBatched(Parameters &set, const QString &model)
{
    QList<int> rows;
    for (int i = 0; i < set.count(); ++i) {
        Parameter p = set.at(i);
        if (p.existsOnDevice(model)) {
            rows.append(i);
            continue;
        }
        p.value = -1;
        set.replaceAt(i, p);
    }
    for (int first = 0; first < rows.size(); first += kRangeReadsPerExchange) {
        const QList<int> batch = rows.mid(first, kRangeReadsPerExchange);
        QList<int> addresses;
        for (const int row : batch)
            addresses.append(set.at(row).addr);
        QList<RangeValues> values;
        const int status =
            readWithRetries([&] { return readRanges(busHandle, currentNode, addresses, &values); });
        busStatus |= status;
        for (int k = 0; k < values.size(); ++k) {
            Parameter p = set.at(batch.at(k));
            p.value = p.fromDrive(values.at(k).value);
            p.min = p.fromDrive(values.at(k).min);
            p.max = p.fromDrive(values.at(k).max);
            set.replaceAt(batch.at(k), p);
            if (p.name == QLatin1String("CM"))
                controlMode = truncateToInt32(p.value);
        }
        if (busStatus != kStatusOk)
            qCDebug(workerLog) << "err2 " << busStatus;
        if (errorReported)
            readDeviceStatus();
        const QString report = commErrorReportAt(addresses.first(), -1);
        if (!report.isEmpty())
            emit error(report);
        if (status != kStatusOk)
            return false;
    }
    return true;
}

// Writes the entries in order, as many per exchange as fit; a register whose writing makes the
// drive act goes alone. oneByteReturns: the return mode was set just before. Each write is
// noted as for one parameter per exchange (writeNoted): a batch sent as the adapter went away
// is unanswered as a whole.
void Connection::writeBatches(const QList<Parameter> &entries, bool oneByteReturns)
{
    QList<BatchWrite> writes;
    for (const Parameter &p : entries)
        writes.append({p.addr, p.toDrive(p.value)});
    for (int first = 0; first < writes.size() && !portLost();) {
        int count = writesThatFit(writes, first, !oneByteReturns);
        for (int k = 0; k < count; ++k) {
            if (reg::actingRegisterEffect(writes.at(first + k).address) != nullptr)
                count = k == 0 ? 1 : k;
        }
        const QList<Parameter> batch = entries.mid(first, count);
        if (count == 1 && reg::actingRegisterEffect(writes.at(first).address) != nullptr) {
            oneByteReturns = writeAlone(batch.first());
        } else {
            qint32 flags = 0;
            const int status = writeBatch(busHandle, currentNode, writes, first, count,
                                          !oneByteReturns, &flags);
            busStatus |= status;
            oneByteReturns = settleBatch(batch, status, flags);
        }
        first += count;
    }
}

// A register that makes the drive act, written in an exchange of its own as without batches;
// true when the one-byte returns still hold.
bool Connection::writeAlone(const Parameter &p)
{
    const int status = writeNoted(p.name, p.addr, p.toDrive(p.value));
    busStatus |= status;
    if (!errorReported)
        return status == kStatusOk;
    readDeviceStatus();
    const QString report = commErrorReport(&p);
    if (!report.isEmpty())
        emit error(report);
    return false;
}

// What one batched write exchange left: a failed exchange is reported with the parameters it
// carried (never written again); flags the drive showed are traced to the write it refused.
// True when the one-byte returns still hold.
bool Connection::settleBatch(const QList<Parameter> &batch, int status, qint32 flags)
{
    QStringList names;
    for (const Parameter &p : batch)
        names << p.name;
    if (status != kStatusOk) {
        if (portLost()) {
            writesUnanswered << names;
            return false; // the adapter's message says it, once
        }
        if (errorReported)
            readDeviceStatus();
        const QString report = commErrorReport();
        if (!report.isEmpty())
            emit error(report + unsettledBatchNote(names));
        return false;
    }
    writesAnswered << names;
    if (flags == 0)
        return true;
    findRefusedWrites(batch);
    return false;
}

// The drive showed its error flags during a batched write: they are read and cleared, then the
// batch is written again one parameter per exchange in the same order, the flags read after
// each, and every write the drive refuses is reported with its parameter. Flags that no single
// write raises again are reported as they are, with the parameters of the batch.
void Connection::findRefusedWrites(const QList<Parameter> &batch)
{
    QStringList names;
    for (const Parameter &p : batch)
        names << p.name;
    readDeviceStatus();
    const int batchFlags = deviceStatus;
    if (static_cast<unsigned>(busStatus) > kStatusOk) {
        const QString report = commErrorReport();
        if (!report.isEmpty())
            emit error(report + unexplainedFlagsNote(names));
        return;
    }
    deviceStatus = 0;
    int explained = 0;
    for (const Parameter &p : batch) {
        qCDebug(workerLog) << "       SET PARAM AGAIN " << p.name << p.value;
        busStatus |= writeParameter(busHandle, currentNode, p.addr, p.toDrive(p.value));
        readDeviceStatus();
        explained |= deviceStatus;
        const QString report = commErrorReport(&p);
        if (!report.isEmpty())
            emit error(report);
        if (portLost())
            return;
    }
    deviceStatus = batchFlags & ~explained;
    const QString report = commErrorReport();
    if (!report.isEmpty())
        emit error(report + unexplainedFlagsNote(names));
}
