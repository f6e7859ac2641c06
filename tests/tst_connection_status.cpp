/*
 * Checks the status poll an idle connected drive gets, by running a Connection against a simulated
 * drive on a TestBus. The bus log shows which addresses were read or written, while a
 * WorkerRecorder keeps the signals that came out, so each case compares one side or both with what
 * is expected. The cases share no state: each builds its own bus, connection and recorder. Polls
 * run by themselves once connected, so the cases clear the log or recorder at an arbitrary moment
 * and then wait for enough later polls before judging.
 */
#include <QtTest>

#include "tasks.h"
#include "tst_connection_fixture.h"

namespace {

// The addresses one status poll reads, in order, starting at the status register.
QList<qint32> onePoll(const QList<qint32> &reads, int length)
{
    // The log may open in the middle of a poll, so whatever precedes the first 553 is skipped.
    // Without a 553 the result is empty, and mid() returns fewer entries if the log ends early;
    // either way the caller's comparison fails instead of reading out of range.
    const int start = reads.indexOf(553);
    return start < 0 ? QList<qint32>() : reads.mid(start, length);
}

// The parameter is changed in a local copy, so the set holds the new value only after
// replaceByName() puts it back.
void setValue(Parameters &set, const char *name, double value)
{
    Parameter p = set.byName(QLatin1String(name));
    p.value = value;
    set.replaceByName(p);
}

} // namespace

// The status poll that runs while a connected drive is idle.
class TstConnectionStatus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        prepareWorkerTest();
    }

    void pollReads_data()
    {
        QTest::addColumn<int>("hwType");
        QTest::addColumn<int>("custom");
        QTest::addColumn<QList<qint32>>("addresses");
        const QList<qint32> head{553, 552, 2534, 8110, 8111, 551, 5011, 128, 2533};
        const QList<qint32> tail{902, 903, 8100, 8101, 8102, 8103, 8104, 8105, 13};
        // The rows differ only between head and tail, both 9 addresses long. This one has 8 in
        // between, 26 in all; the next adds 8007 for 27; the last also puts the custom address
        // ahead of 168, for 28.
        QTest::newRow("Pelton without temperature")
            << 4000 << 0 << head + QList<qint32>{168, 169, 8009, 170, 171, 8008, 900, 901} + tail;
        QTest::newRow("Varo with temperature")
            << 11001 << 0
            << head + QList<qint32>{168, 169, 8009, 170, 171, 8008, 900, 901, 8007} + tail;
        QTest::newRow("custom address")
            << 11001 << 573
            << head + QList<qint32>{573, 168, 169, 8009, 170, 171, 8008, 900, 901, 8007} + tail;
    }
    void pollReads()
    {
        QFETCH(int, hwType);
        QFETCH(int, custom);
        QFETCH(QList<qint32>, addresses);
        TestBus bus({driveAt(1, hwType)});
        Connection c;
        c.setCustomDisplayAddress(custom);
        QVERIFY(connectWorker(c, bus.path(), 1));
        bus.clearLog();
        // A second 553 means the poll that began with the first one has been read to its end, so
        // the slice compared below can't be cut short by a poll still running.
        QTRY_VERIFY_WITH_TIMEOUT(readAddresses(bus.writes()).count(553) >= 2, 20000);
        QCOMPARE(onePoll(readAddresses(bus.writes()), addresses.size()), addresses);
    }

    // One poll's signals in their order, with the drive's state decoded.
    void pollReports()
    {
        sim::DriveConfig cfg = driveAt(1, 11001);
        cfg.faults = 0x0006;
        cfg.faultLocation1 = 1203;
        TestBus bus({cfg});
        sim::Drive *d = bus.bus.drive(1);
        d->setValue(551, 321);
        d->setValue(903, -4321);
        Connection c;
        c.setCustomDisplayAddress(573);
        WorkerRecorder rec(&c);
        QVERIFY(connectWorker(c, bus.path(), 1));
        // Clearing may fall within a poll, whose remaining signals would then open the recording.
        // Waiting for two status reports leaves room for a poll recorded from its first signal.
        rec.clear();
        QSignalSpy polled(&c, &Connection::statusPolled);
        QTRY_VERIFY_WITH_TIMEOUT(rec.count("deviceStatusBitsUpdated") >= 2, 20000);
        // The registers as read go out as well, for the fault history and the record.
        QVERIFY(polled.count() >= 1);
        const auto registers = polled.first().first().value<StatusReadings>();
        QCOMPARE(registers.faultWord, 0x0006);
        QCOMPARE(registers.faultLocation1, 1203);
        QCOMPARE(registers.setpointValue, 321);
        QCOMPARE(registers.customAddress, 573);
        const QStringList order{"physInputsUpdated", "statusRegisterUpdated",
                                "faultRegisterUpdated", "readings1Updated", "readings2Updated",
                                "deviceStatusBitsUpdated", "setpointChanged"};
        QStringList seen = rec.names();
        // Task completions are recorded among the poll's own signals and would break up the run
        // compared here; their order is checked separately at the end.
        seen.removeAll("taskFinished");
        const int first = seen.indexOf(order.first());
        QCOMPARE(seen.mid(first, order.size()), order);
        // The second argument is the fault word as configured above, passed on unchanged beside
        // the decoded state bits.
        QCOMPARE(rec.args("deviceStatusBitsUpdated").first(),
                 QVariantList({0x1000 | 0x2000 | 0x0100 | 0x0020, 0x0006}));
        QCOMPARE(rec.args("setpointChanged").first(), QVariantList{321.0});
        // Register 903 was preset to -4321; the sign has to survive both here and in the readings
        // text below.
        QCOMPARE(c.positionFeedback(), -4321);
        const QString faults = rec.texts("faultRegisterUpdated").first();
        QVERIFY(faults.contains("&#9679;&nbsp;&nbsp;Over current<b>"));
        QVERIFY(faults.contains("Fault location ID 1 1203 <a href="));
        QVERIFY(faults.endsWith("reasons for inactivity</font>"));
        QVERIFY(rec.texts("statusRegisterUpdated").first().contains(
            "&#9679;&nbsp;&nbsp;Fault stopped<b>"));
        const QString readings = rec.texts("readings1Updated").first();
        QVERIFY(readings.contains("Position feedback&nbsp;&nbsp;-4321<br>"));
        QVERIFY(readings.contains("Device temperature&nbsp;&nbsp;"));
        QVERIFY(readings.contains("Param 573&nbsp;&nbsp;0<br>"));
        QCOMPARE(rec.texts("readings2Updated").first(), QString());
        QCOMPARE(rec.count("suggestDeviceRestart"), 0);
        QCOMPARE(rec.count("error"), 0);
        // Each poll ends by queueing the read of the drive's error flags.
        const QList<QVariantList> tasks = rec.args("taskFinished");
        // value() yields an empty list past the end, so a poll with no task recorded after it
        // fails the comparison rather than indexing out of range.
        const int poll = tasks.indexOf(QVariantList{int(task::StatusPoll)});
        QCOMPARE(tasks.value(poll + 1), QVariantList{int(task::ReadDeviceStatus)});
    }

    void restartSuggestedOnce()
    {
        TestBus bus({driveAt(1, 11001)});
        bus.bus.drive(1)->setPermanentStop(true);
        Connection c;
        WorkerRecorder rec(&c);
        QVERIFY(connectWorker(c, bus.path(), 1));
        // Hands out the set the connection holds without queueing a read, which is why MT is still
        // 0 below.
        c.publishParameters();
        QTRY_COMPARE(rec.parameterSets.size(), 1);
        Parameters set = rec.parameterSets.first();
        QCOMPARE(set.byName("MT").value, 0.0); // not read yet: no suggestion
        QTRY_VERIFY_WITH_TIMEOUT(rec.count("deviceStatusBitsUpdated") >= 2, 20000);
        QCOMPARE(rec.count("suggestDeviceRestart"), 0);

        setValue(set, "MT", 2);
        c.setParameters(set);
        rec.clear();
        // Four reports, not one: a suggestion repeated with each poll would push the count above
        // 1.
        QTRY_VERIFY_WITH_TIMEOUT(rec.count("deviceStatusBitsUpdated") >= 4, 20000);
        QCOMPARE(rec.count("suggestDeviceRestart"), 1);
    }

    void failedPoll()
    {
        TestBus bus({driveAt(1, 4000)});
        Connection c;
        WorkerRecorder rec(&c);
        QVERIFY(connectWorker(c, bus.path(), 1));
        // One good poll has to come first, so that the placeholders checked below replace real
        // readings and aren't just the state at connecting.
        QTRY_VERIFY_WITH_TIMEOUT(rec.count("deviceStatusBitsUpdated") >= 1, 20000);
        bus.bus.drive(1)->setSilent(true);
        rec.clear();
        QSignalSpy polled(&c, &Connection::statusPolled);
        QSignalSpy failed(&c, &Connection::statusPollFailed);
        QTRY_VERIFY_WITH_TIMEOUT(rec.texts("statusChanged").contains("Disconnected"), 60000);
        QCOMPARE(polled.count(), 0); // nothing read, nothing handed out
        QCOMPARE(failed.count(), 1); // but said, for the chart's gap
        const QString none = QStringLiteral("No connection, no data");
        // Comparing whole lists also proves that each signal went out exactly once between the
        // drive falling silent and the disconnect.
        QCOMPARE(rec.texts("physInputsUpdated"), QStringList{none});
        QCOMPARE(rec.texts("statusRegisterUpdated"), QStringList{none});
        QCOMPARE(rec.texts("faultRegisterUpdated"), QStringList{none});
        QCOMPARE(rec.texts("readings1Updated"), QStringList{none});
        QCOMPARE(rec.texts("readings2Updated"), QStringList{QString()});
        QCOMPARE(rec.args("setpointChanged"), QList<QVariantList>{QVariantList{0.0}});
        QCOMPARE(rec.args("deviceStatusBitsUpdated"), QList<QVariantList>{QVariantList({0, 0})});
        QCOMPARE(rec.count("error"), 1);
        QVERIFY(rec.texts("error").first().startsWith("Communication error flags: <br>"));
        // The failed poll still queued the error-flag read, which the report's disconnect
        // then removed with the rest of the queue.
        QVERIFY(rec.args("taskFinished").contains(QVariantList{int(task::StatusPoll)}));
    }

    void captureOnApplyCompletes()
    {
        sim::DriveConfig cfg = driveAt(1, 11001);
        TestBus bus({cfg});
        Connection c;
        WorkerRecorder rec(&c);
        QVERIFY(connectWorker(c, bus.path(), 1));
        c.queueReadParameters();
        QVERIFY(settle(c));
        bus.clearLog();
        // Trigger index 1 leaves the start to the next apply. No StartCapture task is queued here,
        // so the Apply below has to arm the capture by itself.
        c.configureCapture(2500, 1, {true, true});
        // Applies the values just read from the drive, so the set going out is a real one and not
        // the connection's initial one.
        c.setParameters(rec.parameterSets.last());
        c.addTask(task::Apply);
        QTRY_VERIFY_WITH_TIMEOUT(rec.texts("updateCaptureButtonText").contains("Downloading.."),
                                 20000);
        // The button text changes when the download begins; only the finished task shows that it
        // ran to its end.
        QTRY_VERIFY_WITH_TIMEOUT(
            rec.args("taskFinished").contains(QVariantList{int(task::DownloadCapture)}), 20000);
        const QList<BusWrite> w = bus.writes();
        QCOMPARE(writesTo(w, 5011), QList<qint32>{1});
        // The trigger has to be written before 3 goes to address 10. The check above already
        // established that 5011 was written exactly once, with 1, so this compares the position of
        // a write that exists.
        QVERIFY(indexOfWrite(w, 5011, 1) < indexOfWrite(w, 10, 3));
    }
};

// Runs on a QCoreApplication, so no display is needed; the QTRY waits still process events, which
// lets queued signals arrive.
QTEST_GUILESS_MAIN(TstConnectionStatus)
#include "tst_connection_status.moc"
