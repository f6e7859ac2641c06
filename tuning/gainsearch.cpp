#include "gainsearch.h"

#include <algorithm>
#include <cmath>

namespace {

// Scaling toward the target gives up once its factor is finer than this.
constexpr double kFinestScale = 1.0905077326652577; // 2^(1/8)

// The passes after the target is met: the proportional gain alone by the factor 2; a sweep of
// each other gain over its whole range by powers of 2; then every line (all gains together,
// each gain alone) by the square root of 2, and by its square root.
struct Pass
{
    double factor; // 0: the sweep
    bool everyLine;
};
const Pass kPasses[] = {
    {2.0, false}, {0, false}, {1.4142135623730951, true}, {1.189207115002721, true}};
constexpr int kPassCount = int(sizeof kPasses / sizeof kPasses[0]);

// Line 0 moves all gains together, line k the gain k - 1 alone; the first gain is the
// proportional one.
bool inPass(const Pass &pass, int line)
{
    if (pass.factor == 0)
        return line >= 2;
    return pass.everyLine || line == 1;
}

} // namespace

GainSearch::GainSearch(const QList<TunedGain> &gains) : m_gains(gains) {}

GainValues GainSearch::startValues() const
{
    GainValues v;
    for (const TunedGain &g : m_gains)
        v << g.start;
    return v;
}

bool GainSearch::better(const Score &a, const Score &b) const
{
    if (a.meets != b.meets)
        return a.meets;
    if (a.settling != b.settling)
        return a.settling < b.settling;
    return a.overshoot < b.overshoot;
}

// The median capture, one that missed the target counting as the slowest; of an even number,
// the slower of the two in the middle.
GainSearch::Score GainSearch::scoreOf(const GainValues &gains) const
{
    QList<Score> trials = m_trials.value(gains);
    if (trials.isEmpty())
        return Score{false, INFINITY, INFINITY, INFINITY, StepJudgement::NoStep, 0};
    std::sort(trials.begin(), trials.end(),
              [this](const Score &a, const Score &b) { return better(a, b); });
    Score s = trials.at(trials.size() / 2);
    s.captures = int(trials.size());
    return s;
}

GainValues GainSearch::scaled(const GainValues &g, double factor) const
{
    GainValues out = g;
    for (int i = 0; i < out.size(); ++i) {
        const TunedGain &b = m_gains.at(i);
        const double v = std::round(g.at(i) * factor);
        out[i] = static_cast<qint32>(std::clamp(v, double(b.low), double(b.high)));
    }
    return out;
}

GainValues GainSearch::withGain(const GainValues &g, int index, double factor) const
{
    GainValues out = g;
    const TunedGain &b = m_gains.at(index);
    double v = std::round(g.at(index) * factor);
    // A small gain still moves: by one unit at least.
    if (v == g.at(index))
        v += factor > 1 ? 1 : -1;
    out[index] = static_cast<qint32>(std::clamp(v, double(b.low), double(b.high)));
    return out;
}

GainValues GainSearch::lineCandidate(const GainValues &g, int line, double factor) const
{
    return line == 0 ? scaled(g, factor) : withGain(g, line - 1, factor);
}

int GainSearch::movableGains() const
{
    int n = 0;
    for (const TunedGain &g : m_gains)
        n += g.low < g.high ? 1 : 0;
    return n;
}

void GainSearch::record(const GainValues &gains, const StepJudgement &judgement)
{
    Score s;
    s.meets = judgement.verdict == StepJudgement::Meets;
    s.settling = judgement.settlingOrInfinity();
    s.edge = judgement.edgeSettling;
    s.overshoot = judgement.overshoot.given() ? judgement.overshoot.value : INFINITY;
    s.verdict = judgement.verdict;
    s.captures = 1;
    m_trials[gains].append(s);
    m_last = gains;
}

// The captures kept for choosing among the best: a third of the run at most.
int GainSearch::finalReserve(int capturesLeft) const
{
    const int full = kFinalists * (kRepeats - 1) + 1;
    return std::min({full, std::max(1, m_budget / 3), capturesLeft});
}

std::optional<GainValues> GainSearch::next(int capturesLeft)
{
    if (capturesLeft < 1 || m_stage == Stage::Done)
        return std::nullopt;
    m_left = capturesLeft;
    if (m_stage == Stage::Start) {
        m_budget = capturesLeft;
        m_stage = Stage::Scale;
        m_scalePoint = startValues();
        m_why = Why::Start;
        return m_scalePoint;
    }
    if ((m_stage == Stage::Line || m_stage == Stage::Around) &&
        capturesLeft <= finalReserve(capturesLeft))
        m_stage = Stage::Final;
    switch (m_stage) {
    case Stage::Scale:
        return nextScale();
    case Stage::Rescue:
        return nextRescue();
    case Stage::Line:
        return nextLine();
    case Stage::Around:
        return nextAround();
    case Stage::Final:
        return nextFinal(capturesLeft);
    default:
        break;
    }
    return std::nullopt;
}

// All gains together, toward the target: down when the response overshoots or rings, up when
// it is too slow, bisecting (in log terms) once the direction has turned.
std::optional<GainValues> GainSearch::nextScale()
{
    for (;;) {
        const Score s = scoreOf(m_scalePoint);
        if (s.meets) {
            m_stage = Stage::Line;
            m_lineBase = m_scalePoint;
            m_pass = 0;
            m_line = -1;
            return nextLine();
        }
        const int direction = s.verdict == StepJudgement::TooLittle ? +1 : -1;
        if (m_scaleDirection != 0 && direction != m_scaleDirection)
            m_scaleFactor = std::sqrt(m_scaleFactor);
        m_scaleDirection = direction;
        if (m_scaleFactor < kFinestScale)
            return startRescue();
        const GainValues n =
            scaled(m_scalePoint, direction > 0 ? m_scaleFactor : 1 / m_scaleFactor);
        if (n == m_scalePoint) // every gain at its bound in that direction
            return startRescue();
        m_scalePoint = n;
        m_why = direction > 0 ? Why::ScaleUp : Why::ScaleDown;
        if (!measured(n))
            return n;
    }
}

bool GainSearch::lineMovable(int line) const
{
    if (line == 0)
        return movableGains() > 1;
    const TunedGain &g = m_gains.at(line - 1);
    return g.low < g.high;
}

// Scaling all gains together found no response within the target: the gains' ratio is off.
// Each gain alone is moved from the start by powers of 2, down before up, the later gains
// (the integral) first, until a response meets the target.
std::optional<GainValues> GainSearch::startRescue()
{
    m_stage = Stage::Rescue;
    m_rescueBases = {startValues()};
    rescueAround(startValues());
    return nextRescue();
}

void GainSearch::rescueAround(const GainValues &start)
{
    m_rescue.clear();
    for (double f = 2; f <= 256; f *= 2) {
        for (int i = int(m_gains.size()) - 1; i >= 0; --i) {
            for (double factor : {1 / f, f}) {
                const TunedGain &g = m_gains.at(i);
                const double v = std::round(start.at(i) * factor);
                if (v < g.low || v > g.high)
                    continue;
                GainValues c = start;
                c[i] = static_cast<qint32>(v);
                if (!m_rescue.contains(c))
                    m_rescue << c;
            }
        }
    }
}

// The measured gains nearest the target: a response that settled, its overshoot beyond the
// target by the least; none when no response settled beyond it.
std::optional<GainValues> GainSearch::nearestMiss() const
{
    std::optional<GainValues> nearest;
    double least = INFINITY;
    for (auto it = m_trials.cbegin(); it != m_trials.cend(); ++it) {
        const Score s = scoreOf(it.key());
        if (s.verdict != StepJudgement::TooMuch || !std::isfinite(s.settling) ||
            m_rescueBases.contains(it.key()))
            continue;
        if (s.overshoot < least) {
            least = s.overshoot;
            nearest = it.key();
        }
    }
    return nearest;
}

std::optional<GainValues> GainSearch::nextRescue()
{
    for (const GainValues &c : std::as_const(m_rescue)) {
        if (scoreOf(c).meets) {
            m_stage = Stage::Line;
            m_lineBase = c;
            m_pass = 0;
            m_line = -1;
            return nextLine();
        }
        if (!measured(c)) {
            m_why = Why::Rescue;
            return c;
        }
    }
    // No gain alone made it: the nearest miss may need a second gain moved too.
    const std::optional<GainValues> base = nearestMiss();
    if (base && m_rescueBases.size() < kRescueBases) {
        m_rescueBases << *base;
        rescueAround(*base);
        return nextRescue();
    }
    m_stage = Stage::Done;
    return std::nullopt;
}

// Moves to the next line of the passes; false once every pass is done.
bool GainSearch::advanceLine()
{
    const int lines = int(m_gains.size()) + 1;
    for (;;) {
        ++m_line;
        if (m_line >= lines) {
            if (++m_pass >= kPassCount)
                return false;
            m_line = -1;
            continue;
        }
        if (inPass(kPasses[m_pass], m_line) && lineMovable(m_line))
            break;
    }
    m_direction = +1;
    m_moved = false;
    m_sweep.clear();
    if (kPasses[m_pass].factor == 0)
        m_sweep = sweepOf(m_lineBase, m_line - 1);
    return true;
}

// The base with the gain at every power of 2 of its value within its bounds: up first, nearest
// first, then down.
QList<GainValues> GainSearch::sweepOf(const GainValues &base, int index) const
{
    QList<GainValues> out;
    const TunedGain &g = m_gains.at(index);
    for (double f : {2.0, 0.5}) {
        for (double factor = f; factor <= 256 && factor >= 1.0 / 256; factor *= f) {
            const double v = std::round(base.at(index) * factor);
            if (v < g.low || v > g.high)
                break;
            GainValues c = base;
            c[index] = static_cast<qint32>(v);
            if (c != base && !out.contains(c))
                out << c;
        }
    }
    return out;
}

// Up the sweep goes no further than the first value that overshoots: higher ones would only
// overshoot more.
std::optional<GainValues> GainSearch::nextSweep()
{
    const int index = m_line - 1;
    const qint32 base = m_lineBase.at(index);
    bool overshot = false;
    for (const GainValues &c : std::as_const(m_sweep)) {
        const bool up = c.at(index) > base;
        if (up && overshot)
            continue;
        if (!measured(c)) {
            m_why = Why::Sweep;
            return c;
        }
        if (up && scoreOf(c).verdict == StepJudgement::TooMuch)
            overshot = true;
    }
    GainValues best = m_lineBase;
    for (const GainValues &c : std::as_const(m_sweep)) {
        if (measured(c) && better(scoreOf(c), scoreOf(best)))
            best = c;
    }
    m_lineBase = best;
    return std::nullopt;
}

// Along one line at a time, up first, then down if up did not help, on from every improvement.
std::optional<GainValues> GainSearch::nextLine()
{
    if (m_line < 0 && !advanceLine())
        return finish();
    for (;;) {
        if (kPasses[m_pass].factor == 0) {
            if (const auto c = nextSweep())
                return c;
            if (!advanceLine())
                return finish();
            continue;
        }
        const double f = kPasses[m_pass].factor;
        const GainValues candidate = lineCandidate(m_lineBase, m_line, m_direction > 0 ? f : 1 / f);
        if (candidate != m_lineBase && !measured(candidate)) {
            m_why = Why::Line;
            return candidate;
        }
        if (candidate != m_lineBase && better(scoreOf(candidate), scoreOf(m_lineBase))) {
            m_lineBase = candidate;
            m_moved = true;
            continue;
        }
        if (m_direction > 0 && !m_moved) {
            m_direction = -1;
            continue;
        }
        if (!advanceLine())
            return finish();
    }
}

bool GainSearch::onEdge(const Score &s)
{
    return s.edge > kOnEdge * s.settling;
}

// The lines are done: should the best sit on the band's edge, the combinations around it follow.
std::optional<GainValues> GainSearch::finish()
{
    const QList<GainValues> best = ranked();
    if (best.isEmpty() || movableGains() < 2 || !onEdge(scoreOf(best.first()))) {
        m_stage = Stage::Final;
        return nextFinal(m_left);
    }
    m_stage = Stage::Around;
    m_centre = best.first();
    return nextAround();
}

// The centre with every gain one finest step up, down or kept, not the centre itself: those
// that move two gains in opposite directions first, then the rest, each in the order of its
// moves.
QList<GainValues> GainSearch::around(const GainValues &centre) const
{
    const double step = kPasses[kPassCount - 1].factor;
    const int n = int(m_gains.size());
    QList<GainValues> mixed, rest;
    int combinations = 1;
    for (int i = 0; i < n; ++i)
        combinations *= 3;
    for (int k = 0; k < combinations; ++k) {
        GainValues c = centre;
        bool up = false, down = false;
        for (int i = 0, code = k; i < n; ++i, code /= 3) {
            const int move = code % 3 == 0 ? 0 : code % 3 == 1 ? +1 : -1;
            if (move == 0 || m_gains.at(i).low >= m_gains.at(i).high)
                continue;
            c = withGain(c, i, move > 0 ? step : 1 / step);
            up = up || move > 0;
            down = down || move < 0;
        }
        if (c == centre || mixed.contains(c) || rest.contains(c))
            continue;
        (up && down ? mixed : rest) << c;
    }
    return mixed + rest;
}

// The neighbours of the best, on from a better one while it too sits on the band's edge; then
// the choice among the best.
std::optional<GainValues> GainSearch::nextAround()
{
    const QList<GainValues> best = ranked();
    if (!best.isEmpty() && best.first() != m_centre) {
        if (!onEdge(scoreOf(best.first())))
            return finishAround();
        m_centre = best.first();
    }
    for (const GainValues &c : around(m_centre)) {
        if (!measured(c)) {
            m_why = Why::Line;
            return c;
        }
    }
    return finishAround();
}

std::optional<GainValues> GainSearch::finishAround()
{
    m_stage = Stage::Final;
    return nextFinal(m_left);
}

// The best, unless its median capture sat on the band's edge and one of the other finalists,
// a little slower, settled clear of it.
GainValues GainSearch::steadiest(const QList<GainValues> &best) const
{
    const Score first = scoreOf(best.first());
    if (!onEdge(first))
        return best.first();
    for (const GainValues &g : best.mid(1, kFinalists - 1)) {
        const Score s = scoreOf(g);
        if (s.edge <= kClearOfEdge * s.settling && s.settling <= kSlowerForSteady * first.settling)
            return g;
    }
    return best.first();
}

// The measured gains whose median capture met the target, best first.
QList<GainValues> GainSearch::ranked() const
{
    QList<GainValues> meeting;
    for (auto it = m_trials.cbegin(); it != m_trials.cend(); ++it) {
        if (scoreOf(it.key()).meets)
            meeting << it.key();
    }
    std::stable_sort(meeting.begin(), meeting.end(),
                     [this](const GainValues &a, const GainValues &b) {
                         return better(scoreOf(a), scoreOf(b));
                     });
    return meeting;
}

// The best few, each to three captures, best first; then the winner once more unless the last
// capture was its. Should that capture spoil its median, the best of the rest follows, so that
// the last capture is always of gains whose median meets the target, while captures are left.
std::optional<GainValues> GainSearch::nextFinal(int capturesLeft)
{
    const QList<GainValues> best = ranked();
    if (best.isEmpty()) {
        m_stage = Stage::Done;
        return std::nullopt;
    }
    if (capturesLeft > 1) {
        for (const GainValues &g : best.mid(0, kFinalists)) {
            if (scoreOf(g).captures < kRepeats) {
                m_why = Why::Repeat;
                return g;
            }
        }
    }
    m_winner = steadiest(best);
    if (*m_winner == m_last) {
        m_stage = Stage::Done;
        return std::nullopt;
    }
    m_why = Why::Winner;
    return m_winner;
}

// The winner, or without a choice among the best (the captures ran out first) the best so far:
// in either case only when the last capture was taken with it and its median meets the target.
std::optional<GainValues> GainSearch::result() const
{
    std::optional<GainValues> chosen = m_winner;
    if (!chosen) {
        const QList<GainValues> best = ranked();
        if (!best.isEmpty())
            chosen = best.first();
    }
    if (!chosen || *chosen != m_last || !scoreOf(*chosen).meets)
        return std::nullopt;
    return chosen;
}
