// Writes the seed inputs of the frame fuzz targets: the requests the worker really sends,
// wrapped in the request target's chunk layout, and the replies simulated drives give them.
// Also small firmware files for the firmware file reader: whole ones and each deliberate flaw.
//   fuzz_make_seeds CORPUS_ROOT   writes CORPUS_ROOT/{request_parser,sim_bus,receiver,qmf}/*

#include "frame.h"
#include "qmf_writer.h"
#include "simbus.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds one request frame. Bit 2 of the id decides whether a length byte follows it, so the frame
// is the payload plus 5 bytes with it and plus 4 without. The length has a single byte, which
// limits such a payload to 255 bytes.
Bytes general(int id, int address, const Bytes &payload)
{
    Bytes f{std::uint8_t(id)};
    if (id & 4)
        f.push_back(std::uint8_t(payload.size()));
    f.push_back(std::uint8_t(address));
    f.insert(f.end(), payload.begin(), payload.end());
    // Computed before the checksum is appended, so it covers the id, the length if present, the
    // address and the payload; the low byte goes first.
    const std::uint16_t crc = crc16(f.data(), f.size());
    f.push_back(std::uint8_t(crc & 0xFF));
    f.push_back(std::uint8_t(crc >> 8));
    return f;
}

// Appends one subcommand of 1 to 4 bytes, as encodeSubcommand chooses. Kind 0 is a 32-bit value, 1
// a 24-bit value and 2 sets the address that the following value applies to.
void put(Bytes &payload, int kind, std::int32_t value)
{
    std::uint8_t buf[4];
    const int n = encodeSubcommand(kind, value, buf);
    payload.insert(payload.end(), buf, buf + n);
}

// The read group of one parameter: return mode 0, return address.
Bytes readRequest(int node, std::initializer_list<int> addresses)
{
    Bytes p;
    for (int a : addresses) {
        // The order matters: each value goes to the address set just before it, so 0 is written to
        // 10 and then the wanted address to 9. Several parameters simply repeat the group within
        // one frame.
        put(p, 2, 10);
        put(p, 1, 0);
        put(p, 2, 9);
        put(p, 1, a);
    }
    return general(OBCMD_INSTANT_CMD, node, p);
}

Bytes writeRequest(int id, int node, int address, std::int32_t value)
{
    Bytes p;
    put(p, 2, address);
    put(p, 0, value);
    return general(id, node, p);
}

// Both words travel low byte first, so 100 becomes the bytes 100 and 0. The frame has a fixed size
// of 7 bytes and ends in a crc8 over the first six instead of the 16-bit checksum.
Bytes fastCycle(int node, int w1, int w2)
{
    Bytes f{OBCMD_FAST_UPDATE_CYCLE, std::uint8_t(node), std::uint8_t(w1), std::uint8_t(w1 >> 8),
            std::uint8_t(w2), std::uint8_t(w2 >> 8)};
    f.push_back(crc8(f.data(), f.size()));
    return f;
}

// Chunk layout of the request target: control byte (length - 1, pause index << 5), bytes.
Bytes chunked(const std::vector<std::pair<int, Bytes>> &frames)
{
    Bytes out;
    for (const auto &[pause, frame] : frames) {
        // The control byte has five bits for length - 1, so a chunk holds at most 32 bytes.
        for (std::size_t pos = 0; pos < frame.size(); pos += 32) {
            const std::size_t n = std::min<std::size_t>(32, frame.size() - pos);
            // Only a frame's first chunk carries the pause; later ones use index 0, or the gap
            // would cut the frame apart. A 40-byte frame with pause 1 gets the control bytes 63
            // (32 bytes, pause 1) and 7 (8 bytes, no pause).
            out.push_back(std::uint8_t((n - 1) | ((pos == 0 ? pause : 0) << 5)));
            out.insert(out.end(), frame.begin() + long(pos), frame.begin() + long(pos + n));
        }
    }
    return out;
}

// fopen creates no directories, so the target's folder must already exist. A file that can't be
// opened is reported and skipped, and the remaining seeds are still written.
void write(const std::string &path, const Bytes &bytes)
{
    FILE *f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        std::perror(path.c_str());
        return;
    }
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fputs("usage: fuzz_make_seeds CORPUS_ROOT\n", stderr);
        return 2;
    }
    const std::string req = std::string(argv[1]) + "/request_parser/";
    const std::string rx = std::string(argv[1]) + "/receiver/";
    Bytes damaged = readRequest(1, {2});
    // Flips one bit after the checksum was computed, so the two no longer match.
    damaged[5] ^= 0x40;
    // Sent first as its leading nine bytes and then whole after pause index 5, which is 11 ms:
    // just over the parser's 10 ms gap, so the partial frame is dropped.
    const Bytes whole = readRequest(3, {6020});
    // Identification of each kind of drive, ranges, a parameter write, restart, the bootloader,
    // the clock, the fast cycle, a buffered stream, and damaged or interrupted frames.
    const std::vector<std::pair<std::string, std::vector<std::pair<int, Bytes>>>> seeds = {
        {"identify", {{0, readRequest(1, {2})}, {1, readRequest(1, {6020, 6010, 6011})},
                      {1, readRequest(3, {3, 4})}, {2, readRequest(255, {2, 6010})}}},
        {"ranges", {{0, readRequest(3, {0x4000 | 500, 0x8000 | 500, 500})}}},
        {"write", {{0, writeRequest(OBCMD_INSTANT_CMD, 1, 500, 1234)}, {1, readRequest(1, {13})},
                   {1, writeRequest(OBCMD_INSTANT_CMD, 1, 13, 0)}}},
        {"restart", {{0, writeRequest(OBCMD_INSTANT_CMD, 3, 554, 2)}, {6, readRequest(3, {2})},
                     {7, readRequest(3, {2})}}},
        {"bootloader", {{0, writeRequest(OBCMD_INSTANT_CMD, 255, 191, 1)},
                        {3, writeRequest(OBCMD_INSTANT_CMD, 255, 192, 0x12345)},
                        {3, readRequest(255, {552})}}},
        {"clock_fast", {{0, general(OBCMD_GET_CLOCK, 3, {})}, {1, fastCycle(1, 3, 100)}}},
        {"buffered", {{0, readRequest(1, {6, 8})}, {1, writeRequest(OBCMD_BUFFERED_CMD, 1, 551, 1000)},
                      {1, writeRequest(OBCMD_BUFFERED_CMD, 1, 551, -1000)}}},
        {"damaged", {{0, damaged}, {0, readRequest(1, {2})}}},
        {"interrupted", {{0, Bytes(whole.begin(), whole.begin() + 9)}, {5, whole}}},
    };
    for (const auto &[name, frames] : seeds) {
        write(req + name, chunked(frames));
        write(std::string(argv[1]) + "/sim_bus/" + name, chunked(frames));
        // A fresh bus for each seed keeps a restart or a parameter write in one from changing the
        // replies recorded for the next.
        sim::SimBus bus;
        bus.addDrive(sim::DriveConfig());
        sim::DriveConfig pelton;
        // The addresses 3 and 255 are the ones the seed requests use for this drive and the
        // bootloader.
        pelton.address = 3;
        pelton.hwType = 4000;
        bus.addDrive(pelton);
        sim::DriveConfig boot;
        boot.address = 255;
        boot.bootloader = true;
        bus.addDrive(boot);
        Bytes replies;
        sim::Micros now = 1000000;
        for (const auto &[pause, frame] : frames) {
            // Replies are recorded with a fixed 3 s between frames; the seed's own pause only
            // shapes the chunked files.
            now += 3000000;
            const Bytes out = bus.process(frame, now);
            replies.insert(replies.end(), out.begin(), out.end());
        }
        write(rx + name, replies);
    }
    for (const char *flaw : {"none", "magic", "format-version", "checksum", "truncated",
                             "oversize", "image", "missing-word", "core"}) {
        // The flaw's name selects the defect and also names the file. All variants start from the
        // same 40 and 20 words, so they differ only by the flaw.
        sim::QmfRequest firmware;
        firmware.hwType = 4000;
        firmware.ioWords = 40;
        firmware.coreWords = 20;
        sim::parseQmfFlaw(flaw, &firmware.flaw);
        write(std::string(argv[1]) + "/qmf/" + flaw, sim::buildQmf(firmware));
    }
    sim::QmfRequest varo;
    varo.ioWords = 33;
    write(std::string(argv[1]) + "/qmf/no-core", sim::buildQmf(varo));
    return 0;
}
