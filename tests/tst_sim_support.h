#pragma once
// Hand-built request frames and reply checks for the simulated drives, written
// independently of the bus layer's frame code.

#include "drive_crc.h"
#include "simbus.h"

#include <QByteArray>
#include <QtTest>
#include <climits>
#include <cstdint>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

inline QByteArray hex(const Bytes &bytes)
{
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), int(bytes.size())).toHex(' ');
}

// A general frame: identifier, length byte when (id & 4), address, payload, CRC-16 low first.
inline Bytes requestFrame(int id, int address, const Bytes &payload = {})
{
    Bytes f{std::uint8_t(id)};
    if (id & 4)
        f.push_back(std::uint8_t(payload.size()));
    f.push_back(std::uint8_t(address));
    f.insert(f.end(), payload.begin(), payload.end());
    const std::uint16_t crc = sim::crc16(f.data(), f.size());
    f.push_back(std::uint8_t(crc & 0xFF));
    f.push_back(std::uint8_t(crc >> 8));
    return f;
}

// Subcommands packed as the bus master packs them.
struct Subs
{
    Bytes bytes;
    Subs &addr(int a)
    {
        bytes.push_back(std::uint8_t(0x80 | ((a >> 8) & 0x3F)));
        bytes.push_back(std::uint8_t(a));
        return *this;
    }
    Subs &v24(std::int32_t v)
    {
        bytes.push_back(std::uint8_t(0x40 | ((v >> 16) & 0x3F)));
        bytes.push_back(std::uint8_t(v >> 8));
        bytes.push_back(std::uint8_t(v));
        return *this;
    }
    Subs &v32(std::int32_t v)
    {
        bytes.push_back(std::uint8_t((v >> 24) & 0x3F));
        bytes.push_back(std::uint8_t(v >> 16));
        bytes.push_back(std::uint8_t(v >> 8));
        bytes.push_back(std::uint8_t(v));
        return *this;
    }
    // Return mode := 0, return address := a: the fourth return value is the selection.
    Subs &read(int a) { return addr(10).v24(0).addr(9).v24(a); }
    Subs &write(int a, std::int32_t v) { return addr(a).v32(v); }
};

inline Bytes instant(int address, const Subs &subs)
{
    return requestFrame(0x24, address, subs.bytes);
}
inline Bytes buffered(int address, const Subs &subs)
{
    return requestFrame(0x34, address, subs.bytes);
}

// Checks a command reply's frame and decodes its return values; false when malformed.
inline bool returnValues(const Bytes &reply, int expectId, std::vector<std::int32_t> *values)
{
    values->clear();
    if (reply.size() < 5 || reply[0] != expectId || reply.size() != reply[1] + 5u)
        return false;
    const std::uint16_t crc = sim::crc16(reply.data(), reply.size() - 2);
    if (reply[reply.size() - 2] != (crc & 0xFF) || reply.back() != (crc >> 8))
        return false;
    std::size_t pos = 3;
    const std::size_t end = reply.size() - 2;
    while (pos < end) {
        const int form = reply[pos] >> 6;
        const int size = 4 - form;
        if (pos + size > end)
            return false;
        std::uint32_t raw = reply[pos] & 0x3F;
        for (int i = 1; i < size; ++i)
            raw = (raw << 8) | reply[pos + i];
        const int bits = 30 - 8 * form;
        const std::uint32_t sign = 1u << (bits - 1);
        values->push_back(std::int32_t((raw ^ sign) - sign));
        pos += size;
    }
    return true;
}

// One parameter of the drive at address 1 read over the bus at a time; INT32_MIN when the
// reply does not carry a read's four values.
inline std::int32_t readOne(sim::SimBus &bus, int param, sim::Micros at)
{
    std::vector<std::int32_t> values;
    if (!returnValues(bus.process(instant(1, Subs().read(param)), at), 0x25, &values) ||
        values.size() != 4)
        return INT32_MIN;
    return values[3];
}

// One parameter of the drive at address 1 written over the bus at a time.
inline void write(sim::SimBus &bus, int param, std::int32_t value, sim::Micros at)
{
    std::vector<std::int32_t> values;
    QVERIFY(returnValues(bus.process(instant(1, Subs().write(param, value)), at), 0x25, &values));
}
