#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QTime>
#include <QWaitCondition>
#include <atomic>
#include <cstdint>
#include <functional>

#include "batchtransfer.h"
#include "capturedata.h"
#include "drivesummary.h"
#include "firmwareinstaller.h"
#include "linkhealth.h"
#include "modelname.h"
#include "nodetype.h"
#include "overviewwalk.h"
#include "parameters.h"
#include "statusreadings.h"
#include "versiongate.h"

// The communication worker: every byte that reaches a drive goes through this thread.
// The GUI sets a few members and queues small task codes; results come back as signals.
class Connection : public QThread
{
    Q_OBJECT

public:
    explicit Connection(QObject *parent = nullptr);
    ~Connection() override;

    // Queueing (GUI thread; all return at once).
    void addTask(int task, bool takeLock = true);
    void connectNode(const QString &portName, int nodeAddress);
    void scanBus(const QString &portName);
    void queueReadParameters();
    void queueReadDeviceStatus();
    void queueClearFaults();

    // Parameter set exchange.
    void setParameters(const Parameters &params);
    void publishParameters();
    double parameterValue(const QString &name);

    bool isConnected() const;
    // The port the worker opened last (for a scan or a connect); empty before the first.
    QString portInUse() const;
    // Snapshot of the pending task codes, oldest first.
    QList<int> queuedTasks() const;
    // Lengths of the blocking waits after a restart command and a motor measurement
    // (2500 ms and 8000 ms); tests shorten them.
    void setBlockingDelays(int restartMs, int measureMs);
    // Pauses of the firmware installation; tests shorten them.
    void setFirmwareWaits(const FirmwareWaits &waits);

    // Inputs of tasks, written before the task that reads them is queued.
    void setEnableRequest(bool on);
    void setForceEnable(bool on);
    void setSetpoint(int value);
    void setStimulus(double levelA, double durationA, double levelB, double durationB, bool on);
    void setSettingsFileName(const QString &path);
    void setFirmwareFile(const QString &fileName, bool resetToFactory);
    void setDeveloperMode(bool on);
    void setCustomDisplayAddress(int address);
    void configureCapture(double rate, int triggerIndex, const QList<bool> &flags);
    // The bus overview: the drives of a scan on the port, looked at in turn between tasks
    // (reads only; the connected drive's look is its own status poll), each look sent with
    // driveSummaryRead. An empty list ends it.
    void setBusOverview(const QString &port, const QList<NodeType> &drives);
    // The next apply writes only these parameters, writes no override and stops at the first
    // write that fails (the command-line tool's set); empty: every writable parameter.
    void setApplyOnly(const QStringList &names);

    // Whether the read of all parameters and the apply carry several parameters per exchange
    // (batchtransfer.h); the default, auto, does on a latency-bound link only. Taken by the
    // next such task.
    void setBatchMode(BatchMode mode);

    // A failed read exchange is tried up to this many more times (default 0). Only reads are
    // retried; the command-line tool offers it for noisy lines. Whatever the count, the reads
    // of the status poll, the read of all parameters and the capture download are asked once
    // more.
    void setReadRetries(int count);

    // Identification of the drive connected last.
    static QString modelName(int hwType, bool withMaker);
    bool hasFeature(int kind) const; // kind: feature::Kind
    DriveIdentity identity() const;
    double sampleFrequency() const;
    int hwTypeValue() const;
    int fwVersionValue() const;
    int vxFwVersionValue() const;
    int positionFeedback() const;
    // The registers of the last status poll that succeeded, as read.
    StatusReadings lastStatusReadings() const;
    // The last connect opened the port and not one of its reads was answered: nothing answers
    // at the bus address.
    bool lastConnectUnanswered() const;
    // The bus address of the last connect (where a connection after a lost one goes).
    int nodeInUse() const;

signals:
    void statusChanged(bool connecter, QString newstatus);
    void parametersRetreived(Parameters params, bool loadedFromFile);
    void error(QString msg);
    void plotReady(QList<CaptureData> capture);
    void updateCaptureButtonText(QString text);
    void physInputsUpdated(QString label);
    void statusRegisterUpdated(QString label);
    void faultRegisterUpdated(QString label);
    void readings1Updated(QString label);
    void readings2Updated(QString label);
    void availableBusNodes(QList<NodeType> nodes);
    // Before availableBusNodes: the scanned addresses whose replies came back spoiled (bytes
    // arrived, but no good answer), so that what answers there is not known.
    void scanSpoiledReplies(QList<int> addresses);
    // Before scanSpoiledReplies: frames of earlier exchanges came in while later ones were
    // awaited (and were dropped): the adapter hands bytes over more slowly than the scan's
    // time-out of timeoutMs allows, so the list may miss drives.
    void scanRepliesLate(int timeoutMs);
    void firmwareUpgradeMsg(QString msg, bool done = false, bool failed = false);
    void suggestDeviceRestart();
    void setpointChanged(double val);
    void busy(bool busy, bool nonBlocking = false);
    void setUnsavedState();
    void controlModeChanged(int newmode);
    void deviceStatusBitsUpdated(int stats, int faults);
    // After every status poll that read all its registers: the registers as read.
    void statusPolled(StatusReadings readings);
    // After a status poll that could not read them all: nothing is known of this poll.
    void statusPollFailed();
    // A queued task has been run, or refused, including its error report.
    void taskFinished(int task);
    // Once a second while connected, and once when it ends (before the disconnect's
    // taskFinished): the link's recent exchange rate, the median round trip, the failed
    // exchanges since connecting and what the adapter adds to every exchange (LinkFigures).
    void linkHealthUpdated(double exchangesPerSecond, double roundTripMs, qint64 failed,
                           double addedMs);
    // The reply to a status poll's read and clear of the drive's command error flags was
    // spoiled: flags raised just before may have been cleared unseen. The connection carries on
    // (the next poll reads the flags raised since); note says so, with the count so far.
    void errorFlagsLost(QString note);
    // The adapter of the port in use went away (unplugged, without power): the worker has
    // stopped using the port and emitted its message through error.
    void adapterLost(QString port);
    // One look of the bus overview at a drive.
    void driveSummaryRead(DriveSummary summary);
    // Right after adapterLost, when the connection's last apply wrote parameters: those whose
    // write the drive answered, and the one sent as the adapter went away, whose reply never
    // came (it may or may not have taken effect). No other write of that apply reached the
    // drive.
    void writesBeforeLoss(QStringList written, QStringList unanswered);

public slots:
    void connectionUpdate();

protected:
    void run() override;

private:
    // Task bodies (connection_*.cpp by subject).
    void runTask(int code);
    void runControlTask(int code);
    void statusPollTask();
    void emitDeviceState();
    void readStatusRegisters();
    void afterTask(int code);
    void scanTask();
    static QString portOpenFailedText(const QString &port);
    static int openBus(const QString &port);
    int probeAddress(int address, qint32 *type, qint32 *probe, bool *heard);
    int confirmAnswer(int address, qint32 type, qint32 probe);
    void addLateAnswerers(const QList<NodeType> &nodes, QList<int> *spoiled);
    void connectTask();
    void disconnectTask();
    void closeConnection();
    // The adapter loss (connection_adapter.cpp): noticed after a task, ends the connection
    // or the scan with one message, drops the tasks that needed the drive.
    bool portLost() const;
    void setBusPort(const QString &port);
    void endLostConnection();
    void dropConnectionTasks();
    bool identifyDrive(int probeStatus);
    bool refuseUnreliable();
    void setIdentity(const DriveIdentity &identity);
    void reportUpgradeMode();
    void readAllTask();
    bool readRangesOneByOne(Parameters &set, const QString &model);
    void applyTask();
    void applyOverride(const Parameters &set, int slot);
    int writeNoted(const QString &name, int address, qint32 value);
    // Several parameters per exchange (connection_batch.cpp).
    bool batchThisTask();
    bool readRangesBatched(Parameters &set, const QString &model);
    void writeBatches(const QList<Parameter> &entries, bool oneByteReturns);
    bool writeAlone(const Parameter &p);
    bool settleBatch(const QList<Parameter> &batch, int status, qint32 flags);
    void findRefusedWrites(const QList<Parameter> &batch);
    QString settingsFile() const;
    void saveSettingsTask();
    void loadSettingsTask();
    bool writeNamedParameter(const Parameter &p);
    void startRecorder();
    void startCaptureTask();
    bool captureSetUpTaken(double rate, int divider);
    void downloadCaptureTask();
    void enableTask();
    void restartTask();
    void restartBootloaderTask();
    void setpointTask(int address);
    void stimulusTopUpTask();
    void queueStreamSubcommand();
    double stimulusSample();
    void measureTask();
    void fastCycleTask();
    void restartIntoBootloader();
    bool installFirmware();
    friend class ConnectionFirmwareHost;

    // Bus routines shared by the tasks; each ORs its status into busStatus. The reads also
    // return their own status.
    int readParam(int address, qint32 *value);
    int readParam2(int a1, qint32 *v1, int a2, qint32 *v2);
    int readParam3(int a1, qint32 *v1, int a2, qint32 *v2, int a3, qint32 *v3);
    // Runs a read exchange, again on failure while retries are left; returns its last status.
    int readWithRetries(const std::function<int()> &exchange);
    // Reads count scope samples from index first into samples, which holds the ones that came
    // through; returns the status of the exchange.
    int readSampleBatch(int first, int count, QList<qint32> *samples);
    void writeParam(int address, qint32 value, bool quiet = false);
    void instantWrite(int address, qint32 value);
    void readDeviceStatus();
    void readPollErrorFlags();
    QString commErrorReport(const Parameter *entry = nullptr);
    QString commErrorReportAt(int address, double value);

    // The bus overview (connection_overview.cpp).
    void idleWait(QMutexLocker<QMutex> &locker, qint64 waitMs);
    qint64 overviewDueInMs();
    void overviewStep();
    int overviewRead(int h, const OverviewWalk::Step &step, DriveSummary &s);
    int overviewHandle();
    void closeOverviewPort();
    void overviewPortLost(int h);
    void endOverview(const QString &message);
    void emitPollSummary(bool ok);

    // Link health (connection_link.cpp).
    static void noteExchange(void *context, bool ok, std::uint32_t roundTripUs,
                             std::uint32_t wireUs);
    void linkHealthBeforeTask(int code);
    void linkHealthTick();
    void reportLinkHealth();

    Parameters snapshotParameters() const;
    // The set for an apply or a save: what the window handed over, if it did.
    Parameters takeHandedOverParameters();
    void sleepMs(int ms);

    Parameters params;
    // The window handed a set over for an apply or a save that has not run yet (queue lock).
    bool handOverPending = false;
    // A read of all parameters completed on this connection: the window's set is the drive's.
    bool driveSetRead = false;
    qint32 setpointReadBack = 0;
    LinkHealth linkHealth;      // worker thread only
    QElapsedTimer linkClock;
    qint64 lastLinkReportMs = 0;
    bool linkReported = false; // connected after the last task
    mutable QMutex queueLock;
    QWaitCondition queueSignal;
    int busHandle = -1;
    QString busPort; // the port the bus handle was opened on (written under the queue lock)
    QString portName = QStringLiteral("not set yet");
    QString settingsFileName;
    QString firmwareFileName;
    bool resetToFactory = false;
    qint32 nodeAddress = 5;
    QList<int> taskQueue;
    std::atomic<bool> connected{false};
    int busStatus = 0;
    int deviceStatus = 0;
    std::atomic<bool> enableRequested{false};
    std::atomic<bool> forceEnable{false};

    // Scope capture settings (under the queue lock) and state.
    QList<CaptureData> captureChannels;
    double requestedRate = 2500;
    int triggerValue = 1;
    bool armOnApply = false;
    QStringList applyOnly; // under the queue lock; taken by the next apply
    bool capturePending = false;
    int selectedCount = 0;
    // The selection the drive records and its sample period, set by the last arming (worker
    // thread only).
    QList<CaptureData> armedChannels;
    double samplePeriod = 0;

    std::atomic<double> sampleFrequencyHz{17500};
    DriveIdentity driveIdentity; // set under the queue lock by the connect task only
    std::atomic<int> fwVersion{0};
    std::atomic<bool> connectUnanswered{false};
    std::atomic<int> readRetries{0};
    std::atomic<int> batchMode{static_cast<int>(BatchMode::Auto)};
    bool linkLatencyBound = false; // judged so on this connection (worker thread only)
    // The running task only reads, and none of its reads has failed twice: a failed read is
    // asked once more.
    bool retryFailedRead = false;

    // Registers and readings of the status poll.
    StatusReadings readings;
    StatusReadings lastGoodReadings; // under the queue lock
    bool inactivityMarked = false;
    // The documentation site the fault texts link to, read from the settings at the connect
    // rather than at every poll.
    QString faultLinkSite;
    // The error flag read that a status poll queued is the next task (worker thread only).
    bool pollFlagsNext = false;
    bool pollFlagsRunning = false;
    // Poll error flag reads whose reply was spoiled on this connection, in a row, and the last.
    int lostFlagReads = 0;
    int lostFlagReadsInARow = 0;
    QTime lastLostFlagsAt;
    std::atomic<int> positionFeedbackValue{0};
    std::atomic<int> customDisplayAddress{0};

    // Test stimulus (levels, durations, time and on under the queue lock).
    double stimulusLevelA = 100;
    double stimulusLevelB = -100;
    double stimulusDurationA = 1.0;
    double stimulusDurationB = 2.0;
    double stimulusTime = 0;
    double stimulusSampleRate = 50;
    double stimulusLead = 5.0;
    qint32 driveBufferSize = 2048;
    bool stimulusOn = false;
    bool stimulusStreaming = false;
    qint32 streamPosition = 0;

    std::atomic<bool> firmwareUpgradeMode{false};
    bool restartSuggested = false;
    std::atomic<qint32> setpointToSend{0};
    bool errorReported = false;
    bool reportedInTask = false; // the running task has produced a report
    // The parameter writes of the connection's last apply, for the message of a lost adapter.
    QStringList writesAnswered;
    QStringList writesUnanswered;
    QList<VersionRow> versionTable;
    int controlMode = -1;
    bool restartPending = false;
    std::atomic<bool> developerMode{false};

    // Copies taken at the top of each loop turn; the task addresses the drive with these.
    QString currentPort;
    int currentNode = 5;

    std::atomic<int> restartDelayMs{2500};
    std::atomic<int> measureDelayMs{8000};
    FirmwareWaits firmwareWaits; // under the queue lock
    // Bus overview: its inputs under the queue lock, its walk on the worker thread.
    QString overviewPort;
    QList<NodeType> overviewDrives;
    bool overviewChanged = false;
    std::atomic<bool> overviewOn{false};
    OverviewWalk overviewWalk;
    QString walkPort;
    int overviewOwnHandle = -1; // the overview's port while no drive is connected
    QElapsedTimer overviewClock;

    quint16 fastCycleCounter = 0;
    quint16 fastCycleWord2 = 0;
};
