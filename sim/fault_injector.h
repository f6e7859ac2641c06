#pragma once
#include "simbus.h"

#include <cstdint>
#include <random>
#include <vector>

namespace sim {

// Chooses the replies that go wrong and spoils them. Not locked: SimBus guards it.
class FaultInjector
{
public:
    void configure(const FaultConfig &config);
    // The fault for the next reply of the drive at this bus address to a request with these
    // subcommands (None for most).
    FaultConfig::Kind next(int address, const std::vector<Subcommand> &request);
    // The reply as it goes out with the fault applied; empty when the drive stays silent.
    std::vector<std::uint8_t> spoil(FaultConfig::Kind kind, std::vector<std::uint8_t> reply);

private:
    bool triggered(const std::vector<Subcommand> &request);

    FaultConfig config_;
    std::mt19937 rng_{1};
    long replies_ = 0;
    int registerTouches_ = 0;
    int repeatsLeft_ = 0; // replies still to spoil after the last fault
};

} // namespace sim
