/*
 * Converts between the packed bytes of a command and plain integers. The top two bits of a first
 * byte give the kind and length, and the remaining bits carry the value, high byte first. Decoding
 * walks the payload from one subcommand to the next, and encoding appends a single return value.
 */
#include "drive.h"

namespace sim {

namespace {

std::int32_t signExtend(std::uint32_t raw, int bits)
{
    const std::uint32_t sign = 1u << (bits - 1);
    raw &= (sign << 1) - 1;
    // Flipping the sign bit and subtracting it extends the sign: for 22 bits, 0x3FFFFF becomes
    // 0x1FFFFF, and minus 0x200000 that is -1.
    return static_cast<std::int32_t>((raw ^ sign) - sign);
}

} // namespace

std::vector<Subcommand> decodeSubcommands(const std::uint8_t *payload, std::size_t length)
{
    std::vector<Subcommand> out;
    std::size_t pos = 0;
    while (pos < length) {
        Subcommand sub;
        const std::uint8_t b0 = payload[pos];
        switch (b0 >> 6) {
        case 2:
            sub.kind = Subcommand::SetAddress;
            sub.size = 2;
            break;
        case 1:
            sub.kind = Subcommand::Value24;
            sub.size = 3;
            break;
        case 0:
            sub.kind = Subcommand::Value32;
            sub.size = 4;
            break;
        default:
            sub.kind = Subcommand::Invalid;
            // Only this byte is skipped; decoding resumes at the next one.
            sub.size = 1;
            break;
        }
        // A subcommand cut off by the end of the payload is not executed.
        if (pos + static_cast<std::size_t>(sub.size) > length) {
            sub.kind = Subcommand::Invalid;
            // Taking all the remaining bytes, at least one, ends the loop.
            sub.size = static_cast<int>(length - pos);
        }
        // For example, 7F FF FE is a Value24 with raw 0x3FFFFE, which gives -2.
        std::uint32_t raw = b0 & 0x3F;
        for (int i = 1; i < sub.size && sub.kind != Subcommand::Invalid; ++i)
            raw = (raw << 8) | payload[pos + i];
        if (sub.kind == Subcommand::SetAddress)
            sub.value = static_cast<std::int32_t>(raw & 0x3FFF);
        else if (sub.kind == Subcommand::Value24)
            sub.value = signExtend(raw, 22);
        else if (sub.kind == Subcommand::Value32)
            sub.value = signExtend(raw, 30);
        out.push_back(sub);
        pos += static_cast<std::size_t>(sub.size);
    }
    return out;
}

void appendReturnValue(std::vector<std::uint8_t> &out, int mode, std::int32_t value)
{
    const auto v = static_cast<std::uint32_t>(value);
    // The mode doubles as the top two bits, and value bits that do not fit are dropped: 70 in mode
    // 3 goes out as 0xC6, which carries 6. Modes other than 1 to 3 use the four-byte form.
    switch (mode) {
    case 1:
        out.push_back(static_cast<std::uint8_t>(0x40 | ((v >> 16) & 0x3F)));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
        out.push_back(static_cast<std::uint8_t>(v));
        break;
    case 2:
        out.push_back(static_cast<std::uint8_t>(0x80 | ((v >> 8) & 0x3F)));
        out.push_back(static_cast<std::uint8_t>(v));
        break;
    case 3:
        out.push_back(static_cast<std::uint8_t>(0xC0 | (v & 0x3F)));
        break;
    default:
        out.push_back(static_cast<std::uint8_t>((v >> 24) & 0x3F));
        out.push_back(static_cast<std::uint8_t>(v >> 16));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
        out.push_back(static_cast<std::uint8_t>(v));
        break;
    }
}

} // namespace sim
