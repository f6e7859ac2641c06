// Stopping the tuning run and putting back what it changed: the drive disabled first after Esc,
// the stimulus off, the setpoint back, the gains back, all of it read back; a lost connection
// is made again once, and what could not be put back is said.

#include "tuningrun.h"

#include "connection.h"
#include "tasks.h"
#include "tuningtext.h"

namespace {

// Each step of putting back is tried this often before it is given up and said.
constexpr int kAttempts = 2;

} // namespace

void TuningRun::stop(StopReason reason)
{
    if (reason == StopReason::Escape)
        m_disableAsked = true;
    switch (m_phase) {
    case Phase::Idle:
    case Phase::Done:
        return;
    case Phase::Restoring:
        // Already putting back; an Esc still disables the drive, at its next step.
        if (reason == StopReason::Escape && m_waitTask < 0)
            restoreStep();
        return;
    case Phase::Preparing:
        m_stopReason = reason;
        refuse(stopText(reason, m_stopText));
        m_outcome = Outcome::Stopped;
        return;
    default:
        break;
    }
    m_stopReason = reason;
    m_choosing = false;
    restore(stopText(reason, m_stopText));
}

void TuningRun::keep()
{
    m_keepAsked = true;
    if (!m_choosing)
        return;
    m_choosing = false;
    note(tr("keeping the tuned gains: they are not saved in the drive's memory"));
    finishWith(Outcome::Met);
}

void TuningRun::putBack()
{
    if (!m_choosing)
        return;
    m_choosing = false;
    m_putBackAsked = true;
    restore(tr("putting back the starting gains, as asked"));
}

void TuningRun::restore(const QString &why)
{
    m_phase = Phase::Restoring;
    m_delay.stop();
    m_delayed = nullptr;
    m_pollKick.stop();
    m_recording = false;
    m_readBack.reset();
    m_readBackDone = !written();
    // Off in the worker at once: a connection made later streams nothing.
    if (m_workerStimulus && !m_worker.isConnected()) {
        m_worker.setStimulus(0, 1.0, 0, 1.0, false);
        m_workerStimulus = false;
    }
    note(why);
    if (m_waitTask < 0)
        restoreStep();
}

bool TuningRun::written() const
{
    for (bool changed : m_changed) {
        if (changed)
            return true;
    }
    return false;
}

bool TuningRun::gainsToPutBack() const
{
    for (int i = 0; i < m_gains.size(); ++i) {
        if (m_changed.at(i) && (m_holds.at(i) != m_gains.at(i).start || m_unsure.at(i)))
            return true;
    }
    return false;
}

// The next thing to put back, one task at a time; each step calls this again when it is over.
void TuningRun::restoreStep()
{
    if (m_waitTask >= 0 || m_phase != Phase::Restoring)
        return;
    const bool pending = (m_disableAsked && !m_disabled) || m_stimulusOn || m_setpointMoved ||
                         gainsToPutBack() || !m_readBackDone;
    if (!pending) {
        finishWith(m_putBackAsked ? Outcome::PutBack
                                  : (m_notMet ? Outcome::NotMet : Outcome::Stopped));
        return;
    }
    if (m_adapterLost) {
        m_restoreIncomplete = true;
        finishWith(m_notMet ? Outcome::NotMet : Outcome::Stopped);
        return;
    }
    if (!m_worker.isConnected()) {
        reconnectThen([this](bool ok) {
            if (!ok) {
                m_restoreIncomplete = true;
                finishWith(m_notMet ? Outcome::NotMet : Outcome::Stopped);
                return;
            }
            restoreStep();
        });
        return;
    }
    m_restoreWait = true;
    if (m_disableAsked && !m_disabled) {
        note(tr("disabling the drive (Esc)"));
        runTask(
            task::EnableDisable,
            [this] {
                m_worker.setEnableRequest(false);
                m_worker.setForceEnable(false);
                m_worker.addTask(task::EnableDisable);
            },
            [this](bool ok) {
                m_disabled = ok;
                afterRestoreStep(ok, m_disableAttempts, tr("the drive could not be disabled"));
            });
    } else if (m_stimulusOn) {
        stopStimulusThen([this](bool ok) {
            afterRestoreStep(ok, m_stopAttempts, tr("the test stimulus could not be switched off"));
        });
    } else if (m_setpointMoved) {
        putSetpointBack([this](bool ok) {
            afterRestoreStep(ok, m_setpointAttempts,
                             tr("the setpoint could not be put back to %1").arg(m_setpoint));
        });
    } else if (gainsToPutBack()) {
        GainValues start;
        for (const TunedGain &g : std::as_const(m_gains))
            start << g.start;
        writeGains(start, tr("putting back the starting gains"), [this](bool ok) {
            afterRestoreStep(ok, m_gainAttempts, tr("the starting gains could not be written"));
        });
    } else {
        readBackGains();
    }
}

// A step that failed is tried again (over a new connection when the old one ended) until its
// attempts are used; then it is given up, said, and the next step comes.
void TuningRun::afterRestoreStep(bool ok, int &attempts, const QString &failure)
{
    if (!ok && ++attempts >= kAttempts) {
        note(failure);
        m_restoreIncomplete = true;
        // Given up: what it concerns is no longer tried.
        if (&attempts == &m_disableAttempts)
            m_disabled = true;
        else if (&attempts == &m_stopAttempts)
            m_stimulusOn = false;
        else if (&attempts == &m_setpointAttempts)
            m_setpointMoved = false;
        else if (&attempts == &m_gainAttempts)
            m_changed = QList<bool>(m_gains.size(), false);
    }
    restoreStep();
}

void TuningRun::reconnectThen(const Then &then)
{
    if (m_reconnectTried || m_plan.port.isEmpty()) {
        then(false);
        return;
    }
    m_reconnectTried = true;
    note(tr("the connection ended; connecting again to put back what was changed"));
    m_restoreWait = true;
    runTask(
        task::Connect, [this] { m_worker.connectNode(m_plan.port, m_plan.node); },
        [this, then](bool ok) { then(ok && m_worker.isConnected()); });
}

void TuningRun::readBackGains()
{
    note(tr("reading the gains back"));
    runTask(
        task::ReadAll, [this] { m_worker.queueReadParameters(); },
        [this](bool ok) {
            if (ok) {
                GainValues values;
                for (const TunedGain &g : std::as_const(m_gains)) {
                    const Parameter p = m_lastRead.byName(g.name);
                    values << p.toDrive(p.value);
                }
                m_readBack = values;
                m_readBackDone = true;
                m_holds = values;
                m_unsure = QList<bool>(m_gains.size(), false);
                note(tr("read back: %1").arg(gainsText(values)));
            } else if (++m_readAttempts >= kAttempts) {
                m_readBackDone = true;
                m_restoreIncomplete = true;
                note(tr("the gains could not be read back"));
            }
            restoreStep();
        });
}

bool TuningRun::startingGainsBack() const
{
    if (!m_readBack)
        return false;
    for (int i = 0; i < m_gains.size(); ++i) {
        if (m_readBack->at(i) != m_gains.at(i).start)
            return false;
    }
    return true;
}

void TuningRun::finishWith(Outcome outcome)
{
    m_phase = Phase::Done;
    m_outcome = outcome;
    m_choosing = false;
    m_elapsedMs = m_clock.elapsed();
    if ((outcome == Outcome::Stopped || outcome == Outcome::NotMet ||
         outcome == Outcome::PutBack) &&
        written() && !startingGainsBack())
        m_restoreIncomplete = true;
    m_result = resultTextOf(*this);
    note(m_result);
    emit finished();
}

QString TuningRun::startingGains() const
{
    GainValues start;
    for (const TunedGain &g : m_gains)
        start << g.start;
    return gainsText(start);
}

QString TuningRun::gainsText(const GainValues &values) const
{
    QStringList parts;
    for (int i = 0; i < m_gains.size() && i < values.size(); ++i)
        parts << QStringLiteral("%1 %2").arg(m_gains.at(i).name).arg(values.at(i));
    return parts.join(QStringLiteral(", "));
}

// What the drive holds as far as is known: read back, or the last writes, with those whose reply
// was lost given with both values they may have.
QString TuningRun::knownGainsText() const
{
    if (m_readBack)
        return gainsText(*m_readBack);
    QStringList parts;
    for (int i = 0; i < m_gains.size(); ++i) {
        const QString name = m_gains.at(i).name;
        if (m_unsure.at(i) && m_tried.at(i) != m_holds.at(i))
            parts << tr("%1 %2 or %3 (the reply to its last write was lost)")
                         .arg(name)
                         .arg(m_tried.at(i))
                         .arg(m_holds.at(i));
        else
            parts << QStringLiteral("%1 %2").arg(name).arg(m_holds.at(i));
    }
    return parts.join(QStringLiteral(", "));
}
