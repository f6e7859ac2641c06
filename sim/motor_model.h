#pragma once
#include "register_file.h"

#include <functional>
#include <random>

namespace sim {

// The mechanics behind the motor shaft and its encoder: what a test or a bench changes to tune
// a plant the program has not seen. The defaults are the factory motor with its light load.
struct MotorPlant
{
    double inertia = 1.0;     // factor of the default inertia (2e-5 kg m^2), 0.05 to 50
    double friction = 0.0;    // Coulomb friction torque as a fraction of the torque of the
                              // motor's rated current (3 A), 0 to 0.5
    double resonanceHz = 0.0; // 0: a rigid shaft; otherwise the load hangs on a spring and the
                              // motor sees a two-mass resonance at this frequency (5 to 3000 Hz);
                              // motor and load then have half of the inertia each
    double damping = 0.05;    // damping ratio of that resonance, 0 to 1
    double noise = 0.0;       // standard deviation of the encoder reading's noise, counts (0..100)
    unsigned seed = 1;        // of that noise: the same seed gives the same run

    static constexpr double kMinInertia = 0.05;
    static constexpr double kMaxInertia = 50;
    static constexpr double kMaxFriction = 0.5;
    static constexpr double kMinResonanceHz = 5;
    static constexpr double kMaxResonanceHz = 3000;
    static constexpr double kMaxNoise = 100;
};

// The drive's loop gains and goal deviation limits in its own integers (KVP, KVI, KPP, VFF,
// AFF, PFF, FPT, FVT, FFT). The defaults are the factory values.
struct LoopSettings
{
    double kvp = 1500; // velocity P: mA = KVP x velocity error (counts/cycle) / 10
    double kvi = 200;  // velocity I: mA = KVI x integrated velocity error (counts) / 256
    double kpp = 60;   // position P: velocity command (counts/s) = KPP x position error (counts)
    double vff = 0;    // velocity feed-forward: mA = VFF x profile speed (counts/cycle) / 256
    double aff = 0;    // acceleration feed-forward: mA = AFF x profile acceleration
                       // (counts/cycle^2)
    double pff = 0;    // position feed-forward: PFF / 1024 of the profile speed added to the
                       // position loop's velocity command
    double positionErrorLimit = 2000; // FPT, counts; 0: not checked
    double velocityErrorLimit = 1000; // FVT, counts per cycle; 0: not checked
    int faultFilterCycles = 2500;     // FFT: the deviations' filter time constant, cycles
};

// What the drive asks of its motor during the next stretch of time. The drive builds it from
// its registers (enable state, control mode, setpoint, gains and limits) before every advance.
struct MotorCommand
{
    enum Mode { Position, Velocity, Torque };

    bool enabled = false;       // power stage on; off, the motor coasts and only friction acts
    Mode mode = Velocity;       // which loop the target feeds
    double target = 0;          // counts (Position), counts/s (Velocity) or amperes (Torque)
    double velocityLimit = 1e6; // counts/s: the trajectory never asks for more
    double accelerationLimit = 6.1e5;  // counts/s^2: the trajectory's ramps
    double currentLimit = 6.0;         // A: the current loop's clamp
    double countsPerRevolution = 8000; // encoder counts of one mechanical revolution (4 x FBR)
    int polePairs = 4;                 // electrical revolutions per mechanical one
    double supplyVoltage = 48.0;       // V: the bus voltage without load
    double windingResistance = 1.5;    // ohm: phase resistance, for the output voltage and heat
    LoopSettings loops;                // gains and deviation limits
};

// The motor and the drive's control loops as the drive's sensors and scope see them, after the
// last step. Angles and distances in encoder counts, speeds in counts per second.
struct MotorState
{
    double positionRef = 0;   // counts: where the trajectory is (scope "Position setpoint")
    double position = 0;      // counts: the encoder reading in whole counts (903, "Position
                              // achieved")
    double velocityRef = 0;   // counts/s: the trajectory's speed ("Velocity setpoint")
    double velocity = 0;      // counts/s: the drive's speed reading (902, "Velocity achieved")
    // counts/s: the velocity loop's input (the position loop's output with the position
    // feed-forward; the trajectory's speed in velocity control)
    double velocityCommand = 0;
    double currentRef = 0;    // A: torque-producing current asked of the current loop
    double current = 0;       // A: torque-producing current measured (901, "Torque achieved")
    double fluxCurrent = 0;   // A: field-weakening current measured, zero but for noise
    double busVoltage = 48.0; // V: DC bus, sagging with the current drawn (900)
    double outputVoltage = 0; // % of the bus voltage applied to the winding (-100..100)
    double fluxVoltage = 0;   // % of the bus voltage on the field axis, zero but for noise
    double pwm[3] = {0, 0, 0}; // % duty of phases U, V, W around the midpoint (-100..100)
    double temperature = 35.0; // degrees Celsius of the power stage (8007)
    double electricalAngle = 0;   // radians, 0..2 pi: selects the Hall sector
    double shaftPosition = 0;     // counts: the motor shaft itself, between the encoder's edges
    double shaftVelocity = 0;     // counts/s: the motor shaft's true speed
    double loadVelocity = 0;      // counts/s: the load's speed (the shaft's, without a resonance)
    bool currentLimited = false;  // the last step asked for more than the current limit
    bool voltageLimited = false;  // the last step asked for more voltage than the bus has
    double velocityDeviation = 0; // counts/cycle: the velocity error's magnitude, filtered
    double positionDeviation = 0; // counts: the position error's magnitude, filtered
                                  // (position control)
    bool trackingWarning = false; // a deviation is beyond half its limit
    bool trackingFault = false;   // a deviation went beyond its limit: the stage is off until
                                  // the drive has taken the fault

    double trackingError() const { return positionRef - position; } // counts ("Tracking error")
};

// A small brushless servo behind the drive's cascaded loops: the position and velocity loops
// run every control cycle (2500 Hz), the current loop and the mechanics at the drive's sample
// rate. Deterministic: the noise comes from fixed seeds.
class MotorModel
{
public:
    // The drive reports speeds in counts per control cycle: counts/s divided by this.
    static constexpr double kVelocityCycleHz = 2500;

    explicit MotorModel(double sampleRateHz = 20000, const MotorPlant &plant = MotorPlant());

    // Steps up to the given time, calling onSample after every step (the scope records there).
    // The first call only sets the clock; a gap of more than ten seconds is skipped, not stepped.
    void advance(Micros now, const MotorCommand &command,
                 const std::function<void(const MotorState &)> &onSample = {});
    const MotorState &state() const { return state_; }
    double sampleRateHz() const { return rateHz_; }
    const MotorPlant &plant() const { return plant_; }

    // The encoder is set (homing, a control-mode change, a power-on): the loops take the new
    // position as where they are and stay still.
    void setPosition(double counts);
    // Power-on: still, cold, nothing commanded, the bus at the supply voltage; the clock
    // restarts at the next advance.
    void reset(double supplyVoltage = 48.0);
    // The drive has taken the tracking fault into its fault register.
    void clearTrackingFault();

private:
    struct Mechanics
    {
        double motorPosition = 0; // counts
        double motorVelocity = 0; // counts/s
        double loadPosition = 0;  // counts, two-mass only
        double loadVelocity = 0;  // counts/s, two-mass only
    };
    struct Loops
    {
        double integral = 0;       // counts: the velocity loop's integrated error
        double nextCurrentRef = 0; // A: computed this cycle, applied from the next
        double appliedRef = 0;     // A: computed in the last cycle, applied in this one
        double lastEstimate = 0;   // counts: the previous cycle's encoder estimate
        double profileAccel = 0;   // counts/s^2 of the trajectory's last cycle
    };

    void step(const MotorCommand &c, double dt);
    void controlCycle(const MotorCommand &c);
    void measure();
    void stepTrajectory(const MotorCommand &c, double dt);
    void stepPositionAndVelocityLoops(const MotorCommand &c);
    void checkDeviation(const MotorCommand &c);
    void stepCurrent(const MotorCommand &c, double dt);
    void stepMechanics(const MotorCommand &c, double dt);
    void stepOutputs(const MotorCommand &c, double dt);
    bool stageOn(const MotorCommand &c) const { return c.enabled && !state_.trackingFault; }
    double noise(double amplitude);
    double encoderNoise();

    MotorPlant plant_;
    MotorState state_;
    Mechanics mech_;
    Loops loops_;
    double rateHz_;
    int stepsPerCycle_;
    int cyclePhase_ = 0;
    double radPerCount_ = 2 * 3.14159265358979323846 / 8000;
    double current_ = 0;  // A: the true current, without the measurement's noise
    double heat_ = 0;     // degrees Celsius: the power stage, without noise
    Micros lastUs_ = -1;  // -1: the clock starts at the next advance
    double pendingS_ = 0; // time not yet stepped, below one sample period
    std::minstd_rand rng_{20240607};
    std::minstd_rand encoderRng_;
};

} // namespace sim
