#pragma once
#include "register_file.h"

#include <functional>
#include <random>

namespace sim {

// What the drive asks of its motor during the next stretch of time. The drive builds it from
// its registers (enable state, control mode, setpoint and limits) before every advance.
struct MotorCommand
{
    enum Mode { Position, Velocity, Torque };

    bool enabled = false;             // power stage on; off, the motor coasts and only friction acts
    Mode mode = Velocity;             // which loop the target feeds
    double target = 0;                // counts (Position), counts/s (Velocity) or amperes (Torque)
    double velocityLimit = 1e6;       // counts/s: the trajectory never asks for more
    double accelerationLimit = 6.1e5; // counts/s^2: the trajectory's ramps
    double currentLimit = 6.0;        // A: the current loop's clamp
    double countsPerRevolution = 8000; // encoder counts of one mechanical revolution (4 x FBR)
    int polePairs = 4;                // electrical revolutions per mechanical one
    double supplyVoltage = 48.0;      // V: the bus voltage without load
    double windingResistance = 1.5;   // ohm: phase resistance, for the output voltage and heat
};

// The motor and the drive's control loops as the drive's sensors and scope see them, after the
// last step. Angles and distances in encoder counts, speeds in counts per second.
struct MotorState
{
    double positionRef = 0;   // counts: where the trajectory is (scope "Position setpoint")
    double position = 0;      // counts: the encoder position (register 903, "Position achieved")
    double velocityRef = 0;   // counts/s: the trajectory's speed ("Velocity setpoint")
    double velocity = 0;      // counts/s: the measured speed (902, "Velocity achieved")
    double currentRef = 0;    // A: torque-producing current asked of the current loop
    double current = 0;       // A: torque-producing current measured (901, "Torque achieved")
    double fluxCurrent = 0;   // A: field-weakening current measured, zero but for noise
    double busVoltage = 48.0; // V: DC bus, sagging with the current drawn (900)
    double outputVoltage = 0; // % of the bus voltage applied to the winding (-100..100)
    double fluxVoltage = 0;   // % of the bus voltage on the field axis, zero but for noise
    double pwm[3] = {0, 0, 0}; // % duty of phases U, V, W around the midpoint (-100..100)
    double temperature = 35.0; // degrees Celsius of the power stage (8007)
    double electricalAngle = 0; // radians, 0..2 pi: selects the Hall sector
    bool currentLimited = false; // the last step asked for more than the current limit
    bool voltageLimited = false; // the last step asked for more voltage than the bus has

    double trackingError() const { return positionRef - position; } // counts ("Tracking error")
};

// A small brushless servo with its position, velocity and current loops, integrated at the
// drive's sample rate. Deterministic: the noise comes from a fixed seed.
class MotorModel
{
public:
    // The drive reports speeds in counts per control cycle: counts/s divided by this.
    static constexpr double kVelocityCycleHz = 2500;

    explicit MotorModel(double sampleRateHz = 20000);

    // Steps up to the given time, calling onSample after every step (the scope records there).
    // The first call only sets the clock; a gap of more than ten seconds is skipped, not stepped.
    void advance(Micros now, const MotorCommand &command,
                 const std::function<void(const MotorState &)> &onSample = {});
    const MotorState &state() const { return state_; }
    double sampleRateHz() const { return rateHz_; }

    // The encoder is set (homing, a control-mode change, a power-on): the loops take the new
    // position as where they are and stay still.
    void setPosition(double counts);
    // Power-on: still, cold, nothing commanded, the bus at the supply voltage; the clock
    // restarts at the next advance.
    void reset(double supplyVoltage = 48.0);

private:
    void step(const MotorCommand &c, double dt);
    void stepTrajectory(const MotorCommand &c, double dt);
    void stepLoops(const MotorCommand &c, double dt);
    void stepOutputs(const MotorCommand &c, double dt);
    double noise(double amplitude);

    MotorState state_;
    double rateHz_;
    double current_ = 0;        // A: the true current, without the measurement's noise
    double heat_ = 0;           // degrees Celsius: the power stage, without noise
    double referenceAccel_ = 0; // counts/s^2 of the trajectory's last step: feed-forward
    Micros lastUs_ = -1;        // -1: the clock starts at the next advance
    double pendingS_ = 0;       // time not yet stepped, below one sample period
    std::minstd_rand rng_{20240607};
};

} // namespace sim
