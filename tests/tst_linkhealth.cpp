#include <QSignalSpy>
#include <QtTest>

#include "connection.h"
#include "linkhealth.h"
#include "simbus.h"
#include "tasks.h"
#include "tst_connection_fixture.h"

// Link health: the sliding-window figures, and the worker counting its own exchanges.
class TestLinkHealth : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareWorkerTest(); }

    void windowFigures()
    {
        LinkHealth health;
        health.restart(1000);
        // Two seconds old: the rate is over the connection's age, not the whole window.
        for (int i = 0; i < 10; ++i)
            health.record(true, 1000 + 100 * i, 1000 + 200 * i);
        health.record(false, 500000, 2900);
        LinkFigures f = health.figures(3000);
        QCOMPARE(f.exchangesPerSecond, 11 / 2.0);
        QCOMPARE(f.roundTripMs, 1.5); // failed exchanges have no round trip
        QCOMPARE(f.failed, qint64(1));

        // Later the early exchanges leave the window; the failure stays counted.
        health.record(true, 3000, 7500);
        f = health.figures(8000);
        QCOMPARE(f.exchangesPerSecond, 1 / 5.0);
        QCOMPARE(f.roundTripMs, 3.0);
        QCOMPARE(f.failed, qint64(1));

        f = health.figures(20000);
        QCOMPARE(f.exchangesPerSecond, 0.0);
        QCOMPARE(f.roundTripMs, 0.0);
        QCOMPARE(linkHealthText(f), QStringLiteral("0.0 exchanges/s, no replies, 1 failed"));

        health.restart(20000);
        QCOMPARE(health.figures(20000).failed, qint64(0));
    }

    void latencyAdvice_data()
    {
        QTest::addColumn<double>("roundTripMs");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("device");
        QTest::newRow("a quick line") << 1.9 << "/dev/ttyUSB0"
                                      << ""
                                      << "";
        QTest::newRow("at the limit") << 4.0 << "/dev/ttyUSB0"
                                      << ""
                                      << "";
        QTest::newRow("no replies") << 0.0 << "/dev/ttyUSB0"
                                    << ""
                                    << "";
        QTest::newRow("default latency timer") << 16.6 << "/dev/ttyUSB2"
                                               << "The adapter adds about 17 ms to every exchange."
                                               << "ttyUSB2";
        QTest::newRow("a port that names no adapter")
            << 4.2 << "/dev/pts/3"
            << "The adapter adds about 4 ms to every exchange."
            << "ttyUSB0";
    }

    // Above a 4 ms median round trip the adapter is named with its delay and the two ways to
    // lower it, for the adapter's own device.
    void latencyAdvice()
    {
        QFETCH(double, roundTripMs);
        QFETCH(QString, port);
        QFETCH(QString, note);
        QFETCH(QString, device);
        const LinkFigures f{40, roundTripMs, 0};
        QCOMPARE(adapterLatencyNote(f), note);
        const QString advice = latencyAdviceText(f, port);
        QCOMPARE(advice.isEmpty(), note.isEmpty());
        if (note.isEmpty())
            return;
        QVERIFY(advice.startsWith(note + ' '));
        QVERIFY2(advice.contains("setserial /dev/" + device + " low_latency"), qPrintable(advice));
        QVERIFY2(advice.contains("/sys/bus/usb-serial/devices/" + device + "/latency_timer"),
                 qPrintable(advice));
    }

    // The worker's figures come from the exchanges on the bus: every unanswered request the
    // simulator logged is one failed exchange, and the last figures follow the disconnect.
    void workerCountsItsExchanges()
    {
        sim::SimBus bus;
        bus.addDrive(sim::DriveConfig());
        std::string error;
        QVERIFY2(bus.start(&error), error.c_str());
        Connection worker;
        QList<LinkFigures> updates;
        connect(&worker, &Connection::linkHealthUpdated, this,
                [&](double rate, double roundTrip, qint64 failed) {
                    updates.append({rate, roundTrip, failed});
                });
        worker.connectNode(QString::fromStdString(bus.path()), 1);
        QTRY_VERIFY_WITH_TIMEOUT(updates.size() >= 2, 30000);
        QVERIFY(worker.isConnected());
        for (const LinkFigures &f : updates) {
            QVERIFY(f.exchangesPerSecond > 0);
            QVERIFY(f.roundTripMs > 0);
            QCOMPARE(f.failed, qint64(0));
        }

        sim::FaultConfig silent;
        silent.kind = sim::FaultConfig::Silent;
        silent.everyNth = 1;
        // The error report ends the connection; its last figures come before the disconnect
        // is reported finished.
        qint64 failedAtDisconnect = -1;
        connect(&worker, &Connection::taskFinished, this, [&](int code) {
            if (code == task::Disconnect)
                failedAtDisconnect = updates.last().failed;
        });
        bus.setFaults(silent);
        QTRY_VERIFY_WITH_TIMEOUT(failedAtDisconnect >= 0, 60000);
        int unanswered = 0;
        for (const sim::LoggedFrame &frame : bus.takeLog())
            unanswered += frame.reply.empty() ? 1 : 0;
        QVERIFY(unanswered > 0);
        QCOMPARE(failedAtDisconnect, qint64(unanswered));
    }
};

QTEST_GUILESS_MAIN(TestLinkHealth)
#include "tst_linkhealth.moc"
