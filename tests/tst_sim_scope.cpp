#include "tst_sim_support.h"

#include "registers.h"

#include <QtTest>

using sim::DriveConfig;
using sim::Micros;
using sim::SimBus;

namespace {

constexpr Micros kStart = 5'000'000;
constexpr Micros kMs = 1000;
constexpr std::int32_t kBusVoltageBit = 0x200;
constexpr std::int32_t kSetpointBit = 0x100000; // "Debug 2": the setpoint register

void arm(SimBus &bus, std::int32_t mask, std::int32_t divider, std::int32_t trigger, Micros at)
{
    write(bus, reg::kScopeChannels, mask, at);
    write(bus, reg::kScopeDivider, divider, at);
    write(bus, reg::kScopeTrigger, trigger, at);
}

} // namespace

// The simulated drive's scope: recording at the divided motor rate, the channels of the mask
// in channel order, the four triggers with a tenth of the buffer from before an event.
class TstSimScope : public QObject
{
    Q_OBJECT

private slots:
    // Two channels, divider 9 at 20 kHz: 1000 frames of 10 motor steps take 0.5 s.
    void recordsAtTheDividedRate()
    {
        SimBus bus;
        DriveConfig varo;
        bus.addDrive(varo);
        QCOMPARE(readOne(bus, reg::kScopeTrigger, kStart), 0);
        write(bus, reg::kAbsoluteSetpoint, 1234, kStart);
        arm(bus, kSetpointBit | kBusVoltageBit, 9, 1, kStart);
        QCOMPARE(readOne(bus, reg::kScopeTrigger, kStart + 490 * kMs), 1);
        QCOMPARE(readOne(bus, reg::kScopeTrigger, kStart + 510 * kMs), 0);

        const std::vector<std::int32_t> recording = bus.drive(1)->scopeRecording();
        QCOMPARE(int(recording.size()), 2000);
        for (int i = 0; i < 2000; i += 2) {
            QVERIFY2(qAbs(recording[i] - 4800) < 50, qPrintable(QString::number(recording[i])));
            QCOMPARE(recording[i + 1], 1234);
        }
        // The drive answers the sample of the index written last; none beyond the buffer.
        write(bus, reg::kScopeSampleIndex, 1998, kStart + 600 * kMs);
        QCOMPARE(readOne(bus, reg::kScopeSampleValue, kStart + 600 * kMs), recording[1998]);
        write(bus, reg::kScopeSampleIndex, 1, kStart + 600 * kMs);
        QCOMPARE(readOne(bus, reg::kScopeSampleValue, kStart + 600 * kMs), 1234);
    }

    void events_data()
    {
        QTest::addColumn<int>("trigger");
        QTest::addColumn<int>("ignored"); // a setpoint that must not fire it (0: none)
        QTest::addColumn<int>("firing");  // the setpoint that fires it (0: a fault fires it)
        QTest::newRow("setpoint change") << 3 << 0 << 500;
        QTest::newRow("setpoint rise") << 4 << -500 << 200;
        QTest::newRow("fault") << 2 << 700 << 0;
    }
    void events()
    {
        QFETCH(int, trigger);
        QFETCH(int, ignored);
        QFETCH(int, firing);
        SimBus bus;
        DriveConfig varo;
        bus.addDrive(varo);
        readOne(bus, reg::kStatus, kStart);
        arm(bus, kSetpointBit, 0, trigger, kStart);
        QCOMPARE(readOne(bus, reg::kScopeTrigger, kStart + 300 * kMs), trigger);
        if (ignored != 0)
            write(bus, reg::kAbsoluteSetpoint, ignored, kStart + 300 * kMs);
        QCOMPARE(readOne(bus, reg::kScopeTrigger, kStart + 600 * kMs), trigger);
        if (firing != 0)
            write(bus, reg::kAbsoluteSetpoint, firing, kStart + 600 * kMs);
        else
            bus.drive(1)->injectFault(0x01);
        // 2000 frames of one motor step at 20 kHz: a tenth before the event, the rest after.
        QCOMPARE(readOne(bus, reg::kScopeTrigger, kStart + 720 * kMs), 0);
        const std::vector<std::int32_t> recording = bus.drive(1)->scopeRecording();
        QCOMPARE(int(recording.size()), 2000);
        const std::int32_t after = firing != 0 ? firing : ignored;
        for (int i = 0; i < 2000; ++i)
            QCOMPARE(recording[i], i < 200 ? ignored : after);
    }
};

QTEST_APPLESS_MAIN(TstSimScope)
#include "tst_sim_scope.moc"
