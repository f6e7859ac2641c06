/*
 * Assembles a general reply frame from single bytes and checks its CRC. receiverFeed picks the
 * step from the state kept in Receiver: id, an optional length, address, payload, then two
 * checksum bytes. Bytes before the checksum enter the running CRC, which the last byte is checked
 * against. An Error leaves state and CRC as they stand, so receiverReset must come before the next
 * frame.
 */
#include "frame.h"

namespace {

// Payload delimiting of a general frame by (id & 6).
enum PayloadKind { kNoPayload = 0, kTwoBytes = 2, kLengthByte = 4, kInvalid = 6 };

RxResult acceptId(Receiver &rx, std::uint8_t byte)
{
    rx.id = byte;
    // Bits 1 and 2 of the id choose the form: 0x53 & 6 = 2 gives two payload bytes, 0x25 & 6 = 4 a
    // length byte.
    switch (byte & 6) {
    case kNoPayload:
        rx.expectedLength = 0;
        rx.state = RxState::ExpectAddress;
        return RxResult::Accepted;
    case kTwoBytes:
        rx.expectedLength = 2;
        rx.state = RxState::ExpectAddress;
        return RxResult::Accepted;
    case kLengthByte:
        rx.expectedLength = -1;
        rx.state = RxState::ExpectLength;
        return RxResult::Accepted;
    default:
        return RxResult::Error;
    }
}

RxResult acceptPayload(Receiver &rx, std::uint8_t byte)
{
    // A length byte can announce up to 255, so the 121st payload byte is refused here before it
    // overruns the array.
    if (rx.count >= kMaxPayload)
        return RxResult::Error;
    rx.payload[rx.count++] = byte;
    if (rx.count >= rx.expectedLength)
        rx.state = RxState::ExpectChecksum1;
    return RxResult::Accepted;
}

RxResult acceptChecksum2(Receiver &rx, std::uint8_t byte)
{
    // The first checksum byte is the CRC's low byte.
    const std::uint16_t received = static_cast<std::uint16_t>(rx.checksum1 | (byte << 8));
    if (received != rx.crc)
        return RxResult::Error;
    rx.complete = true;
    // The id, address and payload stay readable after completion; with count back at 0, the
    // payload's length is in expectedLength.
    rx.count = 0;
    rx.crc = 0;
    rx.state = RxState::ExpectId;
    return RxResult::Complete;
}

} // namespace

void receiverReset(Receiver &rx)
{
    rx.state = RxState::ExpectId;
    rx.id = 0;
    rx.address = 255;
    rx.expectedLength = -1;
    rx.count = 0;
    rx.crc = 0;
    rx.checksum1 = 0;
    rx.complete = false;
}

RxResult receiverFeed(Receiver &rx, std::uint8_t byte)
{
    rx.complete = false;
    switch (rx.state) {
    case RxState::ExpectId:
        rx.crc = crc16Update(rx.crc, byte);
        return acceptId(rx, byte);
    case RxState::ExpectLength:
        rx.crc = crc16Update(rx.crc, byte);
        rx.expectedLength = byte;
        rx.state = RxState::ExpectAddress;
        return RxResult::Accepted;
    case RxState::ExpectAddress:
        rx.crc = crc16Update(rx.crc, byte);
        rx.address = byte;
        rx.state = rx.expectedLength > rx.count ? RxState::ExpectPayload : RxState::ExpectChecksum1;
        return RxResult::Accepted;
    case RxState::ExpectPayload:
        rx.crc = crc16Update(rx.crc, byte);
        return acceptPayload(rx, byte);
    case RxState::ExpectChecksum1:
        rx.checksum1 = byte;
        rx.state = RxState::ExpectChecksum2;
        return RxResult::Accepted;
    case RxState::ExpectChecksum2:
        return acceptChecksum2(rx, byte);
    }
    return RxResult::Error;
}
