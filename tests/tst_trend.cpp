/*
 * Tests the trend of status readings and its export, mostly by feeding in made-up polls and
 * comparing the outcome as short text. feed() turns steps such as "p 0 48, g 330" into calls on
 * ReadingsTrend, while shape() and spanText() turn lines and stretches back into strings that fit
 * a table row. Two tests connect to a simulated drive instead and wait for its polls. Times are
 * milliseconds chosen by the tests, with kStart plus the same offset as the time of day. The
 * export test compares files on disk before and after.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

#include "faulthistory.h"
#include "readingscsv.h"
#include "readingstrend.h"
#include "trendpage.h"
#include "trendrecord.h"
#include "tst_connection_fixture.h"
#include "tst_smallfs.h"

namespace {

const QDateTime kStart(QDate(2024, 6, 7), QTime(12, 0, 0));

// An unknown key ends the whole test program: qFatal() doesn't return, so the dereference is
// reached only with a value.
TrendChannel channel(const char *key)
{
    const std::optional<TrendChannel> c = trendChannel(QLatin1String(key));
    if (!c)
        qFatal("no reading %s", key);
    return *c;
}

// A line as text: the values of its points, "-" where it breaks.
QString shape(const QList<std::optional<QPointF>> &line)
{
    QStringList out;
    // Ten significant digits, because the position counts have ten: with the default of six,
    // 2147483000 would read 2.14748e+09.
    for (const std::optional<QPointF> &p : line)
        out << (p ? QString::number(p->y(), 'g', 10) : QStringLiteral("-"));
    return out.join(QLatin1Char(' '));
}

QString spanText(const QList<TrendSpan> &spans)
{
    QStringList out;
    for (const TrendSpan &s : spans)
        out << QStringLiteral("%1-%2").arg(s.fromMs).arg(s.toMs);
    return out.join(QLatin1Char(' '));
}

// Feeds a trend from steps: "p MS VALUE" a poll whose reading is VALUE, "g MS" a failed poll,
// "d MS KEY" a connection to drive KEY.
void feed(ReadingsTrend &trend, const QString &steps, const char *key)
{
    // Words are taken by position, and a missing one counts as 0. With the key "custom", "p 660 6
    // 1" is the value 6 at address 573 + 1 = 574, while "p 330 6 0" is the same value at 573.
    // Voltage and temperature go in times 100: a voltage of 48 is stored as 4800 and the trend
    // gives back 48. A step that starts with neither g nor d is treated as a poll.
    for (const QString &step : steps.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList w = step.simplified().split(QLatin1Char(' '));
        const qint64 ms = w.value(1).toLongLong();
        if (w.first() == QLatin1String("g")) {
            trend.addGap(ms);
            continue;
        }
        if (w.first() == QLatin1String("d")) {
            trend.startSeries(w.value(2), w.value(2), ms);
            continue;
        }
        StatusReadings r;
        const qint32 v = qint32(w.value(2).toLongLong());
        if (qstrcmp(key, "position") == 0)
            r.positionFeedback = v;
        else if (qstrcmp(key, "custom") == 0)
            r.customAddress = 573 + w.value(3).toInt(), r.customValue = v;
        else if (qstrcmp(key, "temperature") == 0)
            r.temperature = v * 100;
        else
            r.busVoltage = v * 100;
        trend.addPoll(r, 1000, false, ms, kStart.addMSecs(ms));
    }
}

bool makeFifo(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

QByteArray contents(const QString &path)
{
    // Returns "(none)" for what can't be opened, so a missing file differs from an empty one, and
    // a folder can be compared before and after too.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

} // namespace

// The readings chart's data: the last ten minutes of status polls, with what was not measured
// left out, the marks on its time axis, and the export of its record.
class TstTrend : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareWorkerTest(); }

    // Polls of a simulated drive, as the worker hands them out, give one point each at the
    // poll's time; a Pelton's temperature is absent, not a number.
    void fedByPolls_data()
    {
        QTest::addColumn<int>("hwType");
        QTest::addColumn<bool>("pelton");
        QTest::newRow("Varo Pro") << 11001 << false;
        QTest::newRow("Pelton") << 4000 << true;
    }
    void fedByPolls()
    {
        QFETCH(int, hwType);
        QFETCH(bool, pelton);
        TestBus bus({driveAt(1, hwType)});
        bus.bus.drive(1)->setValue(900, 4812);
        Connection c;
        QList<StatusReadings> polls;
        connect(&c, &Connection::statusPolled, this,
                [&polls](const StatusReadings &r) { polls.append(r); });
        QVERIFY(connectWorker(c, bus.path(), 1));
        // Four, because the loop below replays four polls. They get new times 330 ms apart, so the
        // checks of the x values don't depend on how fast the worker polled.
        QTRY_VERIFY_WITH_TIMEOUT(polls.size() >= 4, 30000);
        QCOMPARE(c.hasFeature(feature::PeltonFamily), pelton);

        ReadingsTrend trend;
        for (int i = 0; i < 4; ++i)
            trend.addPoll(polls.at(i), 1000, pelton, 1000 + i * 330, kStart.addMSecs(i * 330));
        const QList<std::optional<QPointF>> voltage = trend.series(channel("busVoltage"));
        QCOMPARE(voltage.size(), 4);
        for (int i = 0; i < 4; ++i) {
            // The expected value passes through float as well: 48.12 as a float and as a double
            // differ by more than QCOMPARE tolerates.
            QCOMPARE(voltage.at(i)->y(), double(float(4812 / 100.0f)));
            QCOMPARE(qint64(voltage.at(i)->x()), trend.chartTime(1000 + i * 330));
        }
        QCOMPARE(qint64(voltage.at(1)->x() - voltage.at(0)->x()), qint64(330));
        const QList<std::optional<QPointF>> enabled = trend.series(channel("status/0x0010"));
        QCOMPARE(enabled.size(), 4);
        QCOMPARE(enabled.first()->y(), (polls.first().statusWord & 0x0010) ? 1.0 : 0.0);

        const TrendChannel temperature = channel("temperature");
        QCOMPARE(trend.series(temperature).size(), pelton ? 0 : 4);
        QCOMPARE(temperature.absentReason(*trend.latestPoll()).isEmpty(), !pelton);
        const QString script = trendChartScript(trend, {"busVoltage", "temperature"}, 2000);
        QCOMPARE(script.contains(QLatin1String("not reported by this model")), pelton);
    }

    // What was not measured breaks the line and is shown as a stretch without readings.
    void breaks_data()
    {
        QTest::addColumn<QString>("reading");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("unmeasured"); // up to 10000 ms
        // Nothing is unmeasured although the last poll is at 660 and the question reaches to
        // 10000: the time after a good poll doesn't count by itself.
        QTest::newRow("polls joined") << "busVoltage"
                                      << "p 0 48, p 330 49, p 660 47"
                                      << "48 49 47"
                                      << "";
        QTest::newRow("poll taken late") << "busVoltage"
                                         << "p 0 48, p 660 47, p 330 49"
                                         << "48 49 47"
                                         << "";
        // The stretch runs from the last good poll to the next good one, 330 to 990, and doesn't
        // begin at the failure.
        QTest::newRow("failed poll") << "busVoltage"
                                     << "p 0 48, p 330 48, g 660, p 990 47, p 1320 47"
                                     << "48 48 - 47 47"
                                     << "330-990";
        QTest::newRow("failed polls in a row") << "busVoltage"
                                               << "p 0 48, g 330, g 660, p 990 47"
                                               << "48 - 47"
                                               << "0-990";
        // No later poll closes the stretch, so it runs to the time asked about, and the line gets
        // no break at its end.
        QTest::newRow("failed poll not followed by one") << "busVoltage"
                                                         << "p 0 48, p 330 48, g 660"
                                                         << "48 48"
                                                         << "330-10000";
        // No poll failed here; the pause of 4670 ms breaks the line on its own.
        QTest::newRow("long pause between polls") << "busVoltage"
                                                  << "p 0 48, p 330 48, p 5000 47"
                                                  << "48 48 - 47"
                                                  << "330-5000";
        // The count runs over the limit of a signed 32-bit number: -2147483000 stands for
        // 2147484296, just 696 further than 2147483600. Joining the points would draw a fall
        // across the whole range, so the line breaks, but no time is unmeasured.
        QTest::newRow("count wraps") << "position"
                                     << "p 0 2147483000, p 330 2147483600, p 660 -2147483000, "
                                        "p 990 -2147482000"
                                     << "2147483000 2147483600 - -2147483000 -2147482000"
                                     << "";
        // A step of 2000000000 is still below 2^31 = 2147483648, so it counts as a real move and
        // stays joined.
        QTest::newRow("count moves far without wrapping") << "position"
                                                          << "p 0 1000000000, p 330 -1000000000"
                                                          << "1000000000 -1000000000"
                                                          << "";
        // The address changes from 573 to 574 at 660 ms. Values of two parameters don't belong on
        // one line, yet the polls went on, so there is a break without a stretch.
        QTest::newRow("another custom parameter") << "custom"
                                                  << "p 0 5 0, p 330 6 0, p 660 6 1, p 990 7 1"
                                                  << "5 6 - 6 7"
                                                  << "";
        // The reading is left out, but the polls themselves succeeded, so no stretch is
        // unmeasured.
        QTest::newRow("temperature not read") << "temperature"
                                              << "p 0 -1, p 330 -1"
                                              << ""
                                              << "";
        QTest::newRow("same drive again") << "busVoltage"
                                          << "d 0 A, p 0 48, g 330, d 990 A, p 990 47"
                                          << "48 - 47"
                                          << "0-990";
        // Without any g step the change of drive breaks the line, and the stretch reaches from the
        // last poll of A to the first of B.
        QTest::newRow("another drive") << "busVoltage"
                                       << "d 0 A, p 0 48, p 330 48, d 660 B, p 660 47, p 990 47"
                                       << "48 48 - 47 47"
                                       << "330-660";
    }
    void breaks()
    {
        QFETCH(QString, reading);
        QFETCH(QString, steps);
        QFETCH(QString, line);
        QFETCH(QString, unmeasured);
        ReadingsTrend trend;
        feed(trend, steps, reading.toLatin1().constData());
        QCOMPARE(shape(trend.series(channel(reading.toLatin1().constData()))), line);
        QCOMPARE(spanText(trend.unmeasured(10000)), unmeasured);
    }

    // Another drive starts a series of its own, marked; the same drive goes on; a drive not
    // known goes on as another. The record holds the drive connected last only.
    void seriesFollowTheDrive()
    {
        ReadingsTrend trend;
        // The result is true when a series goes on and false when a new one starts. The very first
        // series gives false as well, but sets no mark.
        QVERIFY(!trend.startSeries("11001/17", "VARO Pro HC, serial number 17", 0));
        feed(trend, "p 0 48, p 330 48", "busVoltage");
        trend.addGap(400);
        QVERIFY(trend.startSeries("11001/17", "VARO Pro HC, serial number 17", 900));
        feed(trend, "p 1000 48", "busVoltage");
        QVERIFY(trend.marks().isEmpty());
        QCOMPARE(trend.currentSeriesPolls().size(), 3);

        trend.addGap(1100);
        QVERIFY(!trend.startSeries("4000/5", "PELTON, serial number 5", 1500));
        feed(trend, "p 1500 24, p 1830 24", "busVoltage");
        QCOMPARE(trend.marks().size(), 1);
        QCOMPARE(trend.marks().first().kind, TrendMark::Drive);
        QCOMPARE(trend.marks().first().text, QStringLiteral("PELTON, serial number 5"));
        QCOMPARE(trend.currentSeriesPolls().size(), 2);
        QCOMPARE(trend.currentSeriesPolls().first()->registers.busVoltage, 2400);

        QVERIFY(!trend.startSeries(QString(), "PELTON", 2500));
        QCOMPARE(trend.marks().size(), 2);
        QVERIFY(trend.marks().last().detail.contains("not known to be of the same drive"));
        QVERIFY(trend.currentSeriesPolls().isEmpty());
        // Polls of the earlier drives are still kept at this point, but the latest poll is looked
        // for in the current series, which has none yet.
        QCOMPARE(trend.latestPoll(), nullptr);
    }

    // Ten minutes are kept: older polls, gaps and marks go as the clock runs on.
    void keepsTenMinutes()
    {
        ReadingsTrend trend;
        FaultEvent event;
        event.first = true;
        // One entry a second for eleven minutes, the one at 60000 a failure. The window then
        // begins at 660000 - 600000 = 60000 and holds 601 entries, 600 of them polls. The mark at
        // 30000 drops out and the one at 540000 stays.
        for (qint64 ms = 0; ms <= 11 * 60 * 1000; ms += 1000) {
            if (ms == 30000 || ms == 9 * 60 * 1000)
                trend.markFault(event, ms);
            if (ms == 60000)
                trend.addGap(ms);
            else
                feed(trend, QStringLiteral("p %1 48").arg(ms), "busVoltage");
        }
        const qint64 now = 11 * 60 * 1000;
        QCOMPARE(trend.entries().front().ms, now - ReadingsTrend::kKeptMs);
        QCOMPARE(trend.series(channel("busVoltage")).size(), 600);
        QCOMPARE(trend.marks().size(), 1);
        QCOMPARE(trend.marks().first().ms, qint64(9 * 60 * 1000));
        // The failed poll is the oldest entry kept: from it to the next poll nothing is known.
        QCOMPARE(spanText(trend.unmeasured(now)), QStringLiteral("60000-61000"));
        // The extra millisecond matters: an entry exactly kKeptMs old is still kept, as the front
        // entry above shows.
        trend.trim(now + ReadingsTrend::kKeptMs + 1);
        QVERIFY(!trend.hasPolls());
        QVERIFY(trend.marks().isEmpty());
    }

    // Each change of the fault history becomes a mark on the time axis at its poll, with the
    // history's words; the chart page gets them.
    void faultEventsMarked()
    {
        TestBus bus({driveAt(1, 11001)});
        Connection c;
        ReadingsTrend trend;
        FaultHistory history;
        qint64 ms = 0;
        // The test's clock advances 330 ms per poll received, however long the poll really took.
        // The poll is added first, then a mark at the same time if note() reports a change.
        connect(&c, &Connection::statusPolled, this, [&](const StatusReadings &r) {
            ms += 330;
            trend.addPoll(r, 1000, false, ms, kStart.addMSecs(ms));
            if (history.note(r, kStart.addMSecs(ms)))
                trend.markFault(history.events().last(), ms);
        });
        QVERIFY(connectWorker(c, bus.path(), 1));
        // The first poll already gives the history an event. Waiting for its mark makes sure that
        // the injected fault shows up as a second change.
        QTRY_VERIFY_WITH_TIMEOUT(trend.marks().size() == 1, 30000);
        bus.bus.drive(1)->injectFault(0x0004, 1203);
        QTRY_VERIFY_WITH_TIMEOUT(trend.marks().size() == 2, 30000);
        const TrendMark &mark = trend.marks().last();
        QCOMPARE(mark.kind, TrendMark::Fault);
        QVERIFY2(mark.text.startsWith("Over current fault appeared"), qPrintable(mark.text));
        QCOMPARE(mark.detail, FaultHistory::line(history.events().last()));
        const TrendPoll *poll = trend.latestPoll();
        QVERIFY(poll->ms >= mark.ms);
        QCOMPARE(trend.marks().first().ms + 330 <= mark.ms, true);
        QVERIFY(
            trendChartScript(trend, defaultTrendChannels(), ms)
                .contains(
                    QStringLiteral("\"x\":%1,\"kind\":\"fault\"").arg(trend.chartTime(mark.ms))));
    }

    // The export is the readings record of the drive connected last, saved whole or not at all.
    void recordExport_data()
    {
        QTest::addColumn<QString>("target"); // file, fifo, folder, full disk, no polls
        QTest::addColumn<bool>("saved");
        QTest::newRow("file") << "file" << true;
        QTest::newRow("file over an old one") << "old file" << true;
        QTest::newRow("FIFO") << "fifo" << false;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("full disk, old file kept") << "full disk" << false;
        QTest::newRow("nothing kept yet") << "no polls" << false;
    }
    void recordExport()
    {
        QFETCH(QString, target);
        QFETCH(bool, saved);
        ReadingsTrend trend;
        // Two series, of which just B belongs in the export: polls at 700 and 2000 with a failed
        // one between them.
        if (target != QLatin1String("no polls")) {
            trend.startSeries("A", "A", 0);
            feed(trend, "p 0 48, p 330 49", "busVoltage");
            trend.startSeries("B", "B", 660);
            feed(trend, "p 700 24, g 1000, p 2000 25", "busVoltage");
        }
        QTemporaryDir dir;
        smallfs::SmallDisk disk;
        QString path = dir.filePath("readings.csv");
        if (target == QLatin1String("fifo"))
            QVERIFY(makeFifo(path));
        if (target == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        if (target == QLatin1String("full disk")) {
            SMALLFS_REQUIRE(disk);
            path = disk.filePath("readings.csv");
        }
        // On the full disk the old file has to be written before the space is used up. Leaving the
        // block closes it, so its text is written out before fill() and before contents() reads
        // it.
        if (target.endsWith(QLatin1String("old file")) || target == QLatin1String("full disk")) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old\n");
        }
        if (target == QLatin1String("full disk"))
            QVERIFY(disk.fill());
        // A FIFO is never opened here: reading it would wait for a writer.
        const bool fifo = target == QLatin1String("fifo");
        const QByteArray before = fifo ? QByteArray() : contents(path);

        const QString problem = exportTrendRecord(trend, path);
        QCOMPARE(problem.isEmpty(), saved);
        if (!saved) {
            QVERIFY(problem.startsWith(
                QStringLiteral("Could not save %1: ").arg(QDir::toNativeSeparators(path))));
            // The FIFO must be neither removed nor replaced by a regular file. Elsewhere the
            // contents have to be as before; with no polls, "(none)" on both sides shows that no
            // file was left behind.
            if (fifo)
                QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
            else
                QCOMPARE(contents(path), before);
            return;
        }
        const QStringList rows = QString::fromUtf8(contents(path)).split('\n');
        QCOMPARE(rows.size(), 4); // header, the second drive's two polls, the last line end
        QCOMPARE(rows.first() + '\n', readingsCsvHeader());
        const TrendPoll *first = trend.currentSeriesPolls().first();
        QCOMPARE(rows.at(1) + '\n',
                 readingsCsvRow(first->time, 0, first->registers, first->values, false));
        // The second column is the time since the first row in seconds: 2000 - 700 = 1300 ms. The
        // failed poll at 1000 gets no row.
        QCOMPARE(rows.at(2).section(';', 1, 1), QStringLiteral("1.300"));
        QCOMPARE(rows.last(), QString());
    }
};

QTEST_GUILESS_MAIN(TstTrend)
#include "tst_trend.moc"
