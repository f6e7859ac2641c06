/*
 * Runs the command line tool as a child process against simulated drives and judges it from
 * outside, by its exit status, its two output streams, the files it leaves and the frames the bus
 * logged. Each test and each data row gets a new bus and a new temporary folder. Most tests first
 * take a backup, then change a drive, a file or the adapter, run one command and compare what it
 * says with what reached the drives. The order matters: the frame log is emptied after the
 * preparations, so that what is read from it later belongs to the command under test.
 */
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <memory>

#include "registers.h"
#include "simbus.h"
#include "tst_cli_support.h"
#include "tst_smallfs.h"

namespace {

// The register behind the parameter that the tool lists as KVP. The tests change it to make a
// drive differ from its backup, and faults are timed by the requests that touch it.
constexpr int kKvp = 202;
// What a drive holds here before a test changes it, so also what a backup taken at the start
// carries. A restore is proven by this value coming back.
constexpr qint32 kKvpFactory = 1500;

// Parameter writes of a frame log, leaving out the connect marker and the clearing of the
// command error flags that every connection and check writes.
QList<int> settingWritesTo(const std::vector<sim::LoggedFrame> &log)
{
    // Bus addresses of the drives written to, each once, in the order of their first write.
    // Callers compare the whole list, so {1, 2} also says that drive 1 came first and that drive 3
    // got nothing.
    QList<int> nodes;
    for (const sim::LoggedFrame &f : log) {
        // The register selected within this frame, not the drive's bus address, which is
        // f.address. It starts again at -1 for every frame, so a selection never carries over from
        // one frame to the next.
        int address = -1;
        for (const sim::Subcommand &s : f.subcommands) {
            // A value belongs to the register selected last before it in the frame, so the
            // subcommands have to be walked in order.
            if (s.kind == sim::Subcommand::SetAddress)
                address = s.value;
            else if (s.kind == sim::Subcommand::Value32 && address != reg::kConnectMarker &&
                     address != reg::kCommandErrors && !nodes.contains(f.address))
                nodes << f.address;
        }
    }
    return nodes;
}

QStringList draftsBeside(const QString &dir)
{
    // The absolute path of a QFileInfo leaves out the last component, so the search runs in the
    // parent of the backup folder. The names looked for begin with a dot, and without QDir::Hidden
    // they would not be listed, so a leftover would go unnoticed.
    return QDir(QFileInfo(dir).absolutePath())
        .entryList({QStringLiteral(".*draft*"), QStringLiteral(".*old*")},
                   QDir::Dirs | QDir::Hidden);
}

} // namespace

// vorlanectl backup, diff and restore of every drive of a machine, and its bus overview, run
// as a process against a simulated bus of three drives: a Varo Pro at 1 and 2, a Pelton at 3.
class TestCliMachine : public QObject
{
    Q_OBJECT

    using Result = clitest::Result;

    // Held by pointer so that init() can build a new bus for each test; a fault, a silent drive or
    // a changed value cannot reach the next one.
    std::unique_ptr<sim::SimBus> bus;
    std::unique_ptr<QTemporaryDir> tmp;

    QString port() const { return QString::fromStdString(bus->path()); }
    // Only a path: the folder does not exist when a test starts, and the tool has to create it
    // unless the test does so first.
    QString backupDir() const { return tmp->filePath("machine"); }
    Result run(QStringList args)
    {
        // The port goes right after the command word, so callers leave it out: {"status", "all"}
        // becomes status PORT all. The list needs at least the command in it.
        args.insert(1, port());
        return clitest::runVorlanectl(args);
    }
    // A backup of the three drives as they start.
    void backUp()
    {
        const Result r = run({"backup", "all", backupDir()});
        QVERIFY2(r.status == 0, qPrintable(r.err));
        // Drops the frames of the backup itself. Tests that look for writes, or count requests in
        // the log, rely on starting from an empty one.
        bus->takeLog();
    }

private slots:
    void init()
    {
        bus = std::make_unique<sim::SimBus>();
        for (auto [address, type] : {std::pair{1, 11001}, std::pair{2, 11001}, {3, 4000}}) {
            sim::DriveConfig d;
            d.address = address;
            d.hwType = type;
            bus->addDrive(d);
        }
        std::string error;
        QVERIFY2(bus->start(&error), error.c_str());
        tmp = std::make_unique<QTemporaryDir>();
    }

    void cleanup()
    {
        // The simulator goes before the folder. Deleting the QTemporaryDir removes the backup in
        // it as well, so the next data row finds no folder left over.
        bus.reset();
        tmp.reset();
    }

    // Backup, a change, the comparison that finds it, the restore that puts it back and the
    // comparison that finds nothing more; the manifest names every drive and its file.
    void roundTrip()
    {
        backUp();
        {
            // The block closes the manifest before the tool is run on the same folder again.
            QFile file(QDir(backupDir()).filePath("machine.json"));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QJsonObject o = QJsonDocument::fromJson(file.readAll()).object();
            QCOMPARE(o.value("format").toString(), QStringLiteral("vorlane-machine-backup"));
            const QJsonArray drives = o.value("drives").toArray();
            QCOMPARE(drives.size(), 3);
            const QJsonObject pelton = drives.at(2).toObject();
            QCOMPARE(pelton.value("address").toInt(), 3);
            QCOMPARE(pelton.value("model").toString(), QStringLiteral("PELTON"));
            QCOMPARE(pelton.value("serial").toInteger(), 21000003);
            // The file name is made of the bus address in three digits, the model and the serial
            // number. A space in the model becomes an underscore, as in 001-VARO_Pro-21000001.drc.
            QCOMPARE(pelton.value("file").toString(), QStringLiteral("003-PELTON-21000003.drc"));
            // A SHA-256 is 32 bytes, which makes 64 hexadecimal digits.
            QCOMPARE(pelton.value("sha256").toString().size(), 64);
            QVERIFY(QFileInfo(QDir(backupDir()).filePath("003-PELTON-21000003.drc")).isFile());
        }
        bus->drive(2)->setValue(kKvp, 2500);
        Result r = run({"diff", "all", backupDir()});
        QCOMPARE(r.status, 3);
        QVERIFY2(r.out.contains("Bus address 1, VARO Pro serial 21000001: the same as "
                                "001-VARO_Pro-21000001.drc\n"),
                 qPrintable(r.out));
        // The dot does not match a line break here, so ".*" stands for exactly one line, the
        // column heads. The KVP row must come straight after it, with the drive's value 2500
        // before the file's 1500.
        QVERIFY2(
            QRegularExpression("Bus address 2, VARO Pro serial 21000002: loading "
                               "002-VARO_Pro-21000002.drc would change:\n.*\n  KVP +2500 +1500")
                .match(r.out)
                .hasMatch(),
            qPrintable(r.out));
        // A comparison may only read, even when it finds a difference.
        QVERIFY(settingWritesTo(bus->takeLog()).isEmpty());

        r = run({"restore", "all", backupDir(), "--save"});
        QVERIFY2(r.status == 0, qPrintable(r.err));
        QVERIFY2(r.out.contains("Restored 3 of 3 drives (bus addresses 1, 2, 3)."),
                 qPrintable(r.out));
        QCOMPARE(bus->drive(2)->value(kKvp), kKvpFactory);
        // The value in use and the stored one are checked separately: the restore alone accounts
        // for the first, --save for the second.
        QCOMPARE(bus->drive(2)->storedValue(kKvp), kKvpFactory);
        // Drives 1 and 3 already matched the backup, yet they are saved too, and each drive
        // exactly once.
        for (int address : {1, 2, 3})
            QCOMPARE(bus->drive(address)->saveCount(), 1);
        r = run({"diff", "all", backupDir()});
        QCOMPARE(r.status, 0);
        QVERIFY(r.out.endsWith("Every drive is the same as the backup\n"));
    }

    void refusedRestore_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("extra");
        // In these rows the status is 1 when the drives on the bus do not fit the backup, and 2
        // when the input is at fault, be it a changed file or a wrong argument.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("a replaced drive, not named")
            << "replace" << QStringList() << 1
            << "Bus address 2, VARO Pro serial 555: replaced, the backup's drive there has "
               "serial 21000002: restored only when named as replaced\n";
        QTest::newRow("a file changed since the backup")
            << "edit" << QStringList() << 2
            << "002-VARO_Pro-21000002.drc has changed since the backup (its SHA-256 is not the "
               "manifest's)";
        QTest::newRow("a missing drive")
            << "silence" << QStringList() << 1 << "Bus address 3, PELTON serial 21000003: missing";
        QTest::newRow("named as replaced, not replaced")
            << "none" << QStringList{"--replaced", "1"} << 2
            << "Bus address 1, VARO Pro serial 21000001: named as replaced, but it has the "
               "backup's serial number";
    }

    // Every check comes before the first write: one drive or file failing its check means
    // nothing is written to any drive, and the output says why.
    void refusedRestore()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, extra);
        QFETCH(int, status);
        QFETCH(QString, message);
        backUp();
        // Gives the drives 901, 902 and 903, none of them the backup's 1500, so a value restored
        // by mistake would show. A drive replaced below comes after this and has its own value.
        for (int address : {1, 2, 3})
            bus->drive(address)->setValue(kKvp, 900 + address);
        // The row named "none" matches no branch: there the bus and the files stay as they were,
        // and only the extra argument is wrong.
        if (change == "replace") {
            sim::DriveConfig other;
            other.address = 2;
            other.serial = 555;
            QVERIFY(bus->replaceDrive(other));
        } else if (change == "edit") {
            QFile file(QDir(backupDir()).filePath("002-VARO_Pro-21000002.drc"));
            QVERIFY(file.open(QIODevice::Append));
            // One more line break changes no setting but does change the hash, so the refusal can
            // only come from the comparison with the manifest.
            file.write("\n");
        } else if (change == "silence") {
            bus->drive(3)->setSilent(true);
        }
        bus->takeLog();
        const Result r = run(QStringList{"restore", "all", backupDir()} + extra);
        QCOMPARE(r.status, status);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        // This has to be the last line, after the reason, whichever check failed.
        QVERIFY2(r.err.endsWith("Nothing was written to any drive.\n"), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
        // Covers all three drives, including those that passed their own check.
        QCOMPARE(settingWritesTo(bus->takeLog()), QList<int>());
        QCOMPARE(bus->drive(1)->value(kKvp), 901);
    }

    // A replaced drive named with --replaced gets its axis's file, and the result says so.
    void replacedDriveNamed()
    {
        backUp();
        sim::DriveConfig other;
        other.address = 2;
        other.serial = 555;
        sim::Drive *fresh = bus->replaceDrive(other);
        QVERIFY(fresh);
        // Differs from the backup's 1500, so the value checked at the end can only have come from
        // the restore.
        fresh->setValue(kKvp, 700);
        // The comparison needs no --replaced: it reports the other serial number and still
        // compares, where a restore without the option is refused.
        Result r = run({"diff", "all", backupDir()});
        QCOMPARE(r.status, 3);
        QVERIFY2(r.out.contains("Bus address 2, VARO Pro serial 555: replaced, the backup's drive "
                                "there has serial 21000002\n"),
                 qPrintable(r.out));
        // --replaced takes the bus address of the drive, not its serial number.
        r = run({"restore", "all", backupDir(), "--replaced", "2"});
        QVERIFY2(r.status == 0, qPrintable(r.err));
        QVERIFY2(r.out.contains("Bus address 2, VARO Pro serial 555: restored from "
                                "002-VARO_Pro-21000002.drc into the replaced drive (the backup's "
                                "serial 21000002)\n"),
                 qPrintable(r.out));
        QCOMPARE(fresh->value(kKvp), kKvpFactory);
    }

    void faultInTheMiddle_data()
    {
        QTest::addColumn<QString>("fault");
        // A piece of a regular expression, put into the expected output as it is, so brackets in
        // it are escaped by hand. The summary column is plain text and is escaped where it is
        // used.
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("summary");
        const QString cut = "cut short, some of its parameters may have been written";
        // The gain differs from the drive's; the adapter goes a few writes after it.
        const QString lost = "cut short when the adapter went away, after every value that "
                             "differs from the drive's was written \\(KVP\\); they were not "
                             "read back or stored";
        // Begins with a space because it continues the summary sentence. An empty summary marks
        // the row in which drive 2 got no write at all, and the test chooses its expected
        // addresses by that.
        const QString partly = " Written, not restored whole: bus addresses 2.";
        QTest::newRow("a spoiled reply while the second drive is written")
            << "spoiled" << cut << partly;
        QTest::newRow("the adapter pulled out while the second drive is written")
            << "adapter" << lost << partly;
        QTest::newRow("the second drive silent once its turn comes")
            << "silent"
            << "not written, it could not be read again before writing" << QString();
    }

    // A fault in the middle of the restore: the first drive stays restored, the second is
    // said to be cut short (or not written, when the fault came before its first write) and
    // the third is not written at all, in the output and on the bus.
    void faultInTheMiddle()
    {
        QFETCH(QString, fault);
        QFETCH(QString, second);
        QFETCH(QString, summary);
        backUp();
        // Requests to drive 2 about its gain: its check's read, its read before writing, and
        // the write of its apply.
        if (fault == "adapter") {
            // A trial restore, to learn when the third request about the gain reaches drive 2. The
            // backup was only just taken, so this run leaves the values as they were. The log was
            // emptied by backUp(), so the requests of the backup are not counted among the three.
            QCOMPARE(run({"restore", "all", backupDir()}).status, 0);
            const std::vector<sim::LoggedFrame> log = bus->takeLog();
            std::size_t touches = 0, at = 0;
            // Stops at the third touch and leaves its index in the variable "at"; the frames
            // before that index are the ones counted below.
            for (std::size_t i = 0; i < log.size() && touches < 3; ++i) {
                if (log[i].address == 2 && sim::touchesRegister(log[i].subcommands, kKvp))
                    at = i, ++touches;
            }
            const std::vector<sim::LoggedFrame> before(log.begin(), log.begin() + long(at));
            sim::AdapterConfig pull;
            pull.unplugCountFrom = kKvp;
            // Puts the unplugging a few requests past the write of the gain: with 40 requests
            // counted before that write, the adapter would go after 45. Pulled earlier, it would
            // leave the gain unwritten, and the message expected here would not fit.
            pull.unplugAfter = int(sim::requestsCountedFrom(before, kKvp)) + 5;
            bus->setAdapter(pull);
        } else {
            sim::FaultConfig f;
            f.kind = fault == "spoiled" ? sim::FaultConfig::BadChecksum : sim::FaultConfig::Silent;
            f.address = 2;
            f.onRegister = kKvp;
            // Touch 3 is the write, so a spoiled reply leaves it open whether the value arrived.
            // Touch 2 is the read before writing, so silence from there on lets the first check
            // pass and stops the restore before drive 2 is written.
            f.onRegisterTouch = fault == "spoiled" ? 3 : 2;
            // One spoiled reply is enough to cut the restore short; the large count keeps the
            // drive silent through every retry.
            f.times = fault == "spoiled" ? 1 : 1000000;
            bus->setFaults(f);
        }
        // Set after the trial restore, which would have put the value back to 1500. It makes KVP
        // the one value that differs, as the adapter row's message says.
        bus->drive(2)->setValue(kKvp, 2500);
        bus->takeLog();
        const Result r = run({"restore", "all", backupDir()});
        QCOMPARE(r.status, 1);
        QVERIFY(r.out.isEmpty());
        // Not anchored at the start, so other messages may come first, but the "$" allows nothing
        // after the summary.
        const QString expected =
            "Bus address 1, VARO Pro serial 21000001: restored from 001-VARO_Pro-21000001\\.drc\n"
            "Bus address 2, VARO Pro serial 21000002: " +
            second +
            "\n"
            "Bus address 3, PELTON serial 21000003: not written, the restore stopped at bus "
            "address 2\n"
            "Restored 1 of 3 drives \\(bus addresses 1\\)\\." +
            QRegularExpression::escape(summary) + " Nothing written: bus addresses " +
            (summary.isEmpty() ? "2, 3\\.\n$" : "3\\.\n$");
        QVERIFY2(QRegularExpression(expected).match(r.err).hasMatch(), qPrintable(r.err));
        // Drive 3 must be missing from the list in each row. Drive 2 appears only where a write
        // had already gone out to it before the fault.
        QCOMPARE(settingWritesTo(bus->takeLog()),
                 summary.isEmpty() ? QList<int>{1} : (QList<int>{1, 2}));
    }

    void backupLeavesNothingHalfWritten_data()
    {
        QTest::addColumn<QString>("fault");
        // Status 2 stands for the two rows in which the target folder itself is refused; faults of
        // the bus or the adapter give 1.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("a drive silent while read")
            << "silent" << 1 << "Bus address 2: not saved, the read of its parameters failed";
        QTest::newRow("the adapter pulled out")
            << "adapter" << 1
            << "has gone away (unplugged or without power). The connection to the "
               "drive has ended and nothing was sent to the drive after that. Plug "
               "the adapter in again and connect again.\nNothing was saved.\n";
        QTest::newRow("replies later than the scan's time-out")
            << "late" << 1
            << "Replies came late: the adapter hands them over after the scan's "
               "time-out of 25 ms";
        QTest::newRow("the folder holds other files") << "occupied" << 2 << "is not empty.";
        QTest::newRow("other files, even with --force")
            << "forced" << 2 << "holds other files than a machine backup: it is never replaced.";
    }

    // A backup that fails anywhere leaves no folder and no draft beside it; a folder that is
    // there already is left as it was.
    void backupLeavesNothingHalfWritten()
    {
        QFETCH(QString, fault);
        QFETCH(int, status);
        QFETCH(QString, message);
        QStringList args{"backup", "all", backupDir()};
        if (fault == "silent") {
            sim::FaultConfig silent;
            silent.kind = sim::FaultConfig::Silent;
            silent.address = 2;
            // The silence starts only with the request for the gain, so the drive is still found
            // and the failure falls into the reading of its parameters.
            silent.onRegister = kKvp;
            silent.times = 1000000;
            bus->setFaults(silent);
        } else if (fault == "late") {
            sim::AdapterConfig late;
            // Later than the scan's time-out of 25 ms, so each reply arrives after the tool has
            // stopped waiting for it.
            late.lateMs = 40;
            bus->setAdapter(late);
        } else if (fault == "adapter") {
            sim::AdapterConfig pull;
            pull.unplugCountFrom = kKvp;
            pull.unplugAfter = 120;
            bus->setAdapter(pull);
        } else {
            QVERIFY(QDir().mkpath(backupDir()));
            QFile other(QDir(backupDir()).filePath("notes.txt"));
            // Comparing with 4 makes sure that all of "mine" was accepted. The file is closed at
            // the end of this branch, before the tool looks at the folder.
            QVERIFY(other.open(QIODevice::WriteOnly) && other.write("mine") == 4);
            if (fault == "forced")
                args << "--force";
        }
        const Result r = run(args);
        QCOMPARE(r.status, status);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
        QCOMPARE(draftsBeside(backupDir()), QStringList());
        // A folder that was there before must still hold its one file and no others; in the other
        // rows the folder must not exist at all.
        if (fault == "occupied" || fault == "forced")
            QCOMPARE(QDir(backupDir()).entryList(QDir::Files), QStringList{"notes.txt"});
        else
            QVERIFY(!QFileInfo::exists(backupDir()));
    }

    // A full disk: the backup fails whole, and neither folder nor draft is left on the disk.
    void backupOnAFullDisk()
    {
        smallfs::SmallDisk disk(24);
        SMALLFS_REQUIRE(disk);
        const QString dir = disk.filePath("machine");
        const Result r = run({"backup", "all", dir});
        QCOMPARE(r.status, 1);
        // Either a drive's file or the manifest may be the one that no longer fits, so both
        // messages are accepted.
        QVERIFY2(r.err.contains("its file could not be saved") ||
                     r.err.contains("machine.json could not be saved"),
                 qPrintable(r.err));
        QVERIFY2(r.err.endsWith("Nothing was saved.\n"), qPrintable(r.err));
        // Hidden entries are listed too, as a draft has a name beginning with a dot. Without the
        // "." and ".." entries, a disk with nothing left on it gives an empty list.
        QCOMPARE(
            QDir(disk.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList());
    }

    // --force replaces an earlier machine backup, whole.
    void forceReplacesAnEarlierBackup()
    {
        backUp();
        // Makes the second backup differ from the first. The comparison at the end finds no
        // difference only if the folder now holds 2222; the earlier file with 1500 would give
        // status 3.
        bus->drive(1)->setValue(kKvp, 2222);
        const Result r = run({"backup", "all", backupDir(), "--force"});
        QVERIFY2(r.status == 0, qPrintable(r.err));
        QCOMPARE(draftsBeside(backupDir()), QStringList());
        QCOMPARE(run({"diff", "all", backupDir()}).status, 0);
    }

    // The overview once: a line for every drive; a drive that does not answer keeps its line,
    // marked, with no values, and the run fails. Only reads reach the drives.
    void statusAll()
    {
        Result r = run({"status", "all"});
        QVERIFY2(r.status == 0, qPrintable(r.err));
        QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
        // One line above the column heads, the heads themselves and the three drives, so index 4
        // is the drive at bus address 3.
        QCOMPARE(lines.size(), 5);
        QVERIFY(lines.at(1).startsWith("Address  Model"));
        QVERIFY2(QRegularExpression("^3 +PELTON +1090 \\(Vantix 1090\\) +Answering +No +None +No "
                                    "+48\\.0 V +- +0\\.00 A$")
                     .match(lines.at(4))
                     .hasMatch(),
                 qPrintable(r.out));
        sim::FaultConfig silent; // found by the scan, silent from then on
        silent.kind = sim::FaultConfig::Silent;
        silent.address = 2;
        silent.onRegister = reg::kStatus;
        silent.times = 1000000;
        bus->setFaults(silent);
        bus->takeLog();
        r = run({"status", "all", "--json"});
        QCOMPARE(r.status, 1);
        QVERIFY(r.out.isEmpty());
        // When the run fails, the JSON goes to the error stream and standard output stays empty.
        // The whole stream has to be one document: any other text in it would make the parsing
        // fail and leave no drives to count.
        const QJsonArray drives =
            QJsonDocument::fromJson(r.err.toUtf8()).object()["drives"].toArray();
        QCOMPARE(drives.size(), 3);
        const QJsonObject marked = drives.at(1).toObject();
        QCOMPARE(marked["state"].toString(), QStringLiteral("silent"));
        // The keys must be absent, not zero, so that a reader cannot take a missing value for a
        // measured one.
        QVERIFY(!marked.contains("busVoltage") && !marked.contains("enabled"));
        QCOMPARE(drives.at(2).toObject()["state"].toString(), QStringLiteral("answering"));
        QCOMPARE(settingWritesTo(bus->takeLog()), QList<int>());
    }

    // --watch shows the overview again and again; a drive that goes silent meanwhile is
    // marked, not dropped, and Ctrl+C ends the watch with exit status 0.
    void statusAllWatch()
    {
        // Started directly and not through run(), because a watch does not end by itself: the test
        // has to read its output and signal it while it runs.
        QProcess p;
        p.start(QStringLiteral(VORLANECTL_PATH),
                {"status", port(), "all", "--json", "--watch", "0.2"});
        QString out;
        // Each overview is one line of JSON, so counting line breaks counts complete documents.
        // Reading takes the output from the process, so it is collected in "out" across calls.
        const auto documents = [&] {
            out += QString::fromUtf8(p.readAllStandardOutput());
            return out.count('\n');
        };
        // Two documents show that the overview repeats, and that drive 2 was still answering when
        // the watch began.
        QVERIFY(QTest::qWaitFor([&] { return documents() >= 2; }, 20000));
        bus->drive(2)->setSilent(true);
        // documents() is called here to fetch new output; its count is already above 0 from the
        // wait before.
        QVERIFY(QTest::qWaitFor(
            [&] { return documents() > 0 && out.contains("\"state\":\"silent\""); }, 20000));
        // The text after the last line break is field -1, so field -2 is the last complete line:
        // "A\nB\n" gives B.
        const QString last = out.section('\n', -2, -2);
        const QJsonArray drives =
            QJsonDocument::fromJson(last.toUtf8()).object()["drives"].toArray();
        QCOMPARE(drives.size(), 3);
        QCOMPARE(drives.at(1).toObject()["state"].toString(), QStringLiteral("silent"));
        QVERIFY(!drives.at(1).toObject().contains("busVoltage"));
        ::kill(pid_t(p.processId()), SIGINT);
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitCode(), 0);
    }

    // An interval longer than a timer holds (about 24 days): the first overview, then the
    // watch waits, until Ctrl+C, with nothing else said.
    void statusAllWatchLongerThanATimerHolds()
    {
        QProcess p;
        // 3000000 seconds are 3000000000 ms, nearly 35 days, while a signed 32-bit count of
        // milliseconds ends at 2147483647.
        p.start(QStringLiteral(VORLANECTL_PATH),
                {"status", port(), "all", "--json", "--watch", "3000000"});
        QString out;
        QVERIFY(QTest::qWaitFor(
            [&] {
                out += QString::fromUtf8(p.readAllStandardOutput());
                return out.contains('\n');
            },
            20000));
        ::kill(pid_t(p.processId()), SIGINT);
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(out.count('\n'), 1);
        // A warning about the interval, from the tool or from Qt's timers, would show up here.
        QCOMPARE(QString::fromUtf8(p.readAllStandardError()), QString());
    }
};

// Gives the test a QCoreApplication, which is enough for the event loop that QProcess and qWaitFor
// use, so no display is needed.
QTEST_GUILESS_MAIN(TestCliMachine)
#include "tst_cli_machine.moc"
