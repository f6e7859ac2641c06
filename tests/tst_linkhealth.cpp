#include <QSignalSpy>
#include <QTemporaryDir>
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
            health.record(true, 1000 + 100 * i, 400, 1000 + 200 * i);
        health.record(false, 500000, 400, 2900);
        LinkFigures f = health.figures(3000);
        QCOMPARE(f.exchangesPerSecond, 11 / 2.0);
        QCOMPARE(f.roundTripMs, 1.5); // failed exchanges have no round trip
        QCOMPARE(f.failed, qint64(1));
        // Beyond the wire time: 600 to 1500 us, of which the median.
        QCOMPARE(f.addedMs, 1.1);

        // Later the early exchanges leave the window; the failure stays counted.
        health.record(true, 3000, 5400, 7500);
        f = health.figures(8000);
        QCOMPARE(f.exchangesPerSecond, 1 / 5.0);
        QCOMPARE(f.roundTripMs, 3.0);
        QCOMPARE(f.failed, qint64(1));
        QCOMPARE(f.addedMs, 0.0); // quicker than its wire time: nothing added

        f = health.figures(20000);
        QCOMPARE(f.exchangesPerSecond, 0.0);
        QCOMPARE(f.roundTripMs, 0.0);
        QCOMPARE(f.addedMs, 0.0);
        QCOMPARE(linkHealthText(f), QStringLiteral("0.0 exchanges/s, no replies, 1 failed"));

        health.restart(20000);
        QCOMPARE(health.figures(20000).failed, qint64(0));
    }

    // Long exchanges on a bare line (a scope batch takes 5.4 ms on the wire, a firmware block
    // 3.2 ms) add nothing; a latency timer adds to most exchanges (not to those whose bytes,
    // an echo's included, fill its packets), and a busy machine that holds back a few
    // exchanges does not make a line latency-bound.
    void addedTimeOfTheLine_data()
    {
        QTest::addColumn<QList<int>>("roundTripsUs");
        QTest::addColumn<QList<int>>("wireUs");
        QTest::addColumn<bool>("bound");
        QTest::addColumn<bool>("noted");
        QTest::newRow("bare line, scope batches")
            << QList<int>{5600, 5550, 5700, 5600} << QList<int>{5400, 5400, 5400, 5400} << false
            << false;
        QTest::newRow("bare line, firmware blocks")
            << QList<int>{3300, 3350, 3400} << QList<int>{3200, 3200, 3200} << false << false;
        QTest::newRow("bare line, a busy machine")
            << QList<int>{400, 450, 9000, 420, 12000, 380, 400, 430}
            << QList<int>{390, 390, 390, 390, 390, 390, 390, 390} << false << false;
        QTest::newRow("1 ms timer") << QList<int>{2700, 1200, 1150, 2800}
                                    << QList<int>{1900, 390, 390, 1900} << true << false;
        QTest::newRow("16 ms timer, echoed replies filling some packets")
            << QList<int>{16250, 16180, 960, 800, 16150} << QList<int>{780, 1900, 1340, 1340, 520}
            << true << true;
        QTest::newRow("16 ms timer") << QList<int>{16400, 17900, 16300}
                                     << QList<int>{390, 1900, 390} << true << true;
    }

    void addedTimeOfTheLine()
    {
        QFETCH(QList<int>, roundTripsUs);
        QFETCH(QList<int>, wireUs);
        QFETCH(bool, bound);
        QFETCH(bool, noted);
        LinkHealth health;
        health.restart(0);
        for (int i = 0; i < roundTripsUs.size(); ++i)
            health.record(true, quint32(roundTripsUs[i]), quint32(wireUs[i]), 10 * i);
        const LinkFigures f = health.figures(100);
        QCOMPARE(latencyBound(f), bound);
        QCOMPARE(!adapterLatencyNote(f).isEmpty(), noted);
    }

    void latencyAdvice_data()
    {
        QTest::addColumn<double>("addedMs");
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
        QTest::newRow("a stable link to the adapter")
            << 16.0 << "link" << "The adapter adds about 16 ms to every exchange."
            << "ttyUSB7";
        QTest::newRow("a port that is no adapter")
            << 4.2 << "/dev/pts/3"
            << "The adapter adds about 4 ms to every exchange."
            << "";
    }

    // Above 4 ms added to every exchange the adapter is named with its delay and, for the
    // device the port is (a link followed), the two ways to lower it; a port that is no
    // serial device is named as such, with no commands that would not apply to it.
    void latencyAdvice()
    {
        QFETCH(double, addedMs);
        QFETCH(QString, port);
        QFETCH(QString, note);
        QFETCH(QString, device);
        QTemporaryDir dir;
        if (port == QLatin1String("link")) {
            // A stable name such as /dev/serial/by-id/...: the advice names what it points at.
            QFile target(dir.filePath(device));
            QVERIFY(target.open(QIODevice::WriteOnly));
            port = dir.filePath("usb-Bridge_A1-if00-port0");
            QVERIFY(QFile::link(target.fileName(), port));
        }
        const LinkFigures f{40, addedMs + 0.3, 0, addedMs};
        QCOMPARE(adapterLatencyNote(f), note);
        const QString advice = latencyAdviceText(f, port);
        QCOMPARE(advice.isEmpty(), note.isEmpty());
        if (note.isEmpty())
            return;
        QVERIFY(advice.startsWith(note + ' '));
        if (device.isEmpty()) {
            QCOMPARE(advice, note + " The port " + port +
                                 " is no serial adapter's device (a pseudo-terminal, for one): "
                                 "what serves it adds the delay.");
            return;
        }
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
                [&](double rate, double roundTrip, qint64 failed, double added) {
                    updates.append({rate, roundTrip, failed, added});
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
