/*
 * Turns motor state and drive inputs into scaled 16-bit samples and decides, step by step, which
 * are kept. After arm() picks the channels, onStep() looks for the trigger, builds a frame when
 * the divider allows it, and puts it into the pre-event history or, once fired, into the buffer.
 * Firing flushes the history first, so the buffer stays in time order. The samples stay readable
 * after stop() or a full buffer, until the next arm().
 */
#include "scope_recorder.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace sim {

namespace {

constexpr double kCurrentScale = 560;           // drive units per ampere
constexpr double kPercentScale = 16383 / 100.0; // output voltage: full scale per percent
constexpr double kPwmScale = 16384 / 100.0;
constexpr double kVoltScale = 100; // bus voltage in centivolts

// Saturates instead of wrapping, so an overload keeps its sign: 60 A times 560 is 33600 and is
// stored as 32767.
std::int32_t signed16(double v)
{
    return static_cast<std::int32_t>(std::lround(std::clamp(v, -32768.0, 32767.0)));
}

std::int32_t unsigned16(double v)
{
    return static_cast<std::int32_t>(std::lround(std::clamp(v, 0.0, 65535.0)));
}

// Positions are 32-bit counts; the 16-bit sample keeps their low bits.
std::int32_t wrapped16(double v)
{
    // The cast through int16_t gives the low bits a sign: 40000 becomes -25536 and 70000 becomes
    // 4464.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(std::llround(v) & 0xFFFF));
}

using Inputs = ScopeRecorder::Inputs;

// The scope's channels in channel order: the bit in the channel mask and the sample.
struct Channel
{
    std::int32_t bit;
    std::int32_t (*sample)(const MotorState &m, const Inputs &in);
};

constexpr double kCycle = MotorModel::kVelocityCycleHz; // speeds in counts per control cycle

// Table order is the order of samples within a frame, and channels_ holds indexes into it: mask
// 0x42 selects entries 0 and 5, the current reference and then the position. Mask bits without an
// entry are ignored.
const Channel kChannels[] = {
    {0x2,
     [](const MotorState &m, const Inputs &) { return signed16(m.currentRef * kCurrentScale); }},
    {0x4, [](const MotorState &m, const Inputs &) { return signed16(m.current * kCurrentScale); }},
    {0x8, [](const MotorState &m, const Inputs &) { return signed16(m.velocityRef / kCycle); }},
    {0x10, [](const MotorState &m, const Inputs &) { return signed16(m.velocity / kCycle); }},
    {0x20, [](const MotorState &m, const Inputs &) { return wrapped16(m.positionRef); }},
    {0x40, [](const MotorState &m, const Inputs &) { return wrapped16(m.position); }},
    {0x80, [](const MotorState &m, const Inputs &) { return signed16(m.trackingError()); }},
    {0x100,
     [](const MotorState &m, const Inputs &) { return signed16(m.outputVoltage * kPercentScale); }},
    {0x200,
     [](const MotorState &m, const Inputs &) { return unsigned16(m.busVoltage * kVoltScale); }},
    {0x10000, [](const MotorState &m, const Inputs &) { return signed16(m.pwm[0] * kPwmScale); }},
    {0x20000, [](const MotorState &m, const Inputs &) { return signed16(m.pwm[1] * kPwmScale); }},
    {0x40000, [](const MotorState &m, const Inputs &) { return signed16(m.pwm[2] * kPwmScale); }},
    {0x80000,
     [](const MotorState &m, const Inputs &) { return signed16(m.electricalAngle * 1000); }},
    {0x100000, [](const MotorState &, const Inputs &in) { return wrapped16(in.setpoint); }},
    {0x800000,
     [](const MotorState &m, const Inputs &) { return signed16(m.fluxCurrent * kCurrentScale); }},
    {0x1000000,
     [](const MotorState &m, const Inputs &) { return signed16(m.fluxVoltage * kPercentScale); }},
};

} // namespace

void ScopeRecorder::arm(int trigger, std::int32_t mask, std::int32_t divider, const Inputs &now)
{
    trigger_ = trigger;
    channels_.clear();
    for (std::size_t i = 0; i < std::size(kChannels); ++i)
        if (mask & kChannels[i].bit)
            channels_.push_back(static_cast<int>(i));
    stride_ = std::max(0, divider) + 1;
    phase_ = 0;
    fired_ = trigger == Instant;
    history_.clear();
    // Integer division keeps whole frames: three channels give 2000 / 3 / 10 = 66 frames, or 198
    // samples.
    preFrames_ = fired_ || channels_.empty() ? 0 : kSamples / channels_.size() / 10;
    // Events are changes against this baseline, so a fault already present when arming does not
    // fire until it has cleared and returned.
    last_ = now;
    buffer_.clear();
    complete_ = channels_.empty();
}

void ScopeRecorder::stop()
{
    trigger_ = Off;
    complete_ = true;
}

bool ScopeRecorder::fires(const Inputs &in) const
{
    switch (trigger_) {
    case Fault:
        return last_.faults == 0 && in.faults != 0;
    case SetpointChange:
        return in.setpoint != last_.setpoint;
    case SetpointRise:
        return in.setpoint > last_.setpoint;
    default:
        return true;
    }
}

void ScopeRecorder::onStep(const MotorState &m, const Inputs &in)
{
    if (complete_)
        return;
    if (!fired_ && fires(in)) {
        fired_ = true;
        // Restarting the phase makes the step of the event itself yield a frame, whatever the
        // stride.
        phase_ = 0;
        for (const auto &f : history_)
            record(f);
        history_.clear();
    }
    // Updated on every step, before the divider can return, so a change between two sampled steps
    // is still noticed.
    last_ = in;
    if (phase_++ % stride_ != 0)
        return;
    const std::vector<std::int32_t> f = frame(m, in);
    if (fired_) {
        record(f);
        return;
    }
    history_.push_back(f);
    if (history_.size() > preFrames_)
        history_.pop_front();
}

void ScopeRecorder::record(const std::vector<std::int32_t> &f)
{
    for (std::int32_t v : f) {
        // The last frame may be cut: with three channels, 666 frames fill 1998 samples and the
        // next stores only two.
        if (buffer_.size() >= static_cast<std::size_t>(kSamples))
            break;
        buffer_.push_back(v);
    }
    complete_ = buffer_.size() >= static_cast<std::size_t>(kSamples);
}

std::vector<std::int32_t> ScopeRecorder::frame(const MotorState &m, const Inputs &in) const
{
    std::vector<std::int32_t> f;
    f.reserve(channels_.size());
    for (int i : channels_)
        f.push_back(kChannels[i].sample(m, in));
    return f;
}

std::int32_t ScopeRecorder::sample(std::int32_t index) const
{
    // Frames lie one after another, so with three channels index 7 is the second channel of the
    // third frame.
    if (index < 0 || index >= recorded())
        return 0;
    return buffer_[static_cast<std::size_t>(index)];
}

} // namespace sim
