#include "tst_sim_support.h"

#include "motor_model.h"
#include "registers.h"

#include <QtTest>
#include <cmath>

using sim::DriveConfig;
using sim::Micros;
using sim::MotorCommand;
using sim::MotorModel;
using sim::SimBus;

namespace {

constexpr Micros kStart = 5'000'000;
constexpr Micros kMs = 1000;

// Velocity control at 1 rev/s of an 8000-count encoder, the factory limits of a drive.
MotorCommand command(MotorCommand::Mode mode, double target)
{
    MotorCommand c;
    c.enabled = true;
    c.mode = mode;
    c.target = target;
    return c;
}

// Runs the model for a while from a started clock.
void run(MotorModel &m, const MotorCommand &c, Micros from, Micros duration)
{
    m.advance(from, c);
    m.advance(from + duration, c);
}

DriveConfig varoPro()
{
    DriveConfig c;
    c.address = 1;
    c.hwType = 11001;
    return c;
}

constexpr int kBase = 0x1000 | 0x2000 | 0x0100; // initialized, voltages good, ready
constexpr int kOn = 0x0010 | 0x0008;            // enabled, run

} // namespace

// The simulated drive's motor and living state: what the status poll and the scope see.
class TstSimLive : public QObject
{
    Q_OBJECT

private slots:
    void velocityStep()
    {
        MotorModel m(20000);
        const MotorCommand c = command(MotorCommand::Velocity, 8000);
        int samples = 0;
        m.advance(kStart, c);
        m.advance(kStart + 5 * kMs, c, [&](const sim::MotorState &) { ++samples; });
        QCOMPARE(samples, 100); // one sample per step at the drive's rate
        QVERIFY(m.state().velocityRef > 0 && m.state().velocityRef < 8000); // still ramping
        QVERIFY(m.state().currentRef > 0);                                  // accelerating
        m.advance(kStart + 300 * kMs, c);
        QVERIFY(std::fabs(m.state().velocity - 8000) < 80);
        QVERIFY(std::fabs(m.state().trackingError()) < 20);
        QVERIFY(m.state().position > 1500); // about 0.3 s at up to 8000 counts/s
        QVERIFY(m.state().outputVoltage > 0);

        MotorCommand off = c;
        off.enabled = false;
        m.advance(kStart + 2300 * kMs, off); // coasts to a stop, the stage off
        QVERIFY(std::fabs(m.state().velocity) < 100);
        QCOMPARE(m.state().outputVoltage, 0.0);
        QVERIFY(std::fabs(m.state().current) < 0.01);
    }

    void positionMoveStopsOnTarget()
    {
        MotorModel m(17500);
        run(m, command(MotorCommand::Position, 4000), kStart, 1000 * kMs);
        QVERIFY(std::fabs(m.state().position - 4000) < 2);
        QCOMPARE(m.state().positionRef, 4000.0);
        QCOMPARE(m.state().velocityRef, 0.0);
        m.setPosition(0); // homed: the loops stay where the encoder now is
        run(m, command(MotorCommand::Position, 0), kStart + 2000 * kMs, 100 * kMs);
        QVERIFY(std::fabs(m.state().position) < 1);
    }

    void torqueAndLimits()
    {
        MotorModel m(20000);
        MotorCommand c = command(MotorCommand::Torque, 0.2);
        run(m, c, kStart, 50 * kMs);
        QVERIFY(m.state().velocity > 0);
        QVERIFY(std::fabs(m.state().current - 0.2) < 0.02);
        QCOMPARE(m.state().trackingError(), 0.0);
        c.target = 50; // beyond the current limit
        m.advance(kStart + 60 * kMs, c);
        QVERIFY(m.state().currentLimited);
        QVERIFY(std::fabs(m.state().currentRef) <= c.currentLimit);
        QVERIFY(m.state().temperature > 30 && m.state().temperature < 60);
        QVERIFY(m.state().busVoltage < c.supplyVoltage); // sags under load
    }

    void enableFaultAndClear()
    {
        SimBus bus;
        sim::Drive &drive = bus.addDrive(varoPro());
        QCOMPARE(readOne(bus, reg::kStatus, kStart), kBase);
        write(bus, reg::kEnable, 1, kStart);
        QCOMPARE(readOne(bus, reg::kStatus, kStart), kBase | kOn | 0x0002);

        drive.injectFault(0x0004, 1203, 77);
        QCOMPARE(readOne(bus, reg::kFaults, kStart), 0x0004);
        QCOMPARE(readOne(bus, reg::kStatus, kStart), kBase | 0x0020); // fault stopped, off
        QCOMPARE(readOne(bus, reg::kFaultLocation1, kStart), 1203);
        QCOMPARE(readOne(bus, reg::kFaultLocation2, kStart), 77);

        write(bus, reg::kFaults, 0, kStart);
        QCOMPARE(readOne(bus, reg::kFaultLocation1, kStart), 0);
        QCOMPARE(readOne(bus, reg::kFaultLocation2, kStart), 0);
        QCOMPARE(readOne(bus, reg::kStatus, kStart), kBase | kOn | 0x0002);
    }

    void stopConditions()
    {
        SimBus bus;
        sim::Drive &drive = bus.addDrive(varoPro());
        write(bus, reg::kEnable, 1, kStart);
        drive.setSafeTorqueOff(true);
        QCOMPARE(readOne(bus, reg::kStatus, kStart), kBase | 0x0080);
        drive.setSafeTorqueOff(false);
        drive.setPermanentStop(true);
        QCOMPARE(readOne(bus, reg::kStatus, kStart), kBase | 0x8000);
        // Only a restart ends a permanent stop; the enable is gone with it.
        write(bus, reg::kSystemCommand, reg::kCmdRestart, kStart);
        QCOMPARE(readOne(bus, reg::kStatus, kStart + 2000 * kMs), kBase);
        // Phys enable off keeps the motor off.
        write(bus, reg::kEnable, 1, kStart + 2000 * kMs);
        write(bus, reg::kControlInputs, 0x06, kStart + 2000 * kMs);
        QCOMPARE(readOne(bus, reg::kStatus, kStart + 2000 * kMs), kBase);
    }

    void initialStateFromConfig()
    {
        SimBus bus;
        DriveConfig c = varoPro();
        c.softEnabled = true;
        c.faults = 0x0006;
        c.faultLocation1 = 42;
        c.permanentStop = true;
        c.inputs = 0x100000 | 0x10;
        c.controlInputs = 0x01;
        c.busVolts = 5; // below the factory under-voltage threshold of 10 V
        bus.addDrive(c);
        QCOMPARE(readOne(bus, reg::kEnable, kStart), 1);
        QCOMPARE(readOne(bus, reg::kFaults, kStart), 0x0006);
        QCOMPARE(readOne(bus, reg::kFaultLocation1, kStart), 42);
        QCOMPARE(readOne(bus, reg::kControlInputs, kStart), 0x01);
        QCOMPARE(readOne(bus, reg::kStatus, kStart), 0x1000 | 0x0100 | 0x0020 | 0x8000);
        // GPI 6 and GPI 5 as configured; the encoder and Hall bits above GPI 5 follow the motor.
        QCOMPARE(readOne(bus, reg::kDigitalInputs, kStart) & 0x1001FF, 0x100000 | 0x10);
        const int volts = readOne(bus, reg::kBusVoltage, kStart + 10 * kMs);
        QVERIFY2(volts > 450 && volts < 550, QByteArray::number(volts));
    }

    // A setpoint in velocity control turns the motor: every reading moves plausibly.
    void setpointMovesReadings()
    {
        SimBus bus;
        bus.addDrive(varoPro()); // factory: velocity control, CVL 400, FBR 2000
        write(bus, reg::kEnable, 1, kStart);
        write(bus, reg::kAbsoluteSetpoint, 4096, kStart); // a quarter of CVL: 100 counts a cycle, in 0.41 s
        const Micros later = kStart + 500 * kMs;
        QCOMPARE(readOne(bus, reg::kVelocityFeedback, later), 100);
        const int position = readOne(bus, reg::kPositionFeedback, later);
        QVERIFY2(position > 60000 && position < 90000, QByteArray::number(position));
        QVERIFY(readOne(bus, reg::kOutputCurrent, later) > 0); // friction needs current
        QVERIFY(readOne(bus, reg::kStatus, later) & 0x0002);   // at speed
        // The encoder and Hall bits change as the shaft turns.
        QSet<int> inputs;
        for (int i = 1; i <= 20; ++i)
            inputs.insert(readOne(bus, reg::kDigitalInputs, later + i * 137));
        QVERIFY(inputs.size() > 2);
        // Temperature and bus voltage carry a little noise around steady values.
        QSet<int> temperatures;
        QSet<int> volts;
        for (int i = 1; i <= 20; ++i) {
            temperatures.insert(readOne(bus, reg::kTemperature, later + i * kMs));
            volts.insert(readOne(bus, reg::kBusVoltage, later + i * kMs));
        }
        QVERIFY(temperatures.size() > 1 && volts.size() > 1);
        for (int t : temperatures)
            QVERIFY2(t > 3000 && t < 4500, QByteArray::number(t));
        for (int v : volts)
            QVERIFY2(v > 4700 && v < 4820, QByteArray::number(v));
        // Disabled it comes to a stop and holds its position.
        write(bus, reg::kEnable, 0, later + 30 * kMs);
        const Micros stopped = later + 3000 * kMs;
        QCOMPARE(readOne(bus, reg::kVelocityFeedback, stopped), 0);
        QCOMPARE(readOne(bus, reg::kOutputCurrent, stopped) / 10, 0);
    }

    void pinnedReadings()
    {
        SimBus bus;
        sim::Drive &drive = bus.addDrive(varoPro());
        drive.setValue(reg::kBusVoltage, 0x12C0);
        drive.setValue(reg::kPositionFeedback, -4321);
        QCOMPARE(readOne(bus, reg::kBusVoltage, kStart + 50 * kMs), 0x12C0);
        QCOMPARE(readOne(bus, reg::kPositionFeedback, kStart + 50 * kMs), -4321);
    }
};

QTEST_APPLESS_MAIN(TstSimLive)
#include "tst_sim_live.moc"
