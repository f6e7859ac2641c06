#include <QtTest>

#include "adapter.h"
#include "adapterloss.h"
#include "parametertable.h"
#include "registers.h"
#include "tasks.h"
#include "tst_connection_fixture.h"

namespace {

constexpr int kWaitMs = 60000;

// Two drives alike in everything their table shows, serial number and unique id included.
sim::DriveConfig twin(int address, int hwType)
{
    sim::DriveConfig c = driveAt(address, hwType);
    c.serial = 4711;
    c.uid = 815;
    return c;
}

// Frames of a read of all parameters: they read minimums (a status poll never does).
bool readsRanges(const sim::LoggedFrame &f)
{
    int address = -1;
    for (const sim::Subcommand &s : f.subcommands) {
        if (s.kind == sim::Subcommand::SetAddress)
            address = s.value;
        else if (address == reg::kReturnAddress && (s.value & reg::kAttrMin))
            return true;
    }
    return false;
}

QSet<int> tableAddresses()
{
    QSet<int> addresses;
    const Parameters table = buildParameterTable();
    for (int i = 0; i < table.count(); ++i)
        addresses.insert(table.at(i).addr);
    return addresses;
}

// Frames that write a parameter of the table.
bool writesTable(const sim::LoggedFrame &f)
{
    static const QSet<int> table = tableAddresses();
    int address = -1;
    for (const sim::Subcommand &s : f.subcommands) {
        if (s.kind == sim::Subcommand::SetAddress)
            address = s.value;
        else if (s.kind != sim::Subcommand::Invalid && table.contains(address))
            return true;
    }
    return false;
}

QList<QByteArray> requests(const std::vector<sim::LoggedFrame> &log,
                           bool (*belongs)(const sim::LoggedFrame &))
{
    QList<QByteArray> out;
    for (const sim::LoggedFrame &f : log) {
        if (belongs(f))
            out << QByteArray(reinterpret_cast<const char *>(f.request.data()),
                              qsizetype(f.request.size()));
    }
    return out;
}

// The table's values on a drive, by address.
QMap<int, qint32> tableValues(sim::Drive *drive)
{
    QMap<int, qint32> values;
    const Parameters table = buildParameterTable();
    for (int i = 0; i < table.count(); ++i) {
        if (drive->hasRegister(table.at(i).addr))
            values.insert(table.at(i).addr, drive->value(table.at(i).addr));
    }
    return values;
}

void edit(Parameters &set, const char *name, double value)
{
    Parameter p = set.byName(QLatin1String(name));
    p.value = value;
    set.replaceByName(p);
}

// Edits an apply carries: gains, the control mode, a value beyond 22 bits and an override.
Parameters edited(Parameters set)
{
    edit(set, "KVP", 1234);
    edit(set, "KVI", 321);
    edit(set, "CM", 0); // position control (the drive's 1)
    edit(set, "HHL", 5000000);
    edit(set, "BDD", 12);
    edit(set, "overrideAddr1", 911);
    edit(set, "overrideVal1", 250);
    return set;
}

Parameters readAll(Connection &c, WorkerRecorder &rec)
{
    rec.parameterSets.clear();
    if (!runTask(c, task::ReadAll, [&] { c.queueReadParameters(); }) || rec.parameterSets.isEmpty())
        return Parameters();
    return rec.parameterSets.last();
}

bool apply(Connection &c, const Parameters &set)
{
    return runTask(c, task::Apply, [&] {
        c.setParameters(set);
        c.addTask(task::Apply);
    });
}

// A Varo Pro connected with the given way of transfer, its parameters read.
struct Rig
{
    TestBus bus{twin(1, 11001)};
    Connection c;
    WorkerRecorder rec{&c};
    Parameters read;

    bool start(BatchMode mode)
    {
        c.setBatchMode(mode);
        if (!bus.started || !connectWorker(c, bus.path(), 1))
            return false;
        read = readAll(c, rec);
        return read.count() > 0;
    }
};

} // namespace

// The read of all parameters and the apply with several parameters per exchange: the same
// result and the same drive as one parameter per exchange, the specified exchanges kept on a
// bare line, and the edges: a reply spoiled in the middle, a write the drive refuses, flags
// that no single write explains and the adapter pulled in the middle of a batch.
class TestConnectionBatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareWorkerTest(); }
    void batchedMatchesOneByOne_data();
    void batchedMatchesOneByOne();
    void autoKeepsTheSpecifiedExchangesOnABareLine();
    void spoiledReplyInABatch_data();
    void spoiledReplyInABatch();
    void refusedWriteInTheMiddleOfABatch();
    void flagsNamingNoParameter();
    void adapterPulledInTheMiddle_data();
    void adapterPulledInTheMiddle();
};

void TestConnectionBatch::batchedMatchesOneByOne_data()
{
    QTest::addColumn<QString>("adapter");
    QTest::addColumn<int>("hwType");
    for (const char *adapter : {"ideal", "usb-1ms", "usb-16ms", "echo"}) {
        for (const int hwType : {4000, 11000, 11001})
            QTest::addRow("%s, %d", adapter, hwType) << QString(adapter) << hwType;
    }
}

// One drive read and applied one parameter per exchange, its twin with batches: the worker
// hands out the same sets, and the drives end with the same registers, the asked values.
void TestConnectionBatch::batchedMatchesOneByOne()
{
    QFETCH(QString, adapter);
    QFETCH(int, hwType);
    TestBus bus({twin(1, hwType), twin(2, hwType)});
    QVERIFY(bus.started);
    sim::AdapterConfig config;
    std::string problem;
    QVERIFY(sim::parseAdapterKinds(adapter.toStdString(), &config, &problem));
    bus.bus.setAdapter(config);
    Connection c;
    WorkerRecorder rec(&c);
    Parameters read[2], after[2];
    for (const int node : {1, 2}) {
        c.setBatchMode(node == 1 ? BatchMode::Off : BatchMode::On);
        QVERIFY(connectWorker(c, bus.path(), node));
        read[node - 1] = readAll(c, rec);
        QCOMPARE(read[node - 1].count(), 75);
        QVERIFY(apply(c, edited(read[node - 1])));
        after[node - 1] = readAll(c, rec);
        QVERIFY(runTask(c, task::Disconnect, [&] { c.addTask(task::Disconnect); }));
    }
    QCOMPARE(rec.texts("error"), QStringList());
    for (int i = 0; i < read[0].count(); ++i) {
        for (const Parameters *sets : {read, after}) {
            const Parameter a = sets[0].at(i), b = sets[1].at(i);
            QVERIFY2(a.value == b.value && a.min == b.min && a.max == b.max, qPrintable(a.name));
        }
    }
    QCOMPARE(tableValues(bus.bus.drive(2)), tableValues(bus.bus.drive(1)));
    QCOMPARE(bus.bus.drive(1)->value(202), 1234);
    QCOMPARE(bus.bus.drive(1)->value(835), 5000000);
    QCOMPARE(bus.bus.drive(1)->value(911), 250); // the override, after the parameters
}

// Auto on a bare line: the read of all parameters and the apply send exactly the exchanges of
// one parameter per exchange. Behind a USB bridge's 16 ms timer the same tasks are batched,
// with an echoing transceiver too (whose echo fills some of the bridge's packets, so that a
// few exchanges wait for no timer).
void TestConnectionBatch::autoKeepsTheSpecifiedExchangesOnABareLine()
{
    TestBus bus({twin(1, 11001)});
    QVERIFY(bus.started);
    Connection c;
    WorkerRecorder rec(&c);
    const char *const adapters[] = {"ideal", "ideal", "usb-16ms", "usb-16ms,echo"};
    QList<QByteArray> reads[4], applies[4];
    // A busy machine holds replies back, so a bare line can look latency-bound to the connect
    // and auto batches: such a connection tells nothing about the bare line and is made again.
    for (int run = 0, again = 0; run < 4; ++run) {
        sim::AdapterConfig adapter;
        std::string problem;
        QVERIFY(sim::parseAdapterKinds(adapters[run], &adapter, &problem));
        bus.bus.setAdapter(adapter);
        c.setBatchMode(run == 0 ? BatchMode::Off : BatchMode::Auto);
        QVERIFY(connectWorker(c, bus.path(), 1));
        bus.clearLog();
        const Parameters set = readAll(c, rec);
        QVERIFY(apply(c, set));
        QVERIFY(runTask(c, task::Disconnect, [&] { c.addTask(task::Disconnect); }));
        reads[run] = requests(bus.log(), readsRanges);
        applies[run] = requests(bus.log(), writesTable);
        if (run == 1 && reads[1].size() < reads[0].size() && ++again < 5)
            --run;
    }
    QCOMPARE(reads[0].size(), 74); // a Varo Pro has all rows but FWVER
    QCOMPARE(reads[1], reads[0]);
    QCOMPARE(applies[1], applies[0]);
    for (const int run : {2, 3}) {
        QCOMPARE(reads[run].size(), (74 + kRangeReadsPerExchange - 1) / kRangeReadsPerExchange);
        QVERIFY2(applies[run].size() <= 4, qPrintable(QString::number(applies[run].size())));
    }
    QCOMPARE(rec.texts("error"), QStringList());
}

void TestConnectionBatch::spoiledReplyInABatch_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("times");
    for (const auto &k : {std::pair{"truncated", sim::FaultConfig::Truncated},
                          std::pair{"checksum", sim::FaultConfig::BadChecksum},
                          std::pair{"silent", sim::FaultConfig::Silent}}) {
        QTest::addRow("%s once", k.first) << int(k.second) << 1;
        QTest::addRow("%s twice", k.first) << int(k.second) << 2;
    }
}

// A spoiled reply to the second batch of reads is asked once more and ridden out. Spoiled
// twice, it ends the read: the rows of the first batch are the drive's, the rows of the spoiled
// batch and after keep what they held, the set is not the drive's and the report follows.
void TestConnectionBatch::spoiledReplyInABatch()
{
    QFETCH(int, kind);
    QFETCH(int, times);
    Rig rig;
    QVERIFY(rig.start(BatchMode::On));
    auto &[bus, c, rec, before] = rig;
    sim::Drive *drive = bus.bus.drive(1);
    // New values on the drive: the first batch's KVP and FBR, the second's MMC, the last BDD.
    drive->setValue(565, 2222);
    drive->setValue(411, 7000);
    drive->setValue(912, 9);
    sim::FaultConfig fault;
    fault.kind = sim::FaultConfig::Kind(kind);
    fault.address = 1;
    fault.onRegister = 411; // MMC, in the second batch
    fault.times = times;
    bus.bus.setFaults(fault);
    const Parameters set = readAll(c, rec);
    bus.bus.setFaults(sim::FaultConfig());
    QCOMPARE(set.byName("FBR").value, 2222.0);
    if (times == 1) {
        QCOMPARE(rec.texts("error"), QStringList());
        QCOMPARE(set.byName("MMC").value, 7.0); // 7000 mA
        QCOMPARE(set.byName("BDD").value, 9.0);
        return;
    }
    QCOMPARE(rec.count("error"), 1);
    QVERIFY(rec.texts("error").first().startsWith("Communication error flags"));
    QCOMPARE(set.byName("MMC").value, before.byName("MMC").value);
    QCOMPARE(set.byName("MMC").max, before.byName("MMC").max);
    QCOMPARE(set.byName("BDD").value, before.byName("BDD").value);
    QTRY_VERIFY_WITH_TIMEOUT(!c.isConnected(), kWaitMs);
}

// The drive refuses a write in the middle of a batch: its error flags come back with the
// exchange, the batch is written again one parameter per exchange until it is known which, and
// the report names that parameter. Every other write took; only that batch went twice.
void TestConnectionBatch::refusedWriteInTheMiddleOfABatch()
{
    Rig rig;
    QVERIFY(rig.start(BatchMode::On));
    auto &[bus, c, rec, read] = rig;
    const Parameters set = edited(read);
    sim::Drive *drive = bus.bus.drive(1);
    drive->setRange(202, 0, 1000); // KVP 1234 is now too high
    bus.clearLog();
    QVERIFY(apply(c, set));
    QCOMPARE(rec.count("error"), 1);
    const QString report = rec.texts("error").first();
    QVERIFY2(report.contains("* Value too high<br>") && report.contains("name=KVP, addr=202"),
             qPrintable(report));
    QCOMPARE(drive->value(202), 1500); // refused: the factory value stays
    QCOMPARE(drive->value(200), 321);
    QCOMPARE(drive->value(835), 5000000);
    const QList<BusWrite> writes = bus.writes();
    QCOMPARE(writesTo(writes, 202).size(), 1); // again alone; in the batch as a 24-bit value
    for (const char *later : {"BDD", "HHL"}) {
        const int addr = set.byName(later).addr;
        int count = 0;
        for (const BusWrite &w : writes)
            count += w.address == addr ? 1 : 0;
        QVERIFY2(count == 1, later); // in a later batch, written once
    }
    QTRY_VERIFY_WITH_TIMEOUT(!c.isConnected(), kWaitMs);
}

// Flags that were up after a batch but that no write raises again when written alone are
// reported as they are, with the batch's parameters, and nothing is guessed.
void TestConnectionBatch::flagsNamingNoParameter()
{
    Rig rig;
    QVERIFY(rig.start(BatchMode::On));
    auto &[bus, c, rec, read] = rig;
    const Parameters set = edited(read);
    auto once = std::make_shared<bool>(true);
    bus.bus.drive(1)->setWriteHook(200, [once](sim::HookContext &ctx, std::int32_t) {
        if (*once)
            ctx.regs.set(reg::kCommandErrors, reg::kErrInvalidValue);
        *once = false;
    });
    QVERIFY(apply(c, set));
    QCOMPARE(rec.count("error"), 1);
    const QString report = rec.texts("error").first();
    QVERIFY2(report.contains("* Invalid param value<br>") && !report.contains("name=") &&
                 report.contains("Written again one per exchange, none of them was refused") &&
                 report.contains("KVP, KVI"),
             qPrintable(report));
    QCOMPARE(bus.bus.drive(1)->value(200), 321);
}

void TestConnectionBatch::adapterPulledInTheMiddle_data()
{
    QTest::addColumn<bool>("batched");
    QTest::newRow("one per exchange") << false;
    QTest::newRow("batched") << true;
}

// The adapter goes with the exchange that writes MMC: the lost adapter's one message, then the
// writes the drive answered and those sent as it went away (one exchange: the whole batch),
// as for one parameter per exchange; nothing reached the drive after the loss.
void TestConnectionBatch::adapterPulledInTheMiddle()
{
    QFETCH(bool, batched);
    Rig rig;
    QVERIFY(rig.start(batched ? BatchMode::On : BatchMode::Off));
    auto &[bus, c, rec, read] = rig;
    QStringList answered, unanswered;
    connect(&c, &Connection::writesBeforeLoss, this,
            [&](const QStringList &a, const QStringList &u) {
                answered = a;
                unanswered = u;
            });
    const Parameters set = edited(read);
    const QString port = bus.path();
    sim::AdapterConfig pulled;
    pulled.unplugAfter = 1;
    pulled.unplugCountFrom = 411;
    bus.clearLog();
    bus.bus.setAdapter(pulled);
    QVERIFY(apply(c, set));
    QVERIFY(settle(c));
    QCOMPARE(rec.texts("error"), QStringList{adapterLostText(port)});
    QVERIFY2(answered.contains("KVP") && !answered.contains("MMC"), qPrintable(answered.join(' ')));
    QVERIFY(unanswered.contains("MMC"));
    QCOMPARE(unanswered.contains("MCC"), batched); // MMC's neighbour shares its exchange
    QVERIFY(!answered.contains("BDD") && !unanswered.contains("BDD"));
    QCOMPARE(bus.bus.drive(1)->value(912), 8); // BDD was never sent
    QCOMPARE(int(sim::requestsCountedFrom(bus.log(), 411)), 1);
}

QTEST_GUILESS_MAIN(TestConnectionBatch)
#include "tst_connection_batch.moc"
