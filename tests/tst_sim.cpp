/*
 * Exercises the simulated drives by handing request frames to a SimBus together with a time in
 * microseconds, then checks the reply bytes, the decoded return values and the registers of the
 * drive behind them. Time is an argument rather than a clock, so a restart or a measurement
 * lasting seconds is tested by passing a later time, and times should move forward within a test.
 * The helpers call and readOne wrap one request and its decoding. The pseudo-terminal test is the
 * exception: there the bus is started and served over a real file descriptor with real waiting.
 * Address parsing of adapters and USB packet timing are checked directly, without a bus.
 */
#include "tst_sim_support.h"

#include "firmware_image.h"
#include "registers.h"

#include <QtTest>

#include <algorithm>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

using sim::DriveConfig;
using sim::Micros;
using sim::SimBus;

namespace {

// Default time of the helpers. Commands that leave the time out all happen at this same instant,
// so nothing that needs time to pass can progress between them; such tests pass kStart plus an
// offset.
constexpr Micros kStart = 5'000'000;
constexpr Micros kSecond = 1'000'000;

// Fills in the address and the hardware type and leaves the rest of the configuration at its
// defaults. Many expected numbers below, such as 1500 for parameter 202 or firmware version 1086,
// rest on those defaults and on type 11001.
DriveConfig driveAt(int address, int hwType = 11001)
{
    DriveConfig c;
    c.address = address;
    c.hwType = hwType;
    return c;
}

// Runs one instant command and decodes the reply; an empty list when nothing valid came.
std::vector<std::int32_t> call(SimBus &bus, int address, const Subs &subs, Micros at = kStart)
{
    std::vector<std::int32_t> values;
    // Clearing makes the empty list a dependable sign of failure, whatever the decoder left
    // behind. Silence, a bad checksum and a wrong reply identifier then look alike to the caller,
    // who can test the size alone.
    if (!returnValues(bus.process(instant(address, subs), at), 0x25, &values))
        values.clear();
    return values;
}

// A read consists of four subcommands: select register 10, set it to 0 for 32-bit returns, select
// register 9, set it to the parameter. Each yields one return value, and only the fourth is taken
// after the parameter was selected, hence index 3. INT32_MIN means that no usable answer came,
// which lets tests compare silence like a value.
std::int32_t readOne(SimBus &bus, int address, int param, Micros at = kStart)
{
    const auto values = call(bus, address, Subs().read(param), at);
    return values.size() == 4 ? values[3] : INT32_MIN;
}

} // namespace

// QtTest runs the private slots as tests, in the order declared, and a slot ending in _data
// supplies the rows for the slot of the same name. There are no members: each test builds its own
// objects, so tests do not depend on each other or on their order.
class TstSim : public QObject
{
    Q_OBJECT

private slots:
    void checksumCheckValues();
    void readClockReply();
    void readValueMinimumMaximum_data();
    void readValueMinimumMaximum();
    void readReplyBytes();
    void returnModeForms_data();
    void returnModeForms();
    void returnValueAfterEachSubcommand();
    void writeAndErrorFlags_data();
    void writeAndErrorFlags();
    void silentForOthersAndBadFrames();
    void splitAndBackToBackFrames();
    void identification_data();
    void identification();
    void parameterRowsPerModel_data();
    void parameterRowsPerModel();
    void bufferFillAndDrain();
    void bufferRefusesOverflow();
    void setpoints();
    void enableFaultsAndStatus();
    void homingRun();
    void saveAndRestart();
    void replacedDrive();
    void restartIntoBootloader();
    void motorMeasurement_data();
    void motorMeasurement();
    void controlModeChangeResetsPosition();
    void bootloaderUpload_data();
    void bootloaderUpload();
    void bootloaderCoreFlashAndProtection();
    void fastUpdateCycle();
    void faults_data();
    void faults();
    void faultEveryNthAndSeeded();
    void faultOnRegister();
    void logRecordsTraffic();
    void servesOverPtyAcrossReopen();
    void adapterKinds_data();
    void adapterKinds();
    void usbPackets_data();
    void usbPackets();
};

void TstSim::checksumCheckValues()
{
    // The ASCII digits 1 to 9 are the customary check input for CRC variants, so a change of
    // polynomial, start value or bit order shows up here without any frame being involved. The
    // empty input must give 0 and must be accepted with a null pointer.
    const Bytes digits{'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    QCOMPARE(sim::crc16(digits.data(), digits.size()), std::uint16_t(0xBB3D));
    QCOMPARE(sim::crc16(nullptr, 0), std::uint16_t(0));
    QCOMPARE(sim::crc8(digits.data(), digits.size()), std::uint8_t(0x99));
}

void TstSim::readClockReply()
{
    SimBus bus;
    bus.addDrive(driveAt(1));
    // The drive is brought to kStart before its clock is set. Otherwise the request at kStart
    // would first let the time up to then pass, and the clock would have run on from 0x1234 before
    // it was read.
    bus.drive(1)->advance(kStart);
    bus.drive(1)->setClock(0x1234);
    const Bytes reply = bus.process(requestFrame(0x50, 1), kStart);
    // The clock goes out low byte first, 0x1234 as 34 12, and so does the checksum. The return
    // values of parameter reads use the opposite order.
    const Bytes body{0x53, 0x01, 0x34, 0x12};
    const std::uint16_t crc = sim::crc16(body.data(), body.size());
    QCOMPARE(hex(reply),
             hex(Bytes{0x53, 0x01, 0x34, 0x12, std::uint8_t(crc), std::uint8_t(crc >> 8)}));
    // The clock runs at 10 kHz.
    const Bytes later = bus.process(requestFrame(0x50, 1), kStart + 1000);
    // The size is checked before the bytes are indexed, since a failed QCOMPARE leaves the
    // function. The request comes 1000 microseconds later, which at 10 kHz is 10 ticks, so 0x123E
    // is expected.
    QCOMPARE(later.size(), std::size_t(6));
    QCOMPARE(later[2] | (later[3] << 8), 0x1234 + 10);
}

void TstSim::readValueMinimumMaximum_data()
{
    QTest::addColumn<int>("hwType");
    QTest::addColumn<int>("param");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::newRow("KVP") << 11001 << 202 << 1500 << 0 << 32767;
    QTest::newRow("CM raw 1..3") << 11001 << 559 << 2 << 1 << 3;
    QTest::newRow("MPC 8 poles") << 4000 << 566 << 4 << 1 << 50;
    QTest::newRow("CAO negative min") << 11000 << 563 << 0 << -16384 << 16384;
    QTest::newRow("AXS x100000") << 11001 << 491 << 100000 << 1 << 500000000;
    QTest::newRow("DIV at least 1") << 6000 << 561 << 1 << 1 << 32767;
    QTest::newRow("PIF") << 11001 << 6055 << 2500 << 0 << 100000;
    QTest::newRow("HWTYPE") << 5000 << 6020 << 5000 << 0 << 0xFFFF;
    // Subtraction binds tighter than the stream operator, so the last item is (1 << 29) - 1 =
    // 536870911 as one value. The limits are those of a signed 30-bit number, which is what a
    // 32-bit return value can carry beside its two mode bits.
    QTest::newRow("HHL 30-bit range") << 11001 << 835 << 0 << -(1 << 29) << (1 << 29) - 1;
}

// Bit 0x4000 added to a parameter address asks for its minimum and 0x8000 for its maximum. The
// parameter addresses used here lie below 0x4000, so the bits do not collide with them.
void TstSim::readValueMinimumMaximum()
{
    QFETCH(int, hwType);
    QFETCH(int, param);
    QFETCH(int, value);
    QFETCH(int, min);
    QFETCH(int, max);
    SimBus bus;
    bus.addDrive(driveAt(2, hwType));
    // Three reads in one command, as the parameter transfer does it.
    const auto values = call(bus, 2, Subs().read(param).read(param | 0x4000).read(param | 0x8000));
    // Three reads of four subcommands give twelve values, and the wanted ones are the last of each
    // group: 3, 7 and 11. The closing check makes sure that reading limits sets no error flag.
    QCOMPARE(int(values.size()), 12);
    QCOMPARE(values[3], value);
    QCOMPARE(values[7], min);
    QCOMPARE(values[11], max);
    QCOMPARE(bus.drive(2)->value(reg::kCommandErrors), 0);
}

void TstSim::readReplyBytes()
{
    SimBus bus;
    bus.addDrive(driveAt(1));
    const Bytes reply = bus.process(instant(1, Subs().read(202)), kStart);
    // One 32-bit return value per subcommand; the last carries KVP = 1500 (0x5DC).
    const Bytes body{0x25, 16, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0x05, 0xDC};
    // The length byte 16 counts the value bytes, four values of four bytes, without the three head
    // bytes and the checksum; the whole reply is 21 bytes. The first three values are zero because
    // parameter 202 is selected only by the last subcommand. Values travel high byte first, the
    // checksum low byte first.
    Bytes expected = body;
    const std::uint16_t crc = sim::crc16(body.data(), body.size());
    expected.push_back(std::uint8_t(crc));
    expected.push_back(std::uint8_t(crc >> 8));
    QCOMPARE(hex(reply), hex(expected));
}

// The two top bits of a return value name its mode, 0 to 3, and the rest is a signed number of 30,
// 22, 14 or 6 bits. Values that do not fit lose their upper bits and may change sign. In mode 3,
// 100 is 0x64; its low six bits are 0x24, sent as 0xC0 | 0x24 = 0xE4 and read back as 36 - 64 =
// -28. In mode 2, 20000 is 0x4E20, cut to 0x0E20 = 3616.
void TstSim::returnModeForms_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("bytes"); // the fourth return value
    QTest::addColumn<int>("decoded");
    QTest::newRow("32-bit -1") << 0 << -1 << QByteArray("3f ff ff ff") << -1;
    QTest::newRow("32-bit large") << 0 << 300000000 << QByteArray("11 e1 a3 00") << 300000000;
    QTest::newRow("24-bit -1") << 1 << -1 << QByteArray("7f ff ff") << -1;
    QTest::newRow("24-bit 5334") << 1 << 5334 << QByteArray("40 14 d6") << 5334;
    QTest::newRow("24-bit truncated") << 1 << 0x300001 << QByteArray("70 00 01") << -0x100000 + 1;
    QTest::newRow("16-bit 5") << 2 << 5 << QByteArray("80 05") << 5;
    QTest::newRow("16-bit -1") << 2 << -1 << QByteArray("bf ff") << -1;
    QTest::newRow("16-bit truncated") << 2 << 20000 << QByteArray("8e 20") << 3616;
    QTest::newRow("one byte 3") << 3 << 3 << QByteArray("c3") << 3;
    QTest::newRow("one byte -32") << 3 << -32 << QByteArray("e0") << -32;
    QTest::newRow("one byte truncated") << 3 << 100 << QByteArray("e4") << -28;
}

// The request is built by hand because Subs::read sets the 32-bit mode. The register is selected
// first and the mode set last, so the fourth value shows the register in the mode under test.
void TstSim::returnModeForms()
{
    QFETCH(int, mode);
    QFETCH(int, value);
    QFETCH(QByteArray, bytes);
    QFETCH(int, decoded);
    SimBus bus;
    sim::Drive &drive = bus.addDrive(driveAt(1));
    // Register 7000 is added for this test with the full 30-bit range, so a row's value is bounded
    // by the return form and not by the limits of a real parameter.
    drive.defineRegister(7000, value, -(1 << 29), (1 << 29) - 1);
    const Bytes reply =
        bus.process(instant(1, Subs().addr(9).v24(7000).addr(10).v24(mode)), kStart);
    std::vector<std::int32_t> values;
    QVERIFY(returnValues(reply, 0x25, &values));
    QCOMPARE(int(values.size()), 4);
    QCOMPARE(values[3], decoded);
    const int size = 4 - mode;
    // The last value ends just before the two checksum bytes and takes 4 - mode bytes: four in
    // mode 0, one in mode 3. It is compared raw as well as decoded, so an error shared by encoder
    // and decoder cannot hide.
    const Bytes last(reply.end() - 2 - size, reply.end() - 2);
    QCOMPARE(hex(last), bytes);
}

// Each return value shows the selection as it stands after its own subcommand.
void TstSim::returnValueAfterEachSubcommand()
{
    SimBus bus;
    bus.addDrive(driveAt(1));
    // The selected register and the return mode stay in the drive between commands. Without this
    // line the next read would start in 32-bit mode and its first value would not differ in size
    // from the others.
    call(bus, 1, Subs().addr(10).v24(3)); // leave one-byte returns behind
    const Bytes reply = bus.process(instant(1, Subs().read(559)), kStart);
    // Set-address 10 still answers in the one-byte form; 10 := 0 switches to 32 bits; the
    // selection is still parameter 10 (value 0) until 9 := 559 selects CM.
    std::vector<std::int32_t> values;
    QVERIFY(returnValues(reply, 0x25, &values));
    QCOMPARE(int(values.size()), 4);
    // The length byte reveals the switch in the middle of the command: one byte for the first
    // value, then three values of four bytes, 13 in all.
    QCOMPARE(reply[1], std::uint8_t(1 + 4 + 4 + 4));
    QCOMPARE(values[3], 2);

    // A write's return values follow the same rule: the selection after the write.
    const auto written = call(bus, 1, Subs().addr(9).v24(202).write(202, 1234));
    // Index 2 answers the subcommand that only selects 202 for writing, so it still shows the old
    // 1500; index 3 follows the write itself and shows 1234.
    QCOMPARE(int(written.size()), 4);
    QCOMPARE(written[2], 1500);
    QCOMPARE(written[3], 1234);
}

void TstSim::writeAndErrorFlags_data()
{
    QTest::addColumn<int>("param");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("flags");
    // INT32_MIN in this column stands for a register the drive does not have, in which case its
    // absence is checked instead of a value.
    QTest::addColumn<int>("after"); // value read back
    QTest::newRow("in range") << 202 << 2000 << 0 << 2000;
    QTest::newRow("at maximum") << 202 << 32767 << 0 << 32767;
    QTest::newRow("too high") << 202 << 32768 << int(reg::kErrTooHigh) << 1500;
    QTest::newRow("too low") << 559 << 0 << int(reg::kErrTooLow) << 2;
    QTest::newRow("negative too low") << 563 << -16385 << int(reg::kErrTooLow) << 0;
    QTest::newRow("unknown address") << 7777 << 1 << int(reg::kErrInvalidAddress) << INT32_MIN;
    QTest::newRow("read-only HWTYPE") << 6020 << 4000 << int(reg::kErrNack) << 11001;
    QTest::newRow("read-only firmware version") << 6010 << 1 << int(reg::kErrNack) << 1086;
    QTest::newRow("Pro row on a plain Varo")
        << 424 << 1 << int(reg::kErrInvalidAddress) << INT32_MIN;
}

// A refused write leaves the register as it was rather than moving it to the nearest limit: 32768
// to parameter 202 sets the too-high flag and 1500 remains. The setpoint registers behave
// differently, as their own test shows.
void TstSim::writeAndErrorFlags()
{
    QFETCH(int, param);
    QFETCH(int, value);
    QFETCH(int, flags);
    QFETCH(int, after);
    SimBus bus;
    // Parameter 424 exists on type 11001, so its row needs the plain type 11000 to get the
    // invalid-address flag.
    sim::Drive &drive = bus.addDrive(driveAt(1, param == 424 ? 11000 : 11001));
    // Even a refused write is acknowledged with its two return values. The sender learns of the
    // refusal from the error register alone, which keeps its flags until zero is written to it.
    QCOMPARE(int(call(bus, 1, Subs().write(param, value)).size()), 2);
    QCOMPARE(drive.value(reg::kCommandErrors), flags);
    if (after != INT32_MIN)
        QCOMPARE(drive.value(param), after);
    else
        QVERIFY(!drive.hasRegister(param));
    // Read and clear in one command, as the program does after a transfer.
    const auto values =
        call(bus, 1, Subs().read(reg::kCommandErrors).write(reg::kCommandErrors, 0));
    // Four values come from the read and two from the write that clears the register. Subcommands
    // run in order, so index 3 still carries the flags although the same command clears them.
    QCOMPARE(int(values.size()), 6);
    QCOMPARE(values[3], flags);
    QCOMPARE(drive.value(reg::kCommandErrors), 0);
}

// The requests share one instant, so the good frames that follow the bad ones cannot owe their
// answers to a pause on the line: the receiver has to find the next frame by itself after
// rejecting bytes.
void TstSim::silentForOthersAndBadFrames()
{
    SimBus bus;
    bus.addDrive(driveAt(1));
    QVERIFY(bus.process(instant(2, Subs().read(6020)), kStart).empty());
    Bytes corrupt = instant(1, Subs().read(6020));
    // A changed bit in the body and, further down, a changed checksum byte must both lead to
    // silence. The second frame carries a write, which proves that checking comes before
    // execution.
    corrupt[5] ^= 0x01;
    QVERIFY(bus.process(corrupt, kStart).empty());
    Bytes badCrc = instant(1, Subs().write(202, 99));
    badCrc.back() ^= 0xFF;
    QVERIFY(bus.process(badCrc, kStart).empty());
    QCOMPARE(bus.drive(1)->value(202), 1500); // nothing executed
    // The next good frame is answered.
    QCOMPARE(readOne(bus, 1, 6020), 11001);
    // A reply identifier never starts a request.
    QVERIFY(bus.process(requestFrame(0x25, 1, Subs().read(6020).bytes), kStart).empty());
    QCOMPARE(readOne(bus, 1, 6020), 11001);
}

void TstSim::splitAndBackToBackFrames()
{
    SimBus bus;
    bus.addDrive(driveAt(1));
    bus.addDrive(driveAt(3, 4000));
    const Bytes frame = instant(3, Subs().read(6020));
    // Five bytes are less than a whole frame, so the bus has to keep them and stay silent until
    // the tail arrives 100 microseconds later.
    const Bytes head(frame.begin(), frame.begin() + 5);
    const Bytes tail(frame.begin() + 5, frame.end());
    QVERIFY(bus.process(head, kStart).empty());
    std::vector<std::int32_t> values;
    QVERIFY(returnValues(bus.process(tail, kStart + 100), 0x25, &values));
    QCOMPARE(values.back(), 4000);

    // Two requests in one read get two replies, in order.
    Bytes both = instant(1, Subs().read(6020));
    const Bytes second = instant(3, Subs().read(6010));
    both.insert(both.end(), second.begin(), second.end());
    const Bytes replies = bus.process(both, kStart + 200);
    // A one-parameter read is answered with 21 bytes: three of head, four values of four bytes and
    // two of checksum. The check also keeps the iterators below within the replies.
    QVERIFY(replies.size() > 21u);
    const Bytes first(replies.begin(), replies.begin() + 21);
    const Bytes other(replies.begin() + 21, replies.end());
    QVERIFY(returnValues(first, 0x25, &values));
    QCOMPARE(values.back(), 11001);
    QVERIFY(returnValues(other, 0x25, &values));
    QCOMPARE(values.back(), 1090);

    // A stale partial frame is dropped after a pause on the line.
    QVERIFY(bus.process(head, kStart + 300).empty());
    // The pause is 50 ms here against 0.1 ms between head and tail above. If the five old bytes
    // were kept, the new frame would be taken as their continuation and go unanswered.
    QVERIFY(returnValues(bus.process(frame, kStart + 300 + 50000), 0x25, &values));
    QCOMPARE(values.back(), 4000);

    // Noise arriving a byte at a time, led by a head that claims the longest frame, does not
    // hide the good frame after it.
    Bytes noise(600);
    // A fixed seed and unsigned arithmetic, which wraps around by definition, give the same noise
    // on each run, so a failure can be repeated.
    std::uint32_t seed = 12345;
    for (std::uint8_t &b : noise) {
        seed = seed * 1103515245u + 12345u;
        b = std::uint8_t(seed >> 16);
    }
    // The forced first two bytes look like the head of a frame with the length 255. The receiver
    // must give up on that claim and search the bytes behind it, as 600 bytes are more than such a
    // frame can use.
    noise[0] = 0x04;
    noise[1] = 0xFF;
    // Bytes come 20 microseconds apart and the good frame follows at the same distance, so no
    // pause clears the buffer. The assignment inside the call passes the time after the step.
    auto at = kStart + 100000;
    for (const std::uint8_t b : noise)
        bus.process(Bytes{b}, at += 20);
    QVERIFY(returnValues(bus.process(frame, at + 20), 0x25, &values));
    QCOMPARE(values.back(), 4000);
}

// INT32_MIN as vxVersion means that register 6014 must be missing, as it is in bootloader mode. A
// drive gets there in two ways: by the flag in its configuration or by having address 255. Both
// rows report version 1250, whatever the hardware type.
void TstSim::identification_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("hwType");
    QTest::addColumn<bool>("bootloader");
    QTest::addColumn<int>("probe"); // parameter 2
    QTest::addColumn<int>("fwVersion");
    QTest::addColumn<int>("vxVersion");
    QTest::newRow("Varo Pro") << 1 << 11001 << false << 1 << 1086 << 1086;
    QTest::newRow("Varo") << 4 << 11000 << false << 1 << 1086 << 1086;
    QTest::newRow("Pelton") << 3 << 4000 << false << 1 << 1090 << 1090;
    QTest::newRow("Pelton S") << 5 << 6000 << false << 1 << 1090 << 1090;
    QTest::newRow("bootloader by config") << 2 << 11001 << true << 0 << 1250 << INT32_MIN;
    QTest::newRow("bootloader at 255") << 255 << 4000 << false << 0 << 1250 << INT32_MIN;
}

void TstSim::identification()
{
    QFETCH(int, address);
    QFETCH(int, hwType);
    QFETCH(bool, bootloader);
    QFETCH(int, probe);
    QFETCH(int, fwVersion);
    QFETCH(int, vxVersion);
    SimBus bus;
    DriveConfig config = driveAt(address, hwType);
    config.bootloader = bootloader;
    bus.addDrive(config);
    // The scan's probe: HWTYPE and parameter 2 in one command.
    const auto scan = call(bus, address, Subs().read(6020).read(2));
    // The probe at index 7 tells the states apart: 1 from running firmware, 0 from the bootloader,
    // which still reports its hardware type at index 3.
    QCOMPARE(int(scan.size()), 8);
    QCOMPARE(scan[3], hwType);
    QCOMPARE(scan[7], probe);
    const auto ids = call(bus, address, Subs().read(6010).read(6011).read(3).read(4));
    QCOMPARE(ids[3], fwVersion);
    QCOMPARE(ids[7], fwVersion);
    QCOMPARE(ids[11], 25);
    QCOMPARE(ids[15], 25);
    sim::Drive *drive = bus.drive(address);
    QCOMPARE(drive->inBootloader(), probe == 0);
    if (vxVersion == INT32_MIN) {
        QVERIFY(!drive->hasRegister(6014));
    } else {
        QCOMPARE(drive->value(6014), vxVersion);
        QCOMPARE(drive->value(6015), vxVersion);
        // A drive without a configured serial number derives one from its address, for example
        // 21000004 at address 4, so drives on one bus can be told apart.
        QCOMPARE(drive->value(6002), 21000000 + address);
    }
}

// Starting from 75 rows, a plain Varo lacks the 9 Pro rows and has 66; a Pelton lacks the 4 Varo
// rows as well and has 62.
void TstSim::parameterRowsPerModel_data()
{
    QTest::addColumn<int>("hwType");
    QTest::addColumn<int>("rows");      // table rows present (of 75)
    QTest::addColumn<bool>("varoRows"); // e.g. UID, CEI
    QTest::addColumn<bool>("proRows");  // e.g. TRF1, NOTCHFILT
    // 75 rows less 4 for all Varo models and 9 for the Pro ones; the firmware version
    // row exists on every drive.
    QTest::newRow("Pelton") << 4000 << 62 << false << false;
    QTest::newRow("Pelton R") << 5000 << 62 << false << false;
    QTest::newRow("Varo") << 11000 << 66 << true << false;
    QTest::newRow("Varo HC") << 11200 << 66 << true << false;
    QTest::newRow("Varo Pro") << 11001 << 75 << true << true;
    QTest::newRow("Varo Pro HC") << 11201 << 75 << true << true;
    // Type 11400 ends in 00 like the plain models 11000 and 11200 but has the Pro rows, so the
    // last digit alone does not decide the model.
    QTest::newRow("Varo Pro 11400") << 11400 << 75 << true << true;
}

void TstSim::parameterRowsPerModel()
{
    QFETCH(int, hwType);
    QFETCH(int, rows);
    QFETCH(bool, varoRows);
    QFETCH(bool, proRows);
    // Every address of the program's parameter table, in its order.
    const int table[75] = {6014, 6010, 6020, 6002, 6016, 573,  6003, 14,   424, 426, 425, 427, 571,
                           240,  241,  242,  243,  565,  493,  494,  490,  202, 200, 201, 220, 221,
                           222,  559,  558,  230,  567,  411,  410,  421,  569, 570, 555, 556, 496,
                           568,  498,  491,  492,  495,  562,  561,  6055, 560, 800, 801, 802, 557,
                           405,  406,  430,  566,  572,  563,  806,  804,  803, 808, 415, 835, 836,
                           823,  8120, 8121, 8122, 8125, 8126, 8127, 911,  910, 912};
    // A drive can be used without a bus when only its register table matters, which is why nothing
    // is sent in this test.
    sim::Drive drive(driveAt(1, hwType));
    int present = 0;
    for (int address : table) {
        if (!drive.hasRegister(address))
            continue;
        ++present;
        // Checks that each default lies within its own limits. The address serves as the failure
        // message, since the loop would otherwise not tell which row is wrong.
        QVERIFY2(drive.minimum(address) <= drive.value(address) &&
                     drive.value(address) <= drive.maximum(address),
                 qPrintable(QString::number(address)));
    }
    QCOMPARE(present, rows);
    QCOMPARE(drive.hasRegister(6003), varoRows);
    QCOMPARE(drive.hasRegister(573), varoRows);
    QCOMPARE(drive.hasRegister(424), proRows);
    QCOMPARE(drive.hasRegister(240), proRows);
    QCOMPARE(drive.hasRegister(reg::kTemperature), hwType >= 11000);
    // Control and reading registers exist on every model.
    for (int address :
         {6,   8,    9,    10,   13,   15,   128,  168,  171,  550,  551,  552,  553,  554,  900,
          903, 2533, 2534, 5011, 5012, 5020, 5333, 5334, 7532, 8008, 8009, 8100, 8105, 8110, 8111})
        QVERIFY2(drive.hasRegister(address), qPrintable(QString::number(address)));
}

// Buffered commands are acknowledged when they arrive but executed later, one sample per period.
// Free space is counted in bytes: two for a set-address, three for a 24-bit value and four for a
// 32-bit one.
void TstSim::bufferFillAndDrain()
{
    SimBus bus;
    sim::Drive &drive = bus.addDrive(driveAt(1));
    QCOMPARE(readOne(bus, 1, reg::kBufferFree), 2048);
    // The value 200 gives a period of 20 ms, so one unit is 100 microseconds.
    call(bus, 1, Subs().write(reg::kBufferRate, 200)); // 50 samples a second
    // The stream's first packet: set-up and 25 samples, 112 bytes.
    Subs first;
    // The set-up takes 2 + 3 + 2 + 3 + 2 = 12 bytes, and 25 samples of four bytes bring the packet
    // to 112.
    first.addr(9).v24(6).addr(10).v24(2).addr(551);
    for (int i = 1; i <= 25; ++i)
        first.v32(i * 10);
    QCOMPARE(first.bytes.size(), std::size_t(112));
    std::vector<std::int32_t> values;
    QVERIFY(returnValues(bus.process(buffered(1, first), kStart), 0x35, &values));
    QCOMPARE(int(values.size()), 30); // answered at once, one value per subcommand
    // Space is taken on arrival, while register 551 stays 0 because no period has passed yet.
    QCOMPARE(drive.bufferFree(), 2048 - 112);
    QCOMPARE(drive.value(551), 0);

    // One sample period (20 ms): the set-up and the first sample are applied.
    drive.advance(kStart + 20000);
    QCOMPARE(drive.value(reg::kReturnAddress), 6);
    QCOMPARE(drive.value(reg::kReturnMode), 2);
    QCOMPARE(drive.value(551), 10);
    // The set-up uses no period of its own: after the first one its 12 bytes and the 4 of the
    // first sample are free again, leaving 96 in the buffer.
    QCOMPARE(drive.bufferFree(), 2048 - 112 + 2 + 3 + 2 + 3 + 2 + 4);
    // Four more periods: four more samples.
    drive.advance(kStart + 100000);
    QCOMPARE(drive.value(551), 50);
    // After five periods 12 + 5 * 4 = 32 bytes have come back and the fifth sample, 50, is in
    // place. The time given to advance is a point in time, not a step.
    QCOMPARE(drive.bufferFree(), 2048 - 112 + 12 + 5 * 4);
    // Everything drains in 25 periods, then the free space is back.
    drive.advance(kStart + 25 * 20000);
    QCOMPARE(drive.value(551), 250);
    QCOMPARE(readOne(bus, 1, reg::kBufferFree, kStart + 25 * 20000), 2048);

    // The stop command empties the buffer at once.
    QVERIFY(returnValues(bus.process(buffered(1, Subs().addr(551).v32(1).v32(2)), kStart + kSecond),
                         0x35, &values));
    // One set-address and two 32-bit values occupy 2 + 4 + 4 = 10 bytes. Stopping at the same
    // instant frees them before a period could have passed.
    QCOMPARE(drive.bufferFree(), 2048 - 10);
    call(bus, 1, Subs().write(reg::kSystemCommand, reg::kCmdStopStream), kStart + kSecond);
    QCOMPARE(drive.bufferFree(), 2048);
}

// A packet is accepted or refused as a whole. It takes 2 + 29 * 4 = 118 bytes, so after the first
// only 82 of 200 are free and the second does not fit. The refused packet still gets its 30 return
// values; the refusal shows in the error flags and in the unchanged free space.
void TstSim::bufferRefusesOverflow()
{
    SimBus bus;
    DriveConfig config = driveAt(1);
    config.bufferSize = 200;
    sim::Drive &drive = bus.addDrive(config);
    Subs packet;
    packet.addr(551);
    for (int i = 0; i < 29; ++i)
        packet.v32(i);
    std::vector<std::int32_t> values;
    QVERIFY(returnValues(bus.process(buffered(1, packet), kStart), 0x35, &values));
    QCOMPARE(drive.bufferFree(), 200 - 118);
    QVERIFY(returnValues(bus.process(buffered(1, packet), kStart), 0x35, &values));
    QCOMPARE(int(values.size()), 30);
    QCOMPARE(drive.bufferFree(), 200 - 118); // the whole packet was refused
    QCOMPARE(drive.value(reg::kCommandErrors), int(reg::kErrNack));
}

// Register 551 takes an absolute setpoint and 550 adds to it: 1000 + 250 = 1250, then 1250 - 3000
// = -1750. Unlike ordinary parameters, a setpoint past the limit is held at the limit without an
// error flag.
void TstSim::setpoints()
{
    SimBus bus;
    DriveConfig config = driveAt(1);
    config.setpointLimit = 5000;
    sim::Drive &drive = bus.addDrive(config);
    call(bus, 1, Subs().write(551, 1000));
    QCOMPARE(readOne(bus, 1, 551), 1000);
    call(bus, 1, Subs().write(550, 250));
    QCOMPARE(readOne(bus, 1, 551), 1250);
    call(bus, 1, Subs().write(550, -3000));
    QCOMPARE(drive.value(551), -1750);
    // Beyond the limit the drive holds the setpoint at it.
    call(bus, 1, Subs().write(551, 9000));
    QCOMPARE(drive.value(551), 5000);
    // The step is added to the held 5000, not to the 9000 that was asked for; the result of -15000
    // is then held at -5000.
    call(bus, 1, Subs().write(550, -20000));
    QCOMPARE(drive.value(551), -5000);
    QCOMPARE(drive.value(reg::kCommandErrors), 0);
}

void TstSim::enableFaultsAndStatus()
{
    SimBus bus;
    sim::Drive &drive = bus.addDrive(driveAt(1));
    // These bits are set in a disabled drive without faults. The later comparisons use the whole
    // status word, so an extra bit fails the test too.
    const int base = 0x1000 | 0x2000 | 0x0100;
    QCOMPARE(readOne(bus, 1, reg::kStatus), base);
    call(bus, 1, Subs().write(reg::kEnable, 1).write(reg::kControlInputs, 7));
    QCOMPARE(drive.value(reg::kControlInputs), 7);
    QCOMPARE(readOne(bus, 1, reg::kStatus), base | 0x10 | 0x08 | 0x02);
    drive.setValue(reg::kFaults, 0x0004); // over current
    // A fault removes the three bits of the enabled state and sets 0x20, although nobody wrote the
    // enable register. Once the faults are cleared the enabled state returns without a new enable
    // command.
    QCOMPARE(readOne(bus, 1, reg::kStatus), base | 0x20);
    call(bus, 1, Subs().write(reg::kFaults, 0));
    QCOMPARE(readOne(bus, 1, reg::kFaults), 0);
    QCOMPARE(readOne(bus, 1, reg::kStatus), base | 0x10 | 0x08 | 0x02);
    call(bus, 1, Subs().write(reg::kEnable, 0));
    QCOMPARE(readOne(bus, 1, reg::kStatus), base);
}

// Bit 0x0800 of the status shows a run in progress. The position keeps its old value until the run
// completes and becomes zero only then, and the drive resets the homing register itself.
void TstSim::homingRun()
{
    SimBus bus;
    sim::Drive &drive = bus.addDrive(driveAt(1));
    drive.setValue(reg::kPositionFeedback, 12345);
    call(bus, 1, Subs().write(reg::kHoming, 1));
    QVERIFY(readOne(bus, 1, reg::kStatus, kStart + 1000) & 0x0800);
    // An abort and a new start: only the new run completes, a full run later.
    call(bus, 1, Subs().write(reg::kHoming, 0), kStart + 500000);
    call(bus, 1, Subs().write(reg::kHoming, 1), kStart + 600000);
    // This is just past one second after the first start. Had the abort not cancelled that run,
    // its end could show here; the second run, started at 0.6 s, must still be busy and the
    // position untouched.
    QVERIFY(readOne(bus, 1, reg::kStatus, kStart + kSecond + 1000) & 0x0800);
    QCOMPARE(drive.value(reg::kPositionFeedback), 12345);
    QVERIFY(!(readOne(bus, 1, reg::kStatus, kStart + 1600000) & 0x0800));
    QCOMPARE(drive.value(reg::kHoming), 0);
    QCOMPARE(drive.value(reg::kPositionFeedback), 0);
}

// Save and restart are bits written to the system command register. The write of 2222 stands
// before the save in the same command and is therefore stored, while 3333 comes later and is held
// in working memory only.
void TstSim::saveAndRestart()
{
    SimBus bus;
    sim::Drive &drive = bus.addDrive(driveAt(1));
    call(bus, 1, Subs().write(202, 2222).write(reg::kSystemCommand, reg::kCmdSave));
    QCOMPARE(drive.saveCount(), 1);
    QCOMPARE(drive.storedValue(202), 2222);
    call(bus, 1, Subs().write(202, 3333).write(reg::kEnable, 1));
    // The restart command itself is answered; then the drive is silent for 1.5 s.
    QCOMPARE(int(call(bus, 1, Subs().write(reg::kSystemCommand, reg::kCmdRestart)).size()), 2);
    QVERIFY(bus.process(instant(1, Subs().read(202)), kStart + 1000).empty());
    QVERIFY(bus.process(instant(1, Subs().read(202)), kStart + 1400000).empty());
    // The drive is still at the time of the last request, 1.4 s after the command. From 1.6 s on
    // it answers again, and most restart tests use that offset to stay clear of the 1.5 s limit.
    QVERIFY(drive.restarting());
    // Back with the stored value; the unsaved edit and the enable are gone.
    QCOMPARE(readOne(bus, 1, 202, kStart + 1600000), 2222);
    QCOMPARE(drive.value(reg::kEnable), 0);
    QCOMPARE(drive.restartCount(), 1);
    QVERIFY(!drive.inBootloader());
}

// A drive replaced at its address answers with its own serial number and factory values; the
// others stay; an address without a drive has nothing to replace.
void TstSim::replacedDrive()
{
    SimBus bus;
    bus.addDrive(driveAt(1)).setValue(202, 2222);
    bus.addDrive(driveAt(2)).setValue(202, 3333);
    QCOMPARE(readOne(bus, 1, 6002), 21000001);
    sim::DriveConfig fresh = driveAt(1);
    // Without its own serial number the new drive would again derive 21000001 from address 1 and
    // could not be told from the one it replaces.
    fresh.serial = 555;
    QVERIFY(bus.replaceDrive(fresh));
    QCOMPARE(readOne(bus, 1, 6002), 555);
    QCOMPARE(readOne(bus, 1, 202), 1500);
    QCOMPARE(readOne(bus, 2, 202), 3333);
    QVERIFY(!bus.replaceDrive(driveAt(7)));
}

// Follows one drive through a chain of restarts. Each step starts from the time reached by the
// previous one, and 1.6 s is added per restart because requests sent earlier meet a silent drive.
void TstSim::restartIntoBootloader()
{
    SimBus bus;
    sim::Drive &drive = bus.addDrive(driveAt(1));
    call(bus, 1, Subs().write(reg::kSystemCommand, reg::kCmdBootloader));
    QVERIFY(bus.process(instant(1, Subs().read(2)), kStart + 1000).empty());
    const Micros back = kStart + 1600000;
    QCOMPARE(readOne(bus, 1, reg::kBootloaderProbe, back), 0);
    QCOMPARE(readOne(bus, 1, reg::kFirmwareVersion, back), 1250);
    QCOMPARE(readOne(bus, 1, reg::kDeviceType, back), 11001);
    QCOMPARE(readOne(bus, 1, reg::kFaults, back), 0);
    QVERIFY(drive.inBootloader());
    // A normal restart from there brings the firmware back.
    call(bus, 1, Subs().write(reg::kSystemCommand, reg::kCmdRestart), back);
    QCOMPARE(readOne(bus, 1, reg::kBootloaderProbe, back + 1600000), 1);
    QCOMPARE(readOne(bus, 1, 202, back + 1600000), 1500);

    // So does the start command of a bootloader that erased nothing, at the one-time address.
    const Micros again = back + 1600000;
    call(bus, 1, Subs().write(reg::kSystemCommand, reg::kCmdBootloader), again);
    // Command 4 is sent when the bootloader is up, 1.6 s after the restart, and causes a second
    // restart; the firmware therefore answers 3.2 s after `again`, at address 16 instead of 1.
    call(bus, 1, Subs().write(reg::kBootloaderCommand, 4), again + 1600000);
    QCOMPARE(readOne(bus, 16, reg::kBootloaderProbe, again + 3200000), 1);
    QCOMPARE(readOne(bus, 16, reg::kFirmwareVersion, again + 3200000), 1086);

    // Commanded into its bootloader at the one-time address, it has no address of its own to
    // take there and waits at 255; a normal restart brings the firmware back at its own.
    const Micros third = again + 3200000;
    QCOMPARE(call(bus, 16, Subs().write(reg::kSystemCommand, reg::kCmdBootloader), third).size(),
             std::size_t(2));
    // The drive has left address 16, so nobody answers there and readOne returns INT32_MIN. The
    // same question at 255 is answered with 0, the sign of the bootloader.
    QCOMPARE(readOne(bus, 16, reg::kBootloaderProbe, third + 1600000), INT32_MIN);
    QCOMPARE(readOne(bus, 255, reg::kBootloaderProbe, third + 1600000), 0);
    QCOMPARE(drive.address(), 255);
    call(bus, 255, Subs().write(reg::kSystemCommand, reg::kCmdRestart), third + 1600000);
    QCOMPARE(readOne(bus, 1, reg::kBootloaderProbe, third + 3200000), 1);
    QCOMPARE(drive.address(), 1);
}

void TstSim::motorMeasurement_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("resistance");
    QTest::newRow("success") << 800 << 1850;
    QTest::newRow("failure") << 799 << 1500;
}

// The outcome is set in the configuration. The result register stays 0 while the measurement runs,
// about three seconds, so the test looks shortly before and shortly after that. Only a success
// puts the new value 1850 into parameter 405; the failure leaves the default 1500.
void TstSim::motorMeasurement()
{
    QFETCH(int, result);
    QFETCH(int, resistance);
    SimBus bus;
    DriveConfig config = driveAt(1);
    config.measureResult = result;
    sim::Drive &drive = bus.addDrive(config);
    call(bus, 1, Subs().write(reg::kSystemCommand, reg::kCmdMeasure));
    QCOMPARE(readOne(bus, 1, reg::kMeasureResult, kStart + 2900000), 0);
    QCOMPARE(readOne(bus, 1, reg::kMeasureResult, kStart + 3100000), result);
    QCOMPARE(drive.value(405), resistance);
}

// A changed control mode clears both the position and the setpoint, so the drive does not carry on
// with a target from the old mode. The command register reads 0 afterwards, and an unknown command
// is refused with a flag.
void TstSim::controlModeChangeResetsPosition()
{
    SimBus bus;
    sim::Drive &drive = bus.addDrive(driveAt(1));
    drive.setValue(reg::kPositionFeedback, 100000);
    call(bus, 1, Subs().write(551, 700));
    call(bus, 1, Subs().write(reg::kSystemCommand, reg::kCmdControlModeChanged));
    QCOMPARE(drive.value(reg::kPositionFeedback), 0);
    QCOMPARE(drive.value(551), 0);
    QCOMPARE(drive.value(reg::kSystemCommand), 0);
    QCOMPARE(drive.value(reg::kCommandErrors), 0);
    call(bus, 1, Subs().write(reg::kSystemCommand, 0x1000));
    QCOMPARE(drive.value(reg::kCommandErrors), int(reg::kErrNack));
}

namespace {

// Sends image words in blocks of 32 (the last one padded), each followed by the program
// command unless it is a core image; `shortBlock` drops a word from the first block.
void uploadBlocks(SimBus &bus, const std::vector<std::uint16_t> &image, Micros now, bool program,
                  bool shortBlock = false)
{
    // An image of 40 words makes two blocks: words 0 to 31, then 32 to 39 followed by 24 padding
    // words of 0xEEEE. The index i runs over the whole image, so i == 5 drops a word from the
    // first block and from no other.
    for (std::size_t first = 0; first < image.size(); first += 32) {
        Subs subs;
        subs.addr(reg::kBootloaderData);
        for (std::size_t i = first; i < first + 32; ++i) {
            if (!(shortBlock && i == 5))
                subs.v24(i < image.size() ? image[i] : 0xEEEE);
        }
        // The program command travels in the same frame behind the data, so a block is complete
        // when it is executed.
        if (program)
            subs.addr(reg::kBootloaderCommand).v24(2);
        std::vector<std::int32_t> values;
        // A failed QVERIFY leaves this helper but not the test that called it. The test is marked
        // as failed and goes on with its next line.
        QVERIFY(returnValues(bus.process(instant(1, subs), now), 0x25, &values));
    }
}

// A drive of the given type restarted into its bootloader with KVP 2222 saved.
sim::Drive &bootloaderDrive(SimBus &bus, const DriveConfig &config, Micros *now)
{
    sim::Drive &drive = bus.addDrive(config);
    // The command goes to address 1, so the configuration has to use it. Both bits are set in one
    // write, and 2222 survives the restart because it is saved before the drive goes down.
    call(bus, 1,
         Subs().write(202, 2222).write(reg::kSystemCommand, reg::kCmdSave | reg::kCmdBootloader));
    *now = kStart + 1600000;
    return drive;
}

} // namespace

void TstSim::bootloaderUpload_data()
{
    QTest::addColumn<int>("erase");
    QTest::addColumn<QString>("flaw");
    QTest::addColumn<bool>("verifyFails");
    // The value tells how far the erase went: command 1 keeps the saved 2222, while 11 puts the
    // factory value 1500 back.
    QTest::addColumn<int>("kvpAfter"); // KVP of the new firmware; 0: it did not start
    QTest::newRow("erase keeps parameters") << 1 << "" << false << 2222;
    QTest::newRow("erase with factory reset") << 11 << "" << false << 1500;
    QTest::newRow("verification fails by option") << 1 << "" << true << 0;
    QTest::newRow("corrupted word") << 1 << "word" << false << 0;
    QTest::newRow("block missing a word") << 1 << "short" << false << 0;
    QTest::newRow("image of another family") << 1 << "family" << false << 0;
}

// Erase, blocks of 32 words with a program command, verify against the sum the image carries,
// start: a good image runs at the one-time address 16 with its version; anything else brings
// the bootloader back at the drive's address with the checksum mismatch in its faults.
void TstSim::bootloaderUpload()
{
    QFETCH(int, erase);
    QFETCH(QString, flaw);
    QFETCH(bool, verifyFails);
    QFETCH(int, kvpAfter);
    SimBus bus;
    DriveConfig config = driveAt(1, 11001);
    config.verifyFails = verifyFails;
    Micros now = 0;
    sim::Drive &drive = bootloaderDrive(bus, config, &now);
    QCOMPARE(readOne(bus, 1, reg::kBootloaderProbe, now), 0);

    // The drive is of type 11001 and accepts an image built for 11000, the same family; 4000
    // belongs to another one. The 40 words fill two blocks, the second padded.
    std::vector<std::uint16_t> image = sim::buildImage(flaw == "family" ? 4000 : 11000, 1099, 40);
    if (flaw == "word")
        image[20] ^= 1;
    // One-byte returns keep the replies to the blocks small, as each block holds 35 subcommands:
    // one address, 32 words, and the address and value of the program command.
    call(bus, 1, Subs().write(reg::kBootloaderCommand, erase).write(reg::kReturnMode, 3), now);
    uploadBlocks(bus, image, now, true, flaw == "short");
    QCOMPARE(drive.flashedWords().size(), std::size_t(flaw == "short" ? 63 : 64));
    // Word 40 is the first padding word. In the short upload later words move down by one, so
    // index 40 then holds the second padding word and the check is still valid.
    QCOMPARE(drive.flashedWords().at(40), 0xEEEE);
    call(bus, 1, Subs().write(reg::kBootloaderCommand, 3), now);
    const bool good = kvpAfter != 0;
    // The mismatch appears in the fault register, not among the command errors, because the verify
    // command itself was well formed.
    QCOMPARE(readOne(bus, 1, reg::kFaults, now), good ? 0 : 0x80);
    QCOMPARE(drive.value(reg::kCommandErrors), 0);

    call(bus, 1, Subs().write(reg::kBootloaderCommand, 4), now);
    // The two entries of 2 stand for the two blocks. The list pins both the order of the commands
    // and that none was sent twice or dropped.
    QCOMPARE(drive.bootloaderCommands(), (std::vector<int>{erase, 2, 2, 3, 4}));
    now += 1600000;
    // The address that the drive should not have taken must be silent, which rules out a drive
    // answering at both.
    QVERIFY(bus.process(instant(good ? 1 : 16, Subs().read(2)), now).empty());
    const int at = good ? 16 : 1;
    QCOMPARE(bus.drive(at), &drive);
    QCOMPARE(readOne(bus, at, reg::kBootloaderProbe, now), good ? 1 : 0);
    // The failed verify read 0x80 before the start command; the bootloader that comes back after
    // it reports 0x120 instead.
    QCOMPARE(readOne(bus, at, reg::kFaults, now), good ? 0 : 0x120);
    if (good) {
        QCOMPARE(readOne(bus, 16, reg::kFirmwareVersion, now), 1099);
        QCOMPARE(readOne(bus, 16, 202, now), kvpAfter);
    }
}

// The core image goes without program commands; the core flash keeps the drive silent, then
// flags a bad image in the fault register. Write protection needs a passed verify and refuses
// programming until the next erase.
void TstSim::bootloaderCoreFlashAndProtection()
{
    for (const bool goodCore : {true, false}) {
        SimBus bus;
        DriveConfig config = driveAt(1, 4000);
        config.coreFlashMs = 300;
        Micros now = 0;
        sim::Drive &drive = bootloaderDrive(bus, config, &now);
        // Protection is asked for before anything was verified and must be refused. The flag is
        // cleared in the next command, so the later check for zero covers only the steps after it.
        call(bus, 1, Subs().write(reg::kBootloaderCommand, 7), now);
        QCOMPARE(drive.value(reg::kCommandErrors), int(reg::kErrNack));
        call(bus, 1, Subs().write(reg::kCommandErrors, 0).write(reg::kBootloaderCommand, 1), now);
        // 100 words are padded to four blocks, 128 words. Verify and protect then go out in one
        // command, and their order matters because protection needs the passed verify.
        uploadBlocks(bus, sim::buildImage(4000, 1095, 100), now, true);
        call(bus, 1, Subs().write(reg::kBootloaderCommand, 3).write(reg::kBootloaderCommand, 7),
             now);
        QCOMPARE(drive.value(reg::kCommandErrors), 0);

        std::vector<std::uint16_t> core = sim::buildImage(4000, 1097, 70);
        if (!goodCore)
            core[9] ^= 0x10;
        // The core image of 70 words is sent in three blocks without the program command. The
        // count of flashed words must stay at 128, which shows that the core took another way.
        uploadBlocks(bus, core, now, false);
        QCOMPARE(drive.flashedWords().size(), std::size_t(128)); // the core is not programmed
        // The configured 300 ms of core flashing are checked from both sides: silent after 200 ms,
        // answering again at 300 ms.
        call(bus, 1, Subs().write(reg::kBootloaderCommand, 5), now);
        QVERIFY(bus.process(instant(1, Subs().read(2)), now + 200000).empty());
        now += 300000;
        QCOMPARE(readOne(bus, 1, reg::kFaults, now), goodCore ? 0 : 0x80);

        // Protected: a program command is refused.
        call(bus, 1, Subs().addr(reg::kBootloaderData).v24(1).write(reg::kBootloaderCommand, 2),
             now);
        QCOMPARE(drive.value(reg::kCommandErrors), int(reg::kErrNack));
        QCOMPARE(drive.flashedWords().size(), std::size_t(128));

        call(bus, 1, Subs().write(reg::kBootloaderCommand, 4), now);
        now += 1600000;
        // The main firmware was verified on its own and starts at address 16 in both cases. The
        // core version decides: 1097 after a good core, still 1090 after a bad one.
        QCOMPARE(readOne(bus, 16, reg::kFirmwareVersion, now), 1095);
        QCOMPARE(readOne(bus, 16, reg::kVantixVersion, now), goodCore ? 1097 : 1090);
    }
}

// The short cyclic exchange has fixed lengths, seven bytes out and six back, an 8-bit checksum and
// fields sent low byte first, so it shares little with the parameter commands.
void TstSim::fastUpdateCycle()
{
    SimBus bus;
    sim::Drive &drive = bus.addDrive(driveAt(7));
    drive.setValue(reg::kPositionFeedback, 0x12345);
    Bytes request{0x10, 7, 0xA0, 0x0F, 0xF4, 0x01};
    request.push_back(sim::crc8(request.data(), request.size()));
    const Bytes reply = bus.process(request, kStart);
    QCOMPARE(reply.size(), std::size_t(6));
    QCOMPARE(reply[0], std::uint8_t(0x11));
    QCOMPARE(reply[1] | (reply[2] << 8), drive.value(reg::kStatus));
    // The field has 16 bits, so of the position 0x12345 only the low part 0x2345 arrives.
    QCOMPARE(reply[3] | (reply[4] << 8), 0x2345);
    QCOMPARE(reply[5], sim::crc8(reply.data(), 5));
    // A bad checksum or another address: no answer.
    Bytes bad = request;
    bad[6] ^= 1;
    QVERIFY(bus.process(bad, kStart).empty());
    Bytes other{0x10, 8, 0, 0, 0, 0};
    other.push_back(sim::crc8(other.data(), other.size()));
    QVERIFY(bus.process(other, kStart).empty());
}

void TstSim::faults_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("silent") << int(sim::FaultConfig::Silent);
    QTest::newRow("bad checksum") << int(sim::FaultConfig::BadChecksum);
    QTest::newRow("truncated") << int(sim::FaultConfig::Truncated);
    QTest::newRow("noise") << int(sim::FaultConfig::Noise);
    QTest::newRow("short reply") << int(sim::FaultConfig::ShortReply);
}

void TstSim::faults()
{
    QFETCH(int, kind);
    SimBus bus;
    bus.addDrive(driveAt(1));
    bus.addDrive(driveAt(2));
    sim::FaultConfig faults;
    faults.kind = sim::FaultConfig::Kind(kind);
    // Hits every reply from address 1, so that a single request is enough. The drive at address 2
    // is there to show that the address filter holds.
    faults.everyNth = 1;
    faults.address = 1;
    faults.noiseBytes = 4;
    bus.setFaults(faults);
    const Bytes good = SimBus().process(Bytes(), kStart); // nothing in, nothing out
    QVERIFY(good.empty());

    SimBus clean;
    // An undisturbed bus with an identical drive supplies the reference reply; the disturbed one
    // is compared with it and not with fixed bytes.
    clean.addDrive(driveAt(1));
    const Bytes expected = clean.process(instant(1, Subs().write(202, 1600)), kStart);
    const Bytes reply = bus.process(instant(1, Subs().write(202, 1600)), kStart);
    std::vector<std::int32_t> values;
    switch (faults.kind) {
    case sim::FaultConfig::Silent:
        QVERIFY(reply.empty());
        QCOMPARE(bus.drive(1)->value(202), 1500); // a missed request is not executed
        break;
    case sim::FaultConfig::BadChecksum:
        QCOMPARE(reply.size(), expected.size());
        QVERIFY(!returnValues(reply, 0x25, &values));
        // Only the last byte may differ, so the body is intact and the reply fails by its checksum
        // alone.
        QCOMPARE(hex(Bytes(reply.begin(), reply.end() - 1)),
                 hex(Bytes(expected.begin(), expected.end() - 1)));
        break;
    case sim::FaultConfig::Truncated:
        // The reply to a write has 3 + 2 * 4 + 2 = 13 bytes, and the integer division leaves the
        // first 6.
        QCOMPARE(hex(reply), hex(Bytes(expected.begin(), expected.begin() + expected.size() / 2)));
        break;
    case sim::FaultConfig::ShortReply: {
        // A well-formed reply holding every value but the last.
        std::vector<std::int32_t> whole;
        QVERIFY(returnValues(expected, 0x25, &whole));
        QVERIFY(returnValues(reply, 0x25, &values));
        QCOMPARE(values.size() + 1, whole.size());
        QVERIFY(std::equal(values.begin(), values.end(), whole.begin()));
        break;
    }
    // Covers the noise kind: four extra bytes come before a complete and unchanged reply, so a
    // receiver has to search for its start.
    default:
        QCOMPARE(reply.size(), expected.size() + 4);
        QCOMPARE(hex(Bytes(reply.begin() + 4, reply.end())), hex(expected));
        break;
    }
    // The other drive is not affected.
    QVERIFY(returnValues(bus.process(instant(2, Subs().read(202)), kStart), 0x25, &values));
}

void TstSim::faultEveryNthAndSeeded()
{
    // Sends 40 equal requests to a fresh bus and records each as a dot for a reply and an x for
    // silence. The new bus restarts the counter and the random sequence, which makes patterns
    // comparable.
    const auto pattern = [](const sim::FaultConfig &faults) {
        SimBus bus;
        bus.addDrive(driveAt(1));
        bus.setFaults(faults);
        QString hits;
        for (int i = 0; i < 40; ++i)
            hits += bus.process(instant(1, Subs().read(6020)), kStart).empty() ? 'x' : '.';
        return hits;
    };
    sim::FaultConfig nth;
    nth.kind = sim::FaultConfig::Silent;
    nth.everyNth = 3;
    QCOMPARE(pattern(nth).left(9), QString("..x..x..x"));
    // Of 40 requests every third is hit, 40 / 3 = 13.
    QCOMPARE(pattern(nth).count('x'), 13);
    nth.everyNth = 4;
    nth.times = 2; // a fault spoils the reply it hits and the next one
    // Replies 4, 8 and 12 start a fault and the one after each is lost too. The spoiled follower
    // still counts towards the interval, or the second fault would not fall on reply 8.
    QCOMPARE(pattern(nth).left(12), QString("...xx..xx..x"));

    sim::FaultConfig random;
    random.kind = sim::FaultConfig::Silent;
    random.probability = 0.5;
    random.seed = 7;
    const QString first = pattern(random);
    QCOMPARE(pattern(random), first); // the same seed gives the same faults
    // Around 20 hits are likely at a probability of 0.5. The limits are wide, and as the seed is
    // fixed the outcome does not vary between runs.
    QVERIFY(first.count('x') > 5 && first.count('x') < 35);
    random.seed = 8;
    QVERIFY(pattern(random) != first);
}

// A register trigger spoils only the reply to the first request that reads or writes it (and
// the replies after it when asked to spoil several in a row).
void TstSim::faultOnRegister()
{
    SimBus bus;
    bus.addDrive(driveAt(1));
    sim::FaultConfig faults;
    faults.kind = sim::FaultConfig::Silent;
    faults.onRegister = 202;
    bus.setFaults(faults);
    QString hits;
    for (const Bytes &request :
         {instant(1, Subs().read(6020)), instant(1, Subs().read(202 | 0x4000)),
          instant(1, Subs().read(6020).write(202, 1600)), instant(1, Subs().write(202, 1700)),
          instant(1, Subs().read(202))})
        hits += bus.process(request, kStart).empty() ? 'x' : '.';
    // The second request asks for the minimum of 202 and does not count as touching it, so the
    // fault waits for the write in the third. After that the trigger is spent and 202 is answered
    // normally.
    QCOMPARE(hits, QString("..x.."));
    QCOMPARE(bus.drive(1)->value(202), 1700); // the missed write was not executed

    faults.onRegister = 6020;
    // Setting the same kind of fault again makes the used trigger ready once more, so this call is
    // needed before each new part of the test.
    bus.setFaults(faults); // armed again
    QVERIFY(bus.process(instant(1, Subs().read(6020)), kStart).empty());

    // Twice in a row: the request touching it and the one after, whatever it touches.
    faults.times = 2;
    bus.setFaults(faults);
    hits.clear();
    for (const Bytes &request : {instant(1, Subs().read(202)), instant(1, Subs().read(6020)),
                                 instant(1, Subs().read(202)), instant(1, Subs().read(6020))})
        hits += bus.process(request, kStart).empty() ? 'x' : '.';
    // The fault starts at the first read of 6020 and also takes the reply after it, although that
    // concerns 202. The last read of 6020 is answered because the trigger has been used.
    QCOMPARE(hits, QString(".xx."));
}

void TstSim::logRecordsTraffic()
{
    SimBus bus;
    bus.addDrive(driveAt(1));
    const Bytes request = instant(1, Subs().read(6020));
    const Bytes reply = bus.process(request, kStart);
    // Nobody listens at address 9, and the next frame has a bad checksum; both must still be
    // logged, the first with an empty reply and the second with crcOk false.
    bus.process(instant(9, Subs().write(202, -1)), kStart + 10);
    Bytes bad = requestFrame(0x50, 1);
    bad.back() ^= 1;
    bus.process(bad, kStart + 20);
    const auto log = bus.takeLog();
    QCOMPARE(int(log.size()), 3);
    QCOMPARE(log[0].id, 0x24);
    QCOMPARE(log[0].address, 1);
    QCOMPARE(hex(log[0].request), hex(request));
    QCOMPARE(hex(log[0].reply), hex(reply));
    QCOMPARE(int(log[0].subcommands.size()), 4);
    QCOMPARE(log[0].subcommands[3].kind, sim::Subcommand::Value24);
    // Index 3 is the subcommand that selects the parameter to return, the last of the four a read
    // consists of.
    QCOMPARE(log[0].subcommands[3].value, 6020);
    QCOMPARE(log[1].address, 9);
    QVERIFY(log[1].reply.empty());
    QCOMPARE(log[1].subcommands[1].kind, sim::Subcommand::Value32);
    QCOMPARE(log[1].subcommands[1].value, -1);
    QVERIFY(!log[2].crcOk);
    // Taking the log also empties it, so a second call returns nothing until new traffic arrives.
    QVERIFY(bus.takeLog().empty());
}

// The program opens and closes the port between sessions: the simulator keeps serving.
void TstSim::servesOverPtyAcrossReopen()
{
    SimBus bus;
    bus.addDrive(driveAt(1));
    std::string error;
    QVERIFY2(bus.start(&error), error.c_str());
    // Checks that the path names a pseudo-terminal, which the test can then open like a serial
    // port.
    QVERIFY(bus.path().rfind("/dev/pts/", 0) == 0);
    const Bytes request = instant(1, Subs().read(6020));
    for (int session = 0; session < 3; ++session) {
        // O_NOCTTY keeps the terminal from becoming the controlling terminal of the test process.
        const int fd = ::open(bus.path().c_str(), O_RDWR | O_NOCTTY);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, request.data(), request.size()), ssize_t(request.size()));
        Bytes reply;
        QElapsedTimer wait;
        wait.start();
        // The reply may arrive in pieces, so they are collected until the expected 21 bytes are
        // there. Polling in steps of 100 ms returns to the loop condition, which ends the wait
        // after 20 s if nothing comes.
        while (reply.size() < 21 && wait.elapsed() < 20000) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 100) > 0) {
                std::uint8_t chunk[64];
                const ssize_t n = ::read(fd, chunk, sizeof chunk);
                if (n > 0)
                    reply.insert(reply.end(), chunk, chunk + n);
            }
        }
        ::close(fd);
        std::vector<std::int32_t> values;
        QVERIFY2(returnValues(reply, 0x25, &values), hex(reply).constData());
        QCOMPARE(values.back(), 11001);
    }
    bus.stop();
    QVERIFY(!bus.running());
}

void TstSim::adapterKinds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("latencyUs");
    QTest::addColumn<bool>("echo");
    QTest::addColumn<int>("lateMs");
    QTest::addColumn<int>("unplugAfter");
    // In this column -1 means that the adapter stays away after being unplugged, while 0 brings it
    // back without a delay.
    QTest::addColumn<int>("replugAfterMs");
    QTest::newRow("ideal") << "ideal" << true << 0 << false << 0 << 0 << -1;
    QTest::newRow("low-latency bridge") << "usb-1ms" << true << 1000 << false << 0 << 0 << -1;
    QTest::newRow("bridge with echo") << "usb-16ms,echo" << true << 16000 << true << 0 << 0 << -1;
    QTest::newRow("unplug and replug")
        << "echo,unplug-after=7,replug-after=0" << true << 0 << true << 0 << 7 << 0;
    QTest::newRow("late with echo") << "late=30,echo" << true << 0 << true << 30 << 0 << -1;
    QTest::newRow("late bridge") << "usb-16ms,late=1200" << true << 16000 << false << 1200 << 0
                                 << -1;
    // From here on the text must be rejected, and the numbers in these rows are not compared. The
    // delay for late replies must be above 0 and at most 60000 ms, and a replug time needs an
    // unplug count beside it.
    QTest::newRow("unknown kind") << "usb-2ms" << false << 0 << false << 0 << 0 << -1;
    QTest::newRow("empty") << "" << false << 0 << false << 0 << 0 << -1;
    QTest::newRow("unplug without a count")
        << "unplug-after=" << false << 0 << false << 0 << 0 << -1;
    QTest::newRow("replug alone") << "replug-after=5" << false << 0 << false << 0 << 0 << 5;
    QTest::newRow("late without a delay") << "late=0" << false << 0 << false << 0 << 0 << -1;
    QTest::newRow("late beyond a minute") << "late=60001" << false << 0 << false << 0 << 0 << -1;
    QTest::newRow("late not a number") << "late=30ms" << false << 0 << false << 0 << 0 << -1;
}

void TstSim::adapterKinds()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, latencyUs);
    QFETCH(bool, echo);
    QFETCH(int, lateMs);
    QFETCH(int, unplugAfter);
    QFETCH(int, replugAfterMs);
    sim::AdapterConfig config;
    std::string error;
    QCOMPARE(sim::parseAdapterKinds(text.toStdString(), &config, &error), valid);
    // An error text must be present exactly when parsing fails, so a caller can show it without
    // further checks.
    QCOMPARE(error.empty(), valid);
    if (!valid)
        return;
    QCOMPARE(config.latencyUs, latencyUs);
    QCOMPARE(config.echo, echo);
    QCOMPARE(config.lateMs, lateMs);
    QCOMPARE(config.unplugAfter, unplugAfter);
    QCOMPARE(config.replugAfterMs, replugAfterMs);
}

using Deliveries = QList<QList<qint64>>; // {at, first, count} per packet

// Packets hold up to 62 data bytes. A full one leaves at once but at least 1000 microseconds after
// the one before; a partly filled one waits until the latency timer runs out. Each expected entry
// gives the departure time, the index of the first byte and the number of bytes.
void TstSim::usbPackets_data()
{
    QTest::addColumn<QList<qint64>>("arrivals");
    QTest::addColumn<int>("latencyUs");
    QTest::addColumn<Deliveries>("packets");
    // 7 bytes at once: one packet when the timer runs out.
    QTest::newRow("short reply, 16 ms timer")
        << QList<qint64>(7, 1000000) << 16000 << Deliveries{{1016000, 0, 7}};
    // 70 bytes at once: a full packet leaves at once, the rest a USB frame later, on its timer.
    QTest::newRow("full packet first")
        << QList<qint64>(70, 1000000) << 16000 << Deliveries{{1000000, 0, 62}, {1016000, 62, 8}};
    QTest::newRow("full packets are a frame apart")
        << QList<qint64>(130, 1000000) << 1000
        << Deliveries{{1000000, 0, 62}, {1001000, 62, 62}, {1002000, 124, 6}};
    // Bytes arriving after the packet has left wait for the next one.
    QList<qint64> spread;
    // Bytes arrive every 200 microseconds from 1000000 on. The timer started by byte 0 ends at
    // 1001000, when byte 5 has just arrived, so six bytes leave. Byte 6 comes at 1001200 and
    // starts the timer anew, which sends the last four at 1002200.
    for (int i = 0; i < 10; ++i)
        spread << 1000000 + i * 200;
    QTest::newRow("bytes arriving over 2 ms, 1 ms timer")
        << spread << 1000 << Deliveries{{1001000, 0, 6}, {1002200, 6, 4}};
}

void TstSim::usbPackets()
{
    QFETCH(QList<qint64>, arrivals);
    QFETCH(int, latencyUs);
    QFETCH(Deliveries, packets);
    sim::UsbPacketizer packetizer;
    // The packetizer takes one arrival time per byte, so the position in this list is the byte
    // index that a delivery refers to.
    const std::vector<sim::Micros> times(arrivals.begin(), arrivals.end());
    Deliveries got;
    for (const sim::Delivery &d : packetizer.packets(times, latencyUs, 62))
        got << QList<qint64>{d.at, qint64(d.first), qint64(d.count)};
    QCOMPARE(got, packets);
}

// Creates no application object, so the tests here cannot rely on an event loop; they wait with
// poll and an elapsed timer instead. The generated moc source is included below because the
// Q_OBJECT class is defined in a source file and not in a header.
QTEST_APPLESS_MAIN(TstSim)
#include "tst_sim.moc"
