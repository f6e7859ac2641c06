/*
 * Checks the capture calculations on plain numbers, without a drive or a window. Qt Test calls a
 * _data slot before the slot of the same name and runs that slot once for each row, so the
 * expected results stand in the tables. The tests of single samples hand a channel list to a
 * CaptureAssembler, feed it raw values by sample index and read the points back from that same
 * list.
 */
#include <QtTest>

#include "capture.h"
#include "scope_fixture.h"

// Capture arithmetic: the divider and real sample period, the channel mask and the
// distribution of the downloaded samples over the selected channels.
class TstScopeCapture : public QObject
{
    Q_OBJECT

private slots:
    void dividerAndPeriod_data()
    {
        QTest::addColumn<double>("base");
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("divider");
        QTest::addColumn<double>("period");
        // The divider is the base rate over the wanted rate, less one, rounded: 17500 / 2500 = 7
        // gives 6, and the period is (6 + 1) / 17500 s. The wanted rate may only be approached:
        // 5000 gives 3.5 - 1 = 2.5, rounded to 3, so the real rate is 17500 / 4 = 4375.
        QTest::newRow("pelton 2500") << 17500.0 << 2500.0 << 6 << 7 / 17500.0;
        QTest::newRow("pelton 17500") << 17500.0 << 17500.0 << 0 << 1 / 17500.0;
        QTest::newRow("pelton 100") << 17500.0 << 100.0 << 174 << 0.01;
        QTest::newRow("pelton 5000 rounds 2.5 up") << 17500.0 << 5000.0 << 3 << 4 / 17500.0;
        QTest::newRow("pelton 10000") << 17500.0 << 10000.0 << 1 << 2 / 17500.0;
        QTest::newRow("varo 2500") << 20000.0 << 2500.0 << 7 << 0.0004;
        QTest::newRow("varo 17500") << 20000.0 << 17500.0 << 0 << 1 / 20000.0;
        // 17500 / 20000 - 1 is below zero, yet the divider must stay at 0: the base rate is the
        // fastest there is.
        QTest::newRow("above the base rate") << 17500.0 << 20000.0 << 0 << 1 / 17500.0;
    }
    void dividerAndPeriod()
    {
        QFETCH(double, base);
        QFETCH(double, rate);
        QFETCH(int, divider);
        QFETCH(double, period);
        QCOMPARE(captureDivider(base, rate), divider);
        QCOMPARE(capturePeriod(divider, base), period);
    }

    void maskAndCount()
    {
        const QList<CaptureData> none = buildCaptureChannels();
        QCOMPARE(channelMask(none), 0);
        QCOMPARE(countSelected(none), 0);
        const QList<CaptureData> some =
            scopetest::channelsNamed({"torqueref", "hvbusvolt", "fluxvoltage"});
        // These are bits 1, 9 and 24, so a channel's bit cannot be its position among the sixteen
        // channels.
        QCOMPARE(channelMask(some), 0x2 | 0x200 | 0x1000000);
        QCOMPARE(countSelected(some), 3);
    }

    // Samples go round the selected channels in table order; the first 2000 mod s channels
    // get one point more.
    void distribution_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("counts");
        QTest::newRow("one") << QStringList{"velmeas"} << QList<int>{2000};
        // 2000 = 3 * 666 + 2, so the first two channels hold 667 points and the last one 666.
        QTest::newRow("three") << QStringList{"torqueref", "velmeas", "posferror"}
                               << QList<int>{667, 667, 666};
        QTest::newRow("all sixteen")
            << QStringList{"torqueref",    "torquemeas", "velreference", "velmeas",
                           "posreference", "posmeas",    "posferror",    "outputvolt",
                           "hvbusvolt",    "pwm1",       "pwm2",         "pwm3",
                           "debug",        "debug2",     "fluxcurrent",  "fluxvoltage"}
            << QList<int>{125, 125, 125, 125, 125, 125, 125, 125,
                          125, 125, 125, 125, 125, 125, 125, 125};
    }
    void distribution()
    {
        QFETCH(QStringList, names);
        QFETCH(QList<int>, counts);
        const double period = 0.0004;
        const QList<CaptureData> capture =
            scopetest::captureOf(names, period, [](int k) { return k; });
        QList<int> got;
        // Counts the selected channels only; the unselected ones in the list take no turn.
        int slot = 0;
        for (const CaptureData &c : capture) {
            if (!c.selected) {
                QVERIFY(c.points.isEmpty());
                continue;
            }
            got << int(c.points.size());
            for (int i = 0; i < c.points.size(); ++i) {
                QCOMPARE(c.points.at(i).x(), period * i);
                // The raw value equals its sample index, so each point shows which sample it came
                // from: with three channels, point 2 of the second is sample 2 * 3 + 1 = 7.
                QCOMPARE(c.points.at(i).y(), (i * names.size() + slot) * c.scale);
            }
            ++slot;
        }
        QCOMPARE(got, counts);
    }

    // The low 16 bits, unsigned for the bus voltage and two's complement elsewhere.
    void sampleSignedness_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint32>("raw");
        QTest::addColumn<double>("value");
        QTest::newRow("bus voltage 0xFFFF") << "hvbusvolt" << 0xFFFF << 655.35;
        QTest::newRow("torque 0xFFFF") << "torqueref" << 0xFFFF << -1 / 560.0;
        // 0x3F8005 keeps 0x8005 = 32773, which is 32773 - 65536 = -32763 as a signed value. In the
        // next row -2 keeps 0xFFFE = 65534, read unsigned and scaled by 0.01.
        QTest::newRow("upper bits dropped") << "velmeas" << 0x3F8005 << -32763.0;
        QTest::newRow("negative return value") << "hvbusvolt" << -2 << 655.34;
        QTest::newRow("output voltage") << "outputvolt" << 16383 << 100.0;
    }
    void sampleSignedness()
    {
        QFETCH(QString, name);
        QFETCH(qint32, raw);
        QFETCH(double, value);
        QList<CaptureData> channels = scopetest::channelsNamed({name});
        CaptureAssembler assembler(channels, 0.001);
        assembler.add(0, raw);
        for (const CaptureData &c : channels) {
            if (c.selected)
                QCOMPARE(c.points.value(0).y(), value);
        }
    }

    void nothingSelectedTakesNothing()
    {
        QList<CaptureData> channels = buildCaptureChannels();
        CaptureAssembler assembler(channels, 0.001);
        // With nothing selected there is no channel to take a turn, and a remainder by the
        // selected count would divide by zero.
        assembler.add(0, 5);
        for (const CaptureData &c : channels)
            QVERIFY(c.points.isEmpty());
    }
};

QTEST_APPLESS_MAIN(TstScopeCapture)
#include "tst_scope_capture.moc"
