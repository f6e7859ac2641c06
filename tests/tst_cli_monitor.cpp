#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "readingscsv.h"
#include "registers.h"
#include "simbus.h"
#include "tst_cli_support.h"
#include "tst_smallfs.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

// vorlanectl monitor run as a process against simulated drives: fault changes reach standard
// error while it runs, every poll row reaches the file at once, and it ends in order.
class TestCliMonitor : public QObject
{
    Q_OBJECT

    sim::SimBus bus;
    QTemporaryDir dir;

    QString port() const { return QString::fromStdString(bus.path()); }

    using Running = clitest::Running;

    // Text that ends in a newline gives an empty last element, which the tests take as the sign
    // that the last row is whole. A file that cannot be opened gives an empty list, so a test may
    // poll before the tool has created it.
    static QStringList fileLines(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n');
    }

private slots:
    void initTestCase()
    {
        for (auto [address, type] :
             {std::pair{1, 11001}, std::pair{2, 11001}, std::pair{3, 4000}}) {
            sim::DriveConfig d;
            d.address = address;
            d.hwType = type;
            d.softEnabled = true;
            bus.addDrive(d);
        }
        std::string error;
        QVERIFY2(bus.start(&error), error.c_str());
    }

    // The state found, then a fault as it appears with its locations; the record's rows say
    // the fault's bit from then on; the run ends after its duration with a summary.
    void faultsAsTheyHappen()
    {
        const QString path = dir.filePath("faults.csv");
        Running run;
        run.start({"monitor", port(), "1", "--duration", "4", "--interval", "0.5", "--csv", path});
        // Waiting for the first reading makes the injected fault a change during the run, and
        // leaves the first recorded row without it.
        QVERIFY2(run.errorSays("First reading, no faults, Enabled on"), qPrintable(run.err));
        bus.drive(1)->injectFault(0x0004, 1201, 7);
        QVERIFY2(run.errorSays("Over current fault appeared"), qPrintable(run.err));
        QVERIFY(run.err.contains(QRegularExpression(
            "monitor: \\d{4}-\\d\\d-\\d\\d [0-9:.]+  Over current fault appeared.* \\(fault "
            "location IDs 1201, 7\\)\\n")));
        QVERIFY(run.finish());
        QCOMPARE(run.process.exitCode(), 0);
        const QString out = QString::fromUtf8(run.process.readAllStandardOutput());
        // The first reading counts as one event, as the fault-free run on drive 2 shows, so the
        // injected fault brings the count to at least 2.
        QVERIFY2(QRegularExpression("^\\d+ polls, [2-9] fault events, \\d+ rows recorded to " +
                                    QRegularExpression::escape(path) + "\\n$")
                     .match(out)
                     .hasMatch(),
                 qPrintable(out));

        const QStringList lines = fileLines(path);
        QCOMPARE(lines.first() + '\n', readingsCsvHeader());
        QCOMPARE(lines.last(), QString());
        // The header and the empty piece after the final newline are not rows: 10 pieces mean 8
        // rows. Four seconds at an interval of 0.5 make about 8 polls, and the low lower bound
        // leaves room for a slow machine.
        const int rows = int(lines.size()) - 2;
        QVERIFY2(rows >= 3 && rows <= 9, qPrintable(QString::number(rows)));
        const int overCurrent = int(lines.first().split(';').indexOf("Over current"));
        QCOMPARE(lines.at(1).split(';').at(overCurrent), QStringLiteral("0"));
        QCOMPARE(lines.at(rows).split(';').at(overCurrent), QStringLiteral("1"));
    }

    // A run that is killed keeps every row it wrote, each one whole.
    void killedRunKeepsItsRows()
    {
        const QString path = dir.filePath("killed.csv");
        Running run;
        run.start({"monitor", port(), "3", "--interval", "0.2", "--csv", path});
        // Five pieces are the header, three finished rows and whatever follows the last newline.
        QVERIFY(QTest::qWaitFor([&] { return fileLines(path).size() >= 5; }, 20000));
        run.process.kill();
        // This holds for a killed process too, since finish() only asks whether it has stopped
        // running.
        QVERIFY(run.finish());
        const QStringList lines = fileLines(path);
        QCOMPARE(lines.last(), QString());
        const int columns = int(lines.first().split(';').size());
        const int temperature = int(lines.first().split(';').indexOf("Device temperature [C]"));
        for (int i = 1; i + 1 < lines.size(); ++i) {
            const QStringList cells = lines.at(i).split(';');
            QCOMPARE(cells.size(), columns);
            QCOMPARE(cells.at(temperature), QString()); // a Pelton reports none
        }
    }

    // Without a file it only watches; a termination ends it in order, with its summary.
    void terminationEndsInOrder()
    {
        Running run;
        run.start({"monitor", port(), "2"});
        QVERIFY2(run.errorSays("until interrupted"), qPrintable(run.err));
        QVERIFY2(run.errorSays("First reading"), qPrintable(run.err));
        run.process.terminate();
        QVERIFY(run.finish());
        // On Unix a process that dies of an unhandled termination signal is reported as CrashExit,
        // so this shows that the tool caught it and left by itself.
        QCOMPARE(run.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.process.exitCode(), 0);
        QVERIFY(QRegularExpression("^\\d+ polls, 1 fault event\\n$")
                    .match(QString::fromUtf8(run.process.readAllStandardOutput()))
                    .hasMatch());
    }

    // One spoiled reply to a poll's read of the error flags does not end the watch: it says that
    // the flags of that poll may have been lost and goes on.
    void spoiledErrorFlagReadIsSaid()
    {
        Running run;
        run.start({"monitor", port(), "2"});
        QVERIFY2(run.errorSays("First reading"), qPrintable(run.err));
        sim::FaultConfig fault;
        fault.kind = sim::FaultConfig::BadChecksum;
        fault.address = 2;
        fault.onRegister = reg::kCommandErrors;
        bus.setFaults(fault);
        QVERIFY2(run.errorSays("monitor: Command error flags possibly lost: 1 (last at "),
                 qPrintable(run.err));
        bus.setFaults(sim::FaultConfig());
        run.process.terminate();
        QVERIFY(run.finish());
        QCOMPARE(run.process.exitCode(), 0);
        QVERIFY2(!run.err.contains("the connection to the drive ended"), qPrintable(run.err));
    }

    // A watch longer than a timer holds (about 24 days) is taken as asked.
    void longWatchIsTaken()
    {
        Running run;
        run.start({"monitor", port(), "2", "--duration", "3000000"});
        QVERIFY2(run.errorSays("for 3000000 s\n"), qPrintable(run.err));
        QVERIFY2(run.errorSays("First reading"), qPrintable(run.err));
        run.process.terminate();
        QVERIFY(run.finish());
        QCOMPARE(run.process.exitCode(), 0);
        QVERIFY2(!run.err.contains("Timers"), qPrintable(run.err));
    }

    // A record that cannot go on ends the run with the reason (exit 1, no summary): a FIFO is
    // refused at once, a file deleted meanwhile is noticed at the next row, a full disk keeps
    // the file whole up to its last complete row.
    void recordThatCannotGoOn_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("reason");
        QTest::newRow("FIFO") << "fifo"
                              << "it is not a regular file";
        QTest::newRow("deleted") << "delete"
                                 << "the file is gone (deleted, moved, or its folder unmounted)";
        QTest::newRow("full disk") << "full" << QString::fromLocal8Bit(std::strerror(ENOSPC));
    }
    void recordThatCannotGoOn()
    {
        QFETCH(QString, what);
        QFETCH(QString, reason);
        smallfs::SmallDisk disk;
        if (what == QLatin1String("full"))
            SMALLFS_REQUIRE(disk);
        const QString path =
            what == QLatin1String("full") ? disk.filePath("full.csv") : dir.filePath(what + ".csv");
        if (what == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        Running run;
        run.start({"monitor", port(), "2", "--interval", "0.1", "--csv", path});
        if (what != QLatin1String("fifo")) {
            QVERIFY(QTest::qWaitFor([&] { return fileLines(path).size() >= 3; }, 20000));
            QVERIFY(what == QLatin1String("full") ? disk.fill() : QFile::remove(path));
        }
        QVERIFY(run.finish());
        QCOMPARE(run.process.exitCode(), 1);
        QVERIFY2(run.err.contains("Could not record to " + path + ": " + reason + "\n"),
                 qPrintable(run.err));
        QCOMPARE(run.process.readAllStandardOutput(), QByteArray());
        if (what == QLatin1String("full")) {
            const QStringList lines = fileLines(path);
            QCOMPARE(lines.last(), QString());
            for (int i = 1; i + 1 < lines.size(); ++i)
                QCOMPARE(lines.at(i).count(';'), lines.first().count(';'));
        }
    }

    void badRequests_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("message");
        QTest::newRow("interval 0")
            << QStringList{"--interval", "0"} << "Invalid value \"0\" for --interval";
        QTest::newRow("negative duration")
            << QStringList{"--duration", "-3"} << "Invalid value \"-3\" for --duration";
        // More than a watch can honour: no timer, clock or row count is asked to hold it.
        QTest::newRow("duration beyond a year")
            << QStringList{"--duration", "31536001"} << "Invalid value \"31536001\" for --duration";
        QTest::newRow("duration 1e300")
            << QStringList{"--duration", "1e300"} << "Invalid value \"1e300\" for --duration";
        QTest::newRow("interval 1e300")
            << QStringList{"--interval", "1e300"} << "Invalid value \"1e300\" for --interval";
        QTest::newRow("duration inf")
            << QStringList{"--duration", "inf"} << "Invalid value \"inf\" for --duration";
        QTest::newRow("foreign option")
            << QStringList{"--metrics"} << "monitor does not take --metrics";
    }
    void badRequests()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, message);
        bus.takeLog();
        const clitest::Result r =
            clitest::runVorlanectl(QStringList{"monitor", port(), "1"} + options);
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QVERIFY(bus.takeLog().empty());
    }
};

QTEST_GUILESS_MAIN(TestCliMonitor)
#include "tst_cli_monitor.moc"
