#pragma once

#include <QList>
#include <QPointF>
#include <limits>

// Step response figures of a sampled setpoint and the signal that follows it. Points are
// (seconds, value); a setpoint and its response share their time steps, index by index.

// A figure that does not exist for this response (never reached, never settled, no channel).
constexpr double kNoFigure = std::numeric_limits<double>::quiet_NaN();

// Share of the step that the response must stay within to count as settled, unless asked
// otherwise.
constexpr double kDefaultSettlingBand = 0.02;

// A move of the setpoint from one steady level to another.
struct SetpointStep
{
    int start = 0;   // first sample that left the old level
    int arrived = 0; // first sample of the steady stretch at the new level
    int end = 0;     // one past the last sample of the steady stretch at the new level
    double from = 0; // the old level: mean of the steady stretch before
    double to = 0;   // the new level: mean of the steady stretch after
};

// The clean steps of a setpoint: a steady stretch, a move of at least a tenth of the
// setpoint's whole range, and a steady stretch at least four times as long as the move took.
// Steady means within a twentieth of the range for at least a fiftieth of the series (and at
// least four samples). Ramps, sines and noise give none.
QList<SetpointStep> findSteps(const QList<QPointF> &setpoint);

struct StepFigures
{
    double time = 0;                      // s: when the setpoint left its old level
    double from = 0;                      // setpoint before the step
    double to = 0;                        // setpoint after the step
    double riseTime = kNoFigure;          // s from 10 % to 90 % of the step
    double overshoot = 0;                 // % of the step beyond the new level, 0 when none
    double settlingTime = kNoFigure;      // s from the step until it stays within the band
    double steadyStateError = kNoFigure;  // mean setpoint - response, last tenth of the step
    double trackingErrorPeak = kNoFigure; // the tracking error of largest magnitude, signed
};

// Measures the response to one step while the setpoint holds its new level (from the step's
// start to its end). Crossing times are interpolated between samples. The response counts as
// settled only when it stays within the band (a share of the step around the new level) over
// at least the last tenth of that time, the stretch that also gives the steady-state error.
// trackingError may be null.
StepFigures measureStep(const SetpointStep &step, const QList<QPointF> &setpoint,
                        const QList<QPointF> &response, const QList<QPointF> *trackingError,
                        double band = kDefaultSettlingBand);
