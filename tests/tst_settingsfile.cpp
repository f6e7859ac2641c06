/*
 * Checks saving a parameter set to a settings file and loading it back. Most tests write a file
 * with DrcBuilder or by hand, load it into a fresh table and check both the returned text and the
 * values left in the set. An empty text means success; a refusal must leave the set as it was,
 * while the device type warning comes back although the values were loaded. The save tests look at
 * the disk instead: what replaced the old file, what was left behind and which reason was given.
 * The files live in a temporary directory that the test object owns.
 */
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <limits>

#include "parametertable.h"
#include "settingsfile.h"
#include "tst_drc_builder.h"
#include "tst_smallfs.h"

namespace {

// Every type other than 4000, even 0, is named VARO Pro. A load puts these names into its device
// type warning.
QString typeName(int type)
{
    return type == 4000 ? QStringLiteral("PELTON") : QStringLiteral("VARO Pro");
}

// byName hands out a copy, so the change has no effect until replaceByName stores it.
void setValue(Parameters &set, const QString &name, double value)
{
    Parameter p = set.byName(name);
    p.value = value;
    set.replaceByName(p);
}

// Every entry with its own value and range, the device type of a Varo Pro.
Parameters distinctSet()
{
    Parameters set = buildParameterTable();
    for (int i = 0; i < set.count(); ++i) {
        Parameter p = set.at(i);
        // The index makes the numbers distinct, so a mix-up between entries shows. For index 2 the
        // value is 3.1, the minimum -2.3 and the maximum 1000000 + 2/7. The highest value, 111.1
        // at index 74, is far below the maximum, so clamping changes nothing.
        p.value = i * 1.5 + 0.1;
        p.min = -i - 0.3;
        p.max = 1e6 + i / 7.0;
        set.replaceAt(i, p);
    }
    // Overwrites the numbered value, because a load compares this entry with the type in the set.
    setValue(set, "HWTYPE", 11001);
    return set;
}

// A file that cannot be opened reads as empty text, so a check for its content fails instead of
// passing unnoticed.
QString readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

// Settings files: layout, round trip, the checks of a load and how a save replaces a file.
class TstSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this first and skips the other tests if it fails; without the directory no path
    // below would work.
    void initTestCase() { QVERIFY(dir.isValid()); }

    void roundTripOfAllEntries()
    {
        const Parameters saved = distinctSet();
        const QString path = file("round.drc");
        QCOMPARE(saveSettings(saved, path), QString());
        const QString text = readAll(path);
        // Elements are counted from 1 in the file and from 0 in the table: "75\name=BDD" is the
        // entry at index 74.
        for (const char *line : {"[Header]", "DRCVersion=110", "VorlaneVersion=1.10.0-BETA1",
                                 "VorlaneVersionInt=11000", "[QMT3Params]", "1\\name=VXFWVER",
                                 "1\\addr=6014", "1\\readonly=true", "6\\readonly=false",
                                 "75\\name=BDD", "size=75"})
            QVERIFY2(text.contains(QLatin1String(line)), line);

        Parameters loaded = buildParameterTable();
        // The same type as in the saved set; otherwise the load would return the device type
        // warning instead of an empty text.
        setValue(loaded, "HWTYPE", 11001);
        QCOMPARE(loadSettings(loaded, path, typeName), QString());
        QCOMPARE(loaded.count(), 75);
        QCOMPARE(loaded.byName("HWTYPE").value, 11001.0);
        for (int i = 0; i < 75; ++i) {
            const Parameter a = saved.at(i);
            const Parameter b = loaded.at(i);
            if (a.name == QLatin1String("HWTYPE"))
                continue; // only compared, never taken
            QCOMPARE(b.name, a.name);
            QCOMPARE(b.addr, a.addr);
            QCOMPARE(b.scaling, a.scaling); // exact: 50/3 reads back the same
            QCOMPARE(b.offset, a.offset);
            QCOMPARE(b.readonly, a.readonly);
            QCOMPARE(b.min, a.min);
            QCOMPARE(b.max, a.max);
            // These four describe the drive and its firmware, so their value comes back as -1
            // whatever the file holds. Their address, scaling and range are still compared above.
            if (QStringList{"VXFWVER", "FWVER", "HWSERIAL", "BUILDREVISION"}.contains(a.name))
                QCOMPARE(b.value, -1.0);
            else
                QCOMPARE(b.value, a.value);
        }
        // What the file does not hold comes from the table.
        const Parameter ted = loaded.byName("TED");
        QCOMPARE(ted.groupWidget, QStringLiteral("torqueEffectGroup"));
        QCOMPARE(ted.hiddenForControlModes, QList<int>({0, 1}));
        QVERIFY(!ted.appliesTo("VARO Pro", 1, 0));
        QVERIFY(!loaded.byName("FLAGS").widgetBound);
        QCOMPARE(loaded.byName("CM").deviceTypes, QStringLiteral("Pelton,Varo,Varo Pro"));
    }

    void versions_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("savedWith");
        // The exact text the load returns; empty means the file is accepted.
        QTest::addColumn<QString>("result");
        const QString refused =
            QStringLiteral("Unsupported file type or version. Try with later Vorlane version.");
        QTest::newRow("100 loads like 110") << "DRCVersion" << "100" << "1.9.0" << "";
        QTest::newRow("key in any letter case") << "drcversion" << "110" << "1.9.0" << "";
        QTest::newRow("120 refused with the saving version")
            << "DRCVersion" << "120" << "2.0.1"
            << refused + " File was saved with Vorlane version 2.0.1.";
        // Without a saving version the sentence about it is left out, not shown with a gap.
        QTest::newRow("no program version: no note") << "DRCVersion" << "120" << "" << refused;
        QTest::newRow("no file version") << "DRCVersion" << "" << "1.9.0"
                                         << refused + " File was saved with Vorlane version 1.9.0.";
        QTest::newRow("not a number") << "DRCVersion" << "abc" << "" << refused;
    }
    void versions()
    {
        QFETCH(QString, key);
        QFETCH(QString, version);
        QFETCH(QString, savedWith);
        QFETCH(QString, result);
        // The row's tag serves as the file name, which keeps the rows from sharing a file.
        const QString path = file(QTest::currentDataTag() + QStringLiteral(".drc"));
        QVERIFY(DrcBuilder().version(key, version).savedWith(savedWith).named("KVP", 77).write(path));
        Parameters set = buildParameterTable();
        QCOMPARE(loadSettings(set, path, typeName), result);
        // A fresh table holds 0 for KVP, so 77 shows that the file was loaded and 0 that it was
        // refused.
        QCOMPARE(set.byName("KVP").value, result.isEmpty() ? 77.0 : 0.0);
    }

    // One unknown element refuses the whole file, even the valid elements before it.
    void unknownParameter()
    {
        const QString path = file("unknown.drc");
        // A valid element stands on either side of the unknown one, and KVP keeping its 0 below
        // shows that the names are checked before values are stored.
        QVERIFY(DrcBuilder().named("KVP", 77).named("XYZ", 1).named("KVI", 5).write(path));
        Parameters set = buildParameterTable();
        QCOMPARE(loadSettings(set, path, typeName),
                 QStringLiteral("Attempt to load a file with unknown parameter XYZ. Possibly "
                                "Vorlane version too old, try later version. File was saved with "
                                "Vorlane version 1.9.0."));
        QCOMPARE(set.byName("KVP").value, 0.0);
        // An empty set knows no parameter at all.
        Parameters empty;
        // The load does not add entries to a set: even KVP is unknown here and the count stays at
        // 0.
        QVERIFY(loadSettings(empty, path, typeName).startsWith("Attempt to load"));
        QCOMPARE(empty.count(), 0);
    }

    void deviceTypeWarning_data()
    {
        QTest::addColumn<double>("connectedType");
        QTest::addColumn<QString>("result");
        QTest::newRow("Varo connected")
            << 11001.0
            << "Warning: the loaded file is saved on different device type <b>PELTON</b> while "
               "connected device type is <b>VARO Pro</b>. Some settings and their value ranges "
               "may be incompatible. Apply button might cause connection error if any parameter "
               "value is out of supported bounds.";
        // Type 0 stands for no drive, so there is nothing to compare with and no warning.
        QTest::newRow("nothing connected") << 0.0 << "";
    }
    void deviceTypeWarning()
    {
        QFETCH(double, connectedType);
        QFETCH(QString, result);
        const QString path = file(QTest::currentDataTag() + QStringLiteral(".drc"));
        QVERIFY(DrcBuilder().named("HWTYPE", 4000).named("KVP", 77).write(path));
        Parameters set = buildParameterTable();
        setValue(set, "HWTYPE", connectedType);
        // A text that is not empty does not always mean a refusal: here it is a warning, and KVP
        // has been loaded. A caller must not treat the two alike.
        QCOMPARE(loadSettings(set, path, typeName), result);
        QCOMPARE(set.byName("KVP").value, 77.0);                 // loaded either way
        QCOMPARE(set.byName("HWTYPE").value, connectedType);     // never from the file
    }

    void partialAndEmptyFiles()
    {
        Parameters set = buildParameterTable();
        // 9 is neither the file's nor a default value to fall back on by chance, so finding it
        // after the load shows that the entry was left alone.
        setValue(set, "BDD", 9);
        setValue(set, "KVP", 3);
        const QString older = file("older.drc");
        QVERIFY(DrcBuilder().version("DRCVersion", "100").named("KVP", 77).write(older));
        QCOMPARE(loadSettings(set, older, typeName), QString());
        QCOMPARE(set.byName("KVP").value, 77.0);
        QCOMPARE(set.byName("BDD").value, 9.0); // not in the file: kept
    }

    // A file cut short holds no entries or fewer than its count (the writer puts the count
    // last): refused as unreadable, nothing loaded, nothing listed for a comparison.
    void cutShortFilesRefused_data()
    {
        QTest::addColumn<QString>("text");
        Parameters set = distinctSet();
        const QString whole = DrcBuilder().entries(set).text();
        // Returns the text up to and including the given line; the + 1 takes in its line break.
        // The line must occur in the text: indexOf would otherwise return -1 and the cut would
        // land at an arbitrary place near the start.
        const auto cutAfter = [&whole](const QString &line) {
            return whole.left(whole.indexOf(line) + line.size() + 1);
        };
        QTest::newRow("header only") << cutAfter("VorlaneVersion=1.9.0");
        QTest::newRow("empty array") << DrcBuilder().text();
        // Element 40 is the entry at index 39. The 17 digits have to match the way the number
        // stands in the file, or the line is not found.
        QTest::newRow("cut inside the array")
            << cutAfter("40\\value=" + QString::number(set.at(39).value, 'g', 17));
        // Keeps six characters, "size=7". That is a valid number, but it does not match the 75
        // elements written, so a count that is too small has to be refused as well.
        QTest::newRow("cut inside the count") << whole.left(whole.indexOf("size=75") + 6);
        QTest::newRow("count beyond the entries") << QString(whole).replace("size=75", "size=76");
        // The elements keep their numbers, so element 3 is left with its other keys but no name.
        QTest::newRow("an element without its name")
            << QString(whole).replace("3\\name=" + set.at(2).name + "\n", "");
        // Read as 0 they would reach the drive as 0: a value, or a range of 0 to 0.
        const auto without = [&](const char *key) {
            // Works on a copy, because remove changes the string in place. The multiline option
            // lets ^ match at the start of each line; without it the pattern would match just at
            // the start of the text and nothing would be removed.
            QString text = whole;
            return text.remove(QRegularExpression(QStringLiteral("^22\\\\%1=.*\n").arg(key),
                                                  QRegularExpression::MultilineOption));
        };
        QTest::newRow("an element without its value") << without("value");
        QTest::newRow("an element without its minimum") << without("min");
        QTest::newRow("an element without its maximum") << without("max");
    }
    void cutShortFilesRefused()
    {
        QFETCH(QString, text);
        const QString path = file("cut.drc");
        QFile out(path);
        // The rows reuse one file name, so a longer text from the row before must be truncated
        // away.
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(out.write(text.toUtf8()) == text.toUtf8().size());
        out.close();
        Parameters set = buildParameterTable();
        // A start value other than the table's 0 makes both a partial load and a reset to defaults
        // visible.
        setValue(set, "KVP", 3);
        const Parameters before = set;
        QCOMPARE(loadSettings(set, path, typeName), "Error reading settings from file " + path +
                                                        ". File was saved with Vorlane "
                                                        "version 1.9.0.");
        for (int i = 0; i < set.count(); ++i)
            QCOMPARE(set.at(i).value, before.at(i).value);
        // The function that lists entries for a comparison must refuse the file too, or a damaged
        // file would show up there as a set of differences.
        QVERIFY(settingsFileEntries(path).isEmpty());
    }

    // An edited file cannot redirect a value: address, scaling, offset and the read-only flag
    // stay the table's.
    void fileCannotMoveAValue()
    {
        // Starts from the real entry and falsifies the fields that decide where and how a value is
        // written. The 64 has to arrive as 64 at address 202, with neither the factor 1000 nor the
        // offset 7 in effect.
        Parameter kvp = buildParameterTable().byName("KVP");
        kvp.addr = 554; // the system command
        kvp.scaling = 1000;
        kvp.offset = 7;
        kvp.value = 64;
        // The file claims that the serial number may be written; the table's flag has to win.
        Parameter serial = buildParameterTable().byName("HWSERIAL");
        serial.readonly = false;
        const QString path = file("edited.drc");
        QVERIFY(DrcBuilder().entry(kvp).entry(serial).write(path));
        Parameters set = buildParameterTable();
        QCOMPARE(loadSettings(set, path, typeName), QString());
        const Parameter loaded = set.byName("KVP");
        QCOMPARE(loaded.value, 64.0);
        QCOMPARE(loaded.addr, 202);
        QCOMPARE(loaded.scaling, 1.0);
        QCOMPARE(loaded.offset, 0.0);
        QVERIFY(set.byName("HWSERIAL").readonly);
    }

    // A value or range that is not a finite number refuses the whole file, leaving the set alone.
    void nonNumbersRefused_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("number");
        const double nan = std::nan("");
        const double inf = std::numeric_limits<double>::infinity();
        // Three fields with two numbers each give six rows, tagged for instance "value nan" and
        // "max -inf".
        for (const char *field : {"value", "min", "max"}) {
            QTest::addRow("%s nan", field) << field << nan;
            QTest::addRow("%s -inf", field) << field << -inf;
        }
    }
    void nonNumbersRefused()
    {
        QFETCH(QString, field);
        QFETCH(double, number);
        Parameter kvp = buildParameterTable().byName("KVP");
        kvp.value = 64;
        // With 64 inside a range up to 100 the entry is sound apart from the one field that is
        // overwritten next. The conditional expression there selects the field itself, so the
        // assignment goes straight into kvp.
        kvp.max = 100;
        (field == "value" ? kvp.value : field == "min" ? kvp.min : kvp.max) = number;
        const QString path = file("nonnumber.drc");
        QVERIFY(DrcBuilder().entry(kvp).write(path));
        Parameters set = buildParameterTable();
        QVERIFY(loadSettings(set, path, typeName)
                    .startsWith(QStringLiteral("Error reading settings from file ") + path + "."));
        QCOMPARE(set.byName("KVP").value, 0.0);
        // The range is compared with that of a fresh table, since a refused file must not leave a
        // new limit behind either.
        QCOMPARE(set.byName("KVP").max, buildParameterTable().byName("KVP").max);
    }

    // A value that is no number at all, or empty, is not read as 0: the file is refused.
    void textThatIsNoNumberRefused_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("letters") << "1\\value=abc";
        QTest::newRow("empty value") << "1\\value=";
        QTest::newRow("empty minimum") << "1\\min=";
        // A comma is not accepted as a decimal sign, and the 1 before it is not taken as the
        // number.
        QTest::newRow("number with a comma") << "1\\max=1,5";
        QTest::newRow("number and text") << "1\\value=12abc";
    }
    void textThatIsNoNumberRefused()
    {
        QFETCH(QString, line);
        const QString path = file("text.drc");
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(("[Header]\nDRCVersion=110\n[QMT3Params]\n1\\name=KVP\n1\\value=5\n" + line +
                   "\nsize=1\n")
                      .toUtf8());
        out.close();
        Parameters set = buildParameterTable();
        // 33 differs from the 5 in the file and from 0, so the final check tells a kept value from
        // a loaded one and from a failed conversion.
        setValue(set, "KVP", 33);
        // The header written here names no saving version, so the message ends after the path.
        QCOMPARE(loadSettings(set, path, typeName),
                 QStringLiteral("Error reading settings from file ") + path + ".");
        QCOMPARE(set.byName("KVP").value, 33.0);
    }

    // An override pair aimed at a register with an effect (a command, the enable, the
    // bootloader, the return values) refuses the file, naming the slot and the address; a
    // pair aimed at a plain setting loads.
    void overrideAimedAtAnActingRegister_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<double>("address");
        // Empty for a pair that may load; the test then expects success instead of a message.
        QTest::addColumn<QString>("effect");
        QTest::addColumn<QString>("named"); // the address as the message names it
        const QString command = "the system command: saves, restarts, restarts into the "
                                "bootloader or measures the motor";
        QTest::newRow("system command") << 1 << 554.0 << command << "554";
        QTest::newRow("enable") << 2 << 2533.0 << "the enable: enables or disables the drive"
                                << "2533";
        // The fraction is cut off, not rounded: 191.6 reaches register 191, and rounding to 192
        // would miss the bootloader command.
        QTest::newRow("bootloader command, fraction")
            << 3 << 191.6 << "the bootloader command: erases, programs and starts the firmware"
            << "191";
        QTest::newRow("return mode")
            << 2 << 10.0 << "the return mode: changes the width of the drive's replies"
            << "10";
        QTest::newRow("plain setting") << 1 << 573.0 << ""
                                       << "";
        // The bus carries 16 bits and the drive takes the top two as attribute bits: the
        // register reached decides, not the value.
        QTest::newRow("system command with attribute bit 14")
            << 1 << 16938.0 << command << "16938 (register 554)";
        // 65536 + 32768 + 2533 is 100837. The low 16 bits leave 35301, and without the top two of
        // those the register is 2533. The message gives both numbers because the one in the file
        // does not reveal the register.
        QTest::newRow("enable beyond 16 bits")
            << 3 << double(65536 + 0x8000 + 2533) << "the enable: enables or disables the drive"
            << "100837 (register 2533)";
        // 33341 in the file reaches register 573, a plain setting, so the attribute bit alone is
        // no reason to refuse.
        QTest::newRow("plain setting with attribute bit 15") << 2 << double(0x8000 + 573) << ""
                                                             << "";
    }
    void overrideAimedAtAnActingRegister()
    {
        QFETCH(int, slot);
        QFETCH(double, address);
        QFETCH(QString, effect);
        QFETCH(QString, named);
        // The slot number completes both names: slot 1 uses overrideAddr1 and overrideVal1.
        const QString n = QString::number(slot);
        const QString path = file("override.drc");
        QVERIFY(DrcBuilder()
                    .named("KVP", 77)
                    .named("overrideAddr" + n, address)
                    .named("overrideVal" + n, 64)
                    .write(path));
        Parameters set = buildParameterTable();
        const QString result = loadSettings(set, path, typeName);
        if (effect.isEmpty()) {
            QCOMPARE(result, QString());
            // The address is stored as the file has it, attribute bit included; the reduction to a
            // register serves the check alone.
            QCOMPARE(set.byName("overrideAddr" + n).value, address);
            return;
        }
        QCOMPARE(result, QStringLiteral("Parameter override %1 in the file aims at drive address "
                                        "%2 (%3). A settings file may not command the drive: "
                                        "nothing was loaded.")
                             .arg(slot)
                             .arg(named)
                             .arg(effect));
        // KVP stands before the override in the file, so its 0 shows that the refusal came before
        // values were stored.
        QCOMPARE(set.byName("KVP").value, 0.0);
        QCOMPARE(set.byName("overrideAddr" + n).value, 0.0);
    }

    // A FIFO or a device is refused before it is opened, so the load never blocks on it.
    void noRegularFileRefused()
    {
        const QString fifo = file("pipe.drc");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // Opening a FIFO for reading waits for a writer, and /dev/zero has no end. A load that
        // opened or read them could hang this test rather than fail it.
        for (const QString &path : {fifo, QStringLiteral("/dev/zero")}) {
            Parameters set = buildParameterTable();
            QCOMPARE(loadSettings(set, path, typeName),
                     QStringLiteral("Error reading settings from file ") + path + ".");
        }
    }

    void unreadableFile()
    {
        Parameters set = buildParameterTable();
        const QString missing = file("missing.drc");
        QCOMPARE(loadSettings(set, missing, typeName),
                 QStringLiteral("Error reading settings from file ") + missing + ".");
        // A directory exists but cannot be read as a file, and it gives the same message as a path
        // that does not exist.
        QCOMPARE(loadSettings(set, dir.path(), typeName),
                 QStringLiteral("Error reading settings from file ") + dir.path() + ".");
        QCOMPARE(set.byName("KVP").value, 0.0);
    }

    // A save writes a new file and renames it over the old one: another name for the old file
    // still reads the old content, no temporary file is left, and keys of the old file that
    // are not written again survive.
    void saveReplacesTheFileWhole()
    {
        const QString path = file("replace.drc");
        const QString link = file("replace-link.drc");
        QVERIFY(DrcBuilder().named("KVP", 1).write(path));
        QFile extra(path);
        QVERIFY(extra.open(QIODevice::Append));
        // A section that the save itself does not write, used below to see whether foreign content
        // is carried over.
        extra.write("\n[Notes]\nmachine=press 4\n");
        extra.close();
        const QString old = readAll(path);
        // A hard link is a second name for the same file content. If the save wrote into the old
        // file, the link would show the new text; after a rename it still shows the old one.
        QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()),
                 0);

        Parameters set = distinctSet();
        QCOMPARE(saveSettings(set, path), QString());
        QCOMPARE(readAll(link), old);
        const QString fresh = readAll(path);
        QVERIFY(fresh.contains("size=75"));
        QVERIFY(fresh.contains("machine=press 4"));
        // The pattern would also catch a temporary file named after the target, so a leftover
        // makes the list longer than these two names.
        QCOMPARE(QDir(dir.path()).entryList({"replace*"}, QDir::Files),
                 QStringList({"replace-link.drc", "replace.drc"}));
    }

    void unwritableFile()
    {
        const QString blocker = file("plain-file");
        QVERIFY(DrcBuilder().write(blocker));
        // Two targets that cannot be written: a path below a plain file, which cannot act as a
        // directory, and a path that is itself a directory.
        for (const QString &path : {blocker + "/settings.drc", dir.path()}) {
            QCOMPARE(saveSettings(distinctSet(), path),
                     QStringLiteral("Error writing settings to file ") + path);
        }
        // The plain file must still be there and must not have been replaced by a directory to
        // make the path work.
        QVERIFY(QFileInfo(blocker).isFile());
    }

    // A file that is no settings file is left as it was, not rewritten as one.
    void otherFileKept()
    {
        const QString path = file("notes.txt");
        const QByteArray notes = "Commissioning notes\nmachine 4: check the brake\n";
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(notes);
        out.close();
        QString reason;
        // The third argument is optional and receives the cause; the returned message names just
        // the path, so a caller that wants to show why has to pass it.
        QCOMPARE(saveSettings(distinctSet(), path, &reason),
                 QStringLiteral("Error writing settings to file ") + path);
        QCOMPARE(reason, QStringLiteral("it is not a settings file"));
        QCOMPARE(readAll(path).toUtf8(), notes);
    }

    // On a full disk the save fails with the system's reason, leaving the old file or none.
    void fullDisk()
    {
        smallfs::SmallDisk disk;
        SMALLFS_REQUIRE(disk);
        const QString old = disk.filePath("old.drc");
        // The old file must be written before the disk is filled, because there is no room for it
        // afterwards.
        QVERIFY(DrcBuilder().named("KVP", 1).write(old));
        const QString before = readAll(old);
        QVERIFY(disk.fill());
        // Covers both cases: replacing an existing file, which has to keep its content, and
        // creating a new one, which must not leave a partial file behind.
        for (const QString &path : {old, disk.filePath("new.drc")}) {
            QString reason;
            QCOMPARE(saveSettings(distinctSet(), path, &reason),
                     QStringLiteral("Error writing settings to file ") + path);
            // The expected text is taken from the system, so the check does not depend on the
            // language of its messages.
            QCOMPARE(reason, QString::fromLocal8Bit(std::strerror(ENOSPC)));
        }
        QCOMPARE(readAll(old), before);
        QVERIFY(!QFileInfo::exists(disk.filePath("new.drc")));
    }

private:
    // Builds a path in the temporary directory without creating the file.
    QString file(const QString &name) const { return dir.filePath(name); }

    // Removed together with its files when the test object is destroyed.
    QTemporaryDir dir;
};

// Runs with a core application object but without a GUI, so no display is needed.
QTEST_GUILESS_MAIN(TstSettingsFile)
#include "tst_settingsfile.moc"
