#pragma once

#include <QList>
#include <optional>

#include "gainsearch.h"
#include "stepjudgement.h"

// The captures of one tuning run: which gains each is taken with and how long it records, from
// what the ones before showed. The window and the command line take them from the drive
// through the worker, the bench from a simulated drive on its own clock: both take the same
// captures in the same order.
class TuningSequence
{
public:
    struct Settings
    {
        TuningLoop loop = TuningLoop::Velocity;
        double overshootLimit = 10; // percent
        int iterations = kDefaultIterations;
        double baseRateHz = 20000; // the drive's sample rate
        double holdS = 0.4;        // how long the step is held: the longest capture worth taking
    };

    // One capture to take.
    struct Capture
    {
        GainValues gains;
        int divider = 0; // the scope's divider: (divider + 1) / base rate between frames
        GainSearch::Why why = GainSearch::Why::Start;
    };

    TuningSequence(const Settings &settings, const QList<TunedGain> &gains);

    // The next capture, while iterations are left and the search goes on.
    std::optional<Capture> next();
    // What the capture showed.
    void took(const Capture &capture, const StepJudgement &judgement);

    int taken() const { return m_taken; }
    const Settings &settings() const { return m_settings; }
    const GainSearch &search() const { return m_search; }
    // The gains found within the target, the last capture taken with them.
    std::optional<GainValues> result() const { return m_search.result(); }
    // Seconds a capture with the divider records.
    double captureSeconds(int divider) const;
    // Every capture records the longest time that fits in the step's hold: a response that
    // settles early still shows whether it stays settled.
    int divider() const { return m_divider; }

private:
    Settings m_settings;
    GainSearch m_search;
    int m_divider = 0;
    int m_taken = 0;
};

// Frames one channel of a tuning capture gets: the scope's samples shared by its two channels.
constexpr int kTuningFrames = 1000;
