/*
 * Runs one drive on a clock that only run moves, so a write takes no drive time. A step recording
 * sets up the scope, lets it gather frames, moves the setpoint and then polls the trigger register
 * until it reads 0. A refused write or a missed deadline leaves the result incomplete and without
 * samples.
 */
#include "drive_probe.h"

#include "registers.h"
#include "scope_recorder.h"

#include <algorithm>
#include <cmath>

namespace sim {

namespace {

constexpr Micros kTickUs = 1000;
constexpr double kMinSampleRateHz = 17500; // the slowest drive's motor steps

} // namespace

DriveProbe::DriveProbe(const DriveConfig &config) : drive_(config)
{
    drive_.advance(now_);
}

bool DriveProbe::write(int address, std::int32_t value)
{
    const std::vector<Subcommand> subs = {{Subcommand::SetAddress, address, 2},
                                          {Subcommand::Value32, value, 4}};
    drive_.executeInstant(subs, now_);
    if (drive_.value(reg::kCommandErrors) == 0)
        return true;
    // The flags add up in the drive, so one left standing would make the next accepted write look
    // refused.
    drive_.setValue(reg::kCommandErrors, 0);
    return false;
}

void DriveProbe::run(double seconds)
{
    const Micros end = now_ + static_cast<Micros>(std::llround(seconds * 1e6));
    while (now_ < end) {
        now_ = std::min(end, now_ + kTickUs);
        drive_.advance(now_);
    }
}

DriveProbe::Recording DriveProbe::recordStep(const Step &step)
{
    Recording result;
    // The trigger goes last because arming takes over the channels and divider in force at that
    // moment.
    if (!write(reg::kScopeChannels, step.channels) || !write(reg::kScopeDivider, step.divider) ||
        !write(reg::kScopeTrigger, ScopeRecorder::SetpointChange))
        return result;
    // The scope keeps a tenth of its buffer from before the step: let it fill that first.
    const int frameSteps = std::max(0, step.divider) + 1;
    run(ScopeRecorder::kSamples / 10.0 * frameSteps / kMinSampleRateHz);
    if (!write(reg::kAbsoluteSetpoint, step.to))
        return result;
    const Micros deadline = now_ + static_cast<Micros>(std::llround(step.timeoutS * 1e6));
    while (read(reg::kScopeTrigger) != 0 && now_ < deadline)
        run(0.01);
    result.complete = read(reg::kScopeTrigger) == 0;
    if (result.complete)
        result.samples = drive_.scopeRecording();
    return result;
}

} // namespace sim
