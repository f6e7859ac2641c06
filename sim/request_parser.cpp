#include "request_parser.h"
#include "crc.h"

namespace sim {

std::vector<RequestFrame> RequestParser::feed(const std::uint8_t *data, std::size_t length,
                                              Micros now)
{
    if (!buffer_.empty() && now - lastByteUs_ > kGapUs)
        buffer_.clear();
    if (length > 0)
        lastByteUs_ = now;
    buffer_.insert(buffer_.end(), data, data + length);
    std::vector<RequestFrame> frames;
    RequestFrame frame;
    while (takeFrame(frame))
        frames.push_back(std::move(frame));
    return frames;
}

// Takes one frame off the front of the buffer when it is complete. Reply identifiers
// (bit 0 set) cannot start a request and are skipped.
bool RequestParser::takeFrame(RequestFrame &out)
{
    while (!buffer_.empty() && (buffer_[0] & 1))
        buffer_.erase(buffer_.begin());
    if (buffer_.empty())
        return false;
    const int id = buffer_[0];
    std::size_t total = 0;
    std::size_t payloadAt = 2;
    if (id == kFastCycle) {
        total = 7;
    } else if (id & 4) {
        if (buffer_.size() < 2)
            return false;
        total = 5u + buffer_[1];
        payloadAt = 3;
    } else {
        total = (id & 6) == 2 ? 6u : 4u;
    }
    if (buffer_.size() < total)
        return false;

    out = RequestFrame();
    out.bytes.assign(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(total));
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(total));
    out.id = id;
    if (id == kFastCycle) {
        out.address = out.bytes[1];
        out.payload.assign(out.bytes.begin() + 2, out.bytes.begin() + 6);
        out.crcOk = crc8(out.bytes.data(), 6) == out.bytes[6];
    } else {
        out.address = out.bytes[payloadAt - 1];
        out.payload.assign(out.bytes.begin() + static_cast<std::ptrdiff_t>(payloadAt),
                           out.bytes.end() - 2);
        const std::uint16_t crc = crc16(out.bytes.data(), total - 2);
        out.crcOk = out.bytes[total - 2] == (crc & 0xFF) && out.bytes[total - 1] == (crc >> 8);
    }
    return true;
}

} // namespace sim
