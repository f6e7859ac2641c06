/*
 * Runs a square-wave stimulus around a capture and restores the drive afterwards. The order is
 * prepare(), which checks that the drive is enabled and remembers its setpoint, then start(),
 * which hands the wave to the worker, then finish(), which stops the stream and writes the
 * remembered setpoint back. Results come from the worker by signals, caught in local variables
 * while a session task runs. What could not be undone goes out through tellWhatStays(), which
 * prints even after the adapter is lost.
 */
#include "stimulusrun.h"

#include <QObject>

#include "cli.h"
#include "registers.h"
#include "session.h"
#include "statusreadings.h"
#include "tasks.h"

namespace {

// "a,b" as two numbers; the check of the option's value has made sure they are.
QPair<double, double> pairOf(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    // A missing or unreadable part would silently become 0, hence the need for the earlier check.
    return {parts.value(0).toDouble(), parts.value(1).toDouble()};
}

} // namespace

StimulusRun::Wave StimulusRun::waveOf(const CliArgs &args)
{
    // An option that is not given leaves its pair at the defaults of Wave.
    Wave w;
    if (args.isSet(QStringLiteral("targets"))) {
        const auto targets = pairOf(args.value(QStringLiteral("targets")));
        w.target1 = targets.first;
        w.target2 = targets.second;
    }
    if (args.isSet(QStringLiteral("delays"))) {
        const auto delays = pairOf(args.value(QStringLiteral("delays")));
        w.delay1 = delays.first;
        w.delay2 = delays.second;
    }
    return w;
}

bool StimulusRun::prepare(Session &session, QTextStream &err)
{
    Connection &worker = session.worker();
    bool polled = false;
    StatusReadings readings;
    // Declared after the variables the lambda writes to, so it is destroyed first and no later
    // signal can reach them.
    QObject receiver; // the connection ends with it
    QObject::connect(&worker, &Connection::statusPolled, &receiver, [&](const StatusReadings &r) {
        readings = r;
        polled = true;
    });
    // A task that ended without error is not enough: readings holds real values only once the
    // signal has come.
    if (!session.run(task::StatusPoll) || !polled) {
        err << "capture: the drive's status could not be read; nothing was captured\n";
        return false;
    }
    if (!(readings.statusWord & reg::kStatusEnabled)) {
        err << "capture: the drive is not enabled, so its test stimulus cannot run: enable it "
               "first (vorlanectl enable PORT NODE). Nothing was captured\n";
        return false;
    }
    // Taken before the stimulus moves the setpoint; finish() has no other source for the value to
    // restore.
    m_setpoint = readings.setpointValue;
    return true;
}

void StimulusRun::start(Session &session)
{
    session.worker().setStimulus(m_wave.target1, m_wave.delay1, m_wave.target2, m_wave.delay2,
                                 true);
    m_started = true;
}

bool StimulusRun::finish(Session &session, const CliArgs &args, QTextStream &err)
{
    if (!m_started)
        return true;
    // Cleared first, so a second call does nothing and returns true.
    m_started = false;
    bool stopped = !session.adapterLost() && session.stopStimulus();
    // Reconnecting makes sense only when the connection ended and the adapter is still there; a
    // stop that failed on a live connection goes straight to the message below.
    if (!stopped && !session.adapterLost() && !session.worker().isConnected()) {
        err << "capture: the connection ended; connecting again to switch the test stimulus "
               "off\n";
        err.flush();
        // stopStimulus() has by now switched off the worker's own flag, so only the drive's stream
        // is left to stop, and the task is run directly.
        stopped = session.connectTo(args.port, args.node) &&
                  session.run(task::StopStimulus, Session::kStopTimeoutMs);
    }
    if (!stopped) {
        session.tellWhatStays(stillRunningText());
        return false;
    }
    return putSetpointBack(session, err);
}

// The setpoint the drive held before the stimulus, written back and read back.
bool StimulusRun::putSetpointBack(Session &session, QTextStream &err)
{
    Connection &worker = session.worker();
    bool readBack = false;
    double now = 0;
    QObject receiver;
    QObject::connect(&worker, &Connection::setpointChanged, &receiver, [&](double value) {
        now = value;
        readBack = true;
    });
    worker.setSetpoint(m_setpoint);
    const bool written = session.run(task::AbsoluteSetpoint);
    // The exact comparison is sound because a qint32 fits a double without rounding. The value the
    // drive reported must match, not just the write succeed: if 500 was written and 400 reported,
    // the restore counts as failed.
    if (written && readBack && now == m_setpoint) {
        err << "capture: the test stimulus is off and the setpoint is back at " << m_setpoint
            << '\n';
        return true;
    }
    // Stands in when no value was reported, as what the drive holds is then known only from the
    // stimulus.
    QString holds = QStringLiteral("the last value of the stimulus");
    if (readBack)
        holds = QString::number(now);
    session.tellWhatStays(QStringLiteral("capture: the test stimulus is off, but its setpoint "
                                         "could not be put back to %1: the drive holds %2")
                              .arg(m_setpoint)
                              .arg(holds));
    return false;
}

QString StimulusRun::stillRunningText() const
{
    return QStringLiteral("capture: the test stimulus could not be switched off: the drive goes "
                          "on through the setpoints waiting in its buffer (a few seconds of the "
                          "square wave between %1 and %2), then holds the last of them; its "
                          "setpoint was %3 before. Disable the drive, or switch off its enable "
                          "input.")
        .arg(m_wave.target1)
        .arg(m_wave.target2)
        .arg(m_setpoint);
}
