#include "connection.h"

#include <algorithm>

#include "bus.h"
#include "commerrorreport.h"
#include "registers.h"
#include "tasks.h"

// Bus routines shared by the task bodies. All address the drive at the node address copied at
// the top of the loop turn and OR their status into busStatus.

// A spoiled reply to a read is asked again once the stale input is gone: as often as the user
// allowed, and once in any case while a task that only reads runs. A read that fails again
// there ends that task's retries, so a drive that went silent costs one wait more, not one per
// read. Writes are never repeated.
int Connection::readWithRetries(const std::function<int()> &exchange)
{
    int status = exchange();
    const int retries = std::max(readRetries.load(), retryFailedRead ? 1 : 0);
    // A port whose adapter has gone is not asked again.
    for (int left = retries; status != kStatusOk && left > 0 && !portLost(); --left) {
        dropStaleInput(busHandle);
        status = exchange();
    }
    if (status != kStatusOk)
        retryFailedRead = false;
    return status;
}

int Connection::readParam(int address, qint32 *value)
{
    const int status =
        readWithRetries([&] { return readParameters(busHandle, currentNode, address, value); });
    busStatus |= status;
    return status;
}

int Connection::readParam2(int a1, qint32 *v1, int a2, qint32 *v2)
{
    const int status =
        readWithRetries([&] { return readParameters(busHandle, currentNode, a1, v1, a2, v2); });
    busStatus |= status;
    return status;
}

int Connection::readParam3(int a1, qint32 *v1, int a2, qint32 *v2, int a3, qint32 *v3)
{
    const int status = readWithRetries(
        [&] { return readParameters(busHandle, currentNode, a1, v1, a2, v2, a3, v3); });
    busStatus |= status;
    return status;
}

// Each index written to the sample index register answers with the sample at that index.
int Connection::readSampleBatch(int first, int count, QList<qint32> *samples)
{
    const int status = readWithRetries([&] {
        samples->clear();
        int s = 0;
        for (int k = first; k < first + count; ++k)
            s |= queueSubcommand(busHandle, kValue24, k);
        s |= executeInstant(busHandle, currentNode);
        for (int k = 0; k < count; ++k) {
            qint32 sample = 0;
            s |= nextReturnValue(busHandle, &sample);
            if (s != kStatusOk)
                break;
            samples->append(sample);
        }
        return s;
    });
    busStatus |= status;
    return status;
}

// One reported write: its status replaces busStatus. A quiet write also forgets the handle's
// flags; otherwise, once errors have been reported, each write is checked at once.
void Connection::writeParam(int address, qint32 value, bool quiet)
{
    takeCommFaults(busHandle); // the earlier flags are forgotten, and so is what caused them
    busStatus = writeParameter(busHandle, currentNode, address, value);
    if (quiet) {
        clearStatusFlags(busHandle);
        return;
    }
    if (errorReported) {
        readDeviceStatus();
        const QString report = commErrorReportAt(address, value);
        if (!report.isEmpty())
            emit error(report);
    }
}

void Connection::instantWrite(int address, qint32 value)
{
    busStatus |= writeParameter(busHandle, currentNode, address, value);
}

// Reads the drive's command error flags and clears them in the same exchange.
void Connection::readDeviceStatus()
{
    deviceStatus = 0;
    int status = queueParameterRead(busHandle, reg::kCommandErrors);
    status |= queueParameterWrite(busHandle, reg::kCommandErrors, 0);
    status |= executeInstant(busHandle, currentNode);
    qint32 value = 0;
    for (int i = 0; i < 4; ++i)
        status |= nextReturnValue(busHandle, &value);
    qint32 discarded = 0;
    for (int i = 0; i < 2; ++i)
        status |= nextReturnValue(busHandle, &discarded);
    deviceStatus = value;
    busStatus |= status;
}

// Turns the collected flags into the user's message; a message ends the connection.
QString Connection::commErrorReport(const Parameter *entry)
{
    QString text;
    const int commFaults = takeCommFaults(busHandle);
    // A lost adapter is reported once, after the task, instead of once per exchange.
    if (connected && !portLost())
        text = commErrorReportText(busStatus, deviceStatus, entry, commFaults);
    if (!text.isEmpty()) {
        errorReported = true;
        reportedInTask = true;
        addTask(task::Disconnect);
    }
    busStatus = 0;
    deviceStatus = 0;
    return text;
}

QString Connection::commErrorReportAt(int address, double value)
{
    Parameter p;
    p.name = QStringLiteral("undefined");
    p.addr = address;
    p.value = value;
    return commErrorReport(&p);
}
