// The program's own request coming back ahead of the reply is recognised and dropped here, on
// every exchange, so the layers above never see it.
#include "bus.h"
#include "bus_internal.h"
#include "transport.h"

bool putRequestByte(BusHandle *b, std::uint8_t byte)
{
    if (!portWriteByte(b->portSlot, byte))
        return false;
    ++b->lineBytes;
    EchoWatch &e = b->echo;
    if (e.length < kPortBufferSize)
        e.request[e.length++] = byte;
    return true;
}

void watchForEcho(BusHandle *b)
{
    EchoWatch &e = b->echo;
    e.watching = e.length > 0;
    e.matched = 0;
    e.replayPos = e.replayEnd = 0;
    e.holding = false;
}

namespace {

bool nextReplyByte(BusHandle *b, std::uint8_t *byte)
{
    EchoWatch &e = b->echo;
    if (e.replayPos < e.replayEnd) {
        *byte = e.request[e.replayPos++];
        return true;
    }
    if (e.holding) {
        e.holding = false;
        *byte = e.held;
        return true;
    }
    for (;;) {
        if (!portReadByte(b->portSlot, byte))
            return false;
        if (!e.watching)
            return true;
        if (*byte == e.request[e.matched]) {
            if (++e.matched < e.length)
                continue;
            // The whole request came back: it was the echo, the reply follows.
            busTrace(b, kTraceBytes, "  echo of the request dropped\n");
            e.watching = false;
            continue;
        }
        e.watching = false;
        if (e.matched == 0)
            return true;
        // Bytes that began like the request but were not its echo go on as they came.
        e.replayPos = 0;
        e.replayEnd = e.matched;
        e.held = *byte;
        e.holding = true;
        *byte = e.request[e.replayPos++];
        return true;
    }
}

} // namespace

bool readReplyByte(BusHandle *b, std::uint8_t *byte)
{
    if (!nextReplyByte(b, byte))
        return false;
    ++b->lineBytes;
    return true;
}
