// The bus overview: between tasks the worker looks at the other drives of the bus in turn,
// reading their status, faults and readings (never writing), one exchange at a time. A queued
// task or the connected drive's poll therefore waits for one exchange at most, and those
// exchanges wait a short time for a reply, so a silent drive costs little. The connected
// drive's look is its own status poll: it is not asked twice.
#include "connection.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QMutexLocker>

#include "adapterloss.h"
#include "bus.h"
#include "modelname.h"
#include "registers.h"
#include "transport.h"
#include "workerlog.h"

namespace {

// Reply time-out of the overview's exchanges: as a scan's, with room for an adapter that holds
// replies back for a USB packet timer.
constexpr unsigned kOverviewReplyTimeoutMs = 50;

} // namespace

void Connection::setBusOverview(const QString &port, const QList<NodeType> &drives)
{
    QMutexLocker locker(&queueLock);
    overviewPort = port;
    overviewDrives = drives;
    overviewChanged = true;
    overviewOn = !drives.isEmpty();
    queueSignal.wakeOne();
}

// The wait of an idle turn: at most the idle wait, shorter when a task comes; the overview's
// exchanges fill it while they are due. Called and returning with the queue lock held.
void Connection::idleWait(QMutexLocker<QMutex> &locker, qint64 waitMs)
{
    const QDeadlineTimer deadline(waitMs);
    while (taskQueue.isEmpty() && !deadline.hasExpired()) {
        if (overviewChanged) {
            overviewChanged = false;
            overviewWalk.reset(overviewDrives);
            walkPort = overviewPort;
        }
        const qint64 dueMs = overviewDueInMs();
        if (dueMs == 0) {
            locker.unlock();
            overviewStep();
            locker.relock();
            continue;
        }
        const qint64 leftMs = deadline.remainingTime();
        queueSignal.wait(&queueLock, QDeadlineTimer(dueMs < 0 ? leftMs : std::min(dueMs, leftMs)));
    }
    if (!overviewWalk.active())
        closeOverviewPort();
}

qint64 Connection::overviewDueInMs()
{
    // A drive in its bootloader or restarting is left in peace; another port is not the bus.
    if (firmwareUpgradeMode || restartPending || (connected && busPort != walkPort))
        return -1;
    return overviewWalk.dueInMs(overviewClock.elapsed(), connected ? currentNode : -1);
}

// One exchange of the overview, with its own reply time-out; its outcome stays out of the
// connection's error report and link health.
void Connection::overviewStep()
{
    const int h = overviewHandle();
    if (h < 0)
        return;
    const OverviewWalk::Step step = overviewWalk.step();
    DriveSummary &s = overviewWalk.summary();
    const int savedTimeoutMs = busReadTimeout(h);
    busSetReadTimeout(h, kOverviewReplyTimeoutMs);
    setExchangeObserver(nullptr, nullptr);
    const int status = overviewRead(h, step, s);
    setExchangeObserver(&Connection::noteExchange, this);
    busSetReadTimeout(h, unsigned(savedTimeoutMs));
    const bool heard = replyHeard(h);
    takeCommFaults(h);
    clearStatusFlags(h);
    if (busPortLost(h)) {
        overviewPortLost(h);
        return;
    }
    const bool answered = status == kStatusOk;
    if (answered && step.part == OverviewWalk::Part::Firmware)
        overviewWalk.keepFirmware(s.address, s.fwVersion, s.vxFwVersion);
    s.reply = answered ? DriveSummary::Reply::Answered
                       : (heard ? DriveSummary::Reply::Spoiled : DriveSummary::Reply::Silent);
    if (overviewWalk.advance(answered))
        emit driveSummaryRead(s);
}

// Reads the registers of the step's part into the summary.
int Connection::overviewRead(int h, const OverviewWalk::Step &step, DriveSummary &s)
{
    const int node = step.node.address;
    switch (step.part) {
    case OverviewWalk::Part::Firmware:
        return readParameters(h, node, reg::kFirmwareVersion, &s.fwVersion, reg::kVantixVersion,
                              &s.vxFwVersion);
    case OverviewWalk::Part::StatusAndVoltage:
        return readParameters(h, node, reg::kStatus, &s.statusWord, reg::kFaults, &s.faultWord,
                              reg::kBusVoltage, &s.busVoltage);
    case OverviewWalk::Part::CurrentAndTemperature:
        if (DriveIdentity::of(s.hwType).hasFeature(feature::PeltonFamily))
            return readParameters(h, node, reg::kOutputCurrent, &s.outputCurrent);
        s.temperatureRead = true;
        return readParameters(h, node, reg::kOutputCurrent, &s.outputCurrent, reg::kTemperature,
                              &s.temperature);
    }
    return 0;
}

// The connection's port while a drive is connected; otherwise the overview opens the port
// itself and keeps it until a task needs it.
int Connection::overviewHandle()
{
    if (connected)
        return busHandle;
    if (overviewOwnHandle < 0) {
        setReadTimeout(kOverviewReplyTimeoutMs);
        overviewOwnHandle = openBus(walkPort);
        if (overviewOwnHandle < 0)
            endOverview(portOpenFailedText(walkPort));
    }
    return overviewOwnHandle;
}

void Connection::closeOverviewPort()
{
    if (overviewOwnHandle < 0)
        return;
    busClose(overviewOwnHandle);
    overviewOwnHandle = -1;
}

// The adapter went away during a look: a connection ends as after a task, the overview with
// the adapter's one message.
void Connection::overviewPortLost(int h)
{
    if (h == busHandle) {
        endLostConnection();
        endOverview(QString());
        return;
    }
    qCDebug(workerLog) << "adapter lost" << walkPort;
    endOverview(adapterLostText(walkPort));
    emit adapterLost(walkPort);
}

// Stops the overview, with a message unless it is empty.
void Connection::endOverview(const QString &message)
{
    closeOverviewPort();
    overviewWalk.reset({});
    {
        QMutexLocker locker(&queueLock);
        if (!overviewChanged) {
            overviewDrives.clear();
            overviewOn = false;
        }
    }
    if (!message.isEmpty())
        emit error(message);
}

// The connected drive's look, from the status poll that just ran.
void Connection::emitPollSummary(bool ok)
{
    DriveSummary s;
    s.address = currentNode;
    s.hwType = driveIdentity.hwType;
    s.connectedDrive = true;
    s.fwVersion = fwVersion;
    s.vxFwVersion = driveIdentity.vxFwVersion;
    s.reply =
        ok ? DriveSummary::Reply::Answered
           : (replyHeard(busHandle) ? DriveSummary::Reply::Spoiled : DriveSummary::Reply::Silent);
    s.statusWord = readings.statusWord;
    s.faultWord = readings.faultWord;
    s.busVoltage = readings.busVoltage;
    s.outputCurrent = readings.outputCurrent;
    s.temperatureRead = !driveIdentity.hasFeature(feature::PeltonFamily);
    s.temperature = readings.temperature;
    emit driveSummaryRead(s);
}
