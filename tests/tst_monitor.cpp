#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "faulthistory.h"
#include "readings.h"
#include "readingscsv.h"
#include "readingsrecorder.h"
#include "statustext.h"
#include "tst_smallfs.h"

namespace {

// The locations default to 0 and the other readings keep their defaults, so a test names only what
// it is about.
StatusReadings poll(qint32 status, qint32 faults, qint32 location1 = 0, qint32 location2 = 0)
{
    StatusReadings r;
    r.statusWord = status;
    r.faultWord = faults;
    r.faultLocation1 = location1;
    r.faultLocation2 = location2;
    return r;
}

// A fixed start makes the times in the expected texts constant. Tests add seconds or milliseconds
// to it and do not read the clock.
const QDateTime kStart(QDate(2024, 6, 7), QTime(12, 0, 0));

} // namespace

// What the status polls tell over time: the history of faults and stop conditions, and the
// record of every poll as CSV.
class TstMonitor : public QObject
{
    Q_OBJECT

private slots:
    // Each change between two polls, in words; the fault locations only when a fault appears.
    void describedChanges_data()
    {
        QTest::addColumn<qint32>("statusBefore");
        QTest::addColumn<qint32>("faultsBefore");
        QTest::addColumn<qint32>("statusAfter");
        QTest::addColumn<qint32>("faultsAfter");
        QTest::addColumn<QString>("text");
        QTest::newRow("fault appears")
            << 0x3010 << 0 << 0x3010 << 0x0004
            << "Over current fault appeared (fault location IDs 1201, 7)";
        QTest::newRow("two faults clear")
            << 0x3000 << 0x0006 << 0x3000 << 0
            << "Tracking error fault cleared, Over current fault cleared";
        QTest::newRow("stop bits")
            << 0x3010 << 0 << 0xB0A0 << 0
            << "Enabled off, Permanent stop on, Fault stopped on, STO active on";
        QTest::newRow("fault and enable together")
            << 0x3010 << 0x0004 << 0x3020 << 0x0044
            << "Under voltage fault appeared, Enabled off, Fault stopped on (fault location IDs "
               "1201, 7)";
        // Bits the device state page has no name for are still changes.
        QTest::newRow("unnamed bit appears") << 0x3010 << 0 << 0x3010 << 0x0001
                                             << "fault bit 0 appeared (fault location IDs 1201, 7)";
        QTest::newRow("named and unnamed bits")
            << 0x3010 << 0x0001 << 0x3010 << int(0x80010002)
            << "Tracking error fault appeared, fault bit 0 cleared, fault bit 16 appeared, fault "
               "bit 31 appeared (fault location IDs 1201, 7)";
    }
    void describedChanges()
    {
        QFETCH(qint32, statusBefore);
        QFETCH(qint32, faultsBefore);
        QFETCH(qint32, statusAfter);
        QFETCH(qint32, faultsAfter);
        QFETCH(QString, text);
        FaultHistory history;
        QVERIFY(history.note(poll(statusBefore, faultsBefore), kStart));
        QVERIFY(history.note(poll(statusAfter, faultsAfter, 1201, 7), kStart.addSecs(1)));
        QCOMPARE(history.events().size(), 2);
        QCOMPARE(FaultHistory::describe(history.events().last()), text);
    }

    // The first poll is kept as the state found; polls without a watched change add nothing
    // (bits that do not stop a drive, such as Run, are not watched); the text lists the
    // newest first; a new connection starts over.
    void historyOfAConnection()
    {
        FaultHistory history;
        QVERIFY(history.note(poll(0x3010, 0), kStart));
        QCOMPARE(FaultHistory::describe(history.events().first()),
                 QStringLiteral("First reading, no faults, Enabled on, Permanent stop off, "
                                "Fault stopped off, STO active off"));
        QVERIFY(!history.note(poll(0x3010, 0), kStart.addMSecs(300)));
        // 0x3018 adds only the Run bit to 0x3010. The new locations 5, 5 do not make an event
        // either, since no fault appeared.
        QVERIFY(!history.note(poll(0x3018, 0, 5, 5), kStart.addMSecs(600)));
        QVERIFY(history.note(poll(0x3018, 0x0002, 44, 0), kStart.addMSecs(900)));
        // Run goes off in the same poll, yet the text below mentions only the cleared fault.
        QVERIFY(history.note(poll(0x3010, 0), kStart.addMSecs(1200)));
        QCOMPARE(history.text(),
                 QStringLiteral("2024-06-07 12:00:01.200  Tracking error fault cleared\n"
                                "2024-06-07 12:00:00.900  Tracking error fault appeared (fault "
                                "location IDs 44, 0)\n"
                                "2024-06-07 12:00:00.000  First reading, no faults, Enabled on, "
                                "Permanent stop off, Fault stopped off, STO active off\n"));
        history.clear();
        QVERIFY(history.events().isEmpty());
        // After clear() this poll counts as a first reading again, so its fault is described as
        // present and not as appeared.
        QVERIFY(history.note(poll(0x3010, 0x0004, 3, 4), kStart.addSecs(9)));
        QVERIFY(history.events().first().first);
        QVERIFY(FaultHistory::describe(history.events().first())
                    .startsWith("First reading, Over current fault present, Enabled on"));
    }

    // A reconnection to the same drive (device type, serial number, unique id) keeps the
    // history and notes what changed while it was not polled; another drive, or one whose
    // serial number is not known, starts a new one.
    void historyAcrossReconnections()
    {
        const QString drive = FaultHistory::driveKey(11001, 4711, 99);
        FaultHistory history;
        QVERIFY(!history.startConnection(drive));
        QVERIFY(history.note(poll(0x3010, 0x10000), kStart));
        QCOMPARE(FaultHistory::describe(history.events().first()),
                 QStringLiteral("First reading, fault bit 16 present, Enabled on, Permanent stop "
                                "off, Fault stopped off, STO active off (fault location IDs 0, "
                                "0)"));
        QVERIFY(history.note(poll(0x3010, 0x10004, 12, 0), kStart.addSecs(1)));

        QVERIFY(history.startConnection(drive));
        QVERIFY(history.note(poll(0x3010, 0x10004), kStart.addSecs(60))); // kept unchanged
        QCOMPARE(FaultHistory::describe(history.events().last()),
                 QStringLiteral("Connected again, no change since the last poll before"));
        QVERIFY(!history.note(poll(0x3010, 0x10004), kStart.addSecs(61)));
        QVERIFY(history.startConnection(drive));
        QVERIFY(history.note(poll(0x3030, 0), kStart.addSecs(90)));
        QCOMPARE(FaultHistory::describe(history.events().last()),
                 QStringLiteral("Connected again, since the last poll before: Over current fault "
                                "cleared, fault bit 16 cleared, Fault stopped on"));
        QCOMPARE(history.events().size(), 4);

        for (const QString &other :
             {FaultHistory::driveKey(11001, 4712, 99), FaultHistory::driveKey(4000, 4711, 0)}) {
            QVERIFY(history.note(poll(0x3010, 0), kStart.addSecs(100)));
            QVERIFY(!history.startConnection(other));
            QVERIFY(history.events().isEmpty());
            QVERIFY(history.note(poll(0x3010, 0), kStart.addSecs(120)));
            QVERIFY(history.events().first().first);
            history.startConnection(drive);
        }
        QCOMPARE(FaultHistory::driveKey(11001, 0, 99), QString());
        QVERIFY(!history.startConnection(QString()));
        QVERIFY(!history.startConnection(QString()));
    }

    // A flapping bit never grows the history without bound: the oldest events go and the text
    // says how many.
    void historyIsBounded()
    {
        FaultHistory history;
        // The fault bit alternates, so every poll is an event. With five more than the limit,
        // events 0 to 4 are dropped and the oldest one left is from 5 ms.
        for (int i = 0; i < FaultHistory::kMaxEvents + 5; ++i)
            history.note(poll(0x3010, i % 2 ? 0x0002 : 0), kStart.addMSecs(i));
        QCOMPARE(history.events().size(), FaultHistory::kMaxEvents);
        QCOMPARE(history.dropped(), 5);
        QCOMPARE(history.events().first().time, kStart.addMSecs(5));
        QVERIFY(history.text().endsWith("(5 older event(s) not kept)\n"));
    }

    // One column per bit of both registers by its name; the row in the same order.
    void csvColumns()
    {
        const QStringList header = readingsCsvHeader().chopped(1).split(';');
        QCOMPARE(header.mid(0, 3), QStringList({"Time", "Seconds", "Status word"}));
        QCOMPARE(header.at(3), QStringLiteral("Initialized"));
        QCOMPARE(header.at(3 + 13), QStringLiteral("Fault word"));
        QCOMPARE(header.at(3 + 14), QStringLiteral("Tracking error"));
        QCOMPARE(header.at(3 + 14 + 14), QStringLiteral("Ombus"));
        QVERIFY(header.contains("HV bus voltage [VDC]"));

        StatusReadings r = poll(0x3010, 0x0004, 1201, 7);
        r.busVoltage = 4800;
        r.limitReason = 3;
        r.temperature = 4150;
        r.velocityFeedback = 16;
        const Readings values = convertReadings(r, 1000);
        const QStringList row =
            readingsCsvRow(kStart.addMSecs(1500), 1.5, r, values, false).chopped(1).split(';');
        QCOMPARE(row.size(), header.size());
        const auto cell = [&](const QString &name) { return row.at(header.indexOf(name)); };
        // ISO 8601 with the offset from UTC, so rows read the same in any time zone.
        QVERIFY2(QRegularExpression("^2024-06-07T12:00:01\\.500(Z|[+-]\\d\\d:\\d\\d)$")
                     .match(cell("Time"))
                     .hasMatch(),
                 qPrintable(cell("Time")));
        QCOMPARE(cell("Seconds"), QStringLiteral("1.500"));
        QCOMPARE(cell("Status word"), QStringLiteral("12304"));
        QCOMPARE(cell("Enabled"), QStringLiteral("1"));
        QCOMPARE(cell("Run"), QStringLiteral("0"));
        QCOMPARE(cell("Over current"), QStringLiteral("1"));
        QCOMPARE(cell("Fault location ID 1"), QStringLiteral("1201"));
        QCOMPARE(cell("HV bus voltage [VDC]"), QStringLiteral("48"));
        QCOMPARE(cell("Device temperature [C]"), QStringLiteral("41.5"));
        QCOMPARE(cell("Last limit reason"), QStringLiteral("3: I2t"));
        QCOMPARE(cell("Velocity feedback [r/s]"), QStringLiteral("10"));

        const QStringList pelton = readingsCsvRow(kStart, 0, r, values, true).chopped(1).split(';');
        QCOMPARE(pelton.at(header.indexOf("Device temperature [C]")), QString());
    }

    // Every row is in the file as soon as it is recorded, before the record ends.
    void recorderWritesEachRowAtOnce()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("readings.csv");
        ReadingsRecorder recorder;
        QCOMPARE(recorder.start(path), QString());
        for (int i = 1; i <= 3; ++i) {
            QCOMPARE(recorder.record(poll(0x3010, 0), 1000, false, kStart.addSecs(i)), QString());
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
            QCOMPARE(lines.size(), 1 + i + 1);
            QVERIFY(lines.at(i).startsWith(kStart.addSecs(i).toString(Qt::ISODateWithMs)));
        }
        QCOMPARE(recorder.rows(), 3);
        recorder.stop();
        QVERIFY(!recorder.isRecording());
        QCOMPARE(recorder.record(poll(0, 0), 1000, false), QString());
        QCOMPARE(recorder.rows(), 3);
    }

    // A file that cannot be written says so and records nothing.
    void recorderFailures()
    {
        ReadingsRecorder recorder;
        const QString missing = recorder.start("/nonexistent-folder/readings.csv");
        QVERIFY(missing.startsWith("Could not record to /nonexistent-folder/readings.csv: "));
        QVERIFY(!recorder.isRecording());
        if (!QFile::exists("/dev/full"))
            QSKIP("no /dev/full here");
        // On Linux /dev/full can be opened but refuses every write, so start() must already write
        // something and check the result to report this.
        QVERIFY(recorder.start("/dev/full").startsWith("Could not record to /dev/full: "));
        QVERIFY(!recorder.isRecording());
    }

    // What is no regular file is refused at once: a FIFO would hold the caller until a reader
    // came (with a reader it would record into a pipe), a device or a folder takes no record.
    void recorderRefusesWhatIsNoFile_data()
    {
        QTest::addColumn<QString>("name"); // in the test's folder; empty: the folder itself
        QTest::addColumn<bool>("reader");
        QTest::addColumn<QString>("reason");
        QTest::newRow("FIFO") << "pipe" << false << "it is not a regular file";
        QTest::newRow("FIFO with a reader") << "pipe" << true << "it is not a regular file";
        QTest::newRow("folder") << "" << false << "it is a folder";
    }
    void recorderRefusesWhatIsNoFile()
    {
        QFETCH(QString, name);
        QFETCH(bool, reader);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = name.isEmpty() ? dir.path() : dir.filePath(name);
        if (!name.isEmpty())
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        const int readEnd =
            reader ? ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK) : -1;
        ReadingsRecorder recorder;
        QCOMPARE(recorder.start(path), "Could not record to " + path + ": " + reason);
        QVERIFY(!recorder.isRecording());
        if (readEnd >= 0)
            ::close(readEnd);
        QCOMPARE(recorder.start("/dev/null"), "Could not record to /dev/null: it is not a regular "
                                              "file");
    }

    // A record whose file is no longer at its path ends at the next row with the reason,
    // instead of writing into a file nobody can find.
    void recorderNoticesAFileThatIsGone_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("deleted") << "delete";
        QTest::newRow("moved, another file in its place") << "replace";
        QTest::newRow("its folder unmounted") << "unmount";
    }
    void recorderNoticesAFileThatIsGone()
    {
        QFETCH(QString, how);
        smallfs::SmallDisk disk;
        if (how == QLatin1String("unmount"))
            SMALLFS_REQUIRE(disk);
        QTemporaryDir dir;
        const QString path = how == QLatin1String("unmount") ? disk.filePath("readings.csv")
                                                             : dir.filePath("readings.csv");
        ReadingsRecorder recorder;
        QCOMPARE(recorder.start(path), QString());
        QCOMPARE(recorder.record(poll(0x3010, 0), 1000, false), QString());
        if (how == QLatin1String("delete")) {
            QVERIFY(QFile::remove(path));
        } else if (how == QLatin1String("replace")) {
            QVERIFY(QFile::rename(path, path + ".old"));
            QFile other(path);
            QVERIFY(other.open(QIODevice::WriteOnly));
        } else {
            QCOMPARE(::umount2(QFile::encodeName(disk.path()).constData(), MNT_DETACH), 0);
        }
        QCOMPARE(recorder.record(poll(0x3010, 0), 1000, false),
                 "Could not record to " + path +
                     ": the file is gone (deleted, moved, or its folder unmounted)");
        QVERIFY(!recorder.isRecording());
        QCOMPARE(recorder.rows(), 1);
    }

    // On a full disk the record ends with the system's reason; the file ends with its last
    // whole row, not with the part of a row that fitted.
    void recorderOnAFullDisk()
    {
        smallfs::SmallDisk disk;
        SMALLFS_REQUIRE(disk);
        const QString path = disk.filePath("readings.csv");
        ReadingsRecorder recorder;
        QCOMPARE(recorder.start(path), QString());
        QVERIFY(disk.fill());
        QString problem;
        for (int i = 0; i < 1000 && problem.isEmpty(); ++i)
            problem = recorder.record(poll(0x3010, 0), 1000, false);
        QCOMPARE(problem, "Could not record to " + path + ": " +
                              QString::fromLocal8Bit(std::strerror(ENOSPC)));
        QVERIFY(!recorder.isRecording());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY(text.endsWith('\n'));
        const QStringList lines = text.chopped(1).split('\n');
        QCOMPARE(lines.size(), 1 + recorder.rows());
        for (const QString &line : lines)
            QCOMPARE(line.count(';'), lines.first().count(';'));
    }

    // A stopped record goes on in the same file: no second header, the seconds counted on; a
    // file that is gone meanwhile is not made anew.
    void recorderResumes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("readings.csv");
        ReadingsRecorder recorder;
        QCOMPARE(recorder.resume(), QString()); // nothing to go on with
        QVERIFY(!recorder.isRecording());
        QCOMPARE(recorder.start(path), QString());
        QCOMPARE(recorder.record(poll(0x3010, 0), 1000, false), QString());
        recorder.stop();
        QCOMPARE(recorder.resume(), QString());
        QVERIFY(recorder.isRecording());
        QCOMPARE(recorder.record(poll(0x3010, 0), 1000, false), QString());
        recorder.stop();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(0) + '\n', readingsCsvHeader());
        QVERIFY(lines.at(2).split(';').at(1).toDouble() >= lines.at(1).split(';').at(1).toDouble());

        QVERIFY(QFile::remove(path));
        QVERIFY(recorder.resume().startsWith("Could not record to " + path + ": "));
        QVERIFY(!recorder.isRecording());
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_APPLESS_MAIN(TstMonitor)
#include "tst_monitor.moc"
