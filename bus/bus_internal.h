#pragma once
#include "frame.h"

#include <chrono>
#include <cstdint>

// State of one bus handle, shared by the files that implement the bus operations.

constexpr int kPortNameChars = 63;

enum TraceLevel : int { kTraceFrames = 2, kTraceBytes = 3, kTraceValues = 4 };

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
};

// The open handle with number h, or nullptr.
BusHandle *openHandle(int h);

// ORs an operation's status into the handle's flags and returns it.
int record(BusHandle *b, int status);

// Writes "<port name>: <message>" to the trace stream when level is within the verbosity.
#if defined(__GNUC__)
__attribute__((format(printf, 3, 4)))
#endif
void busTrace(const BusHandle *b, int level, const char *format, ...);

// Times one exchange for the exchange observer.
class ExchangeTimer
{
public:
    ExchangeTimer() : start_(std::chrono::steady_clock::now()) {}
    // Reports the exchange as ended with this status and returns the status.
    int finish(int status) const;

private:
    std::chrono::steady_clock::time_point start_;
};
