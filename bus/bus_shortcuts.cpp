#include "bus.h"
#include "bus_internal.h"
#include "transport.h"

namespace {

// Values returned per parameter read: the fourth one is the parameter's value.
constexpr int kReturnsPerRead = 4;
constexpr int kMaxReadsPerCommand = 3;

// Later steps run even after an earlier one failed. If the request cannot be sent, queueing gives
// 1, executing 4 and the missing return values 32, so the result is 37 and the outputs become 0.
int readParameterSet(int h, int node, const int *addresses, std::int32_t *const *values, int n)
{
    int status = 0;
    // The queue should be empty here: subcommands already waiting go out first and shift which
    // return value ends up in which output.
    for (int i = 0; i < n; ++i)
        status |= queueParameterRead(h, addresses[i]);
    status |= executeInstant(h, node);
    for (int i = 0; i < n; ++i) {
        std::int32_t value = 0;
        // Each pass overwrites value, so the fourth and last one remains.
        for (int k = 0; k < kReturnsPerRead; ++k)
            status |= nextReturnValue(h, &value);
        if (values[i] != nullptr)
            *values[i] = value;
    }
    return status;
}

// Low byte first: 300 (0x012C) becomes 2C 01. Bits above the lower sixteen are dropped.
void putLittleEndian16(std::uint8_t *out, int value)
{
    out[0] = static_cast<std::uint8_t>(value & 0xFF);
    out[1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

// The result is unsigned, 0 to 65535: a word sent as -2 (FE FF) reads back as 65534.
int littleEndian16(const std::uint8_t *in)
{
    return in[0] | (in[1] << 8);
}

} // namespace

int writeParameter(int h, int node, int address, std::int32_t value)
{
    int status = queueParameterWrite(h, address, value);
    status |= executeInstant(h, node);
    // One return value for each of the two queued subcommands; the values are dropped, but a
    // missing one still shows in the status.
    status |= nextReturnValue(h, nullptr);
    status |= nextReturnValue(h, nullptr);
    return status;
}

int readParameters(int h, int node, int a1, std::int32_t *v1)
{
    const int addresses[] = {a1};
    std::int32_t *const values[] = {v1};
    return readParameterSet(h, node, addresses, values, 1);
}

int readParameters(int h, int node, int a1, std::int32_t *v1, int a2, std::int32_t *v2)
{
    const int addresses[] = {a1, a2};
    std::int32_t *const values[] = {v1, v2};
    return readParameterSet(h, node, addresses, values, 2);
}

int readParameters(int h, int node, int a1, std::int32_t *v1, int a2, std::int32_t *v2, int a3,
                   std::int32_t *v3)
{
    const int addresses[kMaxReadsPerCommand] = {a1, a2, a3};
    std::int32_t *const values[kMaxReadsPerCommand] = {v1, v2, v3};
    return readParameterSet(h, node, addresses, values, kMaxReadsPerCommand);
}

namespace {

int fastCycleExchange(int h, int node, int w1, int w2, int *r1, int *r2)
{
    BusHandle *b = openHandle(h);
    if (b == nullptr)
        return kStatusNoDevice;
    busTrace(b, kTraceFrames, "> %s (addr=%d, w1=%d, w2=%d)\n",
             commandName(OBCMD_FAST_UPDATE_CYCLE), node, w1, w2);
    std::uint8_t request[kFastRequestSize] = {OBCMD_FAST_UPDATE_CYCLE,
                                              static_cast<std::uint8_t>(node)};
    putLittleEndian16(request + 2, w1);
    putLittleEndian16(request + 4, w2);
    request[6] = crc8(request, 6);
    // putRequestByte appends to the echo record, which must hold this request alone for the
    // comparison in readReplyByte.
    b->echo.length = 0;
    for (std::uint8_t byte : request) {
        if (!putRequestByte(b, byte)) {
            portDiscard(b->portSlot);
            return record(b, kStatusBusError);
        }
    }
    portDropInput(b->portSlot); // a late reply must not pass for this one's
    if (!portFlush(b->portSlot))
        return record(b, kStatusBusError);
    watchForEcho(b);
    busTrace(b, kTraceBytes, "  Reading reply packet\n");
    std::uint8_t reply[kFastReplySize] = {};
    for (std::uint8_t &byte : reply) {
        // A time-out gives 4 | 32 = 36 here, not the communication error flag, and adds no
        // CommFault bit.
        if (!readReplyByte(b, &byte))
            return record(b, kStatusBusError | kStatusDataLength);
    }
    if (crc8(reply, 5) != reply[5]) {
        b->commFaults |= kFaultChecksum;
        return record(b, kStatusCommError);
    }
    // Checked after the checksum, so an unexpected identifier in an intact frame counts as
    // malformed. r1 and r2 are written only once both checks pass.
    if (reply[0] != OBCMD_FAST_UPDATE_CYCLE_RET) {
        b->commFaults |= kFaultMalformed;
        return record(b, kStatusCommError);
    }
    const int first = littleEndian16(reply + 1);
    const int second = littleEndian16(reply + 3);
    busTrace(b, kTraceFrames, "< %s (id=%d, r1=%d, r2=%d)\n",
             commandName(OBCMD_FAST_UPDATE_CYCLE_RET), OBCMD_FAST_UPDATE_CYCLE_RET, first, second);
    if (r1 != nullptr)
        *r1 = first;
    if (r2 != nullptr)
        *r2 = second;
    return record(b, kStatusOk);
}

} // namespace

int fastUpdateCycle(int h, int node, int w1, int w2, int *r1, int *r2)
{
    const ExchangeTimer exchange(h);
    return exchange.finish(fastCycleExchange(h, node, w1, w2, r1, r2));
}

int readClock(int h, int node, int *clock)
{
    int status = obRawCommand(h, OBCMD_GET_CLOCK, node, 0, nullptr);
    int value = 0;
    Reply reply;
    if (status == kStatusOk && lastReply(h, &reply)) {
        // The clock needs two payload bytes; a shorter reply gives 1 | 32 = 33 and a clock of 0.
        if (reply.length >= 2) {
            value = littleEndian16(reply.payload);
        } else {
            BusHandle *b = openHandle(h);
            status |= record(b, kStatusDataLength);
        }
    }
    if (clock != nullptr)
        *clock = value;
    return status;
}
