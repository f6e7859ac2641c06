#pragma once
// Input layout of the request-side fuzz targets: the master's byte stream in chunks, each
// after a chosen pause. A control byte (bits 0-4: chunk length - 1, bits 5-7: pause) comes
// before each chunk.

#include "simbus.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fuzzchunks {

// Around the parser's 10 ms gap, and past a drive's restart silence: the motor model skips
// pauses over 10 s instead of stepping through them, which keeps every input quick.
constexpr sim::Micros kPausesUs[8] = {0, 20, 200, 2000, 9000, 11000, 12000, 10500000};

struct Chunk
{
    sim::Micros pauseUs = 0;
    std::vector<std::uint8_t> bytes;
};

inline std::vector<Chunk> split(const std::uint8_t *data, std::size_t size)
{
    std::vector<Chunk> chunks;
    std::size_t pos = 0;
    while (pos < size) {
        const std::uint8_t control = data[pos++];
        const std::size_t length = std::min<std::size_t>((control & 0x1F) + 1u, size - pos);
        chunks.push_back({kPausesUs[control >> 5], {data + pos, data + pos + length}});
        pos += length;
    }
    return chunks;
}

inline void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

} // namespace fuzzchunks
