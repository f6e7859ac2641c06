/*
 * Exercises the port layer, which opens serial devices by name, hands out slot numbers and moves
 * single bytes under a time-out, with pseudo-terminals in place of hardware. The test holds one
 * end of a pty and the port layer opens the other. Open slots and the default read time-out belong
 * to the whole process, so every test is framed by closing all slots and setting 500 ms, and
 * checks for slot 0 rely on that. Forked children show that processes exclude each other, and
 * hanging up the pty plays the unplugged device.
 */
#include "serial_rates.h"
#include "serial_timeouts.h"
#include "transport.h"

#include "tst_bus_pty.h"

#include <QFileInfo>
#include <QtTest>

#include <memory>
#include <thread>

#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Lets Bytes be stored in a QVariant. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Bytes)

namespace {

// A symbolic link to a pty under /dev for the life of the test.
struct DeviceLink
{
    // symlink() fails when the path exists already, so an entry that somebody else made is neither
    // replaced nor, thanks to made, removed later.
    DeviceLink(const char *target, const QByteArray &path)
        : path(path), made(::symlink(target, path.constData()) == 0)
    {
    }
    ~DeviceLink()
    {
        if (made)
            ::unlink(path.constData());
    }
    QByteArray path;
    bool made;
};

// Runs an open of the port in a child process, as "nobody" when the test runs as root (the
// superuser passes checks that stop everybody else). The child tells over a pipe whether the
// open worked; a holder then keeps reading the port until it is killed, any other child
// exits. Returns the child's id, or -1.
pid_t openInChild(const char *path, bool hold, bool *opened)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return -1;
    // Looked up before the fork, so the child has no need to query the user database itself.
    const passwd *nobody = ::getpwnam("nobody");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        // The order matters: once setuid() has given up root, the process may no longer change its
        // groups. A child that cannot change user exits without writing an answer, which the
        // parent takes as not opened.
        if (::geteuid() == 0 && (nobody == nullptr || ::setgroups(0, nullptr) != 0 ||
                                 ::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0))
            ::_exit(127);
        const int slot = portOpen(path);
        const char answer = slot >= 0 ? 'y' : 'n';
        (void)!::write(fds[1], &answer, 1);
        std::uint8_t byte = 0;
        // Each read returns at the latest after the time-out, so a holder keeps looping, most of
        // the time inside a read, until a signal ends it.
        while (hold && slot >= 0)
            portReadByte(slot, &byte);
        ::_exit(0);
    }
    ::close(fds[1]);
    // The parent's own write end is closed by now, so a child that dies without answering makes
    // read() return 0 instead of blocking for good.
    char answer = 0;
    *opened = child > 0 && ::read(fds[0], &answer, 1) == 1 && answer == 'y';
    ::close(fds[0]);
    // The caller has to reap this child; a holder must be killed first, as it does not end by
    // itself.
    return child;
}

bool reap(pid_t child)
{
    // Waiting for the end of the child also means that its descriptors are closed, so the port is
    // really free when this returns.
    int status = 0;
    return ::waitpid(child, &status, 0) == child;
}

} // namespace

// QTest calls init() before and cleanup() after each test and each data row. closeAllSlots() is
// not a slot, so QTest does not take it for a test.
class TestBusTransport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void nameCheck_data();
    void nameCheck();
    void refusedOpenTakesNoSlot_data();
    void refusedOpenTakesNoSlot();
    void pathBufferBoundary();
    void eleventhOpenFailsUntilOneCloses();
    void secondOpenOfSamePortFails();
    void killedHolderLeavesThePortFree();
    void readByteAndTimeOut();
    void staleInputIsDroppedAtOpen();
    void readTimeoutSetting_data();
    void readTimeoutSetting();
    void portTimeouts_data();
    void portTimeouts();
    void openPortTakesANewTimeout();
    void lineRates_data();
    void lineRates();
    void outputBufferHolds128Bytes();
    void vanishedDeviceIsLost_data();
    void vanishedDeviceIsLost();
    void pauseEndsWhenTheDeviceGoes();
    void arrivedBytesAreHandedOutOneByOne();
    void droppedInputIncludesBytesReadAhead();
    void invalidSlots_data();
    void invalidSlots();

private:
    void closeAllSlots();
};

void TestBusTransport::closeAllSlots()
{
    // Needs no record of which slots are open, because portClose() on a free slot just returns
    // false.
    for (int slot = 0; slot < kPortSlots; ++slot)
        portClose(slot);
}

void TestBusTransport::init()
{
    closeAllSlots();
    setReadTimeout(500);
}

// A failed check leaves the test function at once, possibly with ports still open; this runs all
// the same and closes them.
void TestBusTransport::cleanup()
{
    closeAllSlots();
    setReadTimeout(500);
}

void TestBusTransport::nameCheck_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("COM3") << QByteArray("COM3") << true;
    QTest::newRow("COM12") << QByteArray("COM12") << true;
    QTest::newRow("com3") << QByteArray("com3") << false;
    QTest::newRow("Com3") << QByteArray("Com3") << false;
    QTest::newRow("CO") << QByteArray("CO") << false;
    QTest::newRow("/dev/ttyUSB0") << QByteArray("/dev/ttyUSB0") << true;
    // Nothing has to follow the prefix /dev/tty, whereas /dev/tt is one character short of it.
    QTest::newRow("/dev/tty") << QByteArray("/dev/tty") << true;
    QTest::newRow("/dev/tt") << QByteArray("/dev/tt") << false;
    QTest::newRow("/dev/pts/3") << QByteArray("/dev/pts/3") << true;
    // Here the slash belongs to the prefix, so the bare directory is refused and so is /dev/ptmx.
    QTest::newRow("/dev/pts") << QByteArray("/dev/pts") << false;
    QTest::newRow("/dev/ptmx") << QByteArray("/dev/ptmx") << false;
    QTest::newRow("relative") << QByteArray("ttyUSB0") << false;
    QTest::newRow("empty") << QByteArray("") << false;
}

void TestBusTransport::nameCheck()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, accepted);
    QCOMPARE(acceptedPortName(name.constData()), accepted);
    // An accepted name says nothing about whether such a device exists here, so opening is tried
    // for refused names only.
    if (!accepted)
        QCOMPARE(portOpen(name.constData()), -1);
}

void TestBusTransport::refusedOpenTakesNoSlot_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("lower case com") << QByteArray("com1");
    // Passes the name check, as COM3 does above, and fails later because there is no such device
    // to open.
    QTest::newRow("windows name on this system") << QByteArray("COM1");
    QTest::newRow("missing device") << QByteArray("/dev/ttyVorlaneMissing");
    // Begins with an accepted prefix but leads out of the directory, so comparing the prefix alone
    // would let it through.
    QTest::newRow("way out of /dev/pts") << QByteArray("/dev/pts/../ptmx");
    QTest::newRow("way out of /dev/tty") << QByteArray("/dev/tty/../null");
    // 9 characters and 60 digits make 69, too many for a buffer of 64 bytes.
    QTest::newRow("too long for the path buffer")
        << QByteArray("/dev/pts/").append(QByteArray(60, '1'));
}

void TestBusTransport::refusedOpenTakesNoSlot()
{
    QFETCH(QByteArray, name);
    PtyPair pty;
    QVERIFY(pty.valid());
    QCOMPARE(portOpen(name.constData()), -1);
    // Slot 0 for the next good open proves that the refused one did not keep it.
    QCOMPARE(portOpen(pty.slave()), 0);
}

// "name + terminating zero" must fit 64 bytes: a 63-character name opens, 64 do not.
void TestBusTransport::pathBufferBoundary()
{
    PtyPair pty;
    QVERIFY(pty.valid());
    // The process id keeps the links of parallel runs apart. With a four-digit id the stem has 15
    // + 4 + 1 = 20 characters, so 43 or 44 are filled in.
    const QByteArray stem = "/dev/ttyVorlane" + QByteArray::number(qint64(::getpid())) + "_";
    const QByteArray fits = stem + QByteArray(63 - stem.size(), 'x');
    const QByteArray tooLong = stem + QByteArray(64 - stem.size(), 'y');
    const DeviceLink fitsLink(pty.slave(), fits);
    const DeviceLink longLink(pty.slave(), tooLong);
    // Creating entries in /dev usually takes root rights, so the lack of them skips the test
    // rather than failing it.
    if (!fitsLink.made || !longLink.made)
        QSKIP("cannot create device links here");
    QCOMPARE(portOpen(tooLong.constData()), -1);
    // Both links lead to the same pty, so this also shows that the refused open left the device
    // alone.
    QCOMPARE(portOpen(fits.constData()), 0);
}

void TestBusTransport::eleventhOpenFailsUntilOneCloses()
{
    std::vector<std::unique_ptr<PtyPair>> ptys;
    // Runs up to and including kPortSlots: one pty for each slot and one more for the open that
    // finds no room.
    for (int i = 0; i <= kPortSlots; ++i) {
        ptys.push_back(std::make_unique<PtyPair>());
        QVERIFY(ptys.back()->valid());
    }
    // The slots are handed out from 0 upwards, the lowest free one first.
    for (int i = 0; i < kPortSlots; ++i)
        QCOMPARE(portOpen(ptys[std::size_t(i)]->slave()), i);
    QCOMPARE(portOpen(ptys[kPortSlots]->slave()), -1);
    QVERIFY(portClose(4));
    // Slot 4 is the only free one, so the extra port must land there.
    QCOMPARE(portOpen(ptys[kPortSlots]->slave()), 4);
}

void TestBusTransport::secondOpenOfSamePortFails()
{
    PtyPair pty;
    QVERIFY(pty.valid());
    const int slot = portOpen(pty.slave());
    QCOMPARE(slot, 0);
    // The refusal holds within one process too, not just between two.
    QCOMPARE(portOpen(pty.slave()), -1);
    QVERIFY(portClose(slot));
    QCOMPARE(portOpen(pty.slave()), 0);
}

// Two live processes exclude each other; a process killed while it holds the port (here in
// the middle of a read) leaves it free for the next one.
void TestBusTransport::killedHolderLeavesThePortFree()
{
    PtyPair pty;
    QVERIFY(pty.valid());
    QCOMPARE(::chmod(pty.slave(), 0666), 0); // the children may run as another user

    bool opened = false;
    const pid_t holder = openInChild(pty.slave(), true, &opened);
    // Has to be checked before the kill() below, which with -1 would signal every process this
    // user may signal.
    QVERIFY(holder > 0);
    QVERIFY(opened);
    const pid_t second = openInChild(pty.slave(), false, &opened);
    QVERIFY(reap(second));
    QVERIFY(!opened);
    // The parent is shut out as well, even if it runs as root while the holder runs as nobody.
    QCOMPARE(portOpen(pty.slave()), -1);

    QCOMPARE(::kill(holder, SIGKILL), 0);
    // Reaping before the next attempt makes sure that the killed process has let go of the port.
    QVERIFY(reap(holder));
    const pid_t next = openInChild(pty.slave(), false, &opened);
    QVERIFY(reap(next));
    QVERIFY(opened);
    const int slot = portOpen(pty.slave());
    QVERIFY(slot >= 0);
    QVERIFY(portClose(slot));
}

void TestBusTransport::readByteAndTimeOut()
{
    PtyPair pty;
    QVERIFY(pty.valid());
    QCOMPARE(setReadTimeout(1000), int(1));
    const int slot = portOpen(pty.slave());
    QVERIFY(slot >= 0);
    std::uint8_t byte = 0x11;
    // Nothing has been written yet, so this read waits out the full second and reports failure.
    QVERIFY(!portReadByte(slot, &byte));
    // Both bytes go out in one write and must come back in the same order, one per call.
    QVERIFY(pty.write({0xA5, 0x5A}));
    QVERIFY(portReadByte(slot, &byte));
    QCOMPARE(int(byte), 0xA5);
    QVERIFY(portReadByte(slot, &byte));
    QCOMPARE(int(byte), 0x5A);
    QVERIFY(!portReadByte(slot, &byte));
}

void TestBusTransport::staleInputIsDroppedAtOpen()
{
    PtyPair pty;
    QVERIFY(pty.valid());
    // Another holder of the line keeps bytes queued that nobody read.
    const int other = ::open(pty.slave(), O_RDWR | O_NOCTTY);
    QVERIFY(other >= 0);
    QVERIFY(pty.write({0x25, 0x01}));
    // Gives the two bytes time to reach the input queue, so that they are waiting when the port is
    // opened.
    QTest::qWait(50);
    QCOMPARE(setReadTimeout(100), int(1));
    const int slot = portOpen(pty.slave());
    QVERIFY(slot >= 0);
    std::uint8_t byte = 0;
    // Without a drop at open this read would return 0x25.
    QVERIFY(!portReadByte(slot, &byte));
    QVERIFY(pty.write({0x42}));
    QVERIFY(portReadByte(slot, &byte));
    QCOMPARE(int(byte), 0x42);
    QVERIFY(portClose(slot));
    ::close(other);
}

void TestBusTransport::readTimeoutSetting_data()
{
    QTest::addColumn<uint>("ms");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("stored");
    QTest::newRow("5000 accepted") << 5000u << 1 << 5000;
    // A refused value leaves the setting as it was, at the 500 that init() put there.
    QTest::newRow("5001 refused") << 5001u << 16 << 500;
    QTest::newRow("zero accepted") << 0u << 1 << 0;
    QTest::newRow("scan time-out") << 25u << 1 << 25;
    // Fits into 16 bits, so it is not shortened, and is refused for being above 5000.
    QTest::newRow("65535 refused") << 65535u << 16 << 500;
    // The limit applies to what remains in 16 bits: 65636 - 65536 = 100 is accepted, and so is
    // 70000 - 65536 = 4464 in the next row.
    QTest::newRow("taken as 16 bits: 65636") << 65636u << 1 << 100;
    QTest::newRow("taken as 16 bits: 70000") << 70000u << 1 << 4464;
}

void TestBusTransport::readTimeoutSetting()
{
    QFETCH(uint, ms);
    QFETCH(int, status);
    QFETCH(int, stored);
    QCOMPARE(readTimeout(), 500);
    QCOMPARE(::setReadTimeout(ms), status);
    QCOMPARE(readTimeout(), stored);
}

void TestBusTransport::portTimeouts_data()
{
    QTest::addColumn<uint>("readTimeoutMs");
    QTest::addColumn<uint>("interval");
    QTest::newRow("default") << 500u << 0u;
    QTest::newRow("connection") << 1000u << 0u;
    QTest::newRow("scan") << 25u << 0u;
    QTest::newRow("limit") << 5000u << 0u;
    // The one row with an interval: a setting of 0 makes a read return with whatever is there.
    QTest::newRow("zero returns at once") << 0u << kReadReturnAtOnce;
}

// No interval limit, the setting as the whole read time-out, 50 ms per byte plus 50 ms to write.
void TestBusTransport::portTimeouts()
{
    QFETCH(uint, readTimeoutMs);
    QFETCH(uint, interval);
    const SerialTimeouts t = serialTimeouts(readTimeoutMs);
    QCOMPARE(t.readIntervalMs, interval);
    QCOMPARE(t.readTotalMultiplierMs, 0u);
    QCOMPARE(t.readTotalConstantMs, readTimeoutMs);
    QCOMPARE(t.writeTotalMultiplierMs, 50u);
    // Writing 128 bytes may therefore take up to 128 * 50 + 50 = 6450 ms.
    QCOMPARE(t.writeTotalConstantMs, 50u);
}

// An open port's read time-out changes for the reads that follow, within the same limit as the
// setting for ports opened later, which it leaves alone; a slot that is not open has none.
void TestBusTransport::openPortTakesANewTimeout()
{
    PtyPair pty;
    QVERIFY(pty.valid());
    QCOMPARE(setReadTimeout(1000), int(1));
    const int slot = portOpen(pty.slave());
    QVERIFY(slot >= 0);
    QCOMPARE(portReadTimeout(slot), 1000);
    QVERIFY(portSetReadTimeout(slot, 25));
    QCOMPARE(portReadTimeout(slot), 25);
    // The refused 5001 must leave the port at 25, not at the limit or at the default.
    QVERIFY(!portSetReadTimeout(slot, 5001));
    QCOMPARE(portReadTimeout(slot), 25);
    QCOMPARE(readTimeout(), 1000);
    std::uint8_t byte = 0;
    QVERIFY(!portReadByte(slot, &byte));
    QVERIFY(pty.write({0x42}));
    QVERIFY(portReadByte(slot, &byte));
    QCOMPARE(int(byte), 0x42);
    QVERIFY(portClose(slot));
    QVERIFY(!portSetReadTimeout(slot, 25));
    // -1 tells a closed slot from an open one whose time-out is 0.
    QCOMPARE(portReadTimeout(slot), -1);
}

void TestBusTransport::lineRates_data()
{
    QTest::addColumn<int>("baud");
    QTest::addColumn<bool>("supported");
    for (int baud : {110, 300, 600, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 128000,
                     256000, 460800})
        QTest::newRow(qPrintable(QString::number(baud))) << baud << true;
    // 14400 and 230400 lie between supported rates, so the rates form a fixed list and not a
    // range.
    for (int baud : {0, -1, 14400, 230400, 921600})
        QTest::newRow(qPrintable(QString::number(baud))) << baud << false;
}

void TestBusTransport::lineRates()
{
    QFETCH(int, baud);
    QFETCH(bool, supported);
    const char *control = deviceControlString(baud);
    if (!supported) {
        // An unsupported rate gives a null pointer, which has to be ruled out before the text is
        // compared.
        QVERIFY(control == nullptr);
        return;
    }
    QVERIFY(control != nullptr);
    QCOMPARE(QByteArray(control), "baud=" + QByteArray::number(baud) + " data=8 parity=N stop=1");
}

void TestBusTransport::outputBufferHolds128Bytes()
{
    PtyPair pty;
    QVERIFY(pty.valid());
    const int slot = portOpen(pty.slave());
    QVERIFY(slot >= 0);
    // Flushing an empty buffer counts as success.
    QVERIFY(portFlush(slot));
    Bytes sent;
    for (int i = 0; i < kPortBufferSize; ++i) {
        // The low byte of i * 7 is different for each of the 128 values, so a lost or swapped byte
        // shows up; i = 37 gives 259, stored as 3.
        sent.push_back(std::uint8_t(i * 7));
        QVERIFY(portWriteByte(slot, sent.back()));
    }
    // A full buffer refuses the byte and does not flush by itself. The comparison below shows that
    // 0xFF never went out.
    QVERIFY(!portWriteByte(slot, 0xFF));
    QVERIFY(portFlush(slot));
    QCOMPARE(pty.readExactly(sent.size(), 10000), sent);
    QVERIFY(portWriteByte(slot, 0x42));
    portDiscard(slot);
    QVERIFY(portFlush(slot));
    QVERIFY(portWriteByte(slot, 0x43));
    QVERIFY(portFlush(slot));
    // 0x43 comes first, so the discarded 0x42 did not leave with either of the two flushes.
    QCOMPARE(pty.readExactly(1, 10000), Bytes{0x43});
}

void TestBusTransport::vanishedDeviceIsLost_data()
{
    QTest::addColumn<bool>("whileReading");
    QTest::newRow("pulled while a reply is awaited") << true;
    QTest::newRow("pulled between frames") << false;
}

// A device that goes is recognised by the read or the write that meets it, and nothing reaches
// it after that: every operation fails at once, the flush of a frame included.
void TestBusTransport::vanishedDeviceIsLost()
{
    QFETCH(bool, whileReading);
    auto pty = std::make_unique<PtyPair>();
    QVERIFY(pty->valid());
    // Copied while the pty exists, to check afterwards that its device entry has gone.
    const std::string path = pty->slaveName();
    QCOMPARE(setReadTimeout(kMaxReadTimeoutMs), int(1));
    const int slot = portOpen(pty->slave());
    QVERIFY(slot >= 0);
    QVERIFY(!portLost(slot));
    std::uint8_t byte = 0;
    if (whileReading) {
        std::thread pull([&pty] {
            // The delay lets the main thread get into the read first, so that the hang-up meets a
            // read in progress.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            pty->hangUp();
        });
        QVERIFY(!portReadByte(slot, &byte));
        pull.join();
    } else {
        pty->hangUp();
        // Still succeeds, as the byte merely goes into the buffer; the flush is the first to touch
        // the device and notice the loss.
        QVERIFY(portWriteByte(slot, 0x01));
        QVERIFY(!portFlush(slot));
    }
    QVERIFY(portLost(slot));
    QVERIFY(!QFileInfo::exists(QString::fromStdString(path)));
    // Once the loss is known even buffering is refused, unlike the write right after the hang-up.
    QVERIFY(!portWriteByte(slot, 0x02));
    QVERIFY(!portFlush(slot));
    QVERIFY(!portPause(slot, kMaxReadTimeoutMs));
    // If each of these reads waited out a 5000 ms limit, the loop would take 100 seconds; they
    // have to fail at once.
    for (int i = 0; i < 20; ++i)
        QVERIFY(!portReadByte(slot, &byte));
    QVERIFY(portClose(slot));
    // A slot opened again starts clean.
    PtyPair next;
    QVERIFY(next.valid());
    const int again = portOpen(next.slave());
    // The same slot number comes back, so the lost mark of the former device would show here if it
    // were kept.
    QCOMPARE(again, slot);
    QVERIFY(!portLost(again));
}

void TestBusTransport::pauseEndsWhenTheDeviceGoes()
{
    auto pty = std::make_unique<PtyPair>();
    QVERIFY(pty->valid());
    const int slot = portOpen(pty->slave());
    QVERIFY(slot >= 0);
    // On a device that is present a pause runs its full time and returns true.
    QVERIFY(portPause(slot, 10));
    std::thread pull([&pty] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        pty->hangUp();
    });
    // Far longer than the test's own time limit, should the pause not end with the device.
    QVERIFY(!portPause(slot, 3600 * 1000));
    pull.join();
    // The pause itself must notice the loss, as no read or write takes place here.
    QVERIFY(portLost(slot));
}

// Bytes that arrived together are taken in one read and handed out one at a time; the line
// sees the same bytes either way.
void TestBusTransport::arrivedBytesAreHandedOutOneByOne()
{
    PtyPair pty;
    QVERIFY(pty.valid());
    QCOMPARE(setReadTimeout(1000), int(1));
    const int slot = portOpen(pty.slave());
    QVERIFY(slot >= 0);
    Bytes sent;
    // 40 bytes more than the input buffer holds, so the port has to refill it at least once in the
    // middle of the stream.
    for (int i = 0; i < kPortInputSize + 40; ++i)
        sent.push_back(std::uint8_t(i * 7));
    QVERIFY(pty.write(sent));
    Bytes got;
    std::uint8_t byte = 0;
    // A missing byte ends the loop through the read time-out, and the comparison then shows what
    // was lost.
    while (got.size() < sent.size() && portReadByte(slot, &byte))
        got.push_back(byte);
    QCOMPARE(got, sent);
    QVERIFY(!portReadByte(slot, &byte));
}

// Bytes already read ahead count as waiting input: a drop before a request takes them too.
void TestBusTransport::droppedInputIncludesBytesReadAhead()
{
    PtyPair pty;
    QVERIFY(pty.valid());
    QCOMPARE(setReadTimeout(1000), int(1));
    const int slot = portOpen(pty.slave());
    QVERIFY(slot >= 0);
    QVERIFY(pty.write({0x25, 0x01, 0x02, 0x03}));
    std::uint8_t byte = 0;
    // Asks for one byte, but the three that arrived with it may be taken from the device too and
    // wait in the slot.
    QVERIFY(portReadByte(slot, &byte));
    QCOMPARE(int(byte), 0x25);
    portDropInput(slot);
    QVERIFY(pty.write({0x42}));
    QVERIFY(portReadByte(slot, &byte));
    // If just the device's queue were emptied, a byte read ahead such as 0x01 would come out here.
    QCOMPARE(int(byte), 0x42);
}

void TestBusTransport::invalidSlots_data()
{
    QTest::addColumn<int>("slot");
    QTest::newRow("negative") << -1;
    // Valid slots run from 0 to kPortSlots - 1, so this is the first number beyond them.
    QTest::newRow("past the table") << kPortSlots;
    // Within the table but not open, as init() has closed every slot.
    QTest::newRow("free slot") << 3;
}

void TestBusTransport::invalidSlots()
{
    QFETCH(int, slot);
    std::uint8_t byte = 0;
    QVERIFY(!portClose(slot));
    QVERIFY(!portWriteByte(slot, 0x01));
    QVERIFY(!portFlush(slot));
    QVERIFY(!portReadByte(slot, &byte));
    // Returns nothing to check; the call must simply come back without touching a slot that does
    // not exist.
    portDiscard(slot);
}

QTEST_APPLESS_MAIN(TestBusTransport)
#include "tst_bus_transport.moc"
