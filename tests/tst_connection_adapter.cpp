#include <QTemporaryDir>
#include <QtTest>

#include "adapterloss.h"
#include "registers.h"
#include "tasks.h"
#include "tst_connection_fixture.h"
#include "tst_firmware_builder.h"
#include "tst_signalwait.h"

// The worker behind the adapters a technician meets: USB bridges that hand replies over in
// packets, a transceiver that echoes every request, and an adapter pulled out in the middle of
// a task.
namespace {

constexpr int kDrive = 1;
constexpr int kBootloader = 255;
constexpr int kWaitMs = 60000;
constexpr int kProbeSize = 25; // a scan probe: two reads in one instant command
const QString kLostInstallation =
    "The adapter went away during the installation: the drive stays in its bootloader without a "
    "complete firmware and does not start it. To resume, plug the adapter in again, connect to "
    "the drive in firmware upgrade mode and install the firmware file again.";

sim::AdapterConfig adapterOf(const QString &kinds)
{
    sim::AdapterConfig config;
    std::string error;
    if (!sim::parseAdapterKinds(kinds.toStdString(), &config, &error))
        qWarning("%s", error.c_str());
    return config;
}

// The adapter goes with the given request, counted from the first that touches the register
// (from the next request when it is -1).
sim::AdapterConfig unplugAfter(int requests, int countFrom = -1, int replugAfterMs = -1)
{
    sim::AdapterConfig config;
    config.unplugAfter = requests;
    config.unplugCountFrom = countFrom;
    config.replugAfterMs = replugAfterMs;
    return config;
}

sim::DriveConfig bootloaderDrive()
{
    sim::DriveConfig c = driveAt(kBootloader, 11001);
    c.bootloader = true;
    c.restartSilenceMs = 100;
    return c;
}

QList<QByteArray> requestsOf(const std::vector<sim::LoggedFrame> &log)
{
    QList<QByteArray> out;
    for (const sim::LoggedFrame &f : log)
        out << QByteArray(reinterpret_cast<const char *>(f.request.data()), int(f.request.size()));
    return out;
}

QList<bool> oneChannel()
{
    QList<bool> flags(16, false);
    flags[3] = true;
    return flags;
}

QString writeFirmware(const QTemporaryDir &dir, int words)
{
    QmfBuilder file;
    file.deviceTypeId = 11001;
    file.ioImage = QmfBuilder::driveImage(11001, 1094, words);
    return file.write(dir.path());
}

// What every task gave on one adapter: the requests each step sent (the idle status polls
// between the steps left out) and what it reported.
struct Outcome
{
    QMap<QString, QList<QByteArray>> requests;
    QMap<QString, QVariant> results;
};

// Runs scan, connect, read of all parameters, apply, status poll, scope capture and firmware
// installation against a fresh bus behind the given adapter.
Outcome runEveryTask(const QString &kinds, const QString &firmware)
{
    Outcome o;
    TestBus bus({driveAt(kDrive, 11001), bootloaderDrive()});
    bus.bus.setAdapter(adapterOf(kinds));
    Connection c;
    c.setFirmwareWaits({0, 0, 0});
    WorkerRecorder rec(&c);
    const auto step = [&](const QString &name, int code, const std::function<void()> &queue) {
        bus.clearLog();
        rec.clear();
        if (!runTask(c, code, queue, kWaitMs))
            qWarning("step %s did not finish", qPrintable(name));
        o.requests[name] = requestsOf(bus.log());
    };

    // A drive that misses the scan's short time-out on a loaded machine is looked for again;
    // the probes that went out (a late reply may add a second look at an address, as it may
    // on any line) and what was found are compared.
    QStringList nodes;
    for (int attempt = 0; attempt < 3 && nodes.size() < 2; ++attempt) {
        step("scan", task::ScanBus, [&] { c.scanBus(bus.path()); });
        nodes.clear();
        for (const QList<NodeType> &list : rec.nodeLists)
            for (const NodeType &n : list)
                nodes << nodeDescription(n);
    }
    QList<QByteArray> probes;
    for (const QByteArray &r : o.requests["scan"]) {
        if (r.size() == kProbeSize)
            probes << r;
    }
    std::sort(probes.begin(), probes.end());
    probes.erase(std::unique(probes.begin(), probes.end()), probes.end());
    o.requests["scan"] = probes;
    o.results["scan"] = nodes;

    step("connect", task::Connect, [&] { c.connectNode(bus.path(), kDrive); });
    o.results["connect"] = c.isConnected();
    // The poll's requests, to tell them from those of the other steps: the worker polls
    // whenever it is idle.
    bus.clearLog();
    runTask(c, task::ReadDeviceStatus, [&] {
        c.addTask(task::StatusPoll);
        c.addTask(task::ReadDeviceStatus);
    });
    const QList<QByteArray> polls = requestsOf(bus.log());
    o.results["poll"] = rec.texts("statusRegisterUpdated").value(0);

    step("read all", task::ReadAll, [&] { c.queueReadParameters(); });
    Parameters set = rec.parameterSets.value(0);
    QStringList values;
    for (int i = 0; i < set.count(); ++i)
        values << QStringLiteral("%1 %2 %3 %4")
                      .arg(set.at(i).name)
                      .arg(set.at(i).value)
                      .arg(set.at(i).min)
                      .arg(set.at(i).max);
    o.results["read all"] = values;

    Parameter kvp = set.byName(QStringLiteral("KVP"));
    kvp.value = kvp.min + 1;
    set.replaceByName(kvp);
    step("apply", task::Apply, [&] {
        c.setParameters(set);
        c.addTask(task::Apply);
    });
    o.results["apply"] = bus.bus.drive(kDrive)->value(kvp.addr);

    c.configureCapture(20000, 0, oneChannel());
    step("scope", task::DownloadCapture, [&] { c.addTask(task::StartCapture); });
    o.results["scope"] = rec.texts("updateCaptureButtonText");

    runTask(c, task::Disconnect, [&] { c.addTask(task::Disconnect); });
    step("bootloader", task::Connect, [&] { c.connectNode(bus.path(), kBootloader); });
    step("firmware", task::InstallFirmware, [&] {
        c.setFirmwareFile(firmware, false);
        c.addTask(task::InstallFirmware);
    });
    o.results["firmware"] = rec.texts("firmwareUpgradeMsg");
    o.results["errors"] = rec.texts("error");
    for (QList<QByteArray> &sent : o.requests)
        sent.erase(std::remove_if(sent.begin(), sent.end(),
                                  [&](const QByteArray &r) { return polls.contains(r); }),
                   sent.end());
    return o;
}

} // namespace

class TstConnectionAdapter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTaskBehindTheAdapter_data();
    void everyTaskBehindTheAdapter();
    void unplugged_data();
    void unplugged();
    void replugThenConnectAgain();

private:
    QTemporaryDir dir;
    QString firmware;
    Outcome ideal;
};

void TstConnectionAdapter::initTestCase()
{
    prepareWorkerTest();
    QVERIFY(dir.isValid());
    firmware = writeFirmware(dir, 100);
    ideal = runEveryTask(QStringLiteral("ideal"), firmware);
    QCOMPARE(ideal.results.value("connect").toBool(), true);
    QCOMPARE(ideal.results.value("scan").toStringList().size(), 2);
    QVERIFY(ideal.requests.value("read all").size() > 60);
    QCOMPARE(ideal.requests.value("scope").size(), 1 + 1 + 51); // arming, trigger, download
    QCOMPARE(ideal.results.value("firmware").toStringList().size(), 8);
    QCOMPARE(ideal.results.value("errors").toStringList(), QStringList());
}

void TstConnectionAdapter::everyTaskBehindTheAdapter_data()
{
    QTest::addColumn<QString>("kinds");
    QTest::newRow("low-latency USB bridge") << "usb-1ms";
    QTest::newRow("USB bridge, 16 ms timer") << "usb-16ms";
    QTest::newRow("echo") << "echo";
    QTest::newRow("USB bridge with echo") << "usb-16ms,echo";
}

// Every task gives the same results behind the adapter as on an ideal line, with the same
// requests on the wire: the echo never reaches the layers above and packets change nothing.
// Behind a USB bridge's 16 ms latency timer the read of all parameters and the apply carry
// several parameters per exchange (tst_connection_batch): fewer requests, the same results.
// Behind the 1 ms one, without the line's time, the bridge may or may not look latency-bound.
void TstConnectionAdapter::everyTaskBehindTheAdapter()
{
    QFETCH(QString, kinds);
    const Outcome o = runEveryTask(kinds, firmware);
    for (auto it = ideal.requests.cbegin(); it != ideal.requests.cend(); ++it) {
        const QList<QByteArray> sent = o.requests.value(it.key());
        const bool transfer = it.key() == "read all" || it.key() == "apply";
        if (transfer && kinds.contains(QLatin1String("usb-16ms")))
            QVERIFY2(sent.size() < it.value().size(), qPrintable(it.key()));
        else if (transfer && kinds.contains(QLatin1String("usb-1ms")))
            QVERIFY2(sent == it.value() || sent.size() < it.value().size(), qPrintable(it.key()));
        else
            QVERIFY2(sent == it.value(), qPrintable(it.key()));
    }
    for (auto it = ideal.results.cbegin(); it != ideal.results.cend(); ++it)
        QVERIFY2(o.results.value(it.key()) == it.value(), qPrintable(it.key()));
}

void TstConnectionAdapter::unplugged_data()
{
    QTest::addColumn<QString>("stage");
    QTest::addColumn<int>("countFrom"); // register whose first touch starts the count
    QTest::addColumn<int>("request");
    QTest::newRow("scan, third probe") << "scan" << -1 << 4;
    QTest::newRow("connect, identity") << "connect" << -1 << 2;
    QTest::newRow("read all, row 20") << "read all" << 6014 << 20;
    QTest::newRow("apply, fifth write") << "apply" << 202 << 5;
    QTest::newRow("status poll, third read") << "poll" << 553 << 3;
    QTest::newRow("scope download, ninth batch") << "scope" << int(reg::kScopeSampleIndex) << 10;
    QTest::newRow("firmware upload, third block") << "firmware" << 192 << 3;
    QTest::newRow("motor measurement, its result") << "measure" << int(reg::kSystemCommand) << 2;
    QTest::newRow("setpoint, its read-back") << "setpoint" << int(reg::kIncrementalSetpoint) << 2;
}

// The adapter goes with a chosen request of each stage: the worker says so once, naming the
// port, ends the connection (or the scan) at once and nothing more reaches the line; no task
// gives a verdict of its own on what it could not read (a measurement, a setpoint read back); a
// firmware installation says that the drive stays in its bootloader and how to resume.
void TstConnectionAdapter::unplugged()
{
    QFETCH(QString, stage);
    QFETCH(int, countFrom);
    QFETCH(int, request);
    TestBus bus({driveAt(kDrive, 11001), bootloaderDrive()});
    const QString port = bus.path();
    Connection c;
    c.setFirmwareWaits({0, 0, 0});
    WorkerRecorder rec(&c);
    QSignalSpy lost(&c, &Connection::adapterLost);
    Parameters set;
    c.setBlockingDelays(0, 0);
    // The polls before the loss report the drive's setpoint: not 0.
    bus.bus.drive(kDrive)->setValue(reg::kAbsoluteSetpoint, 77);
    if (stage == "read all" || stage == "apply" || stage == "poll" || stage == "scope" ||
        stage == "measure" || stage == "setpoint") {
        QVERIFY(connectWorker(c, port, kDrive));
        QVERIFY(runTask(c, task::ReadAll, [&] { c.queueReadParameters(); }));
        set = rec.parameterSets.value(0);
    }
    if (stage == "scope") {
        c.configureCapture(20000, 0, oneChannel());
        QVERIFY(runTask(c, task::DownloadCapture, [&] { c.addTask(task::StartCapture); }));
    }
    if (stage == "firmware")
        QVERIFY(connectWorker(c, port, kBootloader, task::ReadDeviceStatus));
    rec.clear();
    bus.clearLog();
    bus.bus.setAdapter(unplugAfter(request, countFrom));
    if (stage == "scan")
        c.scanBus(port);
    else if (stage == "connect")
        c.connectNode(port, kDrive);
    else if (stage == "read all")
        c.queueReadParameters();
    else if (stage == "apply") {
        c.setParameters(set);
        c.addTask(task::Apply);
    } else if (stage == "scope")
        c.addTask(task::DownloadCapture);
    else if (stage == "firmware") {
        c.setFirmwareFile(firmware, false);
        c.addTask(task::InstallFirmware);
    } else if (stage == "measure")
        c.addTask(task::Measure);
    else if (stage == "setpoint") {
        c.setSetpoint(5);
        c.addTask(task::IncrementalSetpoint);
    }
    QVERIFY(signalwait::countAbove(lost, 0, kWaitMs));
    // Everything the loss led to has arrived once a marker task has been refused after it.
    QVERIFY(settle(c));
    QStringList states = rec.texts("statusChanged");
    QCOMPARE(states.takeLast(), QStringLiteral("Last command failed because not connected"));

    QCOMPARE(lost.count(), 1);
    QCOMPARE(lost.first().first().toString(), port);
    const QStringList errors = rec.texts("error");
    QVERIFY2(errors == QStringList{adapterLostText(port)}, qPrintable(errors.join('\n')));
    QVERIFY(adapterLostText(port).contains(port));
    QVERIFY(!c.isConnected());
    const bool wasConnected = stage != "scan" && stage != "connect";
    QCOMPARE(states, QStringList{wasConnected ? "Disconnected" : "Connect failed"});
    QCOMPARE(rec.count("availableBusNodes"), 0);
    // The request the adapter went with was the last one the drives saw.
    const std::vector<sim::LoggedFrame> &log = bus.log();
    QCOMPARE(int(sim::requestsCountedFrom(log, countFrom)), request);
    QVERIFY(c.queuedTasks().isEmpty());
    // (A failed poll's own "no data" shows setpoint 0.)
    for (const QVariantList &setpoint : rec.args("setpointChanged"))
        QVERIFY(stage == "poll" || setpoint.first().toDouble() != 0);
    if (stage == "firmware") {
        const QStringList lines = rec.texts("firmwareUpgradeMsg");
        QVERIFY2(lines.contains(kLostInstallation), qPrintable(lines.join('\n')));
        QCOMPARE(lines.last(), QStringLiteral("Flashing firmware failed. Power off, reconnect and "
                                              "try again. Ensure that firmware file is "
                                              "compatible with your device."));
        QVERIFY(bus.bus.drive(kBootloader)->inBootloader());
    }
}

// The same worker connects again once the adapter is back, on the device it comes back as;
// the drive kept what was written before the loss.
void TstConnectionAdapter::replugThenConnectAgain()
{
    TestBus bus({driveAt(kDrive, 11001)});
    Connection c;
    WorkerRecorder rec(&c);
    QSignalSpy lost(&c, &Connection::adapterLost);
    QVERIFY(connectWorker(c, bus.path(), kDrive));
    bus.bus.setAdapter(unplugAfter(3, -1, 200));
    c.setSetpoint(321);
    c.addTask(task::AbsoluteSetpoint);
    QVERIFY(signalwait::countAbove(lost, 0, kWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(bus.bus.plugged(), kWaitMs);
    rec.clear();
    QVERIFY(connectWorker(c, bus.path(), kDrive));
    QVERIFY(runTask(c, task::ReadAll, [&] { c.queueReadParameters(); }));
    QCOMPARE(rec.count("parametersRetreived"), 1);
    QCOMPARE(rec.texts("error"), QStringList());
    QCOMPARE(c.parameterValue(QStringLiteral("HWTYPE")), 11001.0);
}

QTEST_MAIN(TstConnectionAdapter)
#include "tst_connection_adapter.moc"
