// Feeds arbitrary master-side byte streams, in chunks separated by chosen pauses, to a
// simulated bus with drives behind it and checks every reply they give. Built as a libFuzzer
// target and also run by the corpus replay test.

#include "frame.h"
#include "fuzz_chunks.h"
#include "simbus.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using fuzzchunks::Chunk;
using fuzzchunks::require;
using Bytes = std::vector<std::uint8_t>;

// The master's receiver takes a general reply whole, ending exactly at its last byte.
void checkReceivable(const std::uint8_t *frame, std::size_t size)
{
    Receiver rx;
    receiverReset(rx);
    for (std::size_t k = 0; k < size; ++k) {
        const RxResult result = receiverFeed(rx, frame[k]);
        require(result == (k + 1 == size ? RxResult::Complete : RxResult::Accepted));
    }
}

// The bus's replies are well-formed frames back to back; returns how many.
int checkReplies(const Bytes &out)
{
    int replies = 0;
    std::size_t pos = 0;
    while (pos < out.size()) {
        const std::uint8_t *p = out.data() + pos;
        const std::size_t left = out.size() - pos;
        require((p[0] & 1) == 1);
        if (p[0] == OBCMD_FAST_UPDATE_CYCLE_RET) {
            require(left >= kFastReplySize && crc8(p, 5) == p[5]);
            pos += kFastReplySize;
        } else {
            require(left >= 4);
            const std::size_t length = (p[0] & 4) ? p[1] : ((p[0] & 6) == 2 ? 2 : 0);
            const std::size_t size = length + ((p[0] & 4) ? 5 : 4);
            require(left >= size);
            const std::uint16_t crc = crc16(p, size - 2);
            require(p[size - 2] == (crc & 0xFF) && p[size - 1] == (crc >> 8));
            if (length <= std::size_t(kMaxPayload))
                checkReceivable(p, size);
            pos += size;
        }
        ++replies;
    }
    return replies;
}

// A drive and a bootloader answer with well-formed replies, at most one per good request.
void checkBus(const std::vector<Chunk> &chunks)
{
    sim::SimBus bus;
    bus.addDrive(sim::DriveConfig());
    sim::DriveConfig boot;
    boot.address = 255;
    boot.bootloader = true;
    bus.addDrive(boot);
    sim::Micros now = 1000000;
    int replies = 0;
    for (const Chunk &chunk : chunks) {
        now += chunk.pauseUs;
        replies += checkReplies(bus.process(chunk.bytes, now));
    }
    int good = 0;
    for (const sim::LoggedFrame &frame : bus.takeLog())
        good += frame.crcOk ? 1 : 0;
    require(replies <= good);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    checkBus(fuzzchunks::split(data, size));
    return 0;
}
