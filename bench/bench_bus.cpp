// Bus throughput against the simulated drives over a pseudo-terminal:
//  (a) exchanges per second without line-time emulation;
//  (b) a full parameter read (75 reads of value, minimum and maximum in one command each)
//      with line-time emulation, against the lower bound that the bytes on the wire need
//      at 460800 baud (10 bits a byte) plus the simulated drive's turnaround per frame.
// Each measurement runs several times; the machine may be shared, so the median and the
// best run are both printed.
#include "bus.h"
#include "replay.h"
#include "report.h"
#include "simbus.h"
#include "transport.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr int kRuns = 7;

// The addresses of the program's parameter table, in its order.
const int kTable[75] = {6014, 6010, 6020, 6002, 6016, 573,  6003, 14,   424, 426, 425, 427, 571,
                        240,  241,  242,  243,  565,  493,  494,  490,  202, 200, 201, 220, 221,
                        222,  559,  558,  230,  567,  411,  410,  421,  569, 570, 555, 556, 496,
                        568,  498,  491,  492,  495,  562,  561,  6055, 560, 800, 801, 802, 557,
                        405,  406,  430,  566,  572,  563,  806,  804,  803, 808, 415, 835, 836,
                        823,  8120, 8121, 8122, 8125, 8126, 8127, 911,  910, 912};

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

using bench::median;

bool openBus(sim::SimBus &bus, int *handle)
{
    std::string error;
    if (!bus.start(&error)) {
        std::fprintf(stderr, "simulator: %s\n", error.c_str());
        return false;
    }
    setReadTimeout(1000);
    *handle = busOpen(bus.path().c_str());
    if (*handle < 0)
        std::fprintf(stderr, "cannot open %s\n", bus.path().c_str());
    return *handle >= 0;
}

// Seconds per exchange of 2000 one-address reads, or a negative value on failure.
double oneAddressReads()
{
    sim::SimBus bus;
    bus.addDrive(sim::DriveConfig());
    bus.setLogLimit(0);
    int h = -1;
    if (!openBus(bus, &h))
        return -1.0;
    const int count = 2000;
    int status = 0;
    std::int32_t value = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i)
        status |= readParameters(h, 1, 202, &value);
    const double seconds = secondsSince(start);
    busClose(h);
    return status == 1 ? seconds / count : -1.0;
}

struct FullRead
{
    double measured = 0; // through the bus layer
    double direct = 0;   // the same frames, replies read into a buffer
    double bound = 0;    // wire time plus turnaround
    std::size_t frames = 0;
    std::size_t bytes = 0;
    bool ok = false;
};

FullRead fullRead(int turnaroundUs)
{
    FullRead r;
    sim::SimBus bus;
    bus.addDrive(sim::DriveConfig());
    bus.setLineTimeEmulation(true, turnaroundUs);
    int h = -1;
    if (!openBus(bus, &h))
        return r;
    int status = 0;
    std::int32_t v = 0, lo = 0, hi = 0;
    bus.takeLog();
    const auto start = std::chrono::steady_clock::now();
    for (int address : kTable)
        status |= readParameters(h, 1, address, &v, address | 0x4000, &lo, address | 0x8000, &hi);
    r.measured = secondsSince(start);
    busClose(h);
    const auto log = bus.takeLog();
    bus.setLogLimit(0);
    for (const sim::LoggedFrame &frame : log)
        r.bytes += frame.request.size() + frame.reply.size();
    r.frames = log.size();
    r.bound = double(r.bytes) * 10.0 / sim::SimBus::kBaud + double(r.frames) * turnaroundUs * 1e-6;
    r.direct = bench::replay(bus.path(), log);
    r.ok = status == 1 && r.frames == 75 && r.direct > 0;
    return r;
}

bool reportFullReads(int turnaroundUs)
{
    std::vector<double> viaBus, direct;
    FullRead last;
    for (int run = 0; run < kRuns; ++run) {
        last = fullRead(turnaroundUs);
        if (!last.ok)
            return false;
        viaBus.push_back(last.bound / last.measured);
        direct.push_back(last.bound / last.direct);
    }
    std::printf(
        "(b) 75 reads of value, min and max, line time on, turnaround %d us\n"
        "    %zu frames, %zu bytes; lower bound %.2f ms (wire %.2f ms + turnaround %.2f ms)\n"
        "    efficiency = lower bound / measured, over %d runs:\n"
        "      bus layer:                  median %.3f, best %.3f (last run %.2f ms)\n"
        "      replies read into a buffer: median %.3f, best %.3f (last run %.2f ms)\n",
        turnaroundUs, last.frames, last.bytes, last.bound * 1e3,
        (last.bound - last.frames * turnaroundUs * 1e-6) * 1e3, last.frames * turnaroundUs * 1e-3,
        kRuns, median(viaBus), *std::max_element(viaBus.begin(), viaBus.end()), last.measured * 1e3,
        median(direct), *std::max_element(direct.begin(), direct.end()), last.direct * 1e3);
    return true;
}

// Seconds per drop of the stale input that precedes every request, on a quiet port.
double staleInputDrop()
{
    sim::SimBus bus;
    bus.addDrive(sim::DriveConfig());
    std::string error;
    if (!bus.start(&error))
        return -1.0;
    const int slot = portOpen(bus.path().c_str());
    if (slot < 0)
        return -1.0;
    const int count = 20000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i)
        portDropInput(slot);
    const double seconds = secondsSince(start);
    portClose(slot);
    return seconds / count;
}

} // namespace

int main()
{
    std::vector<double> perExchange;
    for (int run = 0; run < 3; ++run) {
        const double s = oneAddressReads();
        if (s < 0) {
            std::fprintf(stderr, "one-address reads failed\n");
            return 1;
        }
        perExchange.push_back(s);
    }
    const double typical = median(perExchange);
    std::printf("(a) 2000 one-address reads, line time off: %.0f exchanges/s (%.1f us each, "
                "median of 3 runs)\n",
                1.0 / typical, typical * 1e6);
    bench::report("exchanges_per_second", 1.0 / typical, "exch/s");
    const double drop = staleInputDrop();
    if (drop >= 0)
        std::printf("(c) dropping stale input before each request: %.2f us, %.2f %% of one "
                    "exchange above\n",
                    drop * 1e6, 100.0 * drop / typical);
    bool ok = reportFullReads(0);
    ok = reportFullReads(50) && ok;
    if (!ok)
        std::fprintf(stderr, "a full read failed\n");
    return ok ? 0 : 1;
}
