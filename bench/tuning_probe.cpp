/*
 * Measures how well a set of loop gains steps a simulated drive, in the drive's own time.
 * probeCaptures builds a fresh ProbeRig, which sets up the control mode, acceleration and velocity
 * gains, then takes its captures one after another on that same drive. Each capture writes the
 * gains, plays a square wave on the setpoint, splits the scope recording into channels and has the
 * step judged. Drive state, the fault and warning flags and the elapsed time carry over between
 * captures, so their order matters. ProbeCaptures::at then picks the median for a given overshoot
 * limit without running the drive again.
 */
#include "tuning_probe.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "capture.h"
#include "parametertable.h"
#include "registers.h"
#include "tuningrun.h"

namespace {

constexpr int kControlMode = 559;  // CM
constexpr int kAcceleration = 800; // CAL
constexpr std::int32_t kFullAcceleration = 32767;
constexpr std::int32_t kPositionControl = 1; // CM's register value
constexpr std::int32_t kVelocityControl = 2;
constexpr double kBaseRateHz = 20000; // the Varo's sample rate
constexpr double kCompleteWithinS = 20;
// Step of both the setpoint wave and the fault watch, in seconds of the drive's clock.
constexpr double kTickS = 0.001;
// Captures of one point after the first: their median counts.
constexpr int kProbeCaptures = 5;
// The amplitudes of those captures differ by this share of the step.
constexpr double kDither = 0.015;

std::int32_t channelMaskOf(TuningLoop loop)
{
    const QStringList names = tuningChannels(loop);
    std::int32_t mask = 0;
    for (const CaptureData &c : buildCaptureChannels()) {
        if (names.contains(c.name))
            mask |= c.bit;
    }
    return mask;
}

// The recording is one flat run of numbers, so the channels selected here must be those of the
// mask the drive recorded with, and the divider the one it was given.
QList<CaptureData> assembled(const std::vector<std::int32_t> &samples, std::int32_t mask,
                             int divider)
{
    QList<CaptureData> channels = buildCaptureChannels();
    for (CaptureData &c : channels)
        c.selected = (c.bit & mask) != 0;
    CaptureAssembler assembler(channels, capturePeriod(divider, kBaseRateHz));
    for (std::size_t i = 0; i < samples.size(); ++i)
        assembler.add(int(i), samples[i]);
    return channels;
}

} // namespace

QList<PlantCase> benchPlants()
{
    QList<PlantCase> plants;
    sim::MotorPlant p;
    plants.append({QStringLiteral("default"), p});
    p.inertia = 0.1;
    plants.append({QStringLiteral("inertia 0.1"), p});
    p.inertia = 20;
    plants.append({QStringLiteral("inertia 20"), p});
    // Starts again from the default plant; without this the friction case would keep the inertia
    // of 20.
    p = sim::MotorPlant();
    p.friction = 0.2;
    plants.append({QStringLiteral("friction 0.2"), p});
    p = sim::MotorPlant();
    p.resonanceHz = 300;
    p.damping = 0.05;
    plants.append({QStringLiteral("resonance 300 Hz d 0.05"), p});
    p = sim::MotorPlant();
    p.noise = 0.25;
    plants.append({QStringLiteral("noise 0.25 counts"), p});
    return plants;
}

StepPlan assistantPlan(TuningLoop loop, double overshootLimit)
{
    const TuningPlan defaults;
    StepPlan plan;
    plan.loop = loop;
    plan.amplitude = defaults.amplitude;
    plan.holdS = defaults.holdS;
    plan.restS = defaults.restS;
    plan.overshootLimit = overshootLimit;
    return plan;
}

int gainAddress(const QString &name)
{
    // Built on the first call and kept, since captures look up every gain's address again.
    static const Parameters table = buildParameterTable();
    return table.byName(name).addr;
}

sim::DriveConfig tunableDrive(const PlantCase &plant, int address)
{
    sim::DriveConfig c;
    c.address = address;
    c.hwType = 11001;
    c.softEnabled = true;
    c.motor = plant.plant;
    return c;
}

QList<QPair<int, std::int32_t>> tunableSettings(TuningLoop loop)
{
    const bool position = loop == TuningLoop::Position;
    return {{kControlMode, position ? kPositionControl : kVelocityControl},
            {kAcceleration, kFullAcceleration}};
}

QList<TunedGain> gainsAround(const GainValues &start, TuningLoop loop, double maxFactor)
{
    const sim::Drive drive(tunableDrive({}));
    QList<TunedGain> gains;
    const QStringList names = loopGainNames(loop);
    // Stops at the shorter list, so gains beyond the loop's names, or names without a start value,
    // are left out.
    for (int i = 0; i < names.size() && i < start.size(); ++i) {
        const int address = gainAddress(names.at(i));
        gains << boundedGain(names.at(i), start.at(i), drive.minimum(address),
                             drive.maximum(address), maxFactor);
    }
    return gains;
}

GainValues factoryGains(TuningLoop loop)
{
    const sim::Drive drive(tunableDrive({}));
    GainValues values;
    for (const QString &name : loopGainNames(loop))
        values << drive.value(gainAddress(name));
    return values;
}

ProbeRig::ProbeRig(const PlantCase &plant, TuningLoop loop, const GainValues &velocityGains)
    : m_probe(tunableDrive(plant)), m_names(loopGainNames(loop))
{
    for (const auto &[address, value] : tunableSettings(loop))
        m_probe.write(address, value);
    const QStringList velocity = loopGainNames(TuningLoop::Velocity);
    // With no velocity gains given, nothing is written and the drive keeps the ones it started
    // with.
    for (int i = 0; i < velocityGains.size() && i < velocity.size(); ++i)
        m_probe.write(gainAddress(velocity.at(i)), velocityGains.at(i));
    // Run directly and not through runWatched, so these 0.3 s are missing from seconds() and set
    // no fault or warning flag.
    m_probe.run(0.3);
}

// Reads the register as it is now, whereas faultSeen stays true after a fault has gone.
bool ProbeRig::faultLeft() const
{
    return m_probe.read(reg::kFaults) != 0;
}

void ProbeRig::runWatched(double seconds)
{
    // Checks after every tick so that a fault or warning that clears again before the capture ends
    // is still kept. Neither flag is ever reset, so one bad tick marks the rig for good.
    for (double t = 0; t < seconds; t += kTickS) {
        m_probe.run(kTickS);
        m_seconds += kTickS;
        m_fault = m_fault || m_probe.read(reg::kFaults) != 0;
        m_warning = m_warning || (m_probe.read(reg::kStatus) & reg::kStatusTrackingWarning);
    }
}

// The stimulus's square wave around the setpoint 0, half the step up for the hold and half
// down for the rest; the scope is armed halfway through the first period and records the next
// rise: a whole step, from rest, after a whole period with the same gains.
StepJudgement ProbeRig::capture(const GainValues &gains, int divider, const StepPlan &plan)
{
    for (int i = 0; i < gains.size() && i < m_names.size(); ++i)
        m_probe.write(gainAddress(m_names.at(i)), gains.at(i));
    const std::int32_t mask = channelMaskOf(plan.loop);
    const double period = plan.holdS + plan.restS;
    // The low level is high minus the amplitude, so an odd step keeps its full size: 1015 gives
    // 508 and -507.
    const std::int32_t high = plan.amplitude - plan.amplitude / 2;
    double t = 0;
    // t lives outside the lambda, so each call continues the wave at the phase where the last one
    // stopped.
    auto wave = [&](double until) {
        for (; t < until; t += kTickS) {
            const bool up = std::fmod(t, period) < plan.holdS;
            m_probe.write(reg::kAbsoluteSetpoint, up ? high : high - plan.amplitude);
            runWatched(kTickS);
        }
    };
    // With a hold of 0.4 s and a rest of 0.2 s this stops at 0.3 s, while the setpoint is still
    // up; it falls at 0.4 s and the rise to be recorded comes at 0.6 s.
    wave(period / 2);
    m_probe.write(reg::kScopeChannels, mask);
    m_probe.write(reg::kScopeDivider, divider);
    m_probe.write(reg::kScopeTrigger, kRiseTrigger);
    // The wave must go on while waiting, or the rise would never come. The trigger register is
    // polled every 10 ms until it reads 0; after 20 s of drive time the wait ends and whatever was
    // recorded is judged.
    while (m_probe.read(reg::kScopeTrigger) != 0 && t < kCompleteWithinS)
        wave(t + 0.01);
    const QList<CaptureData> capture = assembled(m_probe.drive().scopeRecording(), mask, divider);
    m_probe.write(reg::kAbsoluteSetpoint, 0);
    return judgeStep(capture, plan.loop, plan.overshootLimit);
}

ProbeCaptures probeCaptures(const PlantCase &plant, const StepPlan &plan, const GainValues &gains,
                            const GainValues &velocityGains)
{
    TuningSequence::Settings s;
    s.loop = plan.loop;
    s.baseRateHz = kBaseRateHz;
    s.holdS = plan.holdS;
    const TuningSequence sequence(s, {});
    ProbeRig rig(plant, plan.loop, velocityGains);
    const int divider = sequence.divider();
    StepPlan unlimited = plan;
    // With no limit here, the verdict leaves the overshoot out, and at() applies the caller's
    // limit later.
    unlimited.overshootLimit = INFINITY;
    // The result is dropped, but a fault or warning during this capture still counts in
    // out.faulted.
    rig.capture(gains, divider, unlimited);
    // Each at a slightly different amplitude: a simulated drive repeats itself to the count, so
    // the same step would land on the same counts every time; a real one does not.
    ProbeCaptures out;
    for (int i = 0; i < kProbeCaptures; ++i) {
        StepPlan dithered = unlimited;
        // For an amplitude of 1000 the five steps are 970, 985, 1000, 1015 and 1030.
        dithered.amplitude = std::lround(plan.amplitude * (1 + kDither * (i - kProbeCaptures / 2)));
        const StepJudgement j = rig.capture(gains, divider, dithered);
        ProbeCaptures::Taken t;
        t.settled = j.verdict == StepJudgement::Meets;
        t.settlingS = j.figures.settlingTime.given() ? j.figures.settlingTime.value : -1;
        t.overshoot = j.overshoot.given() ? j.overshoot.value : -1;
        out.taken << t;
    }
    out.faulted = rig.faultSeen() || rig.warningSeen();
    return out;
}

ProbeFigures ProbeCaptures::at(double overshootLimit) const
{
    auto meets = [&](const Taken &t) { return t.settled && t.overshoot <= overshootLimit; };
    // A capture that misses sorts last, however quickly it settled.
    auto key = [&](const Taken &t) { return meets(t) ? t.settlingS : INFINITY; };
    QList<Taken> sorted = taken;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const Taken &a, const Taken &b) { return key(a) < key(b); });
    ProbeFigures out;
    out.faulted = faulted;
    if (sorted.isEmpty())
        return out;
    // Of five captures this is the third, so at least three must meet the limit for the point to
    // meet it. If it is a miss, its own measured figures are still returned.
    const Taken &middle = sorted.at(sorted.size() / 2);
    out.meets = meets(middle) && !faulted;
    out.settlingS = middle.settlingS;
    out.overshoot = middle.overshoot;
    return out;
}
