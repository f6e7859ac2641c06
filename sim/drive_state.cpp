/*
 * Keeps the drive's time, its register access and its command buffer. Each advance runs the due
 * timers, drains buffered subcommands, brings the motor up to the new time and then refreshes the
 * status from the result. Buffered values pass through the same checks as a direct write, and a
 * refused one shows up only in the error flags.
 */
#include "drive_state.h"
#include "model_table.h"

#include "registers.h"

#include <algorithm>

namespace sim {

Drive::State::State(const DriveConfig &cfg)
    : config(resolvedConfig(cfg)), busAddress(config.address),
      motor(isPeltonType(config.hwType) ? 17500 : 20000, config.motor)
{
    const bool bootloader = config.bootloader || config.address == 255;
    if (bootloader) {
        // Its firmware parameters exist in the store even while the bootloader runs.
        RegisterFile firmware;
        loadFirmwareRegisters(firmware, config);
        for (int a : firmware.addresses())
            if (firmware.find(a)->persistent)
                stored[a] = firmware.value(a);
    }
    boot(bootloader ? Mode::Bootloader : Mode::Firmware);
    if (!bootloader)
        save();
    saves = 0;
    applyInitialState();
}

void Drive::State::advance(Micros t)
{
    // A time earlier than one already seen is ignored, so the clock never runs back.
    now = std::max(now, t);
    runTimers();
    drain();
    stepMotor(now);
    refreshStatus();
}

void Drive::State::runTimers()
{
    // Actions may add timers or, by a restart, replace them: take the due ones one by one.
    for (;;) {
        auto due = std::min_element(timers.begin(), timers.end(),
                                    [](const auto &a, const auto &b) { return a.first < b.first; });
        if (due == timers.end() || due->first > now)
            return;
        // Moved out and erased before the call, since an action that adds a timer can reallocate
        // the vector and leave the iterator dangling.
        HookContext::Action action = std::move(due->second);
        timers.erase(due);
        action(regs);
    }
}

void Drive::State::after(Micros delayUs, HookContext::Action action)
{
    timers.emplace_back(now + delayUs, std::move(action));
}

std::int32_t Drive::State::read(int address) const
{
    auto hook = readHooks.find(address);
    if (hook != readHooks.end() && regs.has(address))
        return hook->second(regs, now);
    return regs.value(address);
}

// The value the next return value carries: the return address parameter selects the
// parameter, its bits 14 and 15 the minimum or maximum instead of the value.
std::int32_t Drive::State::returnValue() const
{
    const std::int32_t selector = regs.value(reg::kReturnAddress);
    const int address = selector & 0x3FFF;
    const Register *r = regs.find(address);
    if (!r)
        return 0;
    switch (selector & 0xC000) {
    case reg::kAttrMin:
        return r->min;
    case reg::kAttrMax:
        return r->max;
    default:
        return read(address);
    }
}

int Drive::State::returnMode() const
{
    const std::int32_t mode = regs.value(reg::kReturnMode);
    return mode >= 0 && mode <= 3 ? mode : 0;
}

void Drive::State::raise(int errorBits)
{
    Register *flags = regs.find(reg::kCommandErrors);
    if (flags)
        flags->value |= errorBits;
}

// The checks run in the order address, read-only, maximum, minimum, and the first to fail ends the
// write with the old value kept. An accepted value is in the register before afterWrite and the
// user's hook run, so both find it in place.
void Drive::State::write(int address, std::int32_t value)
{
    Register *r = regs.find(address);
    if (!r) {
        raise(reg::kErrInvalidAddress);
        return;
    }
    if (r->readOnly) {
        raise(reg::kErrNack);
        return;
    }
    if (value > r->max) {
        raise(reg::kErrTooHigh);
        return;
    }
    if (value < r->min) {
        raise(reg::kErrTooLow);
        return;
    }
    r->value = value;
    afterWrite(address, value);
    auto hook = userWriteHooks.find(address);
    if (hook != userWriteHooks.end()) {
        HookContext ctx(regs, now, timers);
        hook->second(ctx, value);
    }
    refreshStatus();
}

// The target is the caller's own variable, so an address once set serves the values that follow
// until the next SetAddress.
void Drive::State::apply(const Subcommand &sub, int &target)
{
    switch (sub.kind) {
    case Subcommand::SetAddress:
        target = sub.value;
        break;
    case Subcommand::Value24:
    case Subcommand::Value32:
        write(target, sub.value);
        break;
    default:
        raise(reg::kErrNack);
        break;
    }
}

// All or nothing: a group too large for the free space is refused before any of it is queued.
bool Drive::State::store(const std::vector<Subcommand> &subs)
{
    int bytes = 0;
    for (const Subcommand &s : subs)
        bytes += s.size;
    if (bytes > bufferFree()) {
        raise(reg::kErrNack);
        return false;
    }
    // An empty buffer restarts the sample clock, so the first value leaves a full period later.
    if (buffer.empty())
        lastDrain = now;
    for (const Subcommand &s : subs)
        buffer.push_back(s);
    bufferUsed += bytes;
    regs.set(reg::kBufferFree, bufferFree());
    return true;
}

// One 4-byte value leaves the buffer per sample period (rate parameter x 100 us); the
// shorter subcommands in front of it go with it.
void Drive::State::drain()
{
    if (mode != Mode::Firmware || buffer.empty()) {
        lastDrain = now;
        return;
    }
    const Micros period = std::max<Micros>(1, regs.value(reg::kBufferRate)) * 100;
    // Several periods may be due at once: a rate of 20 gives 2000 us, so from lastDrain 10000 to
    // now 15000 samples leave at 12000 and 14000, and the remaining 1000 us count towards the next
    // if the buffer still holds something.
    while (!buffer.empty() && lastDrain + period <= now) {
        lastDrain += period;
        stepMotor(lastDrain); // the motor sees each setpoint sample at its own time
        while (!buffer.empty()) {
            // Copied, removed and deducted before it is applied, so a write that clears the buffer
            // cannot upset the count.
            const Subcommand sub = buffer.front();
            buffer.pop_front();
            bufferUsed -= sub.size;
            apply(sub, bufferAddress);
            if (sub.kind == Subcommand::Value32)
                break;
        }
    }
    if (buffer.empty())
        lastDrain = now;
    regs.set(reg::kBufferFree, bufferFree());
}

void Drive::State::clearBuffer()
{
    buffer.clear();
    bufferUsed = 0;
    lastDrain = now;
    if (regs.has(reg::kBufferFree))
        regs.set(reg::kBufferFree, bufferFree());
}

} // namespace sim
