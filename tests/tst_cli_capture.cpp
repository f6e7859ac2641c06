#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

#include "capture.h"
#include "registers.h"
#include "simbus.h"
#include "tst_cli_support.h"
#include "tst_smallfs.h"
#include "tst_websupport.h"

// vorlanectl capture run as a process against a simulated drive: the CSV holds exactly what
// the drive recorded, the PNG shows the graphs, bad requests fail before the bus is touched.
class TestCliCapture : public QObject
{
    Q_OBJECT

    using Result = clitest::Result;

    // Shared by all tests, so logged frames, faults and register values carry over from one test
    // to the next unless they are cleared.
    sim::SimBus bus;
    // Removed with its contents when the test object goes. Tests that check that no file appeared
    // use names that no successful capture writes, otherwise a leftover would fail them.
    QTemporaryDir dir;

    // Blocks until the tool has exited. The environment is the test's own unless a caller passes a
    // changed copy.
    Result run(const QStringList &args,
               const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
    {
        return clitest::runVorlanectl(args, env);
    }
    // Node "1" must match the address given to the drive in initTestCase.
    QStringList capture(const QStringList &more)
    {
        return QStringList{"capture", QString::fromStdString(bus.path()), "1"} + more;
    }

private slots:
    // Qt Test calls this before the other slots and skips them if it fails, so they can rely on a
    // started bus and on its path.
    void initTestCase()
    {
        sim::DriveConfig varo;
        varo.address = 1;
        varo.hwType = 11001;
        varo.softEnabled = true;
        bus.addDrive(varo);
        std::string error;
        QVERIFY2(bus.start(&error), error.c_str());
    }

    void csvHoldsTheRecording()
    {
        const QString path = dir.filePath("capture.csv");
        const Result r =
            run(capture({"--channels", "velmeas,hvbusvolt", "--rate", "20000", "--csv", path}));
        QVERIFY2(r.status == 0, qPrintable(r.err));
        // Standard output carries just this result line; progress goes to standard error, where
        // the next check looks for it.
        QCOMPARE(r.out, "Saved 1000 time steps of 2 channels to " + path + "\n");
        QVERIFY(r.err.contains("capture: downloading"));

        // The expected values come straight from the simulator's memory, not through the tool's
        // download. The size is checked first because the loop below reads up to index 1999.
        const std::vector<std::int32_t> recording = bus.drive(1)->scopeRecording();
        QCOMPARE(int(recording.size()), kCaptureSamples);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromLocal8Bit(file.readAll()).split('\n');
        QCOMPARE(lines.first(), QStringLiteral("Time;Velocity achieved;HV bus voltage [VDC]"));
        // 1000 rows, plus the header and the empty string that split() returns after the final
        // newline.
        QCOMPARE(lines.size(), 1000 + 2);
        for (int i = 0; i < 1000; ++i) {
            const QStringList cells = lines.at(i + 1).split(';');
            QCOMPARE(cells.size(), 3);
            // Time is the row index over the sample rate: row 1 is 1 / 20000 = 5e-05 s, row 999 is
            // 0.04995 s.
            QCOMPARE(cells[0], QString::number(i / 20000.0, 'g', 6));
            // The recording interleaves the channels in the order requested: velocity at 2 * i,
            // voltage at 2 * i + 1. Velocity is the low 16 bits read as signed.
            QCOMPARE(cells[1], QString::number(qint16(recording[2 * i])));
            // Voltage is the low 16 bits read as unsigned, in steps of 0.01: raw 40000 must give
            // 400, where a signed reading would give -255.36.
            QCOMPARE(cells[2], QString::number(quint16(recording[2 * i + 1]) * 0.01, 'g', 6));
        }
    }

    // The graphs, and with a setpoint and its achieved channel the step figures under them
    // (their table's shaded heads).
    void pngShowsTheGraphs_data()
    {
        QTest::addColumn<QString>("channels");
        QTest::addColumn<bool>("figures");
        // torqueref comes without torquemeas here, and velmeas without its setpoint, so no pair
        // exists to take step figures from. The next row adds torquemeas and completes one.
        QTest::newRow("graphs") << "torqueref,velmeas,outputvolt" << false;
        QTest::newRow("graphs and figures") << "torqueref,torquemeas,velmeas,outputvolt" << true;
    }
    void pngShowsTheGraphs()
    {
        QFETCH(QString, channels);
        QFETCH(bool, figures);
        const QString path = dir.filePath("graphs.png");
        const Result r = run(capture(
            {"--channels", channels, "--rate", "10000", "--trigger", "instant", "--png", path}));
        QVERIFY2(r.status == 0, qPrintable(r.err));
        const QImage image(path);
        QVERIFY(!image.isNull());
        QVERIFY(image.width() <= 1100);
        QVERIFY(image.height() > 3 * 400);
        // An empty page of the right size would pass the checks above; this one needs something
        // drawn on it.
        QVERIFY(webtest::colouredPixels(image, image.rect()) > 1000);
        int shaded = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                shaded += image.pixelColor(x, y) == QColor(0xd6, 0xe4, 0xf5) ? 1 : 0;
        }
        // Compares both ways: the row with figures needs more than 5000 pixels of exactly this
        // shade, and the row without them must stay at or below that, so a table drawn without a
        // pair fails too.
        QCOMPARE(shaded > 5000, figures);
    }

    // A wait longer than a timer holds (about 24 days) is held all the same: the capture is
    // waited for and nothing else is said.
    void timeoutLongerThanATimerHolds()
    {
        const QString path = dir.filePath("long.csv");
        const Result r =
            run(capture({"--channels", "velmeas", "--timeout", "3000000", "--csv", path}));
        QVERIFY2(r.status == 0, qPrintable(r.err));
        QCOMPARE(r.err, QStringLiteral("capture: waiting for the trigger and a recording of 0.8 s\n"
                                       "capture: downloading\n"));
    }

    // Refused before the drive is touched.
    void badRequests_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        const QString csv = dir.filePath("bad.csv");
        QTest::newRow("unknown channel") << QStringList{"--channels", "torqref", "--csv", csv}
                                         << "Invalid value \"torqref\" for --channels";
        QTest::newRow("rate not a number")
            << QStringList{"--channels", "velmeas", "--rate", "fast", "--csv", csv}
            << "Invalid value \"fast\" for --rate";
        QTest::newRow("rate zero")
            << QStringList{"--channels", "velmeas", "--rate", "0", "--csv", csv}
            << "Invalid value \"0\" for --rate";
        QTest::newRow("unknown trigger")
            << QStringList{"--channels", "velmeas", "--trigger", "sometimes", "--csv", csv}
            << "Invalid value \"sometimes\" for --trigger";
        // No file is named because --metrics prints its result; the band value is what gets this
        // request refused.
        QTest::newRow("band out of range")
            << QStringList{"--channels", "velreference,velmeas", "--metrics", "--band", "100"}
            << "Invalid value \"100\" for --band";
    }
    void badRequests()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        // Drops the frames of earlier tests, so that the empty log checked below speaks for this
        // run alone.
        bus.takeLog();
        const Result r = run(capture(args));
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
        QVERIFY(bus.takeLog().empty());
        QVERIFY(!QFile::exists(dir.filePath("bad.csv")));
    }

    // Requests that only the connected drive can tell apart, or that name no single file.
    void refusedRequests_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        const QString csv = dir.filePath("bad.csv");
        // 25000 is a valid number, unlike the rates in badRequests; it fails against the 20000 Hz
        // limit of this drive.
        QTest::newRow("faster than the drive")
            << QStringList{"--channels", "velmeas", "--rate", "25000", "--csv", csv}
            << "at most the drive's sample rate, 20000 Hz";
        QTest::newRow("two files")
            << QStringList{"--channels", "velmeas", "--csv", csv, "--png", dir.filePath("bad.png")}
            << "give either --csv FILE or --png FILE";
        QTest::newRow("no file") << QStringList{"--channels", "velmeas"}
                                 << "give either --csv FILE or --png FILE";
        QTest::newRow("no channels") << QStringList{"--csv", csv} << "capture needs --channels";
        // Both channels exist, but one is a velocity setpoint and the other a measured torque, so
        // they form no pair.
        QTest::newRow("metrics without a pair")
            << QStringList{"--channels", "velreference,torquemeas", "--metrics"}
            << "--metrics needs a setpoint channel and its achieved channel";
        QTest::newRow("json without metrics")
            << QStringList{"--channels", "velmeas", "--json", "--csv", csv}
            << "--json needs --metrics";
    }
    void refusedRequests()
    {
        // The bus log is not checked here, unlike in badRequests, since a request may need the
        // drive's answer before it can be refused.
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const Result r = run(capture(args));
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QVERIFY(!QFile::exists(dir.filePath("bad.csv")));
        QVERIFY(!QFile::exists(dir.filePath("bad.png")));
    }

    // A rate whose divider the drive refuses (10 Hz needs 1999, the drive takes up to 1000):
    // no recording is started and the tool says which rates the drive takes, without first
    // announcing a wait for one.
    void rateTheDriveRefuses()
    {
        const QString path = dir.filePath("slow.csv");
        bus.takeLog();
        const Result r = run(capture({"--channels", "velmeas", "--rate", "10", "--csv", path}));
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains("The drive refused the capture settings (10 Hz, sample-rate "
                                "divider 1999), so no capture was started. This drive takes "
                                "sample rates from 19.98 Hz to 20000 Hz."),
                 qPrintable(r.err));
        QVERIFY2(!r.err.contains("capture: waiting"), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
        QVERIFY(!QFile::exists(path));
        for (const sim::LoggedFrame &f : bus.takeLog()) {
            for (const sim::Subcommand &sub : f.subcommands)
                QVERIFY(sub.kind != sim::Subcommand::SetAddress || sub.value != 5011);
        }
    }

    void triggerThatNeverFires()
    {
        const QString path = dir.filePath("never.csv");
        // Nothing in this test raises a fault on the drive, so the short --timeout is what ends
        // the wait.
        const Result r = run(capture(
            {"--channels", "velmeas", "--trigger", "fault", "--timeout", "1", "--csv", path}));
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains("No capture: the trigger did not fire"), qPrintable(r.err));
        QVERIFY(!QFile::exists(path));
    }

    // A download the drive did not answer whole is an error, not a file.
    void spoiledDownloadWritesNothing()
    {
        sim::FaultConfig faults;
        faults.kind = sim::FaultConfig::BadChecksum;
        faults.onRegister = 5333; // the download's first exchange sets the sample index
        bus.setFaults(faults);
        const QString path = dir.filePath("spoiled.csv");
        const Result r = run(capture({"--channels", "velmeas", "--rate", "20000", "--csv", path}));
        // Cleared before the first check: a failing QCOMPARE or QVERIFY returns at once, and the
        // fault would then spoil the tests that follow.
        bus.setFaults(sim::FaultConfig());
        QCOMPARE(r.status, 1);
        // Shows that the run got as far as the download, so the failure is not an earlier one.
        QVERIFY2(r.err.contains("capture: downloading"), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
        QVERIFY(!QFile::exists(path));
    }

    void unwritableFile()
    {
        // The directory "missing" is never created, so opening the file fails for root as well,
        // which a permission check would not ensure.
        const QString path = dir.filePath("missing/capture.csv");
        const Result r = run(capture({"--channels", "velmeas", "--rate", "20000", "--csv", path}));
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains("Could not save " + path), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
    }

    // A CSV onto a full disk is an error with the system's reason, and no empty file is left.
    void fullDisk()
    {
        smallfs::SmallDisk disk;
        SMALLFS_REQUIRE(disk);
        // The disk must be full before the tool starts, so that the write is what fails.
        QVERIFY(disk.fill());
        const QString path = disk.filePath("capture.csv");
        const Result r = run(capture({"--channels", "velmeas", "--rate", "20000", "--csv", path}));
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains("Could not save " + path + ": " +
                                QString::fromLocal8Bit(std::strerror(ENOSPC))),
                 qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
        // Creating a file can succeed on a full disk and leave it with no content, hence the check
        // that it is gone.
        QVERIFY(!QFile::exists(path));
    }

    // --metrics prints the step figures of what was captured, as a table or as JSON (then
    // the file's line goes to standard error). The drive runs in torque control; the test
    // steps its setpoint once the capture is armed.
    void metricsOfATorqueStep_data()
    {
        QTest::addColumn<bool>("json");
        QTest::newRow("table") << false;
        QTest::newRow("json with a file") << true;
    }
    void metricsOfATorqueStep()
    {
        QFETCH(bool, json);
        sim::Drive *drive = bus.drive(1);
        drive->setValue(559, 3);
        QStringList args{
            "--channels", "torqueref,torquemeas", "--rate", "20000", "--trigger", "setpoint",
            "--metrics"};
        const QString path = dir.filePath("metrics.csv");
        if (json)
            args << "--json"
                 << "--csv" << path;
        drive->setValue(551, 0);
        clitest::Running run;
        run.start(capture(args));
        // The step comes once the drive's scope is armed and holds the level before it.
        QVERIFY2(run.errorSays("capture: waiting for the trigger"), qPrintable(run.err));
        QVERIFY(QTest::qWaitFor([drive] { return drive->scopeReadyForEvent(); }, 30000));
        drive->setValue(551, 2000);
        QVERIFY(run.finish());
        drive->setValue(551, 0);
        drive->setValue(559, 2);
        QVERIFY2(run.process.exitCode() == 0, qPrintable(run.err));
        const QString out = QString::fromUtf8(run.process.readAllStandardOutput());
        if (!json) {
            const QStringList lines = out.split('\n');
            QCOMPARE(lines.at(0), QStringLiteral("Torque setpoint [A] -> Torque achieved [A]"));
            QVERIFY2(QRegularExpression("^  Step +At +Levels ").match(lines.at(1)).hasMatch(),
                     qPrintable(out));
            QVERIFY2(QRegularExpression("^  1 +[0-9.]+ ms +-?[0-9.]+ -> -?[0-9.]+ A +[0-9.]+ ms ")
                         .match(lines.at(2))
                         .hasMatch(),
                     qPrintable(out));
            return;
        }
        QVERIFY(run.err.contains("Saved 1000 time steps of 2 channels to " + path));
        const QJsonObject figures = QJsonDocument::fromJson(out.toUtf8()).object();
        const QJsonObject pair = figures.value("pairs").toArray().first().toObject();
        QCOMPARE(pair.value("setpoint").toString(), QStringLiteral("torqueref"));
        QCOMPARE(pair.value("unit").toString(), QStringLiteral("A"));
        const QJsonArray steps = pair.value("steps").toArray();
        QCOMPARE(steps.size(), 1);
        const double rise = steps.first().toObject().value("riseTime").toDouble();
        QVERIFY2(rise > 0.0003 && rise < 0.0012, qPrintable(QString::number(rise)));
        QVERIFY(QFile::exists(path));
    }

    // A position move across the 16-bit wrap of the recorded samples (20000 to 40000 counts,
    // recorded as 20000 to -25536) gives the figures of the move: unwrapped, each figure given
    // or null with its reason, and beside them the figures relative to the response's own
    // initial and final values.
    void metricsOfAPositionMoveAcrossTheWrap()
    {
        sim::Drive *drive = bus.drive(1);
        QCOMPARE(drive->value(reg::kFaults), 0);
        drive->setValue(800, 32767); // CAL: the move takes about 25 ms
        drive->setValue(559, 1);     // position control
        drive->setValue(551, 20000);
        drive->setValue(reg::kPositionFeedback, 20000); // at rest there
        QTRY_VERIFY_WITH_TIMEOUT(drive->value(reg::kPositionFeedback) == 20000, 20000);
        clitest::Running run;
        run.start(capture({"--channels", "posreference,posmeas", "--rate", "2500", "--trigger",
                           "setpoint", "--metrics", "--json"}));
        QVERIFY2(run.errorSays("capture: waiting for the trigger"), qPrintable(run.err));
        // The move comes once the drive's scope is armed and holds the level before it.
        QVERIFY(QTest::qWaitFor([drive] { return drive->scopeReadyForEvent(); }, 30000));
        drive->setValue(551, 40000);
        const bool finished = run.finish();
        drive->setValue(551, 0);
        drive->setValue(reg::kPositionFeedback, 0);
        drive->setValue(559, 2);
        drive->setValue(800, 100);
        QVERIFY(finished);
        QVERIFY2(run.process.exitCode() == 0, qPrintable(run.err));
        const QByteArray out = run.process.readAllStandardOutput();
        const QJsonObject pair =
            QJsonDocument::fromJson(out).object().value("pairs").toArray().first().toObject();
        QCOMPARE(pair.value("achieved").toString(), QStringLiteral("posmeas"));
        QCOMPARE(pair.value("count").toDouble(), 1.0);
        const QJsonArray steps = pair.value("steps").toArray();
        QCOMPARE(steps.size(), 1);
        const QJsonObject step = steps.first().toObject();
        QCOMPARE(step.value("from").toDouble(), 20000.0);
        QCOMPARE(step.value("to").toDouble(), 40000.0);
        QCOMPARE(step.value("band").toDouble(), 400.0);
        QVERIFY2(step.value("absent").toObject().isEmpty(), out.constData());
        const double rise = step.value("riseTime").toDouble();
        const double settling = step.value("settlingTime").toDouble();
        QVERIFY2(rise > 0.005 && rise < settling && settling < 0.2, out.constData());
        // The velocity loop's integral takes the last counts slowly: within 0.1 % of the move.
        QVERIFY2(std::fabs(step.value("steadyStateError").toDouble()) < 20, out.constData());
        const QJsonObject own = step.value("response").toObject();
        QVERIFY2(own.value("absent").toObject().isEmpty(), out.constData());
        QVERIFY2(std::fabs(own.value("initial").toDouble() - 20000) <= 2, out.constData());
        QVERIFY2(std::fabs(own.value("final").toDouble() - 40000) < 20, out.constData());
        QVERIFY2(std::fabs(own.value("riseTime").toDouble() - rise) < 0.001, out.constData());
    }

    // As root the web engine's sandbox cannot run: the tool says what to do instead.
    void pictureAsRootNeedsTheSandboxOff()
    {
        if (geteuid() != 0)
            QSKIP("only root is refused the sandbox");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The variable may be set for the whole test run; left in place, it would let the picture
        // be made and hide the refusal.
        env.remove("QTWEBENGINE_DISABLE_SANDBOX");
        const QString path = dir.filePath("root.png");
        const Result r = run(capture({"--channels", "velmeas", "--png", path}), env);
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.contains("QTWEBENGINE_DISABLE_SANDBOX=1"), qPrintable(r.err));
        QVERIFY(!QFile::exists(path));
    }
};

// Supplies main(), which runs the private slots in the order they are declared and calls those
// with a _data function once for each of its rows.
QTEST_MAIN(TestCliCapture)
#include "tst_cli_capture.moc"
