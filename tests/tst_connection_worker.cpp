#include <QtTest>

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
        for (int code : {5, 3, 17, 40, 24})
            c.addTask(code);
        QVERIFY(settle(c));
        const QStringList status = rec.texts("statusChanged");
        QCOMPARE(status.size(), 6); // five tasks and the marker
        for (const QString &s : status)
            QCOMPARE(s, QStringLiteral("Last command failed because not connected"));
        for (const QVariantList &a : rec.args("statusChanged"))
            QCOMPARE(a.at(0).toBool(), false);
        QCOMPARE(rec.count("error"), 0);
        QVERIFY(DebugLog::contains("Last command failed because not connected. Task: 5"));
        QVERIFY(c.queuedTasks().isEmpty());
    }

    void runsWithoutConnection()
    {
        TestBus bus({driveAt(3, 4000)});
        QVERIFY(bus.started);
        Connection c;
        WorkerRecorder rec(&c);
        c.scanBus(bus.path());
        c.addTask(21);
        c.addTask(22);
        QVERIFY(settle(c));
        QCOMPARE(rec.count("availableBusNodes"), 1);
        QVERIFY(DebugLog::lines().contains("Task  21"));
        QVERIFY(DebugLog::lines().contains("Task  22"));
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

        c.addTask(25);
        QTRY_COMPARE_WITH_TIMEOUT(rec.count("busy"), 1, 10000);
        for (int i = 0; i < 10; ++i)
            c.addTask(5);
        c.setEnableRequest(false);
        c.addTask(11);
        QCOMPARE(c.queuedTasks(), QList<int>{11} + QList<int>(10, 5));
        c.addTask(3);
        c.addTask(2);
        QCOMPARE(c.queuedTasks(), QList<int>{2});
        c.addTask(25);
        c.addTask(2);
        QCOMPARE(c.queuedTasks(), QList<int>({2, 25, 2}));

        QTRY_VERIFY_WITH_TIMEOUT(rec.texts("statusChanged").contains("Disconnected"), 20000);
        QVERIFY(settle(c));
        // The first disconnect ran; the second restart and disconnect were refused.
        QCOMPARE(rec.texts("statusChanged").count("Last command failed because not connected"), 3);
        QCOMPARE(writesTo(bus.writes(), 554), QList<qint32>{2});
        QCOMPARE(rec.args("busy"),
                 QList<QVariantList>({QVariantList{true, true}, QVariantList{false, true}}));
    }

    void disableRunsBeforePolls()
    {
        TestBus bus({driveAt(1, 11001)});
        Connection c;
        c.setBlockingDelays(3000, 8000);
        WorkerRecorder rec(&c);
        QVERIFY(connectWorker(c, bus.path(), 1));
        bus.bus.drive(1)->setValue(2533, 1);

        c.addTask(25);
        QTRY_COMPARE_WITH_TIMEOUT(rec.count("busy"), 1, 10000);
        DebugLog::clear();
        c.addTask(3);
        c.addTask(6);
        c.setEnableRequest(false);
        c.addTask(11);
        QVERIFY(settle(c));
        QStringList order;
        for (const QString &l : DebugLog::lines()) {
            if (l.startsWith("Task  "))
                order.append(l.mid(6));
        }
        QCOMPARE(order.mid(0, 3), QStringList({"11", "3", "6"}));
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
        DebugLog::clear();

        c.addTask(3);
        c.addTask(5);
        c.addTask(24);
        QVERIFY(settle(c, 9));
        QVERIFY(!DebugLog::lines().contains("Task  3"));
        QVERIFY(DebugLog::lines().contains("Task  24"));
        QCOMPARE(rec.count("error"), 0);
        QVERIFY(!rec.texts("statusChanged").contains("Last command failed because not connected"));
        QVERIFY(!DebugLog::contains("tick")); // no polling of a bootloader
        // Only the marker's read-and-clear of the command error flags reached the drive.
        QCOMPARE(writesTo(bus.writes(), 13), QList<qint32>{0});
        QCOMPARE(readAddresses(bus.writes()), QList<qint32>{13});

        c.addTask(2);
        QTRY_VERIFY_WITH_TIMEOUT(!c.isConnected(), 10000);
        QVERIFY(writesTo(bus.writes(), 15).isEmpty()); // a bootloader gets no disconnect mark
    }

    void idleTicksPollWhileConnected()
    {
        TestBus bus({driveAt(1, 4000)});
        Connection c;
        DebugLog::clear();
        QTest::qWait(800);
        QVERIFY(!DebugLog::contains("----------------------------tick------------------------"));
        QVERIFY(connectWorker(c, bus.path(), 1));
        QTRY_VERIFY_WITH_TIMEOUT(DebugLog::lines().count("Task  5") >= 3, 20000);
        QVERIFY(DebugLog::contains("----------------------------tick------------------------"));
    }

    void destructionDisconnectsAndQuits()
    {
        TestBus bus({driveAt(1, 11001)});
        {
            Connection c;
            QVERIFY(connectWorker(c, bus.path(), 1));
            QCOMPARE(writesTo(bus.writes(), 15), QList<qint32>{0});
            DebugLog::clear();
        }
        const QStringList lines = DebugLog::lines();
        QVERIFY(lines.contains("destroy conn"));
        QVERIFY(lines.contains("Task  2"));
        QVERIFY(DebugLog::contains("quit comm"));
        QVERIFY(!DebugLog::contains("terminating thread"));
        QCOMPARE(writesTo(bus.writes(), 15), QList<qint32>({0, 0}));
    }

    void destructionWhileIdleUnconnected()
    {
        DebugLog::clear();
        {
            Connection c;
            QTest::qWait(50);
        }
        QVERIFY(DebugLog::lines().contains("Conn task class created"));
        QVERIFY(DebugLog::contains("quit comm"));
        QVERIFY(!DebugLog::contains("terminating thread"));
    }
};

QTEST_GUILESS_MAIN(TstConnectionWorker)
#include "tst_connection_worker.moc"
