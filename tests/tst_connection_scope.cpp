#include <QtTest>

#include "tasks.h"
#include "tst_connection_fixture.h"

// Scope capture end to end against the simulated drive: arming (task 6), completion through
// the status poll, the download (task 7) and the series handed to the window.
class TstConnectionScope : public QObject
{
    Q_OBJECT

private:
    // Selection flags in channel order with the given channel numbers (0-based) set.
    static QList<bool> flags(std::initializer_list<int> selected)
    {
        QList<bool> f(16, false);
        for (int i : selected)
            f[i] = true;
        return f;
    }

    static const CaptureData &channel(const QList<CaptureData> &capture, const QString &name)
    {
        for (const CaptureData &c : capture) {
            if (c.name == name)
                return c;
        }
        qFatal("no channel %s", qPrintable(name));
    }

    // The instant and buffered commands of the log with exactly these subcommands.
    static int indexOfFrame(const std::vector<sim::LoggedFrame> &log,
                            const QList<QPair<int, qint32>> &subs, int from = 0)
    {
        for (int i = from; i < int(log.size()); ++i) {
            const std::vector<sim::Subcommand> &s = log[i].subcommands;
            bool same = int(s.size()) == subs.size();
            for (int k = 0; same && k < subs.size(); ++k)
                same = s[k].kind == subs[k].first && s[k].value == subs[k].second;
            if (same)
                return i;
        }
        return -1;
    }

private slots:
    void initTestCase() { prepareWorkerTest(); }

    // A setpoint step in position control: the drive records from shortly before the step;
    // the download reads every sample in 40-sample exchanges and the series are exactly
    // what the drive recorded, at the real sample period.
    void stepResponse()
    {
        sim::DriveConfig cfg = driveAt(1, 11001);
        cfg.softEnabled = true;
        TestBus bus({cfg});
        bus.bus.drive(1)->setValue(559, 1); // position control
        Connection c;
        WorkerRecorder rec(&c);
        QSignalSpy plots(&c, &Connection::plotReady);
        QVERIFY(connectWorker(c, bus.path(), 1));

        c.configureCapture(2500, 3, flags({4, 5}));
        bus.clearLog();
        c.addTask(task::StartCapture);
        QVERIFY(settle(c));
        const std::vector<sim::LoggedFrame> arming = bus.log();
        QVERIFY(indexOfFrame(arming, {{sim::Subcommand::SetAddress, 5020},
                                      {sim::Subcommand::Value32, 0x60},
                                      {sim::Subcommand::SetAddress, 5012},
                                      {sim::Subcommand::Value32, 7}}) >= 0);
        QCOMPARE(writesTo(bus.writes(), 5011), QList<qint32>{3});

        bus.clearLog();
        c.setSetpoint(2000);
        c.addTask(task::AbsoluteSetpoint);
        QVERIFY(plots.wait(30000));
        QTRY_COMPARE_WITH_TIMEOUT(
            rec.texts("updateCaptureButtonText"),
            QStringList({"Start capture", "Scope waiting..", "Downloading..", "Start capture"}),
            20000);

        const std::vector<std::int32_t> recording = bus.bus.drive(1)->scopeRecording();
        QCOMPARE(int(recording.size()), 2000);
        const QList<CaptureData> capture = plots.last().first().value<QList<CaptureData>>();
        const CaptureData &ref = channel(capture, "posreference");
        const CaptureData &pos = channel(capture, "posmeas");
        QCOMPARE(ref.points.size(), 1000);
        QCOMPARE(pos.points.size(), 1000);
        for (int i = 0; i < 1000; ++i) {
            QCOMPARE(ref.points[i], QPointF(i * 0.0004, qint16(recording[2 * i])));
            QCOMPARE(pos.points[i], QPointF(i * 0.0004, qint16(recording[2 * i + 1])));
        }
        // A step: still before the setpoint changed, at the new setpoint at the end.
        QCOMPARE(ref.points.first().y(), 0.0);
        QCOMPARE(ref.points.last().y(), 2000.0);
        QVERIFY2(qAbs(pos.points.last().y() - 2000) < 100,
                 qPrintable(QString::number(pos.points.last().y())));

        // Return mode 1 and the sample value as the return address, then the indexes in order.
        const std::vector<sim::LoggedFrame> &log = bus.log();
        int at = indexOfFrame(log, {{sim::Subcommand::SetAddress, 10},
                                    {sim::Subcommand::Value24, 1},
                                    {sim::Subcommand::SetAddress, 9},
                                    {sim::Subcommand::Value24, 5334},
                                    {sim::Subcommand::SetAddress, 5333}});
        QVERIFY(at >= 0);
        for (int batch = 0; batch < 50; ++batch) {
            QList<QPair<int, qint32>> indexes;
            for (int k = batch * 40; k < batch * 40 + 40; ++k)
                indexes.append({sim::Subcommand::Value24, k});
            QCOMPARE(indexOfFrame(log, indexes, at + 1), at + 1);
            ++at;
        }
        QCOMPARE(rec.count("error"), 0);
    }

    // The trigger selector's index gives the trigger written; "Capture on Apply" writes
    // channels and divider but leaves the trigger to the next apply.
    void triggers()
    {
        TestBus bus({driveAt(1, 4000)});
        Connection c;
        WorkerRecorder rec(&c);
        QVERIFY(connectWorker(c, bus.path(), 1));
        const QList<QPair<int, qint32>> table = {{2, 2}, {3, 3}, {4, 4}, {0, 1}};
        for (const auto &row : table) {
            c.configureCapture(17500, row.first, flags({0}));
            bus.clearLog();
            c.addTask(task::StartCapture);
            QVERIFY(settle(c));
            QCOMPARE(writesTo(bus.writes(), 5011), QList<qint32>{row.second});
            QCOMPARE(writesTo(bus.writes(), 5012), QList<qint32>{0});
        }
        c.configureCapture(100, 1, flags({0, 8}));
        bus.clearLog();
        c.addTask(task::StartCapture);
        QVERIFY(settle(c));
        const QList<BusWrite> w = bus.writes();
        QCOMPARE(writesTo(w, 5020), QList<qint32>{0x202});
        QCOMPARE(writesTo(w, 5012), QList<qint32>{174});
        QVERIFY(writesTo(w, 5011).isEmpty());
        QCOMPARE(rec.texts("updateCaptureButtonText").last(), QStringLiteral("Scope waiting.."));
    }

    void noChannelSelected()
    {
        TestBus bus({driveAt(1, 11001)});
        Connection c;
        WorkerRecorder rec(&c);
        QVERIFY(connectWorker(c, bus.path(), 1));
        rec.clear();
        bus.clearLog();
        c.configureCapture(2500, 0, flags({}));
        c.addTask(task::StartCapture);
        QVERIFY(settle(c));
        QCOMPARE(rec.texts("error"),
                 QStringList{"No scope channels selected. Select at least one."});
        QCOMPARE(rec.count("updateCaptureButtonText"), 0);
        const QList<BusWrite> w = bus.writes();
        for (int address : {5011, 5012, 5020})
            QVERIFY(writesTo(w, address).isEmpty());
    }

    // A download whose exchange goes unanswered, and again when asked once more, delivers the
    // samples read before it, never made-up ones, and the error is reported.
    void unansweredExchangeEndsDownload()
    {
        TestBus bus({driveAt(1, 11001)});
        Connection c;
        WorkerRecorder rec(&c);
        QSignalSpy plots(&c, &Connection::plotReady);
        QVERIFY(connectWorker(c, bus.path(), 1));
        c.configureCapture(20000, 0, flags({3}));
        c.addTask(task::StartCapture);
        QVERIFY(plots.wait(30000));
        const std::vector<std::int32_t> recording = bus.bus.drive(1)->scopeRecording();

        // Armed to start on apply, the drive keeps its recording: download it again.
        c.configureCapture(20000, 1, flags({3}));
        c.addTask(task::StartCapture);
        QVERIFY(settle(c));
        sim::FaultConfig silent;
        silent.kind = sim::FaultConfig::Silent;
        silent.everyNth = 30;
        silent.times = 2;
        bus.bus.setFaults(silent);
        c.addTask(task::DownloadCapture);
        QVERIFY(plots.wait(60000));
        const QList<QPointF> points =
            channel(plots.last().first().value<QList<CaptureData>>(), "velmeas").points;
        QVERIFY2(points.size() > 0 && points.size() < 2000 && points.size() % 40 == 0,
                 qPrintable(QString::number(points.size())));
        for (int i = 0; i < points.size(); ++i)
            QCOMPARE(points[i].y(), double(qint16(recording[i])));
        QTRY_VERIFY_WITH_TIMEOUT(rec.count("error") == 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(rec.texts("updateCaptureButtonText").last(),
                                  QStringLiteral("Start capture"), 20000);
    }
};

QTEST_MAIN(TstConnectionScope)
#include "tst_connection_scope.moc"
