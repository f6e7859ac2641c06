#pragma once
#include "frame.h"
#include "transport.h"

#include <chrono>
#include <cstdint>

// State of one bus handle, shared by the files that implement the bus operations.

constexpr int kPortNameChars = 63;
constexpr int kBusAddresses = 256; // an 8-bit address byte

enum TraceLevel : int { kTraceFrames = 2, kTraceBytes = 3, kTraceValues = 4 };

// Watches the first bytes after a request for the request itself coming back: a transceiver
// whose receiver stays on while it transmits returns every byte sent, ahead of the reply. A
// drive's reply never starts like the request (its identifier has bit 0 set), so on a line
// without echo the watch ends with the reply's first byte.
struct EchoWatch
{
    std::uint8_t request[kPortBufferSize] = {}; // the frame as it was sent
    int length = 0;
    bool watching = false;
    int matched = 0;   // bytes of the request seen coming back so far
    int replayPos = 0; // a near-echo that was the start of something else is handed on:
    int replayEnd = 0; //   request[replayPos..replayEnd), then the held byte
    bool holding = false;
    std::uint8_t held = 0;
};

struct BusHandle
{
    std::uint8_t portSlot = 0;
    bool open = false;
    Receiver rx; // its payload buffer also holds the queued subcommands
    bool overflow = false;
    char portName[kPortNameChars + 1] = {};
    std::int16_t writePos = 0;
    std::int16_t readPos = 0;
    int flags = 0;
    int commFaults = 0;      // CommFault bits since last taken
    bool replyHeard = false; // a byte arrived since the last request went out
    // Bytes that went out and came in on the line (the request's echo left out), counted on:
    // an exchange's share gives its wire time.
    std::uint32_t lineBytes = 0;
    int requestAddress = -1; // the bus address the last general request went to
    // By bus address: a reply from there came late, since these were last taken.
    bool lateReplyFrom[kBusAddresses] = {};
    EchoWatch echo;
};

// The open handle with number h, or nullptr.
BusHandle *openHandle(int h);

// ORs an operation's status into the handle's flags and returns it.
int record(BusHandle *b, int status);

// Hands one byte to the port's output and keeps it for the echo watch.
bool putRequestByte(BusHandle *b, std::uint8_t byte);
// Starts watching for the request just sent to come back.
void watchForEcho(BusHandle *b);
// The next byte of the reply, the request's echo left out; false when none came in time.
bool readReplyByte(BusHandle *b, std::uint8_t *byte);

// Writes "<port name>: <message>" to the trace stream when level is within the verbosity.
#if defined(__GNUC__)
__attribute__((format(printf, 3, 4)))
#endif
void busTrace(const BusHandle *b, int level, const char *format, ...);

// Times one exchange of handle h for the exchange observer, with the bytes it carried.
class ExchangeTimer
{
public:
    explicit ExchangeTimer(int h);
    // Reports the exchange as ended with this status and returns the status.
    int finish(int status) const;

private:
    int handle_;
    std::uint32_t bytesAtStart_ = 0;
    std::chrono::steady_clock::time_point start_;
};
