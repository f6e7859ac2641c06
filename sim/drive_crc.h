#pragma once
#include <cstddef>
#include <cstdint>

// Checksums of the drive's side of the bus, computed bit by bit.
namespace sim {

// Frame checksum: CRC-16, reflected polynomial 0xA001, initial 0, no final XOR.
std::uint16_t crc16Update(std::uint16_t crc, std::uint8_t byte);
std::uint16_t crc16(const std::uint8_t *data, std::size_t length);

// Fast update cycle checksum: CRC-8, polynomial 0x07, not reflected, initial 0x52.
constexpr std::uint8_t kCrc8Init = 0x52;
std::uint8_t crc8Update(std::uint8_t crc, std::uint8_t byte);
std::uint8_t crc8(const std::uint8_t *data, std::size_t length, std::uint8_t init = kCrc8Init);

} // namespace sim
