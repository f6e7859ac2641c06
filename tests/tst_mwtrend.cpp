#include <QDockWidget>
#include <QErrorMessage>
#include <QImageReader>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebEngineView>
#include <QtTest>
#include <sys/stat.h>

#include "mw.h"
#include "readingscsv.h"
#include "trendpane.h"
#include "tst_connection_fixture.h"
#include "tst_mwsupport.h"
#include "tst_smallfs.h"
#include "tst_websupport.h"

using mwtest::widget;

namespace {

// Says yes when the file dialog asks whether to replace the file chosen; stops with the object.
std::unique_ptr<QTimer> answerReplaceQuestion()
{
    auto timer = std::make_unique<QTimer>();
    QObject::connect(timer.get(), &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Yes)->click();
    });
    timer->start(20);
    return timer;
}

} // namespace

// The readings chart beside the pages, following the window's own status poll of a connected
// simulated drive.
class TestMwTrend : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void shownFromTheStatusBar();
    void drawsEveryPollWithoutExtraExchanges();
    void pauseStopsDrawingNotKeeping();
    void faultChangesAreMarked();
    void exportsWholeOrRefused_data();
    void exportsWholeOrRefused();
    void failedPollIsAGap();
    void shownAndChosenReadingsRemembered();
    void closedWhileADrawIsOnItsWay();

private:
    QWebEngineView *view() const { return window->readingsChart()->chartView(); }
    QVariant page(const QString &script) const { return webtest::evaluate(view(), script); }
    int drawnPoints() const;
    int keptPoints() const;
    void waitForPolls(int count);

    std::unique_ptr<sim::SimBus> bus;
    MW *window = nullptr;
    QTemporaryDir dir;
};

void TestMwTrend::initTestCase()
{
    mwtest::isolateSettings();
    bus = mwtest::startBus({mwtest::driveAt(1, 11001)});
    window = new MW(true);
    window->show();
}

void TestMwTrend::cleanupTestCase()
{
    delete window;
    bus.reset();
}

// The bus voltage's points the page holds, and those the window keeps.
int TestMwTrend::drawnPoints() const
{
    return page(QStringLiteral("trend.data ? trend.data.series[0].data.length : -1")).toInt();
}

int TestMwTrend::keptPoints() const
{
    return window->readingsOverTime().series(*trendChannel(QStringLiteral("busVoltage"))).size();
}

void TestMwTrend::waitForPolls(int count)
{
    QSignalSpy polls(&window->worker(), &Connection::statusPolled);
    QTRY_VERIFY_WITH_TIMEOUT(polls.count() >= count, 30000);
}

// Hidden at first, the chart is shown by the status bar's button; its page is made then.
void TestMwTrend::shownFromTheStatusBar()
{
    auto *dock = window->findChild<QDockWidget *>(QStringLiteral("trendDock"));
    QVERIFY(dock && !dock->isVisible());
    QVERIFY(!window->readingsChart()->chartView());
    auto *toggle = widget<QPushButton>(window, "showTrend");
    QCOMPARE(toggle->text(), QStringLiteral("Readings over time"));
    toggle->click();
    QVERIFY(dock->isVisible());
    QVERIFY(view());
    QTRY_VERIFY_WITH_TIMEOUT(window->readingsChart()->isLoaded(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(page("trend.data !== null").toBool(), 30000);
    QVERIFY(page("trend.data.note").toString().startsWith("No readings yet"));
    QCOMPARE(page("trend.data.series.length").toInt(), defaultTrendChannels().size());
}

// Each poll adds a point on the page; the chart reads nothing the poll does not read.
void TestMwTrend::drawsEveryPollWithoutExtraExchanges()
{
    QVERIFY(mwtest::connectRowWithRetries(window, 0));
    waitForPolls(1); // the connection's own reads are over
    bus->takeLog();
    waitForPolls(3);
    QTRY_VERIFY_WITH_TIMEOUT(drawnPoints() >= 3 && drawnPoints() == keptPoints(), 30000);
    QCOMPARE(page("trend.data.note").toString(), QString());
    const QSet<qint32> pollReads{553, 552, 2534, 8110, 8111, 551,  5011, 128,  2533,
                                 168, 169, 8009, 170,  171,  8008, 900,  901,  8007,
                                 902, 903, 8100, 8101, 8102, 8103, 8104, 8105, 13};
    for (qint32 address : readAddresses(busWrites(bus->takeLog())))
        QVERIFY2(pollReads.contains(address), qPrintable(QString::number(address)));
    const QVariantList last = page("trend.data.series[0].data.slice(-1)[0]").toList();
    QCOMPARE(QString::number(last.value(1).toDouble(), 'g', 7),
             QString::number(window->readingsOverTime().latestPoll()->values.busVoltage, 'g', 7));
}

// Paused, the chart keeps what it shows while the polls go on being kept; resumed, it shows
// them all.
void TestMwTrend::pauseStopsDrawingNotKeeping()
{
    auto *pause = widget<QPushButton>(window, "trendPause");
    pause->click();
    QVERIFY(window->readingsChart()->isPaused());
    const int kept = keptPoints();
    waitForPolls(3); // draws already on their way have arrived by then
    const int shown = drawnPoints();
    waitForPolls(3);
    QCOMPARE(drawnPoints(), shown);
    QVERIFY(keptPoints() >= kept + 3);
    pause->click();
    QTRY_VERIFY_WITH_TIMEOUT(drawnPoints() == keptPoints(), 30000);
}

// A change in the fault history is marked at its time, with its words.
void TestMwTrend::faultChangesAreMarked()
{
    const int before = page("trend.data.marks.length").toInt();
    QVERIFY(before >= 1); // the first reading
    bus->drive(1)->injectFault(0x0004, 1203);
    QTRY_VERIFY_WITH_TIMEOUT(page("trend.data.marks.length").toInt() == before + 1, 30000);
    const QString text = page("trend.data.marks.slice(-1)[0].text").toString();
    QVERIFY2(text.startsWith("Over current fault appeared"), qPrintable(text));
    QTRY_VERIFY_WITH_TIMEOUT(
        page("document.querySelectorAll('#marks div.fault').length").toInt() >= 1, 30000);
    widget<QPushButton>(window, "clear_faults")->click();
}

void TestMwTrend::exportsWholeOrRefused_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("target"); // file, fifo, full disk
    for (const char *button : {"trendExportCsv", "trendExportPng"}) {
        for (const char *target : {"file", "fifo", "full disk"})
            QTest::addRow("%s %s", button + 11, target) << button << target;
    }
}

// CSV and PNG are saved whole, or refused with the reason and nothing left behind.
void TestMwTrend::exportsWholeOrRefused()
{
    QFETCH(QString, button);
    QFETCH(QString, target);
    const bool csv = button.endsWith(QLatin1String("Csv"));
    const QString name = csv ? QStringLiteral("readings.csv") : QStringLiteral("readings.png");
    smallfs::SmallDisk disk;
    QString path = dir.filePath(target + name);
    if (target == QLatin1String("fifo"))
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    if (target == QLatin1String("full disk")) {
        SMALLFS_REQUIRE(disk);
        path = disk.filePath(name);
        QVERIFY(disk.fill());
    }
    QErrorMessage *errors = window->errorMessages();
    errors->hide();
    auto answer = mwtest::answerFileDialog(path);
    const std::unique_ptr<QTimer> replace = answerReplaceQuestion();
    widget<QPushButton>(window, button.toLatin1().constData())->click();
    QVERIFY(answer->seen);
    if (target != QLatin1String("file")) {
        QTRY_VERIFY_WITH_TIMEOUT(errors->isVisible(), 30000);
        QVERIFY(target == QLatin1String("fifo") ? !QFileInfo(path).isFile()
                                                : !QFileInfo::exists(path));
        errors->hide();
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(path), 30000);
    QVERIFY(!errors->isVisible());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    if (csv) {
        const QStringList rows = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(rows.first() + '\n', readingsCsvHeader());
        QCOMPARE(rows.size() - 1, window->readingsOverTime().currentSeriesPolls().size());
        return;
    }
    QImageReader reader(&file, "png");
    const QImage image = reader.read();
    QCOMPARE(image.size(), view()->size());
    QVERIFY(webtest::colouredPixels(image, image.rect()) > 100);
}

// A poll that fails breaks the lines and is shown as a stretch without readings; the same
// drive connected again goes on in the same series.
void TestMwTrend::failedPollIsAGap()
{
    QSignalSpy failed(&window->worker(), &Connection::statusPollFailed);
    bus->drive(1)->setSilent(true);
    QTRY_VERIFY_WITH_TIMEOUT(failed.count() == 1 && !window->worker().isConnected(), 60000);
    window->errorMessages()->hide();
    bus->drive(1)->setSilent(false);
    QTRY_VERIFY_WITH_TIMEOUT(page("trend.data.spans.length").toInt() == 1, 30000);
    QVERIFY(mwtest::connectRowWithRetries(window, 0));
    waitForPolls(2);
    QTRY_VERIFY_WITH_TIMEOUT(drawnPoints() == keptPoints(), 30000);
    QVERIFY(page("trend.data.series[0].data.indexOf(null) > 0").toBool());
    QCOMPARE(
        page("trend.data.marks.filter(function (m) { return m.kind === 'drive'; }).length").toInt(),
        0);
    const QVariantList span = page("[trend.data.spans[0].from, trend.data.spans[0].to]").toList();
    QVERIFY(span.value(1).toLongLong() > span.value(0).toLongLong());
}

// The chart shown and the readings chosen are there again in the next window.
void TestMwTrend::shownAndChosenReadingsRemembered()
{
    auto *readings = widget<QPushButton>(window, "trendReadings");
    for (QAction *a : readings->menu()->actions()) {
        if (a->data().toString() == QLatin1String("currentLimit"))
            a->trigger();
    }
    const QStringList chosen = window->readingsChart()->chosenReadings();
    QVERIFY(chosen.contains("currentLimit"));
    QTRY_COMPARE_WITH_TIMEOUT(page("trend.data.series.length").toInt(), chosen.size(), 30000);
    widget<QPushButton>(window, "disconnect_button")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!window->worker().isConnected(), 30000);
    QVERIFY(window->close());
    delete window;

    window = new MW(true);
    window->show();
    QTRY_VERIFY(window->findChild<QDockWidget *>(QStringLiteral("trendDock"))->isVisible());
    QCOMPARE(window->readingsChart()->chosenReadings(), chosen);
}

// The last case: the window goes with a draw of its chart on its way to the page, which answers
// it as it goes; the answer finds the chart going and does nothing.
void TestMwTrend::closedWhileADrawIsOnItsWay()
{
    QTRY_VERIFY_WITH_TIMEOUT(window->readingsChart()->isLoaded(), 30000);
    bool answered = false;
    window->readingsChart()->drawNow([&answered](double) { answered = true; });
    delete std::exchange(window, nullptr);
    QVERIFY(!answered);
}

QTEST_MAIN(TestMwTrend)
#include "tst_mwtrend.moc"

