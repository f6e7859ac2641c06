// Measures the program behind each adapter kind of the simulator (ideal, a low-latency USB
// bridge, a USB bridge with its default 16 ms latency timer), with line-time emulation: read
// of all parameters, apply of all parameters, scope download and firmware upload. Each task's
// own frames are then written bare on the terminal through the same adapter model: that floor
// is what the simulator, the terminal and the adapter allow without the program.
//   of floor = floor time / program time        (1.0: the program adds nothing)
//   of wire  = wire-time lower bound / time     (ideal adapter only)
//   of ideal = program time / program time behind the ideal adapter   (read all and apply,
//              USB bridges only: what an adapter's latency costs the user; the program batches
//              its transfers on such a link)
// Best of five runs for program and floor alike: the simulator and the terminal only ever add
// time, now and then a whole packet timer's worth, in the program's runs and the floor's.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "bus.h"
#include "connection.h"
#include "qmf_writer.h"
#include "replay.h"
#include "report.h"
#include "simbus.h"
#include "tasks.h"
#include "workerbench.h"

namespace {

constexpr int kRuns = 5;
constexpr int kTurnaroundUs = 50;
constexpr int kDrive = 1;
constexpr int kFirstBootloader = 7;
constexpr int kImageWords = 4096; // 8 KiB: 128 blocks

struct Adapter
{
    const char *key;
    const char *label;
    int latencyUs;
    double mostOfIdeal; // the program's time at most this many times its time behind ideal
};

const Adapter kAdapters[] = {
    {"ideal", "ideal adapter", 0, 1.0},
    {"usb1ms", "USB bridge, 1 ms", 1000, 1.3},
    {"usb16ms", "USB bridge, 16 ms timer", 16000, 2.5},
};

// One task's timings: the program's runs and the floor of its frames.
struct Timings
{
    std::vector<double> programUs;
    std::vector<double> floorUs;
    double wireUs = 0;
};

std::unique_ptr<sim::SimBus> startBus(const Adapter &adapter, const sim::DriveConfig &drive,
                                      int drives = 1)
{
    auto bus = std::make_unique<sim::SimBus>();
    for (int i = 0; i < drives; ++i) {
        sim::DriveConfig d = drive;
        d.address += i;
        bus->addDrive(d);
    }
    sim::AdapterConfig config;
    config.latencyUs = adapter.latencyUs;
    bus->setAdapter(config);
    if (bench::startLineTimeBus(*bus, kTurnaroundUs).isEmpty())
        return nullptr;
    return bus;
}

// Times one run of the task queued by the given call and keeps its frames.
double timeTask(sim::SimBus &bus, Connection &worker, int task, const std::function<void()> &queue,
                std::vector<sim::LoggedFrame> *log)
{
    bus.takeLog();
    QElapsedTimer clock;
    clock.start();
    bench::runAndWait(worker, task, queue);
    const double us = clock.nsecsElapsed() / 1000.0;
    *log = bus.takeLog();
    return us;
}

QList<bool> oneChannel()
{
    QList<bool> flags(16, false);
    flags[3] = true;
    return flags;
}

// Read of all parameters, apply and scope download on one drive.
bool measureDriveTasks(const Adapter &adapter, Timings *read, Timings *apply, Timings *scope)
{
    const auto bus = startBus(adapter, sim::DriveConfig());
    if (!bus)
        return false;
    const QString port = QString::fromStdString(bus->path());
    Connection worker;
    setTrace(0, nullptr);
    Parameters set;
    QObject::connect(&worker, &Connection::parametersRetreived,
                     [&](const Parameters &p, bool) { set = p; });
    bench::runAndWait(worker, task::ReadAll, [&] {
        worker.connectNode(port, kDrive);
        worker.queueReadParameters();
    });
    bench::runAndWait(worker, task::DownloadCapture, [&] {
        worker.configureCapture(20000, 0, oneChannel());
        worker.addTask(task::StartCapture);
    });
    if (!worker.isConnected())
        return false;
    std::vector<sim::LoggedFrame> readLog, applyLog, scopeLog;
    for (int run = 0; run < kRuns; ++run) {
        read->programUs.push_back(timeTask(
            *bus, worker, task::ReadAll, [&] { worker.queueReadParameters(); }, &readLog));
        apply->programUs.push_back(timeTask(
            *bus, worker, task::Apply,
            [&] {
                worker.setParameters(set);
                worker.addTask(task::Apply);
            },
            &applyLog));
        scope->programUs.push_back(timeTask(
            *bus, worker, task::DownloadCapture, [&] { worker.addTask(task::DownloadCapture); },
            &scopeLog));
    }
    bench::runAndWait(worker, task::Disconnect, [&] { worker.addTask(task::Disconnect); });
    read->wireUs = bench::lowerBoundUs(readLog, kTurnaroundUs);
    apply->wireUs = bench::lowerBoundUs(applyLog, kTurnaroundUs);
    scope->wireUs = bench::lowerBoundUs(scopeLog, kTurnaroundUs);
    // One untimed pass first: leaving the drive changes how it answers the first write.
    bench::replay(bus->path(), applyLog);
    for (int run = 0; run < kRuns; ++run) {
        read->floorUs.push_back(bench::replay(bus->path(), readLog) * 1e6);
        apply->floorUs.push_back(bench::replay(bus->path(), applyLog) * 1e6);
        scope->floorUs.push_back(bench::replay(bus->path(), scopeLog) * 1e6);
    }
    return true;
}

QString writeFirmwareFile(const QTemporaryDir &dir)
{
    sim::QmfRequest request;
    request.hwType = 11001;
    request.ioWords = kImageWords;
    const std::vector<std::uint8_t> bytes = sim::buildQmf(request);
    QFile file(dir.filePath(QStringLiteral("bench.qmf")));
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size()));
    return file.fileName();
}

// Installations into fresh bootloaders; each run's frames are replayed into a bootloader of
// a fresh bus of their own, behind the same adapter.
bool measureFirmware(const Adapter &adapter, const QString &file, Timings *upload)
{
    sim::DriveConfig boot;
    boot.address = kFirstBootloader;
    boot.bootloader = true;
    const auto bus = startBus(adapter, boot, kRuns);
    if (!bus)
        return false;
    const QString port = QString::fromStdString(bus->path());
    Connection worker;
    setTrace(0, nullptr);
    worker.setFirmwareWaits({0, 0, 0});
    for (int run = 0; run < kRuns; ++run) {
        const int node = kFirstBootloader + run;
        bench::runAndWait(worker, task::Connect, [&] { worker.connectNode(port, node); });
        std::vector<sim::LoggedFrame> log;
        upload->programUs.push_back(timeTask(
            *bus, worker, task::InstallFirmware,
            [&] {
                worker.setFirmwareFile(file, false);
                worker.addTask(task::InstallFirmware);
            },
            &log));
        bench::runAndWait(worker, task::Disconnect, [&] { worker.addTask(task::Disconnect); });
        upload->wireUs = bench::lowerBoundUs(log, kTurnaroundUs);
        sim::DriveConfig fresh = boot;
        fresh.address = node;
        const auto floorBus = startBus(adapter, fresh);
        if (!floorBus)
            return false;
        upload->floorUs.push_back(bench::replay(floorBus->path(), log) * 1e6);
    }
    return true;
}

double best(const std::vector<double> &us)
{
    return *std::min_element(us.begin(), us.end());
}

// The program's time behind a USB bridge against its time behind the ideal adapter.
void reportOfIdeal(const Adapter &adapter, const char *task, const Timings &t,
                   const Timings &ideal)
{
    const double ratio = best(t.programUs) / best(ideal.programUs);
    std::printf("%-24s %-16s program %.2f x its time behind the ideal adapter (at most %.1f)\n",
                adapter.label, task, ratio, adapter.mostOfIdeal);
    const std::string key = std::string("adapter_") + adapter.key + "_" + task + "_of_ideal";
    bench::report(key.c_str(), ratio, "x_of_ideal");
}

void report(const Adapter &adapter, const char *task, const Timings &t)
{
    const double program = *std::min_element(t.programUs.begin(), t.programUs.end());
    // negative: a reply did not come
    const double floor = *std::min_element(t.floorUs.begin(), t.floorUs.end());
    std::printf("%-24s %-16s program %9.1f ms, floor %9.1f ms, of floor %.3f\n", adapter.label,
                task, program / 1000, floor / 1000, floor / program);
    const std::string key = std::string("adapter_") + adapter.key + "_" + task;
    bench::report(key.c_str(), floor > 0 ? floor / program : 0, "of_floor");
    if (adapter.latencyUs == 0) {
        std::printf("                         %-16s program %.3f of the wire-time bound, floor "
                    "%.3f\n",
                    task, t.wireUs / program, t.wireUs / floor);
        bench::report((key + "_wire").c_str(), t.wireUs / program, "ratio");
        bench::report((key + "_floor_wire").c_str(), t.wireUs / floor, "ratio");
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    bench::silenceDiagnostics();
    QTemporaryDir dir;
    const QString file = writeFirmwareFile(dir);
    if (file.isEmpty())
        return 1;
    std::printf("line time, turnaround %d us, best of %d runs; floor: the same frames written "
                "bare on the terminal through the same adapter\n",
                kTurnaroundUs, kRuns);
    Timings idealRead, idealApply;
    for (const Adapter &adapter : kAdapters) {
        Timings read, apply, scope, upload;
        if (!measureDriveTasks(adapter, &read, &apply, &scope) ||
            !measureFirmware(adapter, file, &upload)) {
            std::fprintf(stderr, "%s: a task did not run\n", adapter.label);
            return 1;
        }
        report(adapter, "read_all", read);
        report(adapter, "apply", apply);
        report(adapter, "scope_download", scope);
        report(adapter, "firmware_upload", upload);
        if (adapter.latencyUs == 0) {
            idealRead = read;
            idealApply = apply;
        } else {
            reportOfIdeal(adapter, "read_all", read, idealRead);
            reportOfIdeal(adapter, "apply", apply, idealApply);
        }
    }
    return 0;
}
