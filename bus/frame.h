#pragma once
#include <cstddef>
#include <cstdint>

// Everything that is on the wire of the drive bus: command identifiers, the two
// checksums, subcommand packing, return-value unpacking and the reply receiver.

enum CommandId : int {
    OBCMD_FAST_UPDATE_CYCLE = 0x10,
    OBCMD_FAST_UPDATE_CYCLE_RET = 0x11,
    OBCMD_INSTANT_CMD = 0x24,
    OBCMD_INSTANT_CMD_RET = 0x25,
    OBCMD_BUFFERED_CMD = 0x34,
    OBCMD_BUFFERED_CMD_RET = 0x35,
    OBCMD_BUFFERED_RETURN_DATA = 0x38,
    OBCMD_BUFFERED_RETURN_DATA_RET = 0x3D,
    OBCMD_GET_CLOCK = 0x50,
    OBCMD_GET_CLOCK_RET = 0x53,
};

// Subcommand bytes in one command and payload bytes accepted in one reply.
constexpr int kMaxPayload = 120;
constexpr std::uint8_t kFastCycleCrcInit = 0x52;
constexpr int kFastRequestSize = 7;
constexpr int kFastReplySize = 6;

// Name of a command identifier for trace output; "unknown cmdid" when it has none.
const char *commandName(int id);

// CRC-16 of general frames. The value is the CRC itself: its low byte is sent first.
std::uint16_t crc16Update(std::uint16_t crc, std::uint8_t byte);
std::uint16_t crc16(const std::uint8_t *data, std::size_t size);

// CRC-8 of the fast update cycle, started from kFastCycleCrcInit.
std::uint8_t crc8Update(std::uint8_t crc, std::uint8_t byte);
std::uint8_t crc8(const std::uint8_t *data, std::size_t size,
                  std::uint8_t init = kFastCycleCrcInit);

// Packs one subcommand (kind 0: 32-bit value, 1: 24-bit value, 2: set parameter address)
// into out; returns its size 2..4, or 0 for an unknown kind (nothing written).
int subcommandSize(int kind);
int encodeSubcommand(int kind, std::int32_t value, std::uint8_t *out);

// Unpacks the return value starting at data[0] with size bytes available; returns the
// bytes it occupies (1..4), or 0 when size is too small to hold it (value set to 0).
int returnValueSize(std::uint8_t first);
int decodeReturnValue(const std::uint8_t *data, int size, std::int32_t *value);
const char *returnFormName(std::uint8_t first);

// Byte-by-byte receiver of general reply frames.
enum class RxState : std::uint8_t {
    ExpectId,
    ExpectLength,
    ExpectAddress,
    ExpectPayload,
    ExpectChecksum1,
    ExpectChecksum2,
};

enum class RxResult : std::uint8_t { Accepted, Complete, Error };

struct Receiver
{
    RxState state = RxState::ExpectId;
    std::uint8_t id = 0;
    std::uint8_t address = 255;
    std::int16_t expectedLength = -1; // -1 until the length is known
    std::int16_t count = 0;           // payload bytes received so far
    std::uint16_t crc = 0;
    std::uint8_t checksum1 = 0;
    bool complete = false;
    std::uint8_t payload[kMaxPayload] = {};
};

void receiverReset(Receiver &rx);
RxResult receiverFeed(Receiver &rx, std::uint8_t byte);
