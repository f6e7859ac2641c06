#include "stepresponse.h"

#include <algorithm>
#include <cmath>

namespace {

// Steady: within this share of the setpoint's range.
constexpr double kSteadyShare = 0.05;
// A step moves the setpoint by at least this share of its range.
constexpr double kStepShare = 0.1;
// Shortest steady stretch: samples, and share of the series.
constexpr int kSteadyMinSamples = 4;
constexpr int kSteadyShareOfSeries = 50;
// The steady stretch after a step lasts at least this many times as long as the move.
constexpr int kArrivalRatio = 4;
// The stretch before the next step that tells the steady state.
constexpr double kSteadyStateShare = 0.1;

struct Plateau
{
    int begin;
    int end; // one past the last sample
    double level;
};

// Stretches of at least minLength samples whose values stay within tolerance of each other,
// taken greedily from the start. A stretch broken by a short spike and going on at the same
// level counts as one.
QList<Plateau> plateaus(const QList<QPointF> &s, double tolerance, int minLength)
{
    QList<Plateau> out;
    const int n = int(s.size());
    int i = 0;
    while (i < n) {
        double lo = s.at(i).y();
        double hi = lo;
        double sum = lo;
        int j = i + 1;
        for (; j < n; ++j) {
            const double v = s.at(j).y();
            if (std::max(hi, v) - std::min(lo, v) > tolerance)
                break;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
            sum += v;
        }
        const Plateau p{i, j, sum / (j - i)};
        i = j;
        if (p.end - p.begin < minLength)
            continue;
        if (!out.isEmpty() && p.begin - out.last().end <= minLength &&
            std::fabs(p.level - out.last().level) <= tolerance / 2) {
            Plateau &last = out.last();
            const int before = last.end - last.begin;
            const int added = p.end - p.begin;
            last.level = (last.level * before + p.level * added) / (before + added);
            last.end = p.end;
            continue;
        }
        out.append(p);
    }
    return out;
}

// The time at which a straight line between two samples reaches a level.
double crossing(const QPointF &a, const QPointF &b, double level)
{
    const double dy = b.y() - a.y();
    if (dy == 0)
        return b.x();
    return a.x() + (level - a.y()) / dy * (b.x() - a.x());
}

// First sample from `from` on at or beyond the level in the step's direction; -1 if none.
int firstReaching(const QList<QPointF> &r, int from, int end, double level, double direction)
{
    for (int i = from; i < end; ++i) {
        if ((r.at(i).y() - level) * direction >= 0)
            return i;
    }
    return -1;
}

// The time the response reaches the level, interpolated from the sample before; NaN if never.
double timeReaching(const QList<QPointF> &r, int from, int end, double level, double direction,
                    int *index)
{
    *index = firstReaching(r, from, end, level, direction);
    if (*index < 0)
        return kNoFigure;
    if (*index == 0)
        return r.at(0).x();
    return crossing(r.at(*index - 1), r.at(*index), level);
}

double riseTime(const SetpointStep &s, const QList<QPointF> &r, int end)
{
    const double amplitude = s.to - s.from;
    const double direction = amplitude > 0 ? 1 : -1;
    int at10 = 0;
    const double t10 = timeReaching(r, s.start, end, s.from + 0.1 * amplitude, direction, &at10);
    if (at10 < 0)
        return kNoFigure;
    int at90 = 0;
    const double t90 = timeReaching(r, at10, end, s.from + 0.9 * amplitude, direction, &at90);
    return at90 < 0 ? kNoFigure : t90 - t10;
}

double overshoot(const SetpointStep &s, const QList<QPointF> &r, int end)
{
    const double amplitude = s.to - s.from;
    const double direction = amplitude > 0 ? 1 : -1;
    double beyond = 0;
    for (int i = s.start; i < end; ++i)
        beyond = std::max(beyond, (r.at(i).y() - s.to) * direction);
    return beyond / std::fabs(amplitude) * 100;
}

// Seconds from the step until the response stays within the band; NaN when the last stretch
// in the band is shorter than the steady-state stretch.
double settlingTime(const SetpointStep &s, const QList<QPointF> &r, int end, double band,
                    int steadyLength)
{
    const double halfWidth = band * std::fabs(s.to - s.from);
    int last = end - 1;
    while (last >= s.start && std::fabs(r.at(last).y() - s.to) <= halfWidth)
        --last;
    if (end - 1 - last < steadyLength)
        return kNoFigure;
    const double t0 = r.at(s.start).x();
    if (last < s.start)
        return 0;
    const QPointF &out = r.at(last);
    const QPointF &in = r.at(last + 1);
    const double edge = s.to + (out.y() > s.to ? halfWidth : -halfWidth);
    return crossing(out, in, edge) - t0;
}

double meanError(const QList<QPointF> &setpoint, const QList<QPointF> &r, int begin, int end)
{
    double sum = 0;
    for (int i = begin; i < end; ++i)
        sum += setpoint.at(i).y() - r.at(i).y();
    return sum / (end - begin);
}

double peakMagnitude(const QList<QPointF> &e, int begin, int end)
{
    double peak = kNoFigure;
    for (int i = begin; i < std::min(end, int(e.size())); ++i) {
        const double v = e.at(i).y();
        if (std::isnan(peak) || std::fabs(v) > std::fabs(peak))
            peak = v;
    }
    return peak;
}

} // namespace

QList<SetpointStep> findSteps(const QList<QPointF> &setpoint)
{
    QList<SetpointStep> steps;
    if (setpoint.isEmpty())
        return steps;
    const auto [lo, hi] =
        std::minmax_element(setpoint.begin(), setpoint.end(),
                            [](const QPointF &a, const QPointF &b) { return a.y() < b.y(); });
    const double range = hi->y() - lo->y();
    if (!(range > 0) || !std::isfinite(range))
        return steps;
    const int minLength = std::max(kSteadyMinSamples, int(setpoint.size()) / kSteadyShareOfSeries);
    const QList<Plateau> steady = plateaus(setpoint, kSteadyShare * range, minLength);
    for (int k = 1; k < steady.size(); ++k) {
        const Plateau &before = steady.at(k - 1);
        const Plateau &after = steady.at(k);
        const int move = after.begin - before.end;
        if (std::fabs(after.level - before.level) >= kStepShare * range &&
            move * kArrivalRatio <= after.end - after.begin)
            steps.append({before.end, after.begin, after.end, before.level, after.level});
    }
    return steps;
}

StepFigures measureStep(const SetpointStep &step, const QList<QPointF> &setpoint,
                        const QList<QPointF> &response, const QList<QPointF> *trackingError,
                        double band)
{
    StepFigures f;
    const int end = std::min({step.end, int(setpoint.size()), int(response.size())});
    f.from = step.from;
    f.to = step.to;
    if (step.start < 0 || step.start >= end || step.to == step.from)
        return f;
    f.time = setpoint.at(step.start).x();
    const int steadyLength = std::max(1, int(std::lround((end - step.start) * kSteadyStateShare)));
    f.riseTime = riseTime(step, response, end);
    f.overshoot = overshoot(step, response, end);
    f.settlingTime = settlingTime(step, response, end, band, steadyLength);
    f.steadyStateError = meanError(setpoint, response, end - steadyLength, end);
    if (trackingError)
        f.trackingErrorPeak = peakMagnitude(*trackingError, step.start, end);
    return f;
}
