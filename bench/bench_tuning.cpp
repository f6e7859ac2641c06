// Measures the tuning assistant on a table of simulated plants, for the velocity loop and the
// position loop, starting from the factory gains and from gains 4 times too high and too low:
// the tuned response's overshoot against the target and its settling time, beside the best
// settling time of an exhaustive grid of the same gains, within the same bounds (1/8 to 8 times
// the start and the drive's range), on the same plant, under the same target.
//
// The assistant's decisions are the tuning library's own (TuningSequence: the search and the
// judgement of each capture); its captures are taken by a simulated drive on its own clock
// (tuning_probe.h) as the drive takes them through the worker, so that hundreds of runs take
// seconds. The tuned gains and every grid point are then measured alike: the median of five
// captures on a fresh drive.
//
// The line time of a run, and the gains put back after a stop, come from the real run through
// the worker (TuningRun) against the simulated bus with line-time emulation: per plant and
// loop, one run stopped by the user after its third capture; the gains the drive holds after
// it are compared with the starting gains, and its times give the preparation, the time of one
// capture and the putting back, of which the line time of every run of the table is made.
//   bench_tuning [--quick]     --quick: the default plant only
//   bench_tuning --trace PLANT LOOP TARGET FACTOR   one run's captures (PLANT: its row, from 0)
//   bench_tuning --probe PLANT LOOP GAINS...         the five captures the grid takes of each of
//                                                    the gains (e.g. 1784/2263)

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <map>
#include <thread>

#include "connection.h"
#include "report.h"
#include "simbus.h"
#include "tasks.h"
#include "tuning_probe.h"
#include "tuningrun.h"
#include "workerbench.h"

namespace {

// Every named target is measured (smooth, balanced, stiff); the stopped runs through the worker,
// and the velocity loop under the position loop, use the assistant's default.
const double kDefaultTarget = TuningPlan().target.overshootLimit;
constexpr double kStartFactors[] = {1, 4, 0.25};
constexpr double kLineTimeLimitS = 60;
constexpr int kStopAfterRow = 3;
constexpr int kGridThreads = 4;
// Grid steps: powers of 2^(1/4) of the factory gains (2^(1/8) for the position loop's single
// gain), from 1/32 to 32 times: every start's bounds lie within.
constexpr int kVelocitySteps = 4;
constexpr int kPositionSteps = 8;
constexpr int kGridOctaves = 5;

const TuningLoop kLoops[] = {TuningLoop::Velocity, TuningLoop::Position};

QString gainsText(const GainValues &g)
{
    QStringList parts;
    for (qint32 v : g)
        parts << QString::number(v);
    return parts.join(QLatin1Char('/'));
}

// The grid's values of each gain (a gain at 0 stays there), within the drive's range.
QList<QList<qint32>> gridAxes(TuningLoop loop)
{
    const GainValues factory = factoryGains(loop);
    const QList<TunedGain> range = gainsAround(factory, loop, 1e9);
    const int steps = loop == TuningLoop::Velocity ? kVelocitySteps : kPositionSteps;
    QList<QList<qint32>> axes;
    for (int i = 0; i < factory.size(); ++i) {
        QList<qint32> axis;
        for (int k = -kGridOctaves * steps; k <= kGridOctaves * steps; ++k) {
            const double v = std::round(factory.at(i) * std::pow(2.0, double(k) / steps));
            const qint32 clamped = qint32(std::clamp(v, 0.0, double(range.at(i).high)));
            if (!axis.contains(clamped))
                axis << clamped;
        }
        axes << axis;
    }
    return axes;
}

QList<GainValues> gridPoints(TuningLoop loop)
{
    QList<GainValues> points{GainValues()};
    for (const QList<qint32> &axis : gridAxes(loop)) {
        QList<GainValues> next;
        for (const GainValues &p : std::as_const(points)) {
            for (qint32 v : axis)
                next << (GainValues(p) << v);
        }
        points = next;
    }
    return points;
}

using Grid = std::map<GainValues, ProbeCaptures>;

Grid measureGrid(const PlantCase &plant, TuningLoop loop, const GainValues &velocityGains)
{
    const QList<GainValues> points = gridPoints(loop);
    std::vector<ProbeCaptures> figures(points.size());
    std::atomic<int> nextPoint{0};
    const StepPlan plan = assistantPlan(loop, kDefaultTarget);
    auto work = [&] {
        for (int i = nextPoint++; i < points.size(); i = nextPoint++)
            figures[i] = probeCaptures(plant, plan, points.at(i), velocityGains);
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < kGridThreads; ++t)
        threads.emplace_back(work);
    for (std::thread &t : threads)
        t.join();
    Grid grid;
    for (int i = 0; i < points.size(); ++i)
        grid[points.at(i)] = figures[i];
    return grid;
}

// The grid's best point within the bounds: meeting the target, the shortest settling time.
struct GridBest
{
    GainValues gains;
    ProbeFigures figures;
};

GridBest bestWithin(const Grid &grid, const QList<TunedGain> &bounds, double target)
{
    GridBest best;
    for (const auto &[gains, captures] : grid) {
        bool inside = true;
        for (int i = 0; i < bounds.size(); ++i)
            inside = inside && gains.at(i) >= bounds.at(i).low && gains.at(i) <= bounds.at(i).high;
        const ProbeFigures f = captures.at(target);
        if (inside && f.meets && (best.gains.isEmpty() || f.settlingS < best.figures.settlingS)) {
            best.gains = gains;
            best.figures = f;
        }
    }
    return best;
}

// One run of the assistant's decisions, the captures taken by the probe; stopped as the run
// stops: a capture that cannot be judged, a fault or a tracking-error warning.
struct AssistantRun
{
    int captures = 0;
    std::optional<GainValues> result;
    double ownSettlingS = -1; // the median of the run's own captures with the result
    QString stopped;          // why it stopped early, empty when the search ended
    bool faultLeft = false;
    double motionS = 0;
};

// Each capture of a run is printed when tracing (bench_tuning --trace).
bool traced = false;

QString whyName(GainSearch::Why why)
{
    static const char *const names[] = {"start", "down",  "up",     "rescue",
                                        "line",  "sweep", "repeat", "winner"};
    return QString::fromLatin1(names[int(why)]);
}

AssistantRun runAssistant(const PlantCase &plant, TuningLoop loop, double target,
                          const QList<TunedGain> &gains, const GainValues &velocityGains = {})
{
    TuningSequence::Settings s;
    s.loop = loop;
    s.overshootLimit = target;
    s.baseRateHz = 20000;
    const StepPlan plan = assistantPlan(loop, target);
    s.holdS = plan.holdS;
    TuningSequence sequence(s, gains);
    ProbeRig rig(plant, loop, velocityGains);
    AssistantRun run;
    while (const auto capture = sequence.next()) {
        const StepJudgement j = rig.capture(capture->gains, capture->divider, plan);
        ++run.captures;
        if (rig.faultSeen() || rig.warningSeen()) {
            run.stopped = rig.faultSeen() ? QStringLiteral("fault") : QStringLiteral("warning");
            break;
        }
        if (!j.judged()) {
            run.stopped = verdictText(j.verdict);
            break;
        }
        if (traced)
            std::printf("  %2d %-9s %-14s %-20s overshoot %5.1f settling %6.1f ms edge %6.1f\n",
                        run.captures, qPrintable(whyName(capture->why)),
                        qPrintable(gainsText(capture->gains)), qPrintable(verdictText(j.verdict)),
                        j.overshoot.given() ? j.overshoot.value : -1,
                        j.figures.settlingTime.given() ? j.figures.settlingTime.value * 1000 : -1,
                        j.edgeSettling * 1000);
        sequence.took(*capture, j);
    }
    if (run.stopped.isEmpty())
        run.result = sequence.result();
    if (run.result)
        run.ownSettlingS = sequence.search().scoreOf(*run.result).settling;
    run.faultLeft = rig.faultLeft();
    run.motionS = rig.seconds();
    return run;
}

// The real run through the worker, stopped by the user: its times and what the drive holds.
struct StoppedRun
{
    bool stoppedAsAsked = false;
    QString outcome;
    bool gainsBack = false;  // the drive's registers hold the starting gains
    bool readBackOk = false; // and the run read them back equal
    double prepareS = 0;     // from the start to the first capture's beginning
    double captureS = 0;     // one capture, from its gains to its judgement
    double putBackS = 0;     // from the stop to the end
    int rows = 0;
};

QString outcomeText(const TuningRun &run)
{
    switch (run.outcome()) {
    case TuningRun::Outcome::Stopped:
        return run.stopReason() == TuningRun::StopReason::User
                   ? QStringLiteral("stopped")
                   : QStringLiteral("stopped: ") + run.stopDetail();
    case TuningRun::Outcome::Met:
        return QStringLiteral("met before the stop");
    case TuningRun::Outcome::NotMet:
        return QStringLiteral("not met before the stop");
    case TuningRun::Outcome::Refused:
        return QStringLiteral("refused: ") + run.resultText();
    default:
        return QStringLiteral("?");
    }
}

StoppedRun stopMidRun(sim::SimBus &bus, const QString &port, int node, TuningLoop loop)
{
    StoppedRun out;
    Connection worker;
    bench::runAndWait(worker, task::Connect, [&] { worker.connectNode(port, node); });
    if (!worker.isConnected()) {
        out.outcome = QStringLiteral("no connection");
        return out;
    }
    TuningPlan plan;
    plan.loop = loop;
    plan.port = port;
    plan.node = node;
    TuningRun run(worker, plan);
    QElapsedTimer clock;
    QList<double> rowAt;
    double stopAt = 0;
    QEventLoop events;
    QObject::connect(&run, &TuningRun::rowAdded, &events, [&](const TuningRow &) {
        rowAt << clock.nsecsElapsed() / 1e9;
        if (rowAt.size() == kStopAfterRow) {
            stopAt = clock.nsecsElapsed() / 1e9;
            run.stop(TuningRun::StopReason::User);
        }
    });
    QObject::connect(&run, &TuningRun::choiceNeeded, &events, [&] { run.putBack(); });
    QObject::connect(&run, &TuningRun::finished, &events, &QEventLoop::quit);
    clock.start();
    QTimer::singleShot(0, &run, &TuningRun::start);
    events.exec();
    const double end = clock.nsecsElapsed() / 1e9;
    out.rows = int(rowAt.size());
    out.outcome = outcomeText(run);
    out.stoppedAsAsked = run.outcome() == TuningRun::Outcome::Stopped &&
                         run.stopReason() == TuningRun::StopReason::User;
    GainValues held;
    GainValues start;
    for (const TunedGain &g : run.gains()) {
        held << bus.drive(node)->value(gainAddress(g.name));
        start << g.start;
    }
    out.gainsBack = !start.isEmpty() && held == start;
    out.readBackOk = run.startingGainsBack() && run.readBack() && *run.readBack() == start;
    if (rowAt.size() >= 2) {
        out.captureS = (rowAt.last() - rowAt.first()) / (rowAt.size() - 1);
        out.prepareS = rowAt.first() - out.captureS;
        out.putBackS = end - stopAt;
    }
    return out;
}

struct Row
{
    QString plant;
    TuningLoop loop;
    double target = kDefaultTarget;
    double startFactor = 1;
    GainValues start;
    AssistantRun run;
    ProbeFigures tuned;
    GridBest best;
    double lineS = 0;
};

QString startText(double factor)
{
    return factor == 1  ? QStringLiteral("factory")
           : factor > 1 ? QStringLiteral("4x high")
                        : QStringLiteral("4x low");
}

void printRow(const Row &r)
{
    QString tuned = QStringLiteral("not met, start put back");
    QString overshoot = QStringLiteral("-");
    QString settling = QStringLiteral("-");
    QString own = QStringLiteral("-");
    QString ratio = QStringLiteral("-");
    if (!r.run.stopped.isEmpty())
        tuned = QStringLiteral("stopped (%1), start put back").arg(r.run.stopped);
    if (r.run.result) {
        tuned = gainsText(*r.run.result);
        overshoot = QStringLiteral("%1 %2")
                        .arg(r.tuned.overshoot, 0, 'f', 1)
                        .arg(r.tuned.meets ? QStringLiteral("met") : QStringLiteral("MISSED"));
        if (r.tuned.settlingS >= 0)
            settling = QString::number(r.tuned.settlingS * 1000, 'f', 1);
        own = QString::number(r.run.ownSettlingS * 1000, 'f', 1);
        if (r.tuned.meets && !r.best.gains.isEmpty())
            ratio = QString::number(r.tuned.settlingS / r.best.figures.settlingS, 'f', 2);
    }
    const QString best = r.best.gains.isEmpty()
                             ? QStringLiteral("none meets")
                             : QStringLiteral("%1 (%2)")
                                   .arg(r.best.figures.settlingS * 1000, 0, 'f', 1)
                                   .arg(gainsText(r.best.gains));
    std::printf("%-24s %-8s %4.0f %-8s %-11s %3d  %-24s %-10s %8s %6s  %-24s %5s  %-5s %5.1f%s\n",
                qPrintable(r.plant), qPrintable(loopName(r.loop)), r.target,
                qPrintable(startText(r.startFactor)), qPrintable(gainsText(r.start)),
                r.run.captures, qPrintable(tuned), qPrintable(overshoot), qPrintable(settling),
                qPrintable(own), qPrintable(best), qPrintable(ratio),
                r.run.faultLeft ? "FAULT" : "none", r.lineS,
                r.lineS < kLineTimeLimitS ? "" : " OVER");
}

struct Totals
{
    std::map<TuningLoop, double> worstRatio;
    std::map<TuningLoop, double> longestLineS;
    int rows = 0;
    int missed = 0;
    int missedReachable = 0; // missed where a point of the grid within the bounds met it
    int faultsLeft = 0;
    int notPutBack = 0;
};

void account(Totals &t, const Row &r)
{
    ++t.rows;
    if (!r.run.result || !r.tuned.meets) {
        ++t.missed;
        t.missedReachable += r.best.gains.isEmpty() ? 0 : 1;
    } else if (!r.best.gains.isEmpty()) {
        t.worstRatio[r.loop] =
            std::max(t.worstRatio[r.loop], r.tuned.settlingS / r.best.figures.settlingS);
    }
    t.faultsLeft += r.run.faultLeft ? 1 : 0;
    t.longestLineS[r.loop] = std::max(t.longestLineS[r.loop], r.lineS);
}

// Everything one plant and loop needs: its grid, its velocity loop, its stopped run.
struct PlantLoop
{
    PlantCase plant;
    TuningLoop loop = TuningLoop::Velocity;
    GainValues velocityGains; // the velocity loop's gains under the position loop
    Grid grid;
    StoppedRun stop;
};

Row tuneRow(const PlantLoop &p, double target, double factor)
{
    Row r;
    r.plant = p.plant.name;
    r.loop = p.loop;
    r.target = target;
    r.startFactor = factor;
    for (qint32 v : factoryGains(p.loop))
        r.start << qint32(std::lround(v * factor));
    const QList<TunedGain> bounds = gainsAround(r.start, p.loop, kDefaultMaxFactor);
    r.run = runAssistant(p.plant, p.loop, target, bounds, p.velocityGains);
    if (r.run.result) {
        r.tuned =
            probeCaptures(p.plant, assistantPlan(p.loop, target), *r.run.result, p.velocityGains)
                .at(target);
    }
    r.best = bestWithin(p.grid, bounds, target);
    r.lineS = p.stop.prepareS + r.run.captures * p.stop.captureS + p.stop.putBackS;
    return r;
}

// The position loop is tuned around the velocity loop the assistant tuned from the factory
// gains (the factory gains where it found none), as a user tunes that first.
QList<PlantLoop> plantLoops(const QList<PlantCase> &plants)
{
    QList<PlantLoop> out;
    for (const PlantCase &plant : plants) {
        const GainValues factory = factoryGains(TuningLoop::Velocity);
        const AssistantRun velocity =
            runAssistant(plant, TuningLoop::Velocity, kDefaultTarget,
                         gainsAround(factory, TuningLoop::Velocity, kDefaultMaxFactor));
        for (TuningLoop loop : kLoops) {
            PlantLoop p;
            p.plant = plant;
            p.loop = loop;
            if (loop == TuningLoop::Position)
                p.velocityGains = velocity.result.value_or(factory);
            out << p;
        }
    }
    return out;
}

// The real runs, stopped by the user, on the bus with line-time emulation, one drive for each
// plant and loop; meanwhile the grids are measured on threads of their own.
double measureGridsAndStops(QList<PlantLoop> &loops)
{
    sim::SimBus bus;
    for (int i = 0; i < loops.size(); ++i) {
        sim::Drive &d = bus.addDrive(tunableDrive(loops.at(i).plant, 1 + i));
        for (const auto &[address, value] : tunableSettings(loops.at(i).loop))
            d.setValue(address, value);
        const QStringList names = loopGainNames(TuningLoop::Velocity);
        for (int g = 0; g < loops.at(i).velocityGains.size(); ++g)
            d.setValue(gainAddress(names.at(g)), loops.at(i).velocityGains.at(g));
    }
    QElapsedTimer clock;
    clock.start();
    std::thread gridding([&] {
        for (PlantLoop &p : loops)
            p.grid = measureGrid(p.plant, p.loop, p.velocityGains);
    });
    const QString port = bench::startLineTimeBus(bus, 50);
    QList<StoppedRun> stops;
    for (int i = 0; i < loops.size() && !port.isEmpty(); ++i)
        stops << stopMidRun(bus, port, 1 + i, loops.at(i).loop);
    gridding.join();
    for (int i = 0; i < stops.size(); ++i)
        loops[i].stop = stops.at(i);
    return clock.nsecsElapsed() / 1e9;
}

void printHeader(const QList<PlantLoop> &loops, double gridS)
{
    const StepPlan plan = assistantPlan(TuningLoop::Velocity, kDefaultTarget);
    std::printf("tuning bench: targets smooth, balanced and stiff (overshoot at most 2, 10, 20 "
                "%%), at most %d captures, step %d, delays %.1f s / %.1f s; gains bounded to "
                "1/8..8x their start and the drive's range; the tuned gains and every grid "
                "point measured alike (median of 5 captures on a fresh drive)\n",
                kDefaultIterations, plan.amplitude, plan.holdS, plan.restS);
    std::printf("grid: velocity %d points (KVP x KVI, steps of 2^(1/4) from 1/32 to 32x the "
                "factory gains), position %d points (KPP, steps of 2^(1/8); the feed-forward "
                "gains start at 0 and stay there); %d grids in %.0f s\n",
                int(gridPoints(TuningLoop::Velocity).size()),
                int(gridPoints(TuningLoop::Position).size()), int(loops.size()), gridS);
    for (const PlantLoop &p : loops) {
        if (p.loop == TuningLoop::Position)
            std::printf("%s: the position loop around the velocity gains %s\n",
                        qPrintable(p.plant.name), qPrintable(gainsText(p.velocityGains)));
    }
    std::printf("line time = preparation + captures x one capture + putting back, each measured "
                "on the plant's real run through the worker with line-time emulation\n\n");
    std::printf("settle ms: the tuned gains measured as the grid; own: the median of the run's own "
                "captures with them\n");
    std::printf("%-24s %-8s %4s %-8s %-11s %3s  %-24s %-10s %8s %6s  %-24s %5s  %-5s %5s\n",
                "plant", "loop", "max%", "start", "gains", "n", "tuned gains", "overshoot",
                "settle ms", "own", "grid best ms (gains)", "ratio", "fault", "line s");
}

void printStops(const QList<PlantLoop> &loops, Totals &totals)
{
    std::printf(
        "\nstopped by the user after capture %d, through the worker (real run, balanced):\n",
        kStopAfterRow);
    std::printf("%-24s %-8s %-34s %5s %9s %9s %9s  %s\n", "plant", "loop", "outcome", "rows",
                "prepare s", "capture s", "put back s", "gains read back = start");
    for (const PlantLoop &p : loops) {
        const StoppedRun &s = p.stop;
        const bool back = s.stoppedAsAsked && s.gainsBack && s.readBackOk;
        totals.notPutBack += back ? 0 : 1;
        std::printf("%-24s %-8s %-34s %5d %9.2f %9.2f %9.2f  %s\n", qPrintable(p.plant.name),
                    qPrintable(loopName(p.loop)), qPrintable(s.outcome.left(34)), s.rows,
                    s.prepareS, s.captureS, s.putBackS, back ? "yes" : "NO");
    }
}

void reportTotals(const Totals &t)
{
    std::printf("\n%d runs: %d missed the target, %d of them where a grid point within the "
                "bounds met it; %d left a fault\n",
                t.rows, t.missed, t.missedReachable, t.faultsLeft);
    bench::report("tuning_velocity_settling_of_grid",
                  t.worstRatio.count(TuningLoop::Velocity) ? t.worstRatio.at(TuningLoop::Velocity)
                                                           : 0,
                  "x_of_grid");
    bench::report("tuning_position_settling_of_grid",
                  t.worstRatio.count(TuningLoop::Position) ? t.worstRatio.at(TuningLoop::Position)
                                                           : 0,
                  "x_of_grid");
    bench::report("tuning_runs_missing_target", t.missed, "count");
    bench::report("tuning_runs_missing_reachable_target", t.missedReachable, "count");
    bench::report("tuning_faults_left", t.faultsLeft, "count");
    bench::report("tuning_stops_not_put_back", t.notPutBack, "count");
    bench::report("tuning_velocity_line_time", t.longestLineS.at(TuningLoop::Velocity), "s_line");
    bench::report("tuning_position_line_time", t.longestLineS.at(TuningLoop::Position), "s_line");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    bench::silenceDiagnostics();
    QList<PlantCase> plants = benchPlants();
    if (app.arguments().contains(QStringLiteral("--quick")))
        plants = plants.mid(0, 1);
    QList<PlantLoop> loops = plantLoops(plants);
    // --trace PLANT LOOP TARGET FACTOR: the captures of that one run (PLANT: its index).
    const int trace = app.arguments().indexOf(QStringLiteral("--trace"));
    if (trace > 0 && app.arguments().size() > trace + 4) {
        const QStringList a = app.arguments().mid(trace + 1);
        const PlantLoop &p = loops.at(2 * a.at(0).toInt() + (a.at(1) == QLatin1String("position")));
        traced = true;
        const Row r = tuneRow(p, a.at(2).toDouble(), a.at(3).toDouble());
        traced = false;
        printRow(r);
        return 0;
    }
    // --probe PLANT LOOP GAINS...: each capture the grid would take of the gains.
    const int probe = app.arguments().indexOf(QStringLiteral("--probe"));
    if (probe > 0 && app.arguments().size() > probe + 3) {
        const QStringList a = app.arguments().mid(probe + 1);
        const PlantLoop &p = loops.at(2 * a.at(0).toInt() + (a.at(1) == QLatin1String("position")));
        for (const QString &gs : a.mid(2)) {
            GainValues g;
            for (const QString &v : gs.split(QLatin1Char('/')))
                g << v.toInt();
            const ProbeCaptures c =
                probeCaptures(p.plant, assistantPlan(p.loop, 2), g, p.velocityGains);
            std::printf("%s:", qPrintable(gs));
            for (const auto &t : c.taken)
                std::printf("  [%d %.1fms %.1f%%]", t.settled, t.settlingS * 1000, t.overshoot);
            std::printf("\n");
        }
        return 0;
    }
    const double gridS = measureGridsAndStops(loops);
    printHeader(loops, gridS);
    Totals totals;
    for (const TuningTarget &t : namedTargets()) {
        const double target = t.overshootLimit;
        for (const PlantLoop &p : std::as_const(loops)) {
            for (double factor : kStartFactors) {
                const Row r = tuneRow(p, target, factor);
                printRow(r);
                account(totals, r);
            }
        }
    }
    printStops(loops, totals);
    reportTotals(totals);
    return 0;
}
