/*
 * Exercises the bus command layer through a pseudo terminal: the test opens one end as a serial
 * port while a peer on the other end checks the request bytes and plays back prepared replies.
 * Before each test init makes a fresh pair and opens handle 0, and cleanup closes the handles
 * before the pair goes. Expected frames are built by small helpers, so each case states only
 * identifier, address and payload. Return codes are bit sets that also collect in the handle's
 * status flags until cleared, which is why many cases check both.
 */
#include "bus.h"
#include "frame.h"
#include "transport.h"

#include "tst_bus_pty.h"

#include <QtTest>

#include <cstdio>
#include <functional>
#include <memory>
#include <thread>

// Lets QTest carry byte vectors in data columns and hand them back through QFETCH.
Q_DECLARE_METATYPE(Bytes)

namespace {

constexpr int kLongTimeoutMs = 5000;
// Silent-line cases wait one short time-out; answered requests get a time-out long enough for
// the peer thread to answer on a loaded machine.
constexpr int kShortTimeoutMs = 100;
// For cases that may have to wait out silence, such as after a broken reply, yet still need the
// peer thread to answer in time.
constexpr int kQuietMs = 1000;
// Limit for the test's own reads from the far end of the line, well above the bus time-outs so
// that a slow machine does not fail the case.
constexpr int kWaitMs = 20000;

// The checksum covers the bytes present so far and goes out low byte first, so it must be appended
// last.
void appendCrc(Bytes &frame)
{
    const std::uint16_t crc = crc16(frame.data(), frame.size());
    frame.push_back(std::uint8_t(crc & 0xFF));
    frame.push_back(std::uint8_t(crc >> 8));
}

// A general frame: identifier, length byte when the kind has one, address, payload, CRC.
Bytes frame(std::uint8_t id, std::uint8_t address, const Bytes &payload = {})
{
    // Bit 2 of the identifier tells whether a length byte follows: 0x24 has one, while 0x50 and
    // 0x53 do not. A reply frame(0x53, 5, {0x34, 0x12}) is therefore 53 05 34 12 and two checksum
    // bytes.
    Bytes out{id};
    if ((id & 4) != 0)
        out.push_back(std::uint8_t(payload.size()));
    out.push_back(address);
    out.insert(out.end(), payload.begin(), payload.end());
    appendCrc(out);
    return out;
}

Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes &p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The four subcommands that read one parameter: return mode 0, return address := address.
Bytes readRequest(int address)
{
    // A leading 0x80 starts a two-byte address subcommand and 0x40 a three-byte value, so this
    // writes 0 to address 10 and the wanted address to address 9. For 553, which is 0x0229, the
    // last two bytes are 02 29.
    return {0x80,
            0x0A,
            0x40,
            0x00,
            0x00,
            0x80,
            0x09,
            0x40,
            std::uint8_t(address >> 8),
            std::uint8_t(address)};
}

// Return values of one parameter read: three acknowledgements, then the value bytes.
Bytes readReply(const Bytes &value)
{
    // Each subcommand yields one return value. 0xC0 is a zero packed in one byte, so the wanted
    // value is the fourth one.
    return concat({{0xC0, 0xC0, 0xC0}, value});
}

// Both results go low byte first, and the CRC-8 covers the five bytes before it, giving a six-byte
// reply.
Bytes fastReply(std::uint8_t id, int r1, int r2)
{
    Bytes out{id, std::uint8_t(r1), std::uint8_t(r1 >> 8), std::uint8_t(r2), std::uint8_t(r2 >> 8)};
    out.push_back(crc8(out.data(), out.size()));
    return out;
}

// The stream was last written to, so it is flushed and rewound before reading; a zero count from
// fread ends the loop.
QString readAll(std::FILE *file)
{
    std::fflush(file);
    std::rewind(file);
    QByteArray text;
    char buffer[512];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, qsizetype(n));
    return QString::fromLatin1(text);
}

} // namespace

// Fixture for the bus tests. The reopen helper swaps the read time-out for cases that need another
// one, and the trace helpers run an exchange with a temporary file as the trace stream.
class TestBusCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void readClockRoundTrip();
    void readThreeParameters();
    void writeParameterOnSilentLine();
    void frameErrorDrainsAndReports_data();
    void frameErrorDrainsAndReports();
    void fewerReturnValuesThanExpected();
    void cutOffReturnValue();
    void lateReplyIsDropped();
    void fastUpdateCycle_data();
    void fastUpdateCycle();
    void queueLimits_data();
    void queueLimits();
    void executionWithoutReplyLeavesNoValues_data();
    void executionWithoutReplyLeavesNoValues();
    void executeKinds_data();
    void executeKinds();
    void unknownSubcommandKind();
    void frameTooLongForThePort();
    void purgeClearsQueueAndReply();
    void invalidHandles_data();
    void invalidHandles();
    void tenHandles();
    void traceFramesAtLevel2();
    void traceLevels_data();
    void traceLevels();
    void traceOfOtherExchanges_data();
    void traceOfOtherExchanges();
    void echoOfTheRequestIsDropped_data();
    void echoOfTheRequestIsDropped();
    void lateFramesAreNeverTheReply_data();
    void lateFramesAreNeverTheReply();
    void lateEchoDoesNotAcknowledgeAWrite();
    void adapterLossEndsTheExchange();
    void exchangeObserverGetsTheWireTime_data();
    void exchangeObserverGetsTheWireTime();

private:
    void reopen(int timeoutMs);
    QString traceOfRead(int verbosity);
    QString traceOf(int verbosity, const std::function<int()> &exchange, int expectedStatus);

    // The simulated line. Resetting it in the middle of a test makes the open port lose its other
    // end.
    std::unique_ptr<PtyPair> pty_;
    // The handle under test, -1 before init and after cleanup.
    int h_ = -1;
};

// Closes the handle, sets the new time-out and opens the same port again. The freed slot must be
// handed out again, hence the check for 0. On the first call h_ is -1, which busClose merely
// refuses.
void TestBusCommands::reopen(int timeoutMs)
{
    busClose(h_);
    QCOMPARE(setReadTimeout(unsigned(timeoutMs)), int(kStatusOk));
    h_ = busOpen(pty_->slave());
    QCOMPARE(h_, 0);
}

void TestBusCommands::init()
{
    // Tracing is not tied to a handle, so it is reset around each test to keep one case's stream
    // out of the next.
    setTrace(4, nullptr);
    pty_ = std::make_unique<PtyPair>();
    QVERIFY(pty_->valid());
    reopen(kLongTimeoutMs);
}

void TestBusCommands::cleanup()
{
    setTrace(4, nullptr);
    // Closes every slot, since some cases open more than h_; closing one that is not open only
    // returns an error code.
    for (int h = 0; h < kBusHandles; ++h)
        busClose(h);
    pty_.reset();
    h_ = -1;
}

void TestBusCommands::readClockRoundTrip()
{
    // The peer waits for 4 request bytes, namely identifier, address and two checksum bytes,
    // before it replies.
    ScriptedPeer peer(*pty_, {{4, frame(0x53, 5, {0x34, 0x12})}});
    int clock = 0;
    QCOMPARE(readClock(h_, 5, &clock), int(kStatusOk));
    QCOMPARE(peer.finish(), std::vector<Bytes>{frame(0x50, 5)});
    // The clock arrives low byte first: 34 12 reads as 0x1234.
    QCOMPARE(clock, 0x1234);
    QCOMPARE(statusFlags(h_), int(kStatusOk));
    Reply reply;
    QVERIFY(lastReply(h_, &reply));
    QCOMPARE(reply.id, 0x53);
    QCOMPARE(reply.address, 5);
    QCOMPARE(reply.length, 2);
}

void TestBusCommands::readThreeParameters()
{
    // Three reads of 10 bytes make a payload of 30. Identifier, length, address and checksum add
    // 5, which is the 35 the peer waits for.
    const Bytes request = concat({readRequest(553), readRequest(0x4000 + 8104), readRequest(6020)});
    QCOMPARE(request.size(), std::size_t(30));
    // The top two bits of the first byte give a return value's size: 00 four bytes, 01 three, 10
    // two, 11 one. The rest is a signed number, high byte first. So 00 01 86 A0 is 100000, BF FB
    // is 14 bits holding -5, and 40 2D 01 is 0x2D01, or 11521.
    const Bytes values = concat({readReply({0x00, 0x01, 0x86, 0xA0}), readReply({0xBF, 0xFB}),
                                 readReply({0x40, 0x2D, 0x01})});
    ScriptedPeer peer(*pty_, {{35, frame(0x25, 7, values)}});
    std::int32_t v1 = 0, v2 = 0, v3 = 0;
    QCOMPARE(readParameters(h_, 7, 553, &v1, 0x4000 + 8104, &v2, 6020, &v3), int(kStatusOk));
    QCOMPARE(peer.finish(), std::vector<Bytes>{frame(0x24, 7, request)});
    QCOMPARE(v1, 100000);
    QCOMPARE(v2, -5);
    QCOMPARE(v3, 11521);
    // Nothing may be left over: all twelve return values, acknowledgements included, have been
    // taken.
    int left = -1;
    QCOMPARE(returnBytesLeft(h_, &left), int(kStatusOk));
    QCOMPARE(left, 0);
}

void TestBusCommands::writeParameterOnSilentLine()
{
    reopen(kShortTimeoutMs);
    // 41 is 1 + 8 + 32: the frame was sent, no valid reply came, and the return value is missing.
    QCOMPARE(writeParameter(h_, 1, 552, 0), 41);
    QCOMPARE(statusFlags(h_), 41);
    // 552 is 0x228, so the address subcommand is 82 28; the value 0 follows in four bytes.
    const Bytes expected = frame(0x24, 1, {0x82, 0x28, 0x00, 0x00, 0x00, 0x00});
    QCOMPARE(pty_->readExactly(expected.size(), kWaitMs), expected);
    // The flags outlive the call that raised them, so they have to be cleared explicitly.
    clearStatusFlags(h_);
    QCOMPARE(statusFlags(h_), 0);
}

void TestBusCommands::frameErrorDrainsAndReports_data()
{
    QTest::addColumn<Bytes>("reply");
    // Each row breaks the reply at a different point: the checksum at the end, the identifier in
    // the first byte, and the length in the second.
    Bytes badCrc = frame(0x53, 1, {0x34, 0x12});
    badCrc.back() ^= 0xFF;
    QTest::newRow("checksum mismatch") << badCrc;
    QTest::newRow("identifier kind 6") << Bytes{0x56, 0x01, 0x02, 0x03};
    // One byte more than the largest payload of 120. The frame carries no checksum, as its length
    // alone must get it refused.
    Bytes overlong{0x25, 121, 0x01};
    overlong.resize(overlong.size() + 121, 0xC0);
    QTest::newRow("121 payload bytes") << overlong;
}

// The rest of a broken reply is drained, so the next exchange starts clean.
void TestBusCommands::frameErrorDrainsAndReports()
{
    QFETCH(Bytes, reply);
    reopen(kQuietMs);
    // After the broken reply come five bytes that look like the start of another one. Left in the
    // input, they would be taken for the answer to the second request.
    Responder peer(*pty_, {concat({reply, {0x53, 0x01, 0x00, 0x00, 0x25}}),
                           frame(0x53, 1, {0x78, 0x56})});
    QCOMPARE(obRawCommand(h_, 0x50, 1, 0, nullptr), int(kStatusCommError));
    // The call returns only the error, while the flags also keep the success of sending the
    // request.
    QCOMPARE(statusFlags(h_), int(kStatusOk | kStatusCommError));
    Reply last;
    QVERIFY(!lastReply(h_, &last));

    int clock = 0;
    QCOMPARE(readClock(h_, 1, &clock), int(kStatusOk));
    QCOMPARE(clock, 0x5678);
    QCOMPARE(peer.finish(), std::vector<Bytes>({frame(0x50, 1), frame(0x50, 1)}));
}

void TestBusCommands::fewerReturnValuesThanExpected()
{
    // The first reply holds two values in three bytes for three subcommands; the second holds
    // three values where a parameter read needs four.
    Responder peer(*pty_, {frame(0x25, 1, {0x80, 0x05, 0xC3}), frame(0x25, 1, {0xC0, 0xC0, 0xC7})});
    QCOMPARE(queueSubcommand(h_, kSetAddress, 600), int(kStatusOk));
    QCOMPARE(queueSubcommand(h_, kValue32, 1), int(kStatusOk));
    QCOMPARE(queueSubcommand(h_, kValue32, 2), int(kStatusOk));
    QCOMPARE(executeInstant(h_, 1), int(kStatusOk));
    std::int32_t value = 0;
    int left = 0;
    QCOMPARE(returnBytesLeft(h_, &left), int(kStatusOk));
    // The count is in bytes, not values: 80 05 and C3 make 3.
    QCOMPARE(left, 3);
    QCOMPARE(nextReturnValue(h_, &value), int(kStatusOk));
    QCOMPARE(value, 5);
    QCOMPARE(nextReturnValue(h_, &value), int(kStatusOk));
    QCOMPARE(value, 3);
    // Running out of values sets the output to 0, so a caller that ignores the status does not
    // keep the previous value of 3.
    QCOMPARE(nextReturnValue(h_, &value), int(kStatusDataLength));
    QCOMPARE(value, 0);
    QCOMPARE(nextReturnValue(h_, &value), int(kStatusDataLength));
    QCOMPARE(returnBytesLeft(h_, &left), int(kStatusOk));
    QCOMPARE(left, 0);

    // The third value, 7, stands where an acknowledgement belongs and must not be taken for the
    // parameter. The result becomes 0 and the preset 99 does not survive.
    std::int32_t v1 = 99;
    QCOMPARE(readParameters(h_, 1, 553, &v1), int(kStatusOk | kStatusDataLength));
    QCOMPARE(v1, 0);
}

// A value whose bytes run past the end of the reply is not made up from stale bytes.
void TestBusCommands::cutOffReturnValue()
{
    // C1 is a whole value of 1. The next byte, 00, announces four bytes, but only two are there.
    Responder peer(*pty_, {frame(0x25, 1, {0xC1, 0x00, 0x01})});
    QCOMPARE(executeInstant(h_, 1), int(kStatusOk));
    std::int32_t value = 0;
    QCOMPARE(nextReturnValue(h_, &value), int(kStatusOk));
    QCOMPARE(value, 1);
    value = 7;
    QCOMPARE(nextReturnValue(h_, &value), int(kStatusDataLength));
    QCOMPARE(value, 0);
    int left = 0;
    returnBytesLeft(h_, &left);
    // A cut-off value is not consumed, so its two bytes still count as left.
    QCOMPARE(left, 2);
}

// A reply that comes after its request timed out waits in the input; the next request must
// get its own answer, not that one. Likewise for the fast update cycle.
void TestBusCommands::lateReplyIsDropped()
{
    reopen(kShortTimeoutMs);
    // Replies are used in order, one per request, each with its delay. The late ones come after
    // 300 ms, three times the read time-out, and carry other values than the prompt ones so that a
    // mix-up shows.
    Responder peer(*pty_, {{frame(0x25, 1, readReply({0x80, 0x6F})), 3 * kShortTimeoutMs},
                           {frame(0x25, 1, readReply({0x80, 0xDE})), 0},
                           {fastReply(0x11, 1, 2), 3 * kShortTimeoutMs},
                           {fastReply(0x11, 3, 4), 0}});
    std::int32_t value = 0;
    QCOMPARE(readParameters(h_, 1, 553, &value), int(kStatusOk | kStatusCommError |
                                                       kStatusDataLength));
    QVERIFY(peer.waitForReplies(1)); // the late reply now waits in the input
    QCOMPARE(readParameters(h_, 1, 553, &value), int(kStatusOk));
    QCOMPARE(value, 0xDE);

    int r1 = 0, r2 = 0;
    // The leading colons pick the bus function; without them the name would mean this class's test
    // slot.
    QCOMPARE(::fastUpdateCycle(h_, 1, 0, 0, &r1, &r2), int(kStatusBusError | kStatusDataLength));
    // Counts replies over the whole test, so 3 means that the late fast reply has been written.
    QVERIFY(peer.waitForReplies(3));
    QCOMPARE(::fastUpdateCycle(h_, 1, 0, 0, &r1, &r2), int(kStatusOk));
    QCOMPARE(r1, 3);
    QCOMPARE(r2, 4);
    QCOMPARE(peer.finish().size(), std::size_t(4));
}

void TestBusCommands::fastUpdateCycle_data()
{
    QTest::addColumn<Bytes>("reply");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("r1");
    QTest::addColumn<int>("r2");
    // The results are unsigned 16-bit values: 0xFEDC comes back as 65244, not as a negative
    // number.
    QTest::newRow("round trip") << fastReply(0x11, 0x1234, 0xFEDC) << 1 << 0x1234 << 0xFEDC;
    Bytes badCrc = fastReply(0x11, 1, 2);
    badCrc.back() ^= 0x01;
    QTest::newRow("bad CRC-8") << badCrc << 8 << -1 << -1;
    QTest::newRow("wrong identifier") << fastReply(0x13, 1, 2) << 8 << -1 << -1;
    // Three of six bytes end like a silent line, with 36 = 4 + 32. A whole reply that fails its
    // checks gives 8 instead. On failure the outputs keep their preset -1.
    QTest::newRow("incomplete reply") << Bytes{0x11, 0x01, 0x02} << 36 << -1 << -1;
    QTest::newRow("silent line") << Bytes{} << 36 << -1 << -1;
}

void TestBusCommands::fastUpdateCycle()
{
    QFETCH(Bytes, reply);
    QFETCH(int, status);
    QFETCH(int, r1);
    QFETCH(int, r2);
    reopen(kQuietMs);
    Responder peer(*pty_, {reply});
    int out1 = -1, out2 = -1;
    QCOMPARE(::fastUpdateCycle(h_, 3, -4000, 1500, &out1, &out2), status);
    QCOMPARE(out1, r1);
    QCOMPARE(out2, r2);
    // Unlike a general exchange, a failed fast cycle leaves no success flag beside the error.
    QCOMPARE(statusFlags(h_), status);
    // Both setpoints go low byte first: -4000 is 0xF060, sent as 60 F0, and 1500 is 0x05DC, sent
    // as DC 05.
    Bytes request{0x10, 0x03, 0x60, 0xF0, 0xDC, 0x05};
    request.push_back(crc8(request.data(), request.size()));
    QCOMPARE(peer.finish(), std::vector<Bytes>{request});
}

void TestBusCommands::queueLimits_data()
{
    QTest::addColumn<int>("fillKind");
    QTest::addColumn<int>("fillCount");
    QTest::addColumn<int>("lastKind");
    QTest::addColumn<int>("status");
    // The queue holds 120 bytes, so the rows fill it close to that and add one more subcommand: 39
    // of 3 bytes make 117, where 3 more just fit, but 4 would make 121 and are refused with 32.
    QTest::newRow("31st 4-byte") << int(kValue32) << 30 << int(kValue32) << 32;
    QTest::newRow("41st 3-byte") << int(kValue24) << 40 << int(kValue24) << 32;
    QTest::newRow("61st 2-byte") << int(kSetAddress) << 60 << int(kSetAddress) << 32;
    QTest::newRow("4 bytes onto 116") << int(kValue32) << 29 << int(kValue32) << 1;
    QTest::newRow("4 bytes onto 117") << int(kValue24) << 39 << int(kValue32) << 32;
    QTest::newRow("3 bytes onto 117") << int(kValue24) << 39 << int(kValue24) << 1;
    QTest::newRow("3 bytes onto 118") << int(kSetAddress) << 59 << int(kValue24) << 32;
    QTest::newRow("2 bytes onto 118") << int(kSetAddress) << 59 << int(kSetAddress) << 1;
}

// A refused subcommand voids the whole queue: the execution sends nothing.
void TestBusCommands::queueLimits()
{
    QFETCH(int, fillKind);
    QFETCH(int, fillCount);
    QFETCH(int, lastKind);
    QFETCH(int, status);
    for (int i = 0; i < fillCount; ++i)
        QCOMPARE(queueSubcommand(h_, fillKind, i), int(kStatusOk));
    QCOMPARE(queueSubcommand(h_, lastKind, -1), status);
    if (status == kStatusOk) {
        Responder peer(*pty_, {frame(0x25, 1, {0xC0})});
        QCOMPARE(executeInstant(h_, 1), int(kStatusOk));
        const std::vector<Bytes> sent = peer.finish();
        QCOMPARE(sent.size(), std::size_t(1));
        // Accepted rows all fill the payload exactly, so the frame has its largest size of 120 + 5
        // bytes.
        QCOMPARE(sent[0].size(), std::size_t(kMaxPayload + 5));
        QCOMPARE(int(sent[0][1]), kMaxPayload);
        return;
    }
    // The execution reports success although it sends nothing; the refusal shows only in the
    // subcommand's own status and the collected flags. The empty line is the proof that no
    // shortened queue went out.
    QCOMPARE(executeInstant(h_, 1), int(kStatusOk));
    QVERIFY(pty_->drain(200).empty());
    QCOMPARE(statusFlags(h_), int(kStatusOk | kStatusDataLength));
    // The voided queue is usable again after that execution: the next frame holds just the one new
    // subcommand, 80 09.
    Responder peer(*pty_, {frame(0x25, 1, {0xC0})});
    QCOMPARE(queueSubcommand(h_, kSetAddress, 9), int(kStatusOk));
    QCOMPARE(executeInstant(h_, 1), int(kStatusOk));
    QCOMPARE(peer.finish(), std::vector<Bytes>{frame(0x24, 1, {0x80, 0x09})});
}

void TestBusCommands::executionWithoutReplyLeavesNoValues_data()
{
    QTest::addColumn<bool>("overflow");
    QTest::addColumn<int>("status");
    QTest::newRow("refused subcommand, nothing sent") << true << int(kStatusOk);
    QTest::newRow("line gone, frame not sent") << false << int(kStatusBusError);
}

// The queued subcommands overwrite the previous reply: they never read back as return values.
void TestBusCommands::executionWithoutReplyLeavesNoValues()
{
    QFETCH(bool, overflow);
    QFETCH(int, status);
    // Fills the reply with eight values of 5, so that anything stale read back later would be
    // noticed.
    Responder peer(*pty_, {frame(0x25, 1, Bytes(8, 0xC5))});
    QCOMPARE(executeInstant(h_, 1), int(kStatusOk));
    // A queue that is merely empty still sends a frame with length 0, unlike one voided by a
    // refused subcommand.
    QCOMPARE(peer.finish(), std::vector<Bytes>{frame(0x24, 1)});
    // 31 subcommands of 4 bytes exceed the 120-byte queue, so the last is refused; its status is
    // deliberately not checked in the loop.
    const int subcommands = overflow ? 31 : 1;
    for (int i = 0; i < subcommands; ++i)
        queueSubcommand(h_, kValue32, 2);
    // Dropping the pair takes away the far end, so sending the frame itself fails.
    if (!overflow)
        pty_.reset();
    QCOMPARE(executeInstant(h_, 1), status);
    std::int32_t value = 7;
    QCOMPARE(nextReturnValue(h_, &value), int(kStatusDataLength));
    QCOMPARE(value, 0);
    int left = -1;
    QCOMPARE(returnBytesLeft(h_, &left), int(kStatusOk));
    QCOMPARE(left, 0);
    Reply reply;
    QVERIFY(!lastReply(h_, &reply));
}

void TestBusCommands::executeKinds_data()
{
    QTest::addColumn<bool>("buffered");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("replyId");
    // The reply identifier is the request's plus one, for both kinds of execution.
    QTest::newRow("instant") << false << 0x24 << 0x25;
    QTest::newRow("buffered") << true << 0x34 << 0x35;
}

void TestBusCommands::executeKinds()
{
    QFETCH(bool, buffered);
    QFETCH(int, id);
    QFETCH(int, replyId);
    Responder peer(*pty_, {frame(std::uint8_t(replyId), 9, {0xC0, 0xC0})});
    QCOMPARE(queueParameterWrite(h_, 551, -1), int(kStatusOk));
    QCOMPARE(buffered ? executeBuffered(h_, 9) : executeInstant(h_, 9), int(kStatusOk));
    // 551 is 0x227, giving 82 27. The value -1 keeps 30 bits behind the two size bits, so its
    // first byte is 3F and not FF.
    const Bytes expected = frame(std::uint8_t(id), 9, {0x82, 0x27, 0x3F, 0xFF, 0xFF, 0xFF});
    QCOMPARE(peer.finish(), std::vector<Bytes>{expected});
    Reply reply;
    QVERIFY(lastReply(h_, &reply));
    QCOMPARE(reply.id, replyId);
    QCOMPARE(reply.length, 2);
}

void TestBusCommands::unknownSubcommandKind()
{
    // Just outside the known kinds on both sides. A refused kind is reported as an invalid
    // parameter, not as an overflow.
    QCOMPARE(queueSubcommand(h_, 3, 0), int(kStatusInvalidParameter));
    QCOMPARE(queueSubcommand(h_, -1, 0), int(kStatusInvalidParameter));
    QCOMPARE(statusFlags(h_), int(kStatusInvalidParameter));
}

// A frame that overflows the port's buffer fails as a bus error and leaves nothing behind.
void TestBusCommands::frameTooLongForThePort()
{
    const Bytes payload(200, 0xC0);
    // 200 bytes could be stated in the length byte but not buffered by the port, so this fails on
    // sending. The three calls after it are refused for their arguments: 256 does not fit the
    // length byte, a null payload needs length 0, and a length cannot be negative.
    QCOMPARE(sendFrame(h_, 0x24, 1, int(payload.size()), payload.data()), int(kStatusBusError));
    QCOMPARE(sendFrame(h_, 0x24, 1, 256, payload.data()), int(kStatusInvalidParameter));
    QCOMPARE(sendFrame(h_, 0x24, 1, 3, nullptr), int(kStatusInvalidParameter));
    QCOMPARE(sendFrame(h_, 0x24, 1, -1, payload.data()), int(kStatusInvalidParameter));
    // A valid frame right after the failed one must arrive alone; leftovers in the port's buffer
    // would come ahead of it.
    QCOMPARE(sendFrame(h_, 0x50, 2, 0, nullptr), int(kStatusOk));
    QCOMPARE(pty_->readExactly(4, kWaitMs), frame(0x50, 2));
    QVERIFY(pty_->drain(200).empty());
    QCOMPARE(statusFlags(h_), int(kStatusOk | kStatusBusError | kStatusInvalidParameter));
}

void TestBusCommands::purgeClearsQueueAndReply()
{
    Responder peer(*pty_, {frame(0x25, 1, {0xC0}), frame(0x25, 1, {})});
    QCOMPARE(executeInstant(h_, 1), int(kStatusOk));
    QCOMPARE(queueSubcommand(h_, kSetAddress, 5), int(kStatusOk));
    // The return value is the communication error flag, although the exchange before it succeeded.
    QCOMPARE(purge(h_, false), int(kStatusCommError));
    Reply reply;
    QVERIFY(!lastReply(h_, &reply));
    std::int32_t value = 0;
    QCOMPARE(nextReturnValue(h_, &value), int(kStatusDataLength));
    QCOMPARE(executeInstant(h_, 1), int(kStatusOk));
    // Both requests have an empty payload: the address queued before the purge never reaches the
    // line.
    QCOMPARE(peer.finish(), std::vector<Bytes>({frame(0x24, 1, {}), frame(0x24, 1, {})}));
}

void TestBusCommands::invalidHandles_data()
{
    QTest::addColumn<int>("h");
    QTest::newRow("negative") << -1;
    // Valid handles run from 0 to kBusHandles - 1, so the count itself is the first one past the
    // table.
    QTest::newRow("past the table") << kBusHandles;
    // Within the table, but init opens only handle 0.
    QTest::newRow("not open") << 5;
}

void TestBusCommands::invalidHandles()
{
    QFETCH(int, h);
    std::int32_t value = 0;
    int count = 0, r1 = 0, r2 = 0;
    const std::uint8_t byte = 0;
    Reply reply;
    // 2 is the no-device status, the same code that closing a handle twice gives. The calls below
    // cover the handle-based functions with otherwise plausible arguments, so the handle alone is
    // what gets them refused.
    QCOMPARE(busClose(h), 2);
    QCOMPARE(statusFlags(h), 2);
    clearStatusFlags(h);
    QCOMPARE(sendFrame(h, 0x50, 1, 1, &byte), 2);
    QCOMPARE(receiveReply(h), 2);
    QCOMPARE(obRawCommand(h, 0x50, 1, 0, nullptr), 2);
    QCOMPARE(purge(h, true), 2);
    QCOMPARE(queueSubcommand(h, kValue32, 1), 2);
    QCOMPARE(queueParameterWrite(h, 1, 1), 2);
    QCOMPARE(queueParameterRead(h, 1), 2);
    QCOMPARE(executeInstant(h, 1), 2);
    QCOMPARE(executeBuffered(h, 1), 2);
    QCOMPARE(nextReturnValue(h, &value), 2);
    QCOMPARE(returnBytesLeft(h, &count), 2);
    QCOMPARE(writeParameter(h, 1, 2, 3), 2);
    QCOMPARE(readParameters(h, 1, 2, &value), 2);
    QCOMPARE(::fastUpdateCycle(h, 1, 0, 0, &r1, &r2), 2);
    QCOMPARE(readClock(h, 1, &count), 2);
    QVERIFY(!lastReply(h, &reply));
    // The one open handle belongs to another port, and nothing may have been sent there by
    // mistake.
    QVERIFY(pty_->drain(100).empty());
}

void TestBusCommands::tenHandles()
{
    std::vector<std::unique_ptr<PtyPair>> ptys;
    // Handle 0 is already taken by init, so one pair is left over once the table is full.
    for (int i = 1; i <= kBusHandles; ++i) {
        ptys.push_back(std::make_unique<PtyPair>());
        QVERIFY(ptys.back()->valid());
    }
    // Leaves an error flag on handle 0, so that the last check can tell that reopening starts with
    // clean flags.
    QCOMPARE(queueSubcommand(h_, 7, 0), int(kStatusInvalidParameter));
    for (int i = 1; i < kBusHandles; ++i)
        QCOMPARE(busOpen(ptys[std::size_t(i - 1)]->slave()), i);
    // A full table refuses a port that is otherwise fine; the same port is accepted below once
    // slot 0 is free.
    QCOMPARE(busOpen(ptys.back()->slave()), -1);
    QCOMPARE(busClose(0), int(kStatusOk));
    QCOMPARE(busClose(0), int(kStatusNoDevice));
    // Slot 0 is free at this point, so these two are refused for their names and not for lack of
    // room.
    QCOMPARE(busOpen(nullptr), -1);
    QCOMPARE(busOpen("com1"), -1);
    QCOMPARE(busOpen(ptys.back()->slave()), 0);
    QCOMPARE(statusFlags(0), 0);
}

// Runs one exchange and returns what the trace stream got.
QString TestBusCommands::traceOf(int verbosity, const std::function<int()> &exchange,
                                 int expectedStatus)
{
    // Problems in the helper are returned as text, so the caller's comparison fails and shows the
    // cause.
    std::FILE *file = std::tmpfile();
    if (file == nullptr)
        return QStringLiteral("no temporary file");
    setTrace(verbosity, file);
    const int status = exchange();
    // The stream is taken away from the bus layer before the file is closed, so that no later
    // trace writes to a closed file.
    setTrace(verbosity, nullptr);
    const QString text = readAll(file);
    std::fclose(file);
    return status == expectedStatus ? text : QStringLiteral("unexpected status");
}

// Runs a one-address read on bus address 1 and returns what the trace stream got.
QString TestBusCommands::traceOfRead(int verbosity)
{
    Responder peer(*pty_, {frame(0x25, 1, readReply({0x80, 0x05}))});
    std::int32_t value = 0;
    const QString text = traceOf(
        verbosity, [&] { return readParameters(h_, 1, 553, &value); }, kStatusOk);
    return value == 5 ? text : QStringLiteral("read failed");
}

void TestBusCommands::traceFramesAtLevel2()
{
    const QString port = QString::fromStdString(pty_->slaveName());
    // The request payload is the 10 bytes of one parameter read. The reply's 5 are three
    // acknowledgements and a two-byte value.
    QCOMPARE(traceOfRead(2), port + ": > OBCMD_INSTANT_CMD (id=36, addr=1, payload=10)\n" + port +
                                 ": < OBCMD_INSTANT_CMD_RET (id=37, addr=1, payload=5)\n");
}

void TestBusCommands::traceLevels_data()
{
    QTest::addColumn<int>("verbosity");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    // An @ in the expected texts stands for the port name, which is known only once the test has
    // opened its pair. Labelled lines contain it twice, before the label and before the byte.
    const QString request = "> OBCMD_INSTANT_CMD (id=36, addr=1, payload=10)\n";
    const QString reply = "< OBCMD_INSTANT_CMD_RET (id=37, addr=1, payload=5)\n";
    QTest::newRow("nothing at 1") << 1 << QStringList{} << QStringList{"OBCMD"};
    QTest::newRow("bytes at 3") << 3
                                << QStringList{request,
                                               "ID @:   sent byte 24\n",
                                               "Nparams @:   sent byte 0a\n",
                                               "ADDR @:   sent byte 01\n",
                                               "  Reading reply packet\n",
                                               "  got byte 25 \n",
                                               reply}
                                << QStringList{"RET16B", "RET_OTHER"};
    // Values are traced by size: the one-byte acknowledgements as RET_OTHER and the two-byte
    // result as RET16B. Texts must match the trace letter for letter, spelling included.
    QTest::newRow("values at 4") << 4
                                 << QStringList{request, reply, "RET_OTHER: 0\n", "RET16B: 5\n"}
                                 << QStringList{"coudn't"};
}

// Every line starts with the port name; field labels share their line with the byte.
void TestBusCommands::traceLevels()
{
    QFETCH(int, verbosity);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    const QString port = QString::fromStdString(pty_->slaveName());
    const QString text = traceOfRead(verbosity);
    // Taken by value because replace() changes the string in place.
    for (QString p : present)
        QVERIFY2(text.contains(port + ": " + p.replace("@", port)), qPrintable(text));
    for (const QString &a : absent)
        QVERIFY2(!text.contains(a), qPrintable(text));
    if (present.isEmpty())
        QVERIFY(text.isEmpty());
}

// Chooses the exchange a row runs, since the calls themselves need the open handle and cannot be
// stored in the data table.
enum TracedExchange { SilentWrite, RefusedByte, FastCycle };
Q_DECLARE_METATYPE(TracedExchange)

void TestBusCommands::traceOfOtherExchanges_data()
{
    QTest::addColumn<TracedExchange>("exchange");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    const Bytes write = frame(0x24, 1, {0x82, 0x28, 0x00, 0x00, 0x00, 0x00});
    // The checksum is taken from a frame built here, so the expected text has its low and high
    // bytes in sending order.
    const QString crcLow = QString::asprintf("CRC @:   sent byte %02x\n", write[write.size() - 2]);
    const QString crcHigh = QString::asprintf("CRC @:   sent byte %02x\n", write.back());
    QTest::newRow("silent line")
        << SilentWrite
        << QStringList{"> OBCMD_INSTANT_CMD (id=36, addr=1, payload=6)\n",
                       "DATA @:   sent byte 82\n",
                       crcLow,
                       crcHigh,
                       "  Reading reply packet\n",
                       "  obRawCommand RX read byte failed\n",
                       "Packet receive error, return data coudn't be parsed\n"}
        << QStringList{"<"};
    // Sending stops at the first byte the port refuses, so neither the checksum nor a wait for a
    // reply may show up in the trace.
    QTest::newRow("byte refused by the port")
        << RefusedByte << QStringList{"DATA @:   sending byte c0 failed\n"}
        << QStringList{"CRC", "Reading"};
    QTest::newRow("fast update cycle")
        << FastCycle
        << QStringList{"> OBCMD_FAST_UPDATE_CYCLE (addr=3, w1=-4000, w2=1500)\n",
                       "  Reading reply packet\n",
                       "< OBCMD_FAST_UPDATE_CYCLE_RET (id=17, r1=4660, r2=65244)\n"}
        << QStringList{};
}

void TestBusCommands::traceOfOtherExchanges()
{
    QFETCH(TracedExchange, exchange);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    reopen(kShortTimeoutMs);
    QString text;
    if (exchange == SilentWrite) {
        text = traceOf(
            4, [&] { return writeParameter(h_, 1, 552, 0); }, 41);
    } else if (exchange == RefusedByte) {
        const Bytes payload(200, 0xC0);
        text = traceOf(
            4, [&] { return sendFrame(h_, 0x24, 1, int(payload.size()), payload.data()); },
            kStatusBusError);
    } else {
        // The short time-out suits the two cases without an answer; here a peer has to reply, so
        // the port is reopened with a longer one.
        reopen(kQuietMs);
        Responder peer(*pty_, {fastReply(0x11, 0x1234, 0xFEDC)});
        int r1 = 0, r2 = 0;
        text = traceOf(
            4, [&] { return ::fastUpdateCycle(h_, 3, -4000, 1500, &r1, &r2); }, kStatusOk);
    }
    const QString port = QString::fromStdString(pty_->slaveName());
    for (QString p : present)
        QVERIFY2(text.contains(port + ": " + p.replace("@", port)), qPrintable(text));
    for (const QString &a : absent)
        QVERIFY2(!text.contains(a), qPrintable(text));
}

void TestBusCommands::echoOfTheRequestIsDropped_data()
{
    // The request is 15 bytes, 10 of payload and 5 of framing, which is also what the peer thread
    // waits for.
    const Bytes request = frame(0x24, 1, readRequest(553));
    const Bytes reply = frame(0x25, 1, readReply({0x80, 0x6F}));
    QTest::addColumn<QList<Bytes>>("chunks");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("value");
    QTest::newRow("no echo") << QList<Bytes>{reply} << 1 << 0x6F;
    QTest::newRow("echo and reply together") << QList<Bytes>{concat({request, reply})} << 1 << 0x6F;
    QTest::newRow("echo and reply apart") << QList<Bytes>{request, reply} << 1 << 0x6F;
    QTest::newRow("echo in pieces")
        << QList<Bytes>{Bytes(request.begin(), request.begin() + 3),
                        Bytes(request.begin() + 3, request.end()), reply}
        << 1 << 0x6F;
    // What only begins like the request is not its echo: the bytes go to the receiver as
    // they came and fail its checks.
    QTest::newRow("half an echo") << QList<Bytes>{Bytes(request.begin(), request.begin() + 8),
                                                  reply}
                                  << int(kStatusOk | kStatusCommError | kStatusDataLength) << 0;
    // The echo is dropped and nothing follows it, so the read ends as on a silent line.
    QTest::newRow("echo without a reply")
        << QList<Bytes>{request} << int(kStatusOk | kStatusCommError | kStatusDataLength) << 0;
}

// A transceiver that hears itself sends every request back ahead of the reply; the bus layer
// drops it on every exchange, and the request on the line stays the same.
void TestBusCommands::echoOfTheRequestIsDropped()
{
    QFETCH(QList<Bytes>, chunks);
    QFETCH(int, status);
    QFETCH(int, value);
    reopen(kQuietMs);
    // The chunks are written 20 ms apart, so the echo and the reply can reach the port in separate
    // reads.
    std::thread peer([this, chunks] {
        pty_->readExactly(15, kWaitMs);
        for (const Bytes &chunk : chunks) {
            pty_->write(chunk);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    std::int32_t got = -1;
    QCOMPARE(readParameters(h_, 1, 553, &got), status);
    peer.join();
    QCOMPARE(got, value);

    // The next exchange, a fast cycle with its echo, is not disturbed by the one before.
    Bytes request{0x10, 0x03, 0x60, 0xF0, 0xDC, 0x05};
    request.push_back(crc8(request.data(), request.size()));
    // The seven request bytes come back ahead of the six-byte reply, in one piece.
    Responder fast(*pty_, {concat({request, fastReply(0x11, 0x1234, 0xFEDC)})});
    int r1 = -1, r2 = -1;
    QCOMPARE(::fastUpdateCycle(h_, 3, -4000, 1500, &r1, &r2), int(kStatusOk));
    QCOMPARE(r1, 0x1234);
    QCOMPARE(r2, 0xFEDC);
    QCOMPARE(fast.finish(), std::vector<Bytes>{request});
}

void TestBusCommands::lateFramesAreNeverTheReply_data()
{
    const Bytes reply = frame(0x25, 1, readReply({0x80, 0x6F}));
    // What a slow adapter hands over after an earlier exchange gave up: the echo of another
    // request (a read of 6020 at address 2, a write at address 1) and another drive's reply.
    const Bytes echoOfAnother = frame(0x24, 2, readRequest(6020));
    // Goes to the same address as the read, so only its request identifier, 0x24 instead of 0x25,
    // tells it from the reply.
    const Bytes echoOfAWrite = frame(0x24, 1, {0x82, 0x28, 0x00, 0x00, 0x00, 0x00});
    const Bytes replyOfAnother = frame(0x25, 2, readReply({0x80, 0x2A}));
    const int failed = kStatusOk | kStatusCommError | kStatusDataLength;
    QTest::addColumn<Bytes>("arriving");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("value");
    // Only late replies are listed here. Late echoes count as late too, but name no drive that
    // answered.
    QTest::addColumn<QList<int>>("lateFrom"); // the addresses of late replies
    QTest::newRow("late echo, then the reply")
        << concat({echoOfAnother, reply}) << 1 << 0x6F << QList<int>{};
    QTest::newRow("late echo of a write, then the reply")
        << concat({echoOfAWrite, reply}) << 1 << 0x6F << QList<int>{};
    QTest::newRow("another address's reply, then the reply")
        << concat({replyOfAnother, reply}) << 1 << 0x6F << QList<int>{2};
    QTest::newRow("all of them, then the reply")
        << concat({echoOfAWrite, replyOfAnother, echoOfAnother, reply}) << 1 << 0x6F
        << QList<int>{2};
    // Alone they are no answer: the read fails, and the address asked is not its value.
    QTest::newRow("late echo alone") << echoOfAnother << failed << 0 << QList<int>{};
    QTest::newRow("another address's reply alone")
        << replyOfAnother << failed << 0 << QList<int>{2};
    // 20 echoes of 15 bytes make 300 bytes ahead of the true reply. The read fails although that
    // reply does come, so the wait does not go on through endless late frames.
    Bytes flood;
    for (int i = 0; i < 20; ++i)
        flood = concat({flood, echoOfAnother});
    QTest::newRow("a flood of late echoes")
        << concat({flood, reply}) << int(kStatusOk | kStatusCommError | kStatusDataLength) << 0
        << QList<int>{};
}

// Only a drive sends replies, and a reply names the drive that sends it: a request-shaped frame
// or another address's reply that comes in while a reply is awaited came late from an earlier
// exchange. It is dropped, counted as late, and the wait goes on for the reply itself.
void TestBusCommands::lateFramesAreNeverTheReply()
{
    QFETCH(Bytes, arriving);
    QFETCH(int, status);
    QFETCH(int, value);
    QFETCH(QList<int>, lateFrom);
    reopen(kQuietMs);
    ScriptedPeer peer(*pty_, {{15, arriving}});
    std::int32_t got = -1;
    QCOMPARE(readParameters(h_, 1, 553, &got), status);
    QCOMPARE(got, value);
    QCOMPARE(peer.finish().size(), std::size_t(1));
    // The late fault is expected in each row, also where the read succeeds in the end.
    QVERIFY(takeCommFaults(h_) & kFaultLate);
    int late[4] = {};
    const int n = takeLateReplyAddresses(h_, late, 4);
    QCOMPARE(QList<int>(late, late + n), lateFrom);
    // Taking the addresses empties the list, so a second call finds none.
    QCOMPARE(takeLateReplyAddresses(h_, late, 4), 0);
}

// A write to a silent drive is not acknowledged by the echo of an earlier write handed over
// late: the write fails as on a silent line.
void TestBusCommands::lateEchoDoesNotAcknowledgeAWrite()
{
    reopen(kQuietMs);
    const Bytes write = frame(0x24, 1, {0x82, 0x28, 0x00, 0x00, 0x00, 0x00});
    // Differs from the current write in its value, 5 instead of 0. A frame with the same bytes
    // would pass for this request's own echo and would not test the late case.
    const Bytes earlier = frame(0x24, 1, {0x82, 0x28, 0x00, 0x00, 0x00, 0x05});
    ScriptedPeer peer(*pty_, {{write.size(), earlier}});
    QCOMPARE(writeParameter(h_, 1, 552, 0), 41);
    QCOMPARE(peer.finish(), std::vector<Bytes>{write});
    // Compared as a whole: the dropped frame counts as late and the missing answer as no reply,
    // with no other fault beside them.
    QCOMPARE(takeCommFaults(h_), int(kFaultLate | kFaultNoReply));
}

// An adapter pulled out while a reply is awaited ends the exchange at once; the handle says
// its port is lost and every later exchange fails without sending anything.
void TestBusCommands::adapterLossEndsTheExchange()
{
    // The line is cut only after all 15 request bytes have arrived, so the loss falls into the
    // wait for the reply and not into sending.
    std::thread pull([this] {
        pty_->readExactly(15, kWaitMs);
        pty_->hangUp();
    });
    std::int32_t value = -1;
    // The status equals that of a time-out; only busPortLost tells the two apart.
    QCOMPARE(readParameters(h_, 1, 553, &value),
             int(kStatusOk | kStatusCommError | kStatusDataLength));
    pull.join();
    QVERIFY(busPortLost(h_));
    // Now the sending fails, so the bus error flag takes the place of the communication error: 1 +
    // 4 + 32.
    QCOMPARE(writeParameter(h_, 1, 552, 0), int(kStatusOk | kStatusBusError | kStatusDataLength));
    QVERIFY(!busPause(h_, kLongTimeoutMs));
    // A handle whose port is lost still closes normally, and closing it ends the lost state.
    QCOMPARE(busClose(h_), int(kStatusOk));
    QVERIFY(!busPortLost(h_));
}

void TestBusCommands::exchangeObserverGetsTheWireTime_data()
{
    QTest::addColumn<bool>("echo");
    QTest::newRow("plain line") << false;
    // A transceiver that hears itself sends nothing more over the line.
    QTest::newRow("echoing line") << true;
}

// The observer learns the time the exchange's bytes take on the wire at 460800 baud, so that
// the time an adapter adds can be told from the time a long frame needs.
void TestBusCommands::exchangeObserverGetsTheWireTime()
{
    QFETCH(bool, echo);
    // Filled in by the observer. The count shows that one exchange is reported once, also when an
    // echo comes with it.
    struct Seen
    {
        int count = 0;
        bool ok = false;
        std::uint32_t roundTripUs = 0;
        std::uint32_t wireUs = 0;
    } seen;
    // The lambda captures nothing and gets its target through the context pointer. Each call
    // replaces the whole record and carries the count on.
    setExchangeObserver(
        [](void *context, bool ok, std::uint32_t roundTripUs, std::uint32_t wireUs) {
            auto *s = static_cast<Seen *>(context);
            *s = {s->count + 1, ok, roundTripUs, wireUs};
        },
        &seen);
    const Bytes request = concat({readRequest(553), readRequest(6020)});
    const Bytes reply = frame(0x25, 7, concat({readReply({0x80, 0x05}), readReply({0xC3})}));
    const Bytes sent = frame(0x24, 7, request);
    ScriptedPeer peer(*pty_, {{sent.size(), echo ? concat({sent, reply}) : reply}});
    std::int32_t v1 = 0, v2 = 0;
    const int status = readParameters(h_, 7, 553, &v1, 6020, &v2);
    peer.finish();
    // Removed before the checks: a failing check leaves the function at once, and the observer
    // would keep a pointer to a local that is gone.
    setExchangeObserver(nullptr, nullptr);
    QCOMPARE(status, int(kStatusOk));
    QCOMPARE(seen.count, 1);
    QVERIFY(seen.ok);
    const std::size_t bytes = sent.size() + reply.size();
    // Ten bits per byte, with start and stop bit. The request has 25 bytes and the reply 14, so 39
    // * 10 * 1000000 / 460800 gives 846 after truncation. The echo row expects the same number, as
    // echoed bytes are not counted.
    QCOMPARE(seen.wireUs, std::uint32_t(bytes * 10 * 1000000 / 460800));
    QVERIFY(seen.roundTripUs > 0);
}

// Runs the slots without creating an application object. The generated code is included below
// because the class with Q_OBJECT is defined in this source file.
QTEST_APPLESS_MAIN(TestBusCommands)
#include "tst_bus_commands.moc"
