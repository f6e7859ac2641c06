#include "bus.h"
#include "bus_internal.h"
#include "transport.h"

#include <cstring>

namespace {

BusHandle g_handles[kBusHandles];

} // namespace

BusHandle *openHandle(int h)
{
    if (h < 0 || h >= kBusHandles || !g_handles[h].open)
        return nullptr;
    return &g_handles[h];
}

int record(BusHandle *b, int status)
{
    b->flags |= status;
    return status;
}

int busOpen(const char *portName)
{
    int h = 0;
    while (h < kBusHandles && g_handles[h].open)
        ++h;
    if (h == kBusHandles || portName == nullptr)
        return -1;
    const int slot = portOpen(portName);
    if (slot < 0)
        return -1;
    BusHandle &b = g_handles[h];
    // A reused entry starts from defaults, so the flags, faults and queue positions of its
    // previous user do not carry over.
    b = BusHandle{};
    b.portSlot = static_cast<std::uint8_t>(slot);
    std::strncpy(b.portName, portName, kPortNameChars);
    // strncpy adds no terminator when the name fills all 63 characters.
    b.portName[kPortNameChars] = '\0';
    receiverReset(b.rx);
    b.open = true;
    return h;
}

int busClose(int h)
{
    BusHandle *b = openHandle(h);
    if (b == nullptr)
        return kStatusNoDevice;
    // The entry is free for reuse even when portClose reports failure.
    b->open = false;
    return portClose(b->portSlot) ? kStatusOk : kStatusNoDevice;
}

bool busPortLost(int h)
{
    const BusHandle *b = openHandle(h);
    return b != nullptr && portLost(b->portSlot);
}

bool busSetReadTimeout(int h, unsigned ms)
{
    const BusHandle *b = openHandle(h);
    return b != nullptr && portSetReadTimeout(b->portSlot, ms);
}

int busReadTimeout(int h)
{
    const BusHandle *b = openHandle(h);
    return b == nullptr ? -1 : portReadTimeout(b->portSlot);
}

bool busPause(int h, int ms)
{
    const BusHandle *b = openHandle(h);
    return b != nullptr && portPause(b->portSlot, ms);
}

int statusFlags(int h)
{
    const BusHandle *b = openHandle(h);
    return b == nullptr ? kStatusNoDevice : b->flags;
}

void clearStatusFlags(int h)
{
    BusHandle *b = openHandle(h);
    if (b != nullptr) {
        b->flags = 0;
        b->commFaults = 0;
    }
}

int takeCommFaults(int h)
{
    BusHandle *b = openHandle(h);
    if (b == nullptr)
        return 0;
    const int faults = b->commFaults;
    b->commFaults = 0;
    return faults;
}

int peekCommFaults(int h)
{
    const BusHandle *b = openHandle(h);
    return b == nullptr ? 0 : b->commFaults;
}

int takeLateReplyAddresses(int h, int *out, int max)
{
    BusHandle *b = openHandle(h);
    if (b == nullptr)
        return 0;
    int n = 0;
    for (int a = 0; a < kBusAddresses; ++a) {
        if (!b->lateReplyFrom[a])
            continue;
        b->lateReplyFrom[a] = false;
        if (out != nullptr && n < max)
            out[n] = a;
        ++n;
    }
    return n;
}

bool replyHeard(int h)
{
    const BusHandle *b = openHandle(h);
    return b != nullptr && b->replyHeard;
}

bool lastReply(int h, Reply *out)
{
    const BusHandle *b = openHandle(h);
    if (b == nullptr || out == nullptr || b->rx.expectedLength < 0)
        return false;
    out->id = b->rx.id;
    out->address = b->rx.address;
    out->length = b->rx.expectedLength;
    // Points into the receiver's own buffer, which the next queued subcommand overwrites; copy the
    // bytes to keep them longer.
    out->payload = b->rx.payload;
    return true;
}
