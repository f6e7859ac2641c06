#include "stepresponse.h"

#include <algorithm>
#include <cmath>

// Definitions, for a step whose setpoint leaves its old level at sample `start` and holds the
// new one until `end` (the next move or the end of the capture):
// - The final stretch: the last tenth of [start, end), at least four samples. A stretch is in
//   a band around a level when every sample of it is within the band's half-width of the
//   level, and steady when it is in the band around its own mean and the least-squares line
//   through it moves by at most half the band's half-width across it (a response that still
//   creeps or rings is not steady).
// - A crossing of a level is interpolated between the two samples on either side of it, never
//   beyond them: a response already past the level when the step began gives no time.
// - Relative to the setpoint: the band is `band` times the step (to - from), at least one
//   count on either side of the new level. Settled: the final stretch in the band around the
//   new level. Rise time: 10 % to 90 % of the step. Overshoot: the response's farthest sample
//   beyond the new level, in % of the step, given when the response is settled, its final
//   stretch steady, or it has come back from that peak by the band's half-width. Settling
//   time: from the step's time to the last entry into the band, when settled. Steady-state
//   error: mean setpoint - response over the final stretch, when that is steady.
// - Conventional: initial value the mean of the response over the stretch before the step (as
//   long as the final stretch, within the old level's steady stretch), final value its mean
//   over the final stretch, each given when its stretch is steady; the band is `band` times
//   final - initial, at least one count. Rise time, overshoot and settling time as above,
//   relative to the two values, given only when both are.

namespace {

// The stretch at the end of a step that tells where the response came to rest.
constexpr double kFinalShare = 0.1;
constexpr int kFinalMinSamples = 4;
// The rise time runs between these shares of the step.
constexpr double kRiseLow = 0.1;
constexpr double kRiseHigh = 0.9;
// Steady: the stretch's trend moves by at most this share of the band's half-width.
constexpr double kDriftShare = 0.5;

// A sample on the band's edge is in the band, whatever the rounding of the level.
constexpr double kEdgeShare = 1e-9;

bool within(double offset, double halfWidth)
{
    return std::fabs(offset) <= halfWidth * (1 + kEdgeShare);
}

struct Stretch
{
    int begin;
    int end; // one past the last sample
};

double mean(const QList<QPointF> &r, Stretch s)
{
    double sum = 0;
    for (int i = s.begin; i < s.end; ++i)
        sum += r.at(i).y();
    return sum / (s.end - s.begin);
}

// How far the least-squares line through the stretch moves from its first to its last sample.
double drift(const QList<QPointF> &r, Stretch s)
{
    const int n = s.end - s.begin;
    if (n < 2)
        return 0;
    double tMean = 0;
    for (int i = s.begin; i < s.end; ++i)
        tMean += r.at(i).x();
    tMean /= n;
    const double yMean = mean(r, s);
    double sxy = 0;
    double sxx = 0;
    for (int i = s.begin; i < s.end; ++i) {
        const double dt = r.at(i).x() - tMean;
        sxy += dt * (r.at(i).y() - yMean);
        sxx += dt * dt;
    }
    if (!(sxx > 0))
        return 0;
    return sxy / sxx * (r.at(s.end - 1).x() - r.at(s.begin).x());
}

bool inBand(const QList<QPointF> &r, Stretch s, double level, double halfWidth)
{
    for (int i = s.begin; i < s.end; ++i) {
        if (!within(r.at(i).y() - level, halfWidth))
            return false;
    }
    return true;
}

bool steady(const QList<QPointF> &r, Stretch s, double halfWidth)
{
    return inBand(r, s, mean(r, s), halfWidth) && std::fabs(drift(r, s)) <= kDriftShare * halfWidth;
}

// The time at which a straight line between two samples reaches a level.
double crossing(const QPointF &a, const QPointF &b, double level)
{
    const double dy = b.y() - a.y();
    if (dy == 0)
        return b.x();
    return a.x() + (level - a.y()) / dy * (b.x() - a.x());
}

// The first crossing of the level in the direction from sample `from` on, and the sample
// after it. Not reached when no sample gets there; not from rest when the response was past
// the level already before `from`.
Figure crossingTime(const QList<QPointF> &r, int from, int end, double level, double direction,
                    int *index)
{
    for (int i = from; i < end; ++i) {
        if ((r.at(i).y() - level) * direction < 0)
            continue;
        *index = i;
        if (i == 0 || (r.at(i - 1).y() - level) * direction > 0)
            return Figure::absent(Absence::NotFromRest);
        return Figure::of(crossing(r.at(i - 1), r.at(i), level));
    }
    return Figure::absent(Absence::NotReached);
}

Figure riseTime(const QList<QPointF> &r, int start, int end, double from, double to)
{
    const double direction = to > from ? 1 : -1;
    int at = start;
    const Figure low = crossingTime(r, start, end, from + kRiseLow * (to - from), direction, &at);
    if (!low.given())
        return low;
    const Figure high = crossingTime(r, at, end, from + kRiseHigh * (to - from), direction, &at);
    return high.given() ? Figure::of(high.value - low.value) : high;
}

// The sample farthest in the direction.
int peakIndex(const QList<QPointF> &r, int begin, int end, double direction)
{
    int peak = begin;
    for (int i = begin + 1; i < end; ++i) {
        if ((r.at(i).y() - r.at(peak).y()) * direction > 0)
            peak = i;
    }
    return peak;
}

// True when a sample after the peak is at least `back` short of it.
bool cameBack(const QList<QPointF> &r, int peak, int end, double direction, double back)
{
    for (int i = peak + 1; i < end; ++i) {
        if ((r.at(peak).y() - r.at(i).y()) * direction >= back)
            return true;
    }
    return false;
}

// Share in % of the step that the response went beyond the level.
double overshootShare(const QList<QPointF> &r, int peak, double level, double step)
{
    const double direction = step > 0 ? 1 : -1;
    return std::max(0.0, (r.at(peak).y() - level) * direction) / std::fabs(step) * 100;
}

// Seconds from t0 to the last entry into the band around the level.
double settlingTime(const QList<QPointF> &r, int start, int end, double level, double halfWidth,
                    double t0)
{
    int last = end - 1;
    while (last >= start && within(r.at(last).y() - level, halfWidth))
        --last;
    if (last < start)
        return 0;
    const QPointF &out = r.at(last);
    const double edge = level + (out.y() > level ? halfWidth : -halfWidth);
    return crossing(out, r.at(last + 1), edge) - t0;
}

double meanError(const QList<QPointF> &setpoint, const QList<QPointF> &r, Stretch s)
{
    double sum = 0;
    for (int i = s.begin; i < s.end; ++i)
        sum += setpoint.at(i).y() - r.at(i).y();
    return sum / (s.end - s.begin);
}

// The signed extreme of the tracking error, given when the response came to rest or the error
// fell to half of it afterwards.
Figure trackingPeak(const QList<QPointF> &e, int begin, int end, bool rests)
{
    end = std::min(end, int(e.size()));
    if (begin >= end)
        return Figure();
    int peak = begin;
    for (int i = begin + 1; i < end; ++i) {
        if (std::fabs(e.at(i).y()) > std::fabs(e.at(peak).y()))
            peak = i;
    }
    const double value = e.at(peak).y();
    if (rests || cameBack(e, peak, end, value >= 0 ? 1 : -1, std::fabs(value) / 2))
        return Figure::of(value);
    return Figure::absent(Absence::PeakNotSeen);
}

ResponseFigures conventional(const SetpointStep &step, const QList<QPointF> &r, int end,
                             Stretch ending, bool settled, double band, double count, double t0)
{
    const int start = step.start;
    const Stretch before{std::max(step.rest, start - (ending.end - ending.begin)), start};
    ResponseFigures g;
    const double initial = mean(r, before);
    const double last = mean(r, ending);
    const double change = last - initial;
    g.band = std::max(band * std::fabs(change), count);
    const bool fromRest = steady(r, before, g.band);
    const bool atRest = steady(r, ending, g.band);
    const Absence moving = settled ? Absence::StillMoving : Absence::DidNotSettle;
    g.initialValue = fromRest ? Figure::of(initial) : Figure::absent(Absence::NotFromRest);
    g.finalValue = atRest ? Figure::of(last) : Figure::absent(moving);
    const Absence why = !fromRest                      ? Absence::NotFromRest
                        : !atRest                      ? moving
                        : !(std::fabs(change) > count) ? Absence::NoMovement
                                                       : Absence::None;
    if (why != Absence::None) {
        g.riseTime = g.overshoot = g.settlingTime = Figure::absent(why);
        return g;
    }
    g.riseTime = riseTime(r, start, end, initial, last);
    g.overshoot =
        Figure::of(overshootShare(r, peakIndex(r, start, end, change > 0 ? 1 : -1), last, change));
    g.settlingTime = Figure::of(settlingTime(r, start, end, last, g.band, t0));
    return g;
}

} // namespace

StepFigures measureStep(const SetpointStep &step, const QList<QPointF> &setpoint,
                        const QList<QPointF> &response, const QList<QPointF> *trackingError,
                        double band, double count)
{
    StepFigures f;
    const int start = step.start;
    const int end = std::min({step.end, int(setpoint.size()), int(response.size())});
    f.from = step.from;
    f.to = step.to;
    if (start < 1 || start >= end || step.rest >= start || step.to == step.from)
        return f;
    const QList<QPointF> &r = response;
    const double amplitude = step.to - step.from;
    const double direction = amplitude > 0 ? 1 : -1;
    f.time = setpoint.at(start).x();
    f.band = std::max(band * std::fabs(amplitude), count);
    const int length = std::max(kFinalMinSamples, int(std::lround((end - start) * kFinalShare)));
    const Stretch ending{std::max(start, end - length), end};
    const bool settled = inBand(r, ending, step.to, f.band);
    const bool steadyEnd = steady(r, ending, f.band);

    f.riseTime = riseTime(r, start, end, step.from, step.to);
    const int peak = peakIndex(r, start, end, direction);
    const double beyond = overshootShare(r, peak, step.to, amplitude);
    f.overshoot = settled || steadyEnd || (beyond > 0 && cameBack(r, peak, end, direction, f.band))
                      ? Figure::of(beyond)
                      : Figure::absent(Absence::PeakNotSeen);
    f.settlingTime = settled
                         ? Figure::of(settlingTime(r, start, end, step.to, f.band, f.time))
                         : Figure::absent(steadyEnd ? Absence::OutsideBand : Absence::DidNotSettle);
    f.steadyStateError =
        steadyEnd ? Figure::of(meanError(setpoint, r, ending))
                  : Figure::absent(settled ? Absence::StillMoving : Absence::DidNotSettle);
    if (trackingError)
        f.trackingErrorPeak = trackingPeak(*trackingError, start, end, settled || steadyEnd);
    f.response = conventional(step, r, end, ending, settled, band, count, f.time);
    return f;
}
