/*
 * Runs a Connection against simulated drives on a TestBus and checks what it reports and what it
 * sends. A typical test builds the bus, attaches a WorkerRecorder before the first command, queues
 * work, and waits through settle() or connectWorker() before reading results. Signals captured by
 * the recorder give the view of the user interface, while bus.log() and bus.writes() give the
 * traffic that reached the drives. The bus and the Connection are local to each test function, so
 * no connection state passes from one test to the next. Expected messages are compared largely
 * word for word, so a change of wording in the worker has to be repeated here.
 */
#include <QtTest>

#include "tst_connection_fixture.h"

namespace {

// Must stay above kNote: both are initialised at run time in order of definition, and kNote reads
// this string.
const QString kSite = QStringLiteral("https://wiki.quillmark.fi");
// Closes the messages of the version refusals, which are compared as whole strings, so the tags
// and the spacing count too.
const QString kNote = "<br/><br/>Note: it's also possible that this message is caused by "
                      "connection instability. For troubleshooting, see " +
                      kSite + "/wiki/Device_connection_troubleshooting";

// Starts from the defaults of driveAt() and overrides the three version pairs, each a version
// followed by its compatibility value. The pairs are plain ints, so swapped arguments compile
// silently and change the case being tested.
sim::DriveConfig versionsAt(int address, int hwType, int fw, int fwCompat, int vx, int vxCompat,
                            int protocol, int protocolCompat)
{
    sim::DriveConfig c = driveAt(address, hwType);
    c.fwVersion = fw;
    c.fwCompat = fwCompat;
    c.vxVersion = vx;
    c.vxCompat = vxCompat;
    c.protocolVersion = protocol;
    c.protocolCompat = protocolCompat;
    return c;
}

// The hardware type is fixed at 11001, which is why tests expect that type from a bootloader. With
// faults left at 0 the greeting comes without a fault note.
sim::DriveConfig bootloaderAt(int address, int version, int faults = 0)
{
    sim::DriveConfig c = driveAt(address, 11001);
    c.bootloader = true;
    c.bootloaderVersion = version;
    c.bootloaderFaults = faults;
    return c;
}

} // namespace

// Lets a whole drive configuration be a test data column. The macro has to stand at global scope
// and ahead of the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(sim::DriveConfig)

// Bus scan, connect with identification and the version gate, disconnect.
class TstConnectionScan : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test function.
    void initTestCase()
    {
        prepareWorkerTest();
    }

    void scan()
    {
        // One drive in each of the two address ranges that are probed, one running normally and
        // one in its bootloader.
        TestBus bus({driveAt(3, 4000), bootloaderAt(255, 1250)});
        Connection c;
        WorkerRecorder rec(&c);
        c.scanBus(bus.path());
        QVERIFY(settle(c));
        QCOMPARE(rec.nodeLists.size(), 1);
        const QList<NodeType> nodes = rec.nodeLists.first();
        QCOMPARE(nodes.size(), 2);
        QCOMPARE(nodes.at(0).address, 3);
        QCOMPARE(nodes.at(0).upgradeMode, false);
        QCOMPARE(nodes.at(0).hwType, 4000);
        QCOMPARE(nodes.at(1).address, 255);
        QCOMPARE(nodes.at(1).upgradeMode, true);
        QCOMPARE(nodes.at(1).hwType, 11001);
        // Compares just the first three signals, so others may follow. The node list has to come
        // after busy has been switched off again.
        QCOMPARE(rec.names().mid(0, 3), QStringList({"busy", "busy", "availableBusNodes"}));
        QCOMPARE(rec.args("busy"),
                 QList<QVariantList>({QVariantList{true, true}, QVariantList{false, true}}));
        QVERIFY(!c.isConnected());

        // One throw-away read at 1, then 1..20 and 251..255, each reading HWTYPE and 2; a
        // drive that answers right after a silent address is asked a second time.
        QList<int> probed;
        // One entry per frame, so repeated requests to an address show up as repeated numbers.
        for (const sim::LoggedFrame &f : bus.log())
            probed.append(f.address);
        QList<int> expected{1};
        for (int a = 1; a <= 20; ++a)
            expected.append(a);
        for (int a = 251; a <= 255; ++a)
            expected.append(a);
        // The list starts 1, 1, 2, 3, so indexOf(3) is 3 and the insert gives 1, 1, 2, 3, 3, 4.
        // Address 255 follows the silent 254 and ends the list, so its second request is simply
        // appended. That makes 28 frames: 1 + 20 + 5 + 2.
        expected.insert(expected.indexOf(3), 3);
        expected.append(255);
        QCOMPARE(probed, expected);
        // The first 6020 is the throw-away read, which does not ask for 2; the pairs 6020, 2 after
        // it belong to addresses 1 and 2.
        const QList<BusWrite> w = bus.writes();
        QCOMPARE(readAddresses(w).mid(0, 5), QList<qint32>({6020, 6020, 2, 6020, 2}));

        // The port was closed: the bus can be scanned again.
        c.scanBus(bus.path());
        QVERIFY(settle(c));
        QCOMPARE(rec.nodeLists.size(), 2);
        QCOMPARE(rec.nodeLists.at(1).size(), 2);
    }

    // A drive that answers later than the scan's read time-out is never reported at the address
    // probed after its own: its late reply is either dropped or not confirmed.
    void lateRepliesAreNotTakenForTheNextAddress()
    {
        TestBus bus({driveAt(1, 11001), driveAt(2, 11001), driveAt(3, 4000)});
        bus.bus.setLineTimeEmulation(true, 30000);
        Connection c;
        WorkerRecorder rec(&c);
        c.scanBus(bus.path());
        QVERIFY(settle(c));
        QCOMPARE(rec.nodeLists.size(), 1);
        // Asks for no minimum number of nodes, since a late drive may go unreported. What fails is
        // a wrong match: the reply of drive 2 taken for address 3 would show 11001 where 4000 is
        // configured, and the reply of drive 3 taken for address 4 would name an address with no
        // drive.
        for (const NodeType &node : rec.nodeLists.first()) {
            const sim::Drive *drive = bus.bus.drive(node.address);
            QVERIFY2(drive, qPrintable(QString::number(node.address)));
            QCOMPARE(node.hwType, drive->config().hwType);
        }
    }

    void scanFindsBootloaderByProbe()
    {
        // Address 7 lies outside the special case of 255, so upgradeMode can be true here only
        // because of how the drive answered.
        TestBus bus({bootloaderAt(7, 1250)});
        Connection c;
        WorkerRecorder rec(&c);
        c.scanBus(bus.path());
        QVERIFY(settle(c));
        // value(0) yields an empty list if no scan result was recorded, so the test fails on the
        // size instead of indexing out of range. The at(0) calls below are reached only once this
        // has passed.
        QCOMPARE(rec.nodeLists.value(0).size(), 1);
        QCOMPARE(rec.nodeLists.at(0).at(0).address, 7);
        QVERIFY(rec.nodeLists.at(0).at(0).upgradeMode);
    }

    void portCannotOpen()
    {
        Connection c;
        WorkerRecorder rec(&c);
        // Both commands are queued before waiting, so the first failure must not stop the second
        // from running. Each is expected to give its own error and status.
        c.scanBus(QStringLiteral("/nonexistent/port"));
        c.connectNode(QStringLiteral("/nonexistent/port"), 1);
        QVERIFY(settle(c));
        const QString text = "Unable to connect. Possibly incompatible COM adapter selected or "
                             "device is already used by another application";
        QCOMPARE(rec.texts("error"), QStringList({text, text}));
        QCOMPARE(rec.texts("statusChanged").mid(0, 2),
                 QStringList({"Connect failed", "Connect failed"}));
        // A port that cannot be opened gives no node list at all, which differs from a scan that
        // found nothing.
        QCOMPARE(rec.count("availableBusNodes"), 0);
    }

    // A connect while connected gives up the old connection, also when the new port fails.
    void reconnectToMissingPort()
    {
        TestBus bus({driveAt(1, 11001)});
        Connection c;
        WorkerRecorder rec(&c);
        QVERIFY(connectWorker(c, bus.path(), 1));
        // Drops the signals of the successful connect, so that first() below really is the first
        // status of the failed attempt.
        rec.clear();
        c.connectNode(QStringLiteral("/nonexistent/port"), 1);
        QVERIFY(settle(c));
        QVERIFY(!c.isConnected());
        QCOMPARE(rec.texts("error"),
                 QStringList{"Unable to connect. Possibly incompatible COM adapter selected or "
                             "device is already used by another application"});
        QCOMPARE(rec.texts("statusChanged").first(), QStringLiteral("Connect failed"));
        // The first port is free again.
        QVERIFY(connectWorker(c, bus.path(), 1));
    }

    // Qt Test runs connectGate() once for each row here. The values streamed into a row must
    // follow the order and exact types of the columns, and QFETCH finds them by column name.
    void connectGate_data()
    {
        QTest::addColumn<sim::DriveConfig>("drive");
        QTest::addColumn<int>("node");
        QTest::addColumn<bool>("connected");
        // Empty for the refusals over a version, which report an error only. The two refusals over
        // the model expect a status text as well.
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("error"); // prefix of the only error; empty for none

        QTest::newRow("Pelton") << driveAt(1, 4000) << 1 << true << "Connected" << QString();
        QTest::newRow("Varo Pro HC") << driveAt(2, 11201) << 2 << true << "Connected" << QString();
        // The compatibility value decides, not the version itself: 1100 passes with 1090, while
        // the "firmware too new" row has the same 1100 with compatibility 1100 and is refused.
        QTest::newRow("Pelton 1100 compatible with 1090")
            << versionsAt(1, 4000, 1100, 1090, 1090, 1090, 25, 25) << 1 << true << "Connected"
            << QString();
        // Same rule at the lower end: protocol 24 passes because it declares 25, and the "protocol
        // too old" row with 24 and 24 does not.
        QTest::newRow("protocol 24 compatible with 25")
            << versionsAt(1, 11001, 1086, 1086, 1086, 1086, 24, 25) << 1 << true << "Connected"
            << QString();
        QTest::newRow("PELTON R unsupported")
            << driveAt(1, 5000) << 1 << false
            << "Unsupported device connected, try upgrading Vorlane"
            << "Unsupported device model connected. Try upgrading Vorlane to latest version. "
               "Connected device ID 5000";
        // The drive sits at 1 but node 9 is asked for. With no answer the type stays 0, so the
        // connect ends in the unsupported model refusal and not in a communication error.
        QTest::newRow("silent address")
            << driveAt(1, 4000) << 9 << false
            << "Unsupported device connected, try upgrading Vorlane"
            << "Unsupported device model connected. Try upgrading Vorlane to latest version. "
               "Connected device ID 0";
        QTest::newRow("firmware too new")
            << versionsAt(1, 4000, 1100, 1100, 1090, 1090, 25, 25) << 1 << false << QString()
            << "Device firmware version too new, not supported by this software version. Check "
               "for Vorlane upgrades from " +
                   kSite + "/wiki/Vorlane. Connected FW version: 1100" + kNote;
        // Accepted although an error is shown, so a filled error column does not imply a refusal.
        // The protocol pair 10 and 10 does not block this row, even though 24 and 24 is refused
        // below.
        QTest::newRow("Vantix outdated accepted")
            << versionsAt(1, 11001, 1086, 1086, 1085, 1086, 10, 10) << 1 << true << "Connected"
            << "Connected device firmware version is outdated, an upgrade is recommended. "
               "Download the latest FW from <i>" +
                   kSite + "/wiki/Firmware</i>";
        QTest::newRow("protocol too old")
            << versionsAt(1, 11001, 1086, 1086, 1086, 1086, 24, 24) << 1 << false << QString()
            << "Ombus protocol version too old, not supported by this software version. Check "
               "older Vorlane versions from " +
                   kSite + "/wiki/Vorlane. Connected OBV2 Version: 24" + kNote;
        QTest::newRow("bootloader 1250")
            << bootloaderAt(4, 1250) << 4 << true << "Connected" << QString();
        QTest::newRow("node 255 always upgrade mode")
            << bootloaderAt(255, 1250) << 255 << true << "Connected" << QString();
        // Together with the accepted 1250 this brackets the lowest bootloader version that may
        // connect.
        QTest::newRow("bootloader 1199")
            << bootloaderAt(4, 1199) << 4 << false << QString()
            << "Bootloader version too old, not supported by this software version. Check older "
               "Vorlane versions from " +
                   kSite + "/wiki/Vorlane. Connected BL Version: 1199" + kNote;
    }
    void connectGate()
    {
        QFETCH(sim::DriveConfig, drive);
        QFETCH(int, node);
        QFETCH(bool, connected);
        QFETCH(QString, status);
        QFETCH(QString, error);
        TestBus bus({drive});
        Connection c;
        WorkerRecorder rec(&c);
        // True only for a bootloader that is accepted. The refused bootloader row therefore takes
        // the same expectations as any other refusal.
        const bool upgrade = drive.bootloader && connected;
        QCOMPARE(connectWorker(c, bus.path(), node, upgrade ? 9 : 13), connected);
        QCOMPARE(rec.texts("error"), error.isEmpty() ? QStringList() : QStringList{error});
        QStringList statuses = rec.texts("statusChanged");
        // Removed whether or not it was sent, so that the exact comparison covers only the outcome
        // of the connect itself.
        statuses.removeAll("Last command failed because not connected");
        QCOMPARE(statuses, status.isEmpty() ? QStringList() : QStringList{status});
        // The type read stays available after a refusal: the PELTON R row expects 5000 while not
        // connected. Only the silent address row, with node 9 against drive 1, expects 0.
        QCOMPARE(c.hwTypeValue(), node == drive.address ? drive.hwType : 0);
        if (connected) {
            QCOMPARE(rec.texts("updateCaptureButtonText"), QStringList{"Start capture"});
            // A normal connect writes 0 to register 15 exactly once, and a bootloader must not get
            // that write. One greeting is enough for the bootloader rows because none of them sets
            // fault bits.
            QCOMPARE(writesTo(bus.writes(), 15), upgrade ? QList<qint32>{} : QList<qint32>{0});
            QCOMPARE(rec.count("firmwareUpgradeMsg"), upgrade ? 1 : 0);
        } else {
            QCOMPARE(rec.count("updateCaptureButtonText"), 0);
            QVERIFY(writesTo(bus.writes(), 15).isEmpty());
            // A refused connect leaves the worker usable: a scan still runs.
            c.scanBus(bus.path());
            QVERIFY(settle(c));
            QCOMPARE(rec.count("availableBusNodes"), 1);
        }
    }

    void sampleFrequencyByFamily()
    {
        TestBus bus({driveAt(1, 11001), driveAt(2, 4000)});
        Connection c;
        // The value before any connect equals the one for the second drive. Connecting to the
        // 20000 Hz drive first makes both changes visible; in the opposite order the first check
        // could not be told from the default.
        QCOMPARE(c.sampleFrequency(), 17500.0);
        QVERIFY(connectWorker(c, bus.path(), 1));
        QCOMPARE(c.sampleFrequency(), 20000.0);
        QVERIFY(c.hasFeature(feature::VaroFamily));
        QVERIFY(c.hasFeature(feature::NotchFilter));
        QVERIFY(!c.hasFeature(feature::PeltonFamily));
        QCOMPARE(c.identity().family, DriveFamily::Varo);
        QVERIFY(c.identity().varoPro);
        // Queues the disconnect without waiting for it, so the next connect has to work right
        // behind it in the queue.
        c.addTask(2);
        QVERIFY(connectWorker(c, bus.path(), 2));
        QCOMPARE(c.sampleFrequency(), 17500.0);
        QVERIFY(c.hasFeature(feature::PeltonFamily));
        QVERIFY(!c.hasFeature(feature::VaroFamily));
        QCOMPARE(c.identity().family, DriveFamily::Pelton);
        QCOMPARE(c.identity().model, QStringLiteral("PELTON"));
    }

    // The requests of a connect to a drive that answers every one: the probe, the identity,
    // the protocol and the Vantix versions, then the connect marker.
    void healthyConnectTraffic_data()
    {
        QTest::addColumn<int>("hwType");
        QTest::newRow("Varo Pro") << 11001;
        QTest::newRow("Pelton") << 4000;
    }
    // Turns each logged frame into one string, so the final comparison checks the number of frames
    // and their order as well as their content. An extra or repeated request fails it.
    void healthyConnectTraffic()
    {
        QFETCH(int, hwType);
        TestBus bus({driveAt(1, hwType)});
        Connection c;
        QVERIFY(connectWorker(c, bus.path(), 1));
        QStringList requests;
        for (const sim::LoggedFrame &f : bus.log()) {
            QStringList items;
            for (const BusWrite &w : busWrites({f})) {
                // A 32-bit write prints as address and value, such as "15:=0". A write to address
                // 9 selects a register to be returned, so its value is printed: 6020, 6010 and
                // 6011 in one frame become "6020 6010 6011". Other writes are left out, but their
                // frame still adds an entry.
                if (w.kind == sim::Subcommand::Value32)
                    items << QStringLiteral("%1:=%2").arg(w.address).arg(w.value);
                else if (w.address == 9)
                    items << QString::number(w.value);
            }
            requests << items.join(' ');
        }
        QCOMPARE(requests, QStringList({"2", "6020 6010 6011", "3 4", "6014 6015", "15:=0"}));
    }

    // One reply lost or spoilt while the drive is identified: the connect is refused with the
    // communication flags, nothing is written and the drive stays out of its bootloader. The
    // next connect works.
    void connectWithASpoiltReply_data()
    {
        // Carried as an int so that the enum needs no metatype of its own; the test casts it back.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("reg");
        QTest::addColumn<QString>("flag");
        const int silent = sim::FaultConfig::Silent;
        const int checksum = sim::FaultConfig::BadChecksum;
        // The checksum line only where a checksum failed.
        QTest::newRow("probe silent") << silent << 2 << "* Communication (no reply)";
        // The flag texts are searched for literally, so they have to match the worker's wording
        // character for character. This row expects two flags joined by a line break tag.
        QTest::newRow("identity checksum")
            << checksum << 6020 << "* Communication (cheksum mismatch)<br>* DataLegth";
        QTest::newRow("protocol silent") << silent << 3 << "* Communication (no reply)";
        QTest::newRow("Vantix silent") << silent << 6014 << "* Communication (no reply)";
        QTest::newRow("Vantix checksum")
            << checksum << 6014 << "* Communication (cheksum mismatch)";
    }
    void connectWithASpoiltReply()
    {
        QFETCH(int, kind);
        QFETCH(int, reg);
        QFETCH(QString, flag);
        TestBus bus({driveAt(1, 11001)});
        sim::FaultConfig faults;
        faults.kind = sim::FaultConfig::Kind(kind);
        // Ties the fault to the request for one register, so each row disturbs a different step of
        // the identification.
        faults.onRegister = reg;
        bus.bus.setFaults(faults);
        Connection c;
        c.setBlockingDelays(0, 0);
        WorkerRecorder rec(&c);
        QVERIFY(!connectWorker(c, bus.path(), 1));
        const QStringList errors = rec.texts("error");
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().startsWith("The drive did not answer reliably while it was being "
                                           "identified, so it was not connected and nothing was "
                                           "written to it.<br>Communication error flags: <br>"),
                 qPrintable(errors.first()));
        QVERIFY2(errors.first().contains(flag), qPrintable(errors.first()));
        // Looks at every write of the attempt, so the connect marker is excluded along with
        // anything else of 32 bits. The address is printed on failure to show which register was
        // touched.
        for (const BusWrite &w : bus.writes())
            QVERIFY2(w.kind != sim::Subcommand::Value32, qPrintable(QString::number(w.address)));
        // An unanswered version request must not pass for an old version, because an old version
        // makes the worker restart the drive into its bootloader, as
        // oldVaroRestartsIntoBootloader() shows.
        QVERIFY(!bus.bus.drive(1)->inBootloader());
        QCOMPARE(bus.bus.drive(1)->restartCount(), 0);
        QCOMPARE(c.identity().family, DriveFamily::Unknown);

        // The faults are not cleared first, so this also depends on the fault having been used up
        // by the refused attempt.
        QVERIFY(connectWorker(c, bus.path(), 1));
        QCOMPARE(c.identity().model, QStringLiteral("VARO Pro"));
    }

    void oldVaroRestartsIntoBootloader()
    {
        // Firmware 1085 with compatibility 1085 is one below the 1086 named in the message; the
        // other two pairs are acceptable, so firmware alone causes the refusal.
        TestBus bus({versionsAt(1, 11001, 1085, 1085, 1086, 1086, 25, 25)});
        Connection c;
        c.setBlockingDelays(1800, 8000);
        WorkerRecorder rec(&c);
        // The connect counts as failed even though it restarts the drive; the user has to connect
        // a second time.
        QVERIFY(!connectWorker(c, bus.path(), 1));
        QCOMPARE(rec.count("error"), 1);
        const QString text = rec.texts("error").first();
        // Only the beginning and the end of the message are checked, which leaves the text between
        // them free to change.
        QVERIFY(text.startsWith("Device firmware version too old, not supported by this software "
                                "version. Check for firmware upgrades at " +
                                kSite +
                                "/wiki/Firmware. Connected FW Version is 1085 and the "
                                "olders supported FW version is 1086.<br/><br/>"));
        QVERIFY(text.endsWith("<br/><br/><b>Device now has been restarted in firmware upgrade "
                              "mode. Try connecting again and installing a newer firmware to "
                              "it.</b>" +
                              kNote));
        // Compares the full list, so a second write to 554 fails just as a missing one does.
        QCOMPARE(writesTo(bus.writes(), 554), QList<qint32>{64});
        QVERIFY(DebugLog::lines().contains("waiting reset"));

        // Connecting again finds the bootloader.
        QTRY_VERIFY_WITH_TIMEOUT(bus.bus.drive(1)->inBootloader(), 10000);
        QVERIFY(connectWorker(c, bus.path(), 1, 9));
        // The recorder was not cleared, so a count of 1 also shows that the refused connect sent
        // no greeting.
        QCOMPARE(rec.count("firmwareUpgradeMsg"), 1);
    }

    void upgradeModeGreeting_data()
    {
        QTest::addColumn<int>("faults");
        QTest::addColumn<QString>("note");
        QTest::newRow("no faults") << 0 << QString();
        // 288 is 0x120, printed as "120 hex". This value gets the extra words about the checksum,
        // which the row with other faults does not have.
        QTest::newRow("checksum mismatch")
            << 288
            << "<br><b>Note:</b> The device seem to have some fault bits active (120 hex = chip "
               "firmware memory checksum mismatch). This could mean that the last upgrade of "
               "firmware has failed, or internal memory of device has corrupted. If this happens "
               "randomly, check voltage supply stability and EMI noise. You may continue FW "
               "upgrade normally.";
        // Fault bits are printed in lower case without a prefix, so 0x4A appears as "4a hex".
        QTest::newRow("other faults")
            << 0x4A
            << "<br><b>Note:</b> The device seem to have some fault bits active (4a hex). This "
               "could mean that the last upgrade of firmware has failed, or internal memory of "
               "device has corrupted. If this happens randomly, check voltage supply stability "
               "and EMI noise. You may continue FW upgrade normally.";
    }
    void upgradeModeGreeting()
    {
        QFETCH(int, faults);
        QFETCH(QString, note);
        TestBus bus({bootloaderAt(255, 1260, faults)});
        Connection c;
        WorkerRecorder rec(&c);
        QVERIFY(connectWorker(c, bus.path(), 255, 9));
        QStringList expected{
            "Connected to device in firmware upgrade mode (bootloader version 1260). To begin "
            "upgrading, select file from the button below. Upgrading starts immediately after "
            "file opened.<br><br> <b>Backup</b> your settings before upgrade as all parameters "
            "will be reset to defaults!<br><br><b>Ensure</b> that you have a firmware file "
            "designed for your hardware type and version!"};
        // The note arrives as a second message after the greeting and is not joined to it, so the
        // expected list has one or two entries.
        if (!note.isEmpty())
            expected.append(note);
        QCOMPARE(rec.texts("firmwareUpgradeMsg"), expected);
        // Both flags have to be false on the greeting and on the note alike.
        for (const QVariantList &a : rec.args("firmwareUpgradeMsg")) {
            QCOMPARE(a.at(1).toBool(), false);
            QCOMPARE(a.at(2).toBool(), false);
        }
    }

    void disconnect()
    {
        TestBus bus({driveAt(1, 11001)});
        Connection c;
        WorkerRecorder rec(&c);
        QVERIFY(connectWorker(c, bus.path(), 1));
        // Fills the parameter values first. Without the 11001 seen here, the 0 after the
        // disconnect would not prove that they were cleared.
        c.queueReadParameters();
        QVERIFY(settle(c));
        QCOMPARE(c.parameterValue("HWTYPE"), 11001.0);
        c.addTask(2);
        QVERIFY(settle(c));
        QVERIFY(!c.isConnected());
        QVERIFY(rec.texts("statusChanged").contains("Disconnected"));
        QCOMPARE(c.parameterValue("HWTYPE"), 0.0);
        // The connect accounts for one of these writes of 0; the other comes from the work done
        // after it.
        QCOMPARE(writesTo(bus.writes(), 15), QList<qint32>({0, 0}));
        // The port is free again.
        QVERIFY(connectWorker(c, bus.path(), 1));
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc include has to follow the class
// because Q_OBJECT is used inside a source file.
QTEST_GUILESS_MAIN(TstConnectionScan)
#include "tst_connection_scan.moc"
