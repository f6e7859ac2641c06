#include "bus.h"
#include "bus_internal.h"

namespace {

int execute(int h, int id, int node)
{
    BusHandle *b = openHandle(h);
    if (b == nullptr)
        return kStatusNoDevice;
    // The buffer holds the queue now, not a reply: until a new reply arrives there are
    // no return values to read.
    b->rx.expectedLength = -1;
    if (b->overflow) {
        // The refused subcommand already reported 32; the incomplete queue is dropped.
        b->writePos = 0;
        b->readPos = 0;
        b->overflow = false;
        return record(b, kStatusOk);
    }
    const ExchangeTimer exchange(h);
    const int sent = sendFrame(h, id, node, b->writePos, b->rx.payload);
    if (sent != kStatusOk)
        return exchange.finish(sent);
    // The queue is consumed; the same buffer now receives the reply payload.
    b->writePos = 0;
    b->readPos = 0;
    const int received = receiveReply(h);
    if (received != kStatusOk)
        return exchange.finish(received);
    b->overflow = false;
    return exchange.finish(record(b, kStatusOk));
}

} // namespace

int queueSubcommand(int h, int kind, std::int32_t value)
{
    BusHandle *b = openHandle(h);
    if (b == nullptr)
        return kStatusNoDevice;
    const int size = subcommandSize(kind);
    if (size == 0)
        return record(b, kStatusInvalidParameter);
    if (b->writePos > kMaxPayload - size) {
        b->overflow = true;
        return record(b, kStatusDataLength);
    }
    b->writePos +=
        static_cast<std::int16_t>(encodeSubcommand(kind, value, b->rx.payload + b->writePos));
    return record(b, kStatusOk);
}

int queueParameterWrite(int h, int address, std::int32_t value)
{
    return queueSubcommand(h, kSetAddress, address) | queueSubcommand(h, kValue32, value);
}

// Return mode 0 (full values), then the return address: the drive answers the
// fourth subcommand with the parameter's value (or the attribute in its upper bits).
int queueParameterRead(int h, int address)
{
    return queueSubcommand(h, kSetAddress, 10) | queueSubcommand(h, kValue24, 0) |
           queueSubcommand(h, kSetAddress, 9) | queueSubcommand(h, kValue24, address);
}

int executeInstant(int h, int node)
{
    return execute(h, OBCMD_INSTANT_CMD, node);
}

int executeBuffered(int h, int node)
{
    return execute(h, OBCMD_BUFFERED_CMD, node);
}

int nextReturnValue(int h, std::int32_t *value)
{
    BusHandle *b = openHandle(h);
    if (b == nullptr)
        return kStatusNoDevice;
    const int length = b->rx.expectedLength;
    std::int32_t decoded = 0;
    const int used = b->readPos < length ? decodeReturnValue(b->rx.payload + b->readPos,
                                                             length - b->readPos, &decoded)
                                         : 0;
    if (used == 0) {
        busTrace(b, kTraceValues, "Packet receive error, return data coudn't be parsed\n");
        if (value != nullptr)
            *value = 0;
        return record(b, kStatusDataLength);
    }
    busTrace(b, kTraceValues, "%s: %d\n", returnFormName(b->rx.payload[b->readPos]), decoded);
    b->readPos += static_cast<std::int16_t>(used);
    if (value != nullptr)
        *value = decoded;
    return record(b, kStatusOk);
}

int returnBytesLeft(int h, int *count)
{
    BusHandle *b = openHandle(h);
    if (b == nullptr)
        return kStatusNoDevice;
    const int left = b->rx.expectedLength - b->readPos;
    if (count != nullptr)
        *count = left > 0 ? left : 0;
    return record(b, kStatusOk);
}
