#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

#include "parametertable.h"
#include "tst_cli_support.h"
#include "tst_connection_fixture.h"
#include "tst_drc_builder.h"
#include "tst_smallfs.h"

// vorlanectl status, backup and restore against simulated drives on a pseudo-terminal.
class TestCliState : public QObject
{
    Q_OBJECT

    using Result = clitest::Result;

    Result run(const QStringList &args) { return clitest::runVorlanectl(args); }
    QString port() const { return bus.path(); }
    sim::Drive *drive(int address) { return bus.bus.drive(address); }

    // Parameter writes that reached the drive since the log was cleared, beyond the connect
    // and disconnect marks and the clearing of the error flags.
    QList<BusWrite> parameterWrites(int address)
    {
        QList<BusWrite> out;
        for (const BusWrite &w : bus.writes()) {
            if (w.node == address && w.kind == sim::Subcommand::Value32 && w.address != 15 &&
                w.address != 13)
                out << w;
        }
        return out;
    }

    TestBus bus{driveAt(1, 11001), driveAt(3, 4000)};
    QTemporaryDir dir;

private slots:
    void initTestCase() { QVERIFY(bus.started && dir.isValid()); }

    // The texts of the window's device state page, as plain text.
    void statusAsText()
    {
        drive(1)->injectFault(0x0004, 1203);
        const Result r = run({"status", port(), "1"});
        drive(1)->setValue(552, 0);
        QCOMPARE(r.status, 0);
        QVERIFY2(!r.out.contains('<') && !r.out.contains('&'), qPrintable(r.out));
        const QStringList lines = r.out.split('\n');
        QCOMPARE(lines.first(), QStringLiteral("\u25CF  Initialized"));
        QVERIFY(lines.contains(QStringLiteral("\u25CF  Fault stopped !")));
        QVERIFY(lines.contains(QStringLiteral("\u25CF  Over current !")));
        QVERIFY(lines.contains(QStringLiteral("Fault location ID 1 1203 ?")));
        QVERIFY(lines.contains(QStringLiteral("! = reasons for inactivity")));
        QVERIFY(lines.contains(QStringLiteral("\u25CF  Phys enable")));
        QVERIFY(lines.contains(QRegularExpression("^Device temperature  [0-9]+ \u00B0C$")));
        QVERIFY(lines.contains(QStringLiteral("Last limit reason  None")));
        QCOMPARE(lines.at(lines.size() - 2), QStringLiteral("Debug 6  0"));
        QVERIFY(r.err.isEmpty());
    }

    // The raw words and the readings as numbers; a Pelton reports no temperature.
    void statusAsJson()
    {
        drive(3)->setValue(900, 4800);
        drive(3)->setValue(901, -1120);
        drive(3)->setValue(903, -4321);
        const Result r = run({"status", port(), "3", "--json"});
        QCOMPARE(r.status, 0);
        QJsonParseError error;
        const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8(), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(o.value("status").toInt() & 0x3100, 0x3100); // initialized, voltages, ready
        QCOMPARE(o.value("faults").toInt(), 0);
        QCOMPARE(o.value("controlInputs").toInt(), 7);
        const QJsonObject readings = o.value("readings").toObject();
        QCOMPARE(readings.value("busVoltage").toDouble(), 48.0);
        QCOMPARE(readings.value("outputCurrent").toDouble(), -2.0);
        QCOMPARE(readings.value("position").toInt(), -4321);
        QCOMPARE(readings.value("limitReason").toInt(), 0);
        QVERIFY(!readings.contains("temperature"));
        QCOMPARE(readings.value("debug").toArray().size(), 6);
    }

    // A poll with a failed read (unanswered, and again when asked once more) prints nothing
    // decoded from it and fails.
    void statusOfAFailedPoll()
    {
        sim::FaultConfig silent;
        silent.kind = sim::FaultConfig::Silent;
        silent.onRegister = 8007; // the temperature, read only by the poll
        silent.address = 1;
        silent.times = 2;
        bus.bus.setFaults(silent);
        const Result r = run({"status", port(), "1"});
        bus.bus.setFaults(sim::FaultConfig());
        QCOMPARE(r.status, 1);
        QVERIFY(r.out.isEmpty());
        // The error flags' report, or the empty poll when the tool ended before that report.
        QVERIFY2(r.err.startsWith("Communication error flags:") ||
                     r.err.contains("No connection, no data\n"),
                 qPrintable(r.err));
    }

    // Backup, a change on the drive, restore with --save: the drive holds the file's values
    // again, and stores them.
    void backupAndRestore()
    {
        const QString path = dir.filePath("varo.drc");
        drive(1)->setValue(202, 2345);
        Result r = run({"backup", port(), "1", path});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, "Saved the settings of Quillmark VARO Pro at bus address 1 to " + path +
                            "\n");
        drive(1)->setValue(202, 999);
        drive(1)->setValue(411, 2000);
        const int saves = drive(1)->saveCount();
        r = run({"restore", port(), "1", path, "--save"});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        QCOMPARE(drive(1)->value(202), 2345);
        QCOMPARE(drive(1)->value(411), 6000);
        QCOMPARE(drive(1)->saveCount(), saves + 1);
        QCOMPARE(drive(1)->storedValue(202), 2345);
        QVERIFY(r.out.endsWith("to Quillmark VARO Pro at bus address 1, stored in its "
                               "non-volatile memory\n"));
    }

    // A Varo Pro's file onto a Pelton: the warning, the values the Pelton accepts applied, the
    // one beyond its range kept and reported, and nothing stored.
    void restoreOntoAnotherModel()
    {
        const QString path = dir.filePath("varo-to-pelton.drc");
        drive(1)->setValue(202, 3456);
        drive(1)->setValue(411, 20000);
        drive(3)->setRange(411, 0, 15000);
        QCOMPARE(run({"backup", port(), "1", path}).status, 0);
        const int saves = drive(3)->saveCount();
        const Result r = run({"restore", port(), "3", path, "--save"});
        QCOMPARE(r.status, 1);
        QVERIFY(r.out.isEmpty());
        QVERIFY2(r.err.startsWith("Warning: the loaded file is saved on different device type "
                                  "VARO Pro while connected device type is PELTON. "),
                 qPrintable(r.err));
        QVERIFY2(r.err.contains("Not restored:\n  MMC: 20 in the file is outside the drive's "
                                "range 0 to 15\n"),
                 qPrintable(r.err));
        // The tool has no Apply button to warn about: it says what it does instead.
        QVERIFY2(r.err.contains("Values outside this drive's ranges are not written; they are "
                                "listed as not restored."),
                 qPrintable(r.err));
        QVERIFY(!r.err.contains("button", Qt::CaseInsensitive));
        QCOMPARE(drive(3)->value(202), 3456);
        QCOMPARE(drive(3)->value(411), 6000);
        QCOMPARE(drive(3)->saveCount(), saves);
        drive(1)->setValue(411, 6000);
        drive(3)->setRange(411, 0, 25000);
    }

    // A file the load refuses gives its one line and writes nothing at all to the drive.
    void refusedFileWritesNothing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        const QString future = dir.filePath("future.drc");
        DrcBuilder().version("DRCVersion", "120").savedWith("2.0").named("KVP", 5).write(future);
        QTest::newRow("version") << future
                                 << "Unsupported file type or version. Try with later Vorlane "
                                    "version. File was saved with Vorlane version 2.0.\n";
        const QString unknown = dir.filePath("unknown.drc");
        DrcBuilder().savedWith("").named("KVP", 5).named("XYZ", 1).write(unknown);
        QTest::newRow("unknown parameter")
            << unknown
            << "Attempt to load a file with unknown parameter XYZ. Possibly Vorlane version too "
               "old, try later version.\n";
        const QString missing = dir.filePath("missing.drc");
        QTest::newRow("missing") << missing
                                 << "Error reading settings from file " + missing + ".\n";
        // A file from elsewhere must not restart, enable or erase the drive through an override.
        const QString commanding = dir.filePath("commanding.drc");
        DrcBuilder()
            .named("KVP", 5)
            .named("overrideAddr3", 554)
            .named("overrideVal3", 64)
            .write(commanding);
        QTest::newRow("override aimed at the system command")
            << commanding
            << "Parameter override 3 in the file aims at drive address 554 (the system command: "
               "saves, restarts, restarts into the bootloader or measures the motor). A settings "
               "file may not command the drive: nothing was loaded.\n";
        const QString noNumber = dir.filePath("nonumber.drc");
        QFile edited(noNumber);
        edited.open(QIODevice::WriteOnly);
        edited.write("[Header]\nDRCVersion=110\n[QMT3Params]\n1\\name=KVP\n1\\value=abc\nsize=1\n");
        edited.close();
        QTest::newRow("value that is no number")
            << noNumber << "Error reading settings from file " + noNumber + ".\n";
        const QString cut = dir.filePath("cut.drc");
        QFile cutShort(cut);
        cutShort.open(QIODevice::WriteOnly);
        cutShort.write("[Header]\nDRCVersion=110\n[QMT3Params]\n1\\name=KVP\n1\\value=5\n");
        cutShort.close();
        QTest::newRow("cut short") << cut << "Error reading settings from file " + cut + ".\n";
        // Its range read as 0 to 0, the page field would give the drive a KVP of 0.
        const QString noRange = dir.filePath("norange.drc");
        QFile rangeless(noRange);
        rangeless.open(QIODevice::WriteOnly);
        rangeless.write("[Header]\nDRCVersion=110\n[QMT3Params]\n1\\name=KVP\n1\\value=321\n"
                        "size=1\n");
        rangeless.close();
        QTest::newRow("value without its range")
            << noRange << "Error reading settings from file " + noRange + ".\n";
        // A FIFO would block the restore for ever.
        const QString fifo = dir.filePath("pipe.drc");
        ::mkfifo(QFile::encodeName(fifo).constData(), 0600);
        QTest::newRow("FIFO") << fifo << "Error reading settings from file " + fifo + ".\n";
    }
    void refusedFileWritesNothing()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        bus.clearLog();
        const Result r = run({"restore", port(), "1", file});
        QCOMPARE(r.status, 2);
        QVERIFY(r.out.isEmpty());
        QCOMPARE(r.err, message);
        QVERIFY(parameterWrites(1).isEmpty());
    }

    // An override stored in the drive (a file never brings one) that makes the drive act would
    // be executed by the restore's apply, including one aimed there through attribute bits:
    // nothing is written without --yes.
    void restoreAsksAboutActingOverridesOfTheDrive()
    {
        const QString path = dir.filePath("kvp-only.drc");
        QVERIFY(DrcBuilder().named("KVP", 321).write(path));
        drive(1)->setValue(8121, 16938); // 554, the system command, with bit 14 set
        drive(1)->setValue(8126, 2);
        bus.clearLog();
        const Result r = run({"restore", port(), "1", path});
        drive(1)->setValue(8121, 0);
        drive(1)->setValue(8126, 0);
        QCOMPARE(r.status, 1);
        QVERIFY(r.out.isEmpty());
        QVERIFY2(r.err.startsWith("Override 2 stored in the drive aims at drive address 16938 "
                                  "(register 554), the system command: saves, restarts"),
                 qPrintable(r.err));
        QVERIFY2(r.err.contains("Run again with --yes"), qPrintable(r.err));
        QVERIFY(parameterWrites(1).isEmpty());
    }

    void backupToAnUnwritablePlace()
    {
        const QString path = dir.path(); // a folder, not a file
        const Result r = run({"backup", port(), "1", path});
        QCOMPARE(r.status, 1);
        QVERIFY(r.out.isEmpty());
        QCOMPARE(r.err, "Error writing settings to file " + path + ": it is a folder\n");
    }

    // A backup onto a full disk fails with the system's reason and leaves no empty file.
    void backupOnAFullDisk()
    {
        smallfs::SmallDisk disk;
        SMALLFS_REQUIRE(disk);
        QVERIFY(disk.fill());
        const QString path = disk.filePath("backup.drc");
        const Result r = run({"backup", port(), "1", path});
        QCOMPARE(r.status, 1);
        QVERIFY(r.out.isEmpty());
        QCOMPARE(r.err, "Error writing settings to file " + path + ": " +
                            QString::fromLocal8Bit(std::strerror(ENOSPC)) + "\n");
        QVERIFY(!QFileInfo::exists(path));
    }
};

QTEST_GUILESS_MAIN(TestCliState)
#include "tst_cli_state.moc"
