#pragma once
#include "fault_injector.h"
#include "pty.h"
#include "request_parser.h"
#include "simbus.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

namespace sim {

// A reply waiting to go out, with what its line time is computed from.
struct Outgoing
{
    std::vector<std::uint8_t> bytes;
    Micros arrivedUs = 0; // the request's last byte
    std::size_t requestBytes = 0;
};

struct SimBus::Impl
{
    mutable std::mutex mutex; // drives list, parser, faults, log, line-time settings
    std::vector<std::unique_ptr<Drive>> drives;
    RequestParser parser;
    FaultInjector faults;
    std::deque<LoggedFrame> log;
    std::size_t logLimit = 100000;
    bool lineTime = false;
    int turnaroundUs = 50;

    Pty pty;
    int wake[2] = {-1, -1};
    std::thread thread;
    std::atomic<bool> running{false};

    Drive *find(int address) const;
    std::vector<Outgoing> handle(const std::uint8_t *data, std::size_t length, Micros now);
    void record(LoggedFrame frame);
    void advanceAll(Micros now);

    // Server thread.
    void serve();
    void send(const Outgoing &out);
    bool writeAll(const std::uint8_t *data, std::size_t length);
};

} // namespace sim
