#include "cli.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cmath>

#include "faulthistory.h"
#include "interrupt.h"
#include "modelname.h"
#include "readingsrecorder.h"
#include "session.h"

namespace {

constexpr double kDefaultIntervalS = 1.0;
// How often a progress line reaches standard error.
constexpr int kProgressEveryMs = 10000;
// What one monitor run keeps while the worker polls.
struct MonitorState
{
    ReadingsRecorder recorder;
    FaultHistory history;
    double feedbackResolution = 0;
    bool pelton = false;
    double intervalS = kDefaultIntervalS;
    qint64 nextRowMs = 0; // since the start
    int polls = 0;
    QString problem;
};

// Every poll feeds the history; a poll at or after the next due time also becomes a row.
void takePoll(MonitorState &m, const StatusReadings &poll, qint64 elapsedMs, QTextStream &err)
{
    ++m.polls;
    const QDateTime now = QDateTime::currentDateTime();
    if (m.history.note(poll, now)) {
        err << "monitor: " << FaultHistory::line(m.history.events().last()) << '\n';
        err.flush();
    }
    if (!m.recorder.isRecording() || elapsedMs < m.nextRowMs)
        return;
    const qint64 intervalMs = std::max<qint64>(1, std::llround(m.intervalS * 1000));
    while (m.nextRowMs <= elapsedMs)
        m.nextRowMs += intervalMs;
    m.problem = m.recorder.record(poll, m.feedbackResolution, m.pelton, now);
}

void progress(const MonitorState &m, qint64 elapsedMs, QTextStream &err)
{
    err << "monitor: " << elapsedMs / 1000 << " s, " << m.polls << " polls";
    if (m.recorder.isRecording())
        err << ", " << m.recorder.rows() << " rows";
    err << ", fault events so far: " << m.history.events().size() << '\n';
    err.flush();
}

// Runs until the duration is over (or for ever when it is 0), an interrupt comes, the drive is
// lost or a row cannot be written; true unless the drive was lost or the record failed.
bool watch(Session &session, MonitorState &m, double durationS, QTextStream &err)
{
    Connection &worker = session.worker();
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    bool lost = false;
    QObject context;
    QObject::connect(&worker, &Connection::statusPolled, &context, [&](const StatusReadings &poll) {
        takePoll(m, poll, clock.elapsed(), err);
        if (!m.problem.isEmpty())
            loop.quit();
    });
    QObject::connect(&worker, &Connection::errorFlagsLost, &context, [&](const QString &note) {
        err << "monitor: " << note << '\n';
        err.flush();
    });
    QObject::connect(&worker, &Connection::statusChanged, &context, [&](bool connected) {
        if (!connected) {
            lost = true;
            loop.quit();
        }
    });
    // The end of the duration is looked for on the monotonic clock: a timer holds no more
    // than about 24 days.
    const qint64 durationMs = std::llround(durationS * 1000);
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &context, [&] {
        if (InterruptGuard::interrupted() || (durationMs > 0 && clock.elapsed() >= durationMs))
            loop.quit();
    });
    check.start(kInterruptCheckMs);
    QTimer progressTimer;
    QObject::connect(&progressTimer, &QTimer::timeout, &context,
                     [&] { progress(m, clock.elapsed(), err); });
    progressTimer.start(kProgressEveryMs);
    InterruptGuard guard;
    loop.exec();
    if (lost)
        err << "monitor: the connection to the drive ended\n";
    if (!m.problem.isEmpty())
        err << m.problem << '\n';
    progress(m, clock.elapsed(), err);
    return !lost && m.problem.isEmpty();
}

} // namespace

// Watches the drive through the worker's own status polls (no exchange of its own besides the
// parameter read that the readings' conversion needs): fault and stop changes on standard
// error as they happen, and with --csv one row per interval, each written at once.
int runMonitor(Session &session, const CliArgs &args, CliIo &io)
{
    Parameters set;
    if (!session.readParameters(&set))
        return cliexit::kFailed;
    MonitorState m;
    m.feedbackResolution = set.byName(QStringLiteral("FBR")).value;
    m.pelton = session.worker().identity().hasFeature(feature::PeltonFamily);
    if (args.isSet(QStringLiteral("interval")))
        m.intervalS = args.value(QStringLiteral("interval")).toDouble();
    const QString csv = args.value(QStringLiteral("csv"));
    if (!csv.isEmpty()) {
        const QString problem = m.recorder.start(csv);
        if (!problem.isEmpty()) {
            io.err << problem << '\n';
            return cliexit::kFailed;
        }
    }
    const double durationS = args.value(QStringLiteral("duration")).toDouble();
    io.err << "monitor: watching " << deviceModelName(session.worker().identity().hwType, true)
           << " at bus address " << args.node
           << (csv.isEmpty() ? QString()
                             : QStringLiteral(", one row every %1 s to %2")
                                   .arg(m.intervalS)
                                   .arg(QDir::toNativeSeparators(csv)))
           << (durationS > 0 ? QStringLiteral(" for %1 s").arg(durationS, 0, 'g', 12)
                             : QStringLiteral(" until interrupted (Ctrl+C)"))
           << '\n';
    io.err.flush();
    const bool ok = watch(session, m, durationS, io.err);
    m.recorder.stop();
    if (!ok)
        return cliexit::kFailed;
    const int events = int(m.history.events().size());
    io.out << m.polls << " polls, " << events << (events == 1 ? " fault event" : " fault events");
    if (!csv.isEmpty())
        io.out << ", " << m.recorder.rows() << " rows recorded to "
               << QDir::toNativeSeparators(csv);
    io.out << '\n';
    return cliexit::kOk;
}
