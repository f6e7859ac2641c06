/*
 * Chooses the reply layout by the request's identifier, lets the drive do the work and frames what
 * it returns. Command requests are decoded into subcommands, executed and packed by commandReply;
 * clock and fast cycle replies have fixed layouts. The checksum is appended last because it covers
 * every byte before it.
 */
#include "frame_answer.h"
#include "drive_crc.h"

namespace sim {

namespace {

void appendCrc16(std::vector<std::uint8_t> &frame)
{
    const std::uint16_t crc = crc16(frame.data(), frame.size());
    frame.push_back(static_cast<std::uint8_t>(crc & 0xFF));
    frame.push_back(static_cast<std::uint8_t>(crc >> 8));
}

std::vector<std::uint8_t> commandReply(int id, int address, std::vector<std::uint8_t> values)
{
    // The length byte can count no more than 255 bytes; whole values only.
    std::size_t keep = 0;
    for (std::size_t pos = 0; pos < values.size();) {
        // The top two bits of a value's first byte give its size: 0 means 4 bytes, 3 means 1. Of
        // 64 values of 4 bytes, 63 are kept, since 252 bytes fit and 256 do not.
        const std::size_t size = 4u - (values[pos] >> 6);
        if (pos + size > kMaxReplyPayload)
            break;
        pos += size;
        keep = pos;
    }
    values.resize(keep);
    std::vector<std::uint8_t> frame;
    frame.reserve(values.size() + 5);
    frame.push_back(static_cast<std::uint8_t>(id));
    frame.push_back(static_cast<std::uint8_t>(values.size()));
    frame.push_back(static_cast<std::uint8_t>(address));
    for (std::uint8_t byte : values)
        frame.push_back(byte);
    appendCrc16(frame);
    return frame;
}

std::vector<std::uint8_t> fastCycleReply(Drive &drive, const RequestFrame &request, Micros now)
{
    // Needs at least four payload bytes: two 16-bit words, low byte first, so 0x34 0x12 reaches
    // the drive as 0x1234.
    const auto &p = request.payload;
    int r1 = 0;
    int r2 = 0;
    drive.fastCycle(p[0] | (p[1] << 8), p[2] | (p[3] << 8), &r1, &r2, now);
    std::vector<std::uint8_t> frame{
        static_cast<std::uint8_t>(kFastCycleRet), static_cast<std::uint8_t>(r1),
        static_cast<std::uint8_t>(r1 >> 8), static_cast<std::uint8_t>(r2),
        static_cast<std::uint8_t>(r2 >> 8)};
    // This reply carries no address and an 8-bit checksum, unlike the other replies.
    frame.push_back(crc8(frame.data(), frame.size()));
    return frame;
}

} // namespace

std::vector<std::uint8_t> answerFrame(Drive &drive, const RequestFrame &request, Micros now)
{
    const int address = request.address;
    switch (request.id) {
    case RequestParser::kFastCycle:
        return fastCycleReply(drive, request, now);
    case kInstantCmd:
    case kBufferedCmd: {
        const auto subs = decodeSubcommands(request.payload.data(), request.payload.size());
        const bool buffered = request.id == kBufferedCmd;
        auto values = buffered ? drive.executeBuffered(subs, now) : drive.executeInstant(subs, now);
        return commandReply(buffered ? kBufferedCmdRet : kInstantCmdRet, address,
                            std::move(values));
    }
    case kGetClock: {
        const std::uint16_t clock = drive.clock(now);
        std::vector<std::uint8_t> frame{
            static_cast<std::uint8_t>(kGetClockRet), static_cast<std::uint8_t>(address),
            static_cast<std::uint8_t>(clock & 0xFF), static_cast<std::uint8_t>(clock >> 8)};
        appendCrc16(frame);
        return frame;
    }
    // An empty frame means that nothing is sent back for an unknown identifier.
    default:
        return {};
    }
}

} // namespace sim
