// Measures, with line-time emulation, how close the worker's read of all parameters and its
// apply of all parameters come to the time the bus itself needs, on a connected drive.
//   efficiency = wire-time lower bound / measured time   (1.0 is the bus's own limit)
// Each runs several times; the median is reported.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "bus.h"
#include "connection.h"
#include "report.h"
#include "simbus.h"
#include "tasks.h"
#include "workerbench.h"

namespace {

constexpr int kRuns = 5;
constexpr int kTurnaroundUs = 50;

// Efficiency of one run of the task queued by the given call.
double efficiency(sim::SimBus &bus, Connection &worker, int task,
                  const std::function<void()> &queue, std::size_t *frames)
{
    bus.takeLog();
    QElapsedTimer clock;
    clock.start();
    bench::runAndWait(worker, task, queue);
    const double measuredUs = clock.nsecsElapsed() / 1000.0;
    const auto log = bus.takeLog();
    *frames = log.size();
    return bench::lowerBoundUs(log, kTurnaroundUs) / measuredUs;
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
    std::size_t readFrames = 0, applyFrames = 0;
    for (int run = 0; run < kRuns; ++run) {
        reads.push_back(efficiency(bus, worker, task::ReadAll,
                                   [&] { worker.queueReadParameters(); }, &readFrames));
        applies.push_back(efficiency(bus, worker, task::Apply, [&] {
            worker.setParameters(read);
            worker.addTask(task::Apply);
        }, &applyFrames));
    }
    std::printf("read all (line time, turnaround %d us): %zu frames, efficiency median %.3f "
                "of %d runs\n", kTurnaroundUs, readFrames, bench::median(reads), kRuns);
    std::printf("apply (line time, turnaround %d us): %zu frames, efficiency median %.3f "
                "of %d runs\n", kTurnaroundUs, applyFrames, bench::median(applies), kRuns);
    bench::report("read_all", bench::median(reads), "ratio");
    bench::report("apply", bench::median(applies), "ratio");
    return 0;
}
