/*
 * Keeps a fixed table of open serial ports and moves bytes between callers, who hold only a slot
 * number, and the platform's device functions. Outgoing bytes collect in the slot until a flush
 * hands them over in one write; incoming bytes are fetched in chunks and handed out singly. A
 * device call that reports kSerialGone marks the slot lost, and from then on reads, writes and
 * flushes fail without a device call until the slot is closed and opened again.
 */
#include "transport.h"

#include "bus.h"

#include <cstring>

namespace {

constexpr std::uint8_t kKindSerial = 1;
constexpr unsigned kDefaultReadTimeoutMs = 500;

struct PortSlot
{
    std::uint8_t kind = 0; // 1 = serial port; anything else makes every operation fail
    bool inUse = false;
    PortHandle handle = kInvalidPort;
    std::uint8_t output[kPortBufferSize] = {};
    int outputCount = 0;
    // Bytes received and not yet handed out: one system read takes what has arrived.
    std::uint8_t input[kPortInputSize] = {};
    // Unread bytes lie from inputPos up to inputCount; equal values mean the buffer is empty.
    int inputPos = 0;
    int inputCount = 0;
    int readTimeoutMs = 0; // the setting when the port was opened, or as changed since
    bool lost = false;     // the device has gone; nothing reaches it any more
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
    // Only the prefix is tested here; "COM3" passes on POSIX too, where openSerialDevice then
    // refuses it.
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
    // The lowest free slot is taken, so a closed slot's number is handed out again by a later
    // open.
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
    s.inputPos = s.inputCount = 0;
    s.readTimeoutMs = timeoutMs;
    s.lost = false;
    // Set only after the device has opened, so a failed open leaves the slot free.
    s.inUse = true;
    return slot;
}

bool portSetReadTimeout(int slot, unsigned ms)
{
    PortSlot *s = openSlot(slot);
    // The device is changed first; if it refuses, the slot keeps its old value.
    if (s == nullptr || ms > kMaxReadTimeoutMs || !setSerialReadTimeout(s->handle, ms))
        return false;
    s->readTimeoutMs = static_cast<int>(ms);
    return true;
}

int portReadTimeout(int slot)
{
    const PortSlot *s = openSlot(slot);
    return s == nullptr ? -1 : s->readTimeoutMs;
}

bool portClose(int slot)
{
    PortSlot *s = openSlot(slot);
    if (s == nullptr)
        return false;
    // Also runs for a lost port, which is how its slot becomes free; unflushed bytes are dropped,
    // not sent.
    closeSerialDevice(s->handle);
    s->handle = kInvalidPort;
    s->outputCount = 0;
    s->inputPos = s->inputCount = 0;
    s->lost = false;
    s->inUse = false;
    return true;
}

bool portWriteByte(int slot, std::uint8_t byte)
{
    PortSlot *s = openSlot(slot);
    // A full buffer refuses the byte instead of flushing, so a frame is never split: after 128
    // bytes the next fails until a flush or discard.
    if (s == nullptr || s->lost || s->outputCount >= kPortBufferSize)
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
    // Emptied before the outcome is known, so bytes of a failed or short write never lead the next
    // frame.
    s->outputCount = 0;
    if (s->lost)
        return false;
    if (count == 0)
        return true;
    const int written = writeSerialDevice(s->handle, s->output, count);
    // Only kSerialGone loses the port; after -1 or a short count the flush fails but the port
    // stays usable.
    s->lost = written == kSerialGone;
    return written == count;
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
    if (s == nullptr || s->lost)
        return;
    s->inputPos = s->inputCount = 0;
    dropSerialInput(s->handle);
}

bool portReadByte(int slot, std::uint8_t *byte)
{
    PortSlot *s = openSlot(slot);
    if (s == nullptr || byte == nullptr || s->lost)
        return false;
    // The device is asked only once the buffer is used up: if a read brings 5 bytes, the next 4
    // calls make no system call.
    if (s->inputPos == s->inputCount) {
        const int got = readSerialDevice(s->handle, s->input, kPortInputSize, s->readTimeoutMs);
        s->lost = got == kSerialGone;
        s->inputPos = 0;
        // Time-out (0) and errors (negative) both leave the buffer empty, so the next call asks
        // the device again unless the port is lost.
        s->inputCount = got > 0 ? got : 0;
        if (s->inputCount == 0)
            return false;
    }
    *byte = s->input[s->inputPos++];
    return true;
}

bool portLost(int slot)
{
    const PortSlot *s = openSlot(slot);
    return s != nullptr && s->lost;
}

bool portPause(int slot, int ms)
{
    PortSlot *s = openSlot(slot);
    if (s == nullptr || s->lost)
        return false;
    s->lost = watchSerialDevice(s->handle, ms) == kSerialGone;
    return !s->lost;
}
