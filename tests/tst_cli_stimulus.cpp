#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

#include "registers.h"
#include "simbus.h"
#include "tst_cli_support.h"
#include "tst_connection_fixture.h"

namespace {

constexpr int kRunning = 1; // enabled, its acceleration without limit: the setpoint steps
constexpr int kIdle = 2;    // not enabled
constexpr std::int32_t kSpeedBefore = 200;
constexpr int kCal = 800;
constexpr int kBufferBytes = 2048;

// What a capture with the stimulus may write: the reads' return address and mode, the error
// flags cleared, the connect marker, the scope's channels, divider and trigger and its sample
// index, the stream's rate and setpoints, the stop of the stream.
const QSet<int> kStimulusWrites = {
    reg::kReturnAddress, reg::kReturnMode,       reg::kCommandErrors, reg::kConnectMarker,
    reg::kScopeChannels, reg::kScopeDivider,     reg::kScopeTrigger,  reg::kScopeSampleIndex,
    reg::kBufferRate,    reg::kAbsoluteSetpoint, reg::kSystemCommand};
// And what a capture that refuses to start may write: nothing but what its reads need.
const QSet<int> kReadWrites = {reg::kReturnAddress, reg::kReturnMode, reg::kCommandErrors,
                               reg::kConnectMarker};

int lastIndexOfWrite(const QList<BusWrite> &writes, int address, qint32 value)
{
    for (int i = int(writes.size()) - 1; i >= 0; --i) {
        const BusWrite &w = writes.at(i);
        if (w.address == address && w.value == value && w.kind == sim::Subcommand::Value32)
            return i;
    }
    return -1;
}

} // namespace

// vorlanectl capture --stimulus against simulated drives: the drive's test stimulus runs while
// it captures, and is switched off with the setpoint put back after a capture, after a failure
// (one that ends the connection too) and after Ctrl+C; a drive that is not enabled gets a
// message and nothing else; only the registers of the stimulus and the capture are written.
class TestCliStimulus : public QObject
{
    Q_OBJECT

    sim::SimBus bus;
    QTemporaryDir dir;

    QString port() const { return QString::fromStdString(bus.path()); }
    QStringList capture(int node, const QStringList &more) const
    {
        return QStringList{"capture",
                           port(),
                           QString::number(node),
                           "--channels",
                           "velreference,velmeas",
                           "--stimulus",
                           "--targets",
                           "1229,-1229",
                           "--delays",
                           "0.2,0.2"} +
               more;
    }

    // The stimulus stopped (the stop of the stream written, then the setpoint it had before,
    // and the drive's buffer empty) with only the expected registers written.
    void verifyPutBack(const std::vector<sim::LoggedFrame> &log)
    {
        const QList<BusWrite> writes = busWrites(log);
        QCOMPARE(writtenAt(writes, kRunning).subtract(kStimulusWrites), QSet<int>());
        QVERIFY(writesTo(writes, reg::kAbsoluteSetpoint).contains(1229));
        const int stop = lastIndexOfWrite(writes, reg::kSystemCommand, reg::kCmdStopStream);
        QVERIFY(stop >= 0);
        QCOMPARE(writesTo(writes.mid(stop), reg::kAbsoluteSetpoint), QList<qint32>{kSpeedBefore});
        QCOMPARE(bus.drive(kRunning)->value(reg::kBufferFree), kBufferBytes);
        QCOMPARE(bus.drive(kRunning)->value(reg::kAbsoluteSetpoint), kSpeedBefore);
    }

private slots:
    void initTestCase()
    {
        sim::DriveConfig running;
        running.address = kRunning;
        running.softEnabled = true;
        sim::DriveConfig idle;
        idle.address = kIdle;
        bus.addDrive(running);
        bus.addDrive(idle);
        bus.drive(kRunning)->setValue(kCal, 32767);
        std::string error;
        QVERIFY2(bus.start(&error), error.c_str());
    }

    void init()
    {
        bus.drive(kRunning)->setValue(reg::kAbsoluteSetpoint, kSpeedBefore);
        bus.takeLog();
    }

    // A step of the square wave captured, its figures printed; then the stimulus is off.
    void stepResponseOfTheStimulus()
    {
        const clitest::Result r =
            clitest::runVorlanectl(capture(kRunning, {"--metrics", "--json"}));
        QVERIFY2(r.status == 0, qPrintable(r.err));
        const QJsonArray pairs =
            QJsonDocument::fromJson(r.out.toUtf8()).object()["pairs"].toArray();
        QCOMPARE(pairs.size(), 1);
        const QJsonArray steps = pairs.first().toObject()["steps"].toArray();
        QVERIFY2(!steps.isEmpty(), qPrintable(r.out));
        const QJsonObject step = steps.first().toObject();
        QVERIFY2(std::fabs(step["to"].toDouble() - step["from"].toDouble()) > 20,
                 qPrintable(r.out));
        QVERIFY(step["riseTime"].isDouble());
        QVERIFY(
            r.err.contains("capture: the test stimulus is off and the setpoint is back at 200"));
        verifyPutBack(bus.takeLog());
    }

    // A capture that fails, by a trigger that never fires or by a download that ends the
    // connection: the stimulus is off all the same and nothing is saved.
    void failedCapture_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("spoiledDownload");
        QTest::addColumn<QString>("message");
        QTest::newRow("trigger never fires") << QStringList{"--trigger", "fault", "--timeout", "1"}
                                             << false << "No capture: the trigger did not fire";
        QTest::newRow("download ends the connection")
            << QStringList{} << true << "capture: downloading";
    }
    void failedCapture()
    {
        QFETCH(QStringList, options);
        QFETCH(bool, spoiledDownload);
        QFETCH(QString, message);
        if (spoiledDownload) {
            sim::FaultConfig faults;
            faults.kind = sim::FaultConfig::BadChecksum;
            faults.onRegister = reg::kScopeSampleIndex; // the download's first exchange
            faults.times = 2;                           // its retry as well
            bus.setFaults(faults);
        }
        const QString path = dir.filePath("failed.csv");
        const clitest::Result r =
            clitest::runVorlanectl(capture(kRunning, options + QStringList{"--csv", path}));
        bus.setFaults(sim::FaultConfig());
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QVERIFY2(r.err.contains("the test stimulus is off and the setpoint is back at 200"),
                 qPrintable(r.err));
        QVERIFY(!QFile::exists(path));
        QVERIFY(r.out.isEmpty());
        verifyPutBack(bus.takeLog());
    }

    // Ctrl+C while it waits for the trigger: it switches the stimulus off and ends.
    void interrupted()
    {
        clitest::Running run;
        run.start(capture(kRunning, {"--trigger", "fault", "--timeout", "120", "--metrics"}));
        QVERIFY2(run.errorSays("Ctrl+C stops it"), qPrintable(run.err));
        QVERIFY(QTest::qWaitFor(
            [&] { return bus.drive(kRunning)->value(reg::kAbsoluteSetpoint) == 1229; }, 20000));
        ::kill(pid_t(run.process.processId()), SIGINT);
        QVERIFY(run.finish());
        QCOMPARE(run.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.process.exitCode(), 1);
        QVERIFY2(run.err.contains("capture: interrupted; nothing was captured"),
                 qPrintable(run.err));
        QVERIFY2(run.err.contains("the test stimulus is off and the setpoint is back at 200"),
                 qPrintable(run.err));
        QVERIFY(run.process.readAllStandardOutput().isEmpty());
        verifyPutBack(bus.takeLog());
    }

    // A drive that is not enabled: the message, no capture armed, no stimulus, no file.
    void notEnabled()
    {
        const QString path = dir.filePath("idle.csv");
        const clitest::Result r = clitest::runVorlanectl(capture(kIdle, {"--csv", path}));
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains("capture: the drive is not enabled, so its test stimulus cannot "
                                "run: enable it first (vorlanectl enable PORT NODE). Nothing was "
                                "captured"),
                 qPrintable(r.err));
        QVERIFY(!QFile::exists(path));
        QVERIFY(r.out.isEmpty());
        const QList<BusWrite> writes = busWrites(bus.takeLog());
        QVERIFY(!writes.isEmpty());
        QVERIFY(writtenAt(writes, kIdle).subtract(kReadWrites).isEmpty());
        QCOMPARE(bus.drive(kIdle)->value(reg::kScopeTrigger), 0);
    }

    void badRequests_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        const QStringList base{"capture", "PORT", "1", "--channels", "velmeas", "--metrics"};
        QTest::newRow("targets alone")
            << base + QStringList{"--targets", "1,2"} << "--targets needs --stimulus";
        QTest::newRow("delays alone")
            << base + QStringList{"--delays", "1,2"} << "--delays needs --stimulus";
        QTest::newRow("three targets") << base + QStringList{"--stimulus", "--targets", "1,2,3"}
                                       << "Invalid value \"1,2,3\" for --targets";
        QTest::newRow("target beyond the page's range")
            << base + QStringList{"--stimulus", "--targets", "1000001,0"}
            << "Invalid value \"1000001,0\" for --targets";
        QTest::newRow("delay below 20 ms") << base + QStringList{"--stimulus", "--delays", "0.01,1"}
                                           << "Invalid value \"0.01,1\" for --delays";
    }
    void badRequests()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const clitest::Result r = clitest::runVorlanectl(args);
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
    }

    // The adapter pulled out while the stimulus runs: the stimulus cannot be switched off, and
    // that is said with what the drive goes on doing.
    void adapterPulledOut()
    {
        sim::SimBus pulled;
        sim::DriveConfig running;
        running.softEnabled = true;
        pulled.addDrive(running);
        sim::AdapterConfig adapter;
        adapter.unplugCountFrom = reg::kBufferRate; // the stream's set-up
        adapter.unplugAfter = 2;                    // its first packet of setpoints
        pulled.setAdapter(adapter);
        std::string error;
        QVERIFY2(pulled.start(&error), error.c_str());
        const clitest::Result r =
            clitest::runVorlanectl({"capture", QString::fromStdString(pulled.path()), "1",
                                    "--channels", "velreference,velmeas", "--stimulus", "--trigger",
                                    "fault", "--timeout", "60", "--metrics"});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains("has gone away"), qPrintable(r.err));
        QVERIFY2(r.err.contains("capture: the test stimulus could not be switched off: the drive "
                                "goes on through the setpoints waiting in its buffer"),
                 qPrintable(r.err));
        QVERIFY(r.err.contains("its setpoint was 0 before"));
        QVERIFY(r.out.isEmpty());
        // The setpoints that reached the drive before the adapter went run on.
        QVERIFY(QTest::qWaitFor([&] { return pulled.drive(1)->value(reg::kAbsoluteSetpoint) != 0; },
                                20000));
    }
};

QTEST_GUILESS_MAIN(TestCliStimulus)
#include "tst_cli_stimulus.moc"
