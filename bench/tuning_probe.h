#pragma once
// A simulated drive on its own clock (sim::DriveProbe) that takes the tuning assistant's
// captures the way the drive takes them through the worker: the gains written, the test
// stimulus's square wave around the setpoint, the scope armed halfway through its first period
// on the setpoint's rise, the recording, the setpoint put back. The bench measures the
// assistant's run with it, and every point of the exhaustive grid the same way.

#include <QList>
#include <QString>
#include <QStringList>

#include "drive_probe.h"
#include "stepjudgement.h"
#include "tuningsequence.h"

// A plant of the bench's table.
struct PlantCase
{
    QString name;
    sim::MotorPlant plant;
};

// The bench's table: default; inertia 0.1 and 20; friction 0.2; a resonance at 300 Hz with
// damping 0.05; encoder noise.
QList<PlantCase> benchPlants();

// How every capture of the bench is taken: the assistant's own step and delays.
struct StepPlan
{
    TuningLoop loop = TuningLoop::Velocity;
    std::int32_t amplitude = 1000; // setpoint units, half above the setpoint 0, half below
    double holdS = 0.4;
    double restS = 0.2;
    double overshootLimit = 10;
};

// The plan with the assistant's defaults (TuningPlan) for the loop and the overshoot limit.
StepPlan assistantPlan(TuningLoop loop, double overshootLimit);

// The drive register of a gain, from the parameter table.
int gainAddress(const QString &name);

// A drive set up as a user sets it up for the loop: enabled, in the loop's control mode, its
// acceleration without limit so that the setpoint steps.
sim::DriveConfig tunableDrive(const PlantCase &plant, int address = 1);
// The register values that set it up: control mode and acceleration.
QList<QPair<int, std::int32_t>> tunableSettings(TuningLoop loop);

// The loop's gains of a fresh drive with their drive ranges, bounded around the start as the
// assistant bounds them (1/8 to maxFactor times the start).
QList<TunedGain> gainsAround(const GainValues &start, TuningLoop loop, double maxFactor);
// The factory gains of the loop, in the order of loopGainNames.
GainValues factoryGains(TuningLoop loop);

// One drive on its own clock, set up for the loop; for the position loop, its velocity loop
// holds the velocity gains given (as a user tunes the velocity loop first).
class ProbeRig
{
public:
    ProbeRig(const PlantCase &plant, TuningLoop loop, const GainValues &velocityGains = {});
    // One capture with these gains; the fault and warning bits seen meanwhile are kept.
    StepJudgement capture(const GainValues &gains, int divider, const StepPlan &plan);
    bool faultSeen() const { return m_fault; }
    bool warningSeen() const { return m_warning; }
    // A fault the drive holds now.
    bool faultLeft() const;
    // Seconds of the drive's clock taken by the captures so far.
    double seconds() const { return m_seconds; }

private:
    void runWatched(double seconds);

    sim::DriveProbe m_probe;
    QStringList m_names;
    bool m_fault = false;
    bool m_warning = false;
    double m_seconds = 0;
};

// The settling time and overshoot of the gains, measured as the grid measures every point: on a
// fresh drive, one capture to start from a period with these gains, then five at slightly
// different amplitudes, each judged without an overshoot limit, so that one measurement serves
// every target. A fault or tracking-error warning on the way marks the gains as unusable: the
// assistant would have been stopped by it.
struct ProbeFigures
{
    bool meets = false;
    bool faulted = false;
    double settlingS = -1;
    double overshoot = -1;
};
struct ProbeCaptures
{
    struct Taken
    {
        bool settled = false; // within the target but for the overshoot
        double settlingS = -1;
        double overshoot = -1;
    };
    QList<Taken> taken;
    bool faulted = false;
    // Against the overshoot limit: the median capture, one that misses counting as the slowest.
    ProbeFigures at(double overshootLimit) const;
};
ProbeCaptures probeCaptures(const PlantCase &plant, const StepPlan &plan, const GainValues &gains,
                            const GainValues &velocityGains = {});
