// Measures, with line-time emulation, how close a scan + connect + read of all parameters
// comes to the time the bus itself needs, and the idle poll cadence of a connected drive.
//   efficiency = wire-time lower bound / measured time   (1.0 is the bus's own limit)
// Then the window's connect behind a USB bridge with its default 16 ms latency timer and an
// echoing transceiver (tools/demo --adapter usb-16ms,echo): the scan, and from the pick in the
// node list (connect, read of all parameters, as the window queues them) to the parameters
// received; best of five.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <tuple>
#include <cstdio>

#include "adapter.h"
#include "bus.h"
#include "report.h"
#include "workerbench.h"
#include "connection.h"
#include "simbus.h"
#include "tasks.h"

namespace {

using bench::runAndWait;

// Timestamps each finished status poll over five seconds, then derives the mean and the longest
// gap from neighbouring stamps. It needs a connected worker, so main calls it last.
void measurePollCadence(Connection &worker)
{
    QList<qint64> stamps;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&worker, &Connection::taskFinished, &worker, [&](int t) {
        if (t == task::StatusPoll)
            stamps << clock.nsecsElapsed();
    });
    QEventLoop loop;
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    // The lambda refers to the local stamps and clock, so it has to be detached before any return;
    // a later poll would otherwise write to dead stack objects.
    QObject::disconnect(&worker, &Connection::taskFinished, &worker, nullptr);
    // One interval takes two stamps; this also keeps the divisor size - 1 below from being zero.
    if (stamps.size() < 2) {
        std::printf("idle poll cadence: fewer than two polls in 5 s\n");
        return;
    }
    double sum = 0, longest = 0;
    for (int i = 1; i < stamps.size(); ++i) {
        // Stamps are in nanoseconds: 1,000,000,000 and 1,340,000,000 give 340 ms.
        const double ms = (stamps[i] - stamps[i - 1]) / 1e6;
        sum += ms;
        longest = std::max(longest, ms);
    }
    std::printf("idle poll cadence: %d polls, mean interval %.1f ms, longest %.1f ms "
                "(idle wait 330 ms + one status poll + one error-flag read)\n",
                int(stamps.size()), sum / (stamps.size() - 1), longest);
    bench::report("idle_poll_interval", sum / (stamps.size() - 1), "ms");
}

// The demo's drives behind the demo's adapter: scan, then the window's connect of drive 1.
bool measureDemoConnect()
{
    sim::SimBus bus;
    for (const auto &[address, type, boot] : {std::tuple{1, 11001, false}, {3, 4000, false},
                                              {255, 11001, true}}) {
        sim::DriveConfig d;
        d.address = address;
        d.hwType = type;
        d.bootloader = boot;
        bus.addDrive(d);
    }
    sim::AdapterConfig adapter;
    std::string problem;
    sim::parseAdapterKinds("usb-16ms,echo", &adapter, &problem);
    bus.setAdapter(adapter);
    const QString port = bench::startLineTimeBus(bus, 50);
    if (port.isEmpty())
        return false;
    Connection worker;
    setTrace(0, nullptr);
    std::vector<double> scans, connects;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer clock;
        clock.start();
        runAndWait(worker, task::ScanBus, [&] { worker.scanBus(port); });
        scans.push_back(clock.nsecsElapsed() / 1e6);
        clock.restart();
        runAndWait(worker, task::ReadAll, [&] {
            worker.connectNode(port, 1);
            worker.queueReadParameters();
            worker.queueReadDeviceStatus();
        });
        connects.push_back(clock.nsecsElapsed() / 1e6);
        if (!worker.isConnected())
            return false;
        runAndWait(worker, task::Disconnect, [&] { worker.addTask(task::Disconnect); });
    }
    const double scan = *std::min_element(scans.begin(), scans.end());
    const double connect = *std::min_element(connects.begin(), connects.end());
    std::printf("behind usb-16ms,echo: scan %.0f ms; connect and read of all parameters of the "
                "Varo Pro %.0f ms (best of 5)\n",
                scan, connect);
    bench::report("demo_scan_usb16ms_echo", scan, "ms");
    bench::report("demo_connect_read_all_usb16ms_echo", connect, "ms");
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    bench::silenceDiagnostics();
    const int turnaroundUs = 50;
    sim::SimBus bus;
    sim::DriveConfig varo;
    varo.address = 1;
    bus.addDrive(varo);
    const QString port = bench::startLineTimeBus(bus, turnaroundUs);
    if (port.isEmpty())
        return 1;

    Connection worker;
    setTrace(0, nullptr);
    QElapsedTimer clock;
    bus.takeLog();
    clock.start();
    runAndWait(worker, task::ScanBus, [&] { worker.scanBus(port); });
    runAndWait(worker, task::ReadAll, [&] {
        worker.connectNode(port, 1);
        worker.queueReadParameters();
    });
    const double measuredUs = clock.nsecsElapsed() / 1000.0;
    const auto log = bus.takeLog();
    const double boundUs = bench::lowerBoundUs(log, turnaroundUs);
    const auto silent = std::count_if(log.begin(), log.end(),
                                      [](const sim::LoggedFrame &f) { return f.reply.empty(); });
    std::printf("scan + connect + read all (line time, turnaround %d us): %zu exchanges "
                "(%d unanswered), measured %.1f ms, wire-time lower bound %.1f ms, "
                "efficiency %.3f\n",
                turnaroundUs, log.size(), int(silent), measuredUs / 1000, boundUs / 1000,
                boundUs / measuredUs);
    bench::report("scan_connect_read_all", boundUs / measuredUs, "ratio");
    if (!worker.isConnected()) {
        std::fprintf(stderr, "the drive did not connect\n");
        return 1;
    }
    measurePollCadence(worker);
    return measureDemoConnect() ? 0 : 1;
}
