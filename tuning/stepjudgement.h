#pragma once

#include <QList>
#include <QString>

#include "capturedata.h"
#include "stepresponse.h"
#include "tuninggoal.h"

// What one capture of the tuning step says about the gains it was taken with.
struct StepJudgement
{
    enum Verdict {
        Meets,      // settled, its overshoot within the target
        TooMuch,    // overshoot beyond the target, or it rings without settling
        TooLittle,  // it did not settle and never went past the band: too slow for the capture
        NoStep,     // the setpoint channel holds no clean step (nothing to judge)
        TooCoarse,  // the step moved the response by too few counts to judge an overshoot
        Incomplete, // the capture lacks samples or channels
    };
    Verdict verdict = NoStep;
    // The first clean step, relative to the setpoint's levels, its settling band widened by the
    // noise seen at rest.
    StepFigures figures;
    Figure overshoot;       // % of the step beyond the new level and the noise, 0 when none
    double stepCounts = 0;  // the step's size in counts of the achieved channel
    double noiseCounts = 0; // how far the response strayed from its level at rest, in counts
    double captureS = 0;    // seconds the capture covers
    // The settling time with a sample exactly on the band's edge counted outside it, infinity
    // when it did not settle so: another capture of the same response, a hair off, may show it.
    double edgeSettling = INFINITY;

    // The response could be judged against the target (Meets, TooMuch or TooLittle).
    bool judged() const { return verdict == Meets || verdict == TooMuch || verdict == TooLittle; }
    // The settling time, or infinity when it did not settle.
    double settlingOrInfinity() const;
};

// A step must move the response by at least this many counts of the scope channel, so that one
// count is at most a twentieth of the step.
constexpr double kFewestStepCounts = 20;

// The scope channels a tuning capture records for the loop, by channel name: its setpoint and
// its achieved channel.
QStringList tuningChannels(TuningLoop loop);

// Judges the first clean step of the loop's setpoint in the capture against the overshoot
// limit (percent). Settled means within the default band of the step, or one count, or, on a
// noisy response, the noise seen before the step and one count more; the overshoot counts what
// goes beyond that noise.
StepJudgement judgeStep(const QList<CaptureData> &capture, TuningLoop loop, double overshootLimit);

// The verdict in a few words for the table and the log ("within the target", ...).
QString verdictText(StepJudgement::Verdict verdict);
