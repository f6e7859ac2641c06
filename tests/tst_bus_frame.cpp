/*
 * Checks the bus frame code from the bottom up: the two checksums, the encoding of subcommands,
 * the decoding of return values, the command names and finally the receiver that takes a reply
 * byte by byte. The checksum updates are compared with bitwise reference functions and whole
 * checksums with fixed results. Receiver tests build their input with replyFrame, which uses the
 * crc16 under test, so a fault there shows in the checksum tests as well. A Receiver is reset once
 * and then carries its state from one receiverFeed call to the next, also across frames.
 */
#include "frame.h"

#include <QtTest>

#include <vector>

using Bytes = std::vector<std::uint8_t>;
// Qt Test keeps table cells as variants, so a type used in addColumn and QFETCH must be known to
// Qt's meta-type system.
Q_DECLARE_METATYPE(Bytes)
Q_DECLARE_METATYPE(RxResult)

namespace {

// The terminating zero is left out: "123456789" gives nine bytes.
Bytes ascii(const char *text)
{
    Bytes out;
    for (const char *p = text; *p != '\0'; ++p)
        out.push_back(static_cast<std::uint8_t>(*p));
    return out;
}

// Bit-by-bit references, independent of the lookup tables.
std::uint16_t referenceCrc16(std::uint16_t crc, std::uint8_t byte)
{
    // Works from the low bit up, so the byte enters at the low end and the register shifts right.
    // 0xA001 is the polynomial 0x8005 with its bits reversed. From register 0, byte 0x01 runs
    // through 0xA001, 0xF001, 0xD801 and so on to 0xC0C1, the value of the "one byte" row.
    crc ^= byte;
    for (int i = 0; i < 8; ++i)
        crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001) : crc >> 1;
    return crc;
}

std::uint8_t referenceCrc8(std::uint8_t crc, std::uint8_t byte)
{
    // The opposite direction to the 16-bit checksum: the top bit decides and the register shifts
    // left. The shift is done in int, so the cast is what drops the ninth bit.
    crc ^= byte;
    for (int i = 0; i < 8; ++i)
        crc = (crc & 0x80) ? static_cast<std::uint8_t>((crc << 1) ^ 0x07)
                           : static_cast<std::uint8_t>(crc << 1);
    return crc;
}

// A reply frame: identifier, length byte when (id & 6) is 4, address, payload, CRC low first.
Bytes replyFrame(std::uint8_t id, std::uint8_t address, const Bytes &payload, int lengthByte = -1)
{
    // Braces make a one-element vector holding id; parentheses would make id zero bytes.
    Bytes frame{id};
    if ((id & 6) == 4)
        frame.push_back(static_cast<std::uint8_t>(lengthByte >= 0 ? lengthByte : payload.size()));
    frame.push_back(address);
    frame.insert(frame.end(), payload.begin(), payload.end());
    // The checksum covers everything before it, including the identifier and the length byte, so
    // it must be taken before its own bytes are appended.
    const std::uint16_t crc = crc16(frame.data(), frame.size());
    // Low byte first, the order in which running the checksum on over its own two bytes ends at
    // zero.
    frame.push_back(static_cast<std::uint8_t>(crc & 0xFF));
    frame.push_back(static_cast<std::uint8_t>(crc >> 8));
    return frame;
}

Bytes filled(int count, std::uint8_t value)
{
    // Parentheses choose the count-and-value constructor; braces would be taken as a list of
    // elements.
    return Bytes(static_cast<std::size_t>(count), value);
}

// A reply announcing lengthByte payload bytes, cut after its 121st payload byte.
Bytes overlong(int lengthByte)
{
    // 0x25 & 6 is 4, so the second byte is read as the length. No checksum follows, because the
    // receiver has to give up before it would get there.
    Bytes frame{0x25, static_cast<std::uint8_t>(lengthByte), 0x01};
    const Bytes payload = filled(kMaxPayload + 1, 0xC1);
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data builds the table
// for the slot of the same name without the ending. The pair is matched by name alone, so both
// must be renamed together.
class TestBusFrame : public QObject
{
    Q_OBJECT

private slots:
    void crc16Vectors_data();
    void crc16Vectors();
    void crc16MatchesBitwiseForEveryByte();
    void crc8Vectors_data();
    void crc8Vectors();
    void crc8MatchesBitwiseForEveryByte();
    void encodeSubcommand_data();
    void encodeSubcommand();
    void decodeReturnValue_data();
    void decodeReturnValue();
    void decodeRefusesCutOffValues_data();
    void decodeRefusesCutOffValues();
    void commandNames_data();
    void commandNames();
    void receiver_data();
    void receiver();
    void receiverStates();
    void receiverTakesBackToBackFrames();
};

void TestBusFrame::crc16Vectors_data()
{
    QTest::addColumn<Bytes>("data");
    QTest::addColumn<int>("crc");
    // With no data the start value 0 comes back unchanged.
    QTest::newRow("empty") << Bytes{} << 0x0000;
    // 0xBB3D is the well-known check value of this checksum, CRC-16/ARC, for these nine digits.
    QTest::newRow("check string") << ascii("123456789") << 0xBB3D;
    QTest::newRow("one byte") << Bytes{0x01} << 0xC0C1;
    QTest::newRow("get clock request")
        << Bytes{0x50, 0x01} << int(referenceCrc16(referenceCrc16(0, 0x50), 0x01));
}

void TestBusFrame::crc16Vectors()
{
    QFETCH(Bytes, data);
    QFETCH(int, crc);
    QCOMPARE(int(crc16(data.data(), data.size())), crc);
}

void TestBusFrame::crc16MatchesBitwiseForEveryByte()
{
    // With a fixed register, the 256 bytes give 256 different values when combined with its low
    // half, so each index of a byte-wide table is reached. The several registers also exercise the
    // part that is carried over from the high half.
    for (int reg : {0x0000, 0x1234, 0xFFFF, 0xBB3D}) {
        for (int byte = 0; byte < 256; ++byte) {
            const auto r = static_cast<std::uint16_t>(reg);
            const auto b = static_cast<std::uint8_t>(byte);
            QCOMPARE(crc16Update(r, b), referenceCrc16(r, b));
        }
    }
}

void TestBusFrame::crc8Vectors_data()
{
    QTest::addColumn<Bytes>("data");
    QTest::addColumn<int>("init");
    QTest::addColumn<int>("crc");
    // The same digits under two start values give two results, so a start value that is ignored
    // would be noticed.
    QTest::newRow("fast cycle init") << ascii("123456789") << 0x52 << 0x99;
    QTest::newRow("zero init") << ascii("123456789") << 0x00 << 0xF4;
    QTest::newRow("empty keeps init") << Bytes{} << 0x52 << 0x52;
}

void TestBusFrame::crc8Vectors()
{
    QFETCH(Bytes, data);
    QFETCH(int, init);
    QFETCH(int, crc);
    QCOMPARE(int(crc8(data.data(), data.size(), static_cast<std::uint8_t>(init))), crc);
}

void TestBusFrame::crc8MatchesBitwiseForEveryByte()
{
    // Steps of 41 give the seven registers 0, 41, 82 and so on up to 246, each tried with all 256
    // bytes.
    for (int reg = 0; reg < 256; reg += 0x29) {
        for (int byte = 0; byte < 256; ++byte) {
            const auto r = static_cast<std::uint8_t>(reg);
            const auto b = static_cast<std::uint8_t>(byte);
            QCOMPARE(crc8Update(r, b), referenceCrc8(r, b));
        }
    }
}

// The top two bits of the first byte carry the kind and the rest the value, high byte first: kind
// 0 takes four bytes with 30 value bits, kind 1 three bytes with 22, kind 2 two bytes with 14.
// Bits that do not fit are dropped without an error.
void TestBusFrame::encodeSubcommand_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("value");
    QTest::addColumn<Bytes>("bytes");
    QTest::newRow("address 10") << 2 << 10 << Bytes{0x80, 0x0A};
    // 0x4000 is bit 14, just above the 14 bits kept, so only the kind marker 0x80 remains.
    QTest::newRow("address keeps 14 bits") << 2 << 0x4000 << Bytes{0x80, 0x00};
    QTest::newRow("address 0xFFFF") << 2 << 0xFFFF << Bytes{0xBF, 0xFF};
    // 8111 is 0x1FAF; with the marker 0x8000 it becomes 0x9FAF.
    QTest::newRow("address 8111") << 2 << 8111 << Bytes{0x9F, 0xAF};
    QTest::newRow("24-bit attribute") << 1 << 0x4009 << Bytes{0x40, 0x40, 0x09};
    // Addition binds tighter than the stream operator, so the cell holds 0x8228.
    QTest::newRow("24-bit max attribute") << 1 << 0x8000 + 552 << Bytes{0x40, 0x82, 0x28};
    QTest::newRow("24-bit -1") << 1 << -1 << Bytes{0x7F, 0xFF, 0xFF};
    QTest::newRow("32-bit -1") << 0 << -1 << Bytes{0x3F, 0xFF, 0xFF, 0xFF};
    QTest::newRow("32-bit value") << 0 << 0x12345678 << Bytes{0x12, 0x34, 0x56, 0x78};
    QTest::newRow("32-bit drops top bits") << 0 << int(0x7FFFFFFF) << Bytes{0x3F, 0xFF, 0xFF, 0xFF};
    QTest::newRow("32-bit zero") << 0 << 0 << Bytes{0x00, 0x00, 0x00, 0x00};
    // A kind outside 0 to 2 encodes to nothing and reports size 0.
    QTest::newRow("unknown kind") << 3 << 1 << Bytes{};
    QTest::newRow("negative kind") << -1 << 1 << Bytes{};
}

void TestBusFrame::encodeSubcommand()
{
    QFETCH(int, kind);
    QFETCH(int, value);
    QFETCH(Bytes, bytes);
    // The filler shows how far the encoder wrote. The longest encoding is four bytes, so out[size]
    // stays inside the array.
    std::uint8_t out[6] = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
    // The leading :: is needed because the test slot of the same name hides the function under
    // test.
    const int size = ::encodeSubcommand(kind, value, out);
    QCOMPARE(size, int(bytes.size()));
    QCOMPARE(subcommandSize(kind), size);
    QCOMPARE(Bytes(out, out + size), bytes);
    // The byte after the encoding must still be the filler; for size 0 this means nothing was
    // written at the start either.
    QCOMPARE(int(out[size]), 0xEE);
}

// The top two bits of the first byte give the form: 00 four bytes, 01 three, 10 two, 11 one. The
// remaining 30, 22, 14 or 6 bits are a signed number whose highest bit is the sign.
void TestBusFrame::decodeReturnValue_data()
{
    QTest::addColumn<Bytes>("bytes");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("form");
    QTest::newRow("16-bit 5") << Bytes{0x80, 0x05} << 5 << 2 << "RET16B";
    QTest::newRow("16-bit -1") << Bytes{0xBF, 0xFF} << -1 << 2 << "RET16B";
    // 0xA000 without its marker is 0x2000, or 8192; as a negative 14-bit number that is 8192 -
    // 16384 = -8192.
    QTest::newRow("16-bit min") << Bytes{0xA0, 0x00} << -8192 << 2 << "RET16B";
    QTest::newRow("one byte 3") << Bytes{0xC3} << 3 << 1 << "RET_OTHER";
    QTest::newRow("one byte -1") << Bytes{0xFF} << -1 << 1 << "RET_OTHER";
    QTest::newRow("one byte 0") << Bytes{0xC0} << 0 << 1 << "RET_OTHER";
    // 0xE0 leaves 0x20, or 32, in six bits, which reads as 32 - 64 = -32.
    QTest::newRow("one byte -32") << Bytes{0xE0} << -32 << 1 << "RET_OTHER";
    QTest::newRow("24-bit 1") << Bytes{0x40, 0x00, 0x01} << 1 << 3 << "RET24B";
    QTest::newRow("24-bit min") << Bytes{0x60, 0x00, 0x00} << -(1 << 21) << 3 << "RET24B";
    QTest::newRow("24-bit -1") << Bytes{0x7F, 0xFF, 0xFF} << -1 << 3 << "RET24B";
    QTest::newRow("32-bit 7") << Bytes{0x00, 0x00, 0x00, 0x07} << 7 << 4 << "RET32B";
    QTest::newRow("32-bit max") << Bytes{0x1F, 0xFF, 0xFF, 0xFF} << (1 << 29) - 1 << 4 << "RET32B";
    QTest::newRow("32-bit min") << Bytes{0x20, 0x00, 0x00, 0x00} << -(1 << 29) << 4 << "RET32B";
    QTest::newRow("32-bit -1") << Bytes{0x3F, 0xFF, 0xFF, 0xFF} << -1 << 4 << "RET32B";
    // Values are decoded one at a time: only the first byte counts here, and the returned size
    // tells the caller where the next value starts.
    QTest::newRow("trailing bytes ignored") << Bytes{0xC1, 0x80, 0x05} << 1 << 1 << "RET_OTHER";
}

void TestBusFrame::decodeReturnValue()
{
    QFETCH(Bytes, bytes);
    QFETCH(int, value);
    QFETCH(int, size);
    QFETCH(QString, form);
    // No row expects 12345, so a decoder that leaves the output untouched fails.
    std::int32_t decoded = 12345;
    QCOMPARE(::decodeReturnValue(bytes.data(), int(bytes.size()), &decoded), size);
    QCOMPARE(int(decoded), value);
    // The size must follow from the first byte alone, without seeing the rest of the value.
    QCOMPARE(returnValueSize(bytes[0]), size);
    QCOMPARE(QString::fromLatin1(returnFormName(bytes[0])), form);
}

void TestBusFrame::decodeRefusesCutOffValues_data()
{
    QTest::addColumn<Bytes>("bytes");
    QTest::newRow("nothing") << Bytes{};
    QTest::newRow("32-bit with 3 bytes") << Bytes{0x00, 0x00, 0x01};
    QTest::newRow("24-bit with 2 bytes") << Bytes{0x40, 0x00};
    QTest::newRow("16-bit with 1 byte") << Bytes{0x80};
}

void TestBusFrame::decodeRefusesCutOffValues()
{
    QFETCH(Bytes, bytes);
    // A refused value gives size 0 and also sets the output to 0, which the start value 99 makes
    // visible.
    std::int32_t decoded = 99;
    QCOMPARE(::decodeReturnValue(bytes.data(), int(bytes.size()), &decoded), 0);
    QCOMPARE(int(decoded), 0);
}

void TestBusFrame::commandNames_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::newRow("fast cycle") << 0x10 << "OBCMD_FAST_UPDATE_CYCLE";
    QTest::newRow("fast cycle ret") << 0x11 << "OBCMD_FAST_UPDATE_CYCLE_RET";
    QTest::newRow("instant") << 0x24 << "OBCMD_INSTANT_CMD";
    QTest::newRow("instant ret") << 0x25 << "OBCMD_INSTANT_CMD_RET";
    QTest::newRow("buffered") << 0x34 << "OBCMD_BUFFERED_CMD";
    QTest::newRow("buffered ret") << 0x35 << "OBCMD_BUFFERED_CMD_RET";
    QTest::newRow("return data") << 0x38 << "OBCMD_BUFFERED_RETURN_DATA";
    QTest::newRow("return data ret") << 0x3D << "OBCMD_BUFFERED_RETURN_DATA_RET";
    QTest::newRow("clock") << 0x50 << "OBCMD_GET_CLOCK";
    QTest::newRow("clock ret, last entry") << 0x53 << "OBCMD_GET_CLOCK_RET";
    // An identifier inside the range but without a name gets the same text as one outside it.
    QTest::newRow("unnamed in range") << 0x2A << "unknown cmdid";
    // 15 and 84 lie directly beside the range, whose ends are 0x10 (16) and 0x53 (83).
    QTest::newRow("below range") << 15 << "unknown cmdid";
    QTest::newRow("above range") << 84 << "unknown cmdid";
    QTest::newRow("negative") << -1 << "unknown cmdid";
    QTest::newRow("large") << 300 << "unknown cmdid";
}

void TestBusFrame::commandNames()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QCOMPARE(QString::fromLatin1(commandName(id)), name);
}

// The payload size follows from id & 6: 0 means none, 2 means two bytes, 4 means a length byte
// follows, and 6 is refused at once. The length column counts only for complete frames; error rows
// put 0 there.
void TestBusFrame::receiver_data()
{
    QTest::addColumn<Bytes>("bytes");
    QTest::addColumn<RxResult>("result");
    QTest::addColumn<int>("length");

    QTest::newRow("length 0 reply") << replyFrame(0x25, 1, {}) << RxResult::Complete << 0;
    QTest::newRow("clock reply, two bytes")
        << replyFrame(0x53, 7, {0x34, 0x12}) << RxResult::Complete << 2;
    QTest::newRow("unnamed 0x2A, two bytes")
        << replyFrame(0x2A, 3, {0x01, 0x02}) << RxResult::Complete << 2;
    QTest::newRow("no payload kind") << replyFrame(0x21, 3, {}) << RxResult::Complete << 0;
    QTest::newRow("120 payload bytes")
        << replyFrame(0x25, 1, filled(120, 0xC1)) << RxResult::Complete << 120;
    // The length byte itself is accepted however large; the error comes with the first payload
    // byte beyond 120. For 121 that is the last byte announced, for 255 another 134 would follow.
    QTest::newRow("length 121 fails at byte 121") << overlong(121) << RxResult::Error << 0;
    QTest::newRow("length 255 fails at byte 121") << overlong(255) << RxResult::Error << 0;
    QTest::newRow("id & 6 == 6") << Bytes{0x27} << RxResult::Error << 0;
    QTest::newRow("id 0x06") << Bytes{0x06} << RxResult::Error << 0;

    Bytes badCrc = replyFrame(0x25, 1, {0x80, 0x05});
    // Only the high checksum byte, the last in the frame, is damaged, so the error can come no
    // earlier than there.
    badCrc.back() ^= 0x01;
    QTest::newRow("checksum mismatch") << badCrc << RxResult::Error << 0;
    Bytes swapped = replyFrame(0x53, 1, {0x34, 0x12});
    // The wrong first checksum byte must still be accepted, as the verdict falls with the second.
    std::swap(swapped[swapped.size() - 1], swapped[swapped.size() - 2]);
    QTest::newRow("checksum high byte first") << swapped << RxResult::Error << 0;
    Bytes badPayload = replyFrame(0x25, 1, {0x80, 0x05});
    // Index 3 is the first payload byte, after identifier, length and address.
    badPayload[3] ^= 0x40;
    QTest::newRow("payload corrupted") << badPayload << RxResult::Error << 0;
}

// Every byte but the last is accepted; the last one gives the expected result.
void TestBusFrame::receiver()
{
    QFETCH(Bytes, bytes);
    QFETCH(RxResult, result);
    QFETCH(int, length);
    Receiver rx;
    receiverReset(rx);
    // Written as i + 1 < size to stay clear of unsigned subtraction; a one-byte input skips the
    // loop.
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i)
        QCOMPARE(receiverFeed(rx, bytes[i]), RxResult::Accepted);
    QCOMPARE(receiverFeed(rx, bytes.back()), result);
    if (result == RxResult::Complete) {
        QVERIFY(rx.complete);
        QCOMPARE(int(rx.id), int(bytes[0]));
        QCOMPARE(int(rx.expectedLength), length);
        QCOMPARE(rx.state, RxState::ExpectId);
        // Counting back from the end works with and without a length byte. The six-byte clock
        // reply gives 6 - 2 - 2 = 2, so the payload starts at index 2 and the address is at index
        // 1.
        const std::size_t start = bytes.size() - 2 - std::size_t(length);
        QCOMPARE(Bytes(rx.payload, rx.payload + length),
                 Bytes(bytes.begin() + long(start), bytes.end() - 2));
        QCOMPARE(int(rx.address), int(bytes[start - 1]));
    } else {
        QVERIFY(!rx.complete);
    }
}

void TestBusFrame::receiverStates()
{
    const Bytes frame = replyFrame(0x25, 9, {0xC3});
    // Entry i is the state after byte i. The six entries match the six bytes: identifier, length
    // 1, address 9, one payload byte and two checksum bytes.
    const RxState after[] = {RxState::ExpectLength,    RxState::ExpectAddress,
                             RxState::ExpectPayload,   RxState::ExpectChecksum1,
                             RxState::ExpectChecksum2, RxState::ExpectId};
    Receiver rx;
    receiverReset(rx);
    QCOMPARE(int(rx.address), 255);
    QCOMPARE(int(rx.expectedLength), -1);
    for (std::size_t i = 0; i < frame.size(); ++i) {
        receiverFeed(rx, frame[i]);
        QCOMPARE(rx.state, after[i]);
        QCOMPARE(rx.complete, i + 1 == frame.size());
    }
    // Completion keeps the address for the caller but clears the count and the checksum, so the
    // next frame can start without a reset.
    QCOMPARE(int(rx.address), 9);
    QCOMPARE(int(rx.count), 0);
    QCOMPARE(int(rx.crc), 0);
}

void TestBusFrame::receiverTakesBackToBackFrames()
{
    Bytes stream = replyFrame(0x25, 1, {0x80, 0x05});
    const Bytes second = replyFrame(0x53, 2, {0x34, 0x12});
    stream.insert(stream.end(), second.begin(), second.end());
    Receiver rx;
    receiverReset(rx);
    int completed = 0;
    for (std::uint8_t byte : stream) {
        const RxResult r = receiverFeed(rx, byte);
        // There is no reset between the two frames; a leftover from the first would spoil the
        // second.
        QVERIFY(r != RxResult::Error);
        completed += r == RxResult::Complete ? 1 : 0;
    }
    QCOMPARE(completed, 2);
    QCOMPARE(int(rx.id), 0x53);
    // The shift binds tighter than the OR: 0x34 | 0x12 << 8 is 0x1234.
    QCOMPARE(int(rx.payload[0] | rx.payload[1] << 8), 0x1234);
}

// Runs the tests without an application object. The moc file included after it holds the
// meta-object code for a Q_OBJECT class defined in a .cpp file.
QTEST_APPLESS_MAIN(TestBusFrame)
#include "tst_bus_frame.moc"
