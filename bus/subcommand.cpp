#include "frame.h"

namespace {

struct SubcommandForm
{
    std::uint8_t tag; // top two bits of the first byte
    int size;
};

// Indexed by kind: 32-bit value, 24-bit value, set parameter address.
const SubcommandForm kSubcommandForms[] = {{0x00, 4}, {0x40, 3}, {0x80, 2}};
constexpr int kSubcommandKinds = 3;

// Return forms by the top two bits of the first byte.
const int kReturnSizes[4] = {4, 3, 2, 1};
const char *const kReturnNames[4] = {"RET32B", "RET24B", "RET16B", "RET_OTHER"};

} // namespace

int subcommandSize(int kind)
{
    if (kind < 0 || kind >= kSubcommandKinds)
        return 0;
    return kSubcommandForms[kind].size;
}

int encodeSubcommand(int kind, std::int32_t value, std::uint8_t *out)
{
    const int size = subcommandSize(kind);
    if (size == 0)
        return 0;
    // Only the value bits below the tag travel; higher bits are dropped.
    std::uint32_t bits = static_cast<std::uint32_t>(value);
    for (int i = size - 1; i >= 0; --i) {
        out[i] = static_cast<std::uint8_t>(bits & 0xFF);
        bits >>= 8;
    }
    out[0] = static_cast<std::uint8_t>((out[0] & 0x3F) | kSubcommandForms[kind].tag);
    return size;
}

int returnValueSize(std::uint8_t first)
{
    return kReturnSizes[first >> 6];
}

const char *returnFormName(std::uint8_t first)
{
    return kReturnNames[first >> 6];
}

int decodeReturnValue(const std::uint8_t *data, int size, std::int32_t *value)
{
    *value = 0;
    if (size <= 0)
        return 0;
    const int needed = returnValueSize(data[0]);
    if (size < needed)
        return 0;
    std::uint32_t bits = data[0] & 0x3Fu;
    for (int i = 1; i < needed; ++i)
        bits = (bits << 8) | data[i];
    // Sign-extend from the top value bit (29, 21, 13 or 5).
    const int valueBits = needed * 8 - 2;
    const std::uint32_t signBit = 1u << (valueBits - 1);
    *value = static_cast<std::int32_t>(bits ^ signBit) - static_cast<std::int32_t>(signBit);
    return needed;
}
