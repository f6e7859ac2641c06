#pragma once
#include "fault_injector.h"
#include "pty.h"
#include "request_parser.h"
#include "simbus.h"

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace sim {

// A reply waiting to go out, with what its line time is computed from.
struct Outgoing
{
    std::vector<std::uint8_t> bytes;
    Micros arrivedUs = 0; // the request's last byte
    std::size_t requestBytes = 0;
};

// What one read of the program's bytes leads to: the replies, and how they travel back.
struct Batch
{
    std::vector<Outgoing> outs;
    AdapterConfig adapter;
    unsigned adapterChanges = 0; // which setting of the adapter it went through
    bool lineTime = false;
    int turnaroundUs = 0;
    bool unplug = false; // the adapter vanishes with the last request of this batch
};

// Bytes on their way to the program through a late adapter, due at a time.
struct LateBytes
{
    Micros dueUs = 0;
    std::vector<std::uint8_t> bytes;
    unsigned adapter = 0; // the adapter that holds them (its adapterChanges count)
};

struct SimBus::Impl
{
    mutable std::mutex mutex; // drives list, parser, faults, log, line-time and adapter settings
    std::vector<std::unique_ptr<Drive>> drives;
    RequestParser parser;
    FaultInjector faults;
    std::deque<LoggedFrame> log;
    std::size_t logLimit = 100000;
    bool lineTime = false;
    int turnaroundUs = 50;
    AdapterConfig adapter;
    long adapterRequests = 0; // requests counted towards an unplug since the adapter was set
    bool unplugCounting = true;
    std::function<void(const std::string &)> pathListener;

    Pty pty;
    int wake[2] = {-1, -1};
    std::thread thread;
    std::atomic<bool> running{false};
    std::atomic<bool> plugged{false};
    UsbPacketizer packetizer;                // server thread
    std::deque<LateBytes> late;              // server thread, oldest first
    std::atomic<unsigned> adapterChanges{0}; // a changed adapter drops what the old one held

    Drive *find(int address) const;
    Batch handle(const std::uint8_t *data, std::size_t length, Micros now);
    void record(LoggedFrame frame);
    void advanceAll(Micros now);
    void updateLink(const std::string &linkPath); // under the lock

    // Server thread.
    void serve();
    void deliver(const std::uint8_t *request, std::size_t length, Micros now, const Batch &batch);
    void deliverThroughUsb(const std::uint8_t *request, std::size_t length, Micros now,
                           const Batch &batch);
    void deliverLate(const std::uint8_t *request, std::size_t length, Micros now,
                     const Batch &batch);
    void sendDueLate(Micros now);
    int pollTimeoutMs(Micros now) const;
    void send(const Outgoing &out);
    bool writeAll(const std::uint8_t *data, std::size_t length);
    void unplugAndReplug();
    bool pauseMs(int ms); // false when the server stops meanwhile
};

} // namespace sim
