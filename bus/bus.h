#pragma once
#include <cstdint>
#include <cstdio>

// Bus handles and commands: frames built, sent and answered on one open port,
// a subcommand queue per handle, status flags ORed per operation.

enum BusStatus : int {
    kStatusOk = 1,
    kStatusNoDevice = 2,
    kStatusBusError = 4,
    kStatusCommError = 8,
    kStatusInvalidParameter = 16,
    kStatusDataLength = 32,
};

enum SubcommandKind : int { kValue32 = 0, kValue24 = 1, kSetAddress = 2 };

constexpr int kBusHandles = 10;

int busOpen(const char *portName); // handle 0..9 or -1
int busClose(int h);               // 1 closed, 2 otherwise
// True once the handle's port has gone (the adapter unplugged or without power, the line hung
// up, the device node removed): every later operation fails at once and nothing is sent.
bool busPortLost(int h);
// Waits ms, or less when the handle's port goes meanwhile; false when the port is lost.
bool busPause(int h, int ms);
// The read time-out of the handle's port for the exchanges that follow; false for a handle
// that is not open or more than 5000 ms. busReadTimeout: -1 for a handle that is not open.
bool busSetReadTimeout(int h, unsigned ms);
int busReadTimeout(int h);
void setTrace(int verbosity, std::FILE *stream);
int statusFlags(int h);
void clearStatusFlags(int h);

// Why exchanges of a handle failed with the communication error flag, gathered since they were
// last taken (or the flags cleared): the flag alone does not tell a checksum from a silence.
enum CommFault : int {
    kFaultChecksum = 1,  // a reply's checksum did not match
    kFaultNoReply = 2,   // not one byte came back within the read time-out
    kFaultMalformed = 4, // a reply that was cut short or not a frame at all
    // A frame that was not this exchange's reply and was dropped: a request's own echo, or a
    // reply from another bus address, come late from an earlier exchange.
    kFaultLate = 8,
};
int takeCommFaults(int h);
int peekCommFaults(int h); // the same, left in place
// The bus addresses whose replies came late and were dropped (kFaultLate), since they were last
// taken, in ascending order: up to max of them go to out; returns how many there were.
int takeLateReplyAddresses(int h, int *out, int max);
// Whether any byte arrived in answer to the last request sent on the handle (the bytes of a
// frame that was not its reply left out).
bool replyHeard(int h);

int sendFrame(int h, int id, int address, int length, const std::uint8_t *payload);
int receiveReply(int h);
int obRawCommand(int h, int id, int address, int length, const std::uint8_t *payload);
int purge(int h, bool drain);
// Forgets what is left of a failed exchange before it is asked again: the receiver starts over,
// the queue is empty and the bytes that have arrived are dropped. Records no status.
void dropStaleInput(int h);

// The last received reply of a handle (identifier, address, payload).
struct Reply
{
    int id = 0;
    int address = 0;
    int length = 0;
    const std::uint8_t *payload = nullptr;
};
bool lastReply(int h, Reply *out);

int queueSubcommand(int h, int kind, std::int32_t value);
int queueParameterWrite(int h, int address, std::int32_t value);
int queueParameterRead(int h, int address);
int executeInstant(int h, int node);
int executeBuffered(int h, int node);
int nextReturnValue(int h, std::int32_t *value);
int returnBytesLeft(int h, int *count);

int writeParameter(int h, int node, int address, std::int32_t value);
int readParameters(int h, int node, int a1, std::int32_t *v1);
int readParameters(int h, int node, int a1, std::int32_t *v1, int a2, std::int32_t *v2);
int readParameters(int h, int node, int a1, std::int32_t *v1, int a2, std::int32_t *v2, int a3,
                   std::int32_t *v3);

int fastUpdateCycle(int h, int node, int w1, int w2, int *r1, int *r2);

// Every exchange (a request sent to await its reply) is reported to the observer when one is
// set: whether a complete reply came back, the time from starting the request to the end of
// its reply, and the time its bytes (request and what came back) take on the wire at the
// bus's rate, which no adapter can beat. The observer runs on the thread that uses the bus.
using ExchangeObserver = void (*)(void *context, bool ok, std::uint32_t roundTripUs,
                                  std::uint32_t wireUs);
void setExchangeObserver(ExchangeObserver observer, void *context);
int readClock(int h, int node, int *clock);
