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

} // namespace

// Step response figures: where a setpoint steps, and how its response rises, overshoots,
// settles and stays off.
class TstStepResponse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareWorkerTest(); }

    // Responses with known answers. A time of -1 does not exist (never reached, never
    // settles); tolerances are absolute, in seconds and percent.
    void knownResponses_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<Shape>("shape");
        QTest::addColumn<double>("noise");
        QTest::addColumn<double>("rise");
        QTest::addColumn<double>("overshoot");
        QTest::addColumn<double>("settling");
        QTest::addColumn<double>("steadyError"); // share of the step; NaN: not checked
        QTest::addColumn<double>("riseTolerance");
        QTest::addColumn<double>("settlingTolerance");
        QTest::addColumn<double>("percentTolerance");

        // Rise 2.197 T (ln 9), settling ln 50 T into a 2 % band.
        QTest::newRow("first order") << 0.0 << 1.0 << firstOrder(kTau) << 0.0 << 2.197 * kTau << 0.0
                                     << 3.912 * kTau << 0.0 << 0.0002 << 0.0002 << 0.01;
        QTest::newRow("first order, down step")
            << 5.0 << -3.0 << firstOrder(kTau) << 0.0 << 2.197 * kTau << 0.0 << 3.912 * kTau << 0.0
            << 0.0002 << 0.0002 << 0.01;
        // Damping 0.5 at 10 Hz: overshoot exp(-pi 0.5 / sqrt(0.75)) = 16.3 %; rise and settling
        // of the continuous response, found by a fine search.
        QTest::newRow("second order, damping 0.5")
            << 0.0 << 100.0 << secondOrder(0.5, 10) << 0.0 << 0.026063 << 16.303 << 0.128539 << 0.0
            << 0.0002 << 0.0004 << 0.05;
        // Undamped: swings to twice the step for ever; rise (acos 0.1 - acos 0.9) / wn.
        QTest::newRow("never settles") << 0.0 << 2.0 << secondOrder(0.0, 10) << 0.0 << 0.016228
                                       << 100.0 << -1.0 << qQNaN() << 0.0002 << 0.0 << 0.2;
        // Stays 3 % short of the step: rises, is never within the 2 % band, 3 % off for good.
        QTest::newRow("stays short") << 0.0 << 1.0 << firstOrder(kTau, 0.97) << 0.0 << 0.0504 << 0.0
                                     << -1.0 << 0.03 << 0.0002 << 0.0 << 0.01;
        QTest::newRow("stalls halfway") << 0.0 << 1.0 << firstOrder(kTau, 0.5) << 0.0 << -1.0 << 0.0
                                        << -1.0 << 0.5 << 0.0 << 0.0 << 0.01;
        // Noise of 1 % of the step moves the 90 % crossing by up to 0.1 T and the exit from
        // the band between ln 100 T and ln 50 T.
        QTest::newRow("first order, 1 % noise")
            << 0.0 << 1.0 << firstOrder(kTau) << 0.01 << 2.197 * kTau << 0.5 << 4.26 * kTau << 0.0
            << 0.1 * kTau << 0.35 * kTau << 1.0;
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
        const auto near = [](double got, double want, double tolerance) {
            return want < 0 ? std::isnan(got) : std::fabs(got - want) <= tolerance;
        };
        QVERIFY2(near(f.riseTime, rise, riseTolerance), qPrintable(QString::number(f.riseTime)));
        QVERIFY2(near(f.settlingTime, settling, settlingTolerance),
                 qPrintable(QString::number(f.settlingTime)));
        QVERIFY2(near(f.overshoot, overshoot, percentTolerance),
                 qPrintable(QString::number(f.overshoot)));
        const double share = f.steadyStateError / (to - from);
        QVERIFY2(std::isnan(steadyError) || near(share, steadyError, 0.002 + noise),
                 qPrintable(QString::number(share)));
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
        // The figures of a step are taken while the setpoint holds its new level.
        QTest::newRow("clean step, then a slow move") << series([](int i) {
            return i < 100 ? 0.0 : i < 500 ? 100.0 : i < 900 ? 100 - (i - 500) / 4.0 : 0;
        }) << QList<int>{100} << QList<int>{521};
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
        QCOMPARE(velocity.steps.first().trackingErrorPeak, -90.0);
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

    // With a previous capture the table has a capture column, and each pair's rows are
    // followed by the previous capture's rows of the same pair, marked "previous", all under
    // one row naming the pair.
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
        const QStringList rows = html.split(QStringLiteral("<tr>")).mid(2);
        QCOMPARE(rows.size(), 2);
        QVERIFY(rows.at(0).contains(QStringLiteral("<td></td><td>1</td>")));
        QVERIFY(rows.at(0).contains(QStringLiteral("<td>0 %</td>")));
        QVERIFY(rows.at(1).contains(QStringLiteral("<td>previous</td><td>1</td>")));
        QVERIFY(rows.at(1).contains(QStringLiteral("<td>16.3 %</td>")));
        QCOMPARE(html.count(QStringLiteral("Velocity setpoint \u2192 Velocity achieved")), 1);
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
        QCOMPARE(page.contains(QStringLiteral("<td>previous</td><td>1</td>")), comparing);
        QCOMPARE(page.contains(QStringLiteral("var previous_velmeas=")), comparing);
    }

    // Text for a terminal and JSON: a missing figure is said, or null.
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
        const QString text = figuresText(figures);
        QVERIFY(text.startsWith(QStringLiteral("Position setpoint -> Position achieved\n")));
        QVERIFY(text.contains(QStringLiteral("not reached")));
        QVERIFY(text.contains(QStringLiteral("not settled")));
        QVERIFY(text.contains(QStringLiteral("Settling time (2 % band)")));

        const QJsonObject json = figuresJson(figures);
        QCOMPARE(json.value("settlingBand").toDouble(), 2.0);
        const QJsonObject step = json.value("pairs")
                                     .toArray()
                                     .first()
                                     .toObject()
                                     .value("steps")
                                     .toArray()
                                     .first()
                                     .toObject();
        QVERIFY(step.value("riseTime").isNull());
        QVERIFY(step.value("settlingTime").isNull());
        QCOMPARE(step.value("time").toDouble(), kStepAt * kPeriod);
        QVERIFY(!step.contains("trackingErrorPeak"));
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
        QVERIFY2(f.riseTime > 0.0003 && f.riseTime < 0.0012,
                 qPrintable(QString::number(f.riseTime)));
        QVERIFY2(f.overshoot < 2, qPrintable(QString::number(f.overshoot)));
        QVERIFY2(f.settlingTime < 0.005, qPrintable(QString::number(f.settlingTime)));
        QVERIFY(std::fabs(f.steadyStateError) < 0.02 * amplitude);
        QCOMPARE(named(capture, "torqueref").points.size(), 1000);
    }
};

QTEST_GUILESS_MAIN(TstStepResponse)
#include "tst_step_response.moc"
