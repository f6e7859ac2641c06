#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <optional>

#include "capturedata.h"
#include "parameters.h"
#include "statusreadings.h"
#include "tuninggoal.h"
#include "tuningsequence.h"

class Connection;

// The scope's trigger index for the setpoint's rise (the Testing page's "Capture on setpoint
// change in positive direction").
constexpr int kRiseTrigger = 4;

// One capture of the run as its table shows it.
struct TuningRow
{
    int iteration = 0; // from 1
    GainValues gains;
    GainSearch::Why why = GainSearch::Why::Start;
    StepJudgement judgement;
};

// What the user asked the assistant to do.
struct TuningPlan
{
    TuningLoop loop = TuningLoop::Velocity;
    TuningTarget target = namedTargets().at(1);
    double maxFactor = kDefaultMaxFactor;
    int iterations = kDefaultIterations;
    qint32 amplitude = 1000; // the step, in setpoint units: half above the setpoint, half below
    double holdS = 0.4;      // the stimulus's delay at the upper level (TSD1)
    double restS = 0.2;      // and at the lower one (TSD2)
    QString port;            // where the drive is, for a connection after a lost one
    int node = 0;
};

// The longest a run of the plan takes on a drive of that sample rate: every capture with the
// stimulus's period before it and the download after it.
double tuningSeconds(const TuningPlan &plan, double baseRateHz);

// The tuning assistant's run against a connected drive, through the worker's tasks: the
// parameter apply for the gains, the test stimulus, the scope capture, the setpoint, the status
// poll and the read of all parameters. It writes nothing else. Every write goes to the log
// with its reason. Whatever ends it (the user, a fault, a failed capture, a lost connection,
// the bounds), it puts back what it changed, and says what it could not.
class TuningRun : public QObject
{
    Q_OBJECT

public:
    enum class Outcome {
        Running,
        Refused, // the drive was not ready; nothing was written
        Met,     // the target was met; the drive holds the tuned gains
        NotMet,  // the bounds were reached first; the starting gains are back
        PutBack, // the target was met, and the starting gains put back as asked
        Stopped, // stopped by the user, a fault or a failure; see stopReason
    };
    enum class StopReason {
        None,
        User,
        Escape,    // the window's Esc: the drive is disabled too
        Interrupt, // Ctrl+C of vorlanectl
        Fault,
        CaptureFailed,
        ConnectionLost,
        AdapterLost
    };

    TuningRun(Connection &worker, const TuningPlan &plan, QObject *parent = nullptr);
    ~TuningRun() override;

    // Checks the drive (connected, enabled, in the loop's control mode, no fault), reads its
    // gains and starts the captures.
    void start();
    // Stops at once and puts back what was changed. With escape the drive is disabled first.
    void stop(StopReason reason = StopReason::User);
    // After the target was met: keep the tuned gains (read back to be sure), or put back the
    // starting ones.
    void keep();
    void putBack();

    Outcome outcome() const { return m_outcome; }
    StopReason stopReason() const { return m_stopReason; }
    // What came with the stop: the fault, the failure.
    QString stopDetail() const { return m_stopText; }
    bool waitingForChoice() const { return m_choosing; }
    const QList<TunedGain> &gains() const { return m_gains; }
    const QList<TuningRow> &rows() const { return m_rows; }
    const QStringList &log() const { return m_log; }
    const TuningPlan &plan() const { return m_plan; }
    // What the run ended with, in a few sentences: the outcome, the gains the drive holds as
    // read back, and what is not known.
    QString resultText() const { return m_result; }
    // The gains read back at the end, when they were.
    std::optional<GainValues> readBack() const { return m_readBack; }
    // The setpoint the drive held before the run, where the steps are centred.
    qint32 setpointBefore() const { return m_setpoint; }
    // Seconds of one capture, and the longest the run may take.
    double captureSeconds() const;
    double longestSeconds() const;
    // The first capture (the starting gains), the one before the last, and the last one.
    const QList<CaptureData> &firstCapture() const { return m_firstCapture; }
    const QList<CaptureData> &previousCapture() const { return m_previousCapture; }
    const QList<CaptureData> &lastCapture() const { return m_lastCapture; }
    // The starting gains are known to be back (read back from the drive).
    bool startingGainsBack() const;
    // The gains were changed and could not all be put back, or it is not known whether they
    // were.
    bool restoreIncomplete() const { return m_restoreIncomplete; }
    bool gainsWritten() const { return written(); }
    // The drive may still stream the test stimulus, or hold a setpoint of it.
    bool stimulusMayRun() const { return m_stimulusOn; }
    bool setpointNotBack() const { return m_setpointMoved; }
    bool adapterLost() const { return m_adapterLost; }
    // The gains the drive holds as far as is known, as a text ("KVP 1500, KVI 200").
    QString knownGains() const { return knownGainsText(); }
    QString startingGains() const;
    double elapsedSeconds() const;

signals:
    void logged(const QString &line);
    void progress(int iteration, int iterations);
    void rowAdded(const TuningRow &row);
    // The target is met: keep() or putBack() decides.
    void choiceNeeded();
    void finished();

private:
    enum class Phase { Idle, Preparing, Iterating, Restoring, Choosing, Done };
    using Then = std::function<void(bool ok)>;

    // Waiting for one worker task: queued by `queue`, over when its taskFinished comes.
    void runTask(int task, const std::function<void()> &queue, Then then, int timeoutMs = 0);
    void taskDone(int task);
    void waitFailed(const QString &why);
    void endWait(bool ok);
    void after(double seconds, const std::function<void()> &what);

    void note(const QString &line);
    void statusSeen(const StatusReadings &r);
    void workerError(const QString &message);

    // Preparing (tuningrun.cpp).
    void readSet();
    bool takeGains(const Parameters &set);
    void checkStatus();
    QString refusal(const StatusReadings &r) const;
    void refuse(const QString &why);

    // One capture after another (tuningrun.cpp).
    void nextCapture();
    void writeGains(const GainValues &values, const QString &reason, const Then &then);
    void startStimulus();
    void armScope();
    void awaitRecording();
    void recordingDone(const QList<CaptureData> &capture);
    void stopStimulusThen(const Then &then);
    void putSetpointBack(const Then &then);
    void judge();
    void finishSearch();

    // Putting back (tuningrestore.cpp).
    void restore(const QString &why);
    void restoreStep();
    void reconnectThen(const Then &then);
    void readBackGains();
    void finishWith(Outcome outcome);
    QString knownGainsText() const;
    QString gainsText(const GainValues &values) const;
    bool written() const;
    bool gainsToPutBack() const;
    void stopStimulusForRestore();
    void afterRestoreStep(bool ok, int &attempts, const QString &failure);

    Connection &m_worker;
    TuningPlan m_plan;
    std::optional<TuningSequence> m_sequence;
    std::optional<TuningSequence::Capture> m_capture;
    QList<TunedGain> m_gains;
    Parameters m_set; // the drive's parameters as read at the start
    QList<TuningRow> m_rows;
    QStringList m_log;
    QString m_result;
    Phase m_phase = Phase::Idle;
    Outcome m_outcome = Outcome::Running;
    StopReason m_stopReason = StopReason::None;
    bool m_choosing = false;
    bool m_keepAsked = false;

    // What the drive holds as far as is known: the last gains written and confirmed, and the
    // gains whose last write has no confirmed reply.
    GainValues m_holds;
    QList<bool> m_unsure;
    QList<bool> m_changed;
    QList<qint32> m_tried; // the value of a write whose reply was lost: it may have taken effect
    std::optional<GainValues> m_readBack;
    Parameters m_lastRead;
    std::optional<double> m_setpointRead;
    qint32 m_setpoint = 0;
    bool m_setpointMoved = false;
    bool m_stimulusOn = false;     // the drive may be streaming the stimulus
    bool m_workerStimulus = false; // the worker's stimulus is switched on
    bool m_disableAsked = false;
    bool m_disabled = false;
    bool m_adapterLost = false;
    bool m_notMet = false;
    bool m_putBackAsked = false;
    bool m_reconnectTried = false;
    bool m_readBackDone = false;
    bool m_restoreIncomplete = false;
    int m_stopAttempts = 0;
    int m_setpointAttempts = 0;
    int m_gainAttempts = 0;
    int m_readAttempts = 0;
    int m_disableAttempts = 0;

    // The wait in progress, and whether putting back started it.
    int m_waitTask = -1;
    bool m_restoreWait = false;
    Then m_then;
    bool m_waitError = false;
    QTimer m_timeout;
    QTimer m_delay;
    std::function<void()> m_delayed;
    QTimer m_pollKick;

    // The capture in progress.
    bool m_recording = false;
    bool m_plotted = false;
    QList<CaptureData> m_capturePlot;
    QList<CaptureData> m_firstCapture;
    QList<CaptureData> m_previousCapture;
    QList<CaptureData> m_lastCapture;
    std::optional<StatusReadings> m_lastStatus;
    bool m_statusAsked = false;
    QElapsedTimer m_clock;
    qint64 m_elapsedMs = -1;
    QString m_stopText;
    QList<QMetaObject::Connection> m_links;
};

Q_DECLARE_METATYPE(TuningRow)
