#include "bus.h"
#include "bus_internal.h"
#include "transport.h"

namespace {

constexpr int kMaxLengthByte = 255;
// A line that never goes quiet must not hold the caller forever.
constexpr int kMaxDrainBytes = 65536;
// Frames that are not the awaited reply, dropped in one wait before it counts as failed.
constexpr int kMaxForeignFrames = 16;
// Bit 0 of an identifier marks a drive's reply; a request never has it.
constexpr int kReplyBit = 1;

bool sendByte(BusHandle *b, const char *label, std::uint8_t byte)
{
    if (label != nullptr)
        busTrace(b, kTraceBytes, "%s", label);
    if (!putRequestByte(b, byte)) {
        busTrace(b, kTraceBytes, "  sending byte %02x failed\n", byte);
        return false;
    }
    busTrace(b, kTraceBytes, "  sent byte %02x\n", byte);
    return true;
}

// Identifier, optional length byte, address and payload, each added to the CRC.
bool sendFrameBody(BusHandle *b, int id, int address, int length, const std::uint8_t *payload,
                   std::uint16_t *crc)
{
    const auto put = [&](const char *label, std::uint8_t byte) {
        *crc = crc16Update(*crc, byte);
        return sendByte(b, label, byte);
    };
    if (!put("ID ", static_cast<std::uint8_t>(id)))
        return false;
    if ((id & 4) != 0 && !put("Nparams ", static_cast<std::uint8_t>(length)))
        return false;
    if (!put("ADDR ", static_cast<std::uint8_t>(address)))
        return false;
    for (int i = 0; i < length; ++i) {
        if (!put("DATA ", payload[i]))
            return false;
    }
    return true;
}

// The receiver starts over, the subcommand queue is empty and no echo is awaited.
void forgetExchange(BusHandle *b)
{
    receiverReset(b->rx);
    b->echo = EchoWatch{};
    b->writePos = 0;
    b->readPos = 0;
    b->overflow = false;
}

// Why a complete frame is not the reply to the request sent, or nullptr when it is: only a
// drive sends replies, and a general reply carries the address of the drive that sends it.
// Such a frame came late (an earlier request's echo, a reply to an earlier exchange).
const char *foreignFrame(const BusHandle *b)
{
    if ((b->rx.id & kReplyBit) == 0)
        return "request";
    if (b->requestAddress >= 0 && b->rx.address != b->requestAddress)
        return "reply from another address";
    return nullptr;
}

} // namespace

int sendFrame(int h, int id, int address, int length, const std::uint8_t *payload)
{
    BusHandle *b = openHandle(h);
    if (b == nullptr)
        return kStatusNoDevice;
    if (length < 0 || length > kMaxLengthByte || (length > 0 && payload == nullptr))
        return record(b, kStatusInvalidParameter);
    busTrace(b, kTraceFrames, "> %s (id=%d, addr=%d, payload=%d)\n", commandName(id), id, address,
             length);
    std::uint16_t crc = 0;
    b->echo.length = 0;
    // The checksum goes out low byte first and is not part of its own CRC.
    const bool sent = sendFrameBody(b, id, address, length, payload, &crc) &&
                      sendByte(b, "CRC ", static_cast<std::uint8_t>(crc & 0xFF)) &&
                      sendByte(b, "CRC ", static_cast<std::uint8_t>(crc >> 8));
    if (!sent) {
        // A partial frame must never reach the line with the next one.
        portDiscard(b->portSlot);
        return record(b, kStatusBusError);
    }
    // This program is the only master: whatever waits in the input before a request goes out
    // is a late reply to an earlier one and must not pass for the answer to this one.
    portDropInput(b->portSlot);
    b->replyHeard = false;
    b->requestAddress = address & 0xFF;
    if (!portFlush(b->portSlot))
        return record(b, kStatusBusError);
    watchForEcho(b);
    return record(b, kStatusOk);
}

int receiveReply(int h)
{
    BusHandle *b = openHandle(h);
    if (b == nullptr)
        return kStatusNoDevice;
    busTrace(b, kTraceBytes, "  Reading reply packet\n");
    int foreignFrames = 0;
    for (;;) {
        std::uint8_t byte = 0;
        if (!readReplyByte(b, &byte)) {
            // Silence from the start is a missing reply; silence half-way a reply cut short.
            b->commFaults |= b->rx.state == RxState::ExpectId ? kFaultNoReply : kFaultMalformed;
            receiverReset(b->rx);
            busTrace(b, kTraceBytes, "  obRawCommand RX read byte failed\n");
            return record(b, kStatusCommError);
        }
        b->replyHeard = true;
        busTrace(b, kTraceBytes, "  got byte %02x \n", byte);
        const RxResult result = receiverFeed(b->rx, byte);
        if (result == RxResult::Error) {
            // The receiver stays at the second checksum byte only when the checksum failed.
            b->commFaults |=
                b->rx.state == RxState::ExpectChecksum2 ? kFaultChecksum : kFaultMalformed;
            return purge(h, true);
        }
        if (result != RxResult::Complete)
            continue;
        const char *foreign = foreignFrame(b);
        if (foreign == nullptr)
            break;
        // Never taken for the reply, never decoded: dropped, and the wait goes on.
        b->commFaults |= kFaultLate;
        if ((b->rx.id & kReplyBit) != 0)
            b->lateReplyFrom[b->rx.address] = true;
        b->replyHeard = false;
        busTrace(b, kTraceFrames, "  late frame dropped, a %s (id=%d, addr=%d, payload=%d)\n",
                 foreign, b->rx.id, b->rx.address, b->rx.expectedLength);
        if (++foreignFrames == kMaxForeignFrames) {
            receiverReset(b->rx);
            return record(b, kStatusCommError);
        }
    }
    busTrace(b, kTraceFrames, "< %s (id=%d, addr=%d, payload=%d)\n", commandName(b->rx.id),
             b->rx.id, b->rx.address, b->rx.expectedLength);
    return record(b, kStatusOk);
}

int obRawCommand(int h, int id, int address, int length, const std::uint8_t *payload)
{
    const ExchangeTimer exchange(h);
    const int sent = sendFrame(h, id, address, length, payload);
    if (sent != kStatusOk)
        return exchange.finish(sent);
    return exchange.finish(receiveReply(h));
}

int purge(int h, bool drain)
{
    BusHandle *b = openHandle(h);
    if (b == nullptr)
        return kStatusNoDevice;
    if (drain) {
        std::uint8_t byte = 0;
        for (int i = 0; i < kMaxDrainBytes && portReadByte(b->portSlot, &byte); ++i) {
        }
    }
    forgetExchange(b);
    return record(b, kStatusCommError);
}

void dropStaleInput(int h)
{
    BusHandle *b = openHandle(h);
    if (b == nullptr)
        return;
    portDropInput(b->portSlot);
    forgetExchange(b);
}
