/*
 * Installs firmware files through a Connection on a simulated bus and compares what the user is
 * told with what the drive received. Each test connects to a drive waiting in its bootloader at
 * node 7, runs the install task on a file path and then reads two records: the firmwareUpgradeMsg
 * messages held by the recorder, and the frames and bootloader commands held by the bus and its
 * drive. The recorder has to exist before the connect, because lines() drops the first message as
 * the greeting. Clearing the log after the connect leaves the installation's own frames to be
 * checked.
 */
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "firmware_image.h"
#include "tasks.h"
#include "tst_connection_fixture.h"
#include "tst_firmware_builder.h"

namespace {

constexpr int kNode = 7;
const QString kVerificationFailed =
    "The installed firmware did not pass device's verification (possible checksum error or "
    "icompatible FW)! Flashing failed.";
const QString kSuccess = "<b>All done with success!</b> Drive has been started with one-time bus "
                         "address of 16 and you may connect to it now via Connect button. To "
                         "return using normal device address, power off, change device address "
                         "and power up again.";
const QString kAdvice = " failed. Power off, reconnect and try again. Ensure that firmware file "
                        "is compatible with your device.";

sim::DriveConfig bootloaderAt(int hwType, int version)
{
    sim::DriveConfig c = driveAt(kNode, hwType);
    // The drive starts in its bootloader, and the version given here decides which steps the tests
    // expect: 1210 is the first with verification, 1260 the first with write protection.
    c.bootloader = true;
    c.bootloaderVersion = version;
    c.coreFlashMs = 50;
    c.restartSilenceMs = 100;
    return c;
}

// Short pauses; the core flash wait outlasts the simulated drive's 50 ms.
FirmwareWaits shortWaits()
{
    FirmwareWaits w;
    w.eraseMs = 0;
    w.coreFlashMs = 300;
    w.startMs = 0;
    return w;
}

bool connectBootloader(Connection &c, TestBus &bus)
{
    // A connect task that ran to its end is not enough, the connection must also be up, or the
    // installation that follows would have no drive to talk to.
    return runTask(c, task::Connect, [&] { c.connectNode(bus.path(), kNode); }) && c.isConnected();
}

bool install(Connection &c, const QString &path, bool resetToFactory = false)
{
    // The path and the reset flag are set before the task is queued, so the task finds them when
    // it runs. A true result says that the task ended, not that the firmware went in: the tests of
    // refused files and failing drives expect true as well.
    return runTask(c, task::InstallFirmware, [&] {
        c.setFirmwareFile(path, resetToFactory);
        c.addTask(task::InstallFirmware);
    });
}

// The firmwareUpgradeMsg lines of the installation (the greeting of the connect left out).
QStringList lines(WorkerRecorder &rec)
{
    // Needs at least one recorded message, so it may only be called after a connect that the same
    // recorder has seen.
    QStringList out = rec.texts("firmwareUpgradeMsg");
    out.removeFirst();
    return out;
}

// Frames that carry image words: they start by addressing the bootloader data parameter.
QList<sim::LoggedFrame> blockFrames(const std::vector<sim::LoggedFrame> &log)
{
    QList<sim::LoggedFrame> out;
    for (const sim::LoggedFrame &f : log) {
        if (!f.subcommands.empty() && f.subcommands.front().kind == sim::Subcommand::SetAddress &&
            f.subcommands.front().value == 192)
            out.append(f);
    }
    return out;
}

// An image padded to whole blocks of 32 words with 0xEEEE, as the drive must receive it.
QList<qint32> padded(const QList<quint16> &image)
{
    QList<qint32> words(image.begin(), image.end());
    // 33 words grow to 64, with 31 words of filler; 1024 words are whole blocks already and stay
    // as they are. An empty image stays empty, which stands for a file without a core image.
    while (words.size() % 32 != 0)
        words.append(0xEEEE);
    return words;
}

// Checks every block: one command of 32 data words, with the program command on the I/O
// side; returns the words in order.
QList<qint32> wordsOfBlocks(const QList<sim::LoggedFrame> &frames, bool program)
{
    QList<qint32> words;
    for (const sim::LoggedFrame &f : frames) {
        // An I/O frame holds the address, 32 data words, then address 191 and the value 2: 35
        // subcommands. A core frame ends after the data, at 33. A frame of another shape gives an
        // empty list, which cannot equal the words of a non-empty image.
        const std::size_t subs = program ? 35 : 33;
        if (f.subcommands.size() != subs)
            return {};
        for (std::size_t i = 1; i <= 32; ++i)
            words.append(f.subcommands.at(i).value);
        if (program && (f.subcommands.at(33).value != 191 || f.subcommands.at(34).value != 2))
            return {};
    }
    return words;
}

int count(const QList<qint32> &values, qint32 value)
{
    return int(std::count(values.begin(), values.end(), value));
}

} // namespace

// The drive configuration is a column of the test tables, which store their cells by meta type.
// The declaration has to stand outside the unnamed namespace and ahead of the first use as a
// column.
Q_DECLARE_METATYPE(sim::DriveConfig)

// The firmware installation through the worker's task against the simulated bootloader:
// messages, block layout, bootloader commands, the drive's checks and failures on the bus.
class TestFirmwareInstall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareWorkerTest(); }
    void installs_data();
    void installs();
    void refusedFileNeverTouchesTheBus_data();
    void refusedFileNeverTouchesTheBus();
    void drivesCheckFails_data();
    void drivesCheckFails();
    void busFailureEndsTheStep_data();
    void busFailureEndsTheStep();
};

void TestFirmwareInstall::installs_data()
{
    QTest::addColumn<sim::DriveConfig>("drive");
    QTest::addColumn<bool>("developerMode");
    QTest::addColumn<bool>("resetToFactory");
    QTest::addColumn<int>("ioWords");
    QTest::addColumn<int>("coreWords"); // -1: the file has no core image
    // The bootloader command expected first: 11 for the Varo drive with factory reset, 1 in the
    // other rows, also for the Pelton drive with the reset flag set.
    QTest::addColumn<int>("erase");
    QTest::addColumn<QStringList>("lines"); // after the file line, before the final one

    const QString step1 = "<b>STEP1: I/O side firmware</b>";
    // The byte count includes the padding: 33 words go out as two blocks of 32 words, so 128 bytes
    // are reported and not 66.
    const QStringList peltonIo = {step1, "Erasing IO side firmware on device...",
                                  "Done. Uploading new IO side firmware...", "Uploaded bytes: 128",
                                  "Done!"};
    const QStringList varoIo = {"<b>Uploading firmware</b>",
                                "Erasing existing firmware on device...",
                                "Done. Uploading new firmware...", "Uploaded bytes: 128", "Done!"};
    const QString ioPassed = "I/O side flash contents verified and passed";
    const QString varoPassed = "Device memory contents verified and passed";
    const QString step2 = "<b>STEP2: Vantix firmware</b>";
    const QStringList core = {step2, "Uploaded bytes: 128",
                              "Flashing Vantix firmware (takes about 20 secs)..."};

    QTest::newRow("Pelton 1210: both images verified")
        << bootloaderAt(4000, 1210) << false << false << 33 << 33 << 1
        << (peltonIo + QStringList{ioPassed} + core +
            QStringList{"Vantix flash contents verified and passed", "Done!"});
    // One version below the limit of 1210: neither image gets a passed line, and the installation
    // still ends in success.
    QTest::newRow("Pelton 1209: no verification")
        << bootloaderAt(4000, 1209) << false << false << 33 << 33 << 1
        << (peltonIo + core + QStringList{"Done!"});
    QTest::newRow("Pelton without core image, factory reset has no effect")
        << bootloaderAt(4000, 1250) << false << true << 33 << -1 << 1
        << (peltonIo + QStringList{ioPassed, step2,
                                   "The FW file does not contain Vantix firmware, previously "
                                   "installed Vantix FW will remain intact"});
    QTest::newRow("Varo with factory reset") << bootloaderAt(11001, 1250) << false << true << 33
                                             << -1 << 11 << (varoIo + QStringList{varoPassed});
    // 1024 words fill exactly 32 blocks, so the progress line and the total both read 2048 bytes.
    // The rows with 33 words expect the total alone.
    QTest::newRow("Varo 1024 words: progress and total line")
        << bootloaderAt(11000, 1250) << false << false << 1024 << -1 << 1
        << QStringList{"<b>Uploading firmware</b>",
                       "Erasing existing firmware on device...",
                       "Done. Uploading new firmware...",
                       "Uploaded bytes: 2048",
                       "Uploaded bytes: 2048",
                       "Done!",
                       varoPassed};
    QTest::newRow("write protection in developer mode from 1260")
        << bootloaderAt(11001, 1260) << true << false << 33 << -1 << 1
        << (varoIo + QStringList{"Write protecting flash.", varoPassed});
    // Together with the row before it, this pins the limit at 1260. The next row shows that a
    // higher version does not protect the flash unless developer mode is on.
    QTest::newRow("no write protection at 1259") << bootloaderAt(11001, 1259) << true << false << 33
                                                 << -1 << 1 << (varoIo + QStringList{varoPassed});
    QTest::newRow("no write protection without developer mode")
        << bootloaderAt(11001, 1300) << false << false << 33 << -1 << 1
        << (varoIo + QStringList{varoPassed});
}

// A successful installation: its lines in order with done only on the last, every block of
// 32 words (the last one padded), the commands the drive received, and the new firmware
// running at the one-time address 16.
void TestFirmwareInstall::installs()
{
    QFETCH(sim::DriveConfig, drive);
    QFETCH(bool, developerMode);
    QFETCH(bool, resetToFactory);
    QFETCH(int, ioWords);
    QFETCH(int, coreWords);
    QFETCH(int, erase);
    QFETCH(QStringList, lines);

    QTemporaryDir dir;
    // The ampersand and the angle brackets in the folder name show whether the path is escaped in
    // the message, which carries HTML.
    QVERIFY(QDir(dir.path()).mkdir("R&D <new>"));
    QmfBuilder file;
    file.deviceTypeId = drive.hwType;
    // The two images get different versions, 1094 and 1096, so the values read back at the end
    // tell which image reached which part of the drive.
    file.ioImage = QmfBuilder::driveImage(drive.hwType, 1094, ioWords);
    // With -1 the core image stays unset, and the header then carries the length 0xFFFFFFFF
    // instead of 0.
    if (coreWords >= 0)
        file.coreImage = QmfBuilder::driveImage(drive.hwType, 1096, coreWords);
    const QString path = file.write(dir.filePath("R&D <new>"));

    TestBus bus({drive});
    Connection c;
    c.setFirmwareWaits(shortWaits());
    c.setDeveloperMode(developerMode);
    WorkerRecorder rec(&c);
    QVERIFY(connectBootloader(c, bus));
    // Taken while the drive is still at node 7; the same object is looked at again below, when its
    // address has become 16.
    sim::Drive *target = bus.bus.drive(kNode);
    // A file without a core image must leave this version as it was, so it is kept for the last
    // comparison.
    const int vantixBefore = target->config().vxVersion;
    bus.clearLog();
    QVERIFY(install(c, path, resetToFactory));

    const QStringList expected =
        QStringList{path.toHtmlEscaped() + " firmware file loaded successfully"} + lines +
        QStringList{kSuccess};
    // The fetched column named lines hides the helper of the same name, hence the leading colons.
    QCOMPARE(::lines(rec), expected);
    const QList<QVariantList> messages = rec.args("firmwareUpgradeMsg");
    // Index 0 is the greeting of the connect, so that message must not carry the done flag either.
    // The second flag marks an error and stays false throughout a successful run.
    for (int i = 0; i < messages.size(); ++i) {
        const bool last = i == messages.size() - 1;
        QCOMPARE(messages.at(i).at(1).toBool(), last);
        QCOMPARE(messages.at(i).at(2).toBool(), false);
    }
    QCOMPARE(rec.count("error"), 0);

    const QList<sim::LoggedFrame> blocks = blockFrames(bus.log());
    // Rounds up to whole blocks: 33 words give 64 / 32 = 2, and 1024 words give 1055 / 32 = 32.
    // The I/O blocks come first in the log, so this number also marks where the core blocks begin.
    const int ioBlocks = (ioWords + 31) / 32;
    QCOMPARE(wordsOfBlocks(blocks.mid(0, ioBlocks), true), padded(file.ioImage));
    QCOMPARE(wordsOfBlocks(blocks.mid(ioBlocks), false),
             padded(file.coreImage.value_or(QList<quint16>())));

    const bool verifies = drive.bootloaderVersion >= 1210;
    const bool flashesCore = coreWords > 0;
    // Builds the exact command order, since a right set in the wrong order must fail too. Pelton
    // 1210 with both images gives 1, 2, 2, 3, 5, 4, and Varo 1260 in developer mode gives 1, 2, 2,
    // 3, 7, 4. The core blocks add no 2, as they are sent without the program command.
    QList<int> expectedCommands{erase};
    expectedCommands += QList<int>(ioBlocks, 2);
    if (verifies)
        expectedCommands << 3;
    if (lines.contains("Write protecting flash."))
        expectedCommands << 7;
    if (flashesCore)
        expectedCommands << 5;
    // Starting the new firmware comes last, after the checks and the core flash.
    expectedCommands << 4;
    const std::vector<int> commands = target->bootloaderCommands();
    QCOMPARE(QList<int>(commands.begin(), commands.end()), expectedCommands);
    // The fault register 552 is read once for each verified image: twice for Pelton 1210 with a
    // core image, once for a Varo drive at 1250, not at all at 1209.
    const int faultReads = verifies ? 1 + (flashesCore ? 1 : 0) : 0;
    QCOMPARE(count(readAddresses(bus.writes()), 552), faultReads);
    QCOMPARE(count(writesTo(bus.writes(), 10), 3), 1 + (flashesCore ? 1 : 0));

    // The drive now runs the new firmware at address 16.
    QTRY_VERIFY_WITH_TIMEOUT(target->address() == 16 && !target->inBootloader(), 10000);
    QCOMPARE(target->value(6010), 1094);
    // Without a core image in the file, the version from before the installation must still be
    // there.
    QCOMPARE(target->value(6014), flashesCore ? 1096 : vantixBefore);
}

void TestFirmwareInstall::refusedFileNeverTouchesTheBus_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: no file at all
    QTest::addColumn<QString>("message");
    QmfBuilder pelton;
    pelton.deviceTypeId = 4000;
    pelton.ioImage = QmfBuilder::driveImage(4000, 1090, 40);
    QTest::newRow("Pelton file on a Varo drive")
        << pelton.bytes() << "Selected firmware file not meant for the connected device type";
    QmfBuilder oversize;
    oversize.ioImage = QmfBuilder::driveImage(11000, 1086, 40);
    // The field claims almost 4 GiB while the file holds 40 words.
    oversize.ioLength = 0xFFFFFFF0;
    QTest::newRow("length beyond the file") << oversize.bytes() << "File corrupted";
    QTest::newRow("missing file") << QByteArray() << "Can't open file";
    // Three words would erase the drive and leave it without a firmware.
    QmfBuilder few;
    // Three words are 6 bytes, the size the message names. The file's own checksum is right, so
    // the refusal comes from the size alone.
    few.ioImage = QmfBuilder::driveImage(11000, 1086, 7).mid(0, 3);
    QTest::newRow("image of 3 words")
        << few.bytes()
        << "The firmware image is only 6 bytes long, less than one upload block of 64 bytes: "
           "too small to be a drive's firmware";
}

void TestFirmwareInstall::refusedFileNeverTouchesTheBus()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QString path = dir.filePath("fw.qmf");
    // For the empty row nothing is written, and the path leads to a file that does not exist.
    if (!file.isEmpty()) {
        // The file closes at the end of this block, which flushes the bytes to disk before the
        // installation reads them.
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    TestBus bus({bootloaderAt(11001, 1250)});
    Connection c;
    c.setFirmwareWaits(shortWaits());
    WorkerRecorder rec(&c);
    QVERIFY(connectBootloader(c, bus));
    // The connect has put frames on the bus; without this the empty log expected at the end could
    // not show that the refused file caused no traffic.
    bus.clearLog();
    QVERIFY(install(c, path));
    QCOMPARE(rec.args("firmwareUpgradeMsg").last(),
             (QVariantList{"Error: " + message, true, true}));
    QCOMPARE(rec.count("firmwareUpgradeMsg"), 2); // the greeting and the refusal
    QVERIFY(bus.log().empty());
}

void TestFirmwareInstall::drivesCheckFails_data()
{
    QTest::addColumn<sim::DriveConfig>("drive");
    QTest::addColumn<QString>("flaw"); // of the file: "io" or "core" word changed
    QTest::addColumn<QString>("failure");

    sim::DriveConfig failing = bootloaderAt(11001, 1250);
    // Here the file is good and the simulated drive reports the failure; in the other two rows the
    // image itself is damaged.
    failing.verifyFails = true;
    QTest::newRow("Varo verification fails") << failing << ""
                                             << "Flashing firmware" + kAdvice;
    QTest::newRow("Pelton I/O image with a changed word") << bootloaderAt(4000, 1250) << "io"
                                                          << "Flashing I/O CPU firmware" + kAdvice;
    QTest::newRow("Pelton core image with a changed word fails step 2")
        << bootloaderAt(4000, 1250) << "core"
        << "Flashing Vantix firmware" + kAdvice;
}

// The drive's own check fails: the verification line, the step's failure line as the final
// message, and the new firmware is never started.
void TestFirmwareInstall::drivesCheckFails()
{
    QFETCH(sim::DriveConfig, drive);
    QFETCH(QString, flaw);
    QFETCH(QString, failure);
    QmfBuilder file;
    file.deviceTypeId = drive.hwType;
    file.ioImage = QmfBuilder::driveImage(drive.hwType, 1094, 100);
    file.coreImage = QmfBuilder::driveImage(drive.hwType, 1096, 100);
    // Flips the top bit of word 50 after the image got its own sum, so that sum no longer fits.
    // The checksum of the file is worked out later, in write(), over the changed words. The reader
    // therefore accepts the file, and it is left to the drive to notice the damage.
    if (!flaw.isEmpty())
        (flaw == "core" ? *file.coreImage : file.ioImage)[50] ^= 0x8000;
    QTemporaryDir dir;

    TestBus bus({drive});
    Connection c;
    c.setFirmwareWaits(shortWaits());
    WorkerRecorder rec(&c);
    QVERIFY(connectBootloader(c, bus));
    QVERIFY(install(c, file.write(dir.path())));

    const QStringList messages = lines(rec);
    QCOMPARE(messages.mid(messages.size() - 2), (QStringList{kVerificationFailed, failure}));
    QCOMPARE(rec.args("firmwareUpgradeMsg").last().mid(1), (QVariantList{true, true}));
    QVERIFY(!messages.contains("Vantix flash contents verified and passed"));
    const std::vector<int> commands = bus.bus.drive(kNode)->bootloaderCommands();
    // Command 4 starts the new firmware, so it must be missing after a failed check, and the drive
    // must still be in its bootloader.
    QVERIFY(std::find(commands.begin(), commands.end(), 4) == commands.end());
    QVERIFY(bus.bus.drive(kNode)->inBootloader());
}

void TestFirmwareInstall::busFailureEndsTheStep_data()
{
    QTest::addColumn<int>("silentExchange"); // counted from the erase command
    QTest::addColumn<int>("blocksSent");
    // Exchanges: erase, error flags, return mode, four blocks, verify, fault register.
    QTest::newRow("second block unanswered") << 5 << 2;
    // Counting the exchanges: erase is 1, error flags 2, return mode 3, the blocks 4 to 7, verify
    // 8 and the fault register 9. Silence at 5 therefore hits the second block, which still counts
    // as sent, and silence at 9 comes after all four.
    QTest::newRow("fault register read unanswered") << 9 << 4;
}

// An exchange the drive does not answer ends the step at once with the error report, and a
// fault register that could not be read never counts as a passed verification.
void TestFirmwareInstall::busFailureEndsTheStep()
{
    QFETCH(int, silentExchange);
    QFETCH(int, blocksSent);
    QmfBuilder file;
    // 100 words make four blocks, the last one padded. The exchange numbers in the table depend on
    // this size.
    file.ioImage = QmfBuilder::driveImage(11000, 1094, 100);
    QTemporaryDir dir;

    TestBus bus({bootloaderAt(11001, 1250)});
    Connection c;
    c.setFirmwareWaits(shortWaits());
    WorkerRecorder rec(&c);
    QVERIFY(connectBootloader(c, bus));
    bus.clearLog();
    sim::FaultConfig faults;
    faults.kind = sim::FaultConfig::Silent;
    faults.everyNth = silentExchange;
    // Set after the connect, so that the count starts with the erase command and the connect
    // itself is answered.
    bus.bus.setFaults(faults);
    QVERIFY(install(c, file.write(dir.path())));
    bus.bus.setFaults(sim::FaultConfig());

    const QStringList messages = lines(rec);
    QVERIFY2(messages.at(messages.size() - 2)
                 .startsWith("Errors occurred: Communication error "
                             "flags: <br>"),
             qPrintable(messages.join('\n')));
    QCOMPARE(messages.last(), "Flashing firmware" + kAdvice);
    QCOMPARE(rec.args("firmwareUpgradeMsg").last().mid(1), (QVariantList{true, true}));
    QVERIFY(!messages.contains("Device memory contents verified and passed"));
    // The unanswered block appears once in the log: it is neither repeated nor followed by the
    // next one.
    QCOMPARE(blockFrames(bus.log()).size(), blocksSent);
    // The report ended the connection.
    QTRY_VERIFY_WITH_TIMEOUT(!c.isConnected(), 10000);
}

// The waits above handle events while they poll, which takes the application object that this
// macro creates.
QTEST_MAIN(TestFirmwareInstall)
#include "tst_firmware_install.moc"
