#pragma once

#include <QList>
#include <QMap>
#include <optional>

#include "stepjudgement.h"
#include "tuninggoal.h"

using GainValues = QList<qint32>; // one value per tuned gain, in the drive's integers

// The model-free search of the tuning assistant. It knows nothing of the drive's controller or
// of the gains' scaling: it proposes gains, is told what the step response measured with them
// showed, and proposes again, within each gain's bounds, toward the shortest settling time
// whose overshoot stays within the target.
//
// 1. The starting gains are measured first.
// 2. While the response is out of the target, all gains are scaled together: halved when it
//    overshoots or rings, doubled when it is too slow to settle, by half the factor (in log
//    terms) once the direction turns. Should that find none, the gains' ratio is off: each gain
//    alone is moved from its start by powers of 2 until one response meets the target; should
//    none, the same from the nearest miss (settled, the least overshoot beyond the target), so
//    that two gains far from their start can both be found.
// 3. From the best response within the target, along lines: the gain is multiplied and
//    divided by a factor as long as the settling time gets shorter. First the proportional
//    gain by 2; then each other gain is swept over its whole range by powers of 2 (its best
//    value may lie far from its start); then all gains together and each alone by the square
//    root of 2, then by its square root.
//    Should the best then sit on the band's edge (counted outside, a sample exactly on it makes
//    the response settle much later: another capture, a hair off, may), the gains' combinations
//    next to it are tried: each gain one finest step up, down or kept, gains moved in opposite
//    directions first (the lines move one gain, or all of them the same way, and never reach
//    these), on from a better one while it too sits on the edge, while captures are left
//    beyond those kept for step 4.
// 4. A response that met the target once may have been lucky (noise, the count it happened to
//    land on): the best few gains are measured until each has three captures, and the gains
//    whose median capture is best win, unless theirs sat on the band's edge and another of the
//    few, a little slower, settled clear of it: then that one wins. The last capture is taken with
//    them, so that the drive holds them and that capture shows them; should it spoil their median,
//    the next best are taken last instead.
class GainSearch
{
public:
    explicit GainSearch(const QList<TunedGain> &gains);

    // Why the search proposes the gains it proposed last.
    enum class Why {
        Start,     // the starting gains, measured first
        ScaleDown, // all gains lowered together: the response overshot or rang
        ScaleUp,   // all gains raised together: the response was too slow to settle
        Rescue,    // one gain alone moved from the start: scaling found nothing
        Line,      // a gain (or all together) moved for a shorter settling time
        Sweep,     // a gain swept over its range
        Repeat,    // one of the best measured again
        Winner,    // the winner, measured last
    };

    // The gains to measure next, with at least one capture left; none when the search is done.
    std::optional<GainValues> next(int capturesLeft);
    Why lastWhy() const { return m_why; }
    // What the capture with these gains showed.
    void record(const GainValues &gains, const StepJudgement &judgement);

    // The winning gains: their median capture within the target, and the last capture taken
    // with them.
    std::optional<GainValues> result() const;
    // The median capture's settling time and overshoot of gains that were measured.
    struct Score
    {
        bool meets = false;
        double settling = 0;  // s, infinity when it did not settle
        double edge = 0;      // s, StepJudgement::edgeSettling
        double overshoot = 0; // %, infinity when not measured
        StepJudgement::Verdict verdict = StepJudgement::NoStep;
        int captures = 0;
    };
    Score scoreOf(const GainValues &gains) const;
    const QList<TunedGain> &gains() const { return m_gains; }
    GainValues startValues() const;

    // Captures taken each by the best few gains before the winner is chosen.
    static constexpr int kRepeats = 3;
    static constexpr int kFinalists = 3;
    // A response sits on the band's edge when, with a sample exactly on the edge counted
    // outside, it settles more than this many times later; it settles clear of the edge within
    // kClearOfEdge times. A finalist clear of the edge wins over a best on it that is at most
    // kSlowerForSteady times faster.
    static constexpr double kOnEdge = 3;
    static constexpr double kClearOfEdge = 1.25;
    static constexpr double kSlowerForSteady = 1.2;

private:
    enum class Stage { Start, Scale, Rescue, Line, Around, Final, Done };

    bool better(const Score &a, const Score &b) const;
    bool measured(const GainValues &g) const { return m_trials.contains(g); }
    GainValues scaled(const GainValues &g, double factor) const;
    GainValues withGain(const GainValues &g, int index, double factor) const;
    GainValues lineCandidate(const GainValues &g, int line, double factor) const;
    int movableGains() const;
    int finalReserve(int capturesLeft) const;
    std::optional<GainValues> nextScale();
    std::optional<GainValues> startRescue();
    void rescueAround(const GainValues &base);
    std::optional<GainValues> nearestMiss() const;
    std::optional<GainValues> nextRescue();
    std::optional<GainValues> nextLine();
    std::optional<GainValues> nextFinal(int capturesLeft);
    bool advanceLine();
    bool lineMovable(int line) const;
    QList<GainValues> sweepOf(const GainValues &base, int index) const;
    std::optional<GainValues> nextSweep();
    std::optional<GainValues> finish();
    QList<GainValues> around(const GainValues &centre) const;
    std::optional<GainValues> nextAround();
    std::optional<GainValues> finishAround();
    GainValues steadiest(const QList<GainValues> &best) const;
    static bool onEdge(const Score &s);
    QList<GainValues> ranked() const;

    QList<TunedGain> m_gains;
    QMap<GainValues, QList<Score>> m_trials; // each capture's figures, by gains
    GainValues m_last;
    std::optional<GainValues> m_winner;
    Stage m_stage = Stage::Start;
    Why m_why = Why::Start;
    int m_budget = 0; // the captures the run has, known from the first call
    int m_left = 0;   // the captures left at the last call

    // Scaling toward the target.
    GainValues m_scalePoint;
    double m_scaleFactor = 2;
    int m_scaleDirection = 0;        // +1 up, -1 down, 0 none yet
    QList<GainValues> m_rescue;      // each gain alone moved from the start, or a nearest miss
    QList<GainValues> m_rescueBases; // where the moves started: the start, then nearest misses
    static constexpr int kRescueBases = 3;

    // Passes after the target is met: the pass, the line searched (0: all gains, k: gain
    // k - 1), its direction, whether this line's search has moved yet, a sweep's candidates.
    int m_pass = 0;
    int m_line = -1;
    QList<GainValues> m_sweep;
    int m_direction = +1;
    bool m_moved = false;
    GainValues m_lineBase;
    GainValues m_centre; // the best so far, whose neighbours are tried after the lines
};
