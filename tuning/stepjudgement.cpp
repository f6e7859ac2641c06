#include "stepjudgement.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <vector>

#include "capture.h"
#include "unwrap.h"

QStringList tuningChannels(TuningLoop loop)
{
    if (loop == TuningLoop::Velocity)
        return {QStringLiteral("velreference"), QStringLiteral("velmeas")};
    return {QStringLiteral("posreference"), QStringLiteral("posmeas")};
}

double StepJudgement::settlingOrInfinity() const
{
    return figures.settlingTime.given() ? figures.settlingTime.value : INFINITY;
}

namespace {

// The noise allowance is at most this share of the step.
constexpr double kNoiseShare = 0.05;

const CaptureData *channelNamed(const QList<CaptureData> &capture, const QString &name)
{
    for (const CaptureData &c : capture) {
        if (c.selected && c.name == name)
            return &c;
    }
    return nullptr;
}

// The farthest the response strays from its median over the rest before the step.
double restNoise(const QList<QPointF> &r, const SetpointStep &step)
{
    const int end = std::min(step.start, int(r.size()));
    if (end - step.rest < 2)
        return 0;
    std::vector<double> v;
    for (int i = step.rest; i < end; ++i)
        v.push_back(r.at(i).y());
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    const double middle = v[v.size() / 2];
    double farthest = 0;
    for (double y : v)
        farthest = std::max(farthest, std::fabs(y - middle));
    return farthest;
}

double restMean(const QList<QPointF> &r, const SetpointStep &step)
{
    const int end = std::min(step.start, int(r.size()));
    double sum = 0;
    for (int i = step.rest; i < end; ++i)
        sum += r.at(i).y();
    return end > step.rest ? sum / (end - step.rest) : 0;
}

// Moving at rest, but only on its way to the old level from the side of the level before,
// never past it by more than the allowance: a loop too slow to have arrived, not one that rings.
bool creepingAtRest(const QList<QPointF> &r, const SetpointStep &step, double allowance)
{
    const int end = std::min(step.start, int(r.size()));
    if (end - step.rest < 4)
        return false;
    const double side = step.to > step.from ? 1 : -1; // where the level before was
    const int middle = (step.rest + end) / 2;
    double first = 0;
    double second = 0;
    for (int i = step.rest; i < end; ++i) {
        const double away = (r.at(i).y() - step.from) * side;
        if (away < -allowance)
            return false; // past the old level
        (i < middle ? first : second) += away;
    }
    return first / (middle - step.rest) > second / (end - middle);
}

// How far the response went beyond the new level after the step, in its unit.
double farthestBeyond(const QList<QPointF> &r, const SetpointStep &step)
{
    const double direction = step.to > step.from ? 1 : -1;
    const int end = std::min(step.end, int(r.size()));
    double farthest = 0;
    for (int i = step.start; i < end; ++i)
        farthest = std::max(farthest, (r.at(i).y() - step.to) * direction);
    return farthest;
}

// Beyond the target, or ringing: the response went past the band around the new level and has
// not come to rest in it; or it was not at rest at the old level when the step came.
StepJudgement::Verdict verdictOf(const StepJudgement &j, double restOffset, bool restless,
                                 bool creeping, double beyond, double overshootLimit)
{
    const StepFigures &f = j.figures;
    if ((restless && !creeping) || restOffset > f.band)
        return StepJudgement::TooMuch; // moving by itself, or beyond the old level still
    if (restOffset < -f.band || restless)
        return StepJudgement::TooLittle; // it had not got to the old level yet
    if (j.overshoot.given() && j.overshoot.value > overshootLimit)
        return StepJudgement::TooMuch;
    if (f.settlingTime.given())
        return StepJudgement::Meets;
    if (f.settlingTime.absence == Absence::OutsideBand)
        return StepJudgement::TooLittle; // at rest short of the level, or beyond it by less
    // Not settled: ringing when it went past the band, creeping when it did not.
    return beyond > f.band ? StepJudgement::TooMuch : StepJudgement::TooLittle;
}

// How far the band is narrowed to count a sample exactly on its edge outside it: a share of a
// count, far less than any sample can move.
constexpr double kEdgeShare = 0.05;

void judgePair(StepJudgement &j, const CaptureData &setpoint, const CaptureData &achieved,
               bool wraps, double overshootLimit)
{
    QList<QPointF> wanted = setpoint.points;
    QList<QPointF> got = achieved.points;
    if (wraps) {
        wanted = unwrapped(wanted, kSampleCodes * setpoint.scale);
        const double modulus = kSampleCodes * achieved.scale;
        got = alignedTo(unwrapped(got, modulus), wanted, modulus);
    }
    const QList<SetpointStep> steps = findSteps(wanted);
    if (steps.isEmpty()) {
        j.verdict = StepJudgement::NoStep;
        return;
    }
    const SetpointStep &step = steps.first();
    const double count = achieved.scale > 0 ? achieved.scale : 1;
    j.stepCounts = std::fabs(step.to - step.from) / count;
    // Motion before the step (a loop that oscillates by itself) is no noise: the allowance stays
    // a small share of the step, and the motion shows in the figures.
    const double noise = restNoise(got, step) / count;
    j.noiseCounts = std::min(noise, kNoiseShare * j.stepCounts);
    const double allowance = j.noiseCounts > 0 ? (j.noiseCounts + 1) * count : count;
    j.figures = measureStep(step, wanted, got, nullptr, kDefaultSettlingBand, allowance);
    const Figure edge = measureStep(step, wanted, got, nullptr, kDefaultSettlingBand,
                                    allowance - kEdgeShare * count)
                            .settlingTime;
    j.edgeSettling = edge.given() ? edge.value : INFINITY;
    const Figure &o = j.figures.overshoot;
    j.overshoot =
        o.given() ? Figure::of(std::max(0.0, o.value - 100 * j.noiseCounts / j.stepCounts)) : o;
    // How far the response at rest was from the old level, beyond it counted positive.
    const double direction = step.from > step.to ? 1 : -1;
    const double restOffset = (restMean(got, step) - step.from) * direction;
    j.verdict =
        j.stepCounts < kFewestStepCounts
            ? StepJudgement::TooCoarse
            : verdictOf(j, restOffset, noise > j.noiseCounts, creepingAtRest(got, step, allowance),
                        farthestBeyond(got, step), overshootLimit);
}

double captureSeconds(const QList<CaptureData> &capture)
{
    for (const CaptureData &c : capture) {
        if (c.selected && c.points.size() > 1)
            return c.points.last().x() - c.points.first().x();
    }
    return 0;
}

} // namespace

StepJudgement judgeStep(const QList<CaptureData> &capture, TuningLoop loop, double overshootLimit)
{
    StepJudgement j;
    j.verdict = StepJudgement::Incomplete;
    j.captureS = captureSeconds(capture);
    const QStringList names = tuningChannels(loop);
    const CaptureData *setpoint = channelNamed(capture, names.at(0));
    const CaptureData *achieved = channelNamed(capture, names.at(1));
    if (!isCompleteCapture(capture) || !setpoint || !achieved)
        return j;
    judgePair(j, *setpoint, *achieved, loop == TuningLoop::Position, overshootLimit);
    return j;
}

QString verdictText(StepJudgement::Verdict verdict)
{
    switch (verdict) {
    case StepJudgement::Meets:
        return QCoreApplication::translate("StepJudgement", "within the target");
    case StepJudgement::TooMuch:
        return QCoreApplication::translate("StepJudgement", "overshoots or rings");
    case StepJudgement::TooLittle:
        return QCoreApplication::translate("StepJudgement", "too slow to settle");
    case StepJudgement::NoStep:
        return QCoreApplication::translate("StepJudgement", "no step found");
    case StepJudgement::TooCoarse:
        return QCoreApplication::translate("StepJudgement", "step too small to judge");
    case StepJudgement::Incomplete:
        return QCoreApplication::translate("StepJudgement", "capture incomplete");
    }
    return QString();
}
