/*
 * Runs the communication worker: other threads store inputs and append task codes under queueLock,
 * and run() takes one code per turn and carries it out. Each turn then checks for a lost port and
 * for errors to report, waits for more work, and lets connectionUpdate queue a status poll if the
 * drive is connected and the queue is empty. Results leave as signals. State shared between
 * threads is either guarded by queueLock or atomic, and a Quit task ends the loop.
 */
#include "connection.h"

#include <QDebug>
#include <QMutexLocker>
#include <cstdio>

#include "bus.h"
#include "modelname.h"
#include "parametertable.h"
#include "taskqueue.h"
#include "tasks.h"
#include "workerlog.h"

namespace {

// Longest idle wait of the worker before its tick.
constexpr unsigned long kIdleWaitMs = 330;
// The bus trace's level: one line per frame.
constexpr int kTraceVerbosity = 2;

} // namespace

Connection::Connection(QObject *parent) : QThread(parent)
{
    // Signals that cross from the worker to another thread are queued, and Qt can only queue
    // argument types it knows.
    registerParametersMetaType();
    registerCaptureMetaTypes();
    qRegisterMetaType<NodeType>("NodeType");
    qRegisterMetaType<QList<NodeType>>("QList<NodeType>");
    qRegisterMetaType<StatusReadings>("StatusReadings");
    qRegisterMetaType<DriveSummary>("DriveSummary");

    params = buildParameterTable();
    captureChannels = buildCaptureChannels();
    versionTable = buildVersionTable();

    linkClock.start();
    overviewClock.start();
    qCDebug(workerLog) << "Conn task class created";
    setTrace(busTraceLog().isDebugEnabled() ? kTraceVerbosity : 0, stderr);
    // Comes last: the tables and clocks above are set without a lock, which holds only while the
    // worker is not yet running.
    start(QThread::LowPriority);
}

Connection::~Connection()
{
    qCDebug(workerLog) << "destroy conn";
    {
        // Tasks already queued still run before these two. The block releases the lock before
        // wait(), since the worker needs it to fetch them.
        QMutexLocker locker(&queueLock);
        taskQueue.append(task::Disconnect);
        taskQueue.append(task::Quit);
        queueSignal.wakeOne();
    }
    if (!wait(5000)) {
        qCDebug(workerLog) << "terminating thread";
        // terminate() may return before the thread has ended, so the second wait() has no time
        // limit.
        terminate();
        wait();
    }
}

// Pass takeLock as false only when already holding queueLock, as connectionUpdate does; the mutex
// is not recursive and a second lock would deadlock.
void Connection::addTask(int task, bool takeLock)
{
    if (takeLock)
        queueLock.lock();
    enqueueTask(taskQueue, task, enableRequested);
    queueSignal.wakeOne();
    if (takeLock)
        queueLock.unlock();
}

// Port, address and code change under one lock, and run() copies them under one lock, so the
// connect cannot start with half of a new target.
void Connection::connectNode(const QString &portName, int nodeAddress)
{
    QMutexLocker locker(&queueLock);
    this->portName = portName;
    this->nodeAddress = nodeAddress;
    taskQueue.append(task::Connect);
    queueSignal.wakeOne();
}

void Connection::scanBus(const QString &portName)
{
    QMutexLocker locker(&queueLock);
    this->portName = portName;
    taskQueue.append(task::ScanBus);
    queueSignal.wakeOne();
}

void Connection::queueReadParameters()
{
    QMutexLocker locker(&queueLock);
    taskQueue.append(task::ReadAll);
    queueSignal.wakeOne();
}

void Connection::queueReadDeviceStatus()
{
    QMutexLocker locker(&queueLock);
    taskQueue.append(task::ReadDeviceStatus);
    queueSignal.wakeOne();
}

void Connection::queueClearFaults()
{
    QMutexLocker locker(&queueLock);
    taskQueue.append(task::ClearFaults);
    queueSignal.wakeOne();
}

// Queues nothing itself; the flag marks the set as waiting until takeHandedOverParameters fetches
// it.
void Connection::setParameters(const Parameters &params)
{
    QMutexLocker locker(&queueLock);
    this->params = params;
    handOverPending = true;
}

void Connection::publishParameters()
{
    // The snapshot releases the lock before the signal goes out, so a directly connected slot can
    // call back into this class.
    emit parametersRetreived(snapshotParameters(), true);
}

double Connection::parameterValue(const QString &name)
{
    QMutexLocker locker(&queueLock);
    return params.byName(name).value;
}

bool Connection::isConnected() const
{
    return connected;
}

QList<int> Connection::queuedTasks() const
{
    QMutexLocker locker(&queueLock);
    return taskQueue;
}

void Connection::setBlockingDelays(int restartMs, int measureMs)
{
    restartDelayMs = restartMs;
    measureDelayMs = measureMs;
}

Parameters Connection::snapshotParameters() const
{
    QMutexLocker locker(&queueLock);
    return params;
}

Parameters Connection::takeHandedOverParameters()
{
    // Clearing the flag and copying the set under one lock keeps a set handed over in between from
    // losing its mark.
    QMutexLocker locker(&queueLock);
    handOverPending = false;
    return params;
}

// addTask passes this value to enqueueTask while queueing, so set it before calling addTask, not
// merely before the task runs.
void Connection::setEnableRequest(bool on)
{
    enableRequested = on;
}

void Connection::setForceEnable(bool on)
{
    forceEnable = on;
}

void Connection::setSetpoint(int value)
{
    setpointToSend = value;
}

void Connection::setSettingsFileName(const QString &path)
{
    QMutexLocker locker(&queueLock);
    settingsFileName = path;
}

void Connection::setFirmwareFile(const QString &fileName, bool resetToFactory)
{
    QMutexLocker locker(&queueLock);
    firmwareFileName = fileName;
    this->resetToFactory = resetToFactory;
}

void Connection::setDeveloperMode(bool on)
{
    developerMode = on;
}

void Connection::setCustomDisplayAddress(int address)
{
    customDisplayAddress = address;
}

QString Connection::modelName(int hwType, bool withMaker)
{
    return deviceModelName(hwType, withMaker);
}

bool Connection::hasFeature(int kind) const
{
    return identity().hasFeature(kind);
}

DriveIdentity Connection::identity() const
{
    QMutexLocker locker(&queueLock);
    return driveIdentity;
}

void Connection::setReadRetries(int count)
{
    // A negative count becomes 0, meaning no extra tries.
    readRetries = count > 0 ? count : 0;
}

double Connection::sampleFrequency() const
{
    return sampleFrequencyHz;
}

int Connection::hwTypeValue() const
{
    return identity().hwType;
}

int Connection::fwVersionValue() const
{
    return fwVersion;
}

int Connection::vxFwVersionValue() const
{
    return identity().vxFwVersion;
}

int Connection::positionFeedback() const
{
    return positionFeedbackValue;
}

bool Connection::lastConnectUnanswered() const
{
    return connectUnanswered;
}

int Connection::nodeInUse() const
{
    QMutexLocker locker(&queueLock);
    return nodeAddress;
}

StatusReadings Connection::lastStatusReadings() const
{
    QMutexLocker locker(&queueLock);
    return lastGoodReadings;
}

// A pause with the port open watches it: an adapter that goes meanwhile ends the pause.
void Connection::sleepMs(int ms)
{
    // Without this, a negative length would become an enormous unsigned wait in msleep.
    if (ms <= 0)
        return;
    if (busHandle >= 0)
        busPause(busHandle, ms);
    else
        QThread::msleep(static_cast<unsigned long>(ms));
}

void Connection::run()
{
    setExchangeObserver(&Connection::noteExchange, this);
    for (;;) {
        int code = task::None;
        {
            QMutexLocker locker(&queueLock);
            // The task works with these copies, so a new target set meanwhile does not redirect it
            // halfway. The mask keeps the low byte: 261 becomes 5.
            currentPort = portName;
            currentNode = nodeAddress & 0xFF;
            if (!taskQueue.isEmpty())
                code = taskQueue.takeFirst();
        }
        // The mark from a status poll holds for the very next turn only. If another code comes
        // first, a later ReadDeviceStatus runs as an ordinary read.
        pollFlagsRunning = pollFlagsNext && code == task::ReadDeviceStatus;
        pollFlagsNext = false;
        // A task held back here is dropped, not postponed, and sends no taskFinished.
        if (firmwareUpgradeMode && !task::passesUpgradeMode(code))
            code = task::None;
        if (code != task::None)
            closeOverviewPort(); // every task finds the port as the overview found it: free
        reportedInTask = false;

        if (code != task::None) {
            // A refused task still passes through afterTask and taskFinished below, so whoever
            // waits for it is released.
            if (task::needsConnection(code) && !connected) {
                qCDebug(workerLog) << "Last command failed because not connected. Task:" << code;
                emit statusChanged(false, tr("Last command failed because not connected"));
            } else {
                qCDebug(workerLog) << "Task " << code;
                if (task::isInvalid(code))
                    emit error(tr("Invalid comm task"));
                if (code == task::Quit) {
                    qCDebug(workerLog) << "quit comm" << busHandle;
                    // Takes this object's pointer back from the bus layer before the object can be
                    // destroyed. Quit returns from here and sends no taskFinished.
                    setExchangeObserver(nullptr, nullptr);
                    return;
                }
                linkHealthBeforeTask(code);
                retryFailedRead = task::readsOnly(code);
                runTask(code);
            }
        }
        // Also runs on turns without a task, so an adapter that goes away while the worker is idle
        // is noticed. It precedes taskFinished so that the error message arrives first.
        afterTask(code);
        linkHealthTick();
        if (code != task::None)
            emit taskFinished(code);

        {
            // This block must end before connectionUpdate, which takes the same lock itself.
            QMutexLocker locker(&queueLock);
            idleWait(locker, kIdleWaitMs);
        }
        connectionUpdate();
    }
}

// The drive's error flags are read after every task once errors have been reported, unless
// this task has reported already: its connection is ending, and the read would only repeat the
// report of a drive that stopped answering.
void Connection::afterTask(int code)
{
    // A lost port gets its own single message; reading flags through it or reporting the failed
    // exchanges would only add noise.
    if (portLost()) {
        endLostConnection();
        return;
    }
    if (errorReported && !restartPending && code != task::Disconnect && !reportedInTask)
        readDeviceStatus();
    const QString report = commErrorReport();
    if (!report.isEmpty())
        emit error(report);
}

void Connection::connectionUpdate()
{
    QMutexLocker locker(&queueLock);
    // Periodic work waits for an empty queue, so polls neither pile up nor delay requested tasks.
    if (!connected || !taskQueue.isEmpty())
        return;
    qCDebug(workerLog) << "----------------------------tick------------------------";
    // The top-up is handed over ahead of the poll; false because the lock is already held.
    if (stimulusOn)
        addTask(task::StimulusTopUp, false);
    addTask(task::StatusPoll, false);
}

// Quit does not get here, as run() returns first. Codes without a case go to runControlTask.
void Connection::runTask(int code)
{
    switch (code) {
    case task::Connect:
        connectTask();
        break;
    case task::Disconnect:
        disconnectTask();
        break;
    case task::Apply:
        applyTask();
        break;
    case task::ReadAll:
        readAllTask();
        break;
    case task::StatusPoll:
        statusPollTask();
        break;
    case task::ReadDeviceStatus:
        // The same code serves two reads: the one queued by a status poll and the one requested
        // directly. run() tells them apart before the task starts.
        if (pollFlagsRunning)
            readPollErrorFlags();
        else
            readDeviceStatus();
        break;
    case task::StartCapture:
        startCaptureTask();
        break;
    case task::DownloadCapture:
        downloadCaptureTask();
        break;
    case task::ScanBus:
        scanTask();
        break;
    case task::SaveSettingsFile:
        saveSettingsTask();
        break;
    case task::LoadSettingsFile:
        loadSettingsTask();
        break;
    case task::InstallFirmware:
        installFirmware();
        break;
    default:
        runControlTask(code);
        break;
    }
}
