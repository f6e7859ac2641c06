/*
 * Computes the two bus checksums without tables; each buffer function folds its bytes through the
 * matching single-byte update, so a sum can also be kept running byte by byte.
 */
#include "drive_crc.h"

namespace sim {

std::uint16_t crc16Update(std::uint16_t crc, std::uint8_t byte)
{
    crc ^= byte;
    // Byte 0x01 on a zero sum ends as 0xC0C1 after the eight shifts.
    for (int bit = 0; bit < 8; ++bit)
        crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001) : (crc >> 1);
    return crc;
}

std::uint16_t crc16(const std::uint8_t *data, std::size_t length)
{
    std::uint16_t crc = 0;
    for (std::size_t i = 0; i < length; ++i)
        crc = crc16Update(crc, data[i]);
    return crc;
}

std::uint8_t crc8Update(std::uint8_t crc, std::uint8_t byte)
{
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit)
        crc = (crc & 0x80) ? static_cast<std::uint8_t>((crc << 1) ^ 0x07)
                           : static_cast<std::uint8_t>(crc << 1);
    return crc;
}

std::uint8_t crc8(const std::uint8_t *data, std::size_t length, std::uint8_t init)
{
    std::uint8_t crc = init;
    for (std::size_t i = 0; i < length; ++i)
        crc = crc8Update(crc, data[i]);
    return crc;
}

} // namespace sim
