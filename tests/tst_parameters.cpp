/*
 * Pins down the table from buildParameterTable() row by row, then the conversions between shown
 * values and raw drive integers, lookup and replacement, the filters by model and mode, and the
 * HTML listing. Tests that change values build their own table, so no change reaches another test;
 * everyRow() shares one static table that it only reads. Row order matters beyond everyRow_data():
 * replace() and htmlTable() rely on positions in the same order, so a row added or moved has to be
 * followed up there and in the counts of 75.
 */
#include <QtTest>

#include "parametertable.h"

// The parameter table, its conversions and its HTML listing.
class TstParameters : public QObject
{
    Q_OBJECT

private:
    // Sets only what the conversion tests need, so scaling and offset can be tried without a table
    // row that has them.
    static Parameter entry(double scaling, double offset)
    {
        Parameter p;
        p.name = QStringLiteral("X");
        p.scaling = scaling;
        p.offset = offset;
        return p;
    }

private slots:
    // What the rows below do not state: binding, hidden lists, unique names, no value yet.
    void tableShape()
    {
        const Parameters set = buildParameterTable();
        QCOMPARE(set.count(), 75);
        QVERIFY(!set.byName("FLAGS").widgetBound);
        QVERIFY(!set.byName("PIF").widgetBound);
        QVERIFY(set.byName("HOMING").widgetBound);
        // The mode numbers listed here are those in which the parameter is hidden;
        // appliesTo_data() tries their effect.
        QCOMPARE(set.byName("TED").hiddenForControlModes, QList<int>({0, 1}));
        QCOMPARE(set.byName("MPP").hiddenForMotorTypes, QList<int>({4}));
        // A set drops duplicates, so reaching 75 names at the end proves that no two rows share
        // one. Lookup by name would otherwise be ambiguous.
        QSet<QString> names;
        for (int i = 0; i < set.count(); ++i) {
            names.insert(set.at(i).name);
            QCOMPARE(set.at(i).value, 0.0);
        }
        QCOMPARE(names.size(), 75);
    }

    // Every row of the built table in order: a swapped address, scaling or offset would write
    // the wrong register or the wrong value on every apply.
    void everyRow_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("addr");
        QTest::addColumn<double>("scaling");
        QTest::addColumn<double>("offset");
        QTest::addColumn<bool>("readonly");
        QTest::addColumn<QString>("deviceTypes");
        QTest::addColumn<QString>("group");
        int index = 0;
        // Counts the index up by reference, so the order of the calls below is the expected table
        // order. The name serves as the data tag, which everyRow() reads back as the expected
        // name.
        const auto row = [&index](const char *name, int addr, double scaling, double offset,
                                  bool readonly, const char *types, const char *group = "") {
            QTest::newRow(name) << index++ << addr << scaling << offset << readonly
                                << QString::fromLatin1(types) << QString::fromLatin1(group);
        };
        row("VXFWVER", 6014, 1.0, 0.0, true, "Pelton,Varo,Varo Pro");
        row("FWVER", 6010, 1.0, 0.0, true, "Pelton", "IOFWVERGROUP");
        row("HWTYPE", 6020, 1.0, 0.0, true, "Pelton,Varo,Varo Pro");
        row("HWSERIAL", 6002, 1.0, 0.0, true, "Pelton,Varo,Varo Pro");
        row("BUILDREVISION", 6016, 1.0, 0.0, true, "Varo,Varo Pro", "BUILDREVGROUP");
        row("CEI", 573, 1.0, 0.0, false, "Varo,Varo Pro", "ELMODE");
        row("UID", 6003, 1.0, 0.0, true, "Varo,Varo Pro");
        row("OBO", 14, 1.0, 0.0, false, "Varo,Varo Pro");
        row("TRF1", 424, 1.0, 0.0, false, "Varo Pro");
        row("TRF2", 426, 1.0, 0.0, false, "Varo Pro");
        row("TRA1", 425, 1000.0, 0.0, false, "Varo Pro");
        // A scaling that is not a whole number loses precision: 1.0 becomes 10.24, is sent as 10,
        // and would read back as about 0.977.
        row("TRA2", 427, 10.24, 0.0, false, "Varo Pro");
        row("MPP", 571, 1.0, 0.0, false, "Varo Pro", "MPPframe");
        row("NOTCHFILT", 240, 1.0, 0.0, false, "Varo Pro");
        row("TED", 241, 100.0, 0.0, false, "Varo Pro", "torqueEffectGroup");
        row("TEF", 242, 100.0, 0.0, false, "Varo Pro");
        row("TEI", 243, 100.0, 0.0, false, "Varo Pro");
        row("FBR", 565, 1.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("FBD", 493, 1.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("FB2D", 494, 1.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("TBW", 490, 1.0, 0.0, false, "Pelton,Varo,Varo Pro");
        // This row has index 21, which replace() uses directly. A row inserted above it shifts
        // that number.
        row("KVP", 202, 1.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("KVI", 200, 1.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("KPP", 201, 1.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("VFF", 220, 1.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("AFF", 221, 1.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("PFF", 222, 10.24, 0.0, false, "Pelton,Varo,Varo Pro");
        // The only row with an offset other than zero. The raw number is one higher than the shown
        // value: 2 is sent as 3, and raw 1 is read as 0.
        row("CM", 559, 1.0, -1.0, false, "Pelton,Varo,Varo Pro");
        row("MT", 558, 1.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("AD", 230, 1.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("FLAGS", 567, 1.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("MMC", 411, 1000.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("MCC", 410, 1000.0, 0.0, false, "Pelton,Varo,Varo Pro");
        // Kept as a quotient because 16.666... has no exact decimal form. With it a value of 3
        // becomes raw 50.
        row("FOC", 421, 50.0 / 3.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("FOV", 569, 100.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("FUV", 570, 100.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("FPT", 555, 1.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("FVT", 556, 1.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("FEV", 496, 1.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("FMO", 568, 1.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("LSF", 498, 1.0, 0.0, false, "Pelton,Varo,Varo Pro");
        // With this scaling the 32-bit limit is reached early: values above 21474.83647 no longer
        // fit the raw integer.
        row("AXS", 491, 100000.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("AXT", 492, 1.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("FFT", 495, 2500.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("CRI", 562, 1.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("DIV", 561, 1.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("PIF", 6055, 1.0, 0.0, true, "Pelton,Varo,Varo Pro");
        row("MUL", 560, 1.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("CAL", 800, 1.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("CSD", 801, 1.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("CVL", 802, 1.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("CRV", 557, 1.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("MR", 405, 1000.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("ML", 406, 1000.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("MTC", 430, 1.0, 0.0, false, "Pelton,Varo,Varo Pro");
        // The raw number is half the shown value, so 8 is sent as 4. An odd value does not survive
        // the trip: 7 gives 3.5, which rounds to 4 and reads back as 8.
        row("MPC", 566, 0.5, 0.0, false, "Pelton,Varo,Varo Pro");
        row("MMS", 572, 1.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("CAO", 563, 163.84, 0.0, false, "Pelton,Varo,Varo Pro");
        row("HOMING", 806, 1.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("HMV", 804, 1.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("HMA", 803, 1.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("HMH", 808, 1.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("HMT", 415, 1000.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("HHL", 835, 1.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("HLL", 836, 1.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("HMF", 823, 1.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("overrideAddr1", 8120, 1.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("overrideAddr2", 8121, 1.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("overrideAddr3", 8122, 1.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("overrideVal1", 8125, 1.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("overrideVal2", 8126, 1.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("overrideVal3", 8127, 1.0, 0.0, false, "Pelton,Varo,Varo Pro");
        // The last three rows, indexes 72 to 74, form the short final line of the HTML listing.
        row("BED", 911, 1000.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("BER", 910, 1000.0, 0.0, false, "Pelton,Varo,Varo Pro");
        row("BDD", 912, 1.0, 0.0, false, "Pelton,Varo,Varo Pro");
        // Together with the count in tableShape() this shows that the list above covers the whole
        // table, so a row added to the table alone does not go unnoticed.
        QCOMPARE(index, 75);
    }
    // Fetches by position and not by name, so two rows that changed places fail even when their
    // contents are right.
    void everyRow()
    {
        QFETCH(int, index);
        QFETCH(int, addr);
        QFETCH(double, scaling);
        QFETCH(double, offset);
        QFETCH(bool, readonly);
        QFETCH(QString, deviceTypes);
        QFETCH(QString, group);
        // Built once and kept for all data rows, which is fine because nothing here modifies it.
        static const Parameters set = buildParameterTable();
        const Parameter p = set.at(index);
        QCOMPARE(p.name, QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(p.addr, addr);
        // QCOMPARE allows doubles a tiny relative difference, so quotients such as 50/3 need not
        // match to the last bit.
        QCOMPARE(p.scaling, scaling);
        QCOMPARE(p.offset, offset);
        QCOMPARE(p.readonly, readonly);
        QCOMPARE(p.deviceTypes, deviceTypes);
        QCOMPARE(p.groupWidget, group);
    }

    void toDrive_data()
    {
        QTest::addColumn<double>("scaling");
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("raw");
        QTest::newRow("CM 2 -> 3") << 1.0 << -1.0 << 2.0 << 3;
        QTest::newRow("half up") << 1.0 << 0.0 << 2.5 << 3;
        // Halves round away from zero on both sides. Adding 0.5 and rounding down would give -2
        // here.
        QTest::newRow("half away from zero") << 1.0 << 0.0 << -2.5 << -3;
        QTest::newRow("TRA2 1.0 -> 10") << 10.24 << 0.0 << 1.0 << 10;
        QTest::newRow("FOC 3 -> 50") << 50.0 / 3.0 << 0.0 << 3.0 << 50;
        QTest::newRow("MPC 8 poles") << 0.5 << 0.0 << 8.0 << 4;
        // This is 2^32 + 1. Cutting it to 32 bits would give 1, a plausible but wrong register
        // value, so the limit is required instead.
        QTest::newRow("beyond 32 bits saturates") << 1.0 << 0.0 << 4294967297.0 << 2147483647;
        // The value rounds to 2147483648, one more than an int holds, so the limit has to apply to
        // the rounded number too.
        QTest::newRow("just above the top") << 1.0 << 0.0 << 2147483647.6 << 2147483647;
        // The expected minimum is written as a subtraction because 2147483648 does not fit an int.
        // The literal would get a wider type and no longer match the int column.
        QTest::newRow("below the bottom saturates") << 1.0 << 0.0 << -2147483649.0 << -2147483647 - 1;
        QTest::newRow("huge saturates") << 1.0 << 0.0 << 1e300 << 2147483647;
        // The value itself fits, but multiplied by the scaling it is 1e10, so the limit must be
        // applied after scaling.
        QTest::newRow("scaled beyond the top") << 100000.0 << 0.0 << 1e5 << 2147483647;
        // NaN compares false with both limits, so clamping alone does not settle it; the result
        // has to be 0.
        QTest::newRow("nan") << 1.0 << 0.0 << qQNaN() << 0;
    }
    void toDrive()
    {
        QFETCH(double, scaling);
        QFETCH(double, offset);
        QFETCH(double, value);
        QFETCH(int, raw);
        QCOMPARE(entry(scaling, offset).toDrive(value), raw);
    }

    void fromDrive_data()
    {
        // Rows name real parameters, so the scaling and offset come from the built table and are
        // tested along with the conversion.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("raw");
        QTest::addColumn<double>("value");
        QTest::newRow("CM raw 1 -> 0") << "CM" << 1 << 0.0;
        QTest::newRow("MPC raw 4 -> 8") << "MPC" << 4 << 8.0;
        // Reading divides by the scaling: 2500 / 1000 = 2.5.
        QTest::newRow("MMC raw 2500 -> 2.5") << "MMC" << 2500 << 2.5;
        QTest::newRow("KVP negative") << "KVP" << -7 << -7.0;
    }
    void fromDrive()
    {
        QFETCH(QString, name);
        QFETCH(int, raw);
        QFETCH(double, value);
        const Parameter p = buildParameterTable().byName(name);
        QCOMPARE(p.fromDrive(raw), value);
        // The way back must give the same raw number. The rows use values that convert exactly in
        // both directions.
        QCOMPARE(p.toDrive(value), raw);
    }

    void byNameUnknown()
    {
        const Parameters set = buildParameterTable();
        // The lower-case name shows that lookup is case-sensitive, unlike the model match in
        // existsOnDevice().
        for (const QString &name : {QStringLiteral("XYZ"), QStringLiteral("kvp"), QString()}) {
            const Parameter p = set.byName(name);
            QCOMPARE(p.name, QStringLiteral("NULL"));
            QCOMPARE(p.scaling, 1.0);
            QCOMPARE(p.offset, 0.0);
            QCOMPARE(p.value, 0.0);
            QCOMPARE(p.addr, 0);
            QVERIFY(p.readonly);
            QVERIFY(p.widgetBound);
            QCOMPARE(p.deviceTypes, QStringLiteral("Pelton,Varo,Varo Pro"));
        }
        // Index 75 is the first one past the end. Lookup by position returns the same entry for it
        // and for negative indexes.
        QCOMPARE(set.at(75).name, QStringLiteral("NULL"));
        QCOMPARE(set.at(-1).name, QStringLiteral("NULL"));
        // A default-constructed table is empty, so even a known name is missing.
        QCOMPARE(Parameters().byName("KVP").name, QStringLiteral("NULL"));
    }

    // The result of a replacement tells whether the value changed, not whether anything was
    // stored. A caller that relies on it will not hear about a new range.
    void replace()
    {
        Parameters set = buildParameterTable();
        // This is a separate copy; edits to it reach the table only through a replace call.
        Parameter kvp = set.byName("KVP");
        const int index = 21;
        QCOMPARE(set.at(index).name, QStringLiteral("KVP"));

        kvp.min = -5;
        kvp.max = 500;
        QVERIFY(!set.replaceAt(index, kvp)); // only the range changed
        // The new range was stored although the call above returned false.
        QCOMPARE(set.at(index).max, 500.0);

        kvp.value = 12;
        QVERIFY(set.replaceAt(index, kvp));
        // Storing the same value a second time reports no change.
        QVERIFY(!set.replaceAt(index, kvp));
        QCOMPARE(set.byName("KVP").value, 12.0);

        kvp.value = 13;
        QVERIFY(set.replaceByName(kvp));
        QCOMPARE(set.at(index).value, 13.0);

        Parameter unknown;
        unknown.name = QStringLiteral("XYZ");
        unknown.value = 9;
        // The listing holds the names and values of the whole table, so one comparison shows that
        // the refused calls below neither added a row nor altered a value.
        const QString before = set.toHtmlTable();
        QVERIFY(!set.replaceByName(unknown));
        QVERIFY(!set.replaceAt(75, kvp));
        QCOMPARE(set.count(), 75);
        QCOMPARE(set.toHtmlTable(), before);

        // Copies must be independent: 99 goes into the copy while the first table keeps 13.
        Parameters copy = set;
        kvp.value = 99;
        copy.replaceByName(kvp);
        QCOMPARE(set.byName("KVP").value, 13.0);
    }

    // The type list is split at commas, and a piece matches when the model name begins with it,
    // ignoring case. The rows cover both directions of that prefix rule and its odd cases.
    void existsOnDevice_data()
    {
        QTest::addColumn<QString>("deviceTypes");
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("exists");
        QTest::newRow("Pro HC in Varo Pro") << "Varo Pro"
                                            << "VARO Pro HC" << true;
        // The piece "Varo" matches here already, since the model begins with it. Listing "Varo"
        // alone therefore cannot leave the Pro models out.
        QTest::newRow("Pro HC in Varo,Varo Pro") << "Varo,Varo Pro"
                                                 << "VARO Pro HC" << true;
        // The model is shorter than the piece, so it cannot begin with it.
        QTest::newRow("VARO not in Varo Pro") << "Varo Pro"
                                              << "VARO" << false;
        QTest::newRow("VARO HC not in Varo Pro") << "Varo Pro"
                                                 << "VARO HC" << false;
        QTest::newRow("PELTON S in Pelton") << "Pelton"
                                            << "PELTON S" << true;
        QTest::newRow("PELTON not in Varo") << "Varo,Varo Pro"
                                            << "PELTON" << false;
        QTest::newRow("case ignored") << "pelton"
                                      << "Pelton r" << true;
        // The piece occurs in the model but not at its start.
        QTest::newRow("maker prefix does not match") << "Varo"
                                                     << "Quillmark VARO" << false;
        // A trailing comma leaves an empty piece, and every string begins with the empty string. A
        // stray comma in a type list thus opens the parameter to all models.
        QTest::newRow("empty piece matches all") << "Varo,"
                                                 << "PELTON" << true;
        QTest::newRow("unknown model") << "Pelton,Varo,Varo Pro"
                                       << "Unknown device type: 0" << false;
    }
    void existsOnDevice()
    {
        QFETCH(QString, deviceTypes);
        QFETCH(QString, model);
        QFETCH(bool, exists);
        Parameter p;
        p.deviceTypes = deviceTypes;
        QCOMPARE(p.existsOnDevice(model), exists);
    }

    // Three conditions must hold together: the model matches, and neither the control mode nor the
    // motor type is in the parameter's hidden lists.
    void appliesTo_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("controlMode");
        QTest::addColumn<int>("motorType");
        QTest::addColumn<bool>("applies");
        QTest::newRow("TED CM 0") << "TED"
                                  << "VARO Pro" << 0 << 0 << false;
        QTest::newRow("TED CM 1") << "TED"
                                  << "VARO Pro" << 1 << 0 << false;
        QTest::newRow("TED CM 2") << "TED"
                                  << "VARO Pro" << 2 << 0 << true;
        // Control mode 2 is allowed for TED, so only the model can make this false.
        QTest::newRow("TED not on VARO") << "TED"
                                         << "VARO" << 2 << 0 << false;
        QTest::newRow("MPP MT 4") << "MPP"
                                  << "VARO Pro" << 2 << 4 << false;
        QTest::newRow("MPP MT 3") << "MPP"
                                  << "VARO Pro HC" << 2 << 3 << true;
        // Mode 0 and motor type 4 hide TED and MPP above, but not a parameter that does not list
        // them.
        QTest::newRow("FWVER on Pelton") << "FWVER"
                                         << "PELTON" << 0 << 4 << true;
        QTest::newRow("FWVER on Varo") << "FWVER"
                                       << "VARO Pro" << 0 << 0 << false;
    }
    void appliesTo()
    {
        QFETCH(QString, name);
        QFETCH(QString, model);
        QFETCH(int, controlMode);
        QFETCH(int, motorType);
        QFETCH(bool, applies);
        QCOMPARE(buildParameterTable().byName(name).appliesTo(model, controlMode, motorType),
                 applies);
    }

    void htmlTable()
    {
        Parameters set = buildParameterTable();
        // Lookup gives a copy, so the changed entry has to be put back for the listing to show it.
        auto setValue = [&set](const char *name, double v) {
            Parameter p = set.byName(name);
            p.value = v;
            set.replaceByName(p);
        };
        setValue("VXFWVER", 1086);
        // The serial number is cut to a whole number, not rounded: 123456.9 is listed as 123456.
        setValue("HWSERIAL", 123456.9);
        // UID and BUILDREVISION are listed in hexadecimal with only the low 30 bits kept, so -1
        // becomes 3fffffff.
        setValue("UID", -1);
        // This is hexadecimal deadbeef, above the signed 32-bit range. Dropping the top two bits
        // turns the leading d into 1, giving 1eadbeef.
        setValue("BUILDREVISION", 3735928559.0);
        setValue("FOC", 1.0 / 3.0);
        // Other values get six significant digits, so a number this large switches to exponent
        // form.
        setValue("AXS", 1234567);
        const QString html = set.toHtmlTable();

        QVERIFY(html.startsWith("<h2>Parameters</h2><table class=\"paramslist\"><tr>"));
        QVERIFY(html.endsWith("</tr>\n</table>"));
        // Four entries go in a line: 75 = 18 * 4 + 3, hence 19 lines. Each entry has a name cell
        // and a value cell, hence 150 cells.
        QCOMPARE(html.count("<tr>"), 19);
        QCOMPARE(html.count("</tr>\n"), 19);
        QCOMPARE(html.count("<td>"), 150);
        const QStringList rows = html.split('\n');
        // One more than the 19 line ends, because the closing table tag follows the last of them.
        QCOMPARE(rows.size(), 20);
        QCOMPARE(rows.at(18).count("<td>"), 6); // the last row holds three entries
        // Only the end is compared, as the heading and the table tag stand on the same line as the
        // first row.
        QVERIFY(
            rows.at(0).endsWith("<tr><td>VXFWVER</td><td>1086</td><td>FWVER</td><td>0</td>"
                                "<td>HWTYPE</td><td>0</td><td>HWSERIAL</td><td>123456</td></tr>"));
        QVERIFY(html.contains("<td>UID</td><td>3fffffff</td>"));
        QVERIFY(html.contains("<td>BUILDREVISION</td><td>1eadbeef</td>"));
        QVERIFY(html.contains("<td>FOC</td><td>0.333333</td>"));
        QVERIFY(html.contains("<td>AXS</td><td>1.23457e+06</td>"));
        QVERIFY(
            html.contains("<td>overrideVal2</td><td>0</td><td>overrideVal3</td><td>0</td></tr>\n"
                          "<tr><td>BED</td><td>0</td><td>BER</td><td>0</td>"
                          "<td>BDD</td><td>0</td></tr>\n</table>"));

        // An empty table must not leave an empty row behind.
        QCOMPARE(Parameters().toHtmlTable(),
                 QStringLiteral("<h2>Parameters</h2><table class=\"paramslist\"></table>"));
    }

    // Values loaded from a file may lie far outside any drive integer.
    void htmlIntegerCellsOutOfRange_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("cell");
        // Integer cells stop at the signed 64-bit limits instead of overflowing; NaN becomes 0.
        QTest::newRow("serial huge") << "HWSERIAL" << 1e300 << "9223372036854775807";
        QTest::newRow("serial huge negative") << "HWSERIAL" << -1e300 << "-9223372036854775808";
        QTest::newRow("serial nan") << "HWSERIAL" << qQNaN() << "0";
        QTest::newRow("serial infinite") << "HWSERIAL" << qInf() << "9223372036854775807";
        // The limit 2^63 - 1 has all its low bits set, so the 30 that are kept read 3fffffff.
        QTest::newRow("uid huge") << "UID" << 1e300 << "3fffffff";
        QTest::newRow("revision nan") << "BUILDREVISION" << qQNaN() << "0";
        // The lower limit, -2^63, has only its top bit set, so nothing remains in the low 30.
        QTest::newRow("revision huge negative") << "BUILDREVISION" << -1e300 << "0";
    }
    void htmlIntegerCellsOutOfRange()
    {
        QFETCH(QString, name);
        QFETCH(double, value);
        QFETCH(QString, cell);
        Parameters set = buildParameterTable();
        Parameter p = set.byName(name);
        p.value = value;
        set.replaceByName(p);
        const QString html = set.toHtmlTable();
        // Name and value are matched as a pair, since a bare 0 cell occurs many times in the
        // listing.
        QVERIFY2(html.contains("<td>" + name + "</td><td>" + cell + "</td>"), qPrintable(html));
    }

    void queuedSignalType()
    {
        registerParametersMetaType();
        // The lookup by name comes before qMetaTypeId(), which would register the type itself and
        // hide a missing registration.
        const QMetaType type = QMetaType::fromName("Parameters");
        QVERIFY(type.isValid());
        QCOMPARE(type.id(), qMetaTypeId<Parameters>());
    }
};

// No application object is created; these tests need neither an event loop nor widgets.
QTEST_APPLESS_MAIN(TstParameters)
#include "tst_parameters.moc"
