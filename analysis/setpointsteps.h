#pragma once

#include <QList>
#include <QPointF>

// A move of the setpoint from one steady level to another. Indexes count samples.
struct SetpointStep
{
    int rest = 0;    // first sample of the steady stretch at the old level
    int start = 0;   // first sample that left the old level: where a step or a ramp begins
    int arrived = 0; // first sample of the steady stretch at the new level
    int end = 0;     // one past the last sample at the new level: the next move or the end
    double from = 0; // the old level: median of [rest, start)
    double to = 0;   // the new level: median of [arrived, end)
};

// The clean steps of a setpoint: a steady stretch, a move of at least a tenth of the
// setpoint's whole range, and a steady stretch at least four times as long as the move took.
// Steady means within a twentieth of the range for at least a fiftieth of the series (and at
// least four samples). A move begins at the first sample that left the old level (the samples
// before it up to there move the same way all along) and ends at the first sample that stays
// at the new one. Ramps, sines and noise give none.
QList<SetpointStep> findSteps(const QList<QPointF> &setpoint);
