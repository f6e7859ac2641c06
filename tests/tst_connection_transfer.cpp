/*
 * Exercises the connection worker's transfers between a simulated drive's registers and the
 * parameter set, in both directions and through settings files. The usual path is to connect,
 * queue a read of all parameters, edit the delivered set, hand it back with setParameters, queue
 * an Apply and then compare the drive's registers, the logged bus writes and the recorded signals.
 * The recorder and the bus log both accumulate until cleared, so each count depends on where the
 * clears stand. The work runs in the worker, so a test waits with settle or a timed check before
 * it looks at results.
 */
#include <QtTest>

#include "parametertable.h"
#include "registers.h"
#include "tasks.h"
#include "tst_drc_builder.h"
#include "tst_connection_fixture.h"

namespace {

// Changes one value of the set through a copy of its row, leaving the other fields as they were. A
// failed check here marks the test as failed but leaves only this helper; the calling test runs
// on.
void setValue(Parameters &set, const char *name, double value)
{
    Parameter p = set.byName(QLatin1String(name));
    p.value = value;
    // The second half accepts a false return as long as the set holds the wanted value afterwards,
    // so a value that was already there passes.
    QVERIFY(set.replaceByName(p) || p.value == set.byName(QLatin1String(name)).value);
}

// The error texts are compared whole, so this anchor has to match the worker's report character
// for character.
const QString kLink =
    QStringLiteral("<a href=\"https://wiki.quillmark.fi/wiki/Device_connection_troubleshooting\">"
                   "https://wiki.quillmark.fi/wiki/Device_connection_troubleshooting</a>");

} // namespace

// Reading all parameters from the drive and applying them back, with the error reports.
class TstConnectionTransfer : public QObject
{
    Q_OBJECT

private:
    // Connects, reads all parameters and returns the set the worker delivered.
    static Parameters connectAndRead(Connection &c, WorkerRecorder &rec, TestBus &bus, int node)
    {
        // A failed connect or read gives an empty set instead of a failure here, because QVERIFY
        // returns without a value and cannot stand in a function that returns one. Callers notice
        // through the values they compare next.
        if (!connectWorker(c, bus.path(), node))
            return Parameters();
        c.queueReadParameters();
        // The set arrives by signal, so the queue has to settle before the recorder is asked for
        // it.
        if (!settle(c) || rec.parameterSets.isEmpty())
            return Parameters();
        return rec.parameterSets.last();
    }

private slots:
    void initTestCase()
    {
        prepareWorkerTest();
    }

    void publishesBuiltTable()
    {
        OneByOneConnection c;
        WorkerRecorder rec(&c);
        c.publishParameters();
        QTRY_COMPARE(rec.count("parametersRetreived"), 1);
        // The flag is true for a set that did not come from the drive, as here and after loading a
        // settings file, and false after a read of all parameters.
        QCOMPARE(rec.args("parametersRetreived").at(0).at(0).toBool(), true);
        QCOMPARE(rec.parameterSets.at(0).count(), 75);
        QCOMPARE(c.parameterValue("KVP"), 0.0);
        // An unknown name gives 0.0, the same as a parameter that is zero, so the return value
        // alone cannot tell the two apart.
        QCOMPARE(c.parameterValue("nothing"), 0.0);
    }

    void readAllPelton()
    {
        TestBus bus({driveAt(1, 4000)});
        OneByOneConnection c;
        WorkerRecorder rec(&c);
        const Parameters set = connectAndRead(c, rec, bus, 1);
        QCOMPARE(set.count(), 75);
        QCOMPARE(rec.args("parametersRetreived").last().at(0).toBool(), false);
        QCOMPARE(rec.count("error"), 0);
        sim::Drive *d = bus.bus.drive(1);

        // These rows are not filled from a Pelton. They come back as -1 with the range 0 to 0, and
        // the read still ends without an error.
        for (const char *varoOnly : {"TRF1", "UID", "BUILDREVISION", "CEI", "OBO", "TED"}) {
            const Parameter p = set.byName(varoOnly);
            QCOMPARE(p.value, -1.0);
            QCOMPARE(p.min, 0.0);
            QCOMPARE(p.max, 0.0);
        }
        const Parameter kvp = set.byName("KVP");
        QCOMPARE(kvp.value, double(d->value(202)));
        QCOMPARE(kvp.min, double(d->minimum(202)));
        QCOMPARE(kvp.max, double(d->maximum(202)));
        const Parameter cm = set.byName("CM");
        // CM is the register less one, and its minimum is shifted the same way: a register value
        // of 2 reads as mode 1.
        QCOMPARE(cm.value, d->value(559) - 1.0);
        QCOMPARE(cm.min, d->minimum(559) - 1.0);
        // Scaled rows: MPC is twice its register, and MMC a thousandth of its register, so 7500 in
        // register 411 reads as 7.5.
        QCOMPARE(set.byName("MPC").value, d->value(566) * 2.0);
        QCOMPARE(set.byName("MMC").value, d->value(411) / 1000.0);
        QCOMPARE(set.byName("HWTYPE").value, 4000.0);
        QCOMPARE(set.byName("FWVER").value, 1090.0);
        QCOMPARE(c.parameterValue("KVP"), kvp.value);

        // Value, minimum and maximum of one parameter travel in one instant command.
        int reads = 0;
        for (const sim::LoggedFrame &f : bus.log()) {
            // A value belongs to the address set before it in the same frame, so the address
            // starts anew for each frame. Values sent to register 9 are the return addresses, that
            // is, what the frame asks to read.
            QList<qint32> returnAddresses;
            int address = -1;
            for (const sim::Subcommand &s : f.subcommands) {
                if (s.kind == sim::Subcommand::SetAddress)
                    address = s.value;
                else if (address == 9)
                    returnAddresses.append(s.value);
            }
            // The bare address asks for the value; adding 0x4000 or 0x8000 asks for its minimum or
            // maximum, here 202, 16586 and 32970. The whole list must match, so a frame that also
            // reads another parameter is not counted.
            if (returnAddresses == QList<qint32>({202, 202 | 0x4000, 202 | 0x8000}))
                ++reads;
        }
        QCOMPARE(reads, 1);
    }

    void readAllStopsAtFirstFailure()
    {
        TestBus bus({driveAt(1, 11001)});
        OneByOneConnection c;
        // The long delays hold the worker in the restart while the test queues the read, silences
        // the drive and clears the log.
        c.setBlockingDelays(3000, 8000);
        WorkerRecorder rec(&c);
        QVERIFY(connectWorker(c, bus.path(), 1));
        // The drive falls silent while a restart keeps the worker busy; the read-all queued
        // behind the restart then meets the silent drive before any poll.
        c.addTask(task::Restart);
        c.queueReadParameters();
        QTRY_COMPARE_WITH_TIMEOUT(rec.count("busy"), 1, 10000);
        // The restart command itself must still be answered: wait until the drive has it.
        const auto restartSent = [&bus] {
            for (const BusWrite &w : bus.writes())
                if (w.address == reg::kSystemCommand && w.value == reg::kCmdRestart)
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(restartSent(), 10000);
        bus.bus.drive(1)->setSilent(true);
        // Cleared only after the drive went silent, so the frames counted below start with the
        // read that fails.
        bus.clearLog();
        QTRY_VERIFY_WITH_TIMEOUT(rec.texts("statusChanged").contains("Disconnected"), 30000);
        // A read that fails at its first entry still delivers a set, once, with the rows it did
        // not reach left unfilled; KVP keeps a maximum of 0 below.
        QCOMPARE(rec.count("parametersRetreived"), 1);
        // One report, for the entry: the drive that stopped answering is not asked for its
        // error flags to report the same again. A silence is no checksum mismatch.
        const QString flags = "Communication error flags: <br>* Communication (no reply)"
                              "<br>* DataLegth (timeout or app error)<br><br>Disconnected. See "
                              "troubleshooting at " +
                              kLink;
        QCOMPARE(rec.texts("error"),
                 QStringList({flags + "Occurred while accessing parameter: name=undefined, "
                                      "addr=6014, GUI value=-1, HW value=-1"}));
        // Nothing after the first entry was asked for: the entry and its one retry, the
        // disconnect mark.
        const Parameters set = rec.parameterSets.first();
        QCOMPARE(set.byName("KVP").max, 0.0);
        int instantCommands = 0;
        for (const sim::LoggedFrame &f : bus.log())
            instantCommands += f.id == 0x24 ? 1 : 0;
        QCOMPARE(instantCommands, 3);
        // The retry repeats the whole exchange: value, minimum and maximum of 6014 (6014, 22398
        // and 38782) are asked for twice, which makes the six addresses.
        QCOMPARE(readAddresses(bus.writes()).mid(0, 6),
                 QList<qint32>(
                     {6014, 6014 | 0x4000, 6014 | 0x8000, 6014, 6014 | 0x4000, 6014 | 0x8000}));
    }

    void applyVaroPro()
    {
        TestBus bus({driveAt(1, 11001)});
        OneByOneConnection c;
        WorkerRecorder rec(&c);
        Parameters set = connectAndRead(c, rec, bus, 1);
        // The drive starts in mode 1, so the 2 set below is a real change and must raise
        // controlModeChanged.
        QCOMPARE(set.byName("CM").value, 1.0);
        setValue(set, "KVP", 1234);
        setValue(set, "CM", 2);
        // TRA2 is held in tenths on the drive: 1.0 here becomes 10 in register 427.
        setValue(set, "TRA2", 1.0);
        setValue(set, "HWTYPE", 9);
        setValue(set, "VXFWVER", 5);
        // Slot 2 targets register 573, which is also the CEI row's register. The apply therefore
        // writes it twice, first the row's 0 and then the override's 1.
        setValue(set, "overrideAddr2", 573);
        setValue(set, "overrideVal2", 1);
        bus.clearLog();

        c.setParameters(set);
        c.addTask(task::Apply);
        // The status read fetches the drive's command error flags, so a refused write would show
        // up as an error before the count below is taken.
        c.addTask(task::ReadDeviceStatus);
        QVERIFY(settle(c));
        QCOMPARE(rec.count("error"), 0);
        // The signal carries the mode as the set holds it, 2, while register 559 receives 3.
        QCOMPARE(rec.args("controlModeChanged"), QList<QVariantList>{QVariantList{2}});
        sim::Drive *d = bus.bus.drive(1);
        QCOMPARE(d->value(202), 1234);
        QCOMPARE(d->value(559), 3);
        QCOMPARE(d->value(427), 10);
        QCOMPARE(d->value(573), 1);

        const QList<BusWrite> w = bus.writes();
        const int returnMode = indexOfWrite(w, 10, 3);
        QVERIFY(returnMode >= 0);
        QVERIFY(returnMode < indexOfWrite(w, 573, 0)); // before the first parameter
        // Checks the apply row by row: a read-only row must not be written even if its value was
        // edited, and each other row is written exactly once, converted by toDrive. CEI alone has
        // two writes, because of the override.
        for (int i = 0; i < set.count(); ++i) {
            const Parameter p = set.at(i);
            const QList<qint32> sent = writesTo(w, p.addr);
            if (p.readonly)
                QVERIFY2(sent.isEmpty(), qPrintable(p.name));
            else if (p.name == "CEI")
                QCOMPARE(sent, QList<qint32>({0, 1})); // the override comes last
            else
                QVERIFY2(sent == QList<qint32>{p.toDrive(p.value)}, qPrintable(p.name));
        }

        // The same set again: no control mode change, no override beyond the one slot.
        rec.clear();
        bus.clearLog();
        c.addTask(task::Apply);
        QVERIFY(settle(c));
        // The mode already matches, so the signal stays quiet, although the apply does write the
        // registers again, as 573 shows.
        QCOMPARE(rec.count("controlModeChanged"), 0);
        QCOMPARE(writesTo(bus.writes(), 573), QList<qint32>({0, 1}));
    }

    void applyPeltonSkipsVaroRows()
    {
        TestBus bus({driveAt(1, 4000)});
        OneByOneConnection c;
        WorkerRecorder rec(&c);
        Parameters set = connectAndRead(c, rec, bus, 1);
        setValue(set, "overrideAddr1", 202);
        setValue(set, "overrideVal1", -5);
        setValue(set, "overrideAddr3", 201);
        // A fractional override is cut, not rounded: 2.7 reaches register 201 as 2.
        setValue(set, "overrideVal3", 2.7);
        bus.clearLog();
        c.setParameters(set);
        c.addTask(task::Apply);
        QVERIFY(settle(c));
        QCOMPARE(rec.count("controlModeChanged"), 0);
        const QList<BusWrite> w = bus.writes();
        // An apply leaves out the rows a Pelton lacks altogether, so the placeholder values they
        // got from the read never go out.
        for (const char *varoOnly : {"CEI", "OBO", "TRF1", "TRA1", "MPP", "NOTCHFILT", "TED"})
            QVERIFY2(writesTo(w, set.byName(varoOnly).addr).isEmpty(), varoOnly);
        // Register 202 gets KVP's own value first and then -5 from slot 1, so the override is what
        // remains. Slot 3 ends the log, since overrides follow the table rows.
        QCOMPARE(writesTo(w, 202).size(), 2);
        QCOMPARE(writesTo(w, 202).last(), -5);
        QCOMPARE(writesTo(w, 201).last(), 2);
        QCOMPARE(w.last().address, 201);
    }

    // Apply pressed while a read of all parameters is queued or running: the edits handed over
    // win, and the window receives them with the drive's ranges.
    void applyDuringReadKeepsEdits()
    {
        TestBus bus({driveAt(1, 11001)});
        OneByOneConnection c;
        WorkerRecorder rec(&c);
        Parameters set = connectAndRead(c, rec, bus, 1);
        setValue(set, "KVP", 1234);
        setValue(set, "MMC", 7.5);
        rec.clear();
        // The read is queued ahead of the apply and would replace the edits if it simply overwrote
        // the set. They survive because the first read after the connect was already delivered.
        c.queueReadParameters();
        c.setParameters(set);
        c.addTask(task::Apply);
        QVERIFY(settle(c));
        QCOMPARE(bus.bus.drive(1)->value(202), 1234);
        // 7.5 is written back with the scaling reversed, as 7500.
        QCOMPARE(bus.bus.drive(1)->value(411), 7500);
        QCOMPARE(rec.parameterSets.size(), 1);
        QCOMPARE(rec.parameterSets.first().byName("KVP").value, 1234.0);
        // The delivered set mixes both sources: the edited value 1234 together with the maximum
        // and the hardware type just read from the drive.
        QCOMPARE(rec.parameterSets.first().byName("KVP").max, 32767.0);
        QCOMPARE(rec.parameterSets.first().byName("HWTYPE").value, 11001.0);
        QCOMPARE(rec.count("error"), 0);
    }

    // Before the window has the drive's parameters, a set it hands over is not the drive's:
    // the first read after a connect wins and the apply writes the drive's own values back.
    void applyBeforeFirstReadWritesDriveValues()
    {
        TestBus bus({driveAt(1, 11001)});
        OneByOneConnection c;
        WorkerRecorder rec(&c);
        QVERIFY(connectWorker(c, bus.path(), 1));
        Parameters stale = buildParameterTable();
        setValue(stale, "KVP", 7);
        // The same calls as in the test above, but no read has been delivered since the connect,
        // so the 7 must give way to the drive's 1500.
        c.queueReadParameters();
        c.setParameters(stale);
        c.addTask(task::Apply);
        QVERIFY(settle(c));
        QCOMPARE(bus.bus.drive(1)->value(202), 1500);
        QCOMPARE(rec.parameterSets.last().byName("KVP").value, 1500.0);
    }

    // Override pairs the bus cannot carry are refused, not sent to another address or value.
    void overridesBeyondTheBus()
    {
        TestBus bus({driveAt(1, 4000)});
        OneByOneConnection c;
        WorkerRecorder rec(&c);
        Parameters set = connectAndRead(c, rec, bus, 1);
        // This is 16586, above the largest address of 16383; without its upper bits it would be
        // 202.
        setValue(set, "overrideAddr1", 0x4000 + 202); // would land on 202
        setValue(set, "overrideVal1", 1);
        setValue(set, "overrideAddr2", 201);
        // The largest value that fits is 536870911, one less than 2 to the power of 29, so
        // 600000000 is refused although its address is valid.
        setValue(set, "overrideVal2", 6e8); // beyond 30 bits
        setValue(set, "overrideAddr3", -3);
        setValue(set, "overrideVal3", 1);
        bus.clearLog();
        rec.clear();
        c.setParameters(set);
        c.addTask(task::Apply);
        QVERIFY(settle(c));
        const QList<BusWrite> w = bus.writes();
        // Exactly one write each, the row's own value, shows that neither refused override reached
        // the register it names or would have wrapped to.
        QCOMPARE(writesTo(w, 202), QList<qint32>{qint32(set.byName("KVP").value)});
        QCOMPARE(writesTo(w, 201), QList<qint32>{qint32(set.byName("KPP").value)});
        // Each refused slot gives its own message, in slot order, and the link stays up, because
        // nothing went wrong on the bus.
        QCOMPARE(rec.texts("error"),
                 QStringList({"Parameter override 1 was not written: its address 16586 and value 1 "
                              "must lie within 1 to 16383 and -536870912 to 536870911.",
                              "Parameter override 2 was not written: its address 201 and value "
                              "600000000 must lie within 1 to 16383 and -536870912 to 536870911.",
                              "Parameter override 3 was not written: its address -3 and value 1 "
                              "must lie within 1 to 16383 and -536870912 to 536870911."}));
        QVERIFY(c.isConnected());
    }

    // Tasks 21 and 22 without a drive: a save and its load, a warning that still delivers,
    // a refused file that delivers nothing.
    void settingsFileTasks()
    {
        QTemporaryDir dir;
        OneByOneConnection c;
        WorkerRecorder rec(&c);
        Parameters set = buildParameterTable();
        setValue(set, "HWTYPE", 4000);
        setValue(set, "KVP", 321);
        const QString saved = dir.filePath("pelton.drc");
        c.setParameters(set);
        c.setSettingsFileName(saved);
        c.addTask(task::SaveSettingsFile);
        QVERIFY(settle(c));
        QCOMPARE(rec.count("error"), 0);
        // Saving reports only through its task; it does not deliver a set.
        QCOMPARE(rec.count("parametersRetreived"), 0);

        // The worker's set now differs from the saved file in type and in KVP, so the load has
        // both a mismatch to warn about and a value to replace.
        setValue(set, "HWTYPE", 11001);
        setValue(set, "KVP", 5);
        c.setParameters(set);
        c.setSettingsFileName(saved);
        c.addTask(task::LoadSettingsFile);
        QVERIFY(settle(c));
        QCOMPARE(rec.texts("error").size(), 1);
        QVERIFY(rec.texts("error").first().startsWith(
            "Warning: the loaded file is saved on different device type <b>PELTON</b> while "
            "connected device type is <b>VARO Pro</b>."));
        QCOMPARE(rec.args("parametersRetreived"), QList<QVariantList>{QVariantList{true}});
        QCOMPARE(rec.parameterSets.last().byName("KVP").value, 321.0);
        QCOMPARE(c.parameterValue("KVP"), 321.0);
        // The load takes KVP from the file but keeps the hardware type of the current set, 11001,
        // not the file's 4000.
        QCOMPARE(c.parameterValue("HWTYPE"), 11001.0);

        rec.clear();
        const QString future = dir.filePath("future.drc");
        // Version 120 is refused outright: one error, no delivered set, and KVP stays at 321
        // instead of becoming 9.
        QVERIFY(DrcBuilder().version("DRCVersion", "120").named("KVP", 9).write(future));
        c.setSettingsFileName(future);
        c.addTask(task::LoadSettingsFile);
        QVERIFY(settle(c));
        QCOMPARE(rec.count("error"), 1);
        QCOMPARE(rec.count("parametersRetreived"), 0);
        QCOMPARE(c.parameterValue("KVP"), 321.0);
    }

    void refusedWriteReported()
    {
        TestBus bus({driveAt(1, 11001)});
        OneByOneConnection c;
        WorkerRecorder rec(&c);
        Parameters set = connectAndRead(c, rec, bus, 1);
        // Above KVP's maximum of 32767 on this drive, so the drive itself refuses the write.
        setValue(set, "KVP", 99999);
        c.setParameters(set);
        c.addTask(task::Apply);
        c.addTask(task::ReadDeviceStatus);
        QTRY_VERIFY_WITH_TIMEOUT(rec.texts("statusChanged").contains("Disconnected"), 20000);
        // The first report comes from the error flags read after the apply, so it tells the reason
        // but not which parameter caused it.
        QCOMPARE(rec.texts("error"),
                 QStringList{"Communication error, disconnected.<br>Device errors: <br>"
                             "* Value too high<br>"});

        // Once an error was reported, each refused write names its parameter at once.
        rec.clear();
        // The same worker connects again, since the state that makes it name the parameter must
        // outlast a disconnect. This time no status read is queued: the apply finds the refusal
        // itself.
        QVERIFY(connectWorker(c, bus.path(), 1));
        c.setParameters(set);
        c.addTask(task::Apply);
        QTRY_VERIFY_WITH_TIMEOUT(rec.texts("statusChanged").contains("Disconnected"), 20000);
        QCOMPARE(rec.texts("error"),
                 QStringList{"Communication error, disconnected.<br>Device errors: <br>"
                             "* Value too high<br>Occurred while accessing parameter: name=KVP, "
                             "addr=202, GUI value=99999, HW value=99999"});
        // The writes after the refused one still went out.
        QCOMPARE(bus.bus.drive(1)->value(912), qint32(set.byName("BDD").value));
    }
};

QTEST_GUILESS_MAIN(TstConnectionTransfer)
#include "tst_connection_transfer.moc"
