#include "transport.h"

#include "bus.h"

#include <cstring>

namespace {

constexpr std::uint8_t kKindSerial = 1;
constexpr unsigned kDefaultReadTimeoutMs = 500;
constexpr int kBusBaud = 460800;

struct PortSlot
{
    std::uint8_t kind = 0; // 1 = serial port; anything else makes every operation fail
    bool inUse = false;
    PortHandle handle = kInvalidPort;
    std::uint8_t output[kPortBufferSize] = {};
    int outputCount = 0;
    int readTimeoutMs = 0; // the setting in force when the port was opened
};

PortSlot g_slots[kPortSlots];
std::uint16_t g_readTimeoutMs = kDefaultReadTimeoutMs;
std::FILE *g_messageStream = nullptr; // nullptr: standard output

PortSlot *openSlot(int slot)
{
    if (slot < 0 || slot >= kPortSlots)
        return nullptr;
    PortSlot &s = g_slots[slot];
    return (s.inUse && s.kind == kKindSerial) ? &s : nullptr;
}

} // namespace

void setPortMessageStream(std::FILE *stream)
{
    g_messageStream = stream;
}

void portMessage(const char *text)
{
    std::FILE *stream = g_messageStream ? g_messageStream : stdout;
    std::fputs(text, stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

bool acceptedPortName(const char *name)
{
    if (name == nullptr)
        return false;
    return std::strncmp(name, "COM", 3) == 0 || std::strncmp(name, "/dev/tty", 8) == 0 ||
           std::strncmp(name, "/dev/pts/", 9) == 0;
}

int setReadTimeout(unsigned ms)
{
    const std::uint16_t value = static_cast<std::uint16_t>(ms);
    if (value > kMaxReadTimeoutMs)
        return kStatusInvalidParameter;
    g_readTimeoutMs = value;
    return kStatusOk;
}

int readTimeout()
{
    return g_readTimeoutMs;
}

int portOpen(const char *name)
{
    int slot = 0;
    while (slot < kPortSlots && g_slots[slot].inUse)
        ++slot;
    if (slot == kPortSlots || !acceptedPortName(name))
        return -1;
    const int timeoutMs = g_readTimeoutMs;
    const PortHandle handle = openSerialDevice(name, kBusBaud);
    if (handle == kInvalidPort)
        return -1;
    PortSlot &s = g_slots[slot];
    s.handle = handle;
    s.kind = kKindSerial;
    s.outputCount = 0;
    s.readTimeoutMs = timeoutMs;
    s.inUse = true;
    return slot;
}

bool portClose(int slot)
{
    PortSlot *s = openSlot(slot);
    if (s == nullptr)
        return false;
    closeSerialDevice(s->handle);
    s->handle = kInvalidPort;
    s->outputCount = 0;
    s->inUse = false;
    return true;
}

bool portWriteByte(int slot, std::uint8_t byte)
{
    PortSlot *s = openSlot(slot);
    if (s == nullptr || s->outputCount >= kPortBufferSize)
        return false;
    s->output[s->outputCount++] = byte;
    return true;
}

bool portFlush(int slot)
{
    PortSlot *s = openSlot(slot);
    if (s == nullptr)
        return false;
    const int count = s->outputCount;
    s->outputCount = 0;
    if (count == 0)
        return true;
    return writeSerialDevice(s->handle, s->output, count) == count;
}

void portDiscard(int slot)
{
    PortSlot *s = openSlot(slot);
    if (s != nullptr)
        s->outputCount = 0;
}

void portDropInput(int slot)
{
    PortSlot *s = openSlot(slot);
    if (s != nullptr)
        dropSerialInput(s->handle);
}

bool portReadByte(int slot, std::uint8_t *byte)
{
    PortSlot *s = openSlot(slot);
    if (s == nullptr || byte == nullptr)
        return false;
    return readSerialDevice(s->handle, byte, 1, s->readTimeoutMs) == 1;
}
