/*
 * Carries out what a register write causes beyond the stored value, from setpoint limits to
 * homing, measurement and restart. Slow effects are posted as timers for runTimers, so the write
 * returns at once and the current registers stay in force until the timer fires. A restart drops
 * the other timers; when its own fires, boot loads fresh registers and lays the saved parameters
 * over them.
 */
#include "drive_state.h"
#include "model_table.h"

#include "registers.h"

#include <algorithm>
#include <cmath>

namespace sim {

namespace {

constexpr Micros kMs = 1000;
// Where a bootloader waits that has no address of its own.
constexpr int kBootloaderAddress = 255;

} // namespace

// What a write sets in motion beyond storing the value.
void Drive::State::afterWrite(int address, std::int32_t value)
{
    switch (address) {
    case reg::kReturnAddress:
        // Only the low 14 bits are an address. An unknown one raises the error, yet the selector
        // stays stored and returnValue then yields 0.
        if ((value & 0x3FFF) != 0 && !regs.has(value & 0x3FFF))
            raise(reg::kErrInvalidAddress);
        break;
    case reg::kIncrementalSetpoint:
        // Summed in 64 bits so that it cannot overflow before the clamp: with a limit of 1000, 900
        // plus 200 gives 1000.
        value = static_cast<std::int32_t>(
            std::clamp<std::int64_t>(std::int64_t(regs.value(reg::kAbsoluteSetpoint)) + value,
                                     -config.setpointLimit, config.setpointLimit));
        regs.set(reg::kAbsoluteSetpoint, value);
        break;
    case reg::kAbsoluteSetpoint:
        regs.set(reg::kAbsoluteSetpoint,
                 std::clamp(value, -config.setpointLimit, config.setpointLimit));
        break;
    case reg::kSystemCommand:
        systemCommand(value);
        // Safe to touch the old registers here, as a restart has only been scheduled; the command
        // reads back as 0.
        regs.set(reg::kSystemCommand, 0);
        break;
    case reg::kHoming:
        startHoming(value == 1);
        break;
    case reg::kFaults:
        if (value == 0) { // clearing the faults forgets where they happened
            regs.set(reg::kFaultLocation1, 0);
            regs.set(reg::kFaultLocation2, 0);
        }
        break;
    case reg::kScopeTrigger:
        armScope(value);
        break;
    case reg::kScopeSampleIndex:
        regs.set(reg::kScopeSampleValue, scope.sample(value));
        break;
    case reg::kBootloaderData:
        pendingWords.push_back(value);
        break;
    case reg::kBootloaderCommand:
        bootloaderCommand(value);
        break;
    default:
        break;
    }
}

// The system command's bits, the stored ones first and a restart last.
void Drive::State::systemCommand(std::int32_t value)
{
    const std::int32_t known = reg::kCmdSave | reg::kCmdRestart | reg::kCmdStopStream |
                               reg::kCmdBootloader | reg::kCmdMeasure | reg::kCmdControlModeChanged;
    // Unknown bits raise the error but do not keep the known ones from running.
    if (value & ~known)
        raise(reg::kErrNack);
    if (value & reg::kCmdSave)
        save();
    if (value & reg::kCmdStopStream)
        clearBuffer();
    if ((value & reg::kCmdMeasure) && mode == Mode::Firmware)
        startMeasurement();
    if ((value & reg::kCmdControlModeChanged) && mode == Mode::Firmware) {
        // Position and setpoint are zeroed together, so a position mode starts with its target
        // where the motor stands.
        motor.setPosition(0);
        regs.set(reg::kPositionFeedback, 0);
        regs.set(reg::kAbsoluteSetpoint, 0);
    }
    // The bootloader bit wins when both restart bits are set.
    if (value & reg::kCmdBootloader)
        restart(Mode::Bootloader, config.bootloaderSilenceMs,
                oneTimeAddress ? kBootloaderAddress : 0);
    else if (value & reg::kCmdRestart)
        restart(Mode::Firmware, config.restartSilenceMs);
}

void Drive::State::save()
{
    // The bootloader runs on its own register set, which must not reach the firmware's stored
    // parameters.
    if (mode != Mode::Firmware)
        return;
    for (int a : regs.addresses())
        if (regs.find(a)->persistent)
            stored[a] = regs.value(a);
    ++saves;
}

// The drive answers this command, then stays silent while it restarts.
void Drive::State::restart(Mode next, int silenceMs, int address)
{
    // Without an address of its own the drive falls back into the bootloader, even when firmware
    // was asked for; an explicit address overrides this.
    if (address == 0 && (config.bootloader || config.address == 255))
        next = Mode::Bootloader;
    // Drops a running measurement or homing and any earlier pending restart, so a single restart
    // remains.
    timers.clear();
    clearBuffer();
    homing = false;
    silentUntil = now + silenceMs * kMs;
    timers.emplace_back(silentUntil, [this, next, address](RegisterFile &) {
        busAddress = address != 0 ? address : config.address;
        oneTimeAddress = address == config.startAddress;
        boot(next);
        ++restarts;
    });
}

// Power-on: the registers of what runs, the stored parameters on top.
void Drive::State::boot(Mode next)
{
    // Set first, because clearBuffer and refreshStatus below work on the new mode and registers.
    mode = next;
    motor.reset(config.busVolts);
    scope = ScopeRecorder();
    permanentStop = false;
    limitReason = 0;
    pinned.clear();
    if (mode == Mode::Bootloader) {
        loadBootloaderRegisters(regs, config);
    } else {
        loadFirmwareRegisters(regs, config);
        // Changes that were not saved are lost here, and stored addresses that the loaded set
        // lacks are skipped.
        for (const auto &entry : stored)
            if (Register *r = regs.find(entry.first))
                r->value = entry.second;
    }
    currentAddress = 0;
    bufferAddress = 0;
    clearBuffer();
    homing = false;
    refreshStatus();
}

void Drive::State::startMeasurement()
{
    regs.set(reg::kMeasureResult, 0);
    // Copied now, so a later config change does not alter a measurement under way.
    const std::int32_t result = config.measureResult;
    after(config.measureMs * kMs, [result](RegisterFile &r) {
        r.set(reg::kMeasureResult, result);
        if (result == reg::kMeasureOk) {
            r.set(405, 1850); // MR: coil resistance, mOhm
            r.set(406, 2350); // ML: coil inductance, uH
        }
    });
}

void Drive::State::startHoming(bool start)
{
    homing = start;
    // Start, abort and start again make runs 1, 2 and 3: the timer of run 1 then finds homing true
    // but its number stale, and leaves run 3 alone.
    const int run = ++homingRun;
    if (!start)
        return;
    after(config.homingMs * kMs, [this, run](RegisterFile &r) {
        if (!homing || run != homingRun)
            return;
        homing = false;
        motor.setPosition(0);
        r.set(reg::kHoming, 0);
        r.set(reg::kPositionFeedback, 0);
        r.set(reg::kAbsoluteSetpoint, 0);
    });
}

} // namespace sim
