/*
 * Cuts a byte stream into request frames by length and checksum. feed() appends the new bytes and
 * calls takeFrame() until it can decide nothing more; scanAt() judges one start position and cut()
 * removes the frame. Bytes that form no good request come out as frames with crcOk false.
 */
#include "request_parser.h"
#include "drive_crc.h"

namespace sim {

void RequestParser::reset()
{
    buffer_.clear();
    bad_.clear();
    badUpTo_ = 1;
}

std::vector<RequestFrame> RequestParser::feed(const std::uint8_t *data, std::size_t length,
                                              Micros now)
{
    // A pause longer than kGapUs drops an unfinished frame. An empty feed makes this check too but
    // does not move the clock.
    if (!buffer_.empty() && now - lastByteUs_ > kGapUs)
        reset();
    if (length > 0)
        lastByteUs_ = now;
    buffer_.insert(buffer_.end(), data, data + length);
    bad_.resize(buffer_.size(), 0);
    std::vector<RequestFrame> frames;
    RequestFrame frame;
    while (takeFrame(frame))
        frames.push_back(std::move(frame));
    return frames;
}

// Whether a complete request with a good checksum starts at pos, and its size. Reply
// identifiers (bit 0 set) cannot start a request.
RequestParser::Scan RequestParser::scanAt(std::size_t pos, std::size_t *total) const
{
    const std::uint8_t *p = buffer_.data() + pos;
    const std::size_t left = buffer_.size() - pos;
    const int id = p[0];
    *total = 1;
    if (id & 1)
        return Scan::Bad;
    // Sizes include identifier, address and checksum. With bit 2 set, the second byte gives the
    // payload length: 3 there means 5 + 3 = 8 bytes.
    if (id == kFastCycle) {
        *total = 7;
    } else if (id & 4) {
        if (left < 2)
            return Scan::Incomplete;
        *total = 5u + p[1];
    } else {
        *total = (id & 6) == 2 ? 6u : 4u;
    }
    if (left < *total)
        return Scan::Incomplete;
    if (id == kFastCycle)
        return crc8(p, 6) == p[6] ? Scan::Good : Scan::Bad;
    const std::uint16_t crc = crc16(p, *total - 2);
    const bool good = p[*total - 2] == (crc & 0xFF) && p[*total - 1] == (crc >> 8);
    return good ? Scan::Good : Scan::Bad;
}

// Takes the next frame, good or bad, off the front of the buffer when it can tell.
bool RequestParser::takeFrame(RequestFrame &out)
{
    if (buffer_.empty())
        return false;
    std::size_t total = 0;
    const Scan front = scanAt(0, &total);
    if (front == Scan::Good) {
        cut(total, true, out);
        return true;
    }
    // Corrupted or stuck at the front: a good frame further on ends the bad one there.
    for (std::size_t pos = badUpTo_; pos < buffer_.size(); ++pos) {
        if (!bad_[pos]) {
            std::size_t size = 0;
            const Scan scan = scanAt(pos, &size);
            if (scan == Scan::Good) {
                cut(pos, false, out);
                return true;
            }
            // Only a bad verdict is remembered, since later bytes cannot change it; an incomplete
            // position must be scanned again.
            bad_[pos] = scan == Scan::Bad;
        }
        if (bad_[pos] && pos == badUpTo_)
            ++badUpTo_;
    }
    if (front == Scan::Incomplete)
        return false;
    cut(total, false, out);
    return true;
}

void RequestParser::cut(std::size_t total, bool good, RequestFrame &out)
{
    // feed() passes in a frame it has just moved from, so every field starts afresh.
    out = RequestFrame();
    out.bytes.assign(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(total));
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(total));
    bad_.erase(bad_.begin(), bad_.begin() + static_cast<std::ptrdiff_t>(total));
    // Positions shift with the removed bytes: 9 becomes 5 after a cut of 4. It never drops below
    // 1, as takeFrame() scans position 0 itself.
    badUpTo_ = badUpTo_ > total + 1 ? badUpTo_ - total : 1;
    out.crcOk = good;
    out.id = out.bytes[0];
    const bool fast = out.id == kFastCycle;
    const std::size_t payloadAt = (out.id & 4) && !fast ? 3 : 2;
    const std::size_t checksum = fast ? 1 : 2;
    // A fragment too short for address and checksum, such as a single stray byte, keeps only its
    // bytes and identifier.
    if (out.bytes.size() < payloadAt + checksum)
        return;
    out.address = out.bytes[payloadAt - 1];
    out.payload.assign(out.bytes.begin() + static_cast<std::ptrdiff_t>(payloadAt),
                       out.bytes.end() - static_cast<std::ptrdiff_t>(checksum));
}

} // namespace sim
