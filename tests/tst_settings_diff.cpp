/*
 * Checks how a settings file is compared with a drive's parameter set. A test builds the drive set
 * in memory, changes entries in a copy, writes that copy through DrcBuilder and passes the drive
 * set, the path and modelOf to diffSettings. The result is then checked as lists of rows, as text
 * cells or as JSON. Rows that count sit in differences, rows that do not sit in notWritten, and a
 * refused file leaves both empty. The files go into one temporary directory shared by the tests.
 */
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

#include "fieldvalue.h"
#include "parametertable.h"
#include "settingsdiff.h"
#include "settingsdifftext.h"
#include "tst_drc_builder.h"

namespace {

// Integer division keeps the thousands: 11001 / 1000 is 11 and gives VARO Pro, 4000 / 1000 is 4
// and gives PELTON. Type 0 would also come out as PELTON, so a result without a model has to be
// decided by diffSettings, not here.
QString modelOf(int hwType)
{
    return hwType / 1000 == 11 ? QStringLiteral("VARO Pro") : QStringLiteral("PELTON");
}

// The table as a drive of that type reports it: every value 1 in the range 0 to 100 (as the
// pages hold it: the packed words through their fields), the device type set, the parameters
// the model lacks at -1, no register overridden.
Parameters driveSet(int hwType)
{
    Parameters set = buildParameterTable();
    for (int i = 0; i < set.count(); ++i) {
        Parameter p = set.at(i);
        p.min = 0;
        p.max = 100;
        // The -1 marks a parameter the model lacks; a comparison shows it as "-" instead of a
        // number, as the TRF1 row expects for type 4000.
        p.value = p.existsOnDevice(modelOf(hwType)) ? 1 : -1;
        if (p.name == QLatin1String("HWTYPE"))
            p.value = hwType;
        // The general rule above would leave a 1 here, which would read as an override aimed at
        // address 1.
        if (p.name.startsWith(QLatin1String("overrideAddr")))
            p.value = 0;
        set.replaceAt(i, p);
    }
    // This step has to come last: it turns the plain values into what the fields hold, so that an
    // unchanged copy written to a file compares as equal.
    return appliedValues(set);
}

// Changes the value and the top of the range together, because a load clamps a value to the
// maximum in the file: 150 with a maximum of 100 would arrive as 100. byName hands out a copy, so
// the entry must be put back with replaceByName.
void setEntry(Parameters &set, const QString &name, double value, double max)
{
    Parameter p = set.byName(name);
    p.value = value;
    p.max = max;
    set.replaceByName(p);
}

void setValue(Parameters &set, const QString &name, double value)
{
    Parameter p = set.byName(name);
    p.value = value;
    set.replaceByName(p);
}

// Keeps the order of the rows, so a comparison with an expected list checks the table order as
// well as the names.
QStringList names(const QList<SettingDifference> &rows)
{
    QStringList out;
    for (const SettingDifference &d : rows)
        out << d.name;
    return out;
}

} // namespace

// A settings file compared with a drive's set (or another file's): the values that differ,
// in table order, and what a load and an apply would not bring to the drive.
class TstSettingsDiff : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    QString write(const DrcBuilder &builder)
    {
        // The counter gives every call its own file name, starting at f1.drc, so a test can write
        // a second file without touching the first.
        static int n = 0;
        const QString path = dir.filePath(QStringLiteral("f%1.drc").arg(++n));
        builder.write(path);
        return path;
    }

private slots:
    void sameSettingsAreEqual()
    {
        const Parameters drive = driveSet(11001);
        const SettingsDiff diff = diffSettings(drive, write(DrcBuilder().entries(drive)), modelOf);
        QVERIFY(diff.equal());
        QCOMPARE(diff.baseModel, QStringLiteral("VARO Pro"));
        // Equal sets still give the heading line, with the two given labels as column titles and
        // no rows below it.
        QCOMPARE(settingsDiffText(diff, "Drive", "f.drc"),
                 QStringLiteral("Name  Drive  f.drc  Range  Not applied\n"));
    }

    // What a load and an apply would give the drive, each kind of difference with the reason
    // a load would not apply it; values never written are listed apart and do not count.
    void differences_data()
    {
        QTest::addColumn<int>("hwType");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("fileMax"); // the range's top in the file
        // The expected text of one row: name, the drive's value, the file's value, the drive's
        // range and the reason a load would not apply it, empty if there is none.
        QTest::addColumn<QStringList>("cells");
        // True if the row belongs in notWritten, where it does not make the sets unequal.
        QTest::addColumn<bool>("apart");
        QTest::newRow("in range") << 11001 << "KVP" << 55.0 << 100.0
                                  << QStringList{"KVP", "1", "55", "0 to 100", ""} << false;
        QTest::newRow("with its unit")
            << 11001 << "MMC" << 7.5 << 100.0 << QStringList{"MMC", "1 A", "7.5 A", "0 to 100", ""}
            << false;
        // 55.6 becomes 55, not 56. The cell shows the file's own number too, because it is not
        // what the drive would get.
        QTest::newRow("a whole-number field truncates")
            << 11001 << "KVP" << 55.6 << 100.0
            << QStringList{"KVP", "1", "55 (55.6 in the file)", "0 to 100", ""} << false;
        QTest::newRow("a decimal field rounds to its decimals")
            << 11001 << "MMC" << 7.4996 << 100.0
            << QStringList{"MMC", "1 A", "7.5 A (7.4996 in the file)", "0 to 100", ""} << false;
        // The file's maximum of 60 cuts 80 down to 60, while the range cell still shows the
        // drive's 0 to 100.
        QTest::newRow("the file's maximum clamps")
            << 11001 << "KVP" << 80.0 << 60.0
            << QStringList{"KVP", "1", "60 (80 in the file)", "0 to 100", ""} << false;
        // The odd 7 arrives as 8, since poles come in pairs.
        QTest::newRow("as the drive gets it: pole pairs")
            << 11001 << "MPC" << 7.0 << 100.0
            << QStringList{"MPC", "1 magnetic poles", "8 magnetic poles (7 in the file)",
                           "0 to 100", ""}
            << false;
        // A 7 that is not in the list turns into -1, which lies below the drive's minimum of 0;
        // that is why a range reason appears although 7 itself is within 0 to 100.
        QTest::newRow("a choice outside its list is none")
            << 11001 << "MT" << 7.0 << 100.0
            << QStringList{"MT", "1", "-1 (7 in the file)", "0 to 100",
                           "outside the drive's range 0 to 100"}
            << false;
        // The file's maximum is raised to 200 so that 150 gets past the clamp and meets the
        // drive's limit of 100.
        QTest::newRow("out of range")
            << 11001 << "KVP" << 150.0 << 200.0
            << QStringList{"KVP", "1", "150", "0 to 100", "outside the drive's range 0 to 100"}
            << false;
        // The 5000 is shown as it stands although the file's maximum is 100.
        QTest::newRow("read-only")
            << 11001 << "PIF" << 5000.0 << 100.0
            << QStringList{"PIF", "1", "5000", "0 to 100", "read-only: never written to a drive"}
            << true;
        QTest::newRow("serial number") << 11001 << "HWSERIAL" << 4711.0 << 100.0
                                       << QStringList{"HWSERIAL", "1", "4711", "0 to 100",
                                                      "read-only: never written to a drive"}
                                       << true;
        // The cells are hexadecimal: 4711 is 0x1267, and the range's top of 100 is 0x64.
        QTest::newRow("unique id")
            << 11001 << "UID" << 4711.0 << 100.0
            << QStringList{"UID", "1", "1267", "0 to 64", "read-only: never written to a drive"}
            << true;
        QTest::newRow("not on the model")
            << 4000 << "TRF1" << 2.0 << 100.0
            << QStringList{"TRF1", "-", "2", "-", "a PELTON has no such parameter"} << true;
        QTest::newRow("another device type")
            << 11001 << "HWTYPE" << 4000.0 << 100.0
            << QStringList{"HWTYPE", "11001", "4000", "0 to 100",
                           "another device type: only compared, never loaded"}
            << true;
    }
    void differences()
    {
        QFETCH(int, hwType);
        QFETCH(QString, name);
        QFETCH(double, value);
        QFETCH(double, fileMax);
        QFETCH(QStringList, cells);
        QFETCH(bool, apart);
        const Parameters drive = driveSet(hwType);
        Parameters file = drive;
        setEntry(file, name, value, fileMax);
        const SettingsDiff diff = diffSettings(drive, write(DrcBuilder().entries(file)), modelOf);
        // A row listed apart does not count, so the sets are equal exactly when the changed value
        // is one of those.
        QCOMPARE(diff.equal(), apart);
        const QList<SettingDifference> &rows = apart ? diff.notWritten : diff.differences;
        QCOMPARE(names(rows), QStringList{name});
        // The other list must stay empty, or the same value would be reported twice.
        QCOMPARE(names(apart ? diff.differences : diff.notWritten), QStringList());
        QCOMPARE(settingDifferenceCells(rows.first(), diff.baseModel), cells);
        // A different device type gives a warning on top of its row, but no refusal, as the last
        // check shows.
        QCOMPARE(diff.warning.startsWith("Warning: the loaded file is saved on different device"),
                 name == "HWTYPE");
        QVERIFY(diff.refusal.isEmpty());
    }

    // A file the load refuses changes nothing: it is only refused, no value of it is listed
    // (a value that is no number is never shown as 0).
    void refusedFileListsNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal");
        // The valid KVP comes first and its 30 differs from the drive's 1, so it would show up as
        // a difference if elements were listed before the whole file is checked.
        QTest::newRow("unknown name")
            << "1\\name=KVP\n1\\value=30\n1\\min=0\n1\\max=32767\n2\\name=XYZ\n2\\value=4\n"
               "2\\min=0\n2\\max=9\nsize=2\n"
            << "Attempt to load a file with unknown parameter XYZ.";
        QTest::newRow("value that is no number")
            << "1\\name=MMC\n1\\value=20\n1\\min=0\n1\\max=30\n2\\name=KVP\n2\\value=abc\n"
               "2\\min=0\n2\\max=32767\nsize=2\n"
            << "Error reading settings from file ";
        // 16938 is 16384 + 554: bit 14 is set on top of register 554, and the refusal names both
        // numbers.
        QTest::newRow("override aimed at the system command")
            << "1\\name=overrideAddr1\n1\\value=16938\n1\\min=0\n1\\max=65535\nsize=1\n"
            << "Parameter override 1 in the file aims at drive address 16938 (register 554)";
    }
    void refusedFileListsNothing()
    {
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        const QString path = dir.filePath("refused.drc");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(("[Header]\nDRCVersion=110\n[QMT3Params]\n" + text).toUtf8());
        f.close();
        const SettingsDiff diff = diffSettings(driveSet(11001), path, modelOf);
        // Compares just the beginning, because a message may go on with the path or further
        // details.
        QVERIFY2(diff.refusal.startsWith(refusal), qPrintable(diff.refusal));
        // A refused file has no rows but must not pass as equal, or a caller asking just equal()
        // would take it for a match.
        QVERIFY(!diff.equal());
        QVERIFY(diff.differences.isEmpty());
        QVERIFY(diff.notWritten.isEmpty());
    }

    // Differences are those a drive would see: equal integers are equal; identity values
    // never count; of a name written twice the later one loads.
    void whatCountsAsADifference()
    {
        const Parameters drive = driveSet(11001);
        Parameters file = drive;
        setValue(file, "TRA2", drive.byName("TRA2").value + 0.001); // its field has 2 decimals
        setValue(file, "HWSERIAL", 4711);
        setValue(file, "VXFWVER", 3000);
        // CAL is written twice here with the drive's own value of 1, which neither refuses the
        // file nor counts as a difference.
        const QString path = write(DrcBuilder().named("CAL", 1).entries(file));
        const SettingsDiff same = diffSettings(drive, path, modelOf);
        QVERIFY(same.equal());
        // The names come in table order, although HWSERIAL was changed before VXFWVER.
        QCOMPARE(names(same.notWritten), QStringList({"VXFWVER", "HWSERIAL"}));

        // The drive's CAL of 1 is written first and a CAL of 77 is appended after it; the row
        // expected below shows that the last one wins.
        const QString twice = write(DrcBuilder().entries(drive).entry([&] {
            Parameter cal = drive.byName("CAL");
            cal.value = 77;
            return cal;
        }()));
        QCOMPARE(names(diffSettings(drive, twice, modelOf).differences), QStringList{"CAL"});
    }

    // Before a drive was identified (device type 0) neither the model nor the range is
    // checked, and the device type is not compared.
    void unidentifiedBase()
    {
        const Parameters table = buildParameterTable();
        Parameters file = driveSet(4000);
        setValue(file, "KVP", 500);
        const SettingsDiff diff = diffSettings(table, write(DrcBuilder().entries(file)), modelOf);
        // modelOf would answer PELTON for type 0, so an empty model shows that its answer is not
        // used for an unidentified drive.
        QVERIFY(diff.baseModel.isEmpty());
        QVERIFY(diff.warning.isEmpty());
        QVERIFY(!names(diff.differences + diff.notWritten).contains("HWTYPE"));
        for (const SettingDifference &d : diff.differences) {
            if (d.name == QLatin1String("KVP"))
                QVERIFY(d.notApplied.isEmpty());
        }
    }

    // A file the load refuses for its version, or cannot read, says so.
    void refusedFiles()
    {
        const Parameters drive = driveSet(11001);
        // The entries match the drive's exactly, so it is the version alone that keeps the result
        // from being equal.
        const SettingsDiff version = diffSettings(
            drive, write(DrcBuilder().version("DRCVersion", "120").entries(drive)), modelOf);
        QVERIFY(version.refusal.startsWith("Unsupported file type or version."));
        QVERIFY(!version.equal());
        const SettingsDiff missing = diffSettings(drive, dir.filePath("none.drc"), modelOf);
        QVERIFY(missing.refusal.startsWith("Error reading settings from file "));
        QVERIFY(missing.differences.isEmpty());
    }

    void json()
    {
        const Parameters drive = driveSet(11001);
        Parameters file = drive;
        // 150.0004 rounds to 150 as the drive would get it, and the maximum of 200 keeps the
        // file's clamp from cutting it to 100. Both numbers are in the JSON: "file" holds 150 and
        // "inFile" 150.0004.
        setEntry(file, "MMC", 150.0004, 200);
        setValue(file, "HWSERIAL", 4711);
        const SettingsDiff diff = diffSettings(drive, write(DrcBuilder().entries(file)), modelOf);
        const QJsonObject o = settingsDiffJson(diff, "", "");
        QCOMPARE(o.value("equal").toBool(), false);
        const QJsonArray rows = o.value("differences").toArray();
        QCOMPARE(rows.size(), 1);
        const QJsonObject mmc = rows.at(0).toObject();
        QCOMPARE(mmc.value("base").toDouble(), 1.0);
        QCOMPARE(mmc.value("file").toDouble(), 150.0);
        QCOMPARE(mmc.value("inFile").toDouble(), 150.0004);
        // The limit reported is the drive's 100, not the file's 200.
        QCOMPARE(mmc.value("max").toDouble(), 100.0);
        QCOMPARE(mmc.value("unit").toString(), QStringLiteral("A"));
        // The JSON carries short codes for the reasons, in an array, where the text form has
        // sentences.
        QCOMPARE(mmc.value("notApplied").toArray(), QJsonArray{"outOfRange"});
        const QJsonArray apart = o.value("notWritten").toArray();
        QCOMPARE(apart.size(), 1);
        QCOMPARE(apart.at(0).toObject().value("name").toString(), QStringLiteral("HWSERIAL"));
        QCOMPARE(apart.at(0).toObject().value("notApplied").toArray(), QJsonArray{"readOnly"});
    }
};

// Runs the tests without an application object. The moc file is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TstSettingsDiff)
#include "tst_settings_diff.moc"
