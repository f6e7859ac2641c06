#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QtTest>
#include <csignal>
#include <functional>
#include <memory>

#include "registers.h"
#include "simbus.h"
#include "tst_cli_support.h"
#include "tst_connection_fixture.h"
#include "tst_parts.h"

namespace {

constexpr int kKvp = 202;
constexpr int kKvi = 200;
constexpr int kKpp = 201;
constexpr int kControlMode = 559;
constexpr int kCal = 800;
constexpr std::int32_t kPositionControl = 1; // CM's register value
constexpr int kBufferBytes = 2048;

// What a tuning run may write besides the gains it tunes: the reads' return address and mode,
// the error flags cleared, the connect marker, the scope's channels, divider, trigger and
// sample index, the stream's rate and setpoints, the setpoint put back, the stop of the stream.
const QSet<int> kStimulusAndCapture = {
    reg::kReturnAddress, reg::kReturnMode,       reg::kCommandErrors, reg::kConnectMarker,
    reg::kScopeChannels, reg::kScopeDivider,     reg::kScopeTrigger,  reg::kScopeSampleIndex,
    reg::kBufferRate,    reg::kAbsoluteSetpoint, reg::kSystemCommand};

// A drive ready to be tuned: enabled, its acceleration without limit so that the setpoint
// steps, in the control mode given.
sim::DriveConfig tunable(int address, const sim::MotorPlant &plant = sim::MotorPlant())
{
    sim::DriveConfig c;
    c.address = address;
    c.softEnabled = true;
    c.motor = plant;
    return c;
}

void prepare(sim::Drive &drive, std::int32_t controlMode = 2)
{
    drive.setValue(kCal, 32767);
    drive.setValue(kControlMode, controlMode);
}

// Short steps keep a run quick: the factory plant settles within a few milliseconds.
const QStringList kQuick = {"--delays", "0.1,0.06", "--iterations", "12", "--yes"};

} // namespace

// vorlanectl tune against simulated drives: a plant tuned to each target with only the gains
// and the registers of the stimulus and the capture written; a run stopped in the middle (a
// fault, Ctrl+C, a lost reply) puts the starting gains back and reads them back (exit 1);
// bounds reached put them back (exit 4); a pulled adapter is said with the starting gains; a
// drive that is not ready is refused with nothing written.
class TestCliTune : public QObject
{
    Q_OBJECT

    sim::SimBus bus;
    QString port() const { return QString::fromStdString(bus.path()); }
    static QStringList tune(const QString &port, int node, const QStringList &more)
    {
        return QStringList{"tune", port, QString::number(node)} + more;
    }

    // The stimulus is off (its buffer empty), the setpoint back at 0, the gains as given.
    static void verifyLeftAlone(sim::Drive &drive, const QList<QPair<int, qint32>> &gains)
    {
        QCOMPARE(drive.value(reg::kBufferFree), kBufferBytes);
        QCOMPARE(drive.value(reg::kAbsoluteSetpoint), 0);
        for (const auto &[address, value] : gains)
            QCOMPARE(drive.value(address), value);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(testparts::unknownPart({"targets", "stops", "edges"}).isEmpty(),
                 qPrintable(testparts::unknownPart({"targets", "stops", "edges"})));
        bus.addDrive(tunable(1));
        bus.addDrive(tunable(2));
        sim::DriveConfig idle;
        idle.address = 3;
        bus.addDrive(idle);
        std::string error;
        QVERIFY2(bus.start(&error), error.c_str());
        prepare(*bus.drive(1));
        prepare(*bus.drive(2), kPositionControl);
    }

    void init()
    {
        for (int node : {1, 2}) {
            bus.drive(node)->setValue(kKvp, 1500);
            bus.drive(node)->setValue(kKvi, 200);
            bus.drive(node)->setValue(kKpp, 60);
            bus.drive(node)->setValue(reg::kAbsoluteSetpoint, 0);
        }
        bus.takeLog();
    }

    // Each target met: the last capture within it, the drive holding the gains read back, and
    // nothing written but the gains and the registers of the stimulus and the capture.
    void tunedToTarget_data()
    {
        QTest::addColumn<int>("node");
        QTest::addColumn<QStringList>("target");
        QTest::addColumn<double>("limit");
        QTest::addColumn<QList<int>>("gains");
        if (!testparts::selected("targets"))
            return;
        QTest::newRow("velocity, smooth")
            << 1 << QStringList{"--target", "smooth"} << 2.0 << QList<int>{kKvp, kKvi};
        QTest::newRow("velocity, balanced") << 1 << QStringList{} << 10.0 << QList<int>{kKvp, kKvi};
        QTest::newRow("velocity, stiff")
            << 1 << QStringList{"--target", "stiff"} << 20.0 << QList<int>{kKvp, kKvi};
        QTest::newRow("position, overshoot 5 %")
            << 2 << QStringList{"--loop", "position", "--overshoot", "5"} << 5.0
            << QList<int>{kKpp};
    }
    void tunedToTarget()
    {
        if (!testparts::selected("targets"))
            QSKIP("another part");
        QFETCH(int, node);
        QFETCH(QStringList, target);
        QFETCH(double, limit);
        QFETCH(QList<int>, gains);
        QStringList args = target;
        if (!args.contains("--loop"))
            args += QStringList{"--loop", "velocity"};
        const clitest::Result r =
            clitest::runVorlanectl(tune(port(), node, args + kQuick + QStringList{"--json"}));
        QVERIFY2(r.status == 0, qPrintable(r.err));
        const QJsonObject result = QJsonDocument::fromJson(r.out.toUtf8()).object();
        QCOMPARE(result["outcome"].toString(), QStringLiteral("met"));
        const QJsonArray rows = result["iterations"].toArray();
        QVERIFY(!rows.isEmpty() && rows.size() <= 12);
        const QJsonObject last = rows.last().toObject();
        QVERIFY2(last["overshoot_percent"].toDouble() <= limit, qPrintable(r.out));
        QVERIFY(last["settling_s"].isDouble());
        const QJsonObject readBack = result["gains_read_back"].toObject();
        QCOMPARE(QJsonValue(last["gains"]), QJsonValue(readBack));
        sim::Drive &drive = *bus.drive(node);
        const QHash<QString, int> addresses = {{"KVP", kKvp}, {"KVI", kKvi}, {"KPP", kKpp},
                                               {"VFF", 220},  {"AFF", 221},  {"PFF", 222}};
        for (const QString &name : readBack.keys())
            QCOMPARE(drive.value(addresses.value(name)), readBack[name].toInt());
        QCOMPARE(drive.value(reg::kBufferFree), kBufferBytes);
        QCOMPARE(drive.value(reg::kAbsoluteSetpoint), 0);
        const QList<BusWrite> writes = busWrites(bus.takeLog());
        QSet<int> expected = kStimulusAndCapture;
        for (int g : gains)
            expected.insert(g);
        QCOMPARE(writtenAt(writes, node).subtract(expected), QSet<int>());
        // No save, no restart: the system command only ever stops the stream.
        for (qint32 command : writesTo(writes, reg::kSystemCommand))
            QCOMPARE(command, reg::kCmdStopStream);
        QCOMPARE(drive.saveCount(), 0);
    }

    // Stopped after two captures: exit 1, the starting gains written back and read back.
    void stoppedInTheMiddle_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("message");
        if (!testparts::selected("stops"))
            return;
        QTest::newRow("a fault") << "fault"
                                 << "Stopped. The drive reports a fault";
        QTest::newRow("a tracking error warning")
            << "warning"
            << "Stopped. The drive warns of a tracking error.";
        QTest::newRow("Ctrl+C") << "interrupt"
                                << "Stopped by Ctrl+C.";
    }
    void stoppedInTheMiddle()
    {
        if (!testparts::selected("stops"))
            QSKIP("another part");
        QFETCH(QString, how);
        QFETCH(QString, message);
        // The drive is left disturbed: one of its own.
        sim::SimBus own;
        own.addDrive(tunable(1));
        std::string error;
        QVERIFY2(own.start(&error), error.c_str());
        prepare(*own.drive(1));
        clitest::Running run;
        run.start(tune(QString::fromStdString(own.path()), 1,
                       {"--loop", "velocity", "--delays", "0.1,0.06", "--yes"}));
        QVERIFY2(run.errorSays("capture 2 with"), qPrintable(run.err));
        if (how == "fault")
            own.drive(1)->injectFault(reg::kFaultTrackingError);
        else if (how == "warning")
            own.drive(1)->setValue(reg::kStatus,
                                   own.drive(1)->value(reg::kStatus) | reg::kStatusTrackingWarning);
        else
            ::kill(pid_t(run.process.processId()), SIGINT);
        QVERIFY(run.finish());
        QCOMPARE(run.process.exitCode(), 1);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY2(run.err.contains("The starting gains are back: KVP 1500, KVI 200 (read back from "
                                  "the drive)."),
                 qPrintable(run.err));
        QVERIFY(run.process.readAllStandardOutput().isEmpty());
        verifyLeftAlone(*own.drive(1), {{kKvp, 1500}, {kKvi, 200}});
    }

    // The reply to a gain's write lost: the worker ends the connection; the run connects again,
    // writes the starting gains back and reads them back, since that write may have taken.
    void lostReplyToAGainWrite()
    {
        if (!testparts::selected("stops"))
            QSKIP("another part");
        sim::FaultConfig faults;
        faults.kind = sim::FaultConfig::BadChecksum;
        faults.onRegister = kKvp;
        faults.onRegisterTouch = 3; // the read of all, then the first gain written
        bus.setFaults(faults);
        const clitest::Result r =
            clitest::runVorlanectl(tune(port(), 1, QStringList{"--loop", "velocity"} + kQuick));
        bus.setFaults(sim::FaultConfig());
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains("connecting again to put back what was changed"),
                 qPrintable(r.err));
        QVERIFY2(r.err.contains("The starting gains are back: KVP 1500, KVI 200 (read back"),
                 qPrintable(r.err));
        verifyLeftAlone(*bus.drive(1), {{kKvp, 1500}, {kKvi, 200}});
    }

    // The bounds reached first (three captures of a plant the factory gains make ring): exit 4,
    // the table on standard output, the starting gains back.
    void boundsReached()
    {
        if (!testparts::selected("edges"))
            QSKIP("another part");
        sim::MotorPlant light;
        light.inertia = 0.1;
        sim::SimBus own;
        own.addDrive(tunable(1, light));
        std::string error;
        QVERIFY2(own.start(&error), error.c_str());
        prepare(*own.drive(1));
        const clitest::Result r = clitest::runVorlanectl(
            tune(QString::fromStdString(own.path()), 1,
                 {"--loop", "velocity", "--delays", "0.1,0.06", "--iterations", "3", "--yes"}));
        QCOMPARE(r.status, 4);
        QVERIFY2(r.out.contains("The target was not met within the bounds in 3 captures."),
                 qPrintable(r.out));
        QVERIFY(r.out.contains("The starting gains are back: KVP 1500, KVI 200 (read back"));
        QCOMPARE(r.out.count(QLatin1String("overshoots or rings")), 3);
        verifyLeftAlone(*own.drive(1), {{kKvp, 1500}, {kKvi, 200}});
    }

    // The adapter pulled out in the second capture, after its gain was written: the starting
    // gains could not be written back, and the message lists them with what the drive holds.
    void adapterPulledOut()
    {
        if (!testparts::selected("edges"))
            QSKIP("another part");
        sim::SimBus pulled;
        pulled.addDrive(tunable(1));
        sim::AdapterConfig adapter;
        // Counted from the first gain write, which the drive answers: the stimulus started and
        // the scope armed, the second capture's first look at the recording. Counted from the
        // first download, it fell wherever the looks at the recording and the polls between took
        // it on a busy machine.
        adapter.unplugCountFrom = kKvp;
        adapter.unplugCountFromWrite = true;
        adapter.unplugAfter = 18;
        pulled.setAdapter(adapter);
        std::string error;
        QVERIFY2(pulled.start(&error), error.c_str());
        prepare(*pulled.drive(1));
        const clitest::Result r = clitest::runVorlanectl(tune(
            QString::fromStdString(pulled.path()), 1, QStringList{"--loop", "velocity"} + kQuick));
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains("has gone away"), qPrintable(r.err));
        QVERIFY2(r.err.contains("Stopped: the adapter is gone. The starting gains could not be "
                                "written back without the adapter: the drive may hold KVP 3000, "
                                "KVI 200."),
                 qPrintable(r.err));
        QVERIFY2(r.err.contains("Its starting gains were KVP 1500, KVI 200."), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
    }

    // A drive that is not ready, or a run not confirmed: the reason, nothing written but what
    // the reads need.
    void refused_data()
    {
        QTest::addColumn<int>("node");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        if (!testparts::selected("edges"))
            return;
        QTest::newRow("not enabled") << 3 << QStringList{"--loop", "velocity", "--yes"} << 1
                                     << "The drive is not enabled: enable it first";
        QTest::newRow("another control mode")
            << 1 << QStringList{"--loop", "position", "--yes"} << 1
            << "The position loop is tuned in position control";
        QTest::newRow("not confirmed") << 1 << QStringList{"--loop", "velocity"} << 2
                                       << "moves the motor; run again with --yes";
        QTest::newRow("no loop") << 1 << QStringList{"--yes"} << 2
                                 << "tune needs --loop velocity or --loop position";
        QTest::newRow("target and overshoot")
            << 1 << QStringList{"--loop", "velocity", "--target", "stiff", "--overshoot", "5"} << 2
            << "tune takes either --target or --overshoot, not both";
        QTest::newRow("unknown target") << 1 << QStringList{"--loop", "velocity", "--target", "x"}
                                        << 2 << "Invalid value \"x\" for --target";
    }
    void refused()
    {
        if (!testparts::selected("edges"))
            QSKIP("another part");
        QFETCH(int, node);
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, message);
        const clitest::Result r = clitest::runVorlanectl(tune(port(), node, args));
        QCOMPARE(r.status, status);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
        const QSet<int> reads = {reg::kReturnAddress, reg::kReturnMode, reg::kCommandErrors,
                                 reg::kConnectMarker};
        QCOMPARE(writtenAt(busWrites(bus.takeLog()), node).subtract(reads), QSet<int>());
    }
};

QTEST_GUILESS_MAIN(TestCliTune)
#include "tst_cli_tune.moc"
