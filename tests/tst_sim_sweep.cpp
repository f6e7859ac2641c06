#include "drive_probe.h"
#include "registers.h"
#include "stepresponse.h"

#include <QtTest>
#include <cmath>

using sim::DriveProbe;
using sim::MotorPlant;

namespace {

// The registers the sweep sets (numbers of the parameter table).
constexpr int kKvp = 202;
constexpr int kKvi = 200;
constexpr int kFbr = 565;
constexpr int kControlMode = 559;
constexpr int kAcceleration = 800;  // CAL
constexpr int kVelocityLimit = 556; // FVT, counts per cycle
constexpr int kVelocityControl = 2;
constexpr std::int32_t kFullAcceleration = 32767;

// A step of 30 counts per cycle (a setpoint of 1229 at the factory CVL of 400): within the
// factory current limit at the factory gains, and 30 steps of the scope's velocity resolution.
constexpr std::int32_t kStep = 1229;
constexpr double kStepCounts = 30;
// An oscillating loop keeps a filtered velocity error of 6 to 70 counts per cycle on these
// plants, a settled one none: the fault limit lies between.
constexpr std::int32_t kFaultLimit = 4;
constexpr double kBand = 0.05;
constexpr double kSamplePeriodS = 8 / 20000.0; // divider 7 at the Varo's 20 kHz
constexpr double kHoldS = 3;                   // after the step, for the deviation fault
constexpr double kStiffOvershoot = 20;         // %: beyond the stiffest target

struct Point
{
    int kvp = 0;
    StepFigures figures;
    bool fault = false;
    QString verdict;
};

// KVI follows KVP in the factory's ratio, so the integral's corner stays where the factory
// put it relative to the proportional gain.
int integralFor(int kvp)
{
    return int(std::lround(kvp * 200.0 / 1500.0));
}

Point measure(const MotorPlant &plant, int fbr, int kvp)
{
    sim::DriveConfig config;
    config.hwType = 11001;
    config.softEnabled = true;
    config.motor = plant;
    DriveProbe probe(config);
    Point p;
    p.kvp = kvp;
    for (const auto &[address, value] : {std::pair{kFbr, fbr},
                                         {kControlMode, kVelocityControl},
                                         {kAcceleration, kFullAcceleration},
                                         {kVelocityLimit, kFaultLimit},
                                         {kKvp, kvp},
                                         {kKvi, integralFor(kvp)}}) {
        if (!probe.write(address, value))
            qFatal("the drive refused %d := %d", address, value);
    }
    probe.run(0.3);
    const DriveProbe::Recording recording = probe.recordStep({kStep, 0x18, 7, 10});
    probe.run(kHoldS);
    p.fault = probe.read(reg::kFaults) & reg::kFaultTrackingError;
    QList<QPointF> setpoint;
    QList<QPointF> response;
    for (std::size_t i = 0; i + 1 < recording.samples.size(); i += 2) {
        const double t = double(i / 2) * kSamplePeriodS;
        setpoint.append({t, double(recording.samples[i])});
        response.append({t, double(recording.samples[i + 1])});
    }
    const QList<SetpointStep> steps = findSteps(setpoint);
    if (recording.complete && !steps.isEmpty())
        p.figures = measureStep(steps.first(), setpoint, response, nullptr, kBand);
    return p;
}

// Slow, good, ringing or fault: a fault while holding the new speed; ringing beyond the
// stiffest target's overshoot, or never settling while it overshoots the band; good within
// twice the best settling time of the sweep; slow otherwise.
void judge(QList<Point> &points)
{
    double best = INFINITY;
    auto rings = [](const Point &p) {
        const StepFigures &f = p.figures;
        return f.overshoot.value > kStiffOvershoot ||
               (!f.settlingTime.given() && f.overshoot.value > kBand * 100);
    };
    for (const Point &p : points)
        if (!p.fault && !rings(p) && p.figures.settlingTime.value < best)
            best = p.figures.settlingTime.value;
    for (Point &p : points) {
        if (p.fault)
            p.verdict = QStringLiteral("fault");
        else if (rings(p))
            p.verdict = QStringLiteral("ringing");
        else if (p.figures.settlingTime.value <= 2 * best)
            p.verdict = QStringLiteral("good");
        else
            p.verdict = QStringLiteral("slow");
    }
}

QString figure(const Figure &f, const char *unit, double scale = 1)
{
    return f.given() ? QStringLiteral("%1 %2").arg(f.value * scale, 0, 'f', 1).arg(unit)
                     : QStringLiteral("-");
}

} // namespace

Q_DECLARE_METATYPE(MotorPlant)

// The simulated plants reward good tuning: a sweep of the velocity loop's gain from too low to
// too high goes slow, good, ringing and then the tracking error fault, on the factory plant and
// on plants the factory gains were not made for. The table is printed for the guide.
class TstSimSweep : public QObject
{
    Q_OBJECT

private slots:
    void sweepOfTheVelocityGain_data()
    {
        QTest::addColumn<MotorPlant>("plant");
        QTest::addColumn<int>("fbr");
        QTest::addColumn<QList<int>>("gains");
        const QList<int> factory = {100, 200, 400, 800, 1500, 3000, 4500, 6000, 9000, 12000};
        MotorPlant p;
        QTest::newRow("default") << p << 2000 << factory;
        p.inertia = 0.1;
        QTest::newRow("inertia 0.1") << p << 2000 << QList<int>{20, 50, 100, 200, 400, 700, 1000};
        p.inertia = 20; // a finer encoder brings its gains into the drive's range
        QTest::newRow("inertia 20, FBR 50000") << p << 50000 << factory;
        p = MotorPlant();
        p.friction = 0.2;
        QTest::newRow("friction 0.2") << p << 2000 << factory.mid(1);
        p = MotorPlant();
        p.resonanceHz = 300;
        p.damping = 0.05;
        QTest::newRow("resonance 300 Hz, damping 0.05") << p << 2000 << factory;
        p = MotorPlant();
        p.noise = 0.25;
        QTest::newRow("noise 0.25 counts") << p << 2000 << factory;
    }
    void sweepOfTheVelocityGain()
    {
        QFETCH(MotorPlant, plant);
        QFETCH(int, fbr);
        QFETCH(QList<int>, gains);
        QList<Point> points;
        for (int kvp : gains)
            points << measure(plant, fbr, kvp);
        judge(points);
        const QStringList order = {"slow", "good", "ringing", "fault"};
        int stage = 0;
        QSet<QString> seen;
        for (const Point &p : points) {
            const StepFigures &f = p.figures;
            qInfo("  KVP %5d  KVI %4d  rise %9s  overshoot %7s  settling %9s  %s", p.kvp,
                  integralFor(p.kvp), qPrintable(figure(f.riseTime, "ms", 1000)),
                  qPrintable(figure(f.overshoot, "%")),
                  qPrintable(figure(f.settlingTime, "ms", 1000)), qPrintable(p.verdict));
            QVERIFY2(order.indexOf(p.verdict) >= stage,
                     qPrintable(QStringLiteral("KVP %1 is %2 after a gain that was %3")
                                    .arg(p.kvp)
                                    .arg(p.verdict, order.at(stage))));
            stage = order.indexOf(p.verdict);
            seen << p.verdict;
        }
        QCOMPARE(seen.size(), 4);
    }
};

QTEST_APPLESS_MAIN(TstSimSweep)
#include "tst_sim_sweep.moc"
