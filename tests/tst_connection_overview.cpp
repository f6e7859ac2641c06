#include <QtTest>

#include "busoverview.h"
#include "registers.h"
#include "tst_connection_fixture.h"

// The worker's bus overview against a simulated bus of a Varo Pro at 1 and 2, a Pelton at 3 and
// a drive in its bootloader at 255: looks between tasks, reads only, the connected drive's own
// poll left whole, a drive that goes silent marked.
class TestConnectionOverview : public QObject
{
    Q_OBJECT

    TestBus bus{driveAt(1, 11001), driveAt(2, 11001), driveAt(3, 4000), bootloaderAt(255)};
    const QList<NodeType> nodes{
        {1, false, 11001}, {2, false, 11001}, {3, false, 4000}, {255, true, 11001}};

    static sim::DriveConfig bootloaderAt(int address)
    {
        sim::DriveConfig c = driveAt(address, 11001);
        c.bootloader = true;
        return c;
    }

    // The looks the worker sends, kept in arrival order.
    struct Looks : QObject
    {
        QList<DriveSummary> all;
        explicit Looks(Connection &c)
        {
            connect(&c, &Connection::driveSummaryRead, this,
                    [this](const DriveSummary &s) { all << s; });
        }
        // Waits for a look at the drive with that reply, after the first `from` looks.
        bool await(int address, DriveSummary::Reply reply, int from = 0)
        {
            return QTest::qWaitFor(
                [&] {
                    for (int i = from; i < all.size(); ++i) {
                        if (all.at(i).address == address && all.at(i).reply == reply)
                            return true;
                    }
                    return false;
                },
                20000);
        }
    };

    // Parameter writes of the log other than the connect marker and the error flags' clearing.
    static int settingWrites(const QList<BusWrite> &writes)
    {
        int n = 0;
        for (const BusWrite &w : writes) {
            n += w.kind == sim::Subcommand::Value32 && w.address != reg::kConnectMarker &&
                 w.address != reg::kCommandErrors;
        }
        return n;
    }

private slots:
    void initTestCase()
    {
        prepareWorkerTest();
        QVERIFY(bus.started);
    }

    void init()
    {
        for (int address : {1, 2, 3})
            bus.bus.drive(address)->setSilent(false);
        bus.clearLog();
    }

    // Without a connection the overview opens the port itself, reads every drive that runs
    // its firmware (its versions once), never the bootloader and never a write, and lets the
    // port go for the next task.
    void looksAtEveryDriveWithReadsOnly()
    {
        Connection worker;
        Looks looks(worker);
        worker.setBusOverview(bus.path(), nodes);
        for (int address : {1, 2, 3})
            QVERIFY(looks.await(address, DriveSummary::Reply::Answered));
        const int seen = int(looks.all.size());
        for (int address : {1, 2, 3})
            QVERIFY(looks.await(address, DriveSummary::Reply::Answered, seen));
        worker.setBusOverview(bus.path(), {});
        QVERIFY(connectWorker(worker, bus.path(), 3));

        for (const DriveSummary &s : std::as_const(looks.all)) {
            QVERIFY(!s.connectedDrive);
            QCOMPARE(s.fwVersion, s.address == 3 ? 1090 : 1086);
            QCOMPARE(s.temperatureRead, s.address != 3);
            QVERIFY(qAbs(s.busVoltage - 4800) < 100); // 48 V with the motor's ripple
        }
        int firmwareReads = 0;
        for (const sim::LoggedFrame &f : bus.log()) {
            QVERIFY(f.address != 255);
            firmwareReads +=
                sim::touchesRegister(f.subcommands, reg::kVantixVersion) && f.address == 1;
        }
        QCOMPARE(firmwareReads, 1);
        QCOMPARE(settingWrites(bus.writes()), 0);
    }

    // A drive that stops answering keeps its row, marked, with none of its values; the others
    // go on being read.
    void marksADriveThatGoesSilent()
    {
        Connection worker;
        Looks looks(worker);
        BusOverview overview;
        overview.setDrives(nodes);
        connect(&worker, &Connection::driveSummaryRead, &looks,
                [&](const DriveSummary &s) { overview.note(s, QDateTime::currentDateTime()); });
        worker.setBusOverview(bus.path(), nodes);
        QVERIFY(looks.await(2, DriveSummary::Reply::Answered));
        bus.bus.drive(2)->setSilent(true);
        QVERIFY(looks.await(2, DriveSummary::Reply::Silent));
        const int after = int(looks.all.size());
        QVERIFY(looks.await(1, DriveSummary::Reply::Answered, after));
        QVERIFY(looks.await(3, DriveSummary::Reply::Answered, after));
        worker.setBusOverview(bus.path(), {});

        QCOMPARE(overview.rows().size(), 4);
        const OverviewRow &row = overview.rows().at(1);
        QCOMPARE(row.node.address, 2);
        QVERIFY(!row.answering());
        QVERIFY(overview.stateText(row).startsWith("Not answering since "));
        const QStringList cells = BusOverview::cells(row);
        QCOMPARE(cells.mid(4), QStringList(6, QStringLiteral("-")));
        QVERIFY(!overview.allAnswering());
        QCOMPARE(overview.stateText(overview.rows().at(3)), QStringLiteral("In its bootloader"));
    }

    // While a drive is connected its look is its own poll: the overview sends it nothing, never
    // splits a poll, and a silent drive elsewhere on the bus neither ends the connection nor
    // stops the polls.
    void connectedDriveKeepsItsPoll()
    {
        Connection worker;
        WorkerRecorder recorder(&worker);
        Looks looks(worker);
        QVERIFY(connectWorker(worker, bus.path(), 1));
        bus.bus.drive(3)->setSilent(true);
        bus.clearLog();
        worker.setBusOverview(bus.path(), nodes);
        QVERIFY(looks.await(2, DriveSummary::Reply::Answered));
        QVERIFY(looks.await(3, DriveSummary::Reply::Silent));
        QVERIFY(looks.await(1, DriveSummary::Reply::Answered));
        const int seen = int(looks.all.size());
        QVERIFY(looks.await(1, DriveSummary::Reply::Answered, seen));
        QVERIFY(looks.await(3, DriveSummary::Reply::Silent, seen));
        worker.setBusOverview(bus.path(), {});
        QVERIFY(settle(worker));
        QVERIFY(worker.isConnected());
        QCOMPARE(recorder.count("error"), 0);

        for (const DriveSummary &s : std::as_const(looks.all))
            QCOMPARE(s.connectedDrive, s.address == 1);
        // A poll runs from its read of the status word to its read of the error flags, all of
        // it on the connected drive.
        bool inPoll = false;
        int polls = 0;
        for (const sim::LoggedFrame &f : bus.log()) {
            if (f.address == 1 && sim::touchesRegister(f.subcommands, reg::kStatus)) {
                inPoll = true;
                ++polls;
            }
            if (polls == 0)
                continue; // the log may start inside a poll
            QVERIFY2(!inPoll || f.address == 1, "an overview exchange inside a poll");
            QVERIFY2(inPoll || f.address != 1, "an exchange with the connected drive outside "
                                               "its poll");
            if (f.address == 1 && sim::touchesRegister(f.subcommands, reg::kCommandErrors))
                inPoll = false;
        }
        QVERIFY(polls >= 2);
        QCOMPARE(settingWrites(bus.writes()), 0);
    }

    // The adapter pulled out while the overview has the port: one message naming the port,
    // the loss signalled, and no look after it.
    void adapterPulledOut()
    {
        TestBus pulled{driveAt(1, 11001), driveAt(2, 11001)};
        QVERIFY(pulled.started);
        sim::AdapterConfig adapter;
        adapter.unplugAfter = 6;
        pulled.bus.setAdapter(adapter);
        Connection worker;
        WorkerRecorder recorder(&worker);
        QSignalSpy lost(&worker, &Connection::adapterLost);
        Looks looks(worker);
        const QString path = pulled.path();
        worker.setBusOverview(path, {{1, false, 11001}, {2, false, 11001}});
        QVERIFY(lost.wait(20000));
        QVERIFY(settle(worker));
        const int seen = int(looks.all.size());
        QVERIFY(settle(worker));
        QCOMPARE(int(looks.all.size()), seen);
        QCOMPARE(recorder.texts("error").size(), 1);
        QVERIFY(recorder.texts("error").first().contains(path));
        QVERIFY(recorder.texts("error").first().contains("gone away"));
    }
};

QTEST_GUILESS_MAIN(TestConnectionOverview)
#include "tst_connection_overview.moc"
