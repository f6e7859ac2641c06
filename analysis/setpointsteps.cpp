#include "setpointsteps.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

// True when sample i moved from sample i - 1 in the direction.
bool moves(const QList<QPointF> &s, int i, double direction)
{
    return (s.at(i).y() - s.at(i - 1).y()) * direction > 0;
}

// One past the last sample of a stretch ending at `end` that did not yet take part in a move
// in the direction: the stretch's tail that already moves that way all along is given back.
int beforeMove(const QList<QPointF> &s, int begin, int end, double direction)
{
    while (end - 1 > begin && moves(s, end - 1, direction))
        --end;
    return end;
}

// The level of a steady stretch: its median, which the few samples of a setpoint generator's
// settling around its target (or a spike) do not move.
double median(const QList<QPointF> &s, int begin, int end)
{
    std::vector<double> values;
    values.reserve(end - begin);
    for (int i = begin; i < end; ++i)
        values.push_back(s.at(i).y());
    const auto middle = values.begin() + values.size() / 2;
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2)
        return *middle;
    return (*middle + *std::max_element(values.begin(), middle)) / 2;
}

// The step between two steady stretches, its edges put where the setpoint really moves; false
// when what is left is not a clean step.
bool stepBetween(const QList<QPointF> &s, const Plateau &before, const Plateau &after,
                 int minLength, SetpointStep *step)
{
    const double direction = after.level > before.level ? 1 : -1;
    const int start = beforeMove(s, before.begin, before.end, direction);
    int arrived = after.begin;
    while (arrived + 1 < after.end && moves(s, arrived + 1, direction))
        ++arrived;
    int end = after.end;
    if (end < s.size())
        end = beforeMove(s, arrived, end, s.at(end).y() > after.level ? 1 : -1);
    if (start - before.begin < minLength || end - arrived < minLength ||
        (arrived - start) * kArrivalRatio > end - arrived)
        return false;
    *step = {before.begin,           start, arrived, end, median(s, before.begin, start),
             median(s, arrived, end)};
    return true;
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
        SetpointStep step;
        if (std::fabs(after.level - before.level) >= kStepShare * range &&
            stepBetween(setpoint, before, after, minLength, &step))
            steps.append(step);
    }
    return steps;
}
