/*
 * Searches for a control loop's gains as a chain of worker tasks: read and check the drive, then
 * per capture write gains, start a square wave, record its rise, undo the stimulus and judge the
 * response. Each step gives runTask a continuation, which endWait calls when the worker's signals
 * or a timeout end the wait. One wait runs at a time, since m_waitTask, m_then and m_timeout are
 * shared. Steps check m_phase after a wait because a stop may have come meanwhile. m_holds,
 * m_unsure, m_stimulusOn and m_setpointMoved track what the drive may hold, so that it can be put
 * back.
 */
#include "tuningrun.h"

#include <QCoreApplication>
#include <QTime>
#include <cmath>

#include "capture.h"
#include "connection.h"
#include "registers.h"
#include "tasks.h"
#include "tuningtext.h"

namespace {

// Generous bounds on one task of the worker; a capture is bounded by its own length.
constexpr int kTaskTimeoutMs = 30000;
// Added to the computed length of a recording before waitFailed gives it up.
constexpr double kRecordingSlackS = 10;
// After the scope's expected end, a poll is asked for so that the download starts at once.
constexpr double kPollAfterS = 0.03;

} // namespace

TuningRun::TuningRun(Connection &worker, const TuningPlan &plan, QObject *parent)
    : QObject(parent), m_worker(worker), m_plan(plan)
{
    m_timeout.setSingleShot(true);
    m_delay.setSingleShot(true);
    m_pollKick.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this,
            [this] { waitFailed(tr("the drive worker did not finish its task in time")); });
    // The callback is moved out and the member cleared before the call, so that the callback can
    // itself call after() without its new entry being wiped.
    connect(&m_delay, &QTimer::timeout, this, [this] {
        auto what = std::move(m_delayed);
        m_delayed = nullptr;
        if (what)
            what();
    });
    // The recording may have ended while this timer ran, and then no poll is needed.
    connect(&m_pollKick, &QTimer::timeout, this, [this] {
        if (m_recording)
            m_worker.addTask(task::StatusPoll);
    });
    m_links << connect(&m_worker, &Connection::taskFinished, this, &TuningRun::taskDone);
    m_links << connect(&m_worker, &Connection::statusPolled, this, &TuningRun::statusSeen);
    m_links << connect(&m_worker, &Connection::error, this, &TuningRun::workerError);
    // The flag is set before the wait ends, so the continuation already sees it. That continuation
    // may itself stop the run, hence the phase is tested only afterwards.
    m_links << connect(&m_worker, &Connection::adapterLost, this, [this] {
        m_adapterLost = true;
        if (m_waitTask >= 0)
            endWait(false);
        if (m_phase == Phase::Iterating || m_phase == Phase::Choosing)
            stop(StopReason::AdapterLost);
    });
    m_links << connect(&m_worker, &Connection::statusChanged, this, [this](bool connected) {
        // A connection that ended drops the tasks queued for it: the wait is over.
        if (!connected && m_waitTask >= 0 && m_waitTask != task::Connect)
            endWait(false);
    });
    // Plots that arrive outside a recording are ignored. The plot is only stored here; taskDone
    // uses it once the download task has finished.
    m_links << connect(&m_worker, &Connection::plotReady, this,
                       [this](const QList<CaptureData> &capture) {
                           if (m_recording) {
                               m_capturePlot = capture;
                               m_plotted = true;
                           }
                       });
    // Sets loaded from a file are skipped: m_lastRead must hold what the drive reported, as the
    // starting gains and the final read-back come from it.
    m_links << connect(&m_worker, &Connection::parametersRetreived, this,
                       [this](const Parameters &set, bool fromFile) {
                           if (!fromFile)
                               m_lastRead = set;
                       });
    // Kept for putSetpointBack, which compares it with the setpoint it asked for.
    m_links << connect(&m_worker, &Connection::setpointChanged, this,
                       [this](double value) { m_setpointRead = value; });
}

TuningRun::~TuningRun()
{
    // Cut here because QObject's own destructor would do it only after the members these handlers
    // use are gone.
    for (const QMetaObject::Connection &link : std::as_const(m_links))
        disconnect(link);
}

double TuningRun::captureSeconds() const
{
    // 0 until checkStatus has built the sequence.
    return m_sequence ? m_sequence->captureSeconds(m_sequence->divider()) : 0;
}

// One capture: half the stimulus's period before the scope is armed, the rest of it until the
// rise, the recording, and the download and the stops after it.
double tuningSeconds(const TuningPlan &plan, double baseRateHz)
{
    // With no gains, this sequence serves only to work out the divider and the capture length for
    // the sample rate. With a hold of 0.4 s, a rest of 0.2 s and a capture of 0.4 s, one iteration
    // counts as 0.4 + 0.2 + 0.4 + 0.5 = 1.5 s, so ten take 15 s.
    TuningSequence::Settings s;
    s.baseRateHz = baseRateHz;
    s.holdS = plan.holdS;
    const TuningSequence sequence(s, {});
    const double afterwards = 0.5;
    return plan.iterations *
           (plan.holdS + plan.restS + sequence.captureSeconds(sequence.divider()) + afterwards);
}

double TuningRun::longestSeconds() const
{
    return tuningSeconds(m_plan, m_worker.sampleFrequency());
}

double TuningRun::elapsedSeconds() const
{
    // A value of 0 or more is the frozen duration of a finished run; -1 means that the clock still
    // counts.
    if (m_elapsedMs >= 0)
        return m_elapsedMs / 1000.0;
    return m_clock.isValid() ? m_clock.elapsed() / 1000.0 : 0;
}

void TuningRun::note(const QString &line)
{
    const QString stamped =
        QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")) + QLatin1Char(' ') + line;
    m_log << stamped;
    emit logged(stamped);
}

// Waits.

void TuningRun::runTask(int task, const std::function<void()> &queue, Then then, int timeoutMs)
{
    // The wait is set up completely before the task is queued. A call made during another wait
    // would replace its continuation, so steps are chained through `then`. Clearing m_waitError
    // keeps an earlier task's error from failing this one.
    m_waitTask = task;
    m_then = std::move(then);
    m_waitError = false;
    m_timeout.start(timeoutMs > 0 ? timeoutMs : kTaskTimeoutMs);
    queue(); // only now: the worker may finish before the next line runs
}

void TuningRun::taskDone(int task)
{
    // The download is not started through runTask, so it is recognised here, ahead of the
    // m_waitTask test. Without a plot it does not count as a recording, and an error or the
    // timeout decides instead.
    if (task == task::DownloadCapture && m_recording && m_plotted) {
        recordingDone(m_capturePlot);
        return;
    }
    if (task != m_waitTask)
        return;
    // A task that needs the connection has failed if the connection is gone at its end. Disconnect
    // is exempt, since being disconnected is its success.
    const bool needs = task::needsConnection(task) && task != task::Disconnect;
    endWait(!m_waitError && (!needs || m_worker.isConnected()));
}

void TuningRun::endWait(bool ok)
{
    // All wait state is cleared before the continuation runs, because that usually starts the next
    // wait or, in awaitRecording, restarts m_timeout. Clearing it afterwards would destroy the new
    // wait.
    m_timeout.stop();
    m_waitTask = -1;
    Then then = std::move(m_then);
    m_then = nullptr;
    const bool restoring = m_restoreWait;
    m_restoreWait = false;
    if (then)
        then(ok);
    // A stop that came during a wait of the captures goes on once the wait is over.
    if (!restoring && m_phase == Phase::Restoring && m_waitTask < 0)
        restoreStep();
}

void TuningRun::waitFailed(const QString &why)
{
    note(why);
    // m_timeout serves both task waits and recordings. A task wait has a continuation that handles
    // the failure; a recording has none, so the run is stopped from here.
    if (m_waitTask >= 0) {
        endWait(false);
        return;
    }
    if (m_recording) {
        // Cleared first, so that a plot or download arriving late is no longer taken for this
        // recording.
        m_recording = false;
        m_stopText = tr("The capture did not complete in time.");
        stop(StopReason::CaptureFailed);
    }
}

void TuningRun::after(double seconds, const std::function<void()> &what)
{
    // There is one slot: a second call before the timer fires replaces the first. Rounding up
    // keeps the delay from being shorter than asked, so 0.0004 s becomes 1 ms.
    m_delayed = what;
    m_delay.start(int(std::ceil(seconds * 1000)));
}

void TuningRun::workerError(const QString &)
{
    if (m_phase == Phase::Idle || m_phase == Phase::Done)
        return;
    // During a task wait the flag is enough, as taskDone turns it into a failed result when the
    // task finishes. During a recording m_waitTask is -1, so the code below stops the run itself.
    m_waitError = true;
    if (m_waitTask >= 0 || m_phase != Phase::Iterating)
        return;
    // The worker says what went wrong first, then whether the adapter went with it: the stop
    // waits for that.
    const StopReason reason = m_recording ? StopReason::CaptureFailed : StopReason::ConnectionLost;
    // The reason is chosen before the delay, because m_recording can change by the time this runs.
    // If an adapter loss has stopped the run in between, the phase test drops this stop.
    QTimer::singleShot(0, this, [this, reason] {
        if (m_phase != Phase::Iterating)
            return;
        m_stopText = reason == StopReason::CaptureFailed
                         ? tr("The capture failed or came back incomplete.")
                         : tr("The drive worker reported a failure.");
        stop(reason);
    });
}

// Every status poll while the motor moves: a fault, a tracking error warning or a drive that
// is no longer enabled stops the run at once.
void TuningRun::statusSeen(const StatusReadings &r)
{
    // Stored in every phase, since checkStatus waits for a reading before the captures begin.
    m_lastStatus = r;
    if (m_phase != Phase::Iterating)
        return;
    QString why;
    // The first match gives the text, so a drive that is both faulted and disabled is reported as
    // faulted.
    if (r.faultWord != 0)
        why = tr("The drive reports a fault (fault register %1).").arg(r.faultWord);
    else if (r.statusWord & reg::kStatusTrackingWarning)
        why = tr("The drive warns of a tracking error.");
    else if (!(r.statusWord & reg::kStatusEnabled))
        why = tr("The drive is no longer enabled.");
    if (why.isEmpty())
        return;
    m_stopText = why;
    stop(StopReason::Fault);
}

// Preparing.

void TuningRun::start()
{
    // Only an idle run can start, so each object carries out a single run.
    if (m_phase != Phase::Idle)
        return;
    m_clock.start();
    m_phase = Phase::Preparing;
    note(tr("tuning %1 to %2, gains within 1/8 and %3 times their start, at most %4 captures")
             .arg(loopText(m_plan.loop), targetText(m_plan.target))
             .arg(m_plan.maxFactor)
             .arg(m_plan.iterations));
    if (!m_worker.isConnected()) {
        refuse(tr("No drive is connected."));
        return;
    }
    readSet();
}

void TuningRun::readSet()
{
    note(tr("reading the drive's parameters for the gains and their ranges"));
    runTask(
        task::ReadAll, [this] { m_worker.queueReadParameters(); },
        [this](bool ok) {
            if (m_phase != Phase::Preparing)
                return;
            if (!ok) {
                refuse(tr("The drive's parameters could not be read."));
                return;
            }
            // takeGains has already refused the run when it returns false, so nothing more is done
            // here.
            if (takeGains(m_lastRead))
                checkStatus();
        });
}

// The loop's gains that the drive has, with their bounds; false (refused) when the drive is in
// another control mode or has none to tune.
bool TuningRun::takeGains(const Parameters &set)
{
    // Kept unchanged as the base for writeGains, which copies it and replaces only the gains to be
    // written.
    m_set = set;
    const Parameter cm = set.byName(QStringLiteral("CM"));
    if (int(cm.value) != controlModeOf(m_plan.loop)) {
        refuse(wrongModeText(m_plan.loop));
        return false;
    }
    const QString model = m_worker.identity().model;
    m_gains.clear();
    for (const QString &name : loopGainNames(m_plan.loop)) {
        const Parameter p = set.byName(name);
        if (!p.existsOnDevice(model))
            continue;
        // Start and bounds are converted to the drive's own units, and later comparisons and
        // writes use those units too.
        const TunedGain g = boundedGain(name, p.toDrive(p.value), p.toDrive(p.min),
                                        p.toDrive(p.max), m_plan.maxFactor);
        // A gain that cannot move stays in the list, so that the indexes of all per-gain lists
        // match. A start of 0 is such a case: 0 times any factor is still 0.
        if (g.low == g.high)
            note(tr("%1 stays at %2: no factor of its start moves it").arg(name).arg(g.start));
        m_gains << g;
    }
    // One movable gain is enough for a search.
    bool movable = false;
    for (const TunedGain &g : std::as_const(m_gains))
        movable = movable || g.low < g.high;
    if (!movable) {
        refuse(tr("None of the loop's gains can move: each is 0 or fixed by its range."));
        return false;
    }
    // m_holds, m_unsure, m_changed and m_tried run parallel to m_gains, one entry per gain in the
    // same order.
    m_holds.clear();
    for (const TunedGain &g : std::as_const(m_gains))
        m_holds << g.start;
    m_unsure = QList<bool>(m_gains.size(), false);
    m_changed = QList<bool>(m_gains.size(), false);
    m_tried = m_holds;
    note(tr("starting gains: %1").arg(gainsText(m_holds)));
    return true;
}

void TuningRun::checkStatus()
{
    // Emptied so that an old reading cannot pass for the answer to this poll.
    m_lastStatus.reset();
    runTask(
        task::StatusPoll, [this] { m_worker.addTask(task::StatusPoll); },
        [this](bool ok) {
            if (m_phase != Phase::Preparing)
                return;
            if (!ok || !m_lastStatus) {
                refuse(tr("The drive's status could not be read."));
                return;
            }
            const QString why = refusal(*m_lastStatus);
            if (!why.isEmpty()) {
                refuse(why);
                return;
            }
            // The steps are centred on this setpoint, and putSetpointBack returns to it.
            m_setpoint = m_lastStatus->setpointValue;
            TuningSequence::Settings s;
            s.loop = m_plan.loop;
            s.overshootLimit = m_plan.target.overshootLimit;
            s.iterations = m_plan.iterations;
            s.baseRateHz = m_worker.sampleFrequency();
            s.holdS = m_plan.holdS;
            m_sequence.emplace(s, m_gains);
            // Set before nextCapture, which does nothing in any other phase.
            m_phase = Phase::Iterating;
            nextCapture();
        });
}

QString TuningRun::refusal(const StatusReadings &r) const
{
    if (!(r.statusWord & reg::kStatusEnabled))
        return tr("The drive is not enabled: enable it first, the assistant moves the motor "
                  "only on a drive the user has enabled.");
    if (r.faultWord != 0)
        return tr("The drive has faults: clear them first.");
    if (r.statusWord & reg::kStatusTrackingWarning)
        return tr("The drive warns of a tracking error: find out why before tuning.");
    return QString();
}

void TuningRun::refuse(const QString &why)
{
    note(why);
    // The text holds because the preparing steps that refuse come before the first write.
    m_result = why + QLatin1Char(' ') + tr("Nothing was written.");
    // Phase, outcome and duration are settled before finished() is emitted, so its receivers read
    // final values.
    m_phase = Phase::Done;
    m_outcome = Outcome::Refused;
    m_elapsedMs = m_clock.elapsed();
    emit finished();
}

// One capture after another.

void TuningRun::nextCapture()
{
    if (m_phase != Phase::Iterating)
        return;
    // No value means that the search has ended, whether or not the target was met; finishSearch
    // tells the two apart.
    m_capture = m_sequence->next();
    if (!m_capture) {
        finishSearch();
        return;
    }
    // taken() counts judged captures, so the first one is reported as 1.
    emit progress(m_sequence->taken() + 1, m_plan.iterations);
    writeGains(m_capture->gains, whyText(m_capture->why), [this](bool ok) {
        if (m_phase != Phase::Iterating)
            return;
        if (!ok) {
            m_stopText = tr("A gain could not be written.");
            stop(StopReason::ConnectionLost);
            return;
        }
        startStimulus();
    });
}

// Writes the gains that differ from what the drive holds (or whose last write is not known to
// have taken), through the parameter apply of those names alone.
void TuningRun::writeGains(const GainValues &values, const QString &reason, const Then &then)
{
    QStringList names;
    Parameters set = m_set;
    for (int i = 0; i < m_gains.size(); ++i) {
        // An equal value is skipped only if it is confirmed. Say the drive held 800 and a write of
        // 1000 failed: m_holds still says 800, but the drive may have 1000, so asking for 800 must
        // write again.
        if (values.at(i) == m_holds.at(i) && !m_unsure.at(i))
            continue;
        Parameter p = set.byName(m_gains.at(i).name);
        p.value = p.fromDrive(values.at(i));
        set.replaceByName(p);
        names << p.name;
        note(tr("write %1 = %2 (the drive held %3): %4")
                 .arg(p.name)
                 .arg(values.at(i))
                 .arg(m_holds.at(i))
                 .arg(reason));
    }
    // Nothing differs, for instance when the starting gains are asked for first. The continuation
    // then runs at once, without a task.
    if (names.isEmpty()) {
        then(true);
        return;
    }
    // Marked before the task is queued, so that a stop during the apply already counts these gains
    // as changed and uncertain.
    for (int i = 0; i < m_gains.size(); ++i) {
        if (names.contains(m_gains.at(i).name)) {
            m_changed[i] = true;
            m_unsure[i] = true; // until the apply has reported
        }
    }
    // The set, names and values are captured by copy, because the continuation runs after this
    // method has returned.
    runTask(
        task::Apply,
        [this, set, names] {
            m_worker.setParameters(set);
            m_worker.setApplyOnly(names);
            m_worker.addTask(task::Apply);
        },
        [this, values, names, then](bool ok) {
            if (ok) {
                for (int i = 0; i < m_gains.size(); ++i) {
                    if (names.contains(m_gains.at(i).name)) {
                        m_holds[i] = values.at(i);
                        m_unsure[i] = false;
                    }
                }
            } else {
                // m_holds keeps the last confirmed value and m_unsure stays true; m_tried records
                // the other value the drive may have.
                for (int i = 0; i < m_gains.size(); ++i) {
                    if (names.contains(m_gains.at(i).name))
                        m_tried[i] = values.at(i); // may or may not have taken effect
                }
            }
            then(ok);
        });
}

// The square wave around the setpoint: half the step above it for the hold, half below for
// the rest. The scope is armed halfway through the first period and records the next rise: a
// whole step from rest, after a whole period with these gains.
void TuningRun::startStimulus()
{
    // Deriving the upper level from the lower one keeps the full step when the amplitude is odd.
    // Around setpoint 0, an amplitude of 1001 gives -500 and 501.
    const qint32 low = m_setpoint - m_plan.amplitude / 2;
    const qint32 high = low + m_plan.amplitude;
    note(tr("test stimulus on: setpoint %1 for %2 s, %3 for %4 s, repeating")
             .arg(high)
             .arg(m_plan.holdS)
             .arg(low)
             .arg(m_plan.restS));
    // Both flags are set before the task starts, so that a stop or a failed start still undoes a
    // stimulus that may be running.
    m_stimulusOn = true;
    m_setpointMoved = true;
    runTask(
        task::StimulusTopUp,
        [this, low, high] {
            m_worker.setStimulus(high, m_plan.holdS, low, m_plan.restS, true);
            m_workerStimulus = true;
            m_worker.addTask(task::StimulusTopUp);
        },
        [this](bool ok) {
            if (m_phase != Phase::Iterating)
                return;
            if (!ok) {
                m_stopText = tr("The test stimulus could not be started.");
                stop(StopReason::ConnectionLost);
                return;
            }
            // With 0.4 s up and 0.2 s down, arming starts at 0.3 s, still in the upper level. The
            // wave falls at 0.4 s and rises at 0.6 s, which leaves about 0.3 s for arming.
            after((m_plan.holdS + m_plan.restS) / 2, [this] { armScope(); });
        });
}

void TuningRun::armScope()
{
    if (m_phase != Phase::Iterating)
        return;
    const QStringList names = tuningChannels(m_plan.loop);
    // One flag per scope channel, in the order buildCaptureChannels returns them.
    QList<bool> flags;
    for (const CaptureData &c : buildCaptureChannels())
        flags << names.contains(c.name);
    const double base = m_worker.sampleFrequency();
    // The divider is the number of samples left out between two kept ones: 0 keeps the full rate,
    // and 4 turns 10000 Hz into 2000 Hz.
    const double rate = base / (m_capture->divider + 1);
    note(tr("capture %1: the scope captures %2 for %3 s from the setpoint's next rise")
             .arg(m_sequence->taken() + 1)
             .arg(names.join(QStringLiteral(", ")))
             .arg(captureSeconds()));
    runTask(
        task::StartCapture,
        [this, rate, flags] {
            m_worker.configureCapture(rate, kRiseTrigger, flags);
            m_worker.addTask(task::StartCapture);
        },
        [this](bool ok) {
            if (m_phase != Phase::Iterating)
                return;
            if (!ok) {
                m_stopText = tr("The scope could not be armed.");
                stop(StopReason::CaptureFailed);
                return;
            }
            awaitRecording();
        });
}

// The poll notices the end of the recording and queues the download; one is asked for at the
// expected end so that no idle wait comes in between.
void TuningRun::awaitRecording()
{
    m_recording = true;
    // Forgets the previous capture's plot, which would otherwise let this download pass without
    // one of its own.
    m_plotted = false;
    const double untilRise = (m_plan.holdS + m_plan.restS) / 2;
    // With a 0.6 s period and a 0.4 s capture, the poll comes about 0.3 + 0.4 + 0.03 = 0.73 s from
    // now.
    m_pollKick.start(int(std::ceil((untilRise + captureSeconds() + kPollAfterS) * 1000)));
    // The timer is free because endWait stopped it before calling here. For the same numbers the
    // limit is 0.6 + 0.8 + 10 = 11.4 s.
    m_timeout.start(int(
        std::ceil((m_plan.holdS + m_plan.restS + 2 * captureSeconds() + kRecordingSlackS) * 1000)));
}

void TuningRun::recordingDone(const QList<CaptureData> &capture)
{
    m_timeout.stop();
    m_pollKick.stop();
    m_recording = false;
    // The flag was cleared when the scope was armed, so an error seen here belongs to this
    // capture, and its data is not judged.
    if (m_waitError) {
        m_stopText = tr("The capture failed or came back incomplete.");
        stop(StopReason::CaptureFailed);
        return;
    }
    if (m_firstCapture.isEmpty())
        m_firstCapture = capture;
    // The last capture moves to the previous one before it is replaced.
    m_previousCapture = m_lastCapture;
    m_lastCapture = capture;
    // The order matters: the stimulus is stopped before the setpoint is written, as a running
    // square wave would overwrite it. The poll then checks that the drive came through the step
    // before its response is judged.
    stopStimulusThen([this](bool ok) {
        if (m_phase != Phase::Iterating)
            return;
        if (!ok) {
            stop(StopReason::ConnectionLost);
            return;
        }
        putSetpointBack([this](bool ok) {
            if (m_phase != Phase::Iterating)
                return;
            if (!ok) {
                stop(StopReason::ConnectionLost);
                return;
            }
            m_lastStatus.reset();
            runTask(
                task::StatusPoll, [this] { m_worker.addTask(task::StatusPoll); },
                [this](bool ok) {
                    if (m_phase != Phase::Iterating)
                        return; // the poll itself stopped the run
                    if (!ok || !m_lastStatus) {
                        m_stopText = tr("The drive's status could not be read after the "
                                        "capture.");
                        stop(StopReason::ConnectionLost);
                        return;
                    }
                    judge();
                });
        });
    });
}

void TuningRun::stopStimulusThen(const Then &then)
{
    // Continues at once when no stimulus may be running, so callers need not check first.
    if (!m_stimulusOn) {
        then(true);
        return;
    }
    note(tr("test stimulus off"));
    runTask(
        task::StopStimulus,
        [this] {
            // Off in the worker queues the stop; with it off already, the stop is queued
            // here (a connection lost meanwhile dropped the earlier one).
            const bool queues = m_workerStimulus;
            m_worker.setStimulus(0, 1.0, 0, 1.0, false);
            // This flag follows the worker's switch and drops at once, while m_stimulusOn waits
            // for the stop to succeed. A failed stop thus leaves the drive marked as possibly
            // still streaming.
            m_workerStimulus = false;
            if (!queues)
                m_worker.addTask(task::StopStimulus);
        },
        [this, then](bool ok) {
            if (ok)
                m_stimulusOn = false;
            then(ok);
        });
}

void TuningRun::putSetpointBack(const Then &then)
{
    if (!m_setpointMoved) {
        then(true);
        return;
    }
    note(tr("setpoint back to %1").arg(m_setpoint));
    // Emptied so that a setpoint reported earlier cannot confirm this write.
    m_setpointRead.reset();
    runTask(
        task::AbsoluteSetpoint,
        [this] {
            m_worker.setSetpoint(m_setpoint);
            m_worker.addTask(task::AbsoluteSetpoint);
        },
        [this, then](bool ok) {
            // A finished task is not enough: the reported setpoint must equal the wanted one. The
            // comparison can be exact because a double holds every 32-bit integer. Otherwise
            // m_setpointMoved stays true and setpointNotBack() reports it.
            const bool back = ok && m_setpointRead && *m_setpointRead == m_setpoint;
            if (back)
                m_setpointMoved = false;
            then(back);
        });
}

void TuningRun::judge()
{
    const StepJudgement j = judgeStep(m_lastCapture, m_plan.loop, m_plan.target.overshootLimit);
    // Built before took(), so that taken() + 1 is still this capture's number, the same one that
    // progress() gave.
    TuningRow row{m_sequence->taken() + 1, m_capture->gains, m_capture->why, j};
    m_rows << row;
    note(rowText(row, m_gains));
    emit rowAdded(row);
    // A capture that cannot be judged still gets its row and log line, but it ends the run and
    // does not reach the sequence.
    if (!j.judged()) {
        m_stopText = unjudgedText(j, m_plan);
        stop(StopReason::CaptureFailed);
        return;
    }
    // The sequence must have the judgement before nextCapture asks it for the next gains.
    m_sequence->took(*m_capture, j);
    nextCapture();
}

void TuningRun::finishSearch()
{
    const std::optional<GainValues> result = m_sequence->result();
    if (!result) {
        note(tr("the target was not met within the bounds"));
        m_stopReason = StopReason::None;
        // With StopReason::None, this marks an end by the bounds rather than a stop, and is set
        // before the restore begins.
        m_notMet = true;
        restore(tr("putting back the starting gains: the target was not met"));
        return;
    }
    note(tr("target met with %1").arg(gainsText(*result)));
    // Search steps and status faults test for Iterating, so from here a status poll no longer
    // stops the run.
    m_phase = Phase::Choosing;
    runTask(
        task::ReadAll, [this] { m_worker.queueReadParameters(); },
        [this](bool ok) {
            m_readBack.reset();
            if (ok) {
                GainValues values;
                for (const TunedGain &g : std::as_const(m_gains)) {
                    const Parameter p = m_lastRead.byName(g.name);
                    values << p.toDrive(p.value);
                }
                // Recorded before the phase test, so the values are available even if the run was
                // stopped during the read.
                m_readBack = values;
                note(tr("read back: %1").arg(gainsText(values)));
            }
            if (m_phase != Phase::Choosing)
                return; // stopped meanwhile
            // Every gain must match the last confirmed write exactly, including those that did not
            // move. Testing ok first keeps an empty m_readBack from being dereferenced.
            if (!ok || *m_readBack != m_holds) {
                m_stopText = tr("The tuned gains could not be read back as written.");
                stop(StopReason::ConnectionLost);
                return;
            }
            // Set before the signal, so that waitingForChoice() is already true in its receivers.
            m_choosing = true;
            emit choiceNeeded();
            // A wish to keep the gains that is already noted is carried out without waiting for
            // another call.
            if (m_keepAsked)
                keep();
        });
}
