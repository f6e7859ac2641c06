/*
 * Runs the connection worker's thread against a simulated bus and checks from outside which tasks
 * it accepts, in what order it runs them and what it reports. Tests queue codes with addTask,
 * wait, and compare the recorded signals, the bus log and the list from finished(). settle()
 * queues a marker task of its own, which therefore appears in finished lists and in the count of
 * refusals. Tests of the queue order first start a Restart and wait for the busy signal, so that
 * later tasks pile up behind it.
 */
#include <QtTest>
#include <atomic>

#include "tst_connection_fixture.h"

// The worker's loop against the simulated bus: refusals, invalid codes, queue order while a
// task runs, the firmware upgrade filter, idle polling and shutdown.
class TstConnectionWorker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        prepareWorkerTest();
    }

    void refusedWithoutConnection()
    {
        Connection c;
        WorkerRecorder rec(&c);
        // 17 and 40 are not valid codes, yet they get the same refusal as real tasks and no error
        // signal: the missing connection is noticed before the code is judged.
        for (int code : {int(task::StatusPoll), int(task::Apply), 17, 40, int(task::InstallFirmware)})
            c.addTask(code);
        QVERIFY(settle(c));
        const QStringList status = rec.texts("statusChanged");
        QCOMPARE(status.size(), 6); // five tasks and the marker
        for (const QString &s : status)
            QCOMPARE(s, QStringLiteral("Last command failed because not connected"));
        for (const QVariantList &a : rec.args("statusChanged"))
            QCOMPARE(a.at(0).toBool(), false);
        QCOMPARE(rec.count("error"), 0);
        // A refused task is still reported as finished, so whoever waits for taskFinished does not
        // hang.
        QCOMPARE(finished(rec), QList<int>({task::StatusPoll, task::Apply, 17, 40,
                                            task::InstallFirmware, task::NoOperation}));
        QVERIFY(c.queuedTasks().isEmpty());
    }

    void runsWithoutConnection()
    {
        TestBus bus({driveAt(3, 4000)});
        QVERIFY(bus.started);
        Connection c;
        WorkerRecorder rec(&c);
        c.scanBus(bus.path());
        c.addTask(task::SaveSettingsFile);
        c.addTask(task::LoadSettingsFile);
        QVERIFY(settle(c));
        QCOMPARE(rec.count("availableBusNodes"), 1);
        QCOMPARE(finished(rec), QList<int>({task::ScanBus, task::SaveSettingsFile,
                                            task::LoadSettingsFile, task::NoOperation}));
        // The single refusal belongs to the marker; the scan and both file tasks run without a
        // connection.
        QCOMPARE(rec.texts("statusChanged").count("Last command failed because not connected"), 1);
    }

    void invalidCodes()
    {
        TestBus bus({driveAt(1, 11001)});
        Connection c;
        WorkerRecorder rec(&c);
        QVERIFY(connectWorker(c, bus.path(), 1));
        c.addTask(17);
        c.addTask(20);
        c.addTask(40);
        QVERIFY(settle(c));
        QCOMPARE(rec.texts("error"),
                 QStringList({"Invalid comm task", "Invalid comm task", "Invalid comm task"}));
        // An invalid code gives an error but does not cost the connection.
        QVERIFY(c.isConnected());
    }

    // A long restart keeps the worker busy while the GUI queues more work.
    void queueOrderWhileBusy()
    {
        TestBus bus({driveAt(1, 11001)});
        Connection c;
        c.setBlockingDelays(4000, 8000);
        WorkerRecorder rec(&c);
        QVERIFY(connectWorker(c, bus.path(), 1));
        bus.clearLog();

        c.addTask(task::Restart);
        // Waits until the restart has left the queue and is running; otherwise it would still
        // stand in the lists compared below.
        QTRY_COMPARE_WITH_TIMEOUT(rec.count("busy"), 1, 10000);
        for (int i = 0; i < 10; ++i)
            c.addTask(task::StatusPoll);
        c.setEnableRequest(false);
        c.addTask(task::EnableDisable);
        // A disable request goes to the front, ahead of the ten polls, which are kept one by one
        // and not merged.
        QCOMPARE(c.queuedTasks(),
                 QList<int>{task::EnableDisable} + QList<int>(10, task::StatusPoll));
        c.addTask(task::Apply);
        c.addTask(task::Disconnect);
        // A disconnect empties the queue: the disable, the polls and the apply are dropped and it
        // waits alone.
        QCOMPARE(c.queuedTasks(), QList<int>{task::Disconnect});
        c.addTask(task::Restart);
        c.addTask(task::Disconnect);
        // What is queued after the disconnect lines up behind it, and the second disconnect
        // removes nothing.
        QCOMPARE(c.queuedTasks(), QList<int>({task::Disconnect, task::Restart, task::Disconnect}));

        QTRY_VERIFY_WITH_TIMEOUT(rec.texts("statusChanged").contains("Disconnected"), 20000);
        QVERIFY(settle(c));
        // The first disconnect ran; the second restart and disconnect were refused.
        QCOMPARE(rec.texts("statusChanged").count("Last command failed because not connected"), 3);
        // Only the first restart command reached the drive.
        QCOMPARE(writesTo(bus.writes(), 554), QList<qint32>{2});
        QCOMPARE(rec.args("busy"),
                 QList<QVariantList>({QVariantList{true, true}, QVariantList{false, true}}));
    }

    void disableRunsBeforePolls()
    {
        TestBus bus({driveAt(1, 11001)});
        OneByOneConnection c; // the order of the tasks, not how the apply writes
        c.setBlockingDelays(3000, 8000);
        WorkerRecorder rec(&c);
        QVERIFY(connectWorker(c, bus.path(), 1));
        // Sets the register to 1 beforehand, so that the 0 at the end proves the disable was
        // carried out.
        bus.bus.drive(1)->setValue(2533, 1);

        c.addTask(task::Restart);
        QTRY_COMPARE_WITH_TIMEOUT(rec.count("busy"), 1, 10000);
        c.addTask(task::Apply);
        c.addTask(task::StartCapture);
        c.setEnableRequest(false);
        c.addTask(task::EnableDisable);
        QVERIFY(settle(c));
        const QList<int> order = finished(rec);
        const int restart = order.indexOf(task::Restart);
        QVERIFY(restart >= 0);
        // The disable was queued last but runs first after the restart; the apply and the capture
        // keep their order behind it.
        QCOMPARE(order.mid(restart + 1, 3),
                 QList<int>({task::EnableDisable, task::Apply, task::StartCapture}));
        QCOMPARE(bus.bus.drive(1)->value(2533), 0);
    }

    void upgradeModeFilter()
    {
        sim::DriveConfig boot = driveAt(255, 11001);
        boot.bootloader = true;
        TestBus bus({boot});
        Connection c;
        WorkerRecorder rec(&c);
        QVERIFY(connectWorker(c, bus.path(), 255, 9));
        QCOMPARE(rec.count("firmwareUpgradeMsg"), 1);
        bus.clearLog();
        rec.clear();

        c.addTask(task::Apply);
        c.addTask(task::StatusPoll);
        c.addTask(task::InstallFirmware);
        // Settles on ReadDeviceStatus, a task that still runs in upgrade mode.
        QVERIFY(settle(c, task::ReadDeviceStatus));
        // The apply and the poll are dropped without a trace: unlike tasks refused for want of a
        // connection, they report neither a finish nor a status.
        QCOMPARE(finished(rec), QList<int>({task::InstallFirmware, task::ReadDeviceStatus}));
        QCOMPARE(rec.count("error"), 0);
        QVERIFY(!rec.texts("statusChanged").contains("Last command failed because not connected"));
        // Only the marker's read-and-clear of the command error flags reached the drive: no
        // apply and no polling of a bootloader.
        QCOMPARE(writesTo(bus.writes(), 13), QList<qint32>{0});
        QCOMPARE(readAddresses(bus.writes()), QList<qint32>{13});

        c.addTask(task::Disconnect);
        QTRY_VERIFY_WITH_TIMEOUT(!c.isConnected(), 10000);
        QVERIFY(writesTo(bus.writes(), 15).isEmpty()); // a bootloader gets no disconnect mark
    }

    // The worker polls a connected drive on its own and nothing before a connection.
    void idleTicksPollWhileConnected()
    {
        TestBus bus({driveAt(1, 4000)});
        Connection c;
        WorkerRecorder rec(&c);
        // Leaves time for idle ticks, which must not produce a task while nothing is connected.
        QTest::qWait(800);
        QCOMPARE(rec.count("taskFinished"), 0);
        QVERIFY(connectWorker(c, bus.path(), 1));
        // The test queues no poll itself, so these come from the worker's own idle ticks.
        QTRY_VERIFY_WITH_TIMEOUT(finished(rec).count(task::StatusPoll) >= 3, 20000);
    }

    // Destroying the worker disconnects the drive (its disconnect mark is written) and ends
    // the thread.
    void destructionDisconnectsAndQuits()
    {
        TestBus bus({driveAt(1, 11001)});
        // Atomic because the lambda has no receiver object and so runs in the ending thread, while
        // the test reads the flag from its own. It is declared outside the inner scope to outlive
        // the worker.
        std::atomic<bool> ended{false};
        {
            Connection c;
            QObject::connect(&c, &QThread::finished, [&ended] { ended = true; });
            QVERIFY(connectWorker(c, bus.path(), 1));
            // Connecting already writes one 0 to register 15, so the disconnect mark appears as a
            // second 0 after the scope ends.
            QCOMPARE(writesTo(bus.writes(), 15), QList<qint32>{0});
        }
        // Checked without waiting: the destructor must not return before the thread has ended.
        QVERIFY(ended);
        QCOMPARE(writesTo(bus.writes(), 15), QList<qint32>({0, 0}));
    }

    void destructionWhileIdleUnconnected()
    {
        std::atomic<bool> ended{false};
        {
            Connection c;
            QObject::connect(&c, &QThread::finished, [&ended] { ended = true; });
            // Gives the thread time to start and go idle, so that the destructor has to end a
            // waiting worker that never had a connection.
            QTest::qWait(50);
        }
        QVERIFY(ended);
    }

private:
    // The codes of the tasks the worker reported finished, in order.
    static QList<int> finished(const WorkerRecorder &rec)
    {
        QList<int> codes;
        for (const QVariantList &a : rec.args("taskFinished"))
            codes << a.at(0).toInt();
        return codes;
    }
};

QTEST_GUILESS_MAIN(TstConnectionWorker)
#include "tst_connection_worker.moc"
