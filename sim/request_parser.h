#pragma once
#include "register_file.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sim {

// A request frame as a drive receives it.
struct RequestFrame
{
    std::vector<std::uint8_t> bytes; // the whole frame
    int id = 0;
    int address = 0;
    std::vector<std::uint8_t> payload; // general frames; the two words of a fast cycle
    bool crcOk = false;
};

// Splits the byte stream from the bus master into request frames. After corrupted bytes
// it resynchronises on the next frame with a good checksum; a partial frame followed by
// silence longer than the gap is dropped, so a corrupted length byte cannot hold it.
class RequestParser
{
public:
    static constexpr Micros kGapUs = 10000;
    static constexpr int kFastCycle = 0x10;

    std::vector<RequestFrame> feed(const std::uint8_t *data, std::size_t length, Micros now);
    void reset();

private:
    enum class Scan { Incomplete, Bad, Good };
    Scan scanAt(std::size_t pos, std::size_t *total) const;
    bool takeFrame(RequestFrame &out);
    void cut(std::size_t total, bool good, RequestFrame &out);
    std::vector<std::uint8_t> buffer_;
    // Positions already found complete with a bad checksum, so that a long run of garbage
    // is checked once per position and not again on every byte that arrives. Positions
    // 1 .. badUpTo_-1 are all such.
    std::vector<std::uint8_t> bad_;
    std::size_t badUpTo_ = 1;
    Micros lastByteUs_ = 0;
};

} // namespace sim
