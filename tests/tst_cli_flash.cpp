#include <QTemporaryDir>
#include <QtTest>

#include "registers.h"
#include "simbus.h"
#include "tst_cli_support.h"
#include "tst_firmware_builder.h"
#include "tst_parts.h"
#include "tst_smallfs.h"

namespace {

// The installation's last message, without the window's Connect button.
const QString kSuccess = "All done with success! Drive has been started with one-time bus address "
                         "of 16 and you may connect to it now at that address.";

sim::DriveConfig driveAt(int address, int hwType, bool bootloader = false)
{
    sim::DriveConfig c;
    c.address = address;
    c.hwType = hwType;
    c.bootloader = bootloader;
    c.bootloaderSilenceMs = 300;
    c.restartSilenceMs = 300;
    return c;
}

// The test's parts, each a CTest entry of its own (tests/firmware.cmake): an installation
// costs the program's own pauses (restart, erase, start) of some seconds.
const testparts::FunctionParts kParts({
    {"bootloader",
     {"installsIntoBootloaderAndFindsTheDriveAt16", "refusedBeforeTheBus",
      "failedVerificationExitsNonZero", "adapterGoneStopsTheFlash", "badArguments"}},
    {"restart", {"runningDriveRestartsOnlyWithYes", "backupThatFailsStopsTheFlash"}},
    {"backup", {"settingsSavedBeforeTheRestart"}},
    {"again", {"secondFlashFromTheOneTimeAddress"}},
});

// Bootloader commands and system commands (restarts) the drive received.
bool untouched(sim::Drive *drive)
{
    return drive->bootloaderCommands().empty() && drive->restartCount() == 0;
}

} // namespace

// vorlanectl flash run as a process against simulated drives: the file is checked before the
// bus is touched, a running drive restarts into its bootloader only with --yes, and the new
// firmware is looked for at its one-time address.
class TestCliFlash : public QObject
{
    Q_OBJECT

    using Result = clitest::Result;

    QTemporaryDir dir;

    // An installation pays its pauses: a longer bound than other commands.
    static Result run(const QStringList &args)
    {
        return clitest::runVorlanectl(args, QProcessEnvironment::systemEnvironment(), 180000);
    }

    QString varoFile(const QString &name = QStringLiteral("varo.qmf"))
    {
        QmfBuilder b;
        b.deviceTypeId = 11001;
        b.ioImage = QmfBuilder::driveImage(11001, 1086, 3072);
        return b.write(dir.path(), name);
    }

private slots:
    void initTestCase()
    {
        const QString problem = kParts.problem(this);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    void init()
    {
        if (!kParts.runs(QTest::currentTestFunction()))
            QSKIP("in another part");
    }
    void installsIntoBootloaderAndFindsTheDriveAt16();
    void runningDriveRestartsOnlyWithYes();
    void secondFlashFromTheOneTimeAddress();
    void settingsSavedBeforeTheRestart();
    void backupThatFailsStopsTheFlash();
    void refusedBeforeTheBus_data();
    void refusedBeforeTheBus();
    void failedVerificationExitsNonZero();
    void adapterGoneStopsTheFlash();
    void badArguments();
};

void TestCliFlash::installsIntoBootloaderAndFindsTheDriveAt16()
{
    sim::SimBus bus;
    sim::Drive &drive = bus.addDrive(driveAt(255, 11001, true));
    QVERIFY(bus.start());
    const Result r = run({"flash", QString::fromStdString(bus.path()), "255", varoFile()});
    QCOMPARE(r.status, 0);
    const QStringList out = r.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(out.size(), 2);
    QVERIFY2(out.at(0).startsWith(kSuccess), qPrintable(r.out));
    QCOMPARE(out.at(1), "The drive now answers as Quillmark VARO Pro at bus address 16");
    QVERIFY2(r.err.contains("Uploaded 6144 of 6144 bytes (100%)"), qPrintable(r.err));
    QVERIFY(r.err.contains("Device memory contents verified and passed"));
    QCOMPARE(drive.address(), 16);
    QVERIFY(!drive.inBootloader());
}

void TestCliFlash::runningDriveRestartsOnlyWithYes()
{
    sim::SimBus bus;
    sim::Drive &drive = bus.addDrive(driveAt(4, 11001));
    QVERIFY(bus.start());
    const QString port = QString::fromStdString(bus.path());
    const QString file = varoFile();

    Result r = run({"flash", port, "4", file});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains("Run again with --yes"), qPrintable(r.err));
    QVERIFY(untouched(&drive));

    r = run({"flash", port, "4", file, "--yes", "--factory-reset"});
    QCOMPARE(r.status, 0);
    QVERIFY2(r.out.contains("Quillmark VARO Pro at bus address 16"), qPrintable(r.err));
    QCOMPARE(drive.bootloaderCommands().front(), 11); // erase with factory reset
}

// A drive running at its one-time address after an installation, restarted into its
// bootloader, waits at 255: the tool looks there after its own address, says where it found it
// and installs again.
void TestCliFlash::secondFlashFromTheOneTimeAddress()
{
    sim::SimBus bus;
    sim::Drive &drive = bus.addDrive(driveAt(4, 11001));
    QVERIFY(bus.start());
    const QString port = QString::fromStdString(bus.path());
    const QString file = varoFile(QStringLiteral("twice.qmf"));
    QCOMPARE(run({"flash", port, "4", file, "--yes", "--no-backup"}).status, 0);
    QCOMPARE(drive.address(), 16);

    const Result r = run({"flash", port, "16", file, "--yes", "--no-backup"});
    QVERIFY2(r.status == 0, qPrintable(r.err));
    QVERIFY2(r.err.contains("The drive runs its bootloader at bus address 255\n"),
             qPrintable(r.err));
    QVERIFY2(!r.err.contains("Unsupported device model"), qPrintable(r.err));
    QVERIFY2(r.out.contains("The drive now answers as Quillmark VARO Pro at bus address 16"),
             qPrintable(r.out));
    QCOMPARE(drive.address(), 16);
    const std::vector<int> commands = drive.bootloaderCommands();
    QCOMPARE(std::count(commands.begin(), commands.end(), 4), 2L); // started twice
}

// A running drive's settings go to a new file beside the firmware file before it restarts; a
// backup that cannot be written keeps the drive running, and --no-backup skips it.
void TestCliFlash::settingsSavedBeforeTheRestart()
{
    sim::SimBus bus;
    sim::Drive &drive = bus.addDrive(driveAt(4, 11001));
    bus.addDrive(driveAt(5, 11001));
    QVERIFY(bus.start());
    const QString port = QString::fromStdString(bus.path());
    const QString file = varoFile(QStringLiteral("backup.qmf"));

    Result r = run({"flash", port, "4", file, "--yes", "--backup", dir.path()});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains("the drive was not restarted"), qPrintable(r.err));
    QVERIFY(untouched(&drive));

    r = run({"flash", port, "4", file, "--yes"});
    QCOMPARE(r.status, 0);
    const QStringList saved =
        QDir(dir.path()).entryList({QStringLiteral("drive4-before-backup-*.drc")});
    QCOMPARE(saved.size(), 1);
    QVERIFY2(r.err.contains("saved to " + QDir(dir.path()).filePath(saved.first())),
             qPrintable(r.err));
    QFile backup(QDir(dir.path()).filePath(saved.first()));
    QVERIFY(backup.open(QIODevice::ReadOnly));
    const QByteArray text = backup.readAll();
    QVERIFY(text.contains("name=KVP") && text.contains("name=HWTYPE"));

    QVERIFY(QFile::remove(backup.fileName()));
    r = run({"flash", port, "5", file, "--yes", "--no-backup"});
    QVERIFY2(r.status == 0, qPrintable(r.err));
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("drive5-*.drc")}), QStringList());
}

// The backup is checked whole before the drive is restarted: a full disk stops the flash with
// the system's reason, and a backup may not replace the firmware file being installed.
void TestCliFlash::backupThatFailsStopsTheFlash()
{
    sim::SimBus bus;
    sim::Drive &drive = bus.addDrive(driveAt(4, 11001));
    QVERIFY(bus.start());
    const QString port = QString::fromStdString(bus.path());
    const QString file = varoFile(QStringLiteral("own.qmf"));
    QFile firmware(file);
    QVERIFY(firmware.open(QIODevice::ReadOnly));
    const QByteArray image = firmware.readAll();
    firmware.close();

    Result r = run({"flash", port, "4", file, "--yes", "--backup", file});
    QCOMPARE(r.status, 2);
    QVERIFY2(r.err.contains("--backup names the firmware file"), qPrintable(r.err));
    QVERIFY(firmware.open(QIODevice::ReadOnly));
    QCOMPARE(firmware.readAll(), image);
    firmware.close();
    QVERIFY(untouched(&drive));

    smallfs::SmallDisk disk;
    SMALLFS_REQUIRE(disk);
    QVERIFY(disk.fill());
    const QString backup = disk.filePath("backup.drc");
    r = run({"flash", port, "4", file, "--yes", "--backup", backup});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains("No backup of the settings (Error writing settings to file " + backup +
                            ": " + QString::fromLocal8Bit(std::strerror(ENOSPC)) +
                            "); the drive was not restarted."),
             qPrintable(r.err));
    QVERIFY(!QFileInfo::exists(backup));
    QVERIFY(untouched(&drive));
}

void TestCliFlash::refusedBeforeTheBus_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    QmfBuilder pelton;
    pelton.deviceTypeId = 4000;
    pelton.ioImage = QmfBuilder::driveImage(4000, 1090, 100);
    QTest::newRow("Pelton file for a Varo drive")
        << pelton.bytes() << "Selected firmware file not meant for the connected device type";
    QmfBuilder cut;
    cut.ioImage = QmfBuilder::driveImage(11001, 1086, 100);
    cut.truncateTo = 100;
    QTest::newRow("truncated file") << cut.bytes() << "File corrupted";
    QTest::newRow("not a firmware file") << QByteArray("text") << "Unknown file type";
    QmfBuilder empty;
    empty.deviceTypeId = 11001;
    QTest::newRow("empty image") << empty.bytes()
                                 << "File contains no firmware (its image is empty)";
    QmfBuilder few;
    few.deviceTypeId = 11001;
    few.ioImage = {1, 2, 3};
    QTest::newRow("image of 3 words")
        << few.bytes() << "The firmware image is only 6 bytes long, less than one upload block";
}

// A file that cannot be installed is refused before anything is written to the drive, with
// the exit status of a refused input file.
void TestCliFlash::refusedBeforeTheBus()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    sim::SimBus bus;
    sim::Drive &drive = bus.addDrive(driveAt(4, 11001));
    QVERIFY(bus.start());
    const QString path = dir.filePath("refused.qmf");
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file);
    out.close();
    const Result r = run({"flash", QString::fromStdString(bus.path()), "4", path, "--yes"});
    QCOMPARE(r.status, 2);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QVERIFY(r.out.isEmpty());
    QVERIFY(untouched(&drive));
    if (message != "Selected firmware file not meant for the connected device type")
        QVERIFY(bus.takeLog().empty()); // a bad file is refused before the port is opened
}

void TestCliFlash::failedVerificationExitsNonZero()
{
    sim::SimBus bus;
    sim::DriveConfig failing = driveAt(6, 11001, true);
    failing.verifyFails = true;
    bus.addDrive(failing);
    QVERIFY(bus.start());
    const Result r = run({"flash", QString::fromStdString(bus.path()), "6", varoFile()});
    QCOMPARE(r.status, 1);
    QVERIFY(r.out.isEmpty());
    QVERIFY2(r.err.contains("The installed firmware did not pass device's verification"),
             qPrintable(r.err));
    QVERIFY(r.err.contains("Flashing firmware failed. Power off, reconnect and try again."));
}

// The adapter goes while the new firmware is looked for: its one message is the last line, and
// no further look at the bus (a port that no longer opens) follows it.
void TestCliFlash::adapterGoneStopsTheFlash()
{
    sim::SimBus bus;
    bus.addDrive(driveAt(255, 11001, true));
    sim::AdapterConfig adapter;
    adapter.unplugCountFrom = reg::kBootloaderProbe; // first read by the scan after the start
    adapter.unplugAfter = 3;
    bus.setAdapter(adapter);
    QVERIFY(bus.start());
    const QString port = QString::fromStdString(bus.path());
    const Result r = run({"flash", port, "255", varoFile()});
    QCOMPARE(r.status, 1);
    QVERIFY(!bus.plugged());
    QVERIFY2(r.err.endsWith("The serial adapter on " + port +
                            " has gone away (unplugged or without power). The connection to the "
                            "drive has ended and nothing was sent to the drive after that. Plug "
                            "the adapter in again and connect again.\n"),
             qPrintable(r.err));
    QCOMPARE(r.err.count("has gone away"), 1);
    QVERIFY(r.out.isEmpty());
}

void TestCliFlash::badArguments()
{
    for (const QStringList &args : {QStringList{"flash", "/dev/null", "0", "x.qmf"},
                                    QStringList{"flash", "/dev/null", "4"}}) {
        const Result r = run(args);
        QCOMPARE(r.status, 2);
    }
}

QTEST_MAIN(TestCliFlash)
#include "tst_cli_flash.moc"
