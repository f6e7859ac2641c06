#include "drive_state.h"

#include "registers.h"

namespace sim {

// A write to the trigger register: a trigger arms the scope with the channels and divider in
// force, 0 stops it.
void Drive::State::armScope(std::int32_t trigger)
{
    const ScopeRecorder::Inputs now{regs.value(reg::kAbsoluteSetpoint), regs.value(reg::kFaults)};
    if (trigger == ScopeRecorder::Off)
        scope.stop();
    else
        scope.arm(trigger, regs.value(reg::kScopeChannels), regs.value(reg::kScopeDivider), now);
    regs.set(reg::kScopeTrigger, scope.state());
}

// Every motor step: the scope takes its frame, and its register reads 0 once it is full.
void Drive::State::recordScope(const MotorState &m)
{
    if (scope.state() == 0)
        return;
    scope.onStep(m, {regs.value(reg::kAbsoluteSetpoint), regs.value(reg::kFaults)});
    if (scope.state() == 0)
        regs.set(reg::kScopeTrigger, 0);
}

std::vector<std::int32_t> Drive::scopeRecording() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::int32_t> samples;
    for (int i = 0; i < d_->scope.recorded(); ++i)
        samples.push_back(d_->scope.sample(i));
    return samples;
}

bool Drive::scopeReadyForEvent() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return d_->scope.readyForEvent();
}

} // namespace sim
