#pragma once
#include "drive.h"

#include <cstdint>
#include <vector>

namespace sim {

// One drive on a clock of its own, without a terminal: written and read through its own
// checks as the bus writes and reads it, and stepped as fast as the processor goes. For
// benches and tests that measure many step responses of a plant (a sweep of gains).
class DriveProbe
{
public:
    explicit DriveProbe(const DriveConfig &config);

    Drive &drive() { return drive_; }
    Micros now() const { return now_; }

    // Writes the register through the drive's checks; false when the drive refused the value
    // (its command error flags, which are cleared again).
    bool write(int address, std::int32_t value);
    std::int32_t read(int address) const { return drive_.value(address); }
    // Lets the drive's time pass, in steps of a millisecond as the bus server's ticks do.
    void run(double seconds);

    // A scope recording of a setpoint step: the setpoint (551) moves from its present value to
    // `to` once the scope is armed on the setpoint change with the channel mask and divider.
    struct Step
    {
        std::int32_t to = 0;
        std::int32_t channels = 0x18; // velocity setpoint and achieved
        int divider = 7;              // frames every divider + 1 motor steps
        double timeoutS = 10;         // the recording must be complete by then
    };
    struct Recording
    {
        bool complete = false;             // the scope filled its buffer in time
        std::vector<std::int32_t> samples; // the frames, channel by channel in channel order
    };
    Recording recordStep(const Step &step);

private:
    Drive drive_;
    Micros now_ = 1000000; // a clock that has started
};

} // namespace sim
