#include "drive_probe.h"
#include "drivesim_options.h"
#include "motor_model.h"
#include "registers.h"

#include <QtTest>
#include <cmath>
#include <functional>

using sim::DriveProbe;
using sim::Micros;
using sim::MotorCommand;
using sim::MotorModel;
using sim::MotorPlant;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr Micros kStart = 5'000'000;
constexpr Micros kMs = 1000;
constexpr double kTorquePerAmp = 0.1; // N m per A of the simulated motor
constexpr double kInertia = 2e-5;     // kg m^2 of the default plant
constexpr double kCountsPerRad = 8000 / (2 * kPi);

// Registers of the parameter table the tests set.
enum Register {
    KVP = 202,
    KVI = 200,
    KPP = 201,
    VFF = 220,
    AFF = 221,
    PFF = 222,
    CM = 559,
    CAL = 800,
    FPT = 555,
    FVT = 556,
    FFT = 495,
};

MotorCommand torque(double amperes)
{
    MotorCommand c;
    c.enabled = true;
    c.mode = MotorCommand::Torque;
    c.target = amperes;
    return c;
}

// Runs the model from a started clock for the duration, calling back after every step.
void run(MotorModel &m, const MotorCommand &c, Micros duration,
         const std::function<void(const sim::MotorState &)> &onSample = {})
{
    m.advance(kStart, c);
    m.advance(kStart + duration, c, onSample);
}

sim::DriveConfig enabledDrive(const MotorPlant &plant = MotorPlant())
{
    sim::DriveConfig c;
    c.hwType = 11001;
    c.softEnabled = true;
    c.motor = plant;
    return c;
}

void set(DriveProbe &probe, std::initializer_list<std::pair<int, std::int32_t>> values)
{
    for (const auto &[address, value] : values)
        QVERIFY2(probe.write(address, value), qPrintable(QString::number(address)));
}

// The largest magnitude of a quantity over a stretch of the drive's time, sampled every
// millisecond.
double peakOver(DriveProbe &probe, double seconds, const std::function<double()> &quantity)
{
    double peak = 0;
    for (int ms = 0; ms < seconds * 1000; ++ms) {
        probe.run(0.001);
        peak = std::max(peak, std::fabs(quantity()));
    }
    return peak;
}

// What a gain is judged by.
enum class Measure {
    VelocityRise,      // ms until the speed is at 90 % of a step
    PositionLag,       // counts: the largest tracking error of a move
    RampVelocityError, // counts/s: the largest velocity error while the speed ramps
    SteadySpeedError,  // counts/s: the velocity error once the speed has settled
};

using Settings = QList<QPair<int, int>>;

double measureWith(const Settings &base, int address, std::int32_t value, Measure what,
                   const MotorPlant &plant)
{
    DriveProbe probe(enabledDrive(plant));
    for (const auto &[a, v] : base)
        set(probe, {{a, v}});
    set(probe, {{address, value}});
    auto speedError = [&] {
        const sim::MotorState m = probe.drive().motorState();
        return m.velocityCommand - m.velocity;
    };
    switch (what) {
    case Measure::VelocityRise: {
        set(probe, {{CAL, 32767}, {reg::kAbsoluteSetpoint, 1229}}); // 30 counts per cycle
        int ms = 0;
        while (probe.drive().motorState().velocity < 0.9 * 75000 && ms < 1000) {
            probe.run(0.0001);
            ++ms;
        }
        return ms / 10.0;
    }
    case Measure::PositionLag:
        set(probe, {{CM, 1}, {reg::kAbsoluteSetpoint, 20000}});
        return peakOver(probe, 0.5, [&] { return probe.drive().motorState().trackingError(); });
    case Measure::RampVelocityError:
        set(probe, {{CAL, 400}, {reg::kAbsoluteSetpoint, 8192}}); // 500000 counts/s in 0.2 s
        return peakOver(probe, 0.15, speedError);
    case Measure::SteadySpeedError:
        set(probe, {{reg::kAbsoluteSetpoint, 4096}});
        probe.run(0.5);
        return peakOver(probe, 0.05, speedError);
    }
    return 0;
}

} // namespace

Q_DECLARE_METATYPE(Measure)
Q_DECLARE_METATYPE(MotorPlant)

// The simulated plant behind the drive's loops: inertia, Coulomb friction, a two-mass
// resonance and encoder noise behave as their physics says; each gain acts through its
// register; a lasting deviation raises the tracking error fault; the command line sets them.
class TstSimPlant : public QObject
{
    Q_OBJECT

private slots:
    // A current from standstill: the speed follows the torque over the inertia, with the
    // motor's viscous friction; the inertia factor is held to its range.
    void inertiaSetsTheAcceleration_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<double>("effective");
        QTest::newRow("default") << 1.0 << 1.0;
        QTest::newRow("light") << 0.05 << 0.05;
        QTest::newRow("heavy") << 50.0 << 50.0;
        QTest::newRow("below the range") << 0.001 << 0.05;
        QTest::newRow("not a number") << double(NAN) << 1.0;
    }
    void inertiaSetsTheAcceleration()
    {
        QFETCH(double, factor);
        QFETCH(double, effective);
        MotorPlant plant;
        plant.inertia = factor;
        MotorModel m(20000, plant);
        run(m, torque(0.2), 10 * kMs);
        // The current loop's 0.3 ms lag and the viscous friction (2e-4 N m s) taken into account.
        const double j = kInertia * effective;
        const double t = 0.010 - 0.0003;
        const double expected = kTorquePerAmp * 0.2 / 2e-4 * (1 - std::exp(-2e-4 * t / j));
        QVERIFY2(std::fabs(m.state().shaftVelocity / kCountsPerRad - expected) < 0.03 * expected,
                 qPrintable(
                     QString("%1 %2").arg(m.state().shaftVelocity / kCountsPerRad).arg(expected)));
    }

    // Coulomb friction of 0.2 of the rated 3 A: 0.5 A leaves the shaft still, 0.8 A turns it
    // with the torque of the 0.2 A beyond the friction (less the viscous friction).
    void coulombFrictionHoldsTheShaft()
    {
        MotorPlant plant;
        plant.friction = 0.2;
        MotorModel held(20000, plant);
        run(held, torque(0.5), 100 * kMs);
        QCOMPARE(held.state().shaftVelocity, 0.0);
        QCOMPARE(held.state().position, 0.0);
        MotorModel turning(20000, plant);
        QList<double> speeds; // rad/s after every step
        run(turning, torque(0.8), 6 * kMs,
            [&](const sim::MotorState &m) { speeds << m.shaftVelocity / kCountsPerRad; });
        const double v1 = speeds.at(60); // 3 ms in, the current long settled
        const double v2 = speeds.at(100);
        const double expected = (kTorquePerAmp * 0.2 - 2e-4 * (v1 + v2) / 2) / kInertia;
        QVERIFY2(std::fabs((v2 - v1) / 0.002 - expected) < 0.02 * expected,
                 qPrintable(QString("%1 %2").arg((v2 - v1) / 0.002).arg(expected)));
    }

    // A torque step sets the two masses swinging against each other at the resonance, the
    // swing decaying by its damping ratio.
    void resonanceSwingsAtItsFrequency_data()
    {
        QTest::addColumn<double>("hz");
        QTest::addColumn<double>("damping");
        QTest::newRow("300 Hz") << 300.0 << 0.05;
        QTest::newRow("80 Hz, lightly damped") << 80.0 << 0.01;
        QTest::newRow("1200 Hz") << 1200.0 << 0.1;
    }
    void resonanceSwingsAtItsFrequency()
    {
        QFETCH(double, hz);
        QFETCH(double, damping);
        MotorPlant plant;
        plant.resonanceHz = hz;
        plant.damping = damping;
        MotorModel m(20000, plant);
        QList<double> crossings; // s, the swing passing zero upwards
        QList<double> peaks;     // the swing's maxima, in counts/s
        double previous = 0;
        double rising = 0;
        int step = 0;
        run(m, torque(0.5), 100 * kMs, [&](const sim::MotorState &s) {
            const double swing = s.shaftVelocity - s.loadVelocity;
            const double t = ++step / 20000.0;
            if (previous < 0 && swing >= 0)
                crossings << t;
            if (rising > 0 && swing < previous)
                peaks << previous;
            rising = swing - previous;
            previous = swing;
        });
        QVERIFY(crossings.size() > 3 && peaks.size() > 3);
        const double period = (crossings.last() - crossings.first()) / (crossings.size() - 1);
        // A damped swing is a little slower than the undamped frequency.
        const double expected = hz * std::sqrt(1 - damping * damping);
        QVERIFY2(std::fabs(1 / period - expected) < 0.03 * expected,
                 qPrintable(QString::number(1 / period)));
        // Each swing keeps exp(-2 pi zeta / sqrt(1 - zeta^2)) of the one before.
        const double keep = std::exp(-2 * kPi * damping / std::sqrt(1 - damping * damping));
        const double ratio = peaks.at(2) / peaks.at(1);
        QVERIFY2(std::fabs(ratio - keep) < 0.1, qPrintable(QString("%1 %2").arg(ratio).arg(keep)));
    }

    // The encoder reading at standstill: whole counts without noise; with noise, spread by its
    // standard deviation, the same for the same seed and different for another.
    void noiseIsSeeded()
    {
        auto readings = [](double noise, unsigned seed) {
            MotorPlant plant;
            plant.noise = noise;
            plant.seed = seed;
            MotorModel m(20000, plant);
            MotorCommand off;
            QList<double> positions;
            int step = 0;
            run(m, off, 400 * kMs, [&](const sim::MotorState &s) {
                if (++step % 8 == 1) // one reading a control cycle
                    positions << s.position;
            });
            return positions;
        };
        for (double p : readings(0, 1))
            QCOMPARE(p, 0.0);
        const QList<double> noisy = readings(2, 7);
        double sum = 0;
        double squares = 0;
        for (double p : noisy) {
            QCOMPARE(p, std::floor(p));
            sum += p;
            squares += p * p;
        }
        const double mean = sum / noisy.size();
        const double deviation = std::sqrt(squares / noisy.size() - mean * mean);
        QVERIFY2(std::fabs(mean + 0.5) < 0.2 && std::fabs(deviation - 2.02) < 0.2,
                 qPrintable(QString("%1 %2").arg(mean).arg(deviation)));
        QCOMPARE(readings(2, 7), noisy);
        QVERIFY(readings(2, 8) != noisy);
    }

    // Each gain acts on the loop through its register in the direction its name says.
    void gainsActThroughTheirRegisters_data()
    {
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<Measure>("measure");
        QTest::addColumn<MotorPlant>("plant");
        QTest::addColumn<Settings>("base");
        MotorPlant rough;
        rough.friction = 0.2;
        const MotorPlant plain;
        const Settings none;
        const Settings proportional = {{KVI, 0}};
        QTest::newRow("KVP quickens the speed")
            << int(KVP) << 400 << 1500 << Measure::VelocityRise << plain << none;
        QTest::newRow("KVI overcomes friction")
            << int(KVI) << 0 << 800 << Measure::SteadySpeedError << rough << none;
        QTest::newRow("KPP tightens a move")
            << int(KPP) << 30 << 120 << Measure::PositionLag << plain << none;
        QTest::newRow("PFF feeds the move's speed forward")
            << int(PFF) << 0 << 1024 << Measure::PositionLag << plain << none;
        QTest::newRow("AFF feeds the ramp's torque forward")
            << int(AFF) << 0 << 1000 << Measure::RampVelocityError << plain << none;
        QTest::newRow("VFF feeds the viscous torque forward")
            << int(VFF) << 0 << 1000 << Measure::SteadySpeedError << plain << proportional;
    }
    void gainsActThroughTheirRegisters()
    {
        QFETCH(int, address);
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(Measure, measure);
        QFETCH(MotorPlant, plant);
        QFETCH(Settings, base);
        const double before = measureWith(base, address, low, measure, plant);
        const double after = measureWith(base, address, high, measure, plant);
        QVERIFY2(after < 0.7 * before, qPrintable(QString("%1 -> %2").arg(before).arg(after)));
    }

    // A deviation that lasts beyond the filter time raises the tracking error fault and stops
    // the stage, after the warning; the step of a settled loop does not, nor anything with the
    // limit at 0. Cleared, the drive runs again.
    void lastingDeviationFaults_data()
    {
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<bool>("warns");
        QTest::addColumn<bool>("faults");
        QTest::newRow("oscillating velocity loop")
            << Settings{{FVT, 4}, {KVP, 12000}} << true << true;
        QTest::newRow("oscillating loop, limit off")
            << Settings{{FVT, 0}, {KVP, 12000}} << false << false;
        QTest::newRow("settled velocity loop") << Settings{{FVT, 4}} << false << false;
        QTest::newRow("move the position loop cannot follow")
            << Settings{{CM, 1}, {KPP, 2}, {FFT, 250}} << true << true;
        // Its lag peaks near 1800 counts: beyond half of FPT for a while, never beyond FPT.
        QTest::newRow("move it follows") << Settings{{CM, 1}, {FFT, 250}} << true << false;
    }
    void lastingDeviationFaults()
    {
        QFETCH(Settings, settings);
        QFETCH(bool, warns);
        QFETCH(bool, faults);
        DriveProbe probe(enabledDrive());
        for (const auto &[address, value] : settings)
            set(probe, {{address, value}});
        set(probe, {{reg::kAbsoluteSetpoint, probe.read(CM) == 1 ? 20000 : 1229}});
        bool warned = false;
        for (int i = 0; i < 300 && !(probe.read(reg::kFaults) & reg::kFaultTrackingError); ++i) {
            probe.run(0.01);
            warned = warned || (probe.read(reg::kStatus) & reg::kStatusTrackingWarning);
        }
        QCOMPARE(bool(probe.read(reg::kFaults) & reg::kFaultTrackingError), faults);
        QCOMPARE(warned, warns);
        if (!faults)
            return;
        probe.run(0.05);
        QCOMPARE(probe.read(reg::kStatus) & reg::kStatusEnabled, 0);
        QCOMPARE(probe.drive().motorState().currentRef, 0.0);
        set(probe, {{KVP, 1500}, {KPP, 60}, {reg::kFaults, 0}});
        probe.run(3);
        QCOMPARE(probe.read(reg::kFaults), 0);
        QVERIFY(probe.read(reg::kStatus) & reg::kStatusEnabled);
    }

    // The scope's signals of a move agree with each other as the drive computes them: the
    // tracking error is the setpoint less the encoder reading; both move in whole counts.
    void scopeSignalsAgree()
    {
        DriveProbe probe(enabledDrive());
        set(probe, {{CM, 1}});
        const DriveProbe::Recording r = probe.recordStep({3000, 0x20 | 0x40 | 0x80, 3, 10});
        QVERIFY(r.complete);
        QCOMPARE(int(r.samples.size()), 2000); // 666 frames of three channels and a part
        int moving = 0;
        for (std::size_t i = 0; i + 2 < r.samples.size(); i += 3) {
            QCOMPARE(r.samples[i + 2], std::int32_t(std::int16_t(r.samples[i] - r.samples[i + 1])));
            moving += r.samples[i + 2] != 0;
        }
        QVERIFY(moving > 100);
    }

    // --motor belongs to the --drive before it; given before any, to every drive without one.
    void motorOptions_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QList<double>>("inertias");
        QTest::newRow("alone") << QStringList{"--motor", "inertia=20"} << QList<double>{20};
        QTest::newRow("for every drive")
            << QStringList{"--motor", "inertia=2", "--drive", "addr=1", "--drive", "addr=2"}
            << QList<double>{2, 2};
        QTest::newRow("for the drive before it")
            << QStringList{"--drive", "addr=1", "--motor", "inertia=3", "--drive", "addr=2"}
            << QList<double>{3, 1};
        QTest::newRow("its own before every drive's")
            << QStringList{"--motor", "inertia=2", "--drive", "addr=1",
                           "--drive", "addr=2",    "--motor", "inertia=0.5"}
            << QList<double>{2, 0.5};
    }
    void motorOptions()
    {
        QFETCH(QStringList, args);
        QFETCH(QList<double>, inertias);
        std::vector<std::string> argv;
        for (const QString &a : args)
            argv.push_back(a.toStdString());
        sim::DrivesimOptions options;
        std::string error;
        QVERIFY2(sim::parseDrivesimOptions(argv, &options, &error), error.c_str());
        QCOMPARE(int(options.drives.size()), inertias.size());
        for (int i = 0; i < inertias.size(); ++i)
            QCOMPARE(options.drives[std::size_t(i)].motor.inertia, inertias.at(i));
    }

    void motorSettings()
    {
        sim::DrivesimOptions options;
        std::string error;
        QVERIFY(sim::parseDrivesimOptions(
            {"--motor", "inertia=0.05,friction=0.5,resonance=300,damping=0.1,noise=0.25,seed=9"},
            &options, &error));
        const MotorPlant &m = options.drives.front().motor;
        QCOMPARE(m.inertia, 0.05);
        QCOMPARE(m.friction, 0.5);
        QCOMPARE(m.resonanceHz, 300.0);
        QCOMPARE(m.damping, 0.1);
        QCOMPARE(m.noise, 0.25);
        QCOMPARE(m.seed, 9u);
        for (const char *bad : {"inertia=51", "inertia=0.01", "friction=0.6", "resonance=4",
                                "resonance=3001", "damping=1.5", "noise=-1", "seed=x",
                                "inertia=", "colour=red", "inertia=nan", "noise"}) {
            sim::DrivesimOptions refused;
            QVERIFY2(!sim::parseDrivesimOptions({"--motor", bad}, &refused, &error), bad);
            QCOMPARE(QString::fromStdString(error),
                     QStringLiteral("invalid motor setting \"%1\" in --motor %1").arg(bad));
        }
    }
};

QTEST_APPLESS_MAIN(TstSimPlant)
#include "tst_sim_plant.moc"
