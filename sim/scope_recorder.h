#pragma once
#include "motor_model.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace sim {

// The drive's scope: after a trigger it records the selected signals into a buffer of 2000
// 16-bit samples, one frame of the selected channels (in channel order) every divider + 1
// motor steps, until the buffer is full. Not locked: the owning drive guards it.
class ScopeRecorder
{
public:
    static constexpr int kSamples = 2000;

    enum Trigger { Off = 0, Instant = 1, Fault = 2, SetpointChange = 3, SetpointRise = 4 };

    // What the signals of one frame come from besides the motor.
    struct Inputs
    {
        std::int32_t setpoint = 0; // 551
        std::int32_t faults = 0;   // 552
    };

    // Arms with the channel mask and divider in force; an event trigger keeps a tenth of the
    // buffer from before the event. Recording starts at the next motor step.
    void arm(int trigger, std::int32_t mask, std::int32_t divider, const Inputs &now);
    void stop();
    // Called after every motor step.
    void onStep(const MotorState &m, const Inputs &in);

    // Reads 0 once the buffer is full (or nothing is armed), the trigger while it waits and
    // records.
    std::int32_t state() const { return complete_ ? 0 : trigger_; }
    // The sample at an index of the last recording; 0 beyond what was recorded.
    std::int32_t sample(std::int32_t index) const;
    int recorded() const { return static_cast<int>(buffer_.size()); }
    // Armed for an event that has not come yet, with the frames it keeps from before the event
    // taken: an event now is recorded with the level before it.
    bool readyForEvent() const { return !complete_ && !fired_ && history_.size() >= preFrames_; }

private:
    bool fires(const Inputs &in) const;
    std::vector<std::int32_t> frame(const MotorState &m, const Inputs &in) const;
    void record(const std::vector<std::int32_t> &f);

    int trigger_ = Off;
    bool complete_ = true;
    bool fired_ = false;
    std::vector<int> channels_; // selected channels, by number in channel order
    int stride_ = 1;
    int phase_ = 0;
    std::size_t preFrames_ = 0;
    std::deque<std::vector<std::int32_t>> history_; // frames before an event
    Inputs last_;
    std::vector<std::int32_t> buffer_;
};

} // namespace sim
