// Measures the readings chart: how long a redraw of ten minutes of five readings takes (polls
// at the window's idle cadence, with fault marks and a stretch without readings), from the
// window handing the readings to the page until the page has drawn them (headless). The
// median of many redraws is reported, with the part the page's script took alone.
//   bench_trend [--png FILE]    FILE: a picture of the chart as drawn

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QTimer>
#include <QWebEngineView>
#include <cmath>
#include <cstdio>
#include <unistd.h>

#include "faulthistory.h"
#include "readingstrend.h"
#include "report.h"
#include "trendpane.h"

namespace {

constexpr int kRuns = 30;
constexpr qint64 kPollIntervalMs = 330; // the worker's idle wait between polls
const QStringList kReadings{"busVoltage", "temperature", "outputCurrent", "velocity", "setpoint"};

// Ten minutes of polls of a drive that runs a slow move, one failed poll and a fault that
// comes and goes every minute.
void fill(ReadingsTrend &trend, qint64 nowMs)
{
    const QDateTime wall = QDateTime::currentDateTime();
    trend.startSeries(QStringLiteral("11001/1"), QStringLiteral("VARO Pro HC"), 0);
    FaultEvent event;
    for (qint64 ms = nowMs - ReadingsTrend::kKeptMs + 1; ms <= nowMs; ms += kPollIntervalMs) {
        const double t = ms / 1000.0;
        StatusReadings r;
        r.statusWord = 0x3110;
        r.busVoltage = int(4800 + 150 * std::sin(t / 7));
        r.temperature = int(3500 + 400 * std::sin(t / 90));
        r.outputCurrent = int(560 * 3 * std::sin(t / 3));
        r.velocityFeedback = int(800 * std::sin(t / 5));
        r.setpointValue = int(100000 * std::sin(t / 11));
        if (int(t) % 60 == 30 && ms % 1000 < kPollIntervalMs) {
            event.faultsBefore = event.faultsAfter;
            event.faultsAfter ^= 0x0004;
            trend.markFault(event, ms);
        }
        if (int(t) % 200 == 100 && ms % 1000 < kPollIntervalMs)
            trend.addGap(ms);
        else
            trend.addPoll(r, 1000, false, ms, wall.addMSecs(ms - nowMs));
    }
}

// Runs until done() is called or the time is up; false when the time ran out.
bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    const QStringList args = app.arguments();
    const QString png =
        args.size() == 3 && args.at(1) == QLatin1String("--png") ? args.at(2) : QString();

    const qint64 nowMs = 20 * 60 * 1000;
    ReadingsTrend trend;
    fill(trend, nowMs);
    TrendPane pane(
        trend, [nowMs] { return nowMs; }, QCoreApplication::applicationDirPath());
    pane.setChosenReadings(kReadings);
    pane.resize(1300, 360);
    pane.show();
    if (!waitFor([&pane] { return pane.isLoaded(); }, 60000)) {
        std::fprintf(stderr, "bench_trend: the chart page did not load\n");
        return 1;
    }
    std::vector<double> redraws, pageDraws;
    for (int run = 0; run < kRuns + 1; ++run) {
        double pageMs = -1;
        QElapsedTimer clock;
        clock.start();
        pane.drawNow([&pageMs](double ms) { pageMs = ms; });
        if (!waitFor([&pageMs] { return pageMs >= 0; }, 30000)) {
            std::fprintf(stderr, "bench_trend: the chart was not drawn\n");
            return 1;
        }
        if (run == 0)
            continue; // the first draw also sets the page's scripts up
        redraws.push_back(clock.nsecsElapsed() / 1e6);
        pageDraws.push_back(pageMs);
    }
    std::printf("readings chart, %zu polls of %lld readings over ten minutes: redrawn after median "
                "%.1f ms (the page's script %.1f ms) of %d runs\n",
                trend.entries().size(), qint64(kReadings.size()), bench::median(redraws),
                bench::median(pageDraws), kRuns);
    bench::report("trend_redraw", bench::median(redraws), "ms");
    bench::report("trend_redraw_page", bench::median(pageDraws), "ms");
    if (!png.isEmpty()) {
        QTimer::singleShot(500, &app, &QCoreApplication::quit);
        app.exec();
        pane.chartView()->grab().save(png);
    }
    return 0;
}
