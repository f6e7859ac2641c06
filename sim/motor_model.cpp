#include "motor_model.h"

#include <algorithm>
#include <cmath>

namespace sim {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTorqueConstant = 0.1;      // N m per A; also the back-EMF constant, V s per rad
constexpr double kInertia = 2e-5;            // kg m^2, motor with a light load
constexpr double kViscousFriction = 2e-4;    // N m s per rad
constexpr double kRatedCurrent = 3.0;        // A: the motor's continuous rating
constexpr double kCurrentLoopTau = 3e-4;     // s
constexpr double kSupplyResistance = 0.1;    // ohm: the bus sags by this times the current
constexpr double kAmbient = 35.0;            // degrees Celsius
constexpr double kThermalResistance = 2.0;   // K per W
constexpr double kThermalTau = 60.0;         // s
constexpr double kIdleLosses = 2.0;          // W
constexpr Micros kLongestStepped = 10000000; // longer gaps are skipped
constexpr double kCycleS = 1.0 / MotorModel::kVelocityCycleHz;
// The drive times the encoder's edges: its position estimate resolves this part of a count.
constexpr double kEdgeTiming = 1.0 / 16;
// Gain units: mA = KVP x counts/cycle / 10, mA = KVI x counts / 256, mA = VFF x counts/cycle
// / 256, mA = AFF x counts/cycle^2, PFF in 1024ths (KPP: counts/s per count).
constexpr double kKvpScale = 1e-3 / 10;
constexpr double kKviScale = 1e-3 / 256;
constexpr double kVffScale = 1e-3 / 256;
constexpr double kAffScale = 1e-3;
constexpr double kPffScale = 1.0 / 1024;

double clampAbs(double v, double limit)
{
    return std::max(-limit, std::min(limit, v));
}

double sign(double v)
{
    return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0);
}

// A plant's settings within their ranges; a value that is not a number takes the default.
MotorPlant bounded(MotorPlant p)
{
    const MotorPlant d;
    auto fit = [](double v, double lo, double hi, double fallback) {
        return std::isfinite(v) ? std::clamp(v, lo, hi) : fallback;
    };
    p.inertia = fit(p.inertia, MotorPlant::kMinInertia, MotorPlant::kMaxInertia, d.inertia);
    p.friction = fit(p.friction, 0, MotorPlant::kMaxFriction, d.friction);
    if (!(p.resonanceHz > 0))
        p.resonanceHz = 0;
    else
        p.resonanceHz = std::min(std::max(p.resonanceHz, MotorPlant::kMinResonanceHz),
                                 MotorPlant::kMaxResonanceHz);
    p.damping = fit(p.damping, 0, 1, d.damping);
    p.noise = fit(p.noise, 0, MotorPlant::kMaxNoise, d.noise);
    return p;
}

} // namespace

MotorModel::MotorModel(double sampleRateHz, const MotorPlant &plant)
    : plant_(bounded(plant)), rateHz_(sampleRateHz > 0 ? sampleRateHz : 20000),
      stepsPerCycle_(std::max(1, static_cast<int>(std::lround(rateHz_ * kCycleS))))
{
    reset();
}

void MotorModel::reset(double supplyVoltage)
{
    state_ = MotorState();
    state_.busVoltage = supplyVoltage;
    mech_ = Mechanics();
    loops_ = Loops();
    cyclePhase_ = 0;
    current_ = 0;
    heat_ = kAmbient;
    lastUs_ = -1;
    pendingS_ = 0;
    encoderRng_.seed(plant_.seed == 0 ? 1 : plant_.seed);
}

void MotorModel::setPosition(double counts)
{
    const double shift = counts - mech_.motorPosition;
    mech_.motorPosition = counts;
    mech_.loadPosition += shift;
    mech_.motorVelocity = 0;
    mech_.loadVelocity = 0;
    loops_.lastEstimate = counts;
    loops_.profileAccel = 0;
    state_.shaftPosition = counts;
    state_.shaftVelocity = 0;
    state_.loadVelocity = 0;
    state_.position = counts;
    state_.positionRef = counts;
    state_.velocity = 0;
    state_.velocityRef = 0;
    state_.velocityCommand = 0;
}

void MotorModel::clearTrackingFault()
{
    state_.trackingFault = false;
    state_.trackingWarning = false;
    state_.velocityDeviation = 0;
    state_.positionDeviation = 0;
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
    radPerCount_ = 2 * kPi / std::max(1.0, command.countsPerRevolution);
    while (pendingS_ >= dt) {
        pendingS_ -= dt;
        step(command, dt);
        if (onSample)
            onSample(state_);
    }
}

void MotorModel::step(const MotorCommand &c, double dt)
{
    if (cyclePhase_ == 0)
        controlCycle(c);
    cyclePhase_ = (cyclePhase_ + 1) % stepsPerCycle_;
    stepCurrent(c, dt);
    stepMechanics(c, dt);
    stepOutputs(c, dt);
}

// One cycle of the drive's controller: read the encoder, move the setpoint on, run the
// position and velocity loops. The current they ask for is applied from the next cycle.
void MotorModel::controlCycle(const MotorCommand &c)
{
    loops_.appliedRef = loops_.nextCurrentRef;
    measure();
    stepTrajectory(c, kCycleS);
    stepPositionAndVelocityLoops(c);
    checkDeviation(c);
}

// The encoder reading in whole counts and the drive's edge-timed estimate, finer by 16, from
// which it takes the speed.
void MotorModel::measure()
{
    const double seen = mech_.motorPosition + encoderNoise();
    const double estimate = std::floor(seen / kEdgeTiming + 1e-9) * kEdgeTiming;
    state_.position = std::floor(seen + 1e-9);
    state_.velocity = (estimate - loops_.lastEstimate) / kCycleS;
    loops_.lastEstimate = estimate;
}

// The setpoint generator: ramps within the acceleration limit toward the target, and in
// position control brakes in time to stop on it.
void MotorModel::stepTrajectory(const MotorCommand &c, double dt)
{
    MotorState &s = state_;
    if (!stageOn(c) || c.mode == MotorCommand::Torque) {
        s.positionRef = s.position;
        s.velocityRef = s.velocity;
        loops_.profileAccel = 0;
        return;
    }
    const double a = std::max(1.0, c.accelerationLimit);
    double want = 0;
    if (c.mode == MotorCommand::Position) {
        const double distance = c.target - s.positionRef;
        if (std::fabs(distance) < 0.5 && std::fabs(s.velocityRef) <= a * dt) {
            s.positionRef = c.target;
            s.velocityRef = 0;
            loops_.profileAccel = 0;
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
    loops_.profileAccel = dv / dt;
}

// Position loop (position control) into the velocity PI loop with its feed-forwards; the
// integral stops while the output stands at the current limit and the error would drive it on.
void MotorModel::stepPositionAndVelocityLoops(const MotorCommand &c)
{
    MotorState &s = state_;
    const LoopSettings &g = c.loops;
    if (!stageOn(c) || c.mode == MotorCommand::Torque) {
        loops_.integral = 0;
        loops_.nextCurrentRef = 0;
        loops_.appliedRef = 0;
        s.velocityCommand = s.velocity;
        return;
    }
    s.velocityCommand = s.velocityRef;
    if (c.mode == MotorCommand::Position)
        s.velocityCommand =
            g.kpp * (s.positionRef - s.position) + g.pff * kPffScale * s.velocityRef;
    const double error = (s.velocityCommand - s.velocity) * kCycleS; // counts per cycle
    loops_.integral += error;
    const double feedForward = g.vff * kVffScale * s.velocityRef * kCycleS +
                               g.aff * kAffScale * loops_.profileAccel * kCycleS * kCycleS;
    auto output = [&] {
        return g.kvp * kKvpScale * error + g.kvi * kKviScale * loops_.integral + feedForward;
    };
    double wanted = output();
    if (std::fabs(wanted) > c.currentLimit && sign(error) == sign(wanted)) {
        loops_.integral -= error;
        wanted = output();
    }
    loops_.nextCurrentRef = wanted;
}

// The goal deviations: the magnitudes of the velocity error and, in position control, of the
// position error, each through a low-pass filter of the goal faults filter time, so that the
// error of a step passes and a lasting one (a loop that oscillates, a move it cannot follow)
// does not. Beyond half its limit a deviation warns, beyond its limit the stage goes off.
void MotorModel::checkDeviation(const MotorCommand &c)
{
    MotorState &s = state_;
    const LoopSettings &g = c.loops;
    if (!stageOn(c) || c.mode == MotorCommand::Torque) {
        s.velocityDeviation = 0;
        s.positionDeviation = 0;
        s.trackingWarning = false;
        return;
    }
    const double share = 1.0 / std::max(1, g.faultFilterCycles);
    const double velocityError = std::fabs(s.velocityCommand - s.velocity) * kCycleS;
    const double positionError =
        c.mode == MotorCommand::Position ? std::fabs(s.positionRef - s.position) : 0;
    s.velocityDeviation += (velocityError - s.velocityDeviation) * share;
    s.positionDeviation += (positionError - s.positionDeviation) * share;
    auto beyond = [](double deviation, double limit, double part) {
        return limit > 0 && deviation > limit * part;
    };
    s.trackingWarning = beyond(s.velocityDeviation, g.velocityErrorLimit, 0.5) ||
                        beyond(s.positionDeviation, g.positionErrorLimit, 0.5);
    if (beyond(s.velocityDeviation, g.velocityErrorLimit, 1) ||
        beyond(s.positionDeviation, g.positionErrorLimit, 1))
        s.trackingFault = true;
}

// The current loop follows its reference with its time constant, within the bus voltage. In
// torque control the setpoint is its reference; otherwise the one the loops computed a cycle ago.
void MotorModel::stepCurrent(const MotorCommand &c, double dt)
{
    MotorState &s = state_;
    const bool on = stageOn(c);
    const double wanted = !on ? 0 : (c.mode == MotorCommand::Torque ? c.target : loops_.appliedRef);
    s.currentLimited = std::fabs(wanted) > c.currentLimit;
    s.currentRef = clampAbs(wanted, c.currentLimit);

    const double omega = mech_.motorVelocity * radPerCount_;
    s.busVoltage = c.supplyVoltage - kSupplyResistance * std::fabs(current_);
    current_ += (s.currentRef - current_) * std::min(1.0, dt / kCurrentLoopTau);
    double volts = c.windingResistance * current_ + kTorqueConstant * omega;
    s.voltageLimited = on && std::fabs(volts) > s.busVoltage;
    if (s.voltageLimited) {
        volts = std::copysign(s.busVoltage, volts);
        current_ = (volts - kTorqueConstant * omega) / std::max(0.01, c.windingResistance);
    }
    if (!on) {
        current_ = 0;
        volts = 0;
    }
    s.outputVoltage = clampAbs(volts / std::max(1.0, s.busVoltage) * 100, 100);
}

// The shaft, and with a resonance the load on its spring, under the motor's torque, viscous
// and Coulomb friction; Coulomb friction holds the shaft still until the torque overcomes it.
void MotorModel::stepMechanics(const MotorCommand &c, double dt)
{
    MotorState &s = state_;
    const double inertia = kInertia * plant_.inertia;
    const bool twoMass = plant_.resonanceHz > 0;
    const double motorInertia = twoMass ? inertia / 2 : inertia;
    double torque =
        kTorqueConstant * current_ - kViscousFriction * mech_.motorVelocity * radPerCount_;
    if (twoMass) {
        const double reduced = inertia / 4; // motor and load of half the inertia each
        const double w = 2 * kPi * plant_.resonanceHz;
        const double spring =
            w * w * reduced * radPerCount_ * (mech_.motorPosition - mech_.loadPosition);
        const double damper = 2 * plant_.damping * w * reduced * radPerCount_ *
                              (mech_.motorVelocity - mech_.loadVelocity);
        torque -= spring + damper;
        mech_.loadVelocity += (spring + damper) / (inertia / 2) * dt / radPerCount_;
    }
    const double free = mech_.motorVelocity + torque / motorInertia * dt / radPerCount_;
    const double stiction =
        plant_.friction * kRatedCurrent * kTorqueConstant / motorInertia * dt / radPerCount_;
    mech_.motorVelocity = std::fabs(free) <= stiction ? 0 : free - std::copysign(stiction, free);
    mech_.motorPosition += mech_.motorVelocity * dt;
    if (twoMass)
        mech_.loadPosition += mech_.loadVelocity * dt;
    else {
        mech_.loadPosition = mech_.motorPosition;
        mech_.loadVelocity = mech_.motorVelocity;
    }
    s.shaftPosition = mech_.motorPosition;
    s.shaftVelocity = mech_.motorVelocity;
    s.loadVelocity = mech_.loadVelocity;
    if (!stageOn(c) || c.mode == MotorCommand::Torque) { // no trajectory: nothing to track
        s.positionRef = s.position;
        s.velocityRef = s.velocity;
    }
    s.electricalAngle = std::fmod(s.shaftPosition * radPerCount_ * c.polePairs, 2 * kPi);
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
    s.fluxVoltage = stageOn(c) ? noise(0.2) : 0;
    s.busVoltage += noise(0.04);
    s.temperature = heat_ + noise(0.15);
}

double MotorModel::noise(double amplitude)
{
    const double unit = static_cast<double>(rng_() - rng_.min()) / (rng_.max() - rng_.min());
    return amplitude * (2 * unit - 1);
}

// Normal noise of the plant's standard deviation, by Box and Muller from its own generator,
// so the same seed gives the same readings everywhere.
double MotorModel::encoderNoise()
{
    if (plant_.noise <= 0)
        return 0;
    auto unit = [this] {
        return (static_cast<double>(encoderRng_() - encoderRng_.min()) + 0.5) /
               (static_cast<double>(encoderRng_.max() - encoderRng_.min()) + 1.0);
    };
    const double u1 = unit();
    const double u2 = unit();
    return plant_.noise * std::sqrt(-2 * std::log(u1)) * std::cos(2 * kPi * u2);
}

} // namespace sim
