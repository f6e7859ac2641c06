/*
 * Data-driven checks of what is decided about a drive from the numbers it reports: its model name,
 * its features and whether its versions are accepted. Each _data() slot fills a table, and Qt Test
 * runs the slot of the same name once per row, matching columns to QFETCH by name and type.
 * versions() packs the six numbers a gate reads, and row() fetches the limits of one device
 * family. The gate tests compare whole messages, so a change of wording or markup in a covered
 * text fails here.
 */
#include <QtTest>

#include "modelname.h"
#include "versiongate.h"

// Lets QVariant carry the struct, which addColumn and QFETCH need for the version columns. The
// macro has to stand outside any class or namespace.
Q_DECLARE_METATYPE(DriveVersions)

// Model naming, feature queries and the version gate's decisions and texts.
class TstConnectionGate : public QObject
{
    Q_OBJECT

private:
    // Passed to both gates as the base of their links. note() and the expected texts spell out the
    // same host, so a change here must be made there too.
    const QString site = QStringLiteral("https://docs.test");
    // Ends the text of each refusal expected below. The row that accepts an outdated drive has a
    // message without it.
    QString note() const
    {
        return "<br/><br/>Note: it's also possible that this message is caused by connection "
               "instability. For troubleshooting, see https://docs.test/wiki/"
               "Device_connection_troubleshooting";
    }
    // The arguments come in pairs, a version and then its compat value: firmware, Vantix,
    // protocol. All six are plain ints, so a swapped pair still compiles and quietly tests another
    // case.
    static DriveVersions versions(int fw, int fwCompat, int vx, int vxCompat, int p, int q)
    {
        DriveVersions v;
        v.fw = fw;
        v.fwCompat = fwCompat;
        v.vantixFw = vx;
        v.vantixCompat = vxCompat;
        v.protocol = p;
        v.protocolCompat = q;
        return v;
    }
    // Returns a copy because the table ends with this call. The lookup result is dereferenced
    // unchecked, so pass only 4 or 11; versionTable() shows that 5, 6 and 0 find nothing.
    static VersionRow row(int family)
    {
        const QList<VersionRow> table = buildVersionTable();
        return *findVersionRow(table, family);
    }

private slots:
    // Numbers outside the known families, zero and negatives included, must come back in the text
    // unchanged. Within a family the lower digits may or may not matter: 4012 is named like 4000,
    // while 11000, 11001 and 11002 all differ.
    void modelNames_data()
    {
        QTest::addColumn<int>("hwType");
        QTest::addColumn<QString>("name");
        QTest::newRow("4000") << 4000 << "PELTON";
        QTest::newRow("4012") << 4012 << "PELTON";
        QTest::newRow("5000") << 5000 << "PELTON R";
        QTest::newRow("6000") << 6000 << "PELTON S";
        QTest::newRow("11000") << 11000 << "VARO";
        QTest::newRow("11001") << 11001 << "VARO Pro";
        QTest::newRow("11002") << 11002 << "VARO Unknown submodel";
        QTest::newRow("11200") << 11200 << "VARO HC";
        QTest::newRow("11211") << 11211 << "VARO Pro HC";
        QTest::newRow("11205") << 11205 << "VARO Unknown HC submodel";
        // 11400 lies beyond the 112xx group and still gets a Pro name, but with its full number in
        // it.
        QTest::newRow("11400") << 11400 << "VARO Pro (ID 11400)";
        QTest::newRow("9999") << 9999 << "Unknown device type: 9999";
        QTest::newRow("0") << 0 << "Unknown device type: 0";
        QTest::newRow("-4000") << -4000 << "Unknown device type: -4000";
    }
    void modelNames()
    {
        QFETCH(int, hwType);
        QFETCH(QString, name);
        QCOMPARE(deviceModelName(hwType, false), name);
        // The maker goes in front unless the whole type is unknown. An unknown submodel still gets
        // it, because its text starts with the family name.
        const QString withMaker = name.startsWith("Unknown") ? name : "Quillmark " + name;
        QCOMPARE(deviceModelName(hwType, true), withMaker);
    }

    void features_data()
    {
        QTest::addColumn<int>("hwType");
        QTest::addColumn<int>("vx");
        QTest::addColumn<QList<int>>("kinds"); // the kinds that hold, out of -1..9
        // The base that the next two lists extend, so a feature added here is expected in five
        // rows of the table.
        const QList<int> varo{feature::BootloaderRestart, feature::MotorMeasurement,
                              feature::FactoryReset, feature::VaroFamily};
        // Version 1085 brings two more for type 11001; the 1084 row expects the base alone.
        const QList<int> pro1085 =
            varo + QList<int>{feature::HomingInTorqueMode, feature::RawSoftLimits};
        // 1086 adds another two. Type 11000 at the same 1086 keeps to the base, so the version
        // alone does not unlock them.
        const QList<int> pro1086 =
            pro1085 + QList<int>{feature::NotchFilter, feature::VaroProVantix1086};
        // 1090 is above the versions used for the other family, yet it brings this type nothing
        // extra.
        QTest::newRow("Pelton") << 4000 << 1090 << QList<int>{feature::PeltonFamily};
        QTest::newRow("Varo") << 11000 << 1086 << varo;
        QTest::newRow("Varo Pro 1086") << 11001 << 1086 << pro1086;
        QTest::newRow("Varo Pro 1085") << 11001 << 1085 << pro1085;
        QTest::newRow("Varo Pro 1084") << 11001 << 1084 << varo;
        QTest::newRow("Varo Pro HC") << 11201 << 1086 << pro1086;
        QTest::newRow("unknown") << 9999 << 2000 << QList<int>{};
    }
    // Compares in both directions for each kind from -1 to 9, so a feature reported beyond the
    // list fails just as a missing one does. A new kind above 9 is not tested until the loop bound
    // is raised.
    void features()
    {
        QFETCH(int, hwType);
        QFETCH(int, vx);
        QFETCH(QList<int>, kinds);
        for (int kind = -1; kind <= 9; ++kind)
            QCOMPARE(deviceHasFeature(hwType, vx, kind), kinds.contains(kind));
    }

    // Pins the limits that the firmware gate rows are built around, 1090 for family 4 and 1086 for
    // family 11. If they change in the table, those rows need new numbers as well.
    void versionTable()
    {
        const QList<VersionRow> table = buildVersionTable();
        QCOMPARE(table.size(), 2);
        QCOMPARE(table.at(0).family, 4);
        QCOMPARE(table.at(0).minFw, 1090);
        QCOMPARE(table.at(1).family, 11);
        QCOMPARE(table.at(1).recommended, 1086);
        // The lookup is exact: a family next to a known one finds nothing, not the nearest row.
        QVERIFY(!findVersionRow(table, 5));
        QVERIFY(!findVersionRow(table, 6));
        QVERIFY(!findVersionRow(table, 0));
    }

    // Apart from the outdated Vantix row, a row moves at most one of firmware, Vantix and protocol
    // out of its normal range, so the message expected can only come from that part.
    void firmwareGate_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<bool>("varo");
        QTest::addColumn<DriveVersions>("v");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("restart");
        QTest::addColumn<QString>("error");

        const QString vorlane = "https://docs.test/wiki/Vorlane";
        const QString firmware = "https://docs.test/wiki/Firmware";
        // Opens with the full stop that closes the sentence before it, so it must directly follow
        // the minimum version number.
        const QString older = ".<br/><br/>You <i>may</i> need to use older Vorlane version to "
                              "upgrade firmware. Old Vorlane release can be found from " +
                              vorlane;

        QTest::newRow("current Pelton")
            << 4 << false << versions(1090, 1090, 1090, 1090, 25, 25) << true << false << QString();
        // 1100 is above the supported 1090, but a compat value of 1090 is enough to be accepted.
        QTest::newRow("Pelton 1100 compatible with 1090")
            << 4 << false << versions(1100, 1090, 1090, 1090, 25, 25) << true << false << QString();
        // The same 1100 with compat 1095 stays above 1090 and is refused. The message quotes the
        // drive's own version, not the compat value.
        QTest::newRow("firmware too new")
            << 4 << false << versions(1100, 1095, 1090, 1090, 25, 25) << false << false
            << "Device firmware version too new, not supported by this software version. Check "
               "for Vorlane upgrades from " +
                   vorlane + ". Connected FW version: 1100" + note();
        // 1085 is below the minimum of 1086. The bold paragraph about the restart belongs to rows
        // that expect the restart flag; the next row is refused for the same reason and has
        // neither.
        QTest::newRow("Varo firmware too old restarts")
            << 11 << true << versions(1085, 1085, 1086, 1086, 25, 25) << false << true
            << "Device firmware version too old, not supported by this software version. Check "
               "for firmware upgrades at " +
                   firmware +
                   ". Connected FW Version is 1085 and the "
                   "olders supported FW version is 1086" +
                   older +
                   "<br/><br/><b>Device now has been restarted in firmware upgrade mode. Try "
                   "connecting again and installing a newer firmware to it.</b>" +
                   note();
        QTest::newRow("Pelton firmware too old, no restart")
            << 4 << false << versions(1080, 1080, 1090, 1090, 25, 25) << false << false
            << "Device firmware version too old, not supported by this software version. Check "
               "for firmware upgrades at " +
                   firmware +
                   ". Connected FW Version is 1080 and the "
                   "olders supported FW version is 1090" +
                   older + note();
        // 1087 is one past the supported 1086. Being too new asks for no restart, as the remedy in
        // the text is other software, not other firmware.
        QTest::newRow("Vantix too new")
            << 11 << true << versions(1086, 1086, 1099, 1087, 25, 25) << false << false
            << "Device Vantix firmware version too new, not supported by this software version. "
               "Check for Vorlane upgrades from " +
                   vorlane + ". Connected VX FW version: 1099" + note();
        // Neither 1080 nor its compat 1070 reaches 1086. The last full stop stands outside the
        // bold here but inside it in the firmware text, and the comparison tells the two apart.
        QTest::newRow("Varo Vantix too old restarts")
            << 11 << true << versions(1086, 1086, 1080, 1070, 25, 25) << false << true
            << "Device Vantix firmware version too old, not supported by this software version. "
               "Check for firmware upgrades at " +
                   firmware +
                   ". Connected VX FW Version is 1080 "
                   "and the olders supported VX FW version is 1086" +
                   older +
                   "<br/><br/><b>Device now has been restarted in firmware upgrade mode. Try "
                   "connecting again and installing a newer firmware to it</b>." +
                   note();
        // 1085 is short of 1086 but its compat value reaches it, so the drive is accepted with
        // advice in the error field. A filled error is therefore no sign of refusal; accept
        // decides. Protocol 10 would be refused if it were looked at, since even 24 is refused
        // below, so this result must return before the protocol test.
        QTest::newRow("Vantix outdated but compatible: accepted without protocol test")
            << 11 << true << versions(1086, 1086, 1085, 1086, 10, 10) << true << false
            << "Connected device firmware version is outdated, an upgrade is recommended. "
               "Download the latest FW from <i>" +
                   firmware + "</i>";
        // Protocol 25 is the pivot of these four rows. 24 passes if its compat value reaches up to
        // 25, and 26 if it reaches down to 25; 24 with 24 and 27 with 26 both miss it.
        QTest::newRow("protocol 24 compatible with 25")
            << 11 << true << versions(1086, 1086, 1086, 1086, 24, 25) << true << false << QString();
        QTest::newRow("protocol too old")
            << 11 << true << versions(1086, 1086, 1086, 1086, 24, 24) << false << false
            << "Ombus protocol version too old, not supported by this software version. Check "
               "older Vorlane versions from " +
                   vorlane + ". Connected OBV2 Version: 24" + note();
        QTest::newRow("protocol 26 compatible with 25")
            << 4 << false << versions(1090, 1090, 1090, 1090, 26, 25) << true << false << QString();
        QTest::newRow("protocol too new")
            << 4 << false << versions(1090, 1090, 1090, 1090, 27, 26) << false << false
            << "Ombus protocol version too new, not supported by this software version. Check "
               "for Vorlane upgrades. Connected OBV2 Version: 27" +
                   note();
    }
    // The family and the varo flag are separate arguments, but they must describe the same drive:
    // rows pair 11 with true and 4 with false.
    void firmwareGate()
    {
        QFETCH(int, family);
        QFETCH(bool, varo);
        QFETCH(DriveVersions, v);
        QFETCH(bool, accept);
        QFETCH(bool, restart);
        QFETCH(QString, error);
        const GateResult r = checkFirmwareVersions(v, row(family), varo, site);
        QCOMPARE(r.accept, accept);
        QCOMPARE(r.restartIntoBootloader, restart);
        QCOMPARE(r.error, error);
    }

    // The Vantix numbers are zero throughout, and rows are still accepted, so this gate does not
    // judge them. It also takes no version row, and it is wider on protocol: 20 passes here, while
    // the firmware gate refuses 24.
    void bootloaderGate_data()
    {
        QTest::addColumn<DriveVersions>("v");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("error");
        QTest::newRow("1250 accepted") << versions(1250, 1250, 0, 0, 25, 25) << true << QString();
        // 1301 gets in through its compat value of 1300; with 1301 in both places, as in the next
        // row, it is too new.
        QTest::newRow("1301 compatible with 1300")
            << versions(1301, 1300, 0, 0, 25, 25) << true << QString();
        QTest::newRow("too new")
            << versions(1301, 1301, 0, 0, 25, 25) << false
            << "Bootloader version too new, not supported by this software version. Check for "
               "Vorlane upgrades. Connected BL Version: 1301" +
                   note();
        QTest::newRow("1199 too old")
            << versions(1199, 1199, 0, 0, 25, 25) << false
            << "Bootloader version too old, not supported by this software version. Check older "
               "Vorlane versions from https://docs.test/wiki/Vorlane. Connected BL Version: 1199" +
                   note();
        QTest::newRow("protocol 19 too old")
            << versions(1250, 1250, 0, 0, 19, 19) << false
            << "Ombus protocol version too old, not supported by this software version. Check "
               "older Vorlane versions from https://docs.test/wiki/Vorlane. Connected OBV2 "
               "Version: 19" +
                   note();
        QTest::newRow("protocol 20 accepted")
            << versions(1250, 1250, 0, 0, 20, 20) << true << QString();
        // 19 with compat 19 is refused above; a compat of 20 lifts it to the lowest protocol
        // accepted here.
        QTest::newRow("protocol 19 compatible with 20")
            << versions(1250, 1250, 0, 0, 19, 20) << true << QString();
        QTest::newRow("protocol too new")
            << versions(1250, 1250, 0, 0, 26, 26) << false
            << "Ombus protocol version too new, not supported by this software version. Check for "
               "Vorlane upgrades. Connected OBV2 Version: 26" +
                   note();
    }
    void bootloaderGate()
    {
        QFETCH(DriveVersions, v);
        QFETCH(bool, accept);
        QFETCH(QString, error);
        const GateResult r = checkBootloaderVersions(v, site);
        QCOMPARE(r.accept, accept);
        QCOMPARE(r.error, error);
        // Holds for refused rows too: an old bootloader must not lead to a request to restart into
        // the bootloader.
        QVERIFY(!r.restartIntoBootloader);
    }
};

// Creates no application object, so a test added here cannot count on an event loop.
QTEST_APPLESS_MAIN(TstConnectionGate)
#include "tst_connection_gate.moc"
