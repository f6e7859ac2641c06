#pragma once

#include <QList>
#include <QPointF>
#include <limits>

#include "setpointsteps.h"

// Step response figures of a sampled setpoint and the signal that follows it. Points are
// (seconds, value); a setpoint and its response share their time steps, index by index.

constexpr double kNoFigure = std::numeric_limits<double>::quiet_NaN();

// Share of the step that the response must stay within to count as settled, unless asked
// otherwise.
constexpr double kDefaultSettlingBand = 0.02;

// Why a figure is not given: what the response showed instead.
enum class Absence {
    None,         // the figure is given
    NotMeasured,  // nothing to measure it on (no such channel, an empty step)
    NotReached,   // the response never got to the level before the step ended
    NotFromRest,  // the response was not at rest at the old level when the step began
    DidNotSettle, // the response still moved when the step ended (the capture or the next step)
    StillMoving,  // the response was in the band but not yet steady when the step ended
    OutsideBand,  // the response came to rest outside the settling band
    PeakNotSeen,  // the step ended before the response turned back from its peak
    NoMovement,   // the response's final value is within one count of its initial value
};

// A measured value, or the reason why there is none.
struct Figure
{
    double value = kNoFigure;
    Absence absence = Absence::NotMeasured;

    static Figure of(double v) { return {v, Absence::None}; }
    static Figure absent(Absence why) { return {kNoFigure, why}; }
    bool given() const { return absence == Absence::None; }
};

// The conventional figures, relative to the response's own initial value (at rest before the
// step) and final value (at rest at the end of the step), as control textbooks define them.
struct ResponseFigures
{
    Figure initialValue; // mean of the response before the step
    Figure finalValue;   // mean of the response over the step's final stretch
    double band = 0;     // half-width of the settling band around the final value
    Figure riseTime;     // s from 10 % to 90 % of final - initial
    Figure overshoot;    // % of final - initial beyond the final value, 0 when none
    Figure settlingTime; // s from the step until it stays within the band of the final value
};

// The figures of one step, relative to the setpoint's levels before and after it, and in the
// conventional form.
struct StepFigures
{
    double time = 0;          // s: the first sample at which the setpoint left its old level
    double from = 0;          // setpoint before the step
    double to = 0;            // setpoint after the step
    double band = 0;          // half-width of the settling band around the new level
    Figure riseTime;          // s from 10 % to 90 % of the setpoint's step
    Figure overshoot;         // % of the setpoint's step beyond the new level, 0 when none
    Figure settlingTime;      // s from the step until it stays within the band of the new level
    Figure steadyStateError;  // mean setpoint - response over the final stretch
    Figure trackingErrorPeak; // the tracking error of largest magnitude, signed
    ResponseFigures response;
};

// Measures the response to one step while the setpoint holds its new level (from the step's
// start to its end); see the definitions in stepresponse.cpp. The settling bands are `band`
// times the step and never narrower than `count` (one count of the response's channel) on
// either side. trackingError may be null.
StepFigures measureStep(const SetpointStep &step, const QList<QPointF> &setpoint,
                        const QList<QPointF> &response, const QList<QPointF> *trackingError,
                        double band = kDefaultSettlingBand, double count = 0);
