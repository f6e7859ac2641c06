/*
 * Turns the checked options of tune into a TuningPlan, asks before the motor moves, runs a
 * TuningRun inside a local event loop and maps its outcome to output and an exit status. The
 * predicates and checkTune are reached through the option and command tables before runTune, so
 * planOf converts the texts without testing them again. runTune needs a connected drive, because
 * the sample frequency goes into the time it announces.
 */
#include "cli.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QTimer>
#include <cmath>

#include "interrupt.h"
#include "session.h"
#include "tuningrun.h"
#include "tuningtext.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// This bound and the next are also written out in the help of --iterations and --max-factor, so a
// change here needs one there.
constexpr int kMostIterations = 200;
constexpr double kMostFactor = 64;

TuningPlan planOf(const CliArgs &args)
{
    // Fields whose option is absent keep the defaults of TuningPlan.
    TuningPlan plan;
    // Any word but position ends up as velocity, which relies on isLoopName admitting just the two
    // and on checkTune insisting on --loop.
    plan.loop = args.value(QStringLiteral("loop")) == QLatin1String("position")
                    ? TuningLoop::Position
                    : TuningLoop::Velocity;
    if (args.isSet(QStringLiteral("target")))
        plan.target = targetNamed(args.value(QStringLiteral("target")));
    // This would replace a target set just above, but checkTune refuses the two options together.
    if (args.isSet(QStringLiteral("overshoot")))
        plan.target = overshootTarget(args.value(QStringLiteral("overshoot")).toDouble());
    if (args.isSet(QStringLiteral("max-factor")))
        plan.maxFactor = args.value(QStringLiteral("max-factor")).toDouble();
    if (args.isSet(QStringLiteral("iterations")))
        plan.iterations = args.value(QStringLiteral("iterations")).toInt();
    if (args.isSet(QStringLiteral("amplitude")))
        plan.amplitude = args.value(QStringLiteral("amplitude")).toInt();
    if (args.isSet(QStringLiteral("delays"))) {
        // 0.4,0.2 becomes a hold of 0.4 s and a rest of 0.2 s.
        const QStringList d = args.value(QStringLiteral("delays")).split(QLatin1Char(','));
        plan.holdS = d.value(0).toDouble();
        plan.restS = d.value(1).toDouble();
    }
    plan.port = args.port;
    plan.node = args.node;
    return plan;
}

bool onTerminal()
{
#ifdef Q_OS_UNIX
    return isatty(STDIN_FILENO) != 0;
#else
    // With no terminal test here, tune goes ahead on such platforms only with --yes.
    return false;
#endif
}

// Without --yes: asked on a terminal, refused otherwise.
bool confirmed(const CliArgs &args, const QString &text, QTextStream &err)
{
    if (args.isSet(QStringLiteral("yes")))
        return true;
    err << "tune: " << text << '\n';
    if (!onTerminal()) {
        err << "tune: moves the motor; run again with --yes to go ahead\n";
        return false;
    }
    err << "tune: go ahead? [y/N] ";
    // The prompt has no line end, so it is pushed out before the read blocks.
    err.flush();
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return false;
    // Enter alone or the end of input leaves an empty answer, which counts as no.
    const QString answer = QString::fromLocal8Bit(in.readLine()).trimmed().toLower();
    return answer == QLatin1String("y") || answer == QLatin1String("yes");
}

// Runs the assistant until it is over; Ctrl+C stops it, and it puts back what it changed.
void runToEnd(TuningRun &run, QTextStream &err)
{
    QEventLoop loop;
    QObject::connect(&run, &TuningRun::logged, &loop, [&](const QString &line) {
        err << "tune: " << line << '\n';
        err.flush();
    });
    // Nobody is asked in the middle of a run: the choice is answered with keep() at once.
    QObject::connect(&run, &TuningRun::choiceNeeded, &loop, [&] { run.keep(); });
    QObject::connect(&run, &TuningRun::finished, &loop, &QEventLoop::quit);
    InterruptGuard guard;
    QTimer interrupts;
    // The flag is polled from the event loop, so stop() is called in normal context. The timer
    // stops itself first to make the request once, and the loop goes on until finished arrives.
    QObject::connect(&interrupts, &QTimer::timeout, &loop, [&] {
        if (InterruptGuard::interrupted()) {
            interrupts.stop();
            run.stop(TuningRun::StopReason::Interrupt);
        }
    });
    interrupts.start(kInterruptCheckMs);
    // Started from inside the loop: quit() has no effect before exec(), so a run that finished
    // during a direct start() would leave the loop waiting forever.
    QTimer::singleShot(0, &run, &TuningRun::start);
    loop.exec();
}

} // namespace

bool isLoopName(const QString &value)
{
    return value == QLatin1String("velocity") || value == QLatin1String("position");
}

bool isTargetName(const QString &value)
{
    return !targetNamed(value).name.isEmpty();
}

bool isOvershootPercent(const QString &value)
{
    bool ok = false;
    const double v = value.toDouble(&ok);
    // Text such as nan converts, but fails both comparisons and is refused.
    return ok && v >= 0 && v < 100;
}

bool isGainFactor(const QString &value)
{
    bool ok = false;
    const double v = value.toDouble(&ok);
    return ok && v >= 1 && v <= kMostFactor;
}

bool isIterationCount(const QString &value)
{
    bool ok = false;
    const int n = value.toInt(&ok);
    return ok && n >= 1 && n <= kMostIterations;
}

bool isAmplitude(const QString &value)
{
    bool ok = false;
    const int n = value.toInt(&ok);
    // The step is split half above and half below the setpoint, so 2 is the least that gives each
    // side a whole unit.
    return ok && n >= 2 && n <= 1000000;
}

QString checkTune(const CliArgs &args)
{
    if (!args.isSet(QStringLiteral("loop")))
        return QStringLiteral("tune needs --loop velocity or --loop position");
    if (args.isSet(QStringLiteral("target")) && args.isSet(QStringLiteral("overshoot")))
        return QStringLiteral("tune takes either --target or --overshoot, not both");
    return QString();
}

int runTune(Session &session, const CliArgs &args, CliIo &io)
{
    const TuningPlan plan = planOf(args);
    const double seconds = tuningSeconds(plan, session.worker().sampleFrequency());
    const QString step = QStringLiteral("%1 setpoint units").arg(plan.amplitude);
    // A refusal returns before the TuningRun exists, so nothing has been changed on the drive.
    if (!confirmed(args, confirmationText(plan, seconds, step, QStringLiteral("Ctrl+C")), io.err))
        return cliexit::kUsage;
    TuningRun run(session.worker(), plan);
    runToEnd(run, io.err);
    const TuningRun::Outcome outcome = run.outcome();
    const QString text = args.isSet(QStringLiteral("json"))
                             ? QString::fromUtf8(QJsonDocument(tuningJson(run)).toJson())
                             : tuningTable(run) + run.resultText() + QLatin1Char('\n');
    // A run that was stopped is no result: its table goes with the diagnostics, after the
    // adapter's message too when the adapter went.
    if (outcome == TuningRun::Outcome::Met || outcome == TuningRun::Outcome::NotMet)
        io.out << text;
    else if (session.adapterLost())
        session.tellWhatStays(text.trimmed());
    else
        io.err << text;
    // NotMet has a status of its own so that scripts can tell a completed but unsuccessful tuning
    // from a run that was stopped.
    switch (outcome) {
    case TuningRun::Outcome::Met:
        return cliexit::kOk;
    case TuningRun::Outcome::NotMet:
        return cliexit::kNotMet;
    default:
        return cliexit::kFailed;
    }
}
