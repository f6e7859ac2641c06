#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

#include "parametertable.h"
#include "settingsdiff.h"
#include "settingsdifftext.h"
#include "tst_drc_builder.h"

namespace {

QString modelOf(int hwType)
{
    return hwType / 1000 == 11 ? QStringLiteral("VARO Pro") : QStringLiteral("PELTON");
}

// The table as a drive of that type reports it: every value 10 in the range 0 to 100, the
// device type set, the parameters the model lacks at -1, no register overridden.
Parameters driveSet(int hwType)
{
    Parameters set = buildParameterTable();
    for (int i = 0; i < set.count(); ++i) {
        Parameter p = set.at(i);
        p.min = 0;
        p.max = 100;
        p.value = p.existsOnDevice(modelOf(hwType)) ? 10 : -1;
        if (p.name == QLatin1String("HWTYPE"))
            p.value = hwType;
        if (p.name.startsWith(QLatin1String("overrideAddr")))
            p.value = 0;
        set.replaceAt(i, p);
    }
    return set;
}

void setValue(Parameters &set, const QString &name, double value)
{
    Parameter p = set.byName(name);
    p.value = value;
    set.replaceByName(p);
}

QStringList names(const SettingsDiff &diff)
{
    QStringList out;
    for (const SettingDifference &d : diff.differences)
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
        QCOMPARE(settingsDiffText(diff, "Drive", "f.drc"),
                 QStringLiteral("Name  Drive  f.drc  Range  Not applied\n"));
    }

    // Each kind of difference, with the reason a load would not apply it.
    void differences_data()
    {
        QTest::addColumn<int>("hwType");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("value");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("in range") << 11001 << "KVP" << 55.0
                                  << QStringList{"KVP", "10", "55", "0 to 100", ""};
        QTest::newRow("with its unit")
            << 11001 << "MMC" << 7.5 << QStringList{"MMC", "10 A", "7.5 A", "0 to 100", ""};
        QTest::newRow("out of range")
            << 11001 << "KVP" << 150.0
            << QStringList{"KVP", "10", "150", "0 to 100", "outside the drive's range 0 to 100"};
        QTest::newRow("read-only")
            << 11001 << "PIF" << 5000.0
            << QStringList{"PIF", "10", "5000", "0 to 100", "read-only: never written to a drive"};
        QTest::newRow("not on the model")
            << 4000 << "TRF1" << 2.0
            << QStringList{"TRF1", "-", "2", "-", "a PELTON has no such parameter"};
        QTest::newRow("another device type")
            << 11001 << "HWTYPE" << 4000.0
            << QStringList{"HWTYPE", "11001", "4000", "0 to 100",
                           "another device type: only compared, never loaded"};
    }
    void differences()
    {
        QFETCH(int, hwType);
        QFETCH(QString, name);
        QFETCH(double, value);
        QFETCH(QStringList, cells);
        const Parameters drive = driveSet(hwType);
        Parameters file = drive;
        setValue(file, name, value);
        const SettingsDiff diff = diffSettings(drive, write(DrcBuilder().entries(file)), modelOf);
        QVERIFY(!diff.equal());
        QCOMPARE(names(diff), QStringList{name});
        QCOMPARE(settingDifferenceCells(diff.differences.first(), diff.baseModel), cells);
        QCOMPARE(diff.warning.startsWith("Warning: the loaded file is saved on different device"),
                 name == "HWTYPE");
        QVERIFY(diff.refusal.isEmpty());
    }

    // A name this program does not know refuses the whole file; the other differences are
    // still listed, in table order, the unknown name last.
    void unknownNameRefusesTheFile()
    {
        const Parameters drive = driveSet(11001);
        Parameters file = drive;
        setValue(file, "MMC", 20);
        setValue(file, "KVP", 30);
        const QString path = write(DrcBuilder().named("XYZ", 4).entries(file));
        const SettingsDiff diff = diffSettings(drive, path, modelOf);
        QVERIFY(diff.refusal.startsWith("Attempt to load a file with unknown parameter XYZ."));
        QCOMPARE(names(diff), QStringList({"KVP", "MMC", "XYZ"}));
        const SettingDifference unknown = diff.differences.last();
        QVERIFY(std::isnan(unknown.base));
        QCOMPARE(settingDifferenceCells(unknown, diff.baseModel),
                 QStringList({"XYZ", "-", "4", "-", "unknown name: the file does not load"}));
    }

    // Differences are those a drive would see: equal integers are equal; identity values
    // never count; of a name written twice the later one loads.
    void whatCountsAsADifference()
    {
        const Parameters drive = driveSet(11001);
        Parameters file = drive;
        setValue(file, "TRA2", 9.98); // 102.2 -> 102 like 10 * 10.24 = 102.4
        setValue(file, "HWSERIAL", 4711);
        setValue(file, "VXFWVER", 3000);
        const QString path = write(DrcBuilder().named("CAL", 77).entries(file));
        QVERIFY(diffSettings(drive, path, modelOf).equal());

        const QString twice = write(DrcBuilder().entries(drive).named("CAL", 77));
        QCOMPARE(names(diffSettings(drive, twice, modelOf)), QStringList{"CAL"});
    }

    // Before a drive was identified (device type 0) neither the model nor the range is
    // checked, and the device type is not compared.
    void unidentifiedBase()
    {
        const Parameters table = buildParameterTable();
        Parameters file = driveSet(4000);
        setValue(file, "KVP", 500);
        const SettingsDiff diff = diffSettings(table, write(DrcBuilder().entries(file)), modelOf);
        QVERIFY(diff.baseModel.isEmpty());
        QVERIFY(diff.warning.isEmpty());
        QVERIFY(!names(diff).contains("HWTYPE"));
        for (const SettingDifference &d : diff.differences) {
            if (d.name == QLatin1String("KVP"))
                QVERIFY(d.notApplied.isEmpty());
        }
    }

    // A file the load refuses for its version, or cannot read, says so.
    void refusedFiles()
    {
        const Parameters drive = driveSet(11001);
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
        setValue(file, "MMC", 150);
        const QString path = write(DrcBuilder().named("XYZ", 4).entries(file));
        const SettingsDiff diff = diffSettings(drive, path, modelOf);
        const QJsonObject o = settingsDiffJson(diff, "refused", "");
        QCOMPARE(o.value("equal").toBool(), false);
        QCOMPARE(o.value("refusal").toString(), QStringLiteral("refused"));
        const QJsonArray rows = o.value("differences").toArray();
        QCOMPARE(rows.size(), 2);
        const QJsonObject mmc = rows.at(0).toObject();
        QCOMPARE(mmc.value("base").toDouble(), 10.0);
        QCOMPARE(mmc.value("file").toDouble(), 150.0);
        QCOMPARE(mmc.value("max").toDouble(), 100.0);
        QCOMPARE(mmc.value("unit").toString(), QStringLiteral("A"));
        QCOMPARE(mmc.value("notApplied").toArray(), QJsonArray{"outOfRange"});
        const QJsonObject xyz = rows.at(1).toObject();
        QVERIFY(!xyz.contains("base"));
        QCOMPARE(xyz.value("notApplied").toArray(), QJsonArray{"unknownName"});
    }
};

QTEST_APPLESS_MAIN(TstSettingsDiff)
#include "tst_settings_diff.moc"
