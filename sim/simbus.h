#pragma once
#include "adapter.h"
#include "drive.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sim {

// Monotonic clock used by the bus server.
Micros monotonicMicros();

// One request frame the bus received, with what went back.
struct LoggedFrame
{
    Micros timeUs = 0;                   // when the request's last byte arrived
    int id = 0;                          // command identifier
    int address = 0;                     // bus address of the request
    bool crcOk = true;                   // false: dropped for its checksum
    std::vector<std::uint8_t> request;   // the whole frame as received
    std::vector<std::uint8_t> payload;   // request payload (general frames)
    std::vector<Subcommand> subcommands; // decoded, for instant and buffered commands
    std::vector<std::uint8_t> reply;     // bytes sent back; empty when nothing answered
};

// Whether a request's subcommands read or write the drive register.
bool touchesRegister(const std::vector<Subcommand> &request, int reg);
// Whether a request gives the register a value (a parameter write, not a read of it).
bool writesRegister(const std::vector<Subcommand> &request, int reg);

// The requests of a log counted the way an unplug counts them: from the first that reads or
// writes the register on (all of them for a register below 0).
std::size_t requestsCountedFrom(const std::vector<LoggedFrame> &log, int reg);

// Faults injected into replies, either on every N-th reply or with a probability.
struct FaultConfig
{
    enum Kind {
        None,
        Silent,      // the drive does not answer
        BadChecksum, // the last checksum byte is flipped
        Truncated,   // the reply loses its last bytes (half of it)
        Noise,       // noise bytes go out in front of the reply
        ShortReply   // a command reply loses its last return value, length and checksum fit
    };
    Kind kind = None;
    int everyNth = 0;         // > 0: affects replies N, 2N, 3N, ...
    double probability = 0.0; // used when everyNth is 0
    unsigned seed = 1;
    int address = 0; // 0: any drive, else only this bus address
    int noiseBytes = 3;
    // >= 0: only the reply to one request that reads or writes this drive register
    // (the other trigger settings are then not needed)
    int onRegister = -1;
    int onRegisterTouch = 1; // with onRegister: the N-th request touching it (1: the first)
    int times = 1;           // each fault spoils this many replies of the drive in a row
    // >= 0: only replies to requests carrying this number in a value subcommand (a scope
    // sample index, say); the other trigger settings then count those replies alone
    std::int32_t onValue = -1;
};

// Simulated Ombus V2 bus: drives behind a pseudo-terminal, served by one thread.
class SimBus
{
public:
    SimBus();
    ~SimBus(); // stops the server
    SimBus(const SimBus &) = delete;
    SimBus &operator=(const SimBus &) = delete;

    Drive &addDrive(const DriveConfig &config);
    Drive *drive(int address);
    // A drive put in place of the one answering at the config's address, as a replaced axis
    // gets one: factory values, its own serial number. The old drive is gone (pointers to it
    // too); nullptr when no drive answers there.
    Drive *replaceDrive(const DriveConfig &config);

    bool start(std::string *error = nullptr); // opens the pty and starts serving
    std::string path() const;                 // slave path, e.g. /dev/pts/7
    void stop();
    bool running() const;

    // Replies leave no earlier than request and reply take on the wire at 460800 baud
    // (10 bits a byte), plus the turnaround, counted from the request's last byte.
    void setLineTimeEmulation(bool on, int turnaroundUs = 50);
    void setFaults(const FaultConfig &faults);
    // The adapter the program reaches the bus through (ideal until set). Setting it starts
    // the count of requests towards an unplug.
    void setAdapter(const AdapterConfig &adapter);
    // Called on the server thread when the adapter is pulled out (with an empty path, once its
    // device has gone) and with the path of the new device after each replug.
    void setPathListener(std::function<void(const std::string &path)> listener);
    // False while the adapter is unplugged (path() is then empty).
    bool plugged() const;
    std::vector<LoggedFrame> takeLog();
    void setLogLimit(std::size_t frames); // oldest frames are dropped beyond it (default 100000)

    // Feeds received bytes at a time and returns what the bus sends back, without the pty
    // (faults apply, line time does not). The server thread uses the same path.
    std::vector<std::uint8_t> process(const std::uint8_t *data, std::size_t length, Micros now);
    std::vector<std::uint8_t> process(const std::vector<std::uint8_t> &data, Micros now)
    {
        return process(data.data(), data.size(), now);
    }

    static constexpr int kBaud = 460800;
    // Wire time of a number of bytes at 10 bits a byte.
    static Micros wireTimeUs(std::size_t bytes);

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

} // namespace sim
