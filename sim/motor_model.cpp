#include "motor_model.h"

#include <algorithm>
#include <cmath>

namespace sim {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTorqueConstant = 0.1;  // N m per A; also the back-EMF constant, V s per rad
constexpr double kInertia = 2e-5;        // kg m^2, motor with a light load
constexpr double kViscousFriction = 2e-4; // N m s per rad
constexpr double kCurrentLoopTau = 3e-4; // s
constexpr double kLoopBandwidth = 2 * kPi * 40; // rad/s of the position and velocity loops
constexpr double kSupplyResistance = 0.1; // ohm: the bus sags by this times the current
constexpr double kAmbient = 35.0;         // degrees Celsius
constexpr double kThermalResistance = 2.0; // K per W
constexpr double kThermalTau = 60.0;      // s
constexpr double kIdleLosses = 2.0;       // W
constexpr Micros kLongestStepped = 10000000; // longer gaps are skipped

double clampAbs(double v, double limit)
{
    return std::max(-limit, std::min(limit, v));
}

} // namespace

MotorModel::MotorModel(double sampleRateHz) : rateHz_(sampleRateHz > 0 ? sampleRateHz : 20000)
{
    reset();
}

void MotorModel::reset(double supplyVoltage)
{
    state_ = MotorState();
    state_.busVoltage = supplyVoltage;
    current_ = 0;
    heat_ = kAmbient;
    lastUs_ = -1;
    pendingS_ = 0;
}

void MotorModel::setPosition(double counts)
{
    state_.position = counts;
    state_.positionRef = counts;
    state_.velocity = 0;
    state_.velocityRef = 0;
}

void MotorModel::advance(Micros now, const MotorCommand &command,
                         const std::function<void(const MotorState &)> &onSample)
{
    if (lastUs_ < 0 || now - lastUs_ > kLongestStepped || now < lastUs_) {
        lastUs_ = now;
        pendingS_ = 0;
        return;
    }
    pendingS_ += static_cast<double>(now - lastUs_) * 1e-6;
    lastUs_ = now;
    const double dt = 1.0 / rateHz_;
    while (pendingS_ >= dt) {
        pendingS_ -= dt;
        step(command, dt);
        if (onSample)
            onSample(state_);
    }
}

void MotorModel::step(const MotorCommand &c, double dt)
{
    stepTrajectory(c, dt);
    stepLoops(c, dt);
    stepOutputs(c, dt);
}

// The setpoint generator: ramps within the acceleration limit toward the target, and in
// position control brakes in time to stop on it.
void MotorModel::stepTrajectory(const MotorCommand &c, double dt)
{
    MotorState &s = state_;
    if (!c.enabled || c.mode == MotorCommand::Torque) {
        s.positionRef = s.position;
        s.velocityRef = s.velocity;
        referenceAccel_ = 0;
        return;
    }
    const double a = std::max(1.0, c.accelerationLimit);
    double want = 0;
    if (c.mode == MotorCommand::Position) {
        const double distance = c.target - s.positionRef;
        if (std::fabs(distance) < 0.5 && std::fabs(s.velocityRef) <= a * dt) {
            s.positionRef = c.target;
            s.velocityRef = 0;
            referenceAccel_ = 0;
            return;
        }
        want = std::copysign(std::min(c.velocityLimit, std::sqrt(2 * a * std::fabs(distance))),
                             distance);
    } else {
        want = clampAbs(c.target, c.velocityLimit);
    }
    const double dv = clampAbs(want - s.velocityRef, a * dt);
    s.velocityRef += dv;
    s.positionRef += s.velocityRef * dt;
    referenceAccel_ = dv / dt;
}

// Position and velocity loops with feed-forward feed the current loop; the shaft follows.
void MotorModel::stepLoops(const MotorCommand &c, double dt)
{
    MotorState &s = state_;
    const double radPerCount = 2 * kPi / std::max(1.0, c.countsPerRevolution);
    double wanted = 0;
    if (c.enabled && c.mode == MotorCommand::Torque) {
        wanted = c.target;
    } else if (c.enabled) {
        const double accel = referenceAccel_ +
                             kLoopBandwidth * kLoopBandwidth * (s.positionRef - s.position) +
                             2 * kLoopBandwidth * (s.velocityRef - s.velocity);
        wanted = (kInertia * accel + kViscousFriction * s.velocity) * radPerCount / kTorqueConstant;
    }
    s.currentLimited = std::fabs(wanted) > c.currentLimit;
    s.currentRef = clampAbs(wanted, c.currentLimit);

    const double omega = s.velocity * radPerCount;
    s.busVoltage = c.supplyVoltage - kSupplyResistance * std::fabs(current_);
    current_ += (s.currentRef - current_) * std::min(1.0, dt / kCurrentLoopTau);
    double volts = c.windingResistance * current_ + kTorqueConstant * omega;
    s.voltageLimited = c.enabled && std::fabs(volts) > s.busVoltage;
    if (s.voltageLimited) {
        volts = std::copysign(s.busVoltage, volts);
        current_ = (volts - kTorqueConstant * omega) / std::max(0.01, c.windingResistance);
    }
    if (!c.enabled) {
        current_ = 0;
        volts = 0;
    }
    s.outputVoltage = clampAbs(volts / std::max(1.0, s.busVoltage) * 100, 100);

    const double alpha = (kTorqueConstant * current_ - kViscousFriction * omega) / kInertia;
    s.velocity += alpha * dt / radPerCount;
    s.position += s.velocity * dt;
    if (!c.enabled || c.mode == MotorCommand::Torque) { // no trajectory: nothing to track
        s.positionRef = s.position;
        s.velocityRef = s.velocity;
    }
    s.electricalAngle = std::fmod(s.position * radPerCount * c.polePairs, 2 * kPi);
    if (s.electricalAngle < 0)
        s.electricalAngle += 2 * kPi;
}

// What the sensors read: the phases, the temperature and a little noise on the analogue values.
void MotorModel::stepOutputs(const MotorCommand &c, double dt)
{
    MotorState &s = state_;
    for (int phase = 0; phase < 3; ++phase)
        s.pwm[phase] =
            s.outputVoltage * std::cos(s.electricalAngle + kPi / 2 - phase * 2 * kPi / 3);
    const double losses = kIdleLosses + 1.5 * c.windingResistance * current_ * current_;
    heat_ += (kAmbient + kThermalResistance * losses - heat_) * dt / kThermalTau;
    s.current = current_ + noise(0.004);
    s.fluxCurrent = noise(0.004);
    s.fluxVoltage = c.enabled ? noise(0.2) : 0;
    s.busVoltage += noise(0.04);
    s.temperature = heat_ + noise(0.15);
}

double MotorModel::noise(double amplitude)
{
    const double unit = static_cast<double>(rng_() - rng_.min()) / (rng_.max() - rng_.min());
    return amplitude * (2 * unit - 1);
}

} // namespace sim
