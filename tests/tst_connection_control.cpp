/*
 * Runs the worker's drive control tasks against a simulated bus and checks what reached the drive.
 * A test typically connects a Connection, clears the frame log so that the connect traffic does
 * not count, queues tasks and waits, either with settle() or by polling the log. It then compares
 * three views of the result: the logged frames, the simulated drive's registers and the signals
 * kept by WorkerRecorder. Settings such as the setpoint are stored on the Connection first and
 * used by the task queued after them, so the order of those calls matters.
 */
#include <QtTest>
#include <limits>

#include "tasks.h"
#include "tst_connection_fixture.h"
#include "tst_sim_support.h"

namespace {

// Runs parallel to values(): entry n of both lists describes subcommand n of the frame.
QList<int> kinds(const sim::LoggedFrame &f)
{
    QList<int> out;
    for (const sim::Subcommand &s : f.subcommands)
        out.append(s.kind);
    return out;
}

// Address settings are included, so a write shows up as a pair: 8, 200 is the value 200 sent to
// address 8.
QList<qint32> values(const sim::LoggedFrame &f)
{
    QList<qint32> out;
    for (const sim::Subcommand &s : f.subcommands)
        out.append(s.value);
    return out;
}

int countFrames(const std::vector<sim::LoggedFrame> &log, int id)
{
    int n = 0;
    for (const sim::LoggedFrame &f : log)
        n += f.id == id ? 1 : 0;
    return n;
}

constexpr int kSet = sim::Subcommand::SetAddress;
constexpr int k24 = sim::Subcommand::Value24;
constexpr int k32 = sim::Subcommand::Value32;

} // namespace

// Lets measurement_data() use a DriveConfig as a table column, which Qt Test stores by its meta
// type.
Q_DECLARE_METATYPE(sim::DriveConfig)

// Drive control tasks: enable, faults, save, homing, setpoints, restarts, the stimulus stream
// and the motor measurement.
class TstConnectionControl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        prepareWorkerTest();
    }

    void driveActions()
    {
        sim::DriveConfig cfg = driveAt(1, 11001);
        // Above the 1000 and 1005 requested first and below the final 5000, so just the last
        // setpoint runs into the limit.
        cfg.setpointLimit = 2000;
        TestBus bus({cfg});
        Connection c;
        WorkerRecorder rec(&c);
        QVERIFY(connectWorker(c, bus.path(), 1));
        sim::Drive *d = bus.bus.drive(1);
        bus.clearLog();

        c.setEnableRequest(true);
        c.setForceEnable(true);
        c.addTask(task::EnableDisable);
        QVERIFY(settle(c));
        QList<BusWrite> w = bus.writes();
        QCOMPARE(writesTo(w, 2533), QList<qint32>{1});
        QCOMPARE(writesTo(w, 2534), QList<qint32>{7});
        // Both addresses were written exactly once, as checked above, so these indexes give the
        // order of the two writes: the enable request has to come before the inputs word.
        int enableAt = -1, inputsAt = -1;
        for (int i = 0; i < w.size(); ++i) {
            if (w.at(i).address == 2533)
                enableAt = i;
            if (w.at(i).address == 2534)
                inputsAt = i;
        }
        QVERIFY(enableAt < inputsAt);

        // The log is not cleared here, so the lists checked below still begin with the writes of
        // the first pass. Address 2534 keeps its single 7: disabling without force leaves it
        // alone.
        c.setForceEnable(false);
        c.setEnableRequest(false);
        c.addTask(task::EnableDisable);
        // Planted before ClearFaults is queued, so the zero found later is the work of that task.
        d->setValue(552, 0x40);
        c.addTask(task::ClearFaults);
        c.addTask(task::SaveToDrive);
        c.addTask(task::StartHoming);
        c.addTask(task::AbortHoming);
        c.addTask(task::ControlModeChanged);
        QVERIFY(settle(c));
        w = bus.writes();
        QCOMPARE(writesTo(w, 2533), QList<qint32>({1, 0}));
        QCOMPARE(writesTo(w, 2534), QList<qint32>{7});
        QCOMPARE(d->value(552), 0);
        QCOMPARE(d->saveCount(), 1);
        // The lists are in bus order, so 1 before 0 shows that homing was started and then
        // aborted, as queued.
        QCOMPARE(writesTo(w, 7532), QList<qint32>({1, 0}));
        QCOMPARE(writesTo(w, 554), QList<qint32>({1, 512}));

        // The setpoint is read when the task runs: each one waits for the previous.
        for (const auto &[value, code] : {std::pair{1000, task::AbsoluteSetpoint}, {5, task::IncrementalSetpoint},
              {5000, task::AbsoluteSetpoint}}) {
            c.setSetpoint(value);
            c.addTask(code);
            QVERIFY(settle(c));
        }
        QCOMPARE(writesTo(bus.writes(), 551), QList<qint32>({1000, 5000}));
        // An incremental setpoint sends just the step to its own address. The signal still reports
        // the resulting total, 1000 + 5 = 1005.
        QCOMPARE(writesTo(bus.writes(), 550), QList<qint32>{5});
        const QList<QVariantList> setpoints = rec.args("setpointChanged");
        QCOMPARE(setpoints.size(), 3);
        QCOMPARE(setpoints.at(0).at(0).toDouble(), 1000.0);
        QCOMPARE(setpoints.at(1).at(0).toDouble(), 1005.0);
        // The signal must carry what the drive accepted, not what was asked for; the next check
        // proves that the two differ.
        QCOMPARE(setpoints.at(2).at(0).toDouble(), double(d->value(551)));
        QVERIFY(d->value(551) != 5000);
        QVERIFY(c.isConnected());
        QCOMPARE(rec.count("error"), 0);
    }

    void fastCycleExercise()
    {
        TestBus bus({driveAt(1, 11001)});
        Connection c;
        WorkerRecorder rec(&c);
        QVERIFY(connectWorker(c, bus.path(), 1));
        bus.clearLog();
        c.addTask(task::FastCycleExercise);
        // The marker is queued behind the exercise, so all its frames are in the log when settle()
        // returns.
        QVERIFY(settle(c));
        QCOMPARE(countFrames(bus.log(), 0x10), 20);
        QCOMPARE(rec.count("error"), 0);
    }

    void restartIntoBootloaderThenDisconnect()
    {
        TestBus bus({driveAt(1, 11001)});
        Connection c;
        c.setBlockingDelays(1800, 8000);
        WorkerRecorder rec(&c);
        QVERIFY(connectWorker(c, bus.path(), 1));
        bus.clearLog();
        c.addTask(task::RestartBootloader);
        // Queued straight behind the restart, so the disconnect has to cope with a drive that is
        // on its way into the bootloader.
        c.addTask(task::Disconnect);
        QTRY_VERIFY_WITH_TIMEOUT(rec.texts("statusChanged").contains("Disconnected"), 20000);
        // One busy period, raised and released once, with the non-blocking flag set both times;
        // measurement() expects that flag to be false.
        QCOMPARE(rec.args("busy"),
                 QList<QVariantList>({QVariantList{true, true}, QVariantList{false, true}}));
        const QList<BusWrite> w = bus.writes();
        QCOMPARE(writesTo(w, 554), QList<qint32>{64});
        QVERIFY(writesTo(w, 15).isEmpty()); // the restarting drive gets no disconnect mark
        QCOMPARE(rec.count("error"), 0);
        QTRY_VERIFY_WITH_TIMEOUT(bus.bus.drive(1)->inBootloader(), 10000);

        // The bootloader starts the firmware (as after an installation, at its one-time
        // address): a normal connect ends the pending restart, so the disconnect marks again.
        QVERIFY(!bus.bus.process(instant(1, Subs().write(191, 4)), sim::monotonicMicros()).empty());
        // The lookup can find no drive at address 16 until the firmware has started there, so the
        // pointer is tested before it is used.
        QTRY_VERIFY_WITH_TIMEOUT(bus.bus.drive(16) && bus.bus.drive(16)->answers(), 10000);
        QVERIFY(connectWorker(c, bus.path(), 16));
        bus.clearLog();
        c.addTask(task::Disconnect);
        QTRY_VERIFY_WITH_TIMEOUT(!c.isConnected(), 20000);
        // In contrast to the first disconnect, the mark at address 15 is now required. Polling
        // loses no frames, because TestBus adds each take to those it already holds.
        QTRY_COMPARE_WITH_TIMEOUT(writesTo(bus.writes(), 15), QList<qint32>{0}, 10000);
    }

    void stimulusStream()
    {
        TestBus bus({driveAt(1, 11001)});
        Connection c;
        WorkerRecorder rec(&c);
        QVERIFY(connectWorker(c, bus.path(), 1));
        bus.clearLog();
        c.setStimulus(100, 1.0, -100, 2.0, true);
        QTRY_VERIFY_WITH_TIMEOUT(countFrames(bus.log(), 0x34) >= 9, 20000);
        c.setStimulus(100, 1.0, -100, 2.0, false);
        QVERIFY(settle(c));

        const std::vector<sim::LoggedFrame> &log = bus.log();
        // Looks for the instant command whose first subcommand sets address 8. value(0) yields 0
        // for a frame without subcommands, so such frames are passed over.
        std::size_t first = 0;
        while (first < log.size() && !(log[first].id == 0x24 && values(log[first]).value(0) == 8))
            ++first;
        // Ten frames must follow the set-up: nine packets and the clock read. This also fails when
        // no set-up was found, since first then equals the log size.
        QVERIFY(first + 10 < log.size());
        // The set-up instant command: buffer rate 200 and the free-space read.
        QCOMPARE(kinds(log[first]), QList<int>({kSet, k32, kSet, k24, kSet, k24}));
        QCOMPARE(values(log[first]), QList<qint32>({8, 200, 10, 0, 9, 6}));
        // Nine buffered packets, 2048 down to 968 bytes free, then one clock read.
        QList<qint32> samples;
        for (std::size_t i = first + 1; i <= first + 9; ++i) {
            QCOMPARE(log[i].id, 0x34);
            QCOMPARE(log[i].subcommands.size(), std::size_t(30));
            // The first packet spends five of its 30 subcommands on set-up. Its 25 samples take
            // 100 bytes and the set-up the other 12; a later packet holds 30 samples of 4 bytes,
            // 120 in all.
            QCOMPARE(log[i].payload.size(), std::size_t(i == first + 1 ? 112 : 120));
            const QList<qint32> v = values(log[i]);
            const QList<int> k = kinds(log[i]);
            const int skip = i == first + 1 ? 5 : 0;
            for (int n = skip; n < 30; ++n) {
                QCOMPARE(k.at(n), k32);
                samples.append(v.at(n));
            }
        }
        // The last of the five selects address 551, the absolute setpoint, which the samples after
        // it are written to. Later packets do not repeat the address.
        QCOMPARE(kinds(log[first + 1]).mid(0, 5), QList<int>({kSet, k24, kSet, k24, kSet}));
        QCOMPARE(values(log[first + 1]).mid(0, 5), QList<qint32>({9, 6, 10, 2, 551}));
        QCOMPARE(log[first + 10].id, 0x50);
        // 25 samples from the first packet and 8 x 30 from the others.
        QCOMPARE(samples.size(), 265);
        // 50 samples a second: 100 for 1 s, -100 for 2 s, repeating.
        for (int n = 0; n < 49; ++n)
            QCOMPARE(samples.at(n), 100);
        // Level B covers 2 s, or 100 samples, after the 50 of level A. The samples next to a
        // switch (49, 149 and 199) are left unchecked, so the change may fall one sample early.
        for (int n = 50; n < 149; ++n)
            QCOMPARE(samples.at(n), -100);
        for (int n = 150; n < 199; ++n)
            QCOMPARE(samples.at(n), 100);

        // Switching off stops the drive's stream; switching on again continues without set-up
        // and starts over with level A.
        QCOMPARE(writesTo(bus.writes(), 554), QList<qint32>{4});
        bus.clearLog();
        c.setStimulus(100, 1.0, -100, 2.0, true);
        QTRY_VERIFY_WITH_TIMEOUT(countFrames(bus.log(), 0x34) >= 1, 20000);
        c.setStimulus(100, 1.0, -100, 2.0, false);
        QVERIFY(settle(c));
        // Just the first packet after switching on again is examined: 30 samples with no leading
        // set-up, the first being level A even though the earlier stream had stopped elsewhere in
        // the cycle.
        for (const sim::LoggedFrame &f : bus.log()) {
            if (f.id == 0x34) {
                QCOMPARE(kinds(f), QList<int>(30, k32));
                QCOMPARE(values(f).first(), 100);
                break;
            }
        }
        QCOMPARE(rec.count("error"), 0);
    }

    // Packets of the first top-up by the free space the drive reports at the set-up: the
    // threshold is the buffer size less five seconds of samples, never below one packet.
    void stimulusThreshold_data()
    {
        QTest::addColumn<int>("bufferSize");
        QTest::addColumn<int>("packets");
        // Five seconds are 250 samples or 1000 bytes, so the threshold is 1120 - 1000 = 120,
        // exactly one packet. Nine packets of 120 bytes fit before the space left, 40, falls below
        // it.
        QTest::newRow("one packet floor") << 1120 << 9;
        QTest::newRow("below one packet") << 100 << 0;
        // Taking 1000 bytes from the smallest int does not fit in 32 bits; the worker must still
        // send nothing and stay connected.
        QTest::newRow("most negative") << std::numeric_limits<int>::min() << 0;
    }
    void stimulusThreshold()
    {
        QFETCH(int, bufferSize);
        QFETCH(int, packets);
        sim::DriveConfig cfg = driveAt(1, 11001);
        cfg.bufferSize = bufferSize;
        TestBus bus({cfg});
        Connection c;
        WorkerRecorder rec(&c);
        QVERIFY(connectWorker(c, bus.path(), 1));
        bus.clearLog();
        c.setStimulus(100, 1.0, -100, 2.0, true);
        // The clock read comes after the top-up even when that sent no packets, so it ends the
        // wait in every row. Packets logged before it belong to the first top-up.
        QTRY_VERIFY_WITH_TIMEOUT(countFrames(bus.log(), 0x50) >= 1, 20000);
        c.setStimulus(100, 1.0, -100, 2.0, false);
        QVERIFY(settle(c));
        int buffered = 0;
        for (const sim::LoggedFrame &f : bus.log()) {
            if (f.id == 0x50)
                break;
            buffered += f.id == 0x34 ? 1 : 0;
        }
        QCOMPARE(buffered, packets);
        QVERIFY(c.isConnected());
    }

    // Needs no bus: switching the stimulus off queues a stop task just when it was on before. Off
    // at the start, switching on, and a repeated off all leave the queue empty.
    void stimulusOffQueuesStop()
    {
        Connection c;
        WorkerRecorder rec(&c);
        c.setStimulus(100, 1, -100, 2, false);
        QVERIFY(c.queuedTasks().isEmpty());
        c.setStimulus(50, 1, -50, 1, true);
        QVERIFY(c.queuedTasks().isEmpty());
        c.setStimulus(50, 1, -50, 1, false);
        QVERIFY(settle(c));
        // The worker may already have taken the task from the queue, so it is looked for among the
        // finished ones, which include tasks refused for want of a connection.
        QVERIFY(rec.args("taskFinished").contains(QVariantList{int(task::StopStimulus)}));
        QCOMPARE(rec.texts("statusChanged").first(),
                 QStringLiteral("Last command failed because not connected"));
        c.setStimulus(50, 1, -50, 1, false);
        QVERIFY(c.queuedTasks().isEmpty());
    }

    void measurement_data()
    {
        QTest::addColumn<sim::DriveConfig>("drive");
        QTest::addColumn<QString>("error");
        // Tells whether the measurement is started on the drive, not whether it succeeds: the
        // failing drive has true here, while the two unsupported ones are turned away before any
        // command is written.
        QTest::addColumn<bool>("measured");

        sim::DriveConfig ok = driveAt(1, 11001);
        ok.measureMs = 100;
        sim::DriveConfig failing = ok;
        failing.measureResult = 799;
        sim::DriveConfig oldVantix = ok;
        oldVantix.vxVersion = 1059;
        oldVantix.vxCompat = 1086;

        QTest::newRow("success") << ok << QString() << true;
        QTest::newRow("failure")
            << failing
            << "Measurement failed. Ensure that all required conditions are met. See <i>"
               "https://wiki.quillmark.fi/wiki/Measure_motor_resistance_and_inductance_in_Vorlane"
               "</i>"
            << true;
        QTest::newRow("Pelton") << driveAt(1, 4000)
                                << "Measure function is available only in VARO drive models"
                                << false;
        QTest::newRow("old Vantix firmware")
            << oldVantix << "Measure function requires newer firmware version" << false;
    }
    void measurement()
    {
        QFETCH(sim::DriveConfig, drive);
        QFETCH(QString, error);
        QFETCH(bool, measured);
        TestBus bus({drive});
        Connection c;
        c.setBlockingDelays(2500, 700);
        WorkerRecorder rec(&c);
        QVERIFY(connectWorker(c, bus.path(), 1));
        // Drops the signals of the connect, so the counts below belong to the measurement alone.
        rec.clear();
        bus.clearLog();
        c.addTask(task::Measure);
        QVERIFY(settle(c));
        QVERIFY(settle(c)); // the read-all queued by a success ran before the second marker
        QCOMPARE(rec.texts("error"), error.isEmpty() ? QStringList() : QStringList{error});
        const bool success = measured && error.isEmpty();
        QCOMPARE(writesTo(bus.writes(), 554), measured ? QList<qint32>{256} : QList<qint32>{});
        // A started measurement blocks while it runs, and busy is released after a failure as well
        // as after a success. A refused one never raises it.
        QCOMPARE(rec.args("busy"), measured ? QList<QVariantList>({QVariantList{true, false},
                                                                   QVariantList{false, false}})
                                            : QList<QVariantList>{});
        // Only a success changes the parameters, so only then are they marked unsaved and read
        // again.
        QCOMPARE(rec.count("setUnsavedState"), success ? 1 : 0);
        QCOMPARE(rec.count("parametersRetreived"), success ? 1 : 0);
        QVERIFY(c.isConnected());
    }
};

// The recorder gets the worker's signals by queued delivery, which needs an application object and
// its event loop but no GUI.
QTEST_GUILESS_MAIN(TstConnectionControl)
#include "tst_connection_control.moc"
