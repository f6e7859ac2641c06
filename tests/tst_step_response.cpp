#include <QJsonArray>
#include <QtTest>
#include <cmath>
#include <functional>
#include <random>

#include "capturefigures.h"
#include "figurestext.h"
#include "graphfigures.h"
#include "scope_fixture.h"
#include "stepresponse.h"
#include "tst_connection_fixture.h"
#include "tst_signalwait.h"

// Share of the step reached a time after the step (0 before it).
using Shape = std::function<double(double)>;
Q_DECLARE_METATYPE(Shape)

namespace {

constexpr double kPeriod = 0.0004; // 2500 Hz
constexpr int kSamples = 1000;
constexpr int kStepAt = 100;
constexpr double kTau = 0.02; // first order time constant
constexpr double kPi = 3.14159265358979323846;

Shape firstOrder(double tau, double final = 1.0)
{
    return [tau, final](double t) { return final * (1 - std::exp(-t / tau)); };
}

Shape secondOrder(double damping, double naturalHz)
{
    const double wn = 2 * kPi * naturalHz;
    return [damping, wn](double t) {
        if (damping >= 1)
            return 1 - std::exp(-wn * t) * (1 + wn * t);
        const double root = std::sqrt(1 - damping * damping);
        const double wd = wn * root;
        return 1 -
               std::exp(-damping * wn * t) * (std::cos(wd * t) + damping / root * std::sin(wd * t));
    };
}

// A setpoint stepping from one level to another at kStepAt and the response of that shape,
// with uniform noise of the given share of the step on the response.
struct Synthetic
{
    QList<QPointF> setpoint;
    QList<QPointF> response;
};

Synthetic synthetic(double from, double to, const Shape &shape, double noise = 0)
{
    std::minstd_rand rng(7);
    std::uniform_real_distribution<double> unit(-1, 1);
    Synthetic s;
    for (int i = 0; i < kSamples; ++i) {
        const double t = i * kPeriod;
        const double since = (i - kStepAt) * kPeriod;
        const double level = i < kStepAt ? from : to;
        const double y = i < kStepAt ? from : from + (to - from) * shape(since);
        s.setpoint.append({t, level});
        s.response.append({t, y + noise * std::fabs(to - from) * unit(rng)});
    }
    return s;
}

QList<QPointF> series(const std::function<double(int)> &value, int n = kSamples)
{
    QList<QPointF> s;
    for (int i = 0; i < n; ++i)
        s.append({i * kPeriod, value(i)});
    return s;
}

const CaptureData &named(const QList<CaptureData> &capture, const QString &name)
{
    for (const CaptureData &c : capture) {
        if (c.name == name)
            return c;
    }
    qFatal("no channel %s", qPrintable(name));
}

// The sample a channel records of a value in counts: 16 bits, so positions wrap.
double recorded(double counts)
{
    return double(qint16(quint16(std::llround(counts) & 0xFFFF)));
}

// A capture of one pair of channels as the drive records them, from values in counts.
QList<CaptureData> pairCapture(const QString &setpoint, const QString &achieved,
                               const std::function<double(int)> &wanted,
                               const std::function<double(int)> &got, int n = kSamples)
{
    QList<CaptureData> channels = buildCaptureChannels();
    for (CaptureData &c : channels) {
        c.selected = c.name == setpoint || c.name == achieved;
        for (int i = 0; c.selected && i < n; ++i)
            c.points.append(
                {i * kPeriod, recorded((c.name == setpoint ? wanted : got)(i)) * c.scale});
    }
    return channels;
}

// Seconds since the step at kStepAt.
double sinceStep(int i)
{
    return (i - kStepAt) * kPeriod;
}

// What a step's figures should be: a value within the row's tolerance, a figure given whatever
// its value (given), or the reason it is not.
struct Expected
{
    double time;
    double from;
    double to;
    Figure rise, overshoot, settling, error;
    Figure initial, final, responseRise, responseOvershoot, responseSettling;
};

Figure value(double v)
{
    return Figure::of(v);
}

const Figure given = Figure::of(kNoFigure);

Figure no(Absence why)
{
    return Figure::absent(why);
}

// Tolerances of a row: seconds, percent, and levels and errors in the channel's unit.
struct Tolerance
{
    double time;
    double percent;
    double level;
};

} // namespace

Q_DECLARE_METATYPE(Expected)
Q_DECLARE_METATYPE(Tolerance)

namespace {

QString describe(const Figure &f)
{
    return f.given() ? QString::number(f.value, 'g', 8)
                     : QStringLiteral("absent (%1)").arg(int(f.absence));
}

bool matches(const Figure &got, const Figure &want, double tolerance)
{
    if (!want.given())
        return got.absence == want.absence;
    return got.given() &&
           (std::isnan(want.value) || std::fabs(got.value - want.value) <= tolerance);
}

void compareFigure(const char *name, const Figure &got, const Figure &want, double tolerance)
{
    QVERIFY2(matches(got, want, tolerance),
             qPrintable(QStringLiteral("%1: got %2, want %3")
                            .arg(QLatin1String(name), describe(got), describe(want))));
}

} // namespace

// Step response figures: where a setpoint steps, and how its response rises, overshoots,
// settles and stays off.
class TstStepResponse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareWorkerTest(); }

    // Responses with known answers, relative to the setpoint and to the response's own initial
    // and final values. A time of -1 does not exist (never reached, never settles);
    // tolerances are absolute, in seconds and percent.
    void knownResponses_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<Shape>("shape");
        QTest::addColumn<double>("noise");
        QTest::addColumn<double>("rise");
        QTest::addColumn<double>("overshoot");
        QTest::addColumn<double>("settling");
        QTest::addColumn<double>("steadyError"); // share of the step; NaN: not given
        QTest::addColumn<double>("ownRise");     // relative to the response's own values
        QTest::addColumn<double>("ownOvershoot");
        QTest::addColumn<double>("ownSettling");
        QTest::addColumn<double>("riseTolerance");
        QTest::addColumn<double>("settlingTolerance");
        QTest::addColumn<double>("percentTolerance");

        // Rise 2.197 T (ln 9), settling ln 50 T into a 2 % band.
        const double rise = 2.197 * kTau;
        const double settling = 3.912 * kTau;
        QTest::newRow("first order")
            << 0.0 << 1.0 << firstOrder(kTau) << 0.0 << rise << 0.0 << settling << 0.0 << rise
            << 0.0 << settling << 0.0002 << 0.0002 << 0.01;
        QTest::newRow("first order, down step")
            << 5.0 << -3.0 << firstOrder(kTau) << 0.0 << rise << 0.0 << settling << 0.0 << rise
            << 0.0 << settling << 0.0002 << 0.0002 << 0.01;
        // Damping 0.5 at 10 Hz: overshoot exp(-pi 0.5 / sqrt(0.75)) = 16.3 %; rise and settling
        // of the continuous response, found by a fine search.
        QTest::newRow("second order, damping 0.5")
            << 0.0 << 100.0 << secondOrder(0.5, 10) << 0.0 << 0.026063 << 16.303 << 0.128539 << 0.0
            << 0.026063 << 16.303 << 0.128539 << 0.0002 << 0.0004 << 0.05;
        // Undamped: swings to twice the step for ever; rise (acos 0.1 - acos 0.9) / wn. Its
        // peak is seen, it never settles and has no final value.
        QTest::newRow("never settles")
            << 0.0 << 2.0 << secondOrder(0.0, 10) << 0.0 << 0.016228 << 100.0 << -1.0 << qQNaN()
            << -1.0 << -1.0 << -1.0 << 0.0002 << 0.0 << 0.2;
        // Stays 3 % short of the step: outside the 2 % band of the setpoint for good, 3 % off;
        // relative to its own final value a first order like any other.
        QTest::newRow("stays short")
            << 0.0 << 1.0 << firstOrder(kTau, 0.97) << 0.0 << 0.0504 << 0.0 << -1.0 << 0.03 << rise
            << 0.0 << settling << 0.0002 << 0.0002 << 0.01;
        QTest::newRow("stalls halfway")
            << 0.0 << 1.0 << firstOrder(kTau, 0.5) << 0.0 << -1.0 << 0.0 << -1.0 << 0.5 << rise
            << 0.0 << settling << 0.0002 << 0.0002 << 0.01;
        // Noise of 1 % of the step moves the 90 % crossing by up to 0.1 T and the exit from
        // the band between ln 100 T and ln 50 T.
        QTest::newRow("first order, 1 % noise")
            << 0.0 << 1.0 << firstOrder(kTau) << 0.01 << rise << 0.5 << 4.26 * kTau << 0.0 << rise
            << 0.5 << 4.26 * kTau << 0.1 * kTau << 0.35 * kTau << 1.0;
    }
    void knownResponses()
    {
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(Shape, shape);
        QFETCH(double, noise);
        QFETCH(double, rise);
        QFETCH(double, overshoot);
        QFETCH(double, settling);
        QFETCH(double, steadyError);
        QFETCH(double, ownRise);
        QFETCH(double, ownOvershoot);
        QFETCH(double, ownSettling);
        QFETCH(double, riseTolerance);
        QFETCH(double, settlingTolerance);
        QFETCH(double, percentTolerance);
        const Synthetic s = synthetic(from, to, shape, noise);
        const QList<SetpointStep> steps = findSteps(s.setpoint);
        QCOMPARE(steps.size(), 1);
        QCOMPARE(steps.first().start, kStepAt);
        QCOMPARE(steps.first().from, from);
        QCOMPARE(steps.first().to, to);

        const StepFigures f = measureStep(steps.first(), s.setpoint, s.response, nullptr);
        QCOMPARE(f.time, kStepAt * kPeriod);
        // -1: not given, for whatever reason; the table of observed figures checks reasons.
        const auto check = [](const char *name, const Figure &got, double v, double tolerance) {
            if (v < 0)
                QVERIFY2(!got.given(), qPrintable(QString(name) + ": " + describe(got)));
            else
                compareFigure(name, got, value(v), tolerance);
        };
        check("rise", f.riseTime, rise, riseTolerance);
        check("settling", f.settlingTime, settling, settlingTolerance);
        check("overshoot", f.overshoot, overshoot, percentTolerance);
        check("own rise", f.response.riseTime, ownRise, riseTolerance);
        check("own settling", f.response.settlingTime, ownSettling, settlingTolerance);
        check("own overshoot", f.response.overshoot, ownOvershoot, percentTolerance);
        if (std::isnan(steadyError)) {
            QCOMPARE(f.steadyStateError.absence, Absence::DidNotSettle);
        } else {
            QVERIFY(f.steadyStateError.given());
            const double share = f.steadyStateError.value / (to - from);
            QVERIFY2(std::fabs(share - steadyError) <= 0.002 + noise,
                     qPrintable(QString::number(share)));
        }
    }

    // Steps are found from the setpoint alone: clean moves between steady levels, nothing in
    // ramps, sines, noise or slow moves.
    void stepsOfSetpoints_data()
    {
        QTest::addColumn<QList<QPointF>>("setpoint");
        QTest::addColumn<QList<int>>("starts");
        QTest::addColumn<QList<int>>("ends");
        QTest::newRow("square wave") << series([](int i) { return (i / 300) % 2 ? -40.0 : 60.0; })
                                     << QList<int>{300, 600, 900} << QList<int>{600, 900, kSamples};
        QTest::newRow("quick ramp between levels") << series([](int i) {
            return i < 200 ? 0.0 : i < 209 ? (i - 199) * 10.0 : 100.0;
        }) << QList<int>{200} << QList<int>{kSamples};
        QTest::newRow("slow move between levels") << series([](int i) {
            return i < 200 ? 0.0 : i < 600 ? (i - 200) / 4.0 : 100.0;
        }) << QList<int>{} << QList<int>{};
        QTest::newRow("ramp") << series([](int i) { return i * 0.5; }) << QList<int>{}
                              << QList<int>{};
        QTest::newRow("sine") << series([](int i) { return std::sin(i * 0.02) * 500; })
                              << QList<int>{} << QList<int>{};
        QTest::newRow("flat") << series([](int) { return 3.0; }) << QList<int>{} << QList<int>{};
        std::minstd_rand rng(3);
        QTest::newRow("noise") << series([&rng](int) { return double(rng() % 1000); })
                               << QList<int>{} << QList<int>{};
        QTest::newRow("too short to see")
            << series([](int i) { return i < 995 ? 0.0 : 1.0; }) << QList<int>{} << QList<int>{};
        QTest::newRow("empty") << QList<QPointF>{} << QList<int>{} << QList<int>{};
        // The figures of a step are taken while the setpoint holds its new level, up to the
        // first sample of the next move.
        QTest::newRow("clean step, then a slow move") << series([](int i) {
            return i < 100 ? 0.0 : i < 500 ? 100.0 : i < 900 ? 100 - (i - 500) / 4.0 : 0;
        }) << QList<int>{100} << QList<int>{501};
    }
    void stepsOfSetpoints()
    {
        QFETCH(QList<QPointF>, setpoint);
        QFETCH(QList<int>, starts);
        QFETCH(QList<int>, ends);
        QList<int> gotStarts;
        QList<int> gotEnds;
        for (const SetpointStep &s : findSteps(setpoint)) {
            gotStarts << s.start;
            gotEnds << s.end;
        }
        QCOMPARE(gotStarts, starts);
        QCOMPARE(gotEnds, ends);
    }

    // Only what the capture shows is given: a position stepping or ramping across the 16-bit
    // wrap, a response cut short by the end of the capture or by the next step, one not at
    // rest when the step began, a quantised torque and a ramped setpoint. Values in counts.
    void observedFigures_data()
    {
        QTest::addColumn<QList<CaptureData>>("capture");
        QTest::addColumn<QList<Expected>>("steps");
        QTest::addColumn<Tolerance>("tolerance");
        const double rise = 2.197 * kTau; // a first order: ln 9 T and ln 50 T
        const double settling = 3.912 * kTau;
        const Tolerance fine{0.0002, 0.05, 0.5};
        const auto lag = [](double from, double to) {
            return [from, to](int i) {
                return i < kStepAt ? from : from + (to - from) * firstOrder(kTau)(sinceStep(i));
            };
        };
        const auto level = [](double from, double to) {
            return [from, to](int i) { return i < kStepAt ? from : to; };
        };
        QTest::newRow("position step across the wrap")
            << pairCapture("posreference", "posmeas", level(20000, 40000), lag(20000, 40000))
            << QList<Expected>{{kStepAt * kPeriod, 20000, 40000, value(rise), value(0),
                                value(settling), value(0), value(20000), value(40000), value(rise),
                                value(0), value(settling)}}
            << fine;
        // The response starts 10 counts past the setpoint, on the other side of the wrap.
        QTest::newRow("position step from beside the wrap")
            << pairCapture("posreference", "posmeas", level(32760, 12760), lag(32770, 12760))
            << QList<Expected>{{kStepAt * kPeriod, 32760, 12760, value(rise), value(0),
                                value(settling), value(0), value(32770), value(12760), value(rise),
                                value(0), value(settling)}}
            << fine;
        QTest::newRow("position ramp across the wrap")
            << pairCapture(
                   "posreference", "posmeas", [](int i) { return 30000 + 10.0 * i; },
                   [](int i) { return 29950 + 10.0 * i; })
            << QList<Expected>{} << fine;

        // Damping 0.3 at 10 Hz: 37.2 % overshoot at 52.4 ms, rise 21.03 ms (a fine search of
        // the continuous response).
        const auto ringing = [](int i) {
            return std::round(1000 * secondOrder(0.3, 10)(std::max(0.0, sinceStep(i))));
        };
        const Tolerance ringingTolerance{0.0002, 0.3, 0.5};
        // The capture ends 40 ms after the step, on the way up to the peak.
        QTest::newRow("capture ends before the peak")
            << pairCapture("velreference", "velmeas", level(0, 1000), ringing, 200)
            << QList<Expected>{{kStepAt * kPeriod, 0, 1000, value(0.02103),
                                no(Absence::PeakNotSeen), no(Absence::DidNotSettle),
                                no(Absence::DidNotSettle), value(0), no(Absence::DidNotSettle),
                                no(Absence::DidNotSettle), no(Absence::DidNotSettle),
                                no(Absence::DidNotSettle)}}
            << ringingTolerance;
        // Back to 0 after 120 ms, long before the 2 % band holds it: the peak is seen, the
        // settling is not. The second step begins while the response still rings, short of
        // its 10 % level: its rise is seen, but it is not from rest. A fine search of the
        // sampled response gives 25.46 ms rise, 34.0 % overshoot, 179.2 ms settling; at the end
        // it still rings within the band (17 to 2 counts over the final stretch), so there is
        // no steady state to tell an error or a final value from.
        const auto twoSteps = [](int i) {
            const auto unit = [](double t) { return t > 0 ? secondOrder(0.3, 10)(t) : 0.0; };
            return std::round(1000 * unit(sinceStep(i)) - 1000 * unit(sinceStep(i - 300)));
        };
        QTest::newRow("next step before settling")
            << pairCapture(
                   "velreference", "velmeas",
                   [](int i) { return i < kStepAt || i >= kStepAt + 300 ? 0.0 : 1000.0; }, twoSteps)
            << QList<Expected>{{kStepAt * kPeriod, 0, 1000, value(0.02103), value(37.23),
                                no(Absence::DidNotSettle), no(Absence::DidNotSettle), value(0),
                                no(Absence::DidNotSettle), no(Absence::DidNotSettle),
                                no(Absence::DidNotSettle), no(Absence::DidNotSettle)},
                               {(kStepAt + 300) * kPeriod, 1000, 0, value(0.02546), value(34.0),
                                value(0.1792), no(Absence::StillMoving), no(Absence::NotFromRest),
                                no(Absence::StillMoving), no(Absence::NotFromRest),
                                no(Absence::NotFromRest), no(Absence::NotFromRest)}}
            << ringingTolerance;
        // The response sets off 20 samples early and is at 38 % when the setpoint steps; it
        // arrives at 1000 30 samples after the step, entering the band at 980.
        QTest::newRow("not from rest")
            << pairCapture("velreference", "velmeas", level(0, 1000),
                           [](int i) { return std::clamp((i - kStepAt + 20) * 20.0, 0.0, 1000.0); })
            << QList<Expected>{{kStepAt * kPeriod, 0, 1000, no(Absence::NotFromRest), value(0),
                                value(29 * kPeriod), value(0), no(Absence::NotFromRest),
                                value(1000), no(Absence::NotFromRest), no(Absence::NotFromRest),
                                no(Absence::NotFromRest)}}
            << fine;
        // A torque step of 20 counts: the 2 % band would be 0.4 counts, it is one count. The
        // measured current toggles between two counts, on odd samples one count higher. In
        // the setpoint's band (19 to 21) from the 129th sample on: 51.6 ms; 5 % overshoot (one
        // count), half a count of steady-state error. Its own final value is 20.5 counts,
        // 2.44 % below its peak, its band 19.5 to 21.5 counts, entered at 184.25 samples.
        const auto quantised = [](int i) {
            if (i < kStepAt)
                return 0.0;
            return std::round(20 * firstOrder(kTau)(sinceStep(i))) + (i % 2 ? 1 : 0);
        };
        const double count = 1 / 560.0;
        QTest::newRow("quantised torque")
            << pairCapture("torqueref", "torquemeas", level(0, 20), quantised)
            << QList<Expected>{{kStepAt * kPeriod, 0, 20 * count, given, value(5),
                                value(129 * kPeriod), value(-0.5 * count), value(0),
                                value(20.5 * count), given, value(2.439), value(184.25 * kPeriod)}}
            << Tolerance{0.00001, 0.01, 0.01 * count};
        // The setpoint ramps from 0 to 100 over 100 samples from kStepAt on; the response
        // follows it exactly: 10 to 90 in 80 samples, in the band from 98 on.
        const auto ramp = [](int i) { return std::clamp(i - kStepAt + 1.0, 0.0, 100.0); };
        QTest::newRow("ramped setpoint")
            << pairCapture("velreference", "velmeas", ramp, ramp)
            << QList<Expected>{{kStepAt * kPeriod, 0, 100, value(80 * kPeriod), value(0),
                                value(97 * kPeriod), value(0), value(0), value(100),
                                value(80 * kPeriod), value(0), value(97 * kPeriod)}}
            << Tolerance{0.00001, 0.01, 0.001};
    }
    void observedFigures()
    {
        QFETCH(QList<CaptureData>, capture);
        QFETCH(QList<Expected>, steps);
        QFETCH(Tolerance, tolerance);
        const CaptureFigures figures = captureFigures(capture);
        QCOMPARE(figures.pairs.size(), 1);
        const QList<StepFigures> &got = figures.pairs.first().steps;
        QCOMPARE(got.size(), steps.size());
        for (int k = 0; k < steps.size(); ++k) {
            const StepFigures &f = got.at(k);
            const Expected &e = steps.at(k);
            compareFigure("time", value(f.time), value(e.time), 1e-9);
            compareFigure("from", value(f.from), value(e.from), tolerance.level);
            compareFigure("to", value(f.to), value(e.to), tolerance.level);
            compareFigure("rise", f.riseTime, e.rise, tolerance.time);
            compareFigure("overshoot", f.overshoot, e.overshoot, tolerance.percent);
            compareFigure("settling", f.settlingTime, e.settling, tolerance.time);
            compareFigure("steady-state error", f.steadyStateError, e.error, tolerance.level);
            compareFigure("initial", f.response.initialValue, e.initial, tolerance.level);
            compareFigure("final", f.response.finalValue, e.final, tolerance.level);
            compareFigure("own rise", f.response.riseTime, e.responseRise, tolerance.time);
            compareFigure("own overshoot", f.response.overshoot, e.responseOvershoot,
                          tolerance.percent);
            compareFigure("own settling", f.response.settlingTime, e.responseSettling,
                          tolerance.time);
        }
    }

    // Every pair of the capture gets its figures, with the channel's unit; a pair without a
    // step says so; the tracking error's peak of each step is the signed extreme.
    void pairsOfCapture()
    {
        // Samples in turn (channel order): torque setpoint and achieved (steady), velocity
        // setpoint and achieved (a step and its response), tracking error (two peaks).
        const auto sample = [](int k) {
            const int step = k / 5;
            switch (k % 5) {
            case 2:
                return step < 100 ? 0 : 50;
            case 3:
                return step < 100 ? 0 : int(std::lround(50 * (1 - std::exp(-(step - 100) / 20.0))));
            case 4:
                return step == 150 ? -90 : step == 120 ? 70 : 0;
            default:
                return 560;
            }
        };
        const QList<CaptureData> capture = scopetest::captureOf(
            {"torqueref", "torquemeas", "velreference", "velmeas", "posferror"}, kPeriod, sample);
        const CaptureFigures figures = captureFigures(capture);
        QCOMPARE(figures.pairs.size(), 2);
        const PairFigures &torque = figures.pairs.at(0);
        QCOMPARE(torque.setpointLabel, QStringLiteral("Torque setpoint [A]"));
        QCOMPARE(torque.unit, QStringLiteral("A"));
        QVERIFY(torque.steps.isEmpty());
        const PairFigures &velocity = figures.pairs.at(1);
        QCOMPARE(velocity.achievedName, QStringLiteral("velmeas"));
        QCOMPARE(velocity.unit, QStringLiteral("vel"));
        QVERIFY(velocity.trackingError);
        QCOMPARE(velocity.steps.size(), 1);
        QCOMPARE(velocity.steps.first().trackingErrorPeak.value, -90.0);
        QCOMPARE(velocity.steps.first().time, 100 * kPeriod);

        const QString html = figuresHtml(figures);
        QVERIFY(html.contains(QStringLiteral("no step found")));
        QVERIFY(html.contains(QStringLiteral("-90 cnts")));
        QVERIFY(html.contains(QStringLiteral("0 \u2192 50 vel")));

        QVERIFY(
            figuresHtml(captureFigures(scopetest::captureOf({"velmeas", "hvbusvolt"}))).isEmpty());
        QVERIFY(holdsChannelPair({"posreference", "posmeas"}));
        QVERIFY(!holdsChannelPair({"posreference", "velmeas"}));
    }

    // With a previous capture each pair's rows are followed by the previous capture's rows of
    // the same pair under a row "previous", all under one row naming the pair; each step has
    // its row relative to the setpoint and one relative to the response's own values.
    void previousRows()
    {
        const Synthetic now = synthetic(0, 10, firstOrder(kTau));
        const Synthetic before = synthetic(0, 10, secondOrder(0.5, 10));
        CaptureFigures current;
        CaptureFigures previous;
        for (auto [figures, s] : {std::pair{&current, &now}, std::pair{&previous, &before}}) {
            PairFigures p;
            p.setpointName = "velreference";
            p.setpointLabel = "Velocity setpoint";
            p.achievedLabel = "Velocity achieved";
            p.unit = "vel";
            for (const SetpointStep &step : findSteps(s->setpoint))
                p.steps << measureStep(step, s->setpoint, s->response, nullptr);
            figures->pairs << p;
        }
        const QString html = figuresHtml(current, &previous);
        const QStringList rows = html.split(QStringLiteral("<tr")).mid(2);
        QCOMPARE(rows.size(), 6);
        QCOMPARE(rows.at(0), QStringLiteral(" class=\"pair\"><td colspan=\"7\">Velocity setpoint "
                                            "\u2192 Velocity achieved</td></tr>\n"));
        QVERIFY(
            rows.at(1).startsWith(QStringLiteral("><td>1</td><td>40 ms</td><td>0 \u2192 10 vel")));
        QVERIFY(rows.at(1).contains(QStringLiteral("<td>0 %</td>")));
        QVERIFY(rows.at(2).startsWith(QStringLiteral(" class=\"response\"><td colspan=\"2\">"
                                                     "response</td><td>0 \u2192 10 vel</td>")));
        QCOMPARE(rows.at(3),
                 QStringLiteral(" class=\"previous\"><td colspan=\"7\">previous</td></tr>\n"));
        QVERIFY(rows.at(4).contains(QStringLiteral("<td>16.3 %</td>")));
        QVERIFY(rows.at(5).contains(QStringLiteral("<td>16.3 %</td>")));
    }

    // The graph page shows the figures between its charts and the parameter list, and the
    // link to the previous capture when that one shares a channel; while it is shown, its
    // curves and rows are there too.
    void graphPageSections_data()
    {
        QTest::addColumn<QStringList>("previousChannels");
        QTest::addColumn<bool>("show");
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("comparing");
        QTest::newRow("no previous capture") << QStringList() << true << "" << false;
        QTest::newRow("previous kept aside")
            << QStringList{"velreference", "velmeas"} << false << "Show previous capture" << false;
        QTest::newRow("previous shown")
            << QStringList{"velreference", "velmeas"} << true << "Hide previous capture" << true;
        QTest::newRow("previous of other channels")
            << QStringList{"torqueref", "torquemeas"} << true << "" << false;
    }
    void graphPageSections()
    {
        QFETCH(QStringList, previousChannels);
        QFETCH(bool, show);
        QFETCH(QString, link);
        QFETCH(bool, comparing);
        // Setpoint and achieved in turn: a step at the 400th time step, followed at once.
        const auto step = [](int k) { return k / 2 < 400 ? 0 : 30; };
        const QList<CaptureData> capture =
            scopetest::captureOf({"velreference", "velmeas"}, kPeriod, step);
        const QList<CaptureData> previous =
            previousChannels.isEmpty() ? QList<CaptureData>()
                                       : scopetest::captureOf(previousChannels, kPeriod, step);
        const QString parameters = QStringLiteral("<table id=\"parameters\"></table>");
        const QString page = buildGraphPageWithFigures(capture, previous, show, parameters, "X");

        const qsizetype charts = page.lastIndexOf(QStringLiteral("<div id=\"Velocity\""));
        const qsizetype table = page.indexOf(QStringLiteral("<table class=\"stepfigures\">"));
        const qsizetype anchor = page.indexOf(QStringLiteral("href=\"qmext://previouscapture\""));
        QVERIFY(charts >= 0 && table > charts && page.indexOf(parameters) > table);
        QVERIFY(page.mid(table).contains(QStringLiteral("<td>0 \u2192 30 vel</td>")));
        QCOMPARE(anchor >= 0, !link.isEmpty());
        if (anchor >= 0) {
            QVERIFY(anchor > page.indexOf(QStringLiteral("</script>")) && anchor < table);
            QVERIFY(
                page.mid(anchor).startsWith("href=\"qmext://previouscapture\">" + link + "</a>"));
        }
        QCOMPARE(page.contains(QStringLiteral("<tr class=\"previous\"><td colspan=\"7\">previous")),
                 comparing);
        QCOMPARE(page.contains(QStringLiteral("var previous_velmeas=")), comparing);
    }

    // Text for a terminal and JSON: each step relative to the setpoint, then to the response's
    // own values; a figure not given says why, or is null with its reason beside it.
    void textAndJson()
    {
        const Synthetic s = synthetic(0, 1, firstOrder(kTau, 0.5));
        CaptureFigures figures;
        PairFigures p;
        p.setpointName = "posreference";
        p.achievedName = "posmeas";
        p.setpointLabel = "Position setpoint";
        p.achievedLabel = "Position achieved";
        p.unit = "cnts";
        p.steps << measureStep(findSteps(s.setpoint).first(), s.setpoint, s.response, nullptr);
        figures.pairs << p;
        const QStringList text = figuresText(figures).split('\n');
        QCOMPARE(text.at(0), QStringLiteral("Position setpoint -> Position achieved"));
        QVERIFY2(QRegularExpression("^  Step +At +Levels +Rise time +Overshoot +"
                                    "Settling time \\(2 % band\\) +Steady-state error$")
                     .match(text.at(1))
                     .hasMatch(),
                 qPrintable(text.at(1)));
        QVERIFY2(QRegularExpression("^  1 +40 ms +0 -> 1 cnts +not reached +0 % +"
                                    "outside the band +0.5 cnts$")
                     .match(text.at(2))
                     .hasMatch(),
                 qPrintable(text.at(2)));
        QVERIFY2(QRegularExpression("^  response +0 -> 0.5 cnts +43.9 ms +0 % +78.2 ms$")
                     .match(text.at(3))
                     .hasMatch(),
                 qPrintable(text.at(3)));
        QVERIFY(text.at(5).startsWith(QStringLiteral("The first row of each step is relative to")));

        const QJsonObject json = figuresJson(figures);
        QCOMPARE(json.value("settlingBand").toDouble(), 2.0);
        const QJsonObject pair = json.value("pairs").toArray().first().toObject();
        QCOMPARE(pair.value("count").toDouble(), 0.0);
        const QJsonObject step = pair.value("steps").toArray().first().toObject();
        QCOMPARE(step.value("time").toDouble(), kStepAt * kPeriod);
        QCOMPARE(step.value("band").toDouble(), 0.02); // 2 % of the step on either side
        QVERIFY(step.value("riseTime").isNull());
        QVERIFY(step.value("settlingTime").isNull());
        QCOMPARE(step.value("overshoot").toDouble(), 0.0);
        QVERIFY(std::fabs(step.value("steadyStateError").toDouble() - 0.5) < 0.001);
        QCOMPARE(step.value("absent").toObject(),
                 QJsonObject({{"riseTime", "notReached"}, {"settlingTime", "outsideBand"}}));
        QVERIFY(!step.contains("trackingErrorPeak"));
        QCOMPARE(step.value("relativeTo").toString(), QStringLiteral("setpoint"));
        const QJsonObject own = step.value("response").toObject();
        QCOMPARE(own.value("relativeTo").toString(), QStringLiteral("response"));
        QVERIFY(std::fabs(own.value("final").toDouble() - 0.5) < 0.001);
        QCOMPARE(own.value("initial").toDouble(), 0.0);
        QVERIFY(std::fabs(own.value("riseTime").toDouble() - 2.197 * kTau) < 0.0002);
        QVERIFY(own.value("absent").toObject().isEmpty());
    }

    void numbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("three digits") << 8.1234 << "8.12";
        QTest::newRow("large") << 1234.4 << "1234";
        QTest::newRow("small") << 0.051234 << "0.0512";
        QTest::newRow("rounds up a decade") << 9.996 << "10";
        QTest::newRow("trailing zeros") << 8.1004 << "8.1";
        QTest::newRow("negative") << -43.94 << "-43.9";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("missing") << kNoFigure << "-";
    }
    void numbers()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(figureNumber(value), text);
    }

    // The simulated drive in torque control, driven by the test stimulus: the capture on a
    // setpoint change holds one clean step whose current follows within the current loop's
    // time, without overshoot, and settles.
    void simulatedTestStimulus()
    {
        sim::DriveConfig cfg = driveAt(1, 11001);
        cfg.softEnabled = true;
        TestBus bus({cfg});
        bus.bus.drive(1)->setValue(559, 3); // torque control
        Connection c;
        QSignalSpy plots(&c, &Connection::plotReady);
        QVERIFY(connectWorker(c, bus.path(), 1));
        QList<bool> flags(16, false);
        flags[0] = flags[1] = true; // torque setpoint and achieved
        c.configureCapture(20000, 3, flags);
        c.addTask(task::StartCapture);
        c.setStimulus(2000, 0.1, -2000, 0.1, true);
        QVERIFY(signalwait::countAbove(plots, 0, 30000));
        c.setStimulus(2000, 0.1, -2000, 0.1, false);
        const auto capture = plots.first().first().value<QList<CaptureData>>();

        const CaptureFigures figures = captureFigures(capture);
        QCOMPARE(figures.pairs.size(), 1);
        QCOMPARE(figures.pairs.first().steps.size(), 1);
        const StepFigures f = figures.pairs.first().steps.first();
        const double amplitude = std::fabs(f.to - f.from);
        QVERIFY2(amplitude > 0.5, qPrintable(QString::number(amplitude)));
        // The current loop's time constant is 0.3 ms: 10 % to 90 % in about 0.6 ms.
        QVERIFY2(f.riseTime.value > 0.0003 && f.riseTime.value < 0.0012,
                 qPrintable(describe(f.riseTime)));
        QVERIFY2(f.overshoot.value < 2, qPrintable(describe(f.overshoot)));
        QVERIFY2(f.settlingTime.value < 0.005, qPrintable(describe(f.settlingTime)));
        QVERIFY(std::fabs(f.steadyStateError.value) < 0.02 * amplitude);
        QVERIFY2(f.response.settlingTime.value < 0.005,
                 qPrintable(describe(f.response.settlingTime)));
        QCOMPARE(named(capture, "torqueref").points.size(), 1000);
    }
};

QTEST_GUILESS_MAIN(TstStepResponse)
#include "tst_step_response.moc"
