// Measures the scope: how close the download of a capture comes to the time the bus itself
// needs (line-time emulation), and how long the window takes from receiving a capture of all
// 16 channels to the graph page loaded and its charts drawn (headless).
//   efficiency = wire-time lower bound / measured time   (1.0 is the bus's own limit)
// Each runs several times; the median is reported.

#include <QApplication>
#include <QElapsedTimer>
#include <QWebEngineView>
#include <cmath>
#include <cstdio>
#include <unistd.h>

#include "bus.h"
#include "capture.h"
#include "connection.h"
#include "mw.h"
#include "report.h"
#include "simbus.h"
#include "tasks.h"
#include "workerbench.h"

namespace {

constexpr int kRuns = 5;
constexpr int kTurnaroundUs = 50;

QList<bool> oneChannel()
{
    QList<bool> flags(16, false);
    flags[3] = true;
    return flags;
}

// Downloads of a finished capture: the drive records once, then the worker reads the same
// buffer again each run (armed for the next apply, the drive keeps its recording).
int downloads(std::vector<double> *ratios, std::size_t *frames)
{
    sim::SimBus bus;
    bus.addDrive(sim::DriveConfig());
    const QString port = bench::startLineTimeBus(bus, kTurnaroundUs);
    if (port.isEmpty())
        return 1;
    Connection worker;
    setTrace(0, nullptr);
    bench::runAndWait(worker, task::Connect, [&] { worker.connectNode(port, 1); });
    if (!worker.isConnected()) {
        std::fprintf(stderr, "the drive did not connect\n");
        return 1;
    }
    bench::runAndWait(worker, task::DownloadCapture, [&] {
        worker.configureCapture(20000, 0, oneChannel());
        worker.addTask(task::StartCapture);
    });
    worker.configureCapture(20000, 1, oneChannel());
    bench::runAndWait(worker, task::StartCapture, [&] { worker.addTask(task::StartCapture); });
    for (int run = 0; run < kRuns; ++run) {
        bus.takeLog();
        QElapsedTimer clock;
        clock.start();
        bench::runAndWait(worker, task::DownloadCapture,
                          [&] { worker.addTask(task::DownloadCapture); });
        const double measuredUs = clock.nsecsElapsed() / 1000.0;
        const auto log = bus.takeLog();
        *frames = log.size();
        ratios->push_back(bench::lowerBoundUs(log, kTurnaroundUs) / measuredUs);
    }
    return 0;
}

// A capture of all 16 channels, 125 points each.
QList<CaptureData> fullCapture()
{
    QList<CaptureData> channels = buildCaptureChannels();
    for (CaptureData &c : channels)
        c.selected = true;
    CaptureAssembler assembler(channels, 1 / 2500.0);
    for (int k = 0; k < kCaptureSamples; ++k)
        assembler.add(k, static_cast<qint32>(std::lround(std::sin(k * 0.01) * 10000)));
    return channels;
}

// Milliseconds from handing the window a capture to the page loaded, and to its charts drawn
// (the page's ready function may run just after the load).
double graphPage(MW &window, double *drawnMs)
{
    auto *view = window.findChild<QWebEngineView *>(QStringLiteral("helpView"));
    QEventLoop loop;
    QElapsedTimer clock;
    double loadedMs = -1;
    const auto loaded = QObject::connect(view, &QWebEngineView::loadFinished, &loop, [&] {
        loadedMs = clock.nsecsElapsed() / 1e6;
        loop.quit();
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(60000);
    clock.start();
    window.plotCapture(fullCapture());
    loop.exec();
    QObject::disconnect(loaded);

    // Asks the page, one question at a time, until its charts are drawn.
    *drawnMs = -1;
    while (*drawnMs < 0 && deadline.isActive()) {
        auto answer = std::make_shared<int>(-1);
        view->page()->runJavaScript(QStringLiteral("window.graphsReady === true"),
                                    [answer](const QVariant &v) { *answer = v.toBool(); });
        while (*answer < 0 && deadline.isActive())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents,
                                            5);
        if (*answer == 1)
            *drawnMs = clock.nsecsElapsed() / 1e6;
    }
    return loadedMs;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    bench::silenceDiagnostics();

    std::vector<double> ratios;
    std::size_t frames = 0;
    if (downloads(&ratios, &frames) != 0)
        return 1;
    std::printf("scope download (line time, turnaround %d us): %zu frames, efficiency median "
                "%.3f of %d runs\n",
                kTurnaroundUs, frames, bench::median(ratios), kRuns);

    MW window(true);
    window.resize(1300, 730);
    window.show();
    std::vector<double> loads, draws;
    for (int run = 0; run < kRuns; ++run) {
        double drawnMs = 0;
        loads.push_back(graphPage(window, &drawnMs));
        draws.push_back(drawnMs);
        std::printf("graph page of 16 channels, run %d: loaded after %.1f ms, charts drawn after "
                    "%.1f ms\n",
                    run + 1, loads.back(), drawnMs);
    }
    std::printf("graph page of 16 channels: loaded after median %.1f ms, charts drawn after "
                "median %.1f ms, of %d runs\n",
                bench::median(loads), bench::median(draws), kRuns);
    bench::report("scope_download", bench::median(ratios), "ratio");
    bench::report("graph_page_load", bench::median(loads), "ms");
    bench::report("graph_page_drawn", bench::median(draws), "ms");
    return 0;
}
