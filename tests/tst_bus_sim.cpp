// The bus layer against the simulated drives, over a real pseudo-terminal.
#include "bus.h"
#include "registers.h"
#include "simbus.h"
#include "transport.h"

#include <QFileInfo>
#include <QProcess>
#include <QtTest>
#include <mutex>

namespace {

// The default type 11001 is what later tests read back, from parameter 6020 and from kDeviceType.
// Fields not set here keep the defaults of DriveConfig.
sim::DriveConfig driveAt(int address, int hwType = 11001)
{
    sim::DriveConfig c;
    c.address = address;
    c.hwType = hwType;
    return c;
}

// A started simulator with an open bus handle on it.
struct Session
{
    // Drives, faults and the adapter are set on this member first; open() then starts it with that
    // configuration.
    sim::SimBus bus;
    // -1 means not open. It is also what the destructor looks at before closing.
    int handle = -1;

    // Returns false when the simulator does not start or the port does not open. Only the first
    // case prints a reason.
    bool open(int readTimeoutMs = 1000)
    {
        std::string error;
        if (!bus.start(&error)) {
            qWarning("%s", error.c_str());
            return false;
        }
        // Has to come before busOpen(): the setting counts for ports opened later and leaves ports
        // that are already open alone.
        setReadTimeout(unsigned(readTimeoutMs));
        handle = busOpen(bus.path().c_str());
        return handle >= 0;
    }
    // A destructor body runs before the members are destroyed, so the handle is closed while the
    // simulator still exists.
    ~Session()
    {
        if (handle >= 0)
            busClose(handle);
    }
};

// Waits for the simulator program to print its next line (a device path).
bool waitForLine(QProcess &drivesim)
{
    QElapsedTimer wait;
    wait.start();
    // Tests the buffer before waiting, because the line may have arrived together with earlier
    // output. New data can also be just part of a line, so the loop goes on until a whole line is
    // there or 20 seconds have passed.
    while (!drivesim.canReadLine() && wait.elapsed() < 20000)
        drivesim.waitForReadyRead(1000);
    return drivesim.canReadLine();
}

} // namespace

// Each test sets up its own simulator, either inside this process through Session or as a child
// program through QProcess. QTest calls a slot ending in _data first and then runs the slot of the
// same name once per row.
class TstBusSim : public QObject
{
    Q_OBJECT

private slots:
    void writeParameterAndReadBack();
    void readThreeParameters();
    void readClockMatchesTheWire();
    void thirtyFirstSubcommandIsRefused();
    void silentAddressCostsOneTimeout();
    void faultThenRecovery_data();
    void faultThenRecovery();
    void fastCycleExchange();
    void bufferedStreamDrains();
    void lineTimeKeepsWorking();
    void drivesimExecutable();
    void drivesimHelp();
    void drivesimRejectsBadOptions_data();
    void drivesimRejectsBadOptions();
    void adapterKinds_data();
    void adapterKinds();
    void unplugAndReplug();
    void drivesimUnplugAndReplug();
};

void TstBusSim::writeParameterAndReadBack()
{
    Session s;
    s.bus.addDrive(driveAt(1));
    QVERIFY(s.open());
    QCOMPARE(writeParameter(s.handle, 1, 202, 1234), 1);
    std::int32_t value = 0;
    QCOMPARE(readParameters(s.handle, 1, 202, &value), 1);
    QCOMPARE(value, 1234);
    // Looks into the simulated drive directly, so the value is known to have arrived there and not
    // just to have come back through the bus layer.
    QCOMPARE(s.bus.drive(1)->value(202), 1234);
    // A refused write still answers; the drive's error flags tell.
    QCOMPARE(writeParameter(s.handle, 1, 202, 40000), 1);
    // 40000 lies above 32767, the maximum that lineTimeKeepsWorking reads for parameter 202, so
    // the drive records a too-high error.
    QCOMPARE(readParameters(s.handle, 1, reg::kCommandErrors, &value), 1);
    QCOMPARE(value, int(reg::kErrTooHigh));
    // The refusal is the drive's matter alone; the exchange itself worked, so the bus status stays
    // 1.
    QCOMPARE(statusFlags(s.handle), 1);
}

// An attribute bit ORed into the parameter number asks for a limit instead of the value: 559 alone
// gives 2, with kAttrMin 1 and with kAttrMax 3.
void TstBusSim::readThreeParameters()
{
    Session s;
    s.bus.addDrive(driveAt(4, 4000));
    QVERIFY(s.open());
    std::int32_t v = 0, lo = 0, hi = 0;
    QCOMPARE(
        readParameters(s.handle, 4, 559, &v, 559 | reg::kAttrMin, &lo, 559 | reg::kAttrMax, &hi),
        1);
    QCOMPARE(v, 2);
    QCOMPARE(lo, 1);
    QCOMPARE(hi, 3);
    const auto log = s.bus.takeLog();
    // All three reads share a single frame; three separate requests would leave three log entries.
    QCOMPARE(int(log.size()), 1);
    QCOMPARE(int(log[0].payload.size()), 30);
    QCOMPARE(int(log[0].subcommands.size()), 12);
    // Index 11 is the last of the 12 subcommands, so the parameter asked for last also stands last
    // in the frame.
    QCOMPARE(log[0].subcommands[11].value, 559 | reg::kAttrMax);
}

void TstBusSim::readClockMatchesTheWire()
{
    Session s;
    s.bus.addDrive(driveAt(1));
    QVERIFY(s.open());
    int clock = -1;
    QCOMPARE(readClock(s.handle, 1, &clock), 1);
    const auto log = s.bus.takeLog();
    QCOMPARE(int(log.size()), 1);
    QCOMPARE(log[0].id, 0x50);
    QCOMPARE(int(log[0].reply.size()), 6);
    // The clock is in reply bytes 2 and 3, low byte first: 0x34 followed by 0x12 would give
    // 0x1234, or 4660.
    QCOMPARE(clock, log[0].reply[2] | (log[0].reply[3] << 8));
}

// A queue holds 30 subcommands. One too many spoils the whole frame, not just the extra
// subcommand.
void TstBusSim::thirtyFirstSubcommandIsRefused()
{
    Session s;
    s.bus.addDrive(driveAt(1));
    QVERIFY(s.open());
    for (int i = 0; i < 30; ++i)
        QCOMPARE(queueSubcommand(s.handle, kValue32, i), 1);
    // The value 30 is the 31st entry, since the loop above queued 0 to 29.
    QCOMPARE(queueSubcommand(s.handle, kValue32, 30), 32);
    // Returns 1 although nothing is sent, so the return value alone does not tell that the queue
    // was thrown away; the empty log does.
    QCOMPARE(executeInstant(s.handle, 1), 1);
    QVERIFY(s.bus.takeLog().empty()); // nothing went out
    // The queue starts empty again: 30 subcommands fill one frame and get 30 answers.
    QCOMPARE(queueSubcommand(s.handle, kSetAddress, 7000), 1);
    // One address and 29 values make 30 subcommands, exactly a full frame.
    for (int i = 0; i < 29; ++i)
        QCOMPARE(queueSubcommand(s.handle, kValue32, i), 1);
    QCOMPARE(executeInstant(s.handle, 1), 1);
    int left = 0;
    returnBytesLeft(s.handle, &left);
    // Four bytes for each of the 30 answers: 30 * 4 = 120.
    QCOMPARE(left, 120);
}

void TstBusSim::silentAddressCostsOneTimeout()
{
    Session s;
    s.bus.addDrive(driveAt(1));
    // Nobody answers at address 9, so the wait runs to its end; 100 ms keeps the test short.
    QVERIFY(s.open(100));
    // Starts from cleared flags, so that the 41 read below can come from this write alone.
    clearStatusFlags(s.handle);
    QCOMPARE(writeParameter(s.handle, 9, 202, 1), 41);
    QCOMPARE(statusFlags(s.handle), 41);
    const auto log = s.bus.takeLog();
    // A single entry shows that the request went out once and was not repeated after the time-out.
    QCOMPARE(int(log.size()), 1);
    QCOMPARE(log[0].address, 9);
    QVERIFY(log[0].reply.empty());
}

void TstBusSim::faultThenRecovery_data()
{
    QTest::addColumn<int>("kind");
    // The fault kind is kept as an int in the table and cast back to sim::FaultConfig::Kind in the
    // test.
    QTest::newRow("silent") << int(sim::FaultConfig::Silent);
    QTest::newRow("corrupted checksum") << int(sim::FaultConfig::BadChecksum);
    QTest::newRow("truncated reply") << int(sim::FaultConfig::Truncated);
    QTest::newRow("noise bytes") << int(sim::FaultConfig::Noise);
}

// Every second reply goes wrong: the bus reports a communication error for it, and the
// exchange after it works again because the line was drained.
void TstBusSim::faultThenRecovery()
{
    QFETCH(int, kind);
    Session s;
    s.bus.addDrive(driveAt(1));
    sim::FaultConfig faults;
    faults.kind = sim::FaultConfig::Kind(kind);
    faults.everyNth = 2;
    // A fixed seed makes the faults come out the same on every run.
    faults.seed = 3;
    s.bus.setFaults(faults);
    QVERIFY(s.open(500));
    std::int32_t value = 0;
    // Each round makes two reads. Replies 1, 3 and 5 are good and replies 2, 4 and 6 are spoiled,
    // which matches everyNth = 2.
    for (int round = 0; round < 3; ++round) {
        QCOMPARE(readParameters(s.handle, 1, 6020, &value), 1);
        QCOMPARE(value, 11001);
        const int status = readParameters(s.handle, 1, 6020, &value);
        // Tests just the communication error bit, because the other bits may differ between the
        // four kinds of fault.
        QVERIFY2(status & kStatusCommError, qPrintable(QString::number(status)));
    }
    // This is the seventh reply, an odd one, so it has to arrive intact even though the sixth was
    // spoiled.
    QCOMPARE(readParameters(s.handle, 1, 202, &value), 1);
    QCOMPARE(value, 1500);
}

void TstBusSim::fastCycleExchange()
{
    Session s;
    // The reference stays in use after the simulator has started, to set and read the drive's
    // registers directly.
    sim::Drive &drive = s.bus.addDrive(driveAt(2));
    drive.setValue(reg::kPositionFeedback, 4321);
    QVERIFY(s.open());
    int r1 = 0, r2 = 0;
    // The exchange sends two values and brings two back: the drive's status in r1 and its position
    // feedback in r2, which was set to 4321 above.
    QCOMPARE(::fastUpdateCycle(s.handle, 2, 100, 200, &r1, &r2), 1);
    QCOMPARE(r1, drive.value(reg::kStatus));
    QCOMPARE(r2, 4321);
    // No drive has address 3. Masking with 36 and comparing with 36 demands both bits, 32 and 4,
    // and ignores the rest.
    QCOMPARE(::fastUpdateCycle(s.handle, 3, 100, 200, &r1, &r2) & 36, 36);
}

// Buffered packets fill the drive's buffer; it drains at the rate written to it.
void TstBusSim::bufferedStreamDrains()
{
    Session s;
    sim::Drive &drive = s.bus.addDrive(driveAt(1));
    QVERIFY(s.open());
    QCOMPARE(writeParameter(s.handle, 1, reg::kBufferRate, 10), 1); // 1000 values a second
    // Eight packets of 29 values give 232 values, about a quarter of a second of work at 1000
    // values a second.
    for (int packet = 0; packet < 8; ++packet) {
        queueSubcommand(s.handle, kSetAddress, reg::kAbsoluteSetpoint);
        for (int i = 0; i < 29; ++i)
            queueSubcommand(s.handle, kValue32, packet * 100 + i);
        QCOMPARE(executeBuffered(s.handle, 1), 1);
        int left = 0;
        returnBytesLeft(s.handle, &left);
        // Every one of the 30 subcommands is answered with at least two bytes.
        QVERIFY(left >= 2 * 30);
    }
    // Has to be checked right after the last packet, before the buffer has had time to run empty
    // again.
    QVERIFY(drive.bufferFree() < 2048);
    QTRY_COMPARE_WITH_TIMEOUT(drive.bufferFree(), 2048, 20000);
    // The last value queued is 7 * 100 + 28 = 728, so the stream was worked off to its end and in
    // order.
    QCOMPARE(drive.value(reg::kAbsoluteSetpoint), 728);
    std::int32_t free = 0;
    QCOMPARE(readParameters(s.handle, 1, reg::kBufferFree, &free), 1);
    QCOMPARE(free, 2048);
}

void TstBusSim::lineTimeKeepsWorking()
{
    Session s;
    s.bus.addDrive(driveAt(1));
    s.bus.setLineTimeEmulation(true, 50);
    QVERIFY(s.open());
    std::int32_t a = 0, b = 0, c = 0;
    // Repeats the exchange 20 times, since slowed transmission must not upset the frames that
    // follow one another.
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(
            readParameters(s.handle, 1, 202, &a, 202 | reg::kAttrMin, &b, 202 | reg::kAttrMax, &c),
            1);
        QCOMPARE(c, 32767);
    }
}

void TstBusSim::drivesimExecutable()
{
    QProcess drivesim;
    drivesim.start(QStringLiteral(VORLANE_DRIVESIM),
                   {"--drive", "addr=1,type=11001",
                    "--drive", "addr=3,type=4000,fw=1090,faults=0x6,faultloc1=1203,permstop",
                    "--drive", "addr=255,bootloader"});
    QVERIFY(drivesim.waitForStarted(10000));
    QVERIFY(waitForLine(drivesim));
    // trimmed() takes off the newline, which would otherwise become part of the device name given
    // to busOpen().
    const QByteArray path = drivesim.readLine().trimmed();
    QVERIFY(path.startsWith("/dev/pts/"));
    setReadTimeout(1000);
    const int h = busOpen(path.constData());
    QVERIFY(h >= 0);
    std::int32_t type = 0, probe = -1, version = 0;
    // Drive 3 was started without the bootloader key and answers the probe with 1; drive 255 was
    // started with it and answers 0 further down.
    QCOMPARE(readParameters(h, 3, reg::kDeviceType, &type, reg::kBootloaderProbe, &probe,
                            reg::kFirmwareVersion, &version),
             1);
    QCOMPARE(type, 4000);
    QCOMPARE(probe, 1);
    QCOMPARE(version, 1090);
    // The drive state chosen on the command line: faults with their location, permanent stop.
    std::int32_t faults = 0, status = 0, location = 0;
    QCOMPARE(readParameters(h, 3, reg::kFaults, &faults, reg::kStatus, &status,
                            reg::kFaultLocation1, &location),
             1);
    QCOMPARE(faults, 0x6);
    // The mask covers three bits but the expected value has two, so 0x0010 must be clear while
    // 0x8000 and 0x0020 are set.
    QCOMPARE(status & (0x8000 | 0x0020 | 0x0010), 0x8000 | 0x0020);
    QCOMPARE(location, 1203);
    QCOMPARE(readParameters(h, 255, reg::kBootloaderProbe, &probe, reg::kFirmwareVersion, &version),
             1);
    QCOMPARE(probe, 0);
    // No firmware version was given for this drive, so 1250 is the simulator's own choice.
    QCOMPARE(version, 1250);
    busClose(h);
    drivesim.terminate();
    QVERIFY(drivesim.waitForFinished(20000));
    // On Unix terminate() sends SIGTERM. A program that did not handle it would be reported as
    // CrashExit, so this asks for an orderly shutdown.
    QCOMPARE(drivesim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(drivesim.exitCode(), 0);
}

void TstBusSim::drivesimHelp()
{
    QProcess drivesim;
    drivesim.start(QStringLiteral(VORLANE_DRIVESIM), {"--help"});
    QVERIFY(drivesim.waitForFinished(20000));
    QCOMPARE(drivesim.exitCode(), 0);
    const QByteArray text = drivesim.readAllStandardOutput();
    // The option is also the failure message, which therefore names the text that the help lacks.
    for (const char *option : {"--drive", "addr=", "type=", "bootloader", "--line-time",
                               "--turnaround-us", "--fault", "--seed", "faults=", "permstop", "enabled",
                               "--motor", "inertia=", "resonance="})
        QVERIFY2(text.contains(option), option);
}

void TstBusSim::drivesimRejectsBadOptions_data()
{
    QTest::addColumn<QStringList>("args");
    // One past 255, the address that drivesimExecutable uses successfully.
    QTest::newRow("address out of range") << QStringList{"--drive", "addr=256"};
    QTest::newRow("unknown drive key") << QStringList{"--drive", "addr=1,colour=red"};
    QTest::newRow("unknown option") << QStringList{"--speed", "9600"};
    // 0x10000 needs a seventeenth bit, one more than a 16-bit value has.
    QTest::newRow("fault bits beyond the register") << QStringList{"--drive", "faults=0x10000"};
    QTest::newRow("missing value") << QStringList{"--drive"};
    QTest::newRow("bad fault kind") << QStringList{"--fault", "smoke"};
    QTest::newRow("bad probability") << QStringList{"--fault", "noise", "--fault-probability", "2"};
    QTest::newRow("bad adapter kind") << QStringList{"--adapter", "usb-2ms"};
    QTest::newRow("unplug after none") << QStringList{"--adapter", "unplug-after=0"};
    QTest::newRow("replug without unplug") << QStringList{"--adapter", "replug-after=10"};
    QTest::newRow("inertia out of range") << QStringList{"--motor", "inertia=99"};
    QTest::newRow("unknown motor key") << QStringList{"--drive", "addr=1", "--motor", "mass=2"};
}

void TstBusSim::drivesimRejectsBadOptions()
{
    QFETCH(QStringList, args);
    QProcess drivesim;
    drivesim.start(QStringLiteral(VORLANE_DRIVESIM), args);
    // Options accepted by mistake would leave the simulator running, and the test would then fail
    // here after 20 seconds.
    QVERIFY(drivesim.waitForFinished(20000));
    QCOMPARE(drivesim.exitCode(), 2);
    // Standard output carries device paths that other programs read line by line, so complaints
    // belong on standard error.
    QVERIFY(drivesim.readAllStandardOutput().isEmpty());
    QVERIFY(drivesim.readAllStandardError().startsWith("vorlane-drivesim: "));
}

namespace {

// What one run of every kind of bus operation gave: the values read and the requests sent.
struct OperationsRun
{
    // Holds return values and read values mixed, in the order of the calls; adapterKinds picks
    // some out by index.
    QList<int> results;
    QList<QByteArray> requests;
};

// Runs the same fixed sequence on a fresh simulator each time, so that two runs can be compared
// entry by entry. If the port does not open, both lists come back empty.
OperationsRun runEveryOperation(const QString &kinds, bool lineTime)
{
    OperationsRun run;
    Session s;
    s.bus.addDrive(driveAt(1));
    sim::AdapterConfig adapter;
    std::string error;
    if (!sim::parseAdapterKinds(kinds.toStdString(), &adapter, &error))
        qWarning("%s", error.c_str());
    s.bus.setAdapter(adapter);
    s.bus.setLineTimeEmulation(lineTime, 50);
    if (!s.open(1000))
        return run;
    std::int32_t a = 0, b = 0, c = 0;
    int r1 = 0, r2 = 0, clock = 0;
    // From C++17 on, the operands of << are evaluated from left to right, so a, b, c and r2 are
    // appended after the calls that fill them. The clock value itself stays out, as two runs need
    // not agree on it.
    run.results << writeParameter(s.handle, 1, 202, 1234)
                << readParameters(s.handle, 1, 202, &a, 202 | reg::kAttrMin, &b,
                                  202 | reg::kAttrMax, &c)
                << a << b << c << ::fastUpdateCycle(s.handle, 1, 100, 200, &r1, &r2) << r2
                << readClock(s.handle, 1, &clock);
    queueSubcommand(s.handle, kSetAddress, reg::kAbsoluteSetpoint);
    for (int i = 0; i < 29; ++i)
        queueSubcommand(s.handle, kValue32, i);
    int left = 0;
    // The write to the silent address 9 comes last, so its 41 ends the list and its flags cannot
    // colour the results before it.
    run.results << executeBuffered(s.handle, 1) << returnBytesLeft(s.handle, &left) << left
                << writeParameter(s.handle, 9, 202, 1) << statusFlags(s.handle);
    for (const sim::LoggedFrame &f : s.bus.takeLog())
        run.requests << QByteArray(reinterpret_cast<const char *>(f.request.data()),
                                   int(f.request.size()));
    return run;
}

} // namespace

void TstBusSim::adapterKinds_data()
{
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<bool>("lineTime");
    // Four adapter kinds, each without and with line time, give eight rows; the two late ones
    // below make ten.
    for (const bool lineTime : {false, true}) {
        for (const char *kinds : {"usb-1ms", "usb-16ms", "echo", "usb-16ms,echo"})
            QTest::addRow("%s%s", kinds, lineTime ? ", line time" : "") << kinds << lineTime;
    }
    // Bytes handed over 30 ms late, well within the read time-out.
    QTest::newRow("late=30,echo") << "late=30,echo" << false;
    QTest::newRow("late=30,usb-16ms,echo, line time") << "late=30,usb-16ms,echo" << true;
}

// Every operation gives on a USB bridge, on a line that echoes and behind a late adapter what it
// gives on an ideal adapter, with the same requests on the wire; a silent address costs its
// time-out as ever.
void TstBusSim::adapterKinds()
{
    QFETCH(QString, kinds);
    QFETCH(bool, lineTime);
    // The reference run uses the same line time setting, so the adapter is the one thing that
    // differs.
    const OperationsRun ideal = runEveryOperation(QStringLiteral("ideal"), lineTime);
    const OperationsRun other = runEveryOperation(kinds, lineTime);
    // Checks the reference by itself first. Otherwise two runs that both failed to open would
    // compare equal with empty lists.
    QCOMPARE(ideal.results.size(), 13);
    QCOMPARE(ideal.results.at(0), 1);
    // Index 4 is c, the maximum of parameter 202, after two return values and then a and b.
    QCOMPARE(ideal.results.at(4), 32767);
    QCOMPARE(ideal.results.last(), 41);
    QCOMPARE(other.results, ideal.results);
    QCOMPARE(other.requests, ideal.requests);
}

// The adapter vanishes with the third request: the drive got it, its reply is lost, the bus
// layer says the port is lost and nothing more reaches the line. The new device behind the
// replug serves the same drives, which kept what was written to them.
void TstBusSim::unplugAndReplug()
{
    Session s;
    s.bus.addDrive(driveAt(1));
    // What the simulator told, in order: the unplug (with whether the first device was gone
    // by then) and the path of each new device.
    std::mutex lock;
    QString first;
    QStringList told;
    // An empty path announces the unplug, any other the path of a new device. The lock guards
    // first and told, which the test reads and writes as well.
    s.bus.setPathListener([&](const std::string &path) {
        std::lock_guard<std::mutex> guard(lock);
        if (!path.empty())
            told << QString::fromStdString(path);
        else
            told << (!s.bus.plugged() && !QFileInfo::exists(first) ? "gone" : "still there");
    });
    sim::AdapterConfig adapter;
    adapter.unplugAfter = 3;
    adapter.replugAfterMs = 300;
    s.bus.setAdapter(adapter);
    // The long time-out leaves room between a lost port and a drive that is merely slow to answer.
    QVERIFY(s.open(5000));
    {
        std::lock_guard<std::mutex> guard(lock);
        // Set after the start, when the path is known, and in time for the listener, since the
        // unplug waits for the third request.
        first = QString::fromStdString(s.bus.path());
    }
    std::int32_t value = 0;
    QCOMPARE(writeParameter(s.handle, 1, 202, 1234), 1);
    QCOMPARE(readParameters(s.handle, 1, 202, &value), 1);
    QCOMPARE(writeParameter(s.handle, 1, 202, 2345), 41);
    // A silent drive gives 41 too, so the return value does not tell the two cases apart; this
    // call does.
    QVERIFY(busPortLost(s.handle));
    QCOMPARE(readParameters(s.handle, 1, 202, &value), 37);
    // The two writes and the first read were logged; the read after the loss never reached the
    // line.
    QCOMPARE(int(s.bus.takeLog().size()), 3);
    QCOMPARE(s.bus.drive(1)->value(202), 2345);

    // Returns a copy made under the lock, so the polling below never looks at the list while the
    // listener changes it.
    const auto toldSoFar = [&] {
        std::lock_guard<std::mutex> guard(lock);
        return told;
    };
    QTRY_COMPARE_WITH_TIMEOUT(toldSoFar().size(), 2, 20000);
    QCOMPARE(toldSoFar().first(), QStringLiteral("gone"));
    QVERIFY(s.bus.plugged());
    QCOMPARE(toldSoFar().last(), QString::fromStdString(s.bus.path()));
    busClose(s.handle);
    // The old handle stays bound to the vanished device, so a new one is needed. Storing it in the
    // session lets the destructor close it.
    s.handle = busOpen(s.bus.path().c_str());
    QVERIFY(s.handle >= 0);
    QCOMPARE(readParameters(s.handle, 1, 202, &value), 1);
    QCOMPARE(value, 2345);
}

// The simulator as a program: the device of the replug follows as a new line of output.
void TstBusSim::drivesimUnplugAndReplug()
{
    QProcess drivesim;
    // With unplug-after=1 the very first request already loses its reply.
    drivesim.start(
        QStringLiteral(VORLANE_DRIVESIM),
        {"--drive", "addr=1", "--adapter", "usb-1ms,echo,unplug-after=1,replug-after=100"});
    QVERIFY(drivesim.waitForStarted(10000));
    // If no line comes in time this gives an empty name, and the checks that follow fail on it.
    const auto nextLine = [&drivesim] {
        waitForLine(drivesim);
        return drivesim.readLine().trimmed();
    };
    const QByteArray first = nextLine();
    setReadTimeout(1000);
    int h = busOpen(first.constData());
    QVERIFY(h >= 0);
    std::int32_t type = 0;
    QCOMPARE(readParameters(h, 1, reg::kDeviceType, &type), 41);
    QVERIFY(busPortLost(h));
    busClose(h);
    // Waits for the second line, which is due about 100 ms after the unplug.
    const QByteArray second = nextLine();
    QVERIFY(second.startsWith("/dev/pts/"));
    h = busOpen(second.constData());
    QVERIFY(h >= 0);
    QCOMPARE(readParameters(h, 1, reg::kDeviceType, &type), 1);
    QCOMPARE(type, 11001);
    busClose(h);
    drivesim.terminate();
    QVERIFY(drivesim.waitForFinished(20000));
    QCOMPARE(drivesim.exitCode(), 0);
}

// Creates no application object. The QProcess calls used here block by themselves and need no
// running event loop.
QTEST_APPLESS_MAIN(TstBusSim)
#include "tst_bus_sim.moc"
