// Feeds arbitrary master-side byte streams, in chunks separated by chosen pauses, to the
// simulator's request parser and decodes the subcommands of what it parses. Built as a
// libFuzzer target and also run by the corpus replay test.

#include "drive.h"
#include "frame.h"
#include "fuzz_chunks.h"
#include "request_parser.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using fuzzchunks::Chunk;
using fuzzchunks::require;
using Bytes = std::vector<std::uint8_t>;

// The drive decodes every subcommand the master's encoder can write back to its value, and
// the decoded sizes cover the payload exactly.
void checkSubcommands(const std::vector<std::uint8_t> &payload)
{
    std::size_t pos = 0;
    for (const sim::Subcommand &sub : sim::decodeSubcommands(payload.data(), payload.size())) {
        require(sub.size >= 1 && pos + std::size_t(sub.size) <= payload.size());
        int kind = -1;
        if (sub.kind == sim::Subcommand::Value32)
            kind = 0;
        else if (sub.kind == sim::Subcommand::Value24)
            kind = 1;
        else if (sub.kind == sim::Subcommand::SetAddress)
            kind = 2;
        if (kind >= 0) {
            std::uint8_t encoded[4];
            require(encodeSubcommand(kind, sub.value, encoded) == sub.size);
            for (int k = 0; k < sub.size; ++k)
                require(encoded[k] == payload[pos + std::size_t(k)]);
        }
        pos += std::size_t(sub.size);
    }
    require(pos == payload.size());
}

// A request the parser calls good is exactly one well-formed frame.
void checkGoodRequest(const sim::RequestFrame &frame)
{
    const Bytes &b = frame.bytes;
    require(!b.empty() && (b[0] & 1) == 0);
    if (b[0] == OBCMD_FAST_UPDATE_CYCLE) {
        require(b.size() == kFastRequestSize && crc8(b.data(), 6) == b[6]);
        return;
    }
    std::size_t size = (b[0] & 6) == 2 ? 6 : 4;
    if (b[0] & 4)
        size = b.size() >= 2 ? 5u + b[1] : 0;
    require(b.size() == size);
    const std::uint16_t crc = crc16(b.data(), size - 2);
    require(b[size - 2] == (crc & 0xFF) && b[size - 1] == (crc >> 8));
    require(frame.address == b[(b[0] & 4) ? 2 : 1]);
    if (b[0] == OBCMD_INSTANT_CMD || b[0] == OBCMD_BUFFERED_CMD)
        checkSubcommands(frame.payload);
}

// Every byte fed comes out in exactly one frame, in order, except a partial frame that a
// pause longer than the gap drops.
void checkParser(const std::vector<Chunk> &chunks)
{
    sim::RequestParser parser;
    Bytes fed;
    std::size_t consumed = 0;
    sim::Micros now = 1000000;
    for (const Chunk &chunk : chunks) {
        now += chunk.pauseUs;
        if (chunk.pauseUs > sim::RequestParser::kGapUs)
            consumed = fed.size();
        fed.insert(fed.end(), chunk.bytes.begin(), chunk.bytes.end());
        for (const sim::RequestFrame &frame :
             parser.feed(chunk.bytes.data(), chunk.bytes.size(), now)) {
            require(!frame.bytes.empty() && consumed + frame.bytes.size() <= fed.size());
            require(std::equal(frame.bytes.begin(), frame.bytes.end(),
                               fed.begin() + std::ptrdiff_t(consumed)));
            consumed += frame.bytes.size();
            if (frame.crcOk)
                checkGoodRequest(frame);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    checkParser(fuzzchunks::split(data, size));
    return 0;
}
