#include <QtTest>
#include <cmath>
#include <functional>

#include "capture.h"
#include "gainsearch.h"
#include "stepjudgement.h"
#include "tuninggoal.h"

namespace {

constexpr int kFrames = 1000;
constexpr int kStepAt = 100;
constexpr double kPeriodS = 0.0004;

// A velocity capture: the setpoint steps from `from` to `to` at frame 100, the response is
// the function of the frames since the step (negative before it), in whole counts.
QList<CaptureData> capture(double from, double to, const std::function<double(int)> &response,
                           int frames = kFrames)
{
    QList<CaptureData> channels = buildCaptureChannels();
    for (CaptureData &c : channels) {
        c.selected = c.name == QLatin1String("velreference") || c.name == QLatin1String("velmeas");
        if (!c.selected)
            continue;
        for (int i = 0; i < frames; ++i) {
            const double setpoint = i < kStepAt ? from : to;
            const double y =
                c.name == QLatin1String("velreference") ? setpoint : response(i - kStepAt);
            c.points.append({i * kPeriodS, std::round(y)});
        }
    }
    return channels;
}

// A first-order response from -12 to 12 with a time constant in frames, and what rides on it.
std::function<double(int)> firstOrder(double tauFrames, double overshoot = 0,
                                      const std::function<double(int)> &extra = {})
{
    return [=](int k) {
        double y = -12;
        if (k >= 0) {
            const double s = 1 - std::exp(-k / tauFrames);
            const double ring = overshoot * std::exp(-k / (3 * tauFrames)) *
                                std::sin(3.14159 * k / (4 * tauFrames));
            y = -12 + 24 * s + 24 * ring;
        }
        return y + (extra ? extra(k) : 0);
    };
}

// A judgement; the settling time with a sample on the band's edge counted outside it is the
// settling time times `edgeFactor` (1: clear of the edge).
StepJudgement judged(StepJudgement::Verdict verdict, double settlingS, double overshoot,
                     double edgeFactor = 1)
{
    StepJudgement j;
    j.verdict = verdict;
    if (std::isfinite(settlingS))
        j.figures.settlingTime = Figure::of(settlingS);
    j.edgeSettling = settlingS * edgeFactor;
    j.overshoot = Figure::of(overshoot);
    return j;
}

// Runs the search on the made-up loop until it is done; the gains of its last capture.
GainValues searched(GainSearch &search,
                    const std::function<StepJudgement(const GainValues &)> &loop)
{
    GainValues last;
    for (int left = 30; const std::optional<GainValues> g = search.next(left); --left) {
        search.record(*g, loop(*g));
        last = *g;
    }
    return last;
}

} // namespace

// What the tuning assistant decides without a drive: each gain's bounds, the judgement of a
// capture of its step, and its search on a made-up loop whose best gains are known.
class TestTuning : public QObject
{
    Q_OBJECT

private slots:
    void gainBounds_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("driveMax");
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::newRow("the factory KVP") << 1500 << 32767 << 8.0 << 188 << 12000;
        QTest::newRow("the drive's range first") << 10000 << 32767 << 8.0 << 1250 << 32767;
        QTest::newRow("a factor of 1: down only") << 1500 << 32767 << 1.0 << 188 << 1500;
        QTest::newRow("a small gain") << 3 << 32767 << 8.0 << 1 << 24;
        QTest::newRow("a gain at 0 stays") << 0 << 32767 << 8.0 << 0 << 0;
    }
    void gainBounds()
    {
        QFETCH(int, start);
        QFETCH(int, driveMax);
        QFETCH(double, factor);
        QFETCH(int, low);
        QFETCH(int, high);
        const TunedGain g = boundedGain(QStringLiteral("KVP"), start, 0, driveMax, factor);
        QCOMPARE(g.low, low);
        QCOMPARE(g.high, high);
    }

    void judgement_data()
    {
        QTest::addColumn<QList<CaptureData>>("capture");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<double>("noise");
        const auto noisy = [](int k) { return k % 7 == 0 ? 1.0 : (k % 11 == 0 ? -1.0 : 0); };
        QTest::newRow("settles") << capture(-12, 12, firstOrder(8)) << int(StepJudgement::Meets)
                                 << 0.0;
        QTest::newRow("overshoots by a quarter")
            << capture(-12, 12, firstOrder(8, 0.6)) << int(StepJudgement::TooMuch) << 0.0;
        QTest::newRow("too slow for the capture")
            << capture(-12, 12, firstOrder(2000)) << int(StepJudgement::TooLittle) << 0.0;
        // Noise of a count seen at rest widens the band: the response settles within it, and
        // its noise is no overshoot.
        QTest::newRow("noise at rest")
            << capture(-12, 12, firstOrder(8, 0, noisy)) << int(StepJudgement::Meets) << 1.0;
        // Moving by itself before the step, beyond what noise would be: it rings.
        QTest::newRow("oscillating at rest")
            << capture(-12, 12, firstOrder(8, 0, [](int k) { return 6 * std::sin(k * 0.7); }))
            << int(StepJudgement::TooMuch) << 1.2;
        // Still coming down from the level before when the step came, never past the old
        // level: too slow, not ringing (the gains must go up, not down).
        QTest::newRow("still coming to the old level") << capture(-12, 12, [](int k) {
            return k < 0 ? -12 + 20 * std::exp(-(k + kStepAt) / 40.0)
                         : -12 + 24 * (1 - std::exp(-k / 2000.0));
        }) << int(StepJudgement::TooLittle) << 1.2;
        QTest::newRow("a step of ten counts")
            << capture(-5, 5, [](int k) { return k < 0 ? -5 : 5; }) << int(StepJudgement::TooCoarse)
            << 0.0;
        QTest::newRow("no step") << capture(3, 3, [](int) { return 3; })
                                 << int(StepJudgement::NoStep) << 0.0;
        QTest::newRow("incomplete")
            << capture(-12, 12, firstOrder(8), 600) << int(StepJudgement::Incomplete) << 0.0;
    }
    void judgement()
    {
        QFETCH(QList<CaptureData>, capture);
        QFETCH(int, verdict);
        QFETCH(double, noise);
        const StepJudgement j = judgeStep(capture, TuningLoop::Velocity, 10);
        QCOMPARE(int(j.verdict), verdict);
        QCOMPARE(j.noiseCounts, noise);
        if (verdict == int(StepJudgement::Meets))
            QVERIFY(j.figures.settlingTime.given());
    }

    // A loop whose settling time grows with the distance of both gains from their best values
    // (in log terms), overshooting beyond them: from far below, far above and the middle the
    // search ends, taken last, within 30 captures, near the best its bounds allow.
    void searchFindsTheBest_data()
    {
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("i");
        QTest::newRow("from the best's ratio") << 2000 << 300;
        QTest::newRow("from 4 times too high") << 8000 << 1200;
        QTest::newRow("from 4 times too low") << 500 << 75;
        QTest::newRow("from a ratio that is off") << 2000 << 40;
    }
    void searchFindsTheBest()
    {
        QFETCH(int, p);
        QFETCH(int, i);
        const int bestP = 3000;
        const int bestI = 100;
        auto loop = [&](const GainValues &g) {
            const double dp = std::log2(g.at(0) / double(bestP));
            const double di = std::log2(g.at(1) / double(bestI));
            if (dp > 0.3 || di > 1.5)
                return judged(StepJudgement::TooMuch, INFINITY, 30);
            return judged(StepJudgement::Meets, 0.004 + 0.002 * (dp * dp + di * di), 0);
        };
        const QList<TunedGain> gains = {boundedGain("KVP", p, 0, 32767, 8),
                                        boundedGain("KVI", i, 0, 32767, 8)};
        const GainValues reachable = {std::clamp(bestP, gains[0].low, gains[0].high),
                                      std::clamp(bestI, gains[1].low, gains[1].high)};
        const double best = loop(reachable).figures.settlingTime.value;
        GainSearch search(gains);
        searched(search, loop);
        const std::optional<GainValues> result = search.result();
        QVERIFY(result);
        const StepJudgement there = loop(*result);
        QVERIFY2(there.figures.settlingTime.value < 1.05 * best,
                 qPrintable(QStringLiteral("%1, %2").arg(result->at(0)).arg(result->at(1))));
    }

    // A loop whose fastest gains settle with a sample on the band's edge (another capture, a
    // hair off, settles much later), raising either gain overshoots, and gains a little slower
    // clear of the edge lie only with one gain lowered and the other raised: the search tries
    // them and takes them.
    void aResponseOnTheBandsEdgeIsNotTaken_data()
    {
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("i");
        QTest::newRow("from the fastest") << 3000 << 300;
        QTest::newRow("from 4 times too high") << 12000 << 1200;
    }
    void aResponseOnTheBandsEdgeIsNotTaken()
    {
        QFETCH(int, p);
        QFETCH(int, i);
        auto loop = [](const GainValues &g) {
            const double dp = std::log2(g.at(0) / 3000.0);
            const double di = std::log2(g.at(1) / 300.0);
            if (dp + di > 0.1)
                return judged(StepJudgement::TooMuch, INFINITY, 30);
            const double settling =
                0.004 + 0.004 * (0.1 - (dp + di)) + 0.001 * (dp - di) * (dp - di);
            return judged(StepJudgement::Meets, settling, 0, dp - di > -0.4 ? 5 : 1.1);
        };
        GainSearch search({boundedGain("KVP", p, 0, 32767, 8), boundedGain("KVI", i, 0, 32767, 8)});
        const GainValues last = searched(search, loop);
        const std::optional<GainValues> result = search.result();
        QVERIFY(result);
        QCOMPARE(*result, last);
        const StepJudgement there = loop(*result);
        QCOMPARE(int(there.verdict), int(StepJudgement::Meets));
        QVERIFY2(there.edgeSettling < 2 * there.figures.settlingTime.value,
                 qPrintable(QStringLiteral("%1, %2").arg(result->at(0)).arg(result->at(1))));
    }

    // Gains that met the target by luck are not taken: once and not in the next two captures
    // (the median chooses), or twice and not in the winner's last capture (the next best that
    // meets is taken last instead, rather than the run ending without a result).
    void aLuckyGainIsNotTaken_data()
    {
        QTest::addColumn<int>("lucky");
        QTest::newRow("once, then too much") << 1;
        QTest::newRow("twice, then too much in the last capture") << 2;
    }
    void aLuckyGainIsNotTaken()
    {
        QFETCH(int, lucky);
        QHash<GainValues, int> seen;
        auto loop = [&](const GainValues &g) {
            const int n = seen[g]++;
            if (g.at(0) == 3000) // fast by luck, then too much
                return n < lucky ? judged(StepJudgement::Meets, 0.002, 0)
                                 : judged(StepJudgement::TooMuch, INFINITY, 30);
            if (g.at(0) > 3000)
                return judged(StepJudgement::TooMuch, INFINITY, 30);
            return judged(StepJudgement::Meets, 0.01 - g.at(0) * 1e-6, 0);
        };
        GainSearch search({boundedGain("KVP", 1500, 0, 32767, 8)});
        const GainValues last = searched(search, loop);
        QVERIFY(seen.value({3000}) > lucky);
        const std::optional<GainValues> result = search.result();
        QVERIFY(result);
        QCOMPARE(*result, last);
        QVERIFY2(result->at(0) < 3000, qPrintable(QString::number(result->at(0))));
        QVERIFY(search.scoreOf(*result).meets);
        QVERIFY(search.scoreOf(*result).captures >= GainSearch::kRepeats);
    }

    // A loop whose proportional gain is 8 times too low and whose integral gain is too high for
    // any proportional gain within the bounds: neither scaling both nor moving one alone meets
    // the target, the nearest miss with the integral gain lowered too does.
    void twoGainsFarOffAreBothFound()
    {
        auto loop = [](const GainValues &g) {
            const double dp = std::log2(g.at(0) / 3000.0);
            const double di = std::log2(g.at(1) / 100.0);
            if (dp > 0.3)
                return judged(StepJudgement::TooMuch, INFINITY, 30);
            if (di > dp + 1) // the integral too strong for the proportional gain: it overshoots
                return judged(StepJudgement::TooMuch, 0.02, 10 * (di - dp));
            if (dp < -1)
                return judged(StepJudgement::TooLittle, INFINITY, 0);
            return judged(StepJudgement::Meets, 0.004 + 0.002 * (dp * dp + di * di), 0);
        };
        GainSearch search(
            {boundedGain("KVP", 375, 0, 32767, 8), boundedGain("KVI", 400, 0, 32767, 8)});
        searched(search, loop);
        const std::optional<GainValues> result = search.result();
        QVERIFY(result);
        QCOMPARE(int(loop(*result).verdict), int(StepJudgement::Meets));
    }
};

QTEST_APPLESS_MAIN(TestTuning)
#include "tst_tuning.moc"
