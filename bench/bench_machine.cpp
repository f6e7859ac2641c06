// Measures the machine view on six simulated drives:
// - a machine backup (vorlanectl backup PORT all DIR) with line-time emulation against the sum
//   of six single backups (vorlanectl backup PORT NODE FILE), each run in this process the way
//   the tool runs it; also against a scan plus the six single backups, which is what the
//   machine backup does;
// - the bus overview's refresh rate on an ideal line, with no drive connected and with one
//   connected, and the connected drive's poll interval with and without the overview.
// Each figure is the median of several runs.

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "bus.h"
#include "busoverview.h"
#include "cli.h"
#include "report.h"
#include "tasks.h"
#include "workerbench.h"

namespace {

constexpr int kDrives = 6;
constexpr int kRuns = 5;
constexpr int kTurnaroundUs = 50;
constexpr int kWatchMs = 5000;

void addDrives(sim::SimBus &bus)
{
    for (int address = 1; address <= kDrives; ++address) {
        sim::DriveConfig d;
        d.address = address;
        d.hwType = address == 3 ? 4000 : 11001;
        bus.addDrive(d);
    }
}

// Seconds one vorlanectl command line takes in this process; negative when it failed.
double timedCli(const QStringList &args)
{
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    QElapsedTimer clock;
    clock.start();
    const int status =
        runCli(QStringList{QStringLiteral("vorlanectl")} + args, outStream, errStream);
    const double seconds = clock.nsecsElapsed() / 1e9;
    if (status != 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(args.join(' ')), qPrintable(err));
        return -1;
    }
    return seconds;
}

void measureBackup()
{
    sim::SimBus bus;
    addDrives(bus);
    const QString port = bench::startLineTimeBus(bus, kTurnaroundUs);
    QTemporaryDir dir;
    if (port.isEmpty() || !dir.isValid())
        return;
    std::vector<double> singles, machines, scans;
    for (int run = 0; run < kRuns; ++run) {
        double sum = 0;
        for (int address = 1; address <= kDrives; ++address)
            sum += timedCli({"backup", port, QString::number(address),
                             dir.filePath(QStringLiteral("%1-%2.drc").arg(run).arg(address))});
        singles.push_back(sum);
        machines.push_back(
            timedCli({"backup", port, "all", dir.filePath(QStringLiteral("machine-%1").arg(run))}));
        scans.push_back(timedCli({"scan", port}));
    }
    const double single = bench::median(singles);
    const double machine = bench::median(machines);
    const double scan = bench::median(scans);
    std::printf("machine backup of %d drives (line time, turnaround %d us): %.3f s; six single "
                "backups %.3f s; a scan %.3f s (median of %d runs)\n",
                kDrives, kTurnaroundUs, machine, single, scan, kRuns);
    bench::report("machine_backup_of_singles", machine / single, "times");
    bench::report("machine_backup_of_scan_and_singles", machine / (scan + single), "times");
}

// Overview rounds per second and the connected drive's polls over a watch.
struct Watch
{
    double roundsPerSecond = 0;
    double meanPollMs = 0;
    double longestPollMs = 0;
};

Watch watch(Connection &worker, const QString &port, const QList<NodeType> &nodes, bool overview)
{
    BusOverview table;
    table.setDrives(nodes);
    QList<qint64> polls;
    QElapsedTimer clock;
    clock.start();
    QObject context;
    QObject::connect(&worker, &Connection::driveSummaryRead, &context,
                     [&](const DriveSummary &s) { table.note(s, QDateTime::currentDateTime()); });
    QObject::connect(&worker, &Connection::taskFinished, &context, [&](int t) {
        if (t == task::StatusPoll)
            polls << clock.nsecsElapsed();
    });
    if (overview)
        worker.setBusOverview(port, nodes);
    QEventLoop loop;
    QTimer::singleShot(kWatchMs, &loop, &QEventLoop::quit);
    loop.exec();
    worker.setBusOverview(port, {});
    Watch w;
    w.roundsPerSecond = table.rounds() * 1000.0 / kWatchMs;
    for (int i = 1; i < polls.size(); ++i) {
        const double ms = (polls[i] - polls[i - 1]) / 1e6;
        w.meanPollMs += ms / (polls.size() - 1);
        w.longestPollMs = std::max(w.longestPollMs, ms);
    }
    return w;
}

void measureOverview()
{
    sim::SimBus bus;
    addDrives(bus);
    std::string error;
    if (!bus.start(&error)) {
        std::fprintf(stderr, "simulator: %s\n", error.c_str());
        return;
    }
    const QString port = QString::fromStdString(bus.path());
    QList<NodeType> nodes;
    for (int address = 1; address <= kDrives; ++address)
        nodes.append({address, false, address == 3 ? 4000 : 11001});
    Connection worker;
    setTrace(0, nullptr);
    const Watch alone = watch(worker, port, nodes, true);
    bench::runAndWait(worker, task::Connect, [&] { worker.connectNode(port, 1); });
    const Watch plain = watch(worker, port, nodes, false);
    const Watch beside = watch(worker, port, nodes, true);
    std::printf("bus overview of %d drives (ideal line): %.1f rounds/s with no drive connected, "
                "%.1f rounds/s beside a connected drive; its polls every %.1f ms (longest "
                "%.1f ms), without the overview every %.1f ms (longest %.1f ms)\n",
                kDrives, alone.roundsPerSecond, beside.roundsPerSecond, beside.meanPollMs,
                beside.longestPollMs, plain.meanPollMs, plain.longestPollMs);
    bench::report("overview_refresh", alone.roundsPerSecond, "per_s");
    bench::report("overview_refresh_connected", beside.roundsPerSecond, "per_s");
    bench::report("overview_poll_interval", beside.meanPollMs, "ms");
    bench::report("overview_poll_longest_added", beside.longestPollMs - plain.longestPollMs, "ms");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    bench::silenceDiagnostics();
    measureBackup();
    measureOverview();
    return 0;
}
