#include <QtTest>

#include "registers.h"
#include "tasks.h"
#include "tst_connection_fixture.h"
#include "tst_parts.h"
#include "tst_signalwait.h"

namespace {

constexpr int kWaitMs = 30000;

// Requests of the log that touch a drive register.
int requestsTouching(const std::vector<sim::LoggedFrame> &log, int reg)
{
    int n = 0;
    for (const sim::LoggedFrame &f : log)
        n += sim::touchesRegister(f.subcommands, reg) ? 1 : 0;
    return n;
}

// The download's sample batches of the log: requests of 40 index values.
QList<int> batchStarts(const std::vector<sim::LoggedFrame> &log)
{
    QList<int> starts;
    for (const sim::LoggedFrame &f : log) {
        if (f.subcommands.size() == 40 && f.subcommands.front().kind == sim::Subcommand::Value24)
            starts.append(f.subcommands.front().value);
    }
    return starts;
}

// The test's parts, each a CTest entry of its own (tests/comm.cmake).
const testparts::FunctionParts kParts({
    {"read", {"spoiledRead"}},
    {"flags", {"spoiledPollErrorFlags"}},
    {"transfer", {"spoiledDownloadBatch", "spoiledWriteNotRepeated"}},
});

QList<bool> oneChannel(int index)
{
    QList<bool> flags(16, false);
    flags[index] = true;
    return flags;
}

} // namespace

// Read-only exchanges whose reply comes back spoiled (the status poll, the read of all
// parameters, the capture download) are asked once more after the stale input is dropped; the
// link's health counts the failed exchange and the connection carries on. A second failure in
// a row reports and disconnects. Writes are never repeated.
class TstConnectionRetry : public QObject
{
    Q_OBJECT

    // The link's failed count as last reported, once a second: the exchanges failed since
    // connecting, so a case that connects anew counts its own fault only.
    struct FailedCount
    {
        explicit FailedCount(Connection &c)
        {
            QObject::connect(&c, &Connection::linkHealthUpdated, &context,
                             [this](double, double, qint64 f) { failed = f; });
        }
        QObject context;
        qint64 failed = -1;
    };

    static sim::FaultConfig fault(int kind, int reg, int times)
    {
        sim::FaultConfig f;
        f.kind = sim::FaultConfig::Kind(kind);
        f.onRegister = reg;
        f.times = times;
        return f;
    }

private slots:
    void initTestCase()
    {
        const QString problem = kParts.problem(this);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        prepareWorkerTest();
    }
    void init()
    {
        if (!kParts.runs(QTest::currentTestFunction()))
            QSKIP("in another part");
    }

    void spoiledRead_data()
    {
        QTest::addColumn<int>("task");
        QTest::addColumn<int>("reg");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("times");
        const struct
        {
            const char *name;
            int task;
            int reg;
        } reads[] = {{"read-all", task::ReadAll, 202}, {"poll", task::StatusPoll, 553}};
        const struct
        {
            const char *name;
            int kind;
        } kinds[] = {{"silent", sim::FaultConfig::Silent},
                     {"checksum", sim::FaultConfig::BadChecksum}};
        for (const auto &r : reads) {
            for (const auto &k : kinds) {
                for (int times : {1, 2})
                    QTest::addRow("%s, %s, %s", r.name, k.name, times == 1 ? "once" : "twice")
                        << r.task << r.reg << k.kind << times;
            }
        }
    }
    void spoiledRead()
    {
        QFETCH(int, task);
        QFETCH(int, reg);
        QFETCH(int, kind);
        QFETCH(int, times);
        TestBus bus({driveAt(1, 11001)});
        bus.bus.drive(1)->setValue(202, 1234);
        OneByOneConnection c;
        WorkerRecorder rec(&c);
        FailedCount link(c);
        QVERIFY(connectWorker(c, bus.path(), 1));
        QTRY_COMPARE_WITH_TIMEOUT(link.failed, qint64(0), kWaitMs);
        bus.clearLog();
        rec.clear();
        bus.bus.setFaults(fault(kind, reg, times));
        if (task == task::ReadAll)
            c.queueReadParameters();
        QTRY_VERIFY_WITH_TIMEOUT(requestsTouching(bus.log(), reg) >= 2, kWaitMs);

        if (times == 1) {
            // Asked again: the poll goes on, the set read is the drive's, nothing reported.
            QTRY_VERIFY_WITH_TIMEOUT(link.failed == 1 && rec.count("deviceStatusBitsUpdated") >= 2,
                                     kWaitMs);
            QVERIFY(c.isConnected());
            QCOMPARE(rec.count("error"), 0);
            QVERIFY(!rec.texts("statusRegisterUpdated").contains("No connection, no data"));
            if (task == task::ReadAll) {
                QTRY_COMPARE_WITH_TIMEOUT(rec.parameterSets.size(), 1, kWaitMs);
                QCOMPARE(rec.parameterSets.first().byName("KVP").value, 1234.0);
            }
        } else {
            // Failed again: one report, and the connection ends.
            QTRY_VERIFY_WITH_TIMEOUT(rec.texts("statusChanged").contains("Disconnected"), kWaitMs);
            const QStringList errors = rec.texts("error");
            QCOMPARE(errors.size(), 1);
            QVERIFY2(errors.first().startsWith("Communication error flags: <br>"),
                     qPrintable(errors.first()));
            const QString cause = kind == sim::FaultConfig::Silent
                                      ? "* Communication (no reply)"
                                      : "* Communication (cheksum mismatch)";
            QVERIFY2(errors.first().contains(cause), qPrintable(errors.first()));
            QCOMPARE(requestsTouching(bus.log(), reg), 2); // asked twice, never a third time
        }
    }

    // One spoiled sample batch is asked again and the capture comes complete; a batch that
    // fails twice ends the download with the report.
    void spoiledDownloadBatch_data()
    {
        QTest::addColumn<int>("times");
        QTest::newRow("once") << 1;
        QTest::newRow("twice") << 2;
    }
    void spoiledDownloadBatch()
    {
        QFETCH(int, times);
        TestBus bus({driveAt(1, 11001)});
        OneByOneConnection c;
        WorkerRecorder rec(&c);
        FailedCount link(c);
        QSignalSpy plots(&c, &Connection::plotReady);
        QVERIFY(connectWorker(c, bus.path(), 1));
        c.configureCapture(20000, 0, oneChannel(3));
        c.addTask(task::StartCapture);
        QVERIFY(signalwait::countAbove(plots, 0, kWaitMs));
        const std::vector<std::int32_t> recording = bus.bus.drive(1)->scopeRecording();
        QTRY_COMPARE_WITH_TIMEOUT(link.failed, qint64(0), kWaitMs);

        // Armed to start on the next apply, the drive keeps its recording to download again.
        c.configureCapture(20000, 1, oneChannel(3));
        c.addTask(task::StartCapture);
        QVERIFY(settle(c));
        bus.clearLog();
        rec.clear();
        sim::FaultConfig checksum;
        checksum.kind = sim::FaultConfig::BadChecksum;
        checksum.everyNth = 30; // past the exchanges of a poll that may run first
        checksum.times = times;
        bus.bus.setFaults(checksum);
        const qsizetype shown = plots.size();
        c.addTask(task::DownloadCapture);
        QVERIFY(signalwait::countAbove(plots, shown, kWaitMs));
        const QList<QPointF> points = plots.last().first().value<QList<CaptureData>>().at(3).points;
        const QList<int> batches = batchStarts(bus.log());
        if (times == 1) {
            QCOMPARE(points.size(), 2000);
            for (int i = 0; i < points.size(); ++i)
                QCOMPARE(points[i].y(), double(qint16(recording[i])));
            QVERIFY2(batches.size() > 50, qPrintable(QString::number(batches.size())));
            for (int first = 0; first < 2000; first += 40)
                QVERIFY(batches.contains(first));
            QTRY_VERIFY_WITH_TIMEOUT(link.failed >= 1, kWaitMs);
            QVERIFY(c.isConnected());
            QCOMPARE(rec.count("error"), 0);
        } else {
            QVERIFY2(points.size() < 2000, qPrintable(QString::number(points.size())));
            QCOMPARE(batches.count(batches.last()), 2); // the failing batch, asked once more
            QTRY_VERIFY_WITH_TIMEOUT(rec.texts("statusChanged").contains("Disconnected"), kWaitMs);
            QCOMPARE(rec.count("error"), 1);
        }
    }

    void spoiledPollErrorFlags_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("twice");
        const struct
        {
            const char *name;
            int kind;
        } kinds[] = {{"silent", sim::FaultConfig::Silent},
                     {"checksum", sim::FaultConfig::BadChecksum},
                     {"short", sim::FaultConfig::ShortReply}}; // whole, but a value short
        for (const auto &k : kinds)
            QTest::addRow("%s, once", k.name) << k.kind << false;
        QTest::newRow("checksum, two polls in a row") << int(sim::FaultConfig::BadChecksum) << true;
    }
    // The poll's read and clear of the drive's command error flags is never asked again: the
    // clear may have taken effect. One spoiled reply there does not end the session: the link's
    // health counts it, the device state says that one poll's flags may have been lost, and the
    // next poll reads the flags raised since. The same in the next poll as well is reported.
    void spoiledPollErrorFlags()
    {
        QFETCH(int, kind);
        QFETCH(bool, twice);
        TestBus bus({driveAt(1, 11001)});
        OneByOneConnection c;
        WorkerRecorder rec(&c);
        FailedCount link(c);
        QStringList notes;
        QObject context;
        QObject::connect(&c, &Connection::errorFlagsLost, &context,
                         [&](const QString &note) { notes << note; });
        QVERIFY(connectWorker(c, bus.path(), 1));
        QTRY_COMPARE_WITH_TIMEOUT(link.failed, qint64(0), kWaitMs);
        bus.clearLog();
        rec.clear();
        bus.bus.setFaults(fault(kind, reg::kCommandErrors, 1));
        QTRY_COMPARE_WITH_TIMEOUT(notes.size(), 1, kWaitMs);
        QVERIFY2(notes.first().startsWith("Command error flags possibly lost: 1 (last at "),
                 qPrintable(notes.first()));
        if (twice)
            bus.bus.setFaults(fault(kind, reg::kCommandErrors, 1));
        else
            QTRY_VERIFY_WITH_TIMEOUT(link.failed == 1 &&
                                         rec.texts("faultRegisterUpdated")
                                                 .filter(notes.first().toHtmlEscaped())
                                                 .size() >= 2,
                                     kWaitMs);
        if (twice) {
            QTRY_VERIFY_WITH_TIMEOUT(rec.texts("statusChanged").contains("Disconnected"), kWaitMs);
            QCOMPARE(rec.count("error"), 1);
            QVERIFY2(rec.texts("error").first().startsWith("Communication error flags: <br>"),
                     qPrintable(rec.texts("error").first()));
            QCOMPARE(notes.size(), 1);
        } else {
            QVERIFY(c.isConnected());
            QCOMPARE(rec.count("error"), 0);
        }
        // Never asked again: the request after a flag read is another one.
        const std::vector<sim::LoggedFrame> log = bus.log();
        for (std::size_t i = 0; i + 1 < log.size(); ++i) {
            if (sim::touchesRegister(log[i].subcommands, reg::kCommandErrors))
                QVERIFY(!sim::touchesRegister(log[i + 1].subcommands, reg::kCommandErrors));
        }
    }

    // A write whose reply is spoiled is reported and never sent again.
    void spoiledWriteNotRepeated_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("silent") << int(sim::FaultConfig::Silent);
        QTest::newRow("checksum") << int(sim::FaultConfig::BadChecksum);
    }
    void spoiledWriteNotRepeated()
    {
        QFETCH(int, kind);
        TestBus bus({driveAt(1, 11001)});
        OneByOneConnection c;
        WorkerRecorder rec(&c);
        QVERIFY(connectWorker(c, bus.path(), 1));
        c.queueReadParameters();
        QTRY_COMPARE_WITH_TIMEOUT(rec.parameterSets.size(), 1, kWaitMs);
        Parameters set = rec.parameterSets.first();
        Parameter kvp = set.byName("KVP");
        kvp.value = 4321;
        set.replaceByName(kvp);
        bus.clearLog();
        bus.bus.setFaults(fault(kind, 202, 1));
        c.setParameters(set);
        c.addTask(task::Apply);
        QTRY_VERIFY_WITH_TIMEOUT(rec.texts("statusChanged").contains("Disconnected"), kWaitMs);
        QCOMPARE(writesTo(bus.writes(), 202), QList<qint32>{4321});
        QCOMPARE(rec.count("error"), 1);
    }
};

QTEST_GUILESS_MAIN(TstConnectionRetry)
#include "tst_connection_retry.moc"
