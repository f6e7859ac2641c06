// Measures, with line-time emulation, how close the installation of a firmware file with a
// 128 KiB I/O-side image comes to the time the bus itself needs. The installation's pauses
// (erase, core flash, start) are set to zero, so only bus traffic is timed.
//   efficiency = wire-time lower bound / measured time   (1.0 is the bus's own limit)
// A loaded machine stretches single exchanges by whole scheduler slices; the median time an
// exchange takes beyond its wire time shows what the program itself adds.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "bus.h"
#include "connection.h"
#include "qmf_writer.h"
#include "report.h"
#include "simbus.h"
#include "tasks.h"
#include "workerbench.h"

namespace {

constexpr int kFirstNode = 7;
constexpr int kRuns = 3;
constexpr int kImageWords = 64 * 1024; // 128 KiB
constexpr int kTurnaroundUs = 50;

QString writeFirmwareFile(const QTemporaryDir &dir)
{
    sim::QmfRequest request;
    request.hwType = 11001;
    request.ioWords = kImageWords;
    const std::vector<std::uint8_t> bytes = sim::buildQmf(request);
    const QString path = dir.filePath(QStringLiteral("bench.qmf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size()));
    return path;
}

double exchangeUs(const sim::LoggedFrame &f)
{
    return double(sim::SimBus::wireTimeUs(f.request.size() + f.reply.size()) + kTurnaroundUs);
}

struct Run
{
    bool succeeded = false;
    std::size_t exchanges = 0;
    double measuredUs = 0;
    double boundUs = 0;
    double medianExtraUs = 0; // median time between a reply's wire end and the next request
};

// Connects to a bootloader and installs the file into it.
Run installOnce(Connection &worker, sim::SimBus &bus, const QString &port, int node,
               const QString &path)
{
    Run run;
    QObject context;
    QObject::connect(&worker, &Connection::firmwareUpgradeMsg, &context,
                     [&](const QString &, bool done, bool failed) {
                         run.succeeded = run.succeeded || (done && !failed);
                     });
    bench::runAndWait(worker, task::Connect,
                      [&] { worker.connectNode(port, node); });
    bus.takeLog();
    QElapsedTimer clock;
    clock.start();
    bench::runAndWait(worker, task::InstallFirmware, [&] {
        worker.setFirmwareFile(path, false);
        worker.addTask(task::InstallFirmware);
    });
    run.measuredUs = clock.nsecsElapsed() / 1000.0;
    const auto log = bus.takeLog();
    run.boundUs = bench::lowerBoundUs(log, kTurnaroundUs);
    std::vector<double> extra;
    for (std::size_t i = 1; i < log.size(); ++i)
        extra.push_back(double(log[i].timeUs - log[i - 1].timeUs) - exchangeUs(log[i - 1]));
    run.exchanges = log.size();
    run.medianExtraUs = bench::median(extra);
    bench::runAndWait(worker, task::Disconnect, [&] { worker.addTask(task::Disconnect); });
    return run;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    sim::SimBus bus;
    for (int i = 0; i < kRuns; ++i) {
        sim::DriveConfig boot;
        boot.address = kFirstNode + i;
        boot.bootloader = true;
        bus.addDrive(boot);
    }
    QTemporaryDir dir;
    const QString path = writeFirmwareFile(dir);
    if (path.isEmpty()) {
        std::fprintf(stderr, "the firmware file could not be written\n");
        return 1;
    }
    const QString port = bench::startLineTimeBus(bus, kTurnaroundUs);
    if (port.isEmpty())
        return 1;

    bench::silenceDiagnostics();
    Connection worker;
    setTrace(0, nullptr);
    worker.setFirmwareWaits({0, 0, 0});
    std::printf("firmware installation, 128 KiB I/O image (line time, turnaround %d us, pauses "
                "excluded):\n",
                kTurnaroundUs);
    std::vector<double> efficiencies;
    for (int i = 0; i < kRuns; ++i) {
        const Run run = installOnce(worker, bus, port, kFirstNode + i, path);
        if (!run.succeeded) {
            std::fprintf(stderr, "the installation did not succeed\n");
            return 1;
        }
        efficiencies.push_back(run.boundUs / run.measuredUs);
        std::printf("  run %d: %zu exchanges, measured %.1f ms, wire-time lower bound %.1f ms, "
                    "efficiency %.3f; median time beyond the wire per exchange %.0f us\n",
                    i + 1, run.exchanges, run.measuredUs / 1000, run.boundUs / 1000,
                    efficiencies.back(), run.medianExtraUs);
    }
    std::printf("  efficiency over %d runs: median %.3f, best %.3f\n", kRuns,
                bench::median(efficiencies),
                *std::max_element(efficiencies.begin(), efficiencies.end()));
    bench::report("firmware_upload", bench::median(efficiencies), "ratio");
    return 0;
}
