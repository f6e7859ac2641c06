// Measures, with line-time emulation, how close the worker's read of all parameters and its
// apply of all parameters come to the time the bus itself needs, on a connected drive.
//   efficiency = wire-time lower bound / measured time   (1.0 is the bus's own limit)
// Each runs several times; the median is reported.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "bus.h"
#include "connection.h"
#include "replay.h"
#include "report.h"
#include "simbus.h"
#include "tasks.h"
#include "workerbench.h"

namespace {

constexpr int kRuns = 5;
constexpr int kTurnaroundUs = 50;

// Efficiency of one run of the task queued by the given call; its frames are kept.
double efficiency(sim::SimBus &bus, Connection &worker, int task,
                  const std::function<void()> &queue, std::vector<sim::LoggedFrame> *log)
{
    bus.takeLog();
    QElapsedTimer clock;
    clock.start();
    bench::runAndWait(worker, task, queue);
    const double measuredUs = clock.nsecsElapsed() / 1000.0;
    *log = bus.takeLog();
    return bench::lowerBoundUs(*log, kTurnaroundUs) / measuredUs;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    bench::silenceDiagnostics();
    sim::SimBus bus;
    bus.addDrive(sim::DriveConfig());
    const QString port = bench::startLineTimeBus(bus, kTurnaroundUs);
    if (port.isEmpty())
        return 1;
    Connection worker;
    setTrace(0, nullptr);
    Parameters read;
    QObject::connect(&worker, &Connection::parametersRetreived,
                     [&](const Parameters &p, bool) { read = p; });
    bench::runAndWait(worker, task::ReadAll, [&] {
        worker.connectNode(port, 1);
        worker.queueReadParameters();
    });
    if (!worker.isConnected()) {
        std::fprintf(stderr, "the drive did not connect\n");
        return 1;
    }

    std::vector<double> reads, applies;
    std::vector<sim::LoggedFrame> readLog, applyLog;
    for (int run = 0; run < kRuns; ++run) {
        reads.push_back(efficiency(bus, worker, task::ReadAll,
                                   [&] { worker.queueReadParameters(); }, &readLog));
        applies.push_back(efficiency(bus, worker, task::Apply, [&] {
            worker.setParameters(read);
            worker.addTask(task::Apply);
        }, &applyLog));
    }
    // The floor: the apply's frames written straight on the terminal once the worker has let
    // go of the port, each reply read as it comes.
    bench::runAndWait(worker, task::Disconnect, [&] { worker.addTask(task::Disconnect); });
    // One untimed pass first: leaving the drive changes how it answers the first write, and
    // the pass puts it back into the state the apply found it in.
    bench::replay(bus.path(), applyLog);
    std::vector<double> bare;
    for (int run = 0; run < kRuns; ++run) {
        const double seconds = bench::replay(bus.path(), applyLog);
        if (seconds > 0)
            bare.push_back(bench::lowerBoundUs(applyLog, kTurnaroundUs) / (seconds * 1e6));
    }
    std::printf("read all (line time, turnaround %d us): %zu frames, efficiency median %.3f "
                "of %d runs\n", kTurnaroundUs, readLog.size(), bench::median(reads), kRuns);
    std::printf("apply (line time, turnaround %d us): %zu frames, efficiency median %.3f "
                "of %d runs; the same frames bare on the terminal: %.3f\n", kTurnaroundUs,
                applyLog.size(), bench::median(applies), kRuns, bench::median(bare));
    bench::report("read_all", bench::median(reads), "ratio");
    bench::report("apply", bench::median(applies), "ratio");
    bench::report("apply_bare_terminal", bench::median(bare), "ratio");
    return 0;
}
