#include <QtTest>
#include <algorithm>

#include "capture.h"
#include "tasks.h"
#include "tst_connection_fixture.h"
#include "tst_signalwait.h"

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

    // Records once at 20 kHz with these channels, then arms the next capture to start on
    // apply: the drive keeps the recording, so each download reads it again.
    static bool recordAndKeep(Connection &c, TestBus &bus, QSignalSpy &plots,
                              std::initializer_list<int> selected,
                              std::vector<std::int32_t> *recording)
    {
        const qsizetype shown = plots.size();
        c.configureCapture(20000, 0, flags(selected));
        c.addTask(task::StartCapture);
        if (!signalwait::countAbove(plots, shown, 30000))
            return false;
        *recording = bus.bus.drive(1)->scopeRecording();
        c.configureCapture(20000, 1, flags(selected));
        c.addTask(task::StartCapture);
        return settle(c);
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
        const qsizetype shown = plots.size();
        c.setSetpoint(2000);
        c.addTask(task::AbsoluteSetpoint);
        QVERIFY(signalwait::countAbove(plots, shown, 30000));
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

    // A batch that comes back short (a good checksum around one value too few) or spoiled ends
    // the download there: the series hold exactly the samples before that batch, each in its
    // own channel and time step, no later batch is asked for, and the message says the
    // capture is incomplete.
    void failedBatchEndsDownload_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("short reply") << int(sim::FaultConfig::ShortReply);
        QTest::newRow("spoiled checksum") << int(sim::FaultConfig::BadChecksum);
    }
    void failedBatchEndsDownload()
    {
        QFETCH(int, kind);
        TestBus bus({driveAt(1, 11001)});
        Connection c;
        WorkerRecorder rec(&c);
        QSignalSpy plots(&c, &Connection::plotReady);
        QVERIFY(connectWorker(c, bus.path(), 1));
        // The recording downloaded again, with every reply to the batch that asks for sample
        // 1240 spoiled.
        std::vector<std::int32_t> recording;
        QVERIFY(recordAndKeep(c, bus, plots, {0, 3, 8}, &recording));
        sim::FaultConfig fault;
        fault.kind = sim::FaultConfig::Kind(kind);
        fault.onValue = 1240;
        fault.everyNth = 1;
        bus.bus.setFaults(fault);
        bus.clearLog();
        rec.clear();
        const qsizetype shown = plots.size();
        c.addTask(task::DownloadCapture);
        QVERIFY(signalwait::countAbove(plots, shown, 60000));
        const QList<CaptureData> capture = plots.last().first().value<QList<CaptureData>>();
        const QStringList names = {"torqueref", "velmeas", "hvbusvolt"};
        for (int j = 0; j < names.size(); ++j) {
            const CaptureData &ch = channel(capture, names.at(j));
            QCOMPARE(ch.points.size(), j == 0 ? 414 : 413);
            for (int i = 0; i < ch.points.size(); ++i) {
                const std::int32_t raw = recording[3 * i + j];
                const double y = ch.unsignedSamples ? quint16(raw) : qint16(raw);
                QCOMPARE(ch.points[i], QPointF(i / 20000.0, y * ch.scale));
            }
        }
        QVERIFY(!isCompleteCapture(capture));
        // The batches: runs of sample indexes without an address of their own.
        for (const sim::LoggedFrame &f : bus.log()) {
            const bool batch = std::all_of(
                f.subcommands.begin(), f.subcommands.end(),
                [](const sim::Subcommand &sub) { return sub.kind == sim::Subcommand::Value24; });
            QVERIFY2(!batch || f.subcommands.front().value <= 1240,
                     qPrintable(QString::number(f.subcommands.front().value)));
        }
        QTRY_COMPARE_WITH_TIMEOUT(rec.count("error"), 1, 20000);
        QVERIFY2(rec.texts("error").first().startsWith(
                     "Incomplete capture: the download stopped after 1240 of 2000 samples"),
                 qPrintable(rec.texts("error").first()));
        QTRY_COMPARE_WITH_TIMEOUT(rec.texts("updateCaptureButtonText"),
                                  QStringList{"Start capture"}, 20000);
    }

    // The drive records the selection it was armed with: the download splits the samples by
    // that selection, whatever is selected after the arming or during the download, and hands
    // back only its series; the next arming writes the newest selection.
    void selectionChangesLeaveTheArmedCapture()
    {
        TestBus bus({driveAt(1, 11001)});
        Connection c;
        QSignalSpy plots(&c, &Connection::plotReady);
        QVERIFY(connectWorker(c, bus.path(), 1));
        std::vector<std::int32_t> recording;
        QVERIFY(recordAndKeep(c, bus, plots, {3}, &recording));

        // Chosen after the arming, then again while the download runs (slowed down to see it).
        c.configureCapture(20000, 0, flags({0, 8}));
        bus.bus.setLineTimeEmulation(true, 50000);
        bus.clearLog();
        const qsizetype shown = plots.size();
        c.addTask(task::DownloadCapture);
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (const sim::LoggedFrame &f : bus.log()) {
                    if (f.subcommands.size() == 40 && f.subcommands[0].value == 0)
                        return true;
                }
                return false;
            },
            30000));
        c.configureCapture(20000, 0, flags({5}));
        QVERIFY(signalwait::countAbove(plots, shown, 60000));
        bus.bus.setLineTimeEmulation(false);

        const QList<CaptureData> capture = plots.last().first().value<QList<CaptureData>>();
        QCOMPARE(countSelected(capture), 1);
        const CaptureData &vel = channel(capture, "velmeas");
        QVERIFY(vel.selected);
        QCOMPARE(vel.points.size(), 2000);
        for (int i = 0; i < 2000; ++i)
            QCOMPARE(vel.points[i].y(), double(qint16(recording[i])));

        bus.clearLog();
        c.addTask(task::StartCapture);
        QVERIFY(settle(c));
        QCOMPARE(writesTo(bus.writes(), 5020), QList<qint32>{0x40});
    }

    // A divider the drive refuses (10 Hz needs 1749, the drive takes up to 1000) starts no
    // recording: the refusal is reported with the rates the drive takes.
    void refusedRateStartsNothing()
    {
        TestBus bus({driveAt(1, 4000)});
        Connection c;
        WorkerRecorder rec(&c);
        QVERIFY(connectWorker(c, bus.path(), 1));
        rec.clear();
        bus.clearLog();
        c.configureCapture(10, 0, flags({0}));
        QSignalSpy finished(&c, &Connection::taskFinished);
        c.addTask(task::StartCapture);
        QVERIFY(QTest::qWaitFor(
            [&] { return finished.contains(QVariantList{int(task::StartCapture)}); }, 30000));
        QCOMPARE(writesTo(bus.writes(), 5012), QList<qint32>{1749});
        QVERIFY(writesTo(bus.writes(), 5011).isEmpty());
        QCOMPARE(rec.count("error"), 1);
        const QString text = rec.texts("error").first();
        QVERIFY2(text.startsWith("The drive refused the capture settings (10 Hz, sample-rate "
                                 "divider 1749), so no capture was started. This drive takes "
                                 "sample rates from 17.4825 Hz to 17500 Hz."),
                 qPrintable(text));
        QVERIFY2(text.contains("* Value too high"), qPrintable(text));
        QCOMPARE(rec.texts("updateCaptureButtonText"),
                 QStringList({"Scope waiting..", "Start capture"}));
        // A refusal is reported like every drive error: the connection ends.
        QTRY_VERIFY_WITH_TIMEOUT(!c.isConnected(), 30000);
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
        // The recording downloaded again.
        std::vector<std::int32_t> recording;
        QVERIFY(recordAndKeep(c, bus, plots, {3}, &recording));
        sim::FaultConfig silent;
        silent.kind = sim::FaultConfig::Silent;
        silent.everyNth = 30;
        silent.times = 2;
        bus.bus.setFaults(silent);
        const qsizetype shown = plots.size();
        c.addTask(task::DownloadCapture);
        QVERIFY(signalwait::countAbove(plots, shown, 60000));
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
