#include "drive_state.h"
#include "model_table.h"

#include "registers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sim {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kCurrentScale = 560;  // output current register units per ampere
constexpr double kSetpointFullScale = 16384;
constexpr double kAccelerationUnit = 1.0 / 1024; // counts per cycle squared of CAL's unit

// Status register bits.
constexpr std::int32_t kTargetReached = 0x0002;
constexpr std::int32_t kRun = 0x0008;
constexpr std::int32_t kEnabled = reg::kStatusEnabled;
constexpr std::int32_t kFaultStopped = 0x0020;
constexpr std::int32_t kTrackingWarning = reg::kStatusTrackingWarning;
constexpr std::int32_t kSafeTorqueOff = 0x0080;
constexpr std::int32_t kReady = 0x0100;
constexpr std::int32_t kBraking = 0x0400;
constexpr std::int32_t kHomingActive = 0x0800;
constexpr std::int32_t kInitialized = 0x1000;
constexpr std::int32_t kVoltagesGood = 0x2000;
constexpr std::int32_t kPermanentStop = 0x8000;

// Digital input bits that follow the motor: encoder channels and Hall sensors.
constexpr std::int32_t kEncoderA = 0x200;
constexpr std::int32_t kEncoderB = 0x400;
constexpr std::int32_t kEncoderIndex = 0x800;
constexpr std::int32_t kHallBits[3] = {0x2000, 0x4000, 0x8000};

// Limit reason codes of 8009.
constexpr std::int32_t kLimitVoltage = 1;
constexpr std::int32_t kLimitSettings = 2;

// Readings the motor writes; a test may pin them with setValue.
constexpr int kLiveReadings[] = {reg::kBusVoltage,  reg::kOutputCurrent, reg::kVelocityFeedback,
                                 reg::kTemperature, reg::kCurrentLimit,  reg::kLimitReason,
                                 reg::kDigitalInputs, reg::kStatus};

std::int32_t saturate(double v, double lo, double hi)
{
    if (std::isnan(v))
        return 0;
    return static_cast<std::int32_t>(std::llround(std::max(lo, std::min(hi, v))));
}

} // namespace

// The conditions chosen in the config at power-on, on top of the factory state.
void Drive::State::applyInitialState()
{
    if (mode != Mode::Firmware)
        return;
    regs.set(reg::kEnable, config.softEnabled ? 1 : 0);
    permanentStop = config.permanentStop;
    safeTorqueOff = config.safeTorqueOff;
    if (config.faults != 0)
        injectFault(config.faults, config.faultLocation1, config.faultLocation2);
    refreshStatus();
}

void Drive::State::injectFault(std::int32_t bits, std::int32_t location1, std::int32_t location2)
{
    regs.set(reg::kFaults, regs.value(reg::kFaults) | bits);
    if (location1 != 0)
        regs.set(reg::kFaultLocation1, location1);
    if (location2 != 0)
        regs.set(reg::kFaultLocation2, location2);
    refreshStatus();
}

void Drive::State::pin(int address, std::int32_t value)
{
    if (address == reg::kPositionFeedback && mode == Mode::Firmware) {
        motor.setPosition(value);
    } else if (std::find(std::begin(kLiveReadings), std::end(kLiveReadings), address) !=
               std::end(kLiveReadings)) {
        pinned.insert(address);
    }
}

bool Drive::State::voltagesGood() const
{
    const double centivolts = motor.state().busVoltage * 100;
    return centivolts >= regs.value(570) && centivolts <= regs.value(569); // FUV, FOV
}

// The power stage runs with both enables, no fault, no stop condition and a healthy bus.
bool Drive::State::enabled() const
{
    return mode == Mode::Firmware && (regs.value(reg::kEnable) & 1) &&
           (regs.value(reg::kControlInputs) & 1) && regs.value(reg::kFaults) == 0 &&
           !permanentStop && !safeTorqueOff && voltagesGood();
}

// The motor's orders from the control mode (CM), the setpoint and the limits, in the drive's
// integers: setpoints scale by MUL/DIV, velocities in counts per cycle, currents in mA.
MotorCommand Drive::State::motorCommand() const
{
    MotorCommand c;
    c.enabled = enabled();
    const double cycle = MotorModel::kVelocityCycleHz;
    const double scale = double(regs.value(560)) / std::max(1, regs.value(561)); // MUL / DIV
    const double setpoint = regs.value(reg::kAbsoluteSetpoint) * scale;
    const double velocityLimit = std::max(0, regs.value(802)) * cycle; // CVL
    const double peakCurrent = std::max(0, regs.value(411)) / 1000.0;  // MMC
    switch (regs.value(559)) {                                          // CM
    case 1:
        c.mode = MotorCommand::Position;
        c.target = setpoint;
        break;
    case 3:
        c.mode = MotorCommand::Torque;
        c.target = peakCurrent * setpoint / kSetpointFullScale;
        break;
    default:
        c.mode = MotorCommand::Velocity;
        c.target = velocityLimit * setpoint / kSetpointFullScale;
        break;
    }
    c.velocityLimit = velocityLimit;
    c.accelerationLimit = std::max(0, regs.value(800)) * kAccelerationUnit * cycle * cycle; // CAL
    c.currentLimit = peakCurrent;
    c.countsPerRevolution = 4.0 * std::max(1, regs.value(565)); // FBR
    c.polePairs = std::max(1, regs.value(566));                 // MPC
    c.supplyVoltage = config.busVolts;
    c.windingResistance = std::max(1, regs.value(405)) / 1000.0; // MR
    c.loops = loopSettings();
    return c;
}

// The gains and the goal deviation limits as the registers hold them.
LoopSettings Drive::State::loopSettings() const
{
    LoopSettings g;
    g.kvp = regs.value(202);                // KVP
    g.kvi = regs.value(200);                // KVI
    g.kpp = regs.value(201);                // KPP
    g.vff = regs.value(220);                // VFF
    g.aff = regs.value(221);                // AFF
    g.pff = regs.value(222);                // PFF
    g.positionErrorLimit = regs.value(555); // FPT
    g.velocityErrorLimit = regs.value(556); // FVT
    g.faultFilterCycles = regs.value(495);  // FFT
    return g;
}

void Drive::State::stepMotor(Micros t)
{
    if (mode != Mode::Firmware)
        return;
    // A goal deviation fault stops the stage in the step it happens, so the scope's fault
    // trigger sees it there.
    motor.advance(t, motorCommand(), [this](const MotorState &m) {
        if (m.trackingFault && !(regs.value(reg::kFaults) & reg::kFaultTrackingError))
            regs.set(reg::kFaults, regs.value(reg::kFaults) | reg::kFaultTrackingError);
        recordScope(m);
    });
    if (motor.state().trackingFault)
        motor.clearTrackingFault();
    const MotorState &m = motor.state();
    if (m.voltageLimited)
        limitReason = kLimitVoltage;
    else if (m.currentLimited)
        limitReason = kLimitSettings;
    publishReadings();
}

// The motor's quantities in the reading registers, in the drive's integers.
void Drive::State::publishReadings()
{
    const MotorState &m = motor.state();
    auto put = [this](int address, std::int32_t value) {
        if (regs.has(address) && !pinned.count(address))
            regs.set(address, value);
    };
    put(reg::kBusVoltage, saturate(m.busVoltage * 100, 0, 0xFFFF));
    put(reg::kOutputCurrent, saturate(m.current * kCurrentScale, -32768, 32767));
    put(reg::kVelocityFeedback,
        saturate(m.velocity / MotorModel::kVelocityCycleHz, -32768, 32767));
    regs.set(reg::kPositionFeedback, saturate(m.position, std::numeric_limits<std::int32_t>::min(),
                                              std::numeric_limits<std::int32_t>::max()));
    put(reg::kTemperature, saturate(m.temperature * 100, -4000, 15000));
    put(reg::kCurrentLimit, regs.value(411));
    put(reg::kLimitReason, limitReason);
    put(reg::kDigitalInputs, digitalInputs());
}

// The configured input levels with the encoder and Hall signals of the motor's position.
std::int32_t Drive::State::digitalInputs() const
{
    const MotorState &m = motor.state();
    const auto count = static_cast<long long>(std::floor(m.shaftPosition));
    const int phase = static_cast<int>(((count % 4) + 4) % 4);
    std::int32_t bits = config.inputs;
    if (phase == 1 || phase == 2)
        bits |= kEncoderA;
    if (phase >= 2)
        bits |= kEncoderB;
    const long long perRevolution = 4LL * std::max(1, regs.value(565));
    if (((count % perRevolution) + perRevolution) % perRevolution == 0)
        bits |= kEncoderIndex;
    // Hall sensors: each is high for half an electrical turn, 120 degrees apart.
    for (int h = 0; h < 3; ++h) {
        const double angle = std::fmod(m.electricalAngle + 2 * kPi - h * 2 * kPi / 3, 2 * kPi);
        if (angle < kPi)
            bits |= kHallBits[h];
    }
    return bits;
}

// The trajectory stands at the position, or runs at the speed, that the setpoint asks for.
bool Drive::State::onTarget() const
{
    const MotorCommand c = motorCommand();
    const MotorState &m = motor.state();
    switch (c.mode) {
    case MotorCommand::Position:
        return std::fabs(m.positionRef - c.target) < 0.5 && m.velocityRef == 0;
    case MotorCommand::Velocity:
        return std::fabs(m.velocityRef - std::max(-c.velocityLimit,
                                                  std::min(c.velocityLimit, c.target))) < 1e-6;
    default:
        return true;
    }
}

void Drive::State::refreshStatus()
{
    if (mode == Mode::Bootloader || pinned.count(reg::kStatus))
        return;
    const MotorState &m = motor.state();
    const bool on = enabled();
    std::int32_t status = kInitialized | kReady;
    if (voltagesGood())
        status |= kVoltagesGood;
    if (on)
        status |= kEnabled | kRun;
    if (regs.value(reg::kFaults) != 0)
        status |= kFaultStopped;
    if (permanentStop)
        status |= kPermanentStop;
    if (safeTorqueOff)
        status |= kSafeTorqueOff;
    if (homing)
        status |= kHomingActive;
    if (on && m.trackingWarning)
        status |= kTrackingWarning;
    if (on && !homing && onTarget())
        status |= kTargetReached;
    if (!on && std::fabs(m.velocity) >= MotorModel::kVelocityCycleHz)
        status |= kBraking;
    regs.set(reg::kStatus, status);
}

} // namespace sim
